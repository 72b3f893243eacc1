/*
 * Reads, checks and writes the age bands kept in the FaixasEtarias table. The limits travel as the
 * text the user typed and become integers only in the checks and when a save binds them. Salva
 * runs Checa before touching the database, and refusals and database errors met while saving or
 * deleting reach the user through the message service, so callers only look at the returned value.
 */
#include "people/FaixasEtarias.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/services/MessageService.h"

QVector<FaixasEtarias::Faixa> FaixasEtarias::Lista()
{
    const JetRecordset rs =
        m_db.Query(QStringLiteral("SELECT Codigo, Nome, IdadeInic, IdadeFim FROM FaixasEtarias ORDER BY IdadeInic, Nome"));
    QVector<Faixa> faixas;
    // Columns are read by position, so this order must follow the SELECT list.
    for (int r = 0; r < rs.RecordCount(); ++r)
        faixas.append({rs.value(r, 0).toInt(), rs.value(r, 1).toString(), rs.value(r, 2).toString(), rs.value(r, 3).toString()});
    return faixas;
}

QString FaixasEtarias::Legenda(const Faixa &faixa)
{
    return faixa.nome + QStringLiteral(" (") + faixa.inicio + QStringLiteral(" a ") + faixa.fim + QStringLiteral(" anos)");
}

// Stops at the first failure, so the user sees one message at a time. The focus is written only on
// refusal; on success the caller's value is left alone.
bool FaixasEtarias::Checa(const Faixa &faixa, Foco *foco)
{
    const auto recusa = [&](const QString &texto, Foco f) {
        m_messages.ShowMessage(texto);
        if (foco)
            *foco = f;
        return false;
    };
    if (faixa.nome.trimmed().isEmpty())
        return recusa(QStringLiteral("Você não digitou o nome da faixa etária!"), Foco::Nome);
    bool inicioOk = false, fimOk = false;
    // A failed conversion yields 0, so the flags are what tells a typed "0" from "abc". Both are
    // tested only after the empty checks, which have their own messages.
    const int inicio = faixa.inicio.trimmed().toInt(&inicioOk), fim = faixa.fim.trimmed().toInt(&fimOk);
    if (faixa.inicio.trimmed().isEmpty())
        return recusa(QStringLiteral("Você não digitou o início da faixa etária!"), Foco::Inicio);
    if (faixa.fim.trimmed().isEmpty())
        return recusa(QStringLiteral("Você não digitou o fim da faixa etária!"), Foco::Fim);
    // Ages are whole years; a band that ends before it starts classifies nobody.
    if (!inicioOk || inicio < 0)
        return recusa(QStringLiteral("O início da faixa etária precisa ser um número inteiro de anos!"), Foco::Inicio);
    // The start is known to be valid here. "3" to "3" passes as a one-year band, while "5" to "3"
    // is refused with the focus on the end.
    if (!fimOk || fim < inicio)
        return recusa(QStringLiteral("O fim da faixa etária precisa ser um número inteiro de anos, maior ou igual ao início!"),
                      Foco::Fim);
    return true;
}

int FaixasEtarias::Salva(const Faixa &faixa, Foco *foco)
{
    if (!Checa(faixa, foco))
        return 0;
    QVariantMap v{{QStringLiteral("nome"), faixa.nome.trimmed()},
                  {QStringLiteral("inicio"), faixa.inicio.trimmed().toInt()},
                  {QStringLiteral("fim"), faixa.fim.trimmed().toInt()}};
    try {
        if (faixa.codigo == 0) {
            m_db.Execute(QStringLiteral("INSERT INTO FaixasEtarias (Nome, IdadeInic, IdadeFim) VALUES (:nome, :inicio, :fim)"), v);
            return int(m_db.LastInsertCode());
        }
        // Bound only for the update, since the INSERT has no such parameter.
        v.insert(QStringLiteral("codigo"), faixa.codigo);
        // No row touched means the code is no longer in the table, which is reported and returned
        // as 0, like a refusal.
        if (m_db.Execute(QStringLiteral("UPDATE FaixasEtarias SET Nome = :nome, IdadeInic = :inicio, IdadeFim = :fim "
                                        "WHERE Codigo = :codigo"),
                         v)
            == 0) {
            m_messages.ShowMessage(QStringLiteral("Este registro foi alterado ou excluído por outro usuário!"));
            return 0;
        }
        return faixa.codigo;
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return 0;
    }
}

bool FaixasEtarias::Exclui(const Faixa &faixa)
{
    // Any answer other than Yes leaves the band in place and returns false without a message.
    if (m_messages.MessageDlg(QStringLiteral("Confirma a exclusão da faixa etária \"") + faixa.nome + QStringLiteral("\"?"),
                              MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    try {
        m_db.Execute(QStringLiteral("DELETE FROM FaixasEtarias WHERE Codigo = :codigo"), {{QStringLiteral("codigo"), faixa.codigo}});
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return false;
    }
    return true;
}
