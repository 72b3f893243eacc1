/*
 * Breaks a text into lines and records for each its vertical span and the piece of the original
 * text it covers. Linhas answers from a static cache shared by its callers and goes to dispoe on a
 * miss. Positions are in the units of the given device, so a text measured at one resolution and
 * drawn at another has an entry for each.
 */
#include "reports/engine/DisposicaoDeTexto.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>

namespace {

// So many texts are kept: a report's worth, a few megabytes at most.
constexpr qsizetype kGuardados = 8192;

} // namespace

QVector<DisposicaoDeTexto::Linha> DisposicaoDeTexto::Linhas(const QString &texto, const QFont &fonte,
                                                                   qreal largura, const QPaintDevice &dispositivo)
{
    static QHash<QString, QVector<Linha>> guardadas;
    // The width is rounded to whole units: 500.2 and 500.4 share an entry.
    const QString chave = fonte.key() + QLatin1Char('|') + QString::number(qRound(largura)) + QLatin1Char('|')
                          + QString::number(dispositivo.logicalDpiY()) + QLatin1Char('|') + texto;
    auto i = guardadas.constFind(chave);
    if (i != guardadas.constEnd())
        return *i;
    if (guardadas.size() >= kGuardados)
        guardadas.clear();
    // Returned by value, so a later clear() leaves the caller's lines intact.
    return *guardadas.insert(chave, dispoe(texto, fonte, largura, dispositivo));
}

QVector<DisposicaoDeTexto::Linha> DisposicaoDeTexto::dispoe(const QString &texto, const QFont &fonte, qreal largura,
                                                           const QPaintDevice &dispositivo)
{
    const QFontMetricsF metricas(fonte, const_cast<QPaintDevice *>(&dispositivo));
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QVector<Linha> linhas;
    qreal y = 0;
    int inicio = 0;
    for (const QStringView inteiro : QStringView(texto).split(QLatin1Char('\n'))) {
        const QStringView paragrafo = inteiro.endsWith(QLatin1Char('\r')) ? inteiro.chopped(1) : inteiro;
        if (metricas.horizontalAdvance(paragrafo.toString()) <= largura) {
            linhas.append({y, y + metricas.lineSpacing(), inicio, int(paragrafo.size())});
            y += metricas.lineSpacing();
        } else {
            QTextLayout disposicao(paragrafo.toString(), fonte, const_cast<QPaintDevice *>(&dispositivo));
            disposicao.setTextOption(opcao);
            disposicao.beginLayout();
            for (QTextLine linha = disposicao.createLine(); linha.isValid(); linha = disposicao.createLine()) {
                linha.setLineWidth(largura);
                // Counts the leading in, as lineSpacing() does for a paragraph on one line.
                linha.setLeadingIncluded(true);
                linhas.append({y, y + linha.height(), inicio + linha.textStart(), linha.textLength()});
                y += linha.height();
            }
            disposicao.endLayout();
        }
        // Counts the '\r' and '\n' as well, so inicio stays an index into the original text: in
        // "ab\r\ncd" the second line begins at 0 + 3 + 1 = 4.
        inicio += int(inteiro.size()) + 1;
    }
    return linhas;
}
