#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

// What a PDF file shows, read back by the poppler tools as a reader would
// see it: the text of each page, how many pictures it holds, a page's size.

inline QString SaidaDoPoppler(const QString &programa, const QStringList &argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
        return QString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// One text per page, each line's runs of blanks made one blank.
inline QStringList PaginasDoPdf(const QString &arquivo)
{
    QStringList paginas = SaidaDoPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")})
                              .split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    for (QString &p : paginas)
        p.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return paginas;
}

inline int ImagensDoPdf(const QString &arquivo)
{
    const QStringList linhas =
        SaidaDoPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), arquivo}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return int(linhas.size()) - 2;  // two heading lines
}

// The first page's size in points, as the file states it.
inline QSizeF TamanhoDaPaginaDoPdf(const QString &arquivo)
{
    const QString info = SaidaDoPoppler(QStringLiteral("pdfinfo"), {arquivo});
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}
