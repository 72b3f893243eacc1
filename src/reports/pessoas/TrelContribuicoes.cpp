/*
 * Prints what each chosen person contributed, with the sums worked out in memory instead of by the
 * report engine. Prepara has to run before the query is built, because Extra and ValoresExtra read
 * the period flag it stores. Calcula then adds the printed texts to a row, and Ordena writes the
 * totals into all rows. The choice made by m_porTipo governs sort order, groups and columns alike,
 * so these must change together.
 */
#include "reports/pessoas/TrelContribuicoes.h"

#include "reports/MoldeDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/TrelAniversariantes.h"

#include <QHash>
#include <QLocale>

// Always shows two decimals with Brazilian separators: 1234.5 gives "1.234,50". The prefix goes
// before the sign, so -10 with "R$" gives "R$-10,00".
QString TrelContribuicoes::Valor(double valor, const QString &prefixo)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return prefixo + brasil.toString(valor, 'f', 2);
}

QString TrelContribuicoes::Base() const
{
    // IIf turns whatever is not an 'E' movement negative, so plain addition later gives the net
    // sum. Jet needs the parentheses around the first join when a second one follows.
    return QStringLiteral("SELECT Movimento.DataMovimento, Movimento.DataEntrada, Movimento.Competencia, Movimento.Designacao, "
                          "IIf(Movimento.TipoMovimento = 'E', Movimento.Valor, -Movimento.Valor) AS Valor, "
                          "Participantes.Nome AS NomeDoador, Participantes.DataNasc, Participantes.Codigo, "
                          "PlanoDeContas.Nome AS PlanoDeContas FROM (Movimento "
                          "INNER JOIN Participantes ON Participantes.Codigo = Movimento.CodOrigem) "
                          "INNER JOIN PlanoDeContas ON PlanoDeContas.Codigo = Movimento.CodPlanoDeConta");
}

QString TrelContribuicoes::Extra() const
{
    // CodOrigem is matched with people in Base, so TipoOrigem must confirm that the origin is a
    // person.
    QString extra = QStringLiteral(" AND Movimento.TipoOrigem = 'P' AND PlanoDeContas.MostrarEmPlanContrib = 'S'");
    if (m_filtraPeriodo)
        extra += QStringLiteral(" AND Movimento.DataEntrada >= :contribDe AND Movimento.DataEntrada <= :contribAte");
    return extra;
}

QVariantMap TrelContribuicoes::ValoresExtra(const ParametrosRelatPessoas &p) const
{
    // Follows the same flag as Extra: the two values are supplied exactly when the statement
    // contains their placeholders.
    if (!m_filtraPeriodo)
        return {};
    return {{QStringLiteral("contribDe"), p.DataInicial}, {QStringLiteral("contribAte"), p.DataFinal}};
}

// The sort must agree with the groups in Monta. By type, the account precedes the date, which
// keeps the rows of each account together; otherwise the newest entry comes first.
QString TrelContribuicoes::Ordem(const ParametrosRelatPessoas &) const
{
    // The code after the name keeps two namesakes apart.
    return m_porTipo ? QStringLiteral("ORDER BY Participantes.Nome, Participantes.Codigo, PlanoDeContas.Nome, Movimento.DataEntrada DESC")
                     : QStringLiteral("ORDER BY Participantes.Nome, Participantes.Codigo, Movimento.DataEntrada DESC, PlanoDeContas.Nome");
}

bool TrelContribuicoes::Aceita(const QVariantMap &l, const ParametrosRelatPessoas &p) const
{
    const CriteriosDePessoas &c = p.Criterios;
    // A ticked box alone is not enough: with kNenhum as the person, the age band still applies.
    if (c.PessoaMarcada && c.Pessoa != CriteriosDePessoas::kNenhum)
        return true;
    return CriteriosDePessoas::AceitaIdade(c.FiltraFaixa, TrelAniversariantes::DiaDoAniversario(l.value(QStringLiteral("DataNasc")).toDate()),
                                           c.IdadeInicial, c.IdadeFinal, p.Hoje);
}

void TrelContribuicoes::Calcula(QVariantMap &l, const ParametrosRelatPessoas &) const
{
    l.insert(QStringLiteral("DataTexto"), l.value(QStringLiteral("DataMovimento")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Valor itself stays a number, since Ordena sums it; only the added text is formatted.
    l.insert(QStringLiteral("ValorTexto"), Valor(l.value(QStringLiteral("Valor")).toDouble()));
}

// Each row carries the sums its footers show: its contributor's, and its account's within them.
void TrelContribuicoes::Ordena(QVector<QVariantMap> &linhas, const ParametrosRelatPessoas &) const
{
    // Leaves the order of the rows as it is and covers just the rows passed in.
    QHash<QString, double> doContribuinte, daConta;
    const auto chaves = [](const QVariantMap &l) {
        const QString contribuinte = l.value(QStringLiteral("Codigo")).toString();
        // The account key includes the contributor, so one account used by contributors 12 and 13
        // gives two keys, "12|" and "13|" followed by its name, and two separate subtotals.
        return std::pair{contribuinte, contribuinte + QLatin1Char('|') + l.value(QStringLiteral("PlanoDeContas")).toString()};
    };
    for (const QVariantMap &l : linhas) {
        const auto [contribuinte, conta] = chaves(l);
        doContribuinte[contribuinte] += l.value(QStringLiteral("Valor")).toDouble();
        daConta[conta] += l.value(QStringLiteral("Valor")).toDouble();
    }
    // The symbol goes with the amount only by type; the other layout has "(R$)" in the footer's
    // label.
    const QString cifrao = m_porTipo ? QStringLiteral("R$") : QString();
    // A second pass is needed because even the first row must carry a sum that includes the last
    // one.
    for (QVariantMap &l : linhas) {
        const auto [contribuinte, conta] = chaves(l);
        l.insert(QStringLiteral("TotalDoContribuinte"), Valor(doContribuinte.value(contribuinte), cifrao));
        l.insert(QStringLiteral("SubtotalDaConta"), Valor(daConta.value(conta), cifrao));
    }
}

void TrelContribuicoes::Prepara(const ParametrosRelatPessoas &p)
{
    m_filtraPeriodo = p.FiltraPeriodo;
    m_titulo = p.FiltraPeriodo ? QStringLiteral("Extrato de Contribuições no Período de ") + p.Periodo()
                               : QStringLiteral("Extrato de Contribuições");
}

void TrelContribuicoes::Monta(Relatorio &r) const
{
    using E = ElementoDeRelatorio;
    const qreal largura = r.LarguraUtilMm();
    // Shared by the contributor's and the account's footers, so that their amounts stand under
    // each other.
    const auto total = [largura](BandaDeRelatorio &banda, const QString &rotulo, const QString &campo) {
        banda.alturaMm = 8;
        banda.elementos << E::Linha(QRectF(0, 0.5, largura, 0), 0.1)
                        << E::Rotulo(QRectF(0, 1.5, 30, 5), rotulo, E::Arial(10, true))
                        << E::Campo(QRectF(30, 1.5, 35, 5), campo, E::Arial(10, true)).Alinhamento(Qt::AlignRight | Qt::AlignVCenter);
    };
    GrupoDeRelatorio contribuinte = MoldeDeRelatorio::GrupoPorPagina(QStringLiteral("Codigo"), 15);
    BandaDeRelatorio &cabecalho = contribuinte.cabecalho;
    MoldeDeRelatorio::Destaque(cabecalho, largura, 30, QStringLiteral("Contribuinte:"), QStringLiteral("NomeDoador"), 11);
    // Data, Valor (R$), [Tipo,] Designação, Referente a.
    struct Coluna
    {
        const char *titulo;
        const char *campo;
        qreal x, largura;
    };
    QVector<Coluna> colunas = {{"Data", "DataTexto", 0, 25}, {"Valor (R$)", "ValorTexto", 25, 35}};
    if (!m_porTipo)
        colunas << Coluna{"Tipo", "PlanoDeContas", 65, 50};
    // By type, the account is a group heading, so its column is dropped and the description moves
    // left to 65 mm. Otherwise it starts at 118, 3 mm after the account column ends (65 + 50 =
    // 115). In both cases it stops 2 mm before the last column.
    const qreal designacao = m_porTipo ? 65 : 118;
    colunas << Coluna{"Designação", "Designacao", designacao, largura - designacao - 30} << Coluna{"Referente a", "Competencia", largura - 28, 28};
    for (const Coluna &c : colunas) {
        // Compared as strings, because == on two char pointers would compare addresses.
        const bool valor = QLatin1String(c.campo) == QLatin1String("ValorTexto");
        const Qt::Alignment alinhamento = (valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        cabecalho.elementos << E::Rotulo(QRectF(c.x, 9, c.largura, 5), QString::fromUtf8(c.titulo), E::Arial(9, true)).Alinhamento(alinhamento);
        r.detalhe.elementos << E::Campo(QRectF(c.x, 0, c.largura, 5), QString::fromLatin1(c.campo), E::Arial(9)).Alinhamento(alinhamento);
    }
    cabecalho.elementos << E::Linha(QRectF(0, 14.5, largura, 0));
    // This appends a copy. The header had to be finished before, and the footer is set through
    // r.grupos.first(), since changes to the local group no longer reach the report.
    r.grupos << contribuinte;
    if (m_porTipo) {
        total(r.grupos.first().rodape, QStringLiteral("Total:"), QStringLiteral("TotalDoContribuinte"));
        GrupoDeRelatorio conta;
        conta.coluna = QStringLiteral("PlanoDeContas");
        conta.cabecalho.alturaMm = 6;
        conta.cabecalho.elementos << E::Campo(QRectF(0, 0.5, largura, 5), QStringLiteral("PlanoDeContas"), E::Arial(10, true));
        total(conta.rodape, QStringLiteral("Subtotal:"), QStringLiteral("SubtotalDaConta"));
        // Added after the contributor's group, which makes the account the inner level.
        r.grupos << conta;
    } else {
        total(r.grupos.first().rodape, QStringLiteral("Total (R$):"), QStringLiteral("TotalDoContribuinte"));
    }
    r.detalhe.alturaMm = 5;
}
