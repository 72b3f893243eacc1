/*
 * Lists a team and the active teams below it, with the student counts summed upwards. Abre walks
 * the Equipes table recursively and appends each parent before its children, then drops the rows
 * with no students and adds the texts to print. Layout only uses the rows the last Abre left, so
 * Abre has to run first.
 */
#include "reports/turmas/TotalDeAlunosNasTurmas.h"

#include "core/db/JetConnection.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/MoldeDeListas.h"
#include "reports/turmas/ConsultasDeTurmas.h"

#include <QSet>

namespace {

// Six spaces for each level: level 2 is indented by 12, and the starting team by none.
QString espacosDoNivel(int nivel)
{
    return QString(6 * nivel, QLatin1Char(' '));
}

} // namespace

void TotalDeAlunosNasTurmas::incluiTotalAlunos(int codigo, const QString &nome, int nivel, int pai, int alunos, bool turma)
{
    m_linhas.append({{QStringLiteral("NomeEquipe"), espacosDoNivel(nivel) + nome},
                     {QStringLiteral("NumeroAlunos"), alunos},
                     {QStringLiteral("Nivel"), nivel},
                     {QStringLiteral("Codigo"), codigo},
                     {QStringLiteral("CodPai"), pai},
                     {QStringLiteral("Turma"), turma}});
}

// Counts membership rows rather than distinct people. The inner join leaves out a membership whose
// person is not in Participantes.
int TotalDeAlunosNasTurmas::retornaNumAlunosTurmaOuCelula(int codigo) const
{
    return m_db
        .Scalar(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes INNER JOIN Participantes ON "
                               "EquipesXParticipantes.CodParticipante = Participantes.Codigo WHERE "
                               "EquipesXParticipantes.CodEquipe = :equipe AND EquipesXParticipantes.CodFuncao IS NULL "
                               "AND Participantes.DataFalec IS NULL"),
                {{QStringLiteral("equipe"), codigo}})
        .toInt();
}

int TotalDeAlunosNasTurmas::incluiAlunos(int codigo, const QString &nome, int nivel, int pai)
{
    // The team's row goes in with 0 so that it stands before its children, and its total is filled
    // in at the end. Its index is kept rather than a reference, because appending can move the
    // vector's contents.
    const int linha = int(m_linhas.size());
    incluiTotalAlunos(codigo, nome, nivel, pai, 0, false);
    int total = 0;
    // The test Codigo <> :pai keeps a team recorded as its own parent from being visited again
    // without end.
    for (const QVariantMap &filha : ConsultasDeTurmas::Linhas(
             m_db,
             QStringLiteral("SELECT Codigo, Nome, TipoEquipe FROM Equipes WHERE CodEquipePai = :pai AND Ativa = 'S' "
                            "AND Codigo <> :pai ORDER BY Codigo"),
             {{QStringLiteral("pai"), codigo}})) {
        const int cod = filha.value(QStringLiteral("Codigo")).toInt();
        const QString nomeFilha = filha.value(QStringLiteral("Nome")).toString();
        // A team of this type is a leaf: its students are counted and its own children are not
        // visited. Other types go down a level and return their sum, so classes of 12 and 8 beside
        // a subteam of 5 give 25.
        if (filha.value(QStringLiteral("TipoEquipe")).toString() == QLatin1String("U")) {
            const int alunos = retornaNumAlunosTurmaOuCelula(cod);
            incluiTotalAlunos(cod, nomeFilha, nivel + 1, codigo, alunos, true);
            total += alunos;
        } else {
            total += incluiAlunos(cod, nomeFilha, nivel + 1, codigo);
        }
    }
    m_linhas[linha].insert(QStringLiteral("NumeroAlunos"), total);
    return total;
}

void TotalDeAlunosNasTurmas::Abre(int codEquipeInicial)
{
    m_linhas.clear();
    const QVector<QVariantMap> inicial = ConsultasDeTurmas::Linhas(
        m_db, QStringLiteral("SELECT Nome, CodEquipePai FROM Equipes WHERE Codigo = :equipe"),
        {{QStringLiteral("equipe"), codEquipeInicial}});
    // A code not found in Equipes leaves the list empty.
    if (inicial.isEmpty())
        return;
    incluiAlunos(codEquipeInicial, inicial.first().value(QStringLiteral("Nome")).toString(), 0,
                 inicial.first().value(QStringLiteral("CodEquipePai")).toInt());
    // This has to wait until the recursion is over, since the totals are final only then and
    // removing rows earlier would shift the indexes incluiAlunos holds. If the starting team's
    // total is 0, no row remains.
    m_linhas.removeIf([](const QVariantMap &l) { return l.value(QStringLiteral("NumeroAlunos")).toInt() == 0; });
    for (QVariantMap &l : m_linhas) {
        // The padded texts get keys of their own, so NumeroAlunos remains a number.
        l.insert(QStringLiteral("NomeImpresso"), l.value(QStringLiteral("NomeEquipe")).toString() + QStringLiteral("  "));
        l.insert(QStringLiteral("NumeroImpresso"), QStringLiteral("  ") + l.value(QStringLiteral("NumeroAlunos")).toString());
    }
}

Relatorio TotalDeAlunosNasTurmas::Layout(const TMainSettings &settings) const
{
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(settings, QStringLiteral("Nº de Alunos nas Turmas"), false);
    using C = MoldeDeListas::Coluna;
    MoldeDeListas::Monta(relatorio, {C{QStringLiteral("Nome"), QStringLiteral("NomeImpresso"), 150},
                                     C{QStringLiteral("Nº de Alunos"), QStringLiteral("NumeroImpresso"), 0}});
    // A new band replaces whatever summary the report had after Monta.
    relatorio.sumario = BandaDeRelatorio();
    relatorio.linhas = m_linhas;
    return relatorio;
}
