/*
 * Collects the description of a list report through chained setters, reads its rows with Le, and
 * turns both into a Relatorio in Layout. Layout is const and builds a new report at each call, so
 * the title, columns and groups can be used again after another Le. It adds the subtitle, the
 * columns, the optional check box, and the groups in the order of the Agrupa calls.
 */
#include "reports/turmas/ListaDeTurmas.h"

#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/turmas/ConsultasDeTurmas.h"

ListaDeTurmas &ListaDeTurmas::Subtitulo(const QString &linha)
{
    m_subtitulo = linha;
    return *this;
}

ListaDeTurmas &ListaDeTurmas::Colunas(QVector<MoldeDeListas::Coluna> colunas)
{
    m_colunas = std::move(colunas);
    return *this;
}

ListaDeTurmas &ListaDeTurmas::Agrupa(const QString &coluna, const QString &rotulo, const QString &total,
                                     const QString &mostra)
{
    m_grupos.append({coluna, rotulo, total, mostra});
    return *this;
}

ListaDeTurmas &ListaDeTurmas::SemTotalGeral()
{
    m_totalGeral = false;
    return *this;
}

ListaDeTurmas &ListaDeTurmas::Paisagem()
{
    m_paisagem = true;
    return *this;
}

ListaDeTurmas &ListaDeTurmas::Marca(const QString &coluna)
{
    m_marca = coluna;
    return *this;
}

void ListaDeTurmas::Le(JetConnection &db, const QString &sql, const QVariantMap &valores)
{
    m_linhas = ConsultasDeTurmas::Linhas(db, sql, valores);
}

Relatorio ListaDeTurmas::Layout(const TMainSettings &settings) const
{
    using E = ElementoDeRelatorio;
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(settings, m_titulo, m_paisagem);
    const qreal largura = relatorio.LarguraUtilMm();
    qreal topo = CabecalhoDeRelatorio::AlturaMm;
    if (!m_subtitulo.isEmpty()) {
        relatorio.cabecalhoDePagina.elementos.append(E::Rotulo(QRectF(0, topo, largura, 6), m_subtitulo, E::Arial(12, true)));
        topo += 7;
    }
    // A copy, as Layout is const and the marked column's field is cleared below.
    QVector<MoldeDeListas::Coluna> colunas = m_colunas;
    qreal xMarca = -1;
    qreal x = 0;
    for (MoldeDeListas::Coluna &c : colunas) {
        if (c.campo == m_marca) {
            xMarca = x;
            // The column keeps its title and width, but its value is shown by the check box added
            // at xMarca instead of as text.
            c.campo.clear();
        }
        x += c.largura;
    }
    MoldeDeListas::Monta(relatorio, colunas, false, QStringLiteral("Total:"), topo);
    if (xMarca >= 0)
        relatorio.detalhe.elementos.append(E::Marca(QRectF(xMarca + 1, 0.8, 3.5, 3.5), m_marca));
    // Comes after Monta, which is given the total's caption; an empty band then takes the
    // summary's place.
    if (!m_totalGeral)
        relatorio.sumario = BandaDeRelatorio();
    for (const Grupo &g : m_grupos) {
        GrupoDeRelatorio grupo;
        grupo.coluna = g.coluna;
        // Null and empty differ here: a null caption gives no header, while an empty one gives a
        // header with the value at the left edge instead of at 30 mm.
        if (!g.rotulo.isNull()) {
            grupo.cabecalho.alturaMm = 7;
            grupo.cabecalho.elementos.append(E::Rotulo(QRectF(0, 1.5, 30, 5), g.rotulo, E::Arial(10, true)));
            grupo.cabecalho.elementos.append(
                E::Campo(QRectF(g.rotulo.isEmpty() ? 0 : 30, 1.5, largura - 30, 5), g.mostra.isEmpty() ? g.coluna : g.mostra,
                         E::Arial(10, true)));
        }
        if (!g.total.isEmpty()) {
            grupo.rodape.alturaMm = 7;
            grupo.rodape.elementos.append(E::Rotulo(QRectF(10, 1, 35, 5), g.total, E::Arial(9, true)));
            grupo.rodape.elementos.append(E::Calculado(QRectF(45, 1, 20, 5),
                                                       [](const ContextoDeBanda &c) { return QString::number(c.contagemDoGrupo); },
                                                       E::Arial(9, true)));
        }
        relatorio.grupos.append(grupo);
    }
    relatorio.linhas = m_linhas;
    return relatorio;
}
