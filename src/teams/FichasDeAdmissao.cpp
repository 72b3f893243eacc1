/*
 * Gathers, in the constructor, the facts needed to decide on a batch of people, and then answers
 * from memory. An empty record is made for each distinct person first; the statements on people,
 * teams and movements then fill those records through comOsEscolhidos. Age bands and the team
 * hierarchy are read only when asked for and kept in mutable members, so the connection must
 * outlive this object.
 */
#include "teams/FichasDeAdmissao.h"

#include "core/db/JetConnection.h"

FichasDeAdmissao::FichasDeAdmissao(JetConnection &db, int turma, const QVector<int> &pessoas, int colunas)
    : m_db(db)
{
    // A repeated code is dropped here, since the join would return its rows twice: {7, 7, 9} is
    // sent as [7,9], and person 7 gets each team once.
    for (int pessoa : pessoas)
        if (!m_fichas.contains(pessoa)) {
            m_fichas.insert(pessoa, Ficha());
            m_pessoas << pessoa;
        }
    lePessoas(colunas);
    leEquipes();
    leMovimentos();
    if (turma != 0)
        leCursos(turma);
    m_tipoBatismo = m_db.Scalar(QStringLiteral("SELECT Codigo FROM TiposMovimento WHERE Nome = 'Batismo'"));
}

// Runs a statement over the chosen people and hands every row to `linha`.
// The codes travel as one bound value, a JSON array that the statement
// unfolds as the table "Escolhidos" (column "value") and joins by code, so
// that the text stays the same for any batch and each person is found
// through her key.
template <typename Linha>
void FichasDeAdmissao::comOsEscolhidos(const QString &sql, Linha &&linha)
{
    QStringList codigos;
    for (int pessoa : m_pessoas)
        codigos << QString::number(pessoa);
    const JetRecordset rs =
        m_db.Query(sql, {{QStringLiteral("codigos"), QLatin1Char('[') + codigos.join(QLatin1Char(',')) + QLatin1Char(']')}});
    // Column 0 of every statement passed here must be the person's code, as it picks the record to
    // fill. The join lets through only chosen codes, so the lookup finds a record made by the
    // constructor.
    for (int r = 0; r < rs.RecordCount(); ++r)
        linha(rs, r, m_fichas[rs.value(r, 0).toInt()]);
}

void FichasDeAdmissao::lePessoas(int colunas)
{
    // Only what the class asks is read: each column costs on every row.
    QString sql = QStringLiteral("SELECT P.Codigo, P.DataFalec, P.Sexo");
    if (colunas & EstadoCivil)
        sql += QStringLiteral(", P.EstadoCivil");
    if (colunas & Nascimento)
        sql += QStringLiteral(", P.DataNasc");
    if (colunas & Vinculo)
        sql += QStringLiteral(", P.CodVinculo");
    comOsEscolhidos(sql + QStringLiteral(" FROM json_each(:codigos) Escolhidos INNER JOIN Participantes P "
                                         "ON P.Codigo = Escolhidos.value"),
                    [](const JetRecordset &rs, int r, Ficha &f) {
                        // Each record keeps the recordset and its own row number rather than
                        // copied fields; valor finds columns by name, so the optional ones may
                        // shift position.
                        f.linhas = rs;
                        f.linha = r;
                    });
}

void FichasDeAdmissao::leEquipes()
{
    // The LEFT JOIN keeps a place held in a team that has no row in Equipes; it still counts in
    // `equipes`.
    comOsEscolhidos(QStringLiteral("SELECT X.CodParticipante, X.CodEquipe, X.Aprovado, E.CodEquipePai "
                                   "FROM (json_each(:codigos) Escolhidos INNER JOIN EquipesXParticipantes X "
                                   "ON X.CodParticipante = Escolhidos.value) LEFT JOIN Equipes E ON E.Codigo = X.CodEquipe"),
                    [](const JetRecordset &rs, int r, Ficha &f) {
                 f.equipes << rs.value(r, 1).toInt();
                 // The course is the parent of the class group: "S" in a team whose CodEquipePai
                 // is 12 adds 12, not the team's own code.
                 if (rs.value(r, 2).toString() == QLatin1String("S") && !rs.isNull(r, 3))
                     f.cursosAprovados.insert(rs.value(r, 3).toInt());
             });
}

void FichasDeAdmissao::leMovimentos()
{
    // Rows are appended as they arrive, so this ORDER BY is what sorts each person's movements.
    // The IIf is needed because SQLite puts nulls first in ascending order.
    comOsEscolhidos(QStringLiteral("SELECT M.CodParticipante, M.CodTipoMov, M.Sentido, M.Data, M.Externo "
                                   "FROM json_each(:codigos) Escolhidos INNER JOIN Movimentacoes M "
                                   "ON M.CodParticipante = Escolhidos.value "
                                   "ORDER BY M.CodParticipante, IIf(M.Data IS NULL, 1, 0), M.Data, M.Codigo"),
                    [](const JetRecordset &rs, int r, Ficha &f) {
                 f.movimentos.append({rs.isNull(r, 1) ? QVariant() : rs.value(r, 1), rs.value(r, 2).toString(),
                                      rs.isNull(r, 3) ? QVariant() : rs.value(r, 3),
                                      rs.isNull(r, 4) || rs.value(r, 4).toString() == QLatin1String("N")});
             });
}

void FichasDeAdmissao::leCursos(int turma)
{
    // The LEFT JOIN keeps a prerequisite whose team has no row, with an empty name, so it isn't
    // silently dropped from the demands.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT P.ClassePreRequisito, E.Nome FROM PreRequisitosTurma P "
                       "LEFT JOIN Equipes E ON E.Codigo = P.ClassePreRequisito WHERE P.CodTurma = :t ORDER BY E.Nome"),
        {{QStringLiteral("t"), turma}});
    for (int r = 0; r < rs.RecordCount(); ++r)
        m_cursos.append({rs.value(r, 0), rs.value(r, 1).toString()});
}

QVariant FichasDeAdmissao::Ficha::valor(const QString &coluna) const
{
    // A person without a row has no recordset to search. A column left out by `colunas` and a null
    // field both end as an invalid QVariant.
    const int c = linha < 0 ? -1 : linhas.columnIndex(coluna);
    return c < 0 || linhas.isNull(linha, c) ? QVariant() : linhas.value(linha, c);
}

const FichasDeAdmissao::Ficha &FichasDeAdmissao::De(int pessoa) const
{
    // Someone outside the batch gets this shared empty record, whose existe() is false, so the
    // reference returned is valid for any code.
    static const Ficha vazia;
    const auto it = m_fichas.constFind(pessoa);
    return it == m_fichas.constEnd() ? vazia : *it;
}

std::optional<QPair<int, int>> FichasDeAdmissao::Faixa(int faixa) const
{
    const auto it = m_faixas.constFind(faixa);
    if (it != m_faixas.constEnd())
        return *it;
    const JetRecordset banda = m_db.Query(QStringLiteral("SELECT IdadeInic, IdadeFim FROM FaixasEtarias WHERE Codigo = :f"),
                                          {{QStringLiteral("f"), faixa}});
    std::optional<QPair<int, int>> idades;
    if (!banda.IsEmpty() && !banda.isNull(0, 0) && !banda.isNull(0, 1))
        idades = QPair<int, int>(banda.value(0, 0).toInt(), banda.value(0, 1).toInt());
    // The empty answer is stored too, so a band that is missing or has an open end is queried only
    // once.
    m_faixas.insert(faixa, idades);
    return idades;
}

const HierarquiaEquipes &FichasDeAdmissao::Hierarquia() const
{
    if (!m_hierarquia)
        m_hierarquia.emplace(m_db);
    return *m_hierarquia;
}
