/*
 * Keeps the task types: lists them and their groups, checks and saves one, and deletes one after
 * confirmation. A save takes the update path when a code is given and otherwise draws a new code
 * and inserts inside one transaction. Refusals go through recusa, which leaves the field's name in
 * m_campoRecusado; a deletion that is refused just shows its message and returns false.
 */
#include "events/tasks/CadastroTiposTarefa.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/db/KeyCounter.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "events/RegistroDeTabela.h"

JetRecordset CadastroTiposTarefa::Lista() const
{
    return m_sessao.Conexao().Query(
        QStringLiteral("SELECT Codigo, Nome, CodGrupo, Detalhamento FROM TiposTarefa ORDER BY Nome, Codigo"));
}

JetRecordset CadastroTiposTarefa::Grupos() const
{
    return m_sessao.Conexao().Query(QStringLiteral("SELECT Codigo, Nome FROM GruposTarefa ORDER BY Nome"));
}

// Gives Grava its message, the field to remember and the empty result in one call.
std::optional<int> CadastroTiposTarefa::recusa(const QString &texto, const QString &campo)
{
    m_sessao.Mensagens().ShowMessage(texto);
    m_campoRecusado = campo;
    return std::nullopt;
}

std::optional<int> CadastroTiposTarefa::Grava(std::optional<int> codigo, const QString &nome, int codGrupo,
                                              const QString &detalhamento)
{
    // Starts each save with no refused field, so that CampoRecusado speaks of this call and not of
    // the one before.
    m_campoRecusado.clear();
    if (nome.trimmed().isEmpty())
        return recusa(QStringLiteral("O nome do tipo de tarefa não pode estar vazio!"), QStringLiteral("Nome"));
    // Any code of zero or below counts as no group chosen.
    if (codGrupo <= 0)
        return recusa(QStringLiteral("O nome do grupo de tarefa não pode estar vazio!"), QStringLiteral("CodGrupo"));
    JetConnection &db = m_sessao.Conexao();
    // Left non-const because a new row still gets its Codigo below; an update sends these three
    // fields and passes the code apart.
    QVariantMap campos{{QStringLiteral("Nome"), nome.trimmed()},
                       {QStringLiteral("CodGrupo"), codGrupo},
                       {QStringLiteral("Detalhamento"), detalhamento}};
    if (codigo) {
        RegistroDeTabela::Atualiza(db, QStringLiteral("TiposTarefa"), *codigo, campos);
        return codigo;
    }
    int novo = 0;
    // The code is drawn and used in the same transaction, so the counter's step and the new row
    // belong together. The lambda gives its result back through novo, which it captures by
    // reference.
    JetTransaction::Run(db, [&] {
        campos.insert(QStringLiteral("Codigo"), KeyCounter::Next(db, QStringLiteral("TiposTarefa")));
        novo = RegistroDeTabela::Insere(db, QStringLiteral("TiposTarefa"), campos);
    });
    return novo;
}

bool CadastroTiposTarefa::Exclui(int codigo)
{
    MessageService &mensagens = m_sessao.Mensagens();
    if (mensagens.MessageDlg(QStringLiteral("Confirma a exclusão do tipo de tarefa selecionado?"),
                             MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    JetConnection &db = m_sessao.Conexao();
    // The same :c parameter serves both counts and the final DELETE.
    const QVariantMap par{{QStringLiteral("c"), codigo}};
    // Links from event types are checked before tasks, so a type that has both is refused with the
    // message about event types first.
    if (db.Scalar(QStringLiteral("SELECT Count(*) FROM TiposEventoXTiposTarefa WHERE CodTipoTarefa = :c"), par).toInt() > 0) {
        mensagens.ShowMessage(QStringLiteral(
            "Você não pode excluir este tipo de tarefa porque existem tipos de evento relacionados a ele! Para excluí-lo, "
            "você deve primeiro excluí-lo de todos os tipos de evento relacionados."));
        return false;
    }
    if (db.Scalar(QStringLiteral("SELECT Count(*) FROM Tarefas WHERE TipoTarefa = :c"), par).toInt() > 0) {
        mensagens.ShowMessage(QStringLiteral(
            "Você não pode excluir este tipo de tarefa porque existem tarefas relacionadas a ele! Para excluí-lo, você "
            "deve primeiro excluir todos as tarefas relacionadas."));
        return false;
    }
    db.Execute(QStringLiteral("DELETE FROM TiposTarefa WHERE Codigo = :c"), par);
    return true;
}
