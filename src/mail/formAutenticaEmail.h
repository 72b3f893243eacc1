#pragma once

#include <QDialog>

class QLineEdit;

// The password of the user's mail account, asked once per run of the program.
class TfrmAutenticaEmail : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAutenticaEmail(QWidget *parent = nullptr);

    QString Senha() const;
    QLineEdit *edtSenha() const { return m_senha; }

private:
    QLineEdit *m_senha;
};
