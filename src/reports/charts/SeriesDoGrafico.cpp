/*
 * Works out the numbers and texts around a chart without touching a widget: the small slices
 * joined, the bars cut into pages, the next size of the chart and its title. The functions keep no
 * state, so the caller holds the page, the size and the options and passes them in.
 */
#include "reports/charts/SeriesDoGrafico.h"

#include "reports/charts/CrescimentoDaMembresia.h"

#include <QPoint>

#include <cmath>

QVector<PontoDoGrafico> SeriesDoGrafico::JuntaOutros(const QVector<PontoDoGrafico> &fatias, int percentual)
{
    double total = 0;
    for (const PontoDoGrafico &f : fatias)
        total += f.valor;
    // Shares cannot be worked out from a total of zero, so the slices go back as they came.
    if (total <= 0)
        return fatias;
    QVector<PontoDoGrafico> grandes;
    PontoDoGrafico outros{QStringLiteral("Outros"), 0, {}};
    bool juntou = false;
    for (const PontoDoGrafico &f : fatias) {
        // Slices of 50, 45, 3 and 2 with a limit of 5 become 50, 45 and "Outros" with 5.
        if (f.valor * 100.0 / total <= percentual) {
            outros.valor += f.valor;
            juntou = true;
        } else {
            grandes.append(f);
        }
    }
    if (juntou)
        grandes.append(outros);
    return grandes;
}

int SeriesDoGrafico::NumeroDePaginas(int barras, int porPagina)
{
    if (barras <= 0)
        return 0;
    if (porPagina <= 0)
        return 1;
    // Rounds up: 31 bars at 15 a page give (31 + 14) / 15 = 3 pages, and Pagina(…, 15, 3) starts
    // at bar 30 and returns the one left.
    return (barras + porPagina - 1) / porPagina;
}

QVector<PontoDoGrafico> SeriesDoGrafico::Pagina(const QVector<PontoDoGrafico> &barras, int porPagina, int pagina)
{
    if (porPagina <= 0)
        return barras;
    const int inicio = (pagina - 1) * porPagina;
    if (inicio < 0 || inicio >= barras.size())
        return {};
    return barras.mid(inicio, porPagina);
}

QString SeriesDoGrafico::RotuloDaPagina(int pagina, int paginas)
{
    return QStringLiteral(" Página %1/%2").arg(pagina).arg(paginas);
}

std::optional<int> SeriesDoGrafico::BarrasPorPagina(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

int SeriesDoGrafico::AumentaLargura(int largura, int larguraDoPainel)
{
    return largura < larguraDoPainel - 10 ? largura + 10 : largura;
}

int SeriesDoGrafico::DiminuiLargura(int largura)
{
    return largura > 100 ? largura - 10 : largura;
}

int SeriesDoGrafico::AumentaAltura(int altura, int alturaDoPainel)
{
    // The margin is larger than that of the width: in a panel 500 high, 429 still grows to 439,
    // but 430 stays.
    return altura < alturaDoPainel - 70 ? altura + 10 : altura;
}

int SeriesDoGrafico::DiminuiAltura(int altura)
{
    return altura > 100 ? altura - 10 : altura;
}

QPoint SeriesDoGrafico::Centraliza(const QSize &grafico, const QSize &painel)
{
    return {int(std::lround((painel.width() - grafico.width()) / 2.0)),
            int(std::lround((painel.height() - grafico.height()) / 2.0))};
}

QString SeriesDoGrafico::MontaTitulo(const Titulo &t)
{
    QString titulo = t.doTipo;
    if (titulo == QLatin1String("Pessoas - Crescimento da Membresia"))
        titulo += CrescimentoDaMembresia::SufixoDoTitulo(t.valorInicial);
    // The name chosen takes the place of the words in parentheses: "… (Uma Turma)" with the class
    // "Jovens" ends in "(Jovens)".
    if (titulo.contains(QLatin1String("(Um"))) {
        titulo = titulo.left(titulo.indexOf(QLatin1String(" (")));
        titulo += QStringLiteral(" (") + t.equipe + u')';
    }
    if (titulo.contains(QStringLiteral("Pessoas - Distribuição por Qualificação")))
        titulo += QStringLiteral(" (") + t.tipoQualificacao + u')';
    if (titulo == QStringLiteral("Pessoas Jurídicas - Números"))
        titulo = t.pessoaJuridica + QStringLiteral(" - ") + t.tipoInformacao;
    return titulo;
}
