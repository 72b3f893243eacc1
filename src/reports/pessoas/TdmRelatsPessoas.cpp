/*
 * Counts the people in Participantes with SQL and turns the counts into lines of text, which
 * Layout() then hands over as a report. MontaEstatisticaPessoal() drives the work: it empties the
 * list, keeps the day and builds the overall totals and the blocks. A block is described by a
 * WHERE condition with its bound values, to which the counting methods append conditions of their
 * own. bloco() takes the totals first, because their head count is the base of the percentages in
 * the sections that follow. The sections append to the shared m_linhas, so the order of the calls
 * is the order on paper.
 */
#include "reports/pessoas/TdmRelatsPessoas.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/HourglassCursor.h"
#include "core/helpers/TextoPtBr.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

#include <algorithm>
#include <cmath>

namespace {

// Besides being printed, this text marks the group of people without a value: grupos() merges into
// it and vinculos() compares against it, so both must use this same constant.
const QString kNaoInformado = QStringLiteral("Não informado");

// The headings of a section in the church's block and in a congregation's.
struct Titulos
{
    // Both point to string literals with accented letters, so they need no freeing and are read
    // with QString::fromUtf8.
    const char *igreja;
    const char *congregacao;
};

// Picks the pair of headings for a section; the caller takes one of the two by Bloco::daIgreja.
// Sections without a case get empty strings rather than null pointers, so the result can still be
// converted.
Titulos titulos(TdmRelatsPessoas::Secao secao)
{
    using S = TdmRelatsPessoas;
    switch (secao) {
    case S::Faixas:
        return {"------------------------------ Faixas Etárias dos Membros ---------------------------",
                "------------------------------------ Faixas Etárias ---------------------------------"};
    case S::EstCivis:
        return {"------------------------------- Estados Civis dos Membros ---------------------------",
                "------------------------------------- Estados Civis ---------------------------------"};
    case S::GrausInst:
        return {"-------------------------- Graus de Instrução dos Membros ---------------------------",
                "---------------------------------- Graus de Instrução -------------------------------"};
    case S::Doadores:
        return {"------------------------------ Membros Doadores de Sangue ---------------------------",
                "---------------------------------- Doadores de Sangue -------------------------------"};
    case S::Paises:
        return {"--------------------------- Distribuição dos Membros por País -----------------------",
                "------------------------------- Distribuição por Países -----------------------------"};
    case S::UFs:
        return {"--------------------------- Distribuição dos Membros por UF -------------------------",
                "--------------------------------- Distribuição por UF -------------------------------"};
    case S::Cidades:
        return {"------------------------- Distribuição dos Membros por Cidade -----------------------",
                "------------------------------ Distribuição por Cidades -----------------------------"};
    case S::Bairros:
        return {"------------------------- Distribuição dos Membros por Bairro -----------------------",
                "------------------------------ Distribuição por Bairros -----------------------------"};
    case S::Logradouros:
        return {"---------------------- Distribuição dos Membros por Logradouros ---------------------",
                "---------------------------- Distribuição por Logradouros ---------------------------"};
    default:
        return {"", ""};
    }
}

// Gives the column that grupos() puts into the statement as plain text, both to select and to
// group by. A column name cannot be a bound value, so the names are fixed here.
QString colunaDaDistribuicao(TdmRelatsPessoas::Secao secao)
{
    switch (secao) {
    case TdmRelatsPessoas::Paises: return QStringLiteral("Participantes.Pais");
    case TdmRelatsPessoas::UFs: return QStringLiteral("Participantes.UF");
    case TdmRelatsPessoas::Cidades: return QStringLiteral("Participantes.Cidade");
    case TdmRelatsPessoas::Bairros: return QStringLiteral("Participantes.Bairro");
    // Logradouros ends up here: it groups by the whole text of EnderecoCompleto, so two people
    // share a line when that text is the same for both.
    default: return QStringLiteral("Participantes.EnderecoCompleto");
    }
}


} // namespace

// Looks the name up among the irregular plurals and otherwise adds an "s": "Membro" gives
// "Membros". The match is on the exact text, which is why both spellings of "Freqüentador" are
// listed.
QString TdmRelatsPessoas::RetornaNomeNoPlural(const QString &nome)
{
    static const QHash<QString, QString> especiais = {
        {QStringLiteral("Nenhum"), QStringLiteral("Nenhum vínculo")},
        {QStringLiteral("Freq. Eventual"), QStringLiteral("Freq. Eventuais")},
        {QStringLiteral("Freqüentador"), QStringLiteral("Freqüentadores")},
        {QStringLiteral("Frequentador"), QStringLiteral("Frequentadores")},
        {QStringLiteral("Familiar"), QStringLiteral("Familiares")}};
    return especiais.value(nome, nome + QLatin1Char('s'));
}

// Works in whole hundredths of a percent, so the rounding happens once and the two halves of the
// number cannot disagree. For 1 of 3, 3333 hundredths split into 33 and "33", giving "33,33%".
QString TdmRelatsPessoas::Percentual(qint64 n, qint64 base, Formato formato)
{
    if (base == 0)
        return QStringLiteral("—");
    // Hundredths of a percent, half away from zero.
    const qint64 centesimos = std::llround(double(n) * 10000.0 / double(base));
    const qint64 inteiro = centesimos / 100;
    // Padded to two digits, or 5 hundredths would read as ",5" instead of ",05".
    QString decimais = QStringLiteral("%1").arg(centesimos % 100, 2, 10, QLatin1Char('0'));
    QString parteInteira = QString::number(inteiro);
    if (formato != Formato::DuasCasas) {
        // Trailing zeros go, and the comma goes with them when no decimal is left: 1 of 4 gives
        // "25%" here and "25,00%" with DuasCasas. For 1 of 200, AteDuasCasas gives "0,5%" and
        // SemZeroAEsquerda ",5%".
        while (decimais.endsWith(QLatin1Char('0')))
            decimais.chop(1);
        if (formato == Formato::SemZeroAEsquerda && inteiro == 0)
            parteInteira.clear();
    }
    return parteInteira + (decimais.isEmpty() ? QString() : QLatin1Char(',') + decimais) + QLatin1Char('%');
}

int TdmRelatsPessoas::CalculaValor(const QString &sql, const QVariantMap &valores) const
{
    return m_db.Scalar(sql, valores).toInt();
}

// The condition is glued directly behind the block's own, so it must be empty or begin with " AND
// ". Names it binds beyond the block's must be in b.valores, as faixas() arranges with a copy.
int TdmRelatsPessoas::conta(const Bloco &b, const QString &condicao) const
{
    return CalculaValor(QStringLiteral("SELECT COUNT(*) FROM Participantes WHERE ") + b.pessoas + condicao, b.valores);
}

// Counts the block's people per value of selecao, which stands both in the SELECT and in the GROUP
// BY. The join must begin with a space and the condition with " AND ", since both are concatenated
// as they come; either may be empty.
QVector<TdmRelatsPessoas::Grupo> TdmRelatsPessoas::grupos(const Bloco &b, const QString &selecao, const QString &juncao,
                                                         const QString &condicao) const
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT %1 AS Nome, COUNT(*) AS N FROM Participantes%2 WHERE ")
                                               .arg(selecao, juncao)
                                           + b.pessoas + condicao + QStringLiteral(" GROUP BY ") + selecao,
                                       b.valores);
    QVector<Grupo> lidos;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        const QString nome = rs.text(i, 0).trimmed();
        const qint64 n = rs.value(i, 1).toLongLong();
        // An empty name and no name at all are one group: nobody said.
        auto mesmo = std::find_if(lidos.begin(), lidos.end(), [&](const Grupo &g) { return nome.isEmpty() && g.nome == kNaoInformado; });
        // The database returns NULL and '' as separate groups, so 3 people with the one and 2 with
        // the other become a single group of 5. Names with text are appended as they come.
        if (mesmo != lidos.end())
            mesmo->n += n;
        else
            lidos.append({nome.isEmpty() ? kNaoInformado : nome, n});
    }
    // Sorted here and not in the statement, because the merge above can change a group's count and
    // so its place. The largest group comes first, and equal counts follow the Portuguese
    // comparison of the names.
    std::stable_sort(lidos.begin(), lidos.end(), [](const Grupo &a, const Grupo &b) {
        return a.n != b.n ? a.n > b.n : TextoPtBr::Compara(a.nome, b.nome) < 0;
    });
    return lidos;
}

QString TdmRelatsPessoas::comPercentual(qint64 n, const Bloco &b, Formato formato) const
{
    return QString::number(n) + QStringLiteral(" (") + Percentual(n, b.base, formato) + QLatin1Char(')');
}

// Writes one line per group in the order given, so the caller sorts beforehand. With percentual
// false the format is ignored and the bare count is written.
void TdmRelatsPessoas::linhasDosGrupos(const Bloco &b, const QVector<Grupo> &lista, Formato formato, bool percentual)
{
    for (const Grupo &g : lista)
        AdicionaLinhaEstat(g.nome + QStringLiteral(": ") + (percentual ? comPercentual(g.n, b, formato) : QString::number(g.n)));
}

// Starts from an empty list, so a second call replaces the earlier result instead of adding to it.
// The day is passed in rather than read from the clock, and it must be stored before the blocks
// because faixas() computes its birth dates from it.
void TdmRelatsPessoas::MontaEstatisticaPessoal(const Escolhas &e, const QDate &hoje)
{
    const HourglassCursor ampulheta;
    m_linhas.clear();
    m_hoje = hoje;
    if (e.totaisGerais)
        totaisGerais();
    // The base is left at its default of 0 here, and bloco() fills it in.
    if (e.igreja)
        bloco({QStringLiteral("Participantes.TipoPessoa = 'F' AND Participantes.Congrega = 'L'"), {}, true},
              QStringLiteral("<<<<<<<<<<<<<<<<<< ") + m_settings.NomeIgreja() + QStringLiteral(" >>>>>>>>>>>>>>>>>>"),
              e.daIgreja);
    if (!e.congregacoes)
        return;
    // A congregation is a row whose Codigo is used as CodIgreja by somebody with Congrega = 'I',
    // so one that nobody refers to gets no block.
    const JetRecordset congregacoes = m_db.Query(QStringLiteral(
        "SELECT Codigo, Nome FROM Participantes WHERE Codigo IN "
        "(SELECT CodIgreja FROM Participantes WHERE Congrega = 'I') ORDER BY Nome"));
    for (int i = 0; i < congregacoes.RecordCount(); ++i) {
        // The congregation's code is a bound value that travels with the condition, so every count
        // made for this block must pass b.valores along with b.pessoas.
        bloco({QStringLiteral("Participantes.TipoPessoa = 'F' AND Participantes.Congrega = 'I' AND Participantes.CodIgreja = :igreja"),
               {{QStringLiteral("igreja"), congregacoes.value(i, 0)}}, false},
              QStringLiteral("<<<<<<<<<<<<<<<<<< ") + congregacoes.text(i, 1).toUpper() + QStringLiteral(" >>>>>>>>>>>>>>>>>>"),
              e.dasCongregacoes);
    }
}

// Gets the figures from one grouped statement instead of one statement per figure. A row holds a
// combination of sex, activity and living member, and its count goes into each total it matches:
// F, S, 1 with 40 people adds 40 to pessoas, mulheres, ativos, membrosVivos and
// membrosVivosAtivos.
TdmRelatsPessoas::Totais TdmRelatsPessoas::totais(const Bloco &b) const
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Participantes.Sexo, Participantes.Ativo, "
                       "IIf(Participantes.CodVinculo = 'M' AND Participantes.DataFalec IS NULL, 1, 0) AS MembroVivo, "
                       "COUNT(*) AS N FROM Participantes WHERE ")
            + b.pessoas + QStringLiteral(" GROUP BY Participantes.Sexo, Participantes.Ativo, MembroVivo"),
        b.valores);
    // Compares the one-letter codes without regard to case, so "m" and "M", which may come as
    // different groups, end in the same total.
    const auto e = [](const QString &texto, const char *letra) { return texto.compare(QLatin1String(letra), Qt::CaseInsensitive) == 0; };
    Totais t;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        const QString sexo = rs.text(i, 0), ativo = rs.text(i, 1);
        const bool membroVivo = rs.value(i, 2).toInt() != 0;
        const qint64 n = rs.value(i, 3).toLongLong();
        // Added without a condition: people whose sex or activity is blank or some other letter
        // count here alone, so men plus women can be fewer than pessoas.
        t.pessoas += n;
        t.homens += e(sexo, "M") ? n : 0;
        t.mulheres += e(sexo, "F") ? n : 0;
        t.ativos += e(ativo, "S") ? n : 0;
        t.naoAtivos += e(ativo, "N") ? n : 0;
        t.membrosVivos += membroVivo ? n : 0;
        t.membrosVivosAtivos += membroVivo && e(ativo, "S") ? n : 0;
        t.membrosVivosNaoAtivos += membroVivo && e(ativo, "N") ? n : 0;
    }
    return t;
}

void TdmRelatsPessoas::linhasDeMembrosVivos(const Totais &t)
{
    // The word for "active" comes from the settings; it is lowered for the middle of the sentence
    // and made plural by the "s" in the texts below.
    const QString ativo = m_settings.VinculoAtivo().toLower();
    AdicionaLinhaEstat(QStringLiteral("Total de membros vivos: ") + QString::number(t.membrosVivos));
    AdicionaLinhaEstat(QStringLiteral("Total de membros vivos ") + ativo + QStringLiteral("s : ") + QString::number(t.membrosVivosAtivos));
    AdicionaLinhaEstat(QStringLiteral("Total de membros vivos não ") + ativo + QStringLiteral("s : ")
                       + QString::number(t.membrosVivosNaoAtivos));
}

// Covers the natural persons wherever they attend, so its condition has no Congrega. The base can
// be set only after totais() has counted; left at 0, the percentages would print as "—".
void TdmRelatsPessoas::totaisGerais()
{
    Bloco todos{QStringLiteral("Participantes.TipoPessoa = 'F'"), {}, false};
    const Totais t = totais(todos);
    todos.base = t.pessoas;
    AdicionaLinhaEstat(QString());
    AdicionaLinhaEstat(QStringLiteral("------------------------------------- Totais Gerais ---------------------------------"));
    AdicionaLinhaEstat(QStringLiteral("Total de pessoas jurídicas: ")
                       + QString::number(CalculaValor(QStringLiteral("SELECT COUNT(*) FROM Participantes WHERE TipoPessoa = 'J'"))));
    AdicionaLinhaEstat(QStringLiteral("Total de pessoas físicas: ") + QString::number(t.pessoas));
    linhasDeMembrosVivos(t);
    AdicionaLinhaEstat(QStringLiteral("Total de homens: ") + comPercentual(t.homens, todos));
    AdicionaLinhaEstat(QStringLiteral("Total de mulheres: ") + comPercentual(t.mulheres, todos));
    AdicionaLinhaEstat(QString());
}

// Takes the block by value because it completes it with the base, and passes that copy to the
// sections. The sections come out in the fixed order below, whatever was ticked, and secoes is
// indexed by the Secao values, so the enum and the array must stay in step.
void TdmRelatsPessoas::bloco(Bloco b, const QString &titulo, const Secoes &secoes)
{
    const Totais t = totais(b);
    b.base = t.pessoas;
    AdicionaLinhaEstat(QString());
    AdicionaLinhaEstat(titulo);
    if (b.daIgreja)
        AdicionaLinhaEstat(QString());
    if (secoes[TotGerais])
        totaisDoBloco(b, t);
    if (secoes[Vinculos])
        vinculos(b, t);
    if (secoes[Faixas])
        faixas(b);
    for (Secao s : {EstCivis, GrausInst, Doadores})
        if (secoes[s])
            cadastro(b, s);
    for (Secao s : {Paises, UFs, Cidades, Bairros, Logradouros})
        if (secoes[s])
            distribuicao(b, s);
}

void TdmRelatsPessoas::totaisDoBloco(const Bloco &b, const Totais &t)
{
    // Legal entities are counted over the whole table, as the block's own condition admits
    // TipoPessoa = 'F' alone. A congregation gets an empty line in that place.
    if (b.daIgreja)
        AdicionaLinhaEstat(QStringLiteral("Total de pessoas jurídicas: ")
                           + QString::number(CalculaValor(QStringLiteral("SELECT COUNT(*) FROM Participantes WHERE TipoPessoa = 'J'"))));
    else
        AdicionaLinhaEstat(QString());
    AdicionaLinhaEstat(QStringLiteral("Total de pessoas físicas: ") + QString::number(t.pessoas));
    AdicionaLinhaEstat(QStringLiteral("Total de homens: ") + comPercentual(t.homens, b));
    AdicionaLinhaEstat(QStringLiteral("Total de mulheres: ") + comPercentual(t.mulheres, b));
    linhasDeMembrosVivos(t);
    AdicionaLinhaEstat(QString());
}

// Lists the bonds of everybody in the block, not just members, and closes with the active and
// inactive totals that bloco() already counted.
void TdmRelatsPessoas::vinculos(const Bloco &b, const Totais &t)
{
    const Formato formato = b.daIgreja ? Formato::SemZeroAEsquerda : Formato::DuasCasas;
    AdicionaLinhaEstat(QStringLiteral("-------------------------------------- Vínculos -------------------------------------"));
    for (const Grupo &g : grupos(b, QStringLiteral("Participantes.CodVinculo"), QString(), QString())) {
        // A code that is not one of the people's bonds has no name to show.
        const QString nome = g.nome == kNaoInformado ? QString() : m_settings.NomeVinculoPessoa(g.nome);
        // People left out by this test still belong to the base, so the percentages shown can add
        // up to less than 100.
        if (!nome.isEmpty())
            AdicionaLinhaEstat(QStringLiteral("Nº de ") + RetornaNomeNoPlural(nome) + QStringLiteral(": ") + comPercentual(g.n, b, formato));
    }
    const QString ativo = m_settings.VinculoAtivo();
    AdicionaLinhaEstat(QStringLiteral("Total de ") + ativo + QStringLiteral("s: ") + comPercentual(t.ativos, b, formato));
    AdicionaLinhaEstat(QStringLiteral("Total de não ") + ativo + QStringLiteral("s: ") + comPercentual(t.naoAtivos, b, formato));
}

// Turns each age band into a range of birth dates, so the database compares DataNasc directly and
// no age is computed per person. Bands without people are skipped, and people without a birth date
// are counted separately at the end.
void TdmRelatsPessoas::faixas(const Bloco &b)
{
    AdicionaLinhaEstat(QString());
    AdicionaLinhaEstat(QString::fromUtf8(b.daIgreja ? "------------------------------ Faixas Etárias dos Membros ---------------------------"
                                                    : "------------------------------------ Faixas Etárias ---------------------------------"));
    // In the church's block the count narrows to members, while the percentage is still taken of
    // everybody in the block.
    const QString quem = b.daIgreja ? QStringLiteral(" AND Participantes.CodVinculo = 'M'") : QString();
    const JetRecordset bandas = m_db.Query(QStringLiteral("SELECT Nome, IdadeInic, IdadeFim FROM FaixasEtarias ORDER BY IdadeInic"));
    for (int i = 0; i < bandas.RecordCount(); ++i) {
        // On 15/06/2024 a band of 10 to 12 takes births from 16/06/2011 up to, but not including,
        // 16/06/2014. Somebody born on 15/06/2011 turns 13 that day and is out; somebody born on
        // 15/06/2014 turns 10 and is in.
        const int de = bandas.value(i, 1).toInt();
        const int ate = bandas.value(i, 2).toInt();
        // Born after the day (ate + 1) years ago and, unless the band starts at 0, on or before the day de years ago.
        Bloco faixa = b;
        // Bound on a copy, so the dates of one band do not reach the next band or the count of
        // missing dates, whose statements may not name them.
        faixa.valores.insert(QStringLiteral("nascidoApos"), StoredDate::wallClock(m_hoje.addYears(-(ate + 1)).addDays(1)));
        QString condicao = quem + QStringLiteral(" AND Participantes.DataNasc >= :nascidoApos");
        if (de > 0) {
            // The limit is the following day with a strict "<", so a birth date stored with a time
            // of day still falls inside its last day.
            faixa.valores.insert(QStringLiteral("nascidoAte"), StoredDate::wallClock(m_hoje.addYears(-de).addDays(1)));
            condicao += QStringLiteral(" AND Participantes.DataNasc < :nascidoAte");
        }
        const int n = conta(faixa, condicao);
        if (n > 0)
            AdicionaLinhaEstat(bandas.text(i, 0) + QStringLiteral("(") + QString::number(de) + QStringLiteral(" a ")
                               + QString::number(ate) + QStringLiteral(" anos): ") + comPercentual(n, b));
    }
    const int semData = conta(b, quem + QStringLiteral(" AND Participantes.DataNasc IS NULL"));
    if (semData > 0)
        AdicionaLinhaEstat(QStringLiteral("Não informada: ") + comPercentual(semData, b));
}

// Handles three sections: donors group by a column of Participantes itself, while civil state and
// schooling take their names from a lookup table.
void TdmRelatsPessoas::cadastro(const Bloco &b, Secao secao)
{
    const Titulos t = titulos(secao);
    AdicionaLinhaEstat(QString());
    AdicionaLinhaEstat(QString::fromUtf8(b.daIgreja ? t.igreja : t.congregacao));
    const QString membros = b.daIgreja ? QStringLiteral(" AND Participantes.CodVinculo = 'M'") : QString();
    if (secao == Doadores) {
        // The comparison with '' drops NULL blood types too, since NULL satisfies no comparison.
        // The final false leaves the percentages out of this section.
        linhasDosGrupos(b, grupos(b, QStringLiteral("Participantes.TipoSang"), QString(),
                                  membros + QStringLiteral(" AND Participantes.TipoSang <> '' AND Participantes.Doador = 'S'")),
                        Formato::DuasCasas, false);
        return;
    }
    const bool civil = secao == EstCivis;
    const QString tabela = civil ? QStringLiteral("EstadosCivis") : QStringLiteral("GrausDeInstrucao");
    // The LEFT JOIN keeps people whose code is missing or has no row in the lookup table; they
    // come back without a name and are shown as "Não informado". An inner join would drop them
    // from the list.
    QVector<Grupo> lista = grupos(b, tabela + QStringLiteral(".Nome"),
                                  QStringLiteral(" LEFT JOIN %1 ON %1.Codigo = Participantes.%2")
                                      .arg(tabela, civil ? QStringLiteral("EstadoCivil") : QStringLiteral("CodNivelInstrucao")),
                                  membros);
    // Schooling reads in the order of its names.
    if (!civil)
        std::stable_sort(lista.begin(), lista.end(), [](const Grupo &a, const Grupo &c) { return TextoPtBr::Compara(a.nome, c.nome) < 0; });
    linhasDosGrupos(b, lista, Formato::DuasCasas);
}

// The five place sections differ in the heading and the grouped column, so one method serves them.
// In the church's block it counts members alone, against a base of everybody in the block.
void TdmRelatsPessoas::distribuicao(const Bloco &b, Secao secao)
{
    const Titulos t = titulos(secao);
    AdicionaLinhaEstat(QString());
    AdicionaLinhaEstat(QString::fromUtf8(b.daIgreja ? t.igreja : t.congregacao));
    const QString membros = b.daIgreja ? QStringLiteral(" AND Participantes.CodVinculo = 'M'") : QString();
    // The church's streets drop trailing zeros, "12,5%" where the other lists print "12,50%".
    const Formato formato = b.daIgreja && secao == Logradouros ? Formato::AteDuasCasas : Formato::DuasCasas;
    linhasDosGrupos(b, grupos(b, colunaDaDistribuicao(secao), QString(), membros), formato);
}

// Makes one report row per line of text, so MontaEstatisticaPessoal() must have run before;
// otherwise the report has no rows. Empty lines become rows as well and keep the spacing between
// sections.
Relatorio TdmRelatsPessoas::Layout() const
{
    using E = ElementoDeRelatorio;
    Relatorio r = CabecalhoDeRelatorio::Novo(m_settings, QStringLiteral("Estatísticas (Perfil da Igreja)"), false);
    QFont fonte(QStringLiteral("Courier New"));
    // Asks for another fixed-width font where Courier New is not installed, which keeps the dashed
    // headings at their intended width.
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPointSizeF(9);
    r.cabecalhoDePagina.alturaMm = CabecalhoDeRelatorio::AlturaMm + 2;
    r.detalhe.alturaMm = 4.2;
    // The field name must equal the key given to the rows below, or the lines would not find their
    // field.
    r.detalhe.elementos << E::Campo(QRectF(0, 0, r.LarguraUtilMm(), 4.2), QStringLiteral("LinhaStat"), fonte);
    for (const QString &linha : m_linhas)
        r.linhas.append({{QStringLiteral("LinhaStat"), linha}});
    return r;
}
