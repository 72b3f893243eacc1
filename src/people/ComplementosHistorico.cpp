/*
 * Turns a complement kind's code into the suggestions for a history entry, by way of one static
 * table. Statement looks the kind up, builds the SQL its source calls for and gathers the bound
 * values; Sugestoes runs that statement and collects the names, while Tipos lists the same table
 * for the editor. An unknown kind gives no value at all, which callers must keep apart from a
 * known kind with an empty result.
 */
#include "people/ComplementosHistorico.h"

#include "core/db/JetConnection.h"
#include "core/helpers/TextoPtBr.h"

#include <algorithm>

namespace {

enum class Fonte { Pessoas, Guardados, Organizacoes, Equipes, Fixo, Nenhuma };

// One kind: its name in the editor, where its suggestions come from and the
// value that picks them (person type, bonds, team type or a fixed statement).
struct Tipo
{
    const char *codigo;
    const char *nome;
    Fonte fonte;
    // Read according to fonte: one letter for Pessoas and Equipes, one letter per bond for
    // Organizacoes, a whole SELECT for Fixo, unused for Guardados and Nenhuma.
    const char *valor;
    // Needs a statement without its own ORDER BY, since Statement appends the UNION after it;
    // Pessoas and Organizacoes meet this, Equipes and the Fixo rows do not.
    bool comGuardados;  // united with the texts stored for the type and position
};

const Tipo kTipos[] = {
    {"PF", "Pessoa Física", Fonte::Pessoas, "F", true},
    {"PJ", "Pessoa Jurídica", Fonte::Pessoas, "J", true},
    {"IG", "Igreja", Fonte::Organizacoes, "I", true},
    {"IC", "Igrejas/Congregações", Fonte::Organizacoes, "IWG", true},
    {"TL", "Texto Livre", Fonte::Guardados, "", true},
    {"CG", "Congregação", Fonte::Organizacoes, "WG", false},
    {"SM", "Seminário", Fonte::Organizacoes, "S", false},
    {"AS", "Associação", Fonte::Organizacoes, "A", false},
    {"CV", "Convenção", Fonte::Organizacoes, "X", false},
    {"FR", "Fornecedor", Fonte::Organizacoes, "R", false},
    {"EQ", "Equipes", Fonte::Fixo, "SELECT Nome FROM Equipes ORDER BY Nome", false},
    {"CS", "Classe", Fonte::Equipes, "A", false},
    {"CR", "Coro", Fonte::Equipes, "L", false},
    {"DP", "Departamento", Fonte::Equipes, "R", false},
    {"DR", "Diretoria", Fonte::Equipes, "W", false},
    {"ES", "Escola", Fonte::Equipes, "G", false},
    {"CL", nullptr, Fonte::Equipes, "C", false},
    {"GD", "Grupo de Dança", Fonte::Equipes, "D", false},
    {"GT", "Grupo de Teatro", Fonte::Equipes, "T", false},
    {"GM", "Grupo Musical", Fonte::Equipes, "M", false},
    {"MN", "Ministério", Fonte::Equipes, "N", false},
    {"OS", "Operação de Som", Fonte::Equipes, "S", false},
    {"PR", "Professores", Fonte::Equipes, "P", false},
    {"PI", "Projeção de Imagem", Fonte::Equipes, "I", false},
    {"SI", "Sociedade Interna", Fonte::Equipes, "E", false},
    {"TU", "Turma", Fonte::Equipes, "U", false},
    {"PT", "Projeto", Fonte::Fixo, "SELECT Nome FROM Projetos ORDER BY Nome", false},
    {"EV", "Evento", Fonte::Fixo, "SELECT Nome FROM Eventos ORDER BY DataInicial, Nome", false},
    {"FN", "Função", Fonte::Fixo,
     "SELECT F.Nome FROM Funcoes F INNER JOIN TiposFuncao T ON T.Codigo = F.TipoFuncao WHERE T.Grupo = 2 "
     "ORDER BY F.Nome",
     false},
    {"QU", "Qualificação", Fonte::Fixo, "SELECT Nome FROM Funcoes ORDER BY Nome", false},
    {"RM", "Rec Material", Fonte::Fixo, "SELECT Nome FROM RecursosTecnicos ORDER BY Nome", false},
    {"BB", nullptr, Fonte::Fixo, "SELECT Nome FROM Bibliografias ORDER BY Nome", false},
    {"IX", "Inexistente", Fonte::Nenhuma, "", false},
};

// Exact, case-sensitive lookup. The result points into the static table, so it stays valid and
// must not be freed; it is null for an unknown code.
const Tipo *tipoDe(const QString &codigo)
{
    const auto it = std::find_if(std::begin(kTipos), std::end(kTipos),
                                 [&](const Tipo &t) { return codigo == QLatin1String(t.codigo); });
    return it == std::end(kTipos) ? nullptr : it;
}

// The bonds of a kind as bound values: :v0, :v1 ...
QString valores(const QString &letras, QVariantMap &params)
{
    // For "IWG" this returns ":v0, :v1, :v2" and puts v0 = I, v1 = W and v2 = G into params; the
    // map keys go without the colon.
    QStringList nomes;
    for (int i = 0; i < letras.size(); ++i) {
        const QString nome = QStringLiteral("v%1").arg(i);
        params.insert(nome, QString(letras.at(i)));
        nomes << QLatin1Char(':') + nome;
    }
    return nomes.join(QStringLiteral(", "));
}

} // namespace

QVector<ComplementosHistorico::Tipo> ComplementosHistorico::Tipos(const QString &palavraCelula)
{
    QVector<Tipo> lista;
    // BB is left out before its null name could be replaced, so CL is the one entry that takes
    // palavraCelula.
    for (const ::Tipo &t : kTipos)
        if (QLatin1String(t.codigo) != QLatin1String("BB"))
            lista.append({QString::fromLatin1(t.codigo), t.nome ? QString::fromUtf8(t.nome) : palavraCelula});
    std::sort(lista.begin(), lista.end(), [](const Tipo &a, const Tipo &b) { return TextoPtBr::Compara(a.nome, b.nome) < 0; });
    return lista;
}

std::optional<ComplementosHistorico::Consulta> ComplementosHistorico::Statement(const QString &tipoComp,
                                                                                 int codTipoHistorico, int posicao)
{
    const ::Tipo *t = tipoDe(tipoComp);
    if (!t)
        return std::nullopt;
    // The column is chosen in code from the position, never from outside.
    const QString coluna = posicao == 2 ? QStringLiteral("Complemento2") : QStringLiteral("Complemento");
    const QString guardados = QStringLiteral("SELECT DISTINCT ") + coluna + QStringLiteral(" AS Nome FROM Historico "
                                                                                           "WHERE CodTipoHistorico = :tipo");
    Consulta c;
    const QString valor = QString::fromLatin1(t->valor);
    switch (t->fonte) {
    // IX yields a Consulta with empty sql, not nullopt, so Sugestoes can return an empty list
    // without a query.
    case Fonte::Nenhuma:
        return c;
    case Fonte::Guardados:
        c.sql = guardados + QStringLiteral(" ORDER BY ") + coluna;
        break;
    case Fonte::Pessoas:
        c.sql = QStringLiteral("SELECT Nome FROM Participantes WHERE TipoPessoa = :v0");
        c.params.insert(QStringLiteral("v0"), valor);
        break;
    case Fonte::Organizacoes:
        c.sql = QStringLiteral("SELECT DISTINCT Nome FROM Participantes WHERE CodVinculo IN (") + valores(valor, c.params)
                + QLatin1Char(')');
        break;
    case Fonte::Equipes:
        c.sql = QStringLiteral("SELECT Nome FROM Equipes WHERE TipoEquipe = :v0 ORDER BY Nome");
        c.params.insert(QStringLiteral("v0"), valor);
        break;
    case Fonte::Fixo:
        c.sql = valor;
        break;
    }
    // The stored texts join last, and one ORDER BY sorts the whole union, which also drops
    // duplicates. For IC at position 2 the statement ends in UNION SELECT DISTINCT Complemento2 AS
    // Nome FROM Historico WHERE CodTipoHistorico = :tipo ORDER BY Nome. TL is kept out because its
    // statement already is the stored-text query, sorted.
    if (t->comGuardados && t->fonte != Fonte::Guardados)
        c.sql += QStringLiteral(" UNION ") + guardados + QStringLiteral(" ORDER BY Nome");
    else if (t->fonte == Fonte::Organizacoes || t->fonte == Fonte::Pessoas)
        c.sql += QStringLiteral(" ORDER BY Nome");
    // Bound only when the statement names it, so a kind such as EQ gets no parameter that its SQL
    // lacks.
    if (c.sql.contains(QLatin1String(":tipo")))
        c.params.insert(QStringLiteral("tipo"), codTipoHistorico);
    return c;
}

std::optional<QStringList> ComplementosHistorico::Sugestoes(JetConnection &db, const QString &tipoComp,
                                                            int codTipoHistorico, int posicao)
{
    const std::optional<Consulta> c = Statement(tipoComp, codTipoHistorico, posicao);
    if (!c)
        return std::nullopt;
    QStringList nomes;
    if (c->sql.isEmpty())
        return nomes;
    const JetRecordset rs = db.Query(c->sql, c->params);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString nome = rs.value(r, 0).toString();
        // Trimming serves only the test: a text with outer spaces is offered as it was read, while
        // null or blank ones are dropped.
        if (!nome.trimmed().isEmpty())
            nomes << nome;
    }
    return nomes;
}
