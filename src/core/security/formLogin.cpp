/*
 * Asks for a user name and password in a modal window and hands both back through the references
 * given to Execute. Typing in either box is turned to lower case at once. OK runs CheckEntries: a
 * field it names gets the focus and the window stays open, and Field::None accepts.
 */
#include "core/security/formLogin.h"

#include "core/startup/QuorvelleVersion.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What is typed shows in lower case, as the stored names are.
void lowerCaseAsTyped(QLineEdit *edit)
{
    // textEdited fires for the user's edits but not for setText, so the setText below does not
    // call this handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString lower = text.toLower();
        if (lower == text)
            return;
        // setText moves the cursor to the end. Typing "A" before "bc" leaves the cursor at 1;
        // without restoring it, the next letter would land after "abc".
        const int cursor = edit->cursorPosition();
        edit->setText(lower);
        edit->setCursorPosition(cursor);
    });
}

} // namespace

TfrmLogin::TfrmLogin(MessageService &messages, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_messages(messages)
{
    edtUsuario = new QLineEdit(this);
    // The limit also cuts text set by code, such as the name given to Execute.
    edtUsuario->setMaxLength(10);
    edtSenha = new QLineEdit(this);
    edtSenha->setEchoMode(QLineEdit::Password);
    lowerCaseAsTyped(edtUsuario);
    lowerCaseAsTyped(edtSenha);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);

    auto *fields = new QFormLayout;
    fields->addRow(QString::fromUtf8("Usuário:"), edtUsuario);
    fields->addRow(QStringLiteral("Senha:"), edtSenha);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TfrmLogin::btnOKClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmLogin::showEvent(QShowEvent *event)
{
    setWindowTitle(QuorvelleVersion::ApplicationTitle());
    edtSenha->clear();
    // With a name already filled in, the user can go straight to the password.
    if (edtUsuario->text().trimmed().isEmpty())
        edtUsuario->setFocus();
    else
        edtSenha->setFocus();
    QDialog::showEvent(event);
}

void TfrmLogin::btnOKClick()
{
    switch (CheckEntries(m_messages, edtUsuario->text(), edtSenha->text())) {
    case Field::UserName:
        edtUsuario->setFocus();
        return;
    case Field::Password:
        edtSenha->setFocus();
        return;
    case Field::None:
        accept();
    }
}

LoginDialog::Result TfrmLogin::Execute(QString &userName, QString &password)
{
    edtUsuario->setText(userName);
    const int result = exec();
    // Both references are overwritten on Cancel too, so callers must look at the result before
    // using them.
    userName = edtUsuario->text().trimmed();
    password = edtSenha->text();
    edtSenha->clear();
    return result == QDialog::Accepted ? Result::Ok : Result::Cancel;
}
