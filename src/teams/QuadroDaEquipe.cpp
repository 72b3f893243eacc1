/*
 * Builds the text of a team's board from the functions its members hold. Each call reads the
 * team's rows from the database, matches them against a table of function-name prefixes, sorts
 * them, drops duplicates and folds the result into text. The public methods share that path and
 * differ only in whether the table is narrowed to teachers and whether labels are printed. No
 * state is kept between calls.
 */
#include "teams/QuadroDaEquipe.h"

#include "core/db/JetConnection.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

struct Cargo
{
    int ordem;
    const char *rotulo;
    const char *prefixo;  // the function's name begins with it, in any case
};

// Entries with the same number share a rank, and function names order the rows inside it:
// "Facilitador" comes before "Professor" and "Líder" before "Secretário", whatever their order
// here. Both spellings of the leader prefix carry one label, so they end on one line.
// linhasDoQuadro refers to "Prof" by its index, so moving that entry means changing the index too.
const std::array<Cargo, 8> kCargos = {{
    {1, "Presidente:", "Pres"},
    {2, "Vice-Presidente:", "Vice"},
    {3, "Tesoureiro(s):", "Tes"},
    {4, "Professor(es):", "Prof"},
    {4, "Facilitador(es):", "Facil"},
    {5, "Secretário(s):", "Sec"},
    {5, "Líderes(s):", "Lider"},
    {5, "Líderes(s):", "Líder"},
}};

struct Linha
{
    int ordem;
    QString rotulo, funcao, pessoa;

    // By order, then function name as the database sorts it (case aside).
    bool operator<(const Linha &o) const
    {
        if (ordem != o.ordem)
            return ordem < o.ordem;
        const int f = funcao.compare(o.funcao, Qt::CaseInsensitive);
        // Names that differ only in case fall through to the exact text, so rows tie here only
        // when operator== holds as well. std::unique needs that to find duplicates side by side.
        return f != 0 ? f < 0 : std::tie(funcao, rotulo, pessoa) < std::tie(o.funcao, o.rotulo, o.pessoa);
    }
    bool operator==(const Linha &o) const
    {
        return std::tie(ordem, funcao, rotulo, pessoa) == std::tie(o.ordem, o.funcao, o.rotulo, o.pessoa);
    }
};

// The members of the team with a function, by name of person and function.
JetRecordset membrosComFuncao(JetConnection &db, int codEquipe)
{
    // The inner joins leave out members whose function code matches no row in Funcoes.
    return db.Query(QStringLiteral("SELECT Participantes.Nome, Funcoes.Nome FROM (EquipesXParticipantes "
                                   "INNER JOIN Participantes ON Participantes.Codigo = EquipesXParticipantes.CodParticipante) "
                                   "INNER JOIN Funcoes ON Funcoes.Codigo = EquipesXParticipantes.CodFuncao "
                                   "WHERE EquipesXParticipantes.CodEquipe = :codigo"),
                    {{QStringLiteral("codigo"), codEquipe}});
}

// Rows in the board's order, each member once per label and function.
QVector<Linha> linhasDoQuadro(JetConnection &db, int codEquipe, bool soProfessores)
{
    QVector<Linha> linhas;
    const JetRecordset rs = membrosComFuncao(db, codEquipe);
    for (const QVector<QVariant> &membro : rs.rows()) {
        const QString pessoa = membro.at(0).toString(), funcao = membro.at(1).toString();
        for (const Cargo &cargo : kCargos) {
            // Compares pointers, not text: it holds only for the table's own entry at index 3.
            if (soProfessores && cargo.prefixo != kCargos[3].prefixo)
                continue;
            if (funcao.startsWith(QString::fromUtf8(cargo.prefixo), Qt::CaseInsensitive))
                linhas.append({cargo.ordem, QString::fromUtf8(cargo.rotulo), funcao, pessoa});
        }
    }
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    return linhas;
}

// A new text line whenever the label changes.
QString agrupa(const QVector<Linha> &linhas)
{
    QStringList texto;
    QString rotulo;
    QStringList nomes;
    auto fecha = [&] {
        if (!nomes.isEmpty())
            texto << rotulo + QLatin1Char(' ') + nomes.join(QStringLiteral(" / "));
        nomes.clear();
    };
    for (const Linha &l : linhas) {
        // Closes the group before the label is replaced, because fecha prints the old one; on the
        // first row there are no names and nothing is written.
        if (l.rotulo != rotulo)
            fecha();
        rotulo = l.rotulo;
        nomes << l.pessoa;
    }
    // No label change follows the last group, so it is closed here.
    fecha();
    return texto.join(QLatin1Char('\n'));
}

} // namespace

QString QuadroDaEquipe::FuncoesDaEquipe(JetConnection &db, int codEquipe)
{
    return agrupa(linhasDoQuadro(db, codEquipe, false));
}

QString QuadroDaEquipe::ProfessoresDaTurma(JetConnection &db, int codEquipe)
{
    return agrupa(linhasDoQuadro(db, codEquipe, true));
}

QString QuadroDaEquipe::ProfessoresDaTurmaSimplificada(JetConnection &db, int codEquipe)
{
    QStringList nomes;
    for (const Linha &l : linhasDoQuadro(db, codEquipe, true))
        nomes << l.pessoa;
    return nomes.join(QStringLiteral(" / "));
}
