#pragma once

#include "core/security/PasswordChangeDialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TdmSeguranca;

// The password-change window: the new password typed twice. What it checks
// and stores is in PasswordChangeRules.
class TfrmAltera : public QDialog, public PasswordChangeDialog
{
    Q_OBJECT

public:
    explicit TfrmAltera(TdmSeguranca &seguranca, QWidget *parent = nullptr);

    void SetUserName(const QString &userName) { m_userName = userName; }
    QString UserName() const { return m_userName; }
    bool Execute(const QString &userName) override;
    void BitBtn2Click();

    QLabel *lblUsuario = nullptr;
    QLineEdit *edtNova = nullptr;
    QLineEdit *edtConfirma = nullptr;
    QPushButton *BitBtn2 = nullptr; // OK
    QPushButton *btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TdmSeguranca &m_seguranca;
    QString m_userName;
};
