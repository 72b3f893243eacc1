/*
 * Reads the tasks of one event from a Jet database and keeps them in memory for the task lists to
 * print. AbreTarefasDoEvento is the entry: it refills the texts through abreMemos, then runs the
 * query built by SqlTarefas and keeps one map per row, from column name to value. The query holds
 * parameter names in place of the status and priority words, so the helper that writes those names
 * and the one that binds them must be given the same tables and prefixes. The accessors give what
 * the last call read.
 */
#include "reports/dtmRelatProjetos.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"

#include <utility>

namespace {

// The words the lists print for the stored codes; any other code prints nothing.
const std::pair<const char *, const char *> kStatus[] = {
    {"N", "Não Iniciada"}, {"A", "Em andamento"}, {"D", "Adiada"}, {"C", "Concluída"}, {"R", "Rejeitada"}};
const std::pair<const char *, const char *> kPrioridades[] = {{"9", "Alta"}, {"5", "Média"}, {"1", "Baixa"}};

// Nested IIf of the column's codes to their words, each word a bound
// parameter named prefix + code.
template <std::size_t N>
QString emPalavras(const QString &coluna, const QString &prefixo, const std::pair<const char *, const char *> (&codigos)[N])
{
    QString sql = QStringLiteral("''");
    // Built from the last code to the first, so the first ends up outermost. For kPrioridades:
    // IIf(T.Prioridade = '9', :Prior9, IIf(T.Prioridade = '5', :Prior5, IIf(T.Prioridade = '1',
    // :Prior1, ''))).
    for (std::size_t i = N; i-- > 0;) {
        const QString codigo = QString::fromLatin1(codigos[i].first);
        sql = QStringLiteral("IIf(%1 = '%2', :%3%2, %4)").arg(coluna, codigo, prefixo, sql);
    }
    return sql;
}

template <std::size_t N>
void ligaPalavras(QVariantMap &params, const QString &prefixo, const std::pair<const char *, const char *> (&codigos)[N])
{
    for (const auto &[codigo, texto] : codigos)
        params.insert(prefixo + QString::fromLatin1(codigo), QString::fromUtf8(texto));
}

const QString kDaTarefaDoEvento = QStringLiteral("T.CodEntidadePai = :CodEvento AND T.TipoEntidadePai = 'E'");

} // namespace

TdmRelatProjetos::TdmRelatProjetos(JetConnection &db) : m_db(db) {}

QString TdmRelatProjetos::SqlTarefas(Lista lista, Ordem ordem)
{
    const QString grupo = QStringLiteral("Nz(G.Nome, '')");
    const QString responsavel = QStringLiteral("Nz(P.Nome, '')");
    const QString status = emPalavras(QStringLiteral("T.Status"), QStringLiteral("Status"), kStatus);
    const QString primeira = lista == Lista::PorGrupo ? grupo : responsavel;
    // Status sorts by the printed word, not by the code: Adiada (D) comes before Em andamento (A).
    // Prioridade sorts by the stored code.
    const QString segunda = ordem == Ordem::Status           ? status
                            : ordem == Ordem::InicioPrevisto ? QStringLiteral("T.InicioPrevisto")
                                                             : QStringLiteral("T.Prioridade");
    // The left joins keep a task that has no type, group or executor, and Nz turns the missing
    // names into blanks. Nome and Codigo settle ties.
    return QStringLiteral("SELECT T.Codigo, %1 AS Grupo, T.Nome, %2 AS Responsavel, T.InicioPrevisto, T.FimPrevisto, "
                          "%3 AS Status, %4 AS Prioridade, T.Prioridade AS PriorNum, "
                          "T.Detalhamento, T.ComentExecutor, T.ComentGestor "
                          "FROM ((Tarefas AS T LEFT JOIN TiposTarefa AS TT ON T.TipoTarefa = TT.Codigo) "
                          "LEFT JOIN GruposTarefa AS G ON TT.CodGrupo = G.Codigo) "
                          "LEFT JOIN Participantes AS P ON T.CodExecutor = P.Codigo "
                          "WHERE %5 ORDER BY %6, %7, T.Nome, T.Codigo")
        .arg(grupo, responsavel, status,
             emPalavras(QStringLiteral("T.Prioridade"), QStringLiteral("Prior"), kPrioridades), kDaTarefaDoEvento,
             primeira, segunda);
}

int TdmRelatProjetos::AbreTarefasDoEvento(const Parametros &parametros)
{
    abreMemos(parametros.codEvento);
    QVariantMap params{{QStringLiteral("CodEvento"), parametros.codEvento}};
    ligaPalavras(params, QStringLiteral("Status"), kStatus);
    ligaPalavras(params, QStringLiteral("Prior"), kPrioridades);
    const JetRecordset rs = m_db.Query(SqlTarefas(parametros.lista, parametros.ordem), params);
    m_tarefas.clear();
    m_tarefas.reserve(rs.RecordCount());
    for (int i = 0; i < rs.RecordCount(); ++i) {
        QVariantMap linha;
        for (int c = 0; c < rs.columns().size(); ++c)
            linha.insert(rs.columns().at(c), rs.value(i, c));
        m_tarefas.append(linha);
    }
    return int(m_tarefas.size());
}

void TdmRelatProjetos::abreMemos(int codEvento)
{
    // Uses the same condition as the task query, so both cover the same tasks. The columns go into
    // Memos by position: this SELECT and the struct's fields must keep one order.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT T.Codigo, T.Detalhamento, T.ComentExecutor, T.ComentGestor FROM Tarefas AS T WHERE ") +
            kDaTarefaDoEvento,
        {{QStringLiteral("CodEvento"), codEvento}});
    m_memos.clear();
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_memos.insert(rs.value(i, 0).toInt(), {rs.text(i, 1), rs.text(i, 2), rs.text(i, 3)});
}
