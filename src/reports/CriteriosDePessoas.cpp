/*
 * Applies one set of person criteria in two ways: as SQL text with bound values, and as a test on
 * a record already read. For the SQL, Condicoes appends each active condition to the text and its
 * values to the map. For a record, the checks run from type and sex through address and personal
 * data to the team, stopping at the first refusal. The two differ on an empty OpcoesFisJur,
 * OpcoesSexo, OpcoesVinculos or OpcoesAtividade: the SQL leaves the condition out, while the
 * record test refuses whoever is checked against it.
 */
#include "reports/CriteriosDePessoas.h"

#include "core/helpers/PeriodoDeAniversario.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "reports/CondicoesDePessoas.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The conditions as they are appended, each value a parameter of its own.
class Condicoes : public CondicoesDePessoas
{
public:
    Condicoes(QString &sql, QVariantMap &valores, const QString &tabela) : CondicoesDePessoas(valores, tabela), m_sql(sql) {}

    // Begins with AND, so the text must already hold a Where with a condition in it.
    void e(const QString &condicao) { m_sql += QStringLiteral(" AND ") + condicao; }

    // A letter set: nothing when empty, else the column among its letters.
    void letras(const char *nome, const QString &conjunto)
    {
        if (!conjunto.isEmpty())
            e(Letras(nome, conjunto));
    }

    // A two-letter set filters only while it holds one letter.
    void umaLetra(const char *nome, const QString &conjunto)
    {
        // With both letters or none there is no condition, which also keeps the rows where the
        // column is NULL.
        if (conjunto.size() == 1)
            e(Coluna(nome) + QStringLiteral(" = ") + Valor(conjunto));
    }

    // An empty text filters nothing. With "<>", rows whose column is NULL drop out too, since SQL
    // finds that comparison neither true nor false.
    void igual(const char *nome, const CriteriosDePessoas::Texto &t)
    {
        if (!t.valor.isEmpty())
            e(Coluna(nome) + (t.diferente ? QStringLiteral(" <> ") : QStringLiteral(" = ")) + Valor(t.valor));
    }

private:
    QString &m_sql;
};

bool ocorre(const QString &conjunto, const QString &codigo)
{
    // A string contains the empty string, so without the first test a person with no code would
    // pass every set.
    return !codigo.isEmpty() && conjunto.contains(codigo);
}

// A field compared as the database compares text: without regard to case.
bool mesmoTexto(const QString &campo, const QString &valor)
{
    return campo.compare(valor, Qt::CaseInsensitive) == 0;
}

bool aceitaTexto(const QString &campo, const CriteriosDePessoas::Texto &t)
{
    // The != works as an exclusive or. With "SP" and diferente set, "sp" gives true != true and is
    // refused, while "RJ" gives false != true and passes.
    return t.valor.isEmpty() || mesmoTexto(campo, t.valor) != t.diferente;
}

} // namespace

// Conditions are added straight after base, so an ORDER BY belongs in sufixo, and an OR at the top
// level of base's Where needs parentheses, because the appended ANDs bind tighter.
CriteriosDePessoas::Sql CriteriosDePessoas::MontaWhereSQLPessoas(const QString &base, const QString &extra,
                                                                 const QString &sufixo, const QString &tabela) const
{
    Sql r{base, {}};
    // The builder refers to the text and values inside r, so its additions and the direct ones to
    // r.texto build the same statement.
    Condicoes c(r.texto, r.valores, tabela);
    static const QRegularExpression temWhere(QStringLiteral("\\bwhere\\b"), QRegularExpression::CaseInsensitiveOption);
    // The condition that is always true gives the later ANDs something to follow.
    if (!base.contains(temWhere))
        r.texto += QStringLiteral(" Where (1 = 1) ");
    // A chosen person replaces all the criteria below; a ticked box without a person leaves them
    // in force.
    if (PessoaMarcada && Pessoa != kNenhum) {
        c.e(c.Coluna("Codigo") + QStringLiteral(" = ") + c.Valor(Pessoa));
        r.texto += extra + QLatin1Char(' ') + sufixo;
        return r;
    }
    c.letras("TipoPessoa", OpcoesFisJur);
    // These conditions would test the J rows as well, so a set with J leaves them all out: "FJ" is
    // not narrowed by Sexo, even for the F rows.
    if (!OpcoesFisJur.contains(QLatin1Char('J'))) {
        c.letras("Sexo", OpcoesSexo);
        if (SomenteLiderFamiliar)
            c.e(c.Coluna("LiderFamiliar") + QStringLiteral(" = 'S'"));
        // S means no death date and N means one is present; both letters or none filter nothing.
        if (OpcoesVivoOuNao.size() == 1)
            c.e(c.Coluna("DataFalec") + (OpcoesVivoOuNao == QLatin1String("S") ? QStringLiteral(" IS NULL") : QStringLiteral(" IS NOT NULL")));
        c.umaLetra("EmDisciplina", OpcoesEmDisciplina);
        c.umaLetra("EmTransito", OpcoesEmTransito);
        c.umaLetra("AusentePorDoenca", OpcoesAusentePorDoenca);
        c.umaLetra("Ativo", OpcoesAtividade);
        if (!TipoSangue.isEmpty())
            c.e(c.Coluna("TipoSang") + QStringLiteral(" = ") + c.Valor(TipoSangue));
        if (EstadoCivil != kNenhum)
            c.e(c.Coluna("EstadoCivil") + QStringLiteral(" = ") + c.Valor(EstadoCivil));
        if (GrauInstrucao != kNenhum)
            c.e(c.Coluna("CodNivelInstrucao") + QStringLiteral(" = ") + c.Valor(GrauInstrucao));
        if (NaoPossuiEmail)
            c.e(QStringLiteral("(") + c.Coluna("EMail100") + QStringLiteral(" IS NULL OR ") + c.Coluna("EMail100")
                + QStringLiteral(" = '')"));
        if (!CongregaTodos) {
            // The values fill Lugares by position, so they must follow the order of its members;
            // two swapped flags would still compile.
            const QString onde = c.Congrega({CongregaLocal, CongregaNenhumLocal, CongregaQualquerCong, CongregaIgreja,
                                             CongregaCongregacao, Igreja});
            if (!onde.isEmpty())
                c.e(onde);
        }
        c.umaLetra("DoadorDeOrgaos", OpcoesDoadorDeOrgaos);
        c.umaLetra("Doador", OpcoesDoadorDeSangue);
    }
    c.umaLetra("Info1", OpcoesInfo1);
    c.umaLetra("Info2", OpcoesInfo2);
    // Trimming serves only this test: Nome is bound as typed, and a % or _ in it acts as a
    // wildcard. "Ana" becomes "Ana%" at the start of the name, else "%Ana%".
    if (NomeContem && !Nome.trimmed().isEmpty())
        c.e(c.Coluna("Nome") + QStringLiteral(" LIKE ")
            + c.Valor(NomeNoInicio ? Nome + QLatin1Char('%') : QLatin1Char('%') + Nome + QLatin1Char('%')));
    c.letras("CodVinculo", OpcoesVinculos);
    c.igual("UF", UF);
    c.igual("Cidade", Cidade);
    c.igual("Bairro", Bairro);
    if (!Logradouro.valor.isEmpty()) {
        if (LogradouroInteiro)
            c.igual("EnderecoCompleto", Logradouro);
        else
            c.e(c.Coluna("EnderecoCompleto") + (Logradouro.diferente ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE "))
                + c.Valor(QLatin1Char('%') + Logradouro.valor + QLatin1Char('%')));
    }
    c.igual("Pais", Pais);
    // The starting team takes precedence: Equipe is looked at only when there is none.
    if (EquipeInicial != kNenhum) {
        QString membros = QStringLiteral("SELECT CodParticipante FROM EquipesXParticipantes WHERE ");
        if (!IncluiEquipesFilhas) {
            membros += QStringLiteral("CodEquipe = ") + c.Valor(EquipeInicial);
        } else {
            // EquipeInicial is not added here, so its own members count only if EquipesAbaixo
            // lists it.
            QList<QVariant> equipes;
            for (int e : EquipesAbaixo)
                equipes << e;
            membros += equipes.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("CodEquipe IN ") + c.Lista(equipes);
            // Both boxes ticked, or neither, add no condition on the function.
            if (PessoasSemFuncao && !PessoasComFuncao)
                membros += QStringLiteral(" AND CodFuncao IS NULL");
            else if (PessoasComFuncao && !PessoasSemFuncao)
                membros += QStringLiteral(" AND CodFuncao IS NOT NULL");
        }
        c.e(c.Coluna("Codigo") + QStringLiteral(" IN (") + membros + QLatin1Char(')'));
    } else if (Equipe != kNenhum) {
        c.e(c.Coluna("Codigo") + QStringLiteral(" IN (SELECT CodParticipante FROM EquipesXParticipantes WHERE CodEquipe = ")
            + c.Valor(Equipe) + QLatin1Char(')'));
    }
    r.texto += extra + QLatin1Char(' ') + sufixo;
    return r;
}

bool CriteriosDePessoas::aceitaEndereco(const Registro &r) const
{
    if (!aceitaTexto(r.Pais, Pais) || !aceitaTexto(r.UF, UF) || !aceitaTexto(r.Cidade, Cidade)
        || !aceitaTexto(r.Bairro, Bairro))
        return false;
    if (Logradouro.valor.isEmpty())
        return true;
    if (LogradouroInteiro)
        return aceitaTexto(r.EnderecoCompleto, Logradouro);
    // A part of the street is enough here, and diferente turns the result round as in aceitaTexto.
    return r.EnderecoCompleto.contains(Logradouro.valor, Qt::CaseInsensitive) != Logradouro.diferente;
}

bool CriteriosDePessoas::aceitaFisica(const Registro &r, const QDate &hoje) const
{
    if (!ocorre(OpcoesVinculos, r.CodVinculo) || !ocorre(OpcoesAtividade, r.Ativo))
        return false;
    const bool falecido = r.DataFalec.isValid();
    // "S" refuses the dead, "N" refuses the living, and both letters or none accept either.
    if (OpcoesVivoOuNao.contains(QLatin1Char('S'))) {
        if (falecido && !OpcoesVivoOuNao.contains(QLatin1Char('N')))
            return false;
    } else if (OpcoesVivoOuNao == QLatin1String("N") && !falecido) {
        return false;
    }
    if (SomenteLiderFamiliar && r.LiderFamiliar != QLatin1String("S"))
        return false;
    if (!TipoSangue.isEmpty() && !mesmoTexto(r.TipoSang, TipoSangue))
        return false;
    if ((EstadoCivil != kNenhum && r.EstadoCivil != EstadoCivil)
        || (GrauInstrucao != kNenhum && r.CodNivelInstrucao != GrauInstrucao))
        return false;
    return AceitaIdade(FiltraFaixa, r.DataNasc, IdadeInicial, IdadeFinal, hoje);
}

bool CriteriosDePessoas::AceitaParticipante(const Registro &r, const QDate &hoje, const MembroDaEquipe &membro) const
{
    // Unlike the SQL, a ticked box decides alone even with no person chosen: the code is then
    // compared with -9999.
    if (PessoaMarcada)
        return r.Codigo == Pessoa;
    if (!ocorre(OpcoesFisJur, r.TipoPessoa))
        return false;
    // Sex and the checks of aceitaFisica apply to type F only; other types answer just for address
    // and team.
    const bool fisica = r.TipoPessoa == QLatin1String("F");
    if (fisica && !ocorre(OpcoesSexo, r.Sexo))
        return false;
    if (!aceitaEndereco(r) || (fisica && !aceitaFisica(r, hoje)))
        return false;
    // Comes last, so membro is called only for people who passed the rest; without a membership
    // function the team does not filter.
    return Equipe == kNenhum || !membro || membro(r.Codigo, Equipe);
}

bool CriteriosDePessoas::AceitaIdade(bool filtraFaixa, const QDate &nascimento, int de, int ate, const QDate &hoje)
{
    if (!filtraFaixa)
        return true;
    // While the band is on, a person without a birth date is refused.
    if (!nascimento.isValid())
        return false;
    const int idade = U_OV_VarConversion::IdadeN(nascimento, hoje);
    // Both ends count: 10 to 15 accepts ages 10 and 15, and a start above the end accepts nobody.
    return idade >= de && idade <= ate;
}

bool CriteriosDePessoas::AceitaPeriodoAniv(bool filtra, const QDate &nascimento, const QDateTime &inicio,
                                           const QDateTime &fim)
{
    return !filtra || PeriodoDeAniversario::Contem(nascimento, inicio, fim);
}
