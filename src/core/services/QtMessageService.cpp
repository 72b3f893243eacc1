/*
 * Shows messages, questions, text prompts and file choices as modal Qt dialogs. ShowMessage and
 * MessageDlg both end in MessageBox, which builds its buttons from the kButtons table and turns
 * the clicked one back into a Result. The dialogs take parentWindow() as parent, which may be
 * null.
 */
#include "core/services/QtMessageService.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Ties a button bit to the result it gives, since the two are numbered differently: mbYes is 0x1
// but mrYes is 6. The role tells Qt where to place the button and which one Escape may stand for.
struct ButtonInfo
{
    MessageService::Button button;
    MessageService::Result result;
    const char *caption;
    QMessageBox::ButtonRole role;
};

// Captions are Portuguese whatever the machine's locale.
constexpr ButtonInfo kButtons[] = {
    {MessageService::mbYes, MessageService::mrYes, "&Sim", QMessageBox::YesRole},
    {MessageService::mbNo, MessageService::mrNo, "&Não", QMessageBox::NoRole},
    {MessageService::mbOK, MessageService::mrOk, "OK", QMessageBox::AcceptRole},
    {MessageService::mbCancel, MessageService::mrCancel, "Cancelar", QMessageBox::RejectRole},
    {MessageService::mbAbort, MessageService::mrAbort, "&Abortar", QMessageBox::RejectRole},
    {MessageService::mbRetry, MessageService::mrRetry, "&Repetir", QMessageBox::AcceptRole},
    {MessageService::mbIgnore, MessageService::mrIgnore, "&Ignorar", QMessageBox::AcceptRole},
};

QMessageBox::Icon iconFor(MessageService::DlgType type)
{
    switch (type) {
    case MessageService::DlgType::Warning: return QMessageBox::Warning;
    case MessageService::DlgType::Error: return QMessageBox::Critical;
    case MessageService::DlgType::Information: return QMessageBox::Information;
    case MessageService::DlgType::Confirmation: return QMessageBox::Question;
    case MessageService::DlgType::Custom: break;
    }
    return QMessageBox::NoIcon;
}

// Custom has no word of its own, so it takes the application name.
QString defaultCaption(MessageService::DlgType type)
{
    switch (type) {
    case MessageService::DlgType::Warning: return QStringLiteral("Aviso");
    case MessageService::DlgType::Error: return QStringLiteral("Erro");
    case MessageService::DlgType::Information: return QStringLiteral("Informação");
    case MessageService::DlgType::Confirmation: return QStringLiteral("Confirmação");
    case MessageService::DlgType::Custom: break;
    }
    return QApplication::applicationName();
}

} // namespace

void QtMessageService::ShowMessage(const QString &text)
{
    MessageBox(text, QApplication::applicationName(), DlgType::Custom, mbOK);
}

int QtMessageService::MessageDlg(const QString &text, DlgType type, Buttons buttons)
{
    return MessageBox(text, defaultCaption(type), type, buttons);
}

int QtMessageService::MessageBox(const QString &text, const QString &caption, DlgType type,
                                 Buttons buttons)
{
    QMessageBox box(iconFor(type), caption, text, QMessageBox::NoButton, parentWindow());
    // Remembers which result belongs to each button created for this box.
    QList<QPair<QAbstractButton *, Result>> added;
    for (const ButtonInfo &info : kButtons) {
        // With mbYes | mbNo (0x3), the first two rows match and the rest give zero, so the box
        // gets Sim and Não; a click on Não returns mrNo, 7.
        if (buttons & info.button)
            added.append({box.addButton(QString::fromUtf8(info.caption), info.role), info.result});
    }
    // Reached when no table row matches, as with mbNone. The added OK is listed too, so clicking
    // it returns mrOk.
    if (added.isEmpty())
        added.append({box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), mrOk});
    box.exec();
    for (const auto &[button, result] : added) {
        if (box.clickedButton() == button)
            return result;
    }
    // No listed button was clicked: this counts as Cancel if the caller offered it, otherwise
    // mrNone.
    return (buttons & mbCancel) ? mrCancel : mrNone;
}

bool QtMessageService::InputQuery(const QString &caption, const QString &prompt, QString &value,
                                  bool password)
{
    QInputDialog dialog(parentWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    // On cancel, value keeps the default the caller put in it.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

QString QtMessageService::OpenFileName(const QString &caption, const QString &folder,
                                       const QString &filter)
{
    return QFileDialog::getOpenFileName(parentWindow(), caption, folder, filter);
}

QString QtMessageService::SaveFileName(const QString &caption, const QString &folder,
                                       const QString &filter)
{
    return QFileDialog::getSaveFileName(parentWindow(), caption, folder, filter);
}

// The base class version calls SaveFileName, whose dialog asks before overwriting. This override
// turns that question off, so the user is not asked twice.
QString QtMessageService::SaveFileNameSemConfirmacao(const QString &caption, const QString &folder,
                                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(parentWindow(), caption, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

// Like the file name dialogs above, gives an empty text when the user cancels.
QString QtMessageService::ExistingFolder(const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parentWindow(), caption, folder);
}
