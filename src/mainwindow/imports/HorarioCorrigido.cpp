/*
 * Repairs the text of masked time and duration boxes by character position. The text is first cut
 * or filled with zeros to a fixed length, which is what makes the indexed clamping afterwards
 * valid.
 */
#include "mainwindow/imports/HorarioCorrigido.h"

#include <algorithm>

namespace {

// The first `tamanho` characters, blanks turned into zeros.
QString comZeros(const QString &texto, int tamanho)
{
    QString s = texto.left(tamanho).leftJustified(tamanho, QLatin1Char('0'));
    for (QChar &c : s)
        if (c == QLatin1Char(' ') || c == QLatin1Char('_'))
            c = QLatin1Char('0');
    return s;
}

void limita(QString &s, int posicao, char maximo)
{
    if (s.at(posicao) > QLatin1Char(maximo))
        s[posicao] = QLatin1Char(maximo);
}

} // namespace

bool HorarioCorrigido::Vazio(const QString &texto)
{
    return std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

QString HorarioCorrigido::HoraCorrigida(const QString &hora)
{
    if (Vazio(hora))
        return hora;
    // "35:7_" becomes "35:70", then "35:50", "25:50" and at last "23:50". The tens digit is cut
    // before the hour is tested, so "30:00" ends as "20:00".
    QString s = comZeros(hora, 5);
    limita(s, 3, '5');
    limita(s, 0, '2');
    if (s.left(2).toInt() > 23)
        s.replace(0, 2, QStringLiteral("23"));
    return s;
}

QString HorarioCorrigido::DuracaoCorrigida(const QString &duracao)
{
    if (Vazio(duracao))
        return duracao;
    QString s = comZeros(duracao, 6);
    s[3] = QLatin1Char(':');
    limita(s, 4, '5');
    return s;
}
