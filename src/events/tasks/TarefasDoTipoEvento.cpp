/*
 * Keeps the rows that link an event type to its standard task types. Lista reads them with their
 * names, Grava adds a link or swaps one for another, and Exclui removes one after the user
 * confirms. Nothing is cached, so a caller has to read Lista again to see a change.
 */
#include "events/tasks/TarefasDoTipoEvento.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

QVector<TarefasDoTipoEvento::Ligacao> TarefasDoTipoEvento::Lista(int codTipoEvento) const
{
    // The inner join leaves out a link whose task type is not in TiposTarefa.
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT TiposEventoXTiposTarefa.CodTipoTarefa, TiposTarefa.Nome AS NomeTipoTarefa FROM "
                       "TiposEventoXTiposTarefa INNER JOIN TiposTarefa ON TiposTarefa.Codigo = "
                       "TiposEventoXTiposTarefa.CodTipoTarefa WHERE TiposEventoXTiposTarefa.CodTipoEvento = :t "
                       "ORDER BY TiposTarefa.Nome"),
        {{QStringLiteral("t"), codTipoEvento}});
    QVector<Ligacao> lista;
    for (int i = 0; i < rs.RecordCount(); ++i)
        lista.append({rs.value(i, 0).toInt(), rs.text(i, 1)});
    return lista;
}

bool TarefasDoTipoEvento::Grava(int codTipoEvento, int codTipoTarefa, std::optional<int> anterior)
{
    MessageService &mensagens = m_sessao.Mensagens();
    if (codTipoTarefa <= 0) {
        mensagens.ShowMessage(QStringLiteral("O campo \"Nome do tipo de tarefa\" não pode estar vazio!"));
        return false;
    }
    // Choosing the same type again succeeds without writing. It has to come before the count:
    // replacing type 7 by 7 would find the existing link and be refused as a duplicate. An empty
    // anterior never equals a code, so a new link goes on to the count.
    if (anterior == codTipoTarefa)
        return true;
    JetConnection &db = m_sessao.Conexao();
    const QVariantMap par{{QStringLiteral("e"), codTipoEvento}, {QStringLiteral("t"), codTipoTarefa}};
    // Keeps each pair of event type and task type to one row.
    if (db.Scalar(QStringLiteral("SELECT Count(*) FROM TiposEventoXTiposTarefa WHERE CodTipoEvento = :e AND "
                                 "CodTipoTarefa = :t"),
                  par)
            .toInt()
        > 0) {
        mensagens.ShowMessage(QStringLiteral("Este tipo de tarefa já na lista deste tipo de evento!"));
        return false;
    }
    // A change is a delete followed by an insert; one transaction holds both, so that a failed
    // insert does not cost the old link.
    JetTransaction::Run(db, [&] {
        if (anterior)
            db.Execute(QStringLiteral("DELETE FROM TiposEventoXTiposTarefa WHERE CodTipoEvento = :e AND CodTipoTarefa = :t"),
                       {{QStringLiteral("e"), codTipoEvento}, {QStringLiteral("t"), *anterior}});
        db.Execute(QStringLiteral("INSERT INTO TiposEventoXTiposTarefa (CodTipoEvento, CodTipoTarefa) VALUES (:e, :t)"), par);
    });
    return true;
}

bool TarefasDoTipoEvento::Exclui(int codTipoEvento, int codTipoTarefa)
{
    if (m_sessao.Mensagens().MessageDlg(QStringLiteral("Confirma a exclusão da tarefa selecionada?"),
                                        MessageService::DlgType::Confirmation,
                                        MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    // Both codes are in the condition, so the task type stays linked to other event types.
    m_sessao.Conexao().Execute(
        QStringLiteral("DELETE FROM TiposEventoXTiposTarefa WHERE CodTipoEvento = :e AND CodTipoTarefa = :t"),
        {{QStringLiteral("e"), codTipoEvento}, {QStringLiteral("t"), codTipoTarefa}});
    return true;
}
