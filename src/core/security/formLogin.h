#pragma once

#include "core/security/LoginDialog.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The login window: user name and password, both typed in lower case.
class TfrmLogin : public QDialog, public LoginDialog
{
    Q_OBJECT

public:
    explicit TfrmLogin(MessageService &messages, QWidget *parent = nullptr);

    Result Execute(QString &userName, QString &password) override;

    QLineEdit *edtUsuario = nullptr;
    QLineEdit *edtSenha = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnOKClick();

    MessageService &m_messages;
};
