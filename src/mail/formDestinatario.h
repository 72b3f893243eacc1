#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// A recipient typed by hand: a name and one or more addresses separated by
// ";". "OK" once both hold more than blanks; Enter moves to the next field.
class TfrmDestinatario : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDestinatario(QWidget *parent = nullptr);

    QString Nome() const;
    QString Email() const;
    QLineEdit *edtNome() const { return m_nome; }
    QLineEdit *edtEmail() const { return m_email; }
    QPushButton *btnOK() const { return m_ok; }

private:
    QLineEdit *m_nome;
    QLineEdit *m_email;
    QPushButton *m_ok;
};
