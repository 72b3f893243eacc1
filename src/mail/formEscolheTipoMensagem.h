#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class TdmEmails;

// The choice of the message type of a new e-mail (or of the current one, by
// "Troca..."): the types by name; "OK" once a type shows in the list.
class TfrmEscolheTipoMensagem : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmEscolheTipoMensagem(TdmEmails &emails, QWidget *parent = nullptr);

    // The code of the type shown (0: none).
    int CodigoEscolhido() const;

    QComboBox *dblcTipoMsg() const { return m_lista; }
    QPushButton *btnOK() const { return m_ok; }

private:
    QComboBox *m_lista;
    QPushButton *m_ok;
};
