/*
 * Reads, saves and deletes rows of the Projetos table through the session's connection, telling
 * the user by message why something was refused. A save runs its checks in order and stops at the
 * first that fails, leaving the name of the field at fault in m_campoRecusado for the caller to
 * read. A deletion asks for confirmation, then counts the rows that point to the project, and
 * removes it when there are none.
 */
#include "events/tasks/CadastroProjetos.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "events/RegistroDeTabela.h"

JetRecordset CadastroProjetos::Lista() const
{
    return m_sessao.Conexao().Query(
        QStringLiteral("SELECT Codigo, Nome, Descricao, DataInicial, DataFinal FROM Projetos ORDER BY Nome"));
}

// Shows the text, remembers the field and returns an empty optional, so that a check in Grava can
// refuse in a single return statement.
std::optional<int> CadastroProjetos::recusa(const QString &texto, const QString &campo)
{
    m_sessao.Mensagens().ShowMessage(texto);
    m_campoRecusado = campo;
    return std::nullopt;
}

std::optional<int> CadastroProjetos::Grava(std::optional<int> codigo, const QString &nome, const QString &descricao,
                                           const QDate &inicio, const QDate &fim)
{
    // Cleared before the checks, so that a field refused in an earlier call is not still named
    // after a save that succeeds.
    m_campoRecusado.clear();
    if (!inicio.isValid())
        return recusa(QStringLiteral("A data inicial não pode estar vazia!"), QStringLiteral("DataInicial"));
    // The trimmed name is the one tested for emptiness, looked up as a duplicate and stored, so
    // spaces around it reach neither the lookup nor the table.
    const QString nomeLimpo = nome.trimmed();
    if (nomeLimpo.isEmpty())
        return recusa(QStringLiteral("O campo nome não pode estar vazio!"), QStringLiteral("Nome"));
    // The name is unique: said here rather than by the database's refusal.
    const bool repetido = codigo ? m_sessao.JaExisteNomeRegistroUpdate(QStringLiteral("Projetos"), QStringLiteral("Nome"),
                                                                       *codigo, nomeLimpo, QStringLiteral("Codigo"))
                                 : m_sessao.JaExisteNomeRegistroInsert(QStringLiteral("Projetos"), QStringLiteral("Nome"),
                                                                       nomeLimpo);
    if (repetido)
        return recusa(QStringLiteral("Já existe um projeto com este nome!"), QStringLiteral("Nome"));
    // An invalid end date becomes a null value, while the start date was already required above
    // and is converted without a test.
    const QVariantMap campos{{QStringLiteral("Nome"), nomeLimpo},
                             {QStringLiteral("Descricao"), descricao},
                             {QStringLiteral("DataInicial"), StoredDate::wallClock(inicio)},
                             {QStringLiteral("DataFinal"), fim.isValid() ? QVariant(StoredDate::wallClock(fim)) : QVariant()}};
    JetConnection &db = m_sessao.Conexao();
    if (codigo) {
        RegistroDeTabela::Atualiza(db, QStringLiteral("Projetos"), *codigo, campos);
        return codigo;
    }
    return RegistroDeTabela::Insere(db, QStringLiteral("Projetos"), campos);
}

// The query must count rows and take the code as :c. A count of zero returns false in silence;
// above zero, the text is shown and true means the deletion has to stop.
bool CadastroProjetos::temReferencia(const QString &sql, int codigo, const QString &texto)
{
    if (m_sessao.Conexao().Scalar(sql, {{QStringLiteral("c"), codigo}}).toInt() == 0)
        return false;
    m_sessao.Mensagens().ShowMessage(texto);
    return true;
}

bool CadastroProjetos::Exclui(int codigo)
{
    if (m_sessao.Mensagens().MessageDlg(QStringLiteral("Confirma a exclusão do projeto selecionado?"),
                                        MessageService::DlgType::Confirmation,
                                        MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    // The || stops at the first table that refers to the project, so the user reads one reason
    // even when several apply, and the DELETE below runs after all three counts came back zero.
    if (temReferencia(QStringLiteral("SELECT Count(*) FROM CentroDeCusto WHERE CodEntidade = :c AND Tipo = 'P'"), codigo,
                      QStringLiteral("Você não pode excluir este projeto porque ele é um centro de custo do sistema "
                                     "(ativo ou não)!"))
        || temReferencia(QStringLiteral("SELECT Count(*) FROM Eventos WHERE CodProjeto = :c"), codigo,
                         QStringLiteral("Você não pode excluir este projeto porque existem eventos relacionados a ele!"))
        || temReferencia(
            QStringLiteral("SELECT Count(*) FROM Tarefas WHERE TipoEntidadePai = 'P' AND CodEntidadePai = :c"), codigo,
            QStringLiteral("Você não pode excluir este projeto porque ele possui tarefas associadas!")))
        return false;
    m_sessao.Conexao().Execute(QStringLiteral("DELETE FROM Projetos WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    return true;
}
