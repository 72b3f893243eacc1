/*
 * Lists, saves and deletes rows of TiposHistorico, and shows the reason through the message
 * service when a name check, a type in use or a failed DELETE stops the work. A save checks the
 * name first, then hands GravaCadastro::Grava both an INSERT and an UPDATE along with the type's
 * code. A deletion counts the history items of the type, asks for confirmation and then runs the
 * DELETE. Nothing is remembered between calls, so a list fetched earlier does not follow later
 * changes.
 */
#include "people/TiposHistorico.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/services/MessageService.h"
#include "people/GravaCadastro.h"

QVector<TiposHistorico::Tipo> TiposHistorico::Lista()
{
    const JetRecordset rs = m_db.Query(QStringLiteral(
        "SELECT Codigo, Nome, NomeComp1, NomeComp2, TipoComp1, TipoComp2 FROM TiposHistorico ORDER BY Nome"));
    QVector<Tipo> tipos;
    // Tipo is filled by position, so the column order of the SELECT and the field order of Tipo
    // must change together.
    for (int r = 0; r < rs.RecordCount(); ++r)
        tipos.append({rs.value(r, 0).toInt(), rs.value(r, 1).toString(), rs.value(r, 2).toString(),
                      rs.value(r, 3).toString(), rs.value(r, 4).toString(), rs.value(r, 5).toString()});
    return tipos;
}

int TiposHistorico::Salva(const Tipo &tipo)
{
    const QString nome = tipo.nome.trimmed();
    if (nome.isEmpty()) {
        m_messages.ShowMessage(QStringLiteral("Você precisa preencher o nome do tipo de histórico!"));
        return 0;
    }
    // A new type has codigo 0, so Codigo <> 0 compares its name with every row whose code is not
    // 0.
    QVariantMap v{{QStringLiteral("nome"), nome}, {QStringLiteral("codigo"), tipo.codigo}};
    // A changed type is not its own duplicate.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM TiposHistorico WHERE Nome = :nome AND Codigo <> :codigo"), v).toInt() > 0) {
        m_messages.ShowMessage(QStringLiteral("Já existe um tipo de histórico com o nome escolhido!"));
        return 0;
    }
    v.insert(QStringLiteral("nomeComp1"), tipo.nomeComp1);
    v.insert(QStringLiteral("nomeComp2"), tipo.nomeComp2);
    v.insert(QStringLiteral("tipoComp1"), tipo.tipoComp1);
    v.insert(QStringLiteral("tipoComp2"), tipo.tipoComp2);
    return GravaCadastro::Grava(
        m_db, m_messages, tipo.codigo, v,
        QStringLiteral("INSERT INTO TiposHistorico (Nome, NomeComp1, NomeComp2, TipoComp1, TipoComp2) "
                       "VALUES (:nome, :nomeComp1, :nomeComp2, :tipoComp1, :tipoComp2)"),
        QStringLiteral("UPDATE TiposHistorico SET Nome = :nome, NomeComp1 = :nomeComp1, NomeComp2 = "
                       ":nomeComp2, TipoComp1 = :tipoComp1, TipoComp2 = :tipoComp2 WHERE Codigo = :codigo"));
}

bool TiposHistorico::Exclui(int codigo)
{
    const QVariantMap c{{QStringLiteral("codigo"), codigo}};
    // Counting before asking spares the user from confirming a deletion that would then be
    // refused.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Historico WHERE CodTipoHistorico = :codigo"), c).toInt() > 0) {
        m_messages.ShowMessage(QStringLiteral("Você não pode excluir este tipo de histórico porque existe(m) item(ns) de "
                                              "histórico de pessoas utilizando este tipo de informação!"));
        return false;
    }
    if (m_messages.MessageDlg(QStringLiteral("Confirma a exclusão do registro corrente?"), MessageService::DlgType::Confirmation,
                              MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    // Only the DELETE is inside the try; an exception from the count above goes on to the caller.
    try {
        m_db.Execute(QStringLiteral("DELETE FROM TiposHistorico WHERE Codigo = :codigo"), c);
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return false;
    }
    return true;
}
