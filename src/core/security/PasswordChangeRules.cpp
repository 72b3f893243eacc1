/*
 * Checks a new password typed twice, compares it with the stored digest and writes the new one.
 * Confirma runs CheckEntries first, then reads the user's row, refuses a password that already
 * matches it, and updates the row while the AlterandoSenha flag is raised. Each refusal shows one
 * error box and tells which field takes the focus. An outcome can be accepted without being
 * stored, when the user name is empty or has no row.
 */
#include "core/security/PasswordChangeRules.h"

#include "core/db/JetConnection.h"
#include "core/security/dtmSeguranca.h"
#include "core/services/MessageService.h"

namespace {

// Shows the box and builds the outcome that goes with it: neither accepted nor stored, so the
// window stays open on the given field.
PasswordChangeRules::Outcome refuse(MessageService &messages, const QString &text,
                                    PasswordChangeRules::Field field, bool select)
{
    messages.MessageDlg(text, MessageService::DlgType::Error, MessageService::mbOK);
    return {false, false, field, select};
}

} // namespace

PasswordChangeRules::PasswordChangeRules(TdmSeguranca &seguranca) : m_seguranca(seguranca)
{
}

PasswordChangeRules::Outcome PasswordChangeRules::CheckEntries(MessageService &messages,
                                                               const QString &nova,
                                                               const QString &confirmacao,
                                                               int minLen, int maxLen)
{
    const QString n = nova.trimmed();
    const QString c = confirmacao.trimmed();
    if (n.isEmpty())
        return refuse(messages, QString::fromUtf8("Nova senha em branco!"), Field::Nova, false);
    // Lengths are those of the trimmed text and both bounds are inclusive: with minLen 4 and
    // maxLen 8, " abc " counts 3 and is refused, while 4 and 8 characters pass.
    if (n.size() < minLen)
        return refuse(messages,
                      QString::fromUtf8("Nova senha deve ter no mínimo %1 caracteres!").arg(minLen),
                      Field::Nova, true);
    if (n.size() > maxLen)
        return refuse(messages,
                      QString::fromUtf8("Nova senha deve ter no máximo %1 caracteres!").arg(maxLen),
                      Field::Nova, true);
    if (c.isEmpty())
        return refuse(messages, QString::fromUtf8("Confirmação em branco!"), Field::Confirmacao, false);
    // The same case rule as the login, so that what was accepted here is
    // what the login will accept.
    if (PasswordDigest::Normalize(c) != PasswordDigest::Normalize(n))
        return refuse(messages, QString::fromUtf8("Confirmação difere da nova senha!"),
                      Field::Confirmacao, true);
    return {true, false, Field::None, false};
}

PasswordChangeRules::Outcome PasswordChangeRules::Confirma(const QString &userName,
                                                           const QString &nova,
                                                           const QString &confirmacao)
{
    MessageService &messages = m_seguranca.messages();
    Outcome outcome = CheckEntries(messages, nova, confirmacao, m_seguranca.MinLen(),
                                   m_seguranca.MaxLen());
    if (!outcome.accepted || userName.isEmpty())
        return outcome;
    JetConnection &db = m_seguranca.adcSeguranca();
    const QVariantMap user{{QStringLiteral("u"), userName}};
    const JetRecordset atual =
        db.Query(QStringLiteral("SELECT Senha FROM Usuarios WHERE UserName = :u"), user);
    // The current password is recognised in either stored form; the new
    // one is stored in the form new digests take.
    const PasswordDigest &resumo = m_seguranca.digest();
    // Computed before the flag is raised, so a derivation that throws leaves nothing to undo.
    const QString digest = resumo.Digest(userName, nova);
    if (!atual.IsEmpty() && resumo.Matches(atual.value(0, 0).toString(), userName, nova))
        return refuse(messages, QString::fromUtf8("Nova senha já está sendo utilizada! Você deve trocá-la."),
                      Field::Nova, true);
    // No row for this name: the outcome stays accepted with stored false, and no success message
    // appears.
    if (atual.IsEmpty())
        return outcome;
    // The flag has to come down on both paths, so the catch block lowers it before passing the
    // exception on.
    m_seguranca.SetAlterandoSenha(true);
    try {
        db.Execute(QStringLiteral("UPDATE Usuarios SET Senha = :s WHERE UserName = :u"),
                   {{QStringLiteral("s"), digest}, {QStringLiteral("u"), userName}});
    } catch (...) {
        m_seguranca.SetAlterandoSenha(false);
        throw;
    }
    m_seguranca.SetAlterandoSenha(false);
    // Reached only when the update did not throw, so a failed write is neither registered nor
    // announced.
    m_seguranca.RegistraTrocaSenha(userName);
    messages.ShowMessage(QString::fromUtf8("Senha alterada com sucesso."));
    outcome.stored = true;
    return outcome;
}
