/*
 * Checks and converts durations typed as text, and repairs hours and durations typed incompletely.
 * `FimPelaDuracao` relies on `Minutos`, which accepts only what `DuracaoCorreta` approves, so a
 * malformed text never yields a number. The two correctors stand apart from that path and return
 * text.
 */
#include "events/DuracaoEvento.h"

namespace {

// Accepts ASCII digits only, while `QChar::isDigit` would also take those of other scripts.
bool digito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Turns blanks and underscores among the first `ate` characters into zeros; the length stays the
// same.
QString semLacunas(QString texto, int ate)
{
    for (int i = 0; i < qMin(ate, int(texto.size())); ++i) {
        if (texto.at(i) == QLatin1Char(' ') || texto.at(i) == QLatin1Char('_'))
            texto[i] = QLatin1Char('0');
    }
    return texto;
}

bool um(QChar c, const char *conjunto)
{
    return QLatin1String(conjunto).contains(c);
}

} // namespace

bool DuracaoEvento::DuracaoCorreta(const QString &texto)
{
    return texto.size() == 6 && digito(texto.at(0)) && digito(texto.at(1)) && digito(texto.at(2))
        && texto.at(3) == QLatin1Char(':') && um(texto.at(4), "012345") && digito(texto.at(5));
}

std::optional<int> DuracaoEvento::Minutos(const QString &texto)
{
    if (!DuracaoCorreta(texto))
        return std::nullopt;
    // "001:30" gives 1 * 60 + 30 = 90.
    return texto.left(3).toInt() * 60 + texto.mid(4, 2).toInt();
}

QDateTime DuracaoEvento::FimPelaDuracao(const QDateTime &inicio, const QString &duracao)
{
    const std::optional<int> minutos = Minutos(duracao);
    if (!inicio.isValid() || !minutos)
        return QDateTime();
    return inicio.addSecs(qint64(*minutos) * 60);
}

// "29:75" becomes "23:55": the tens of minutes drop to 5, then the hour's second digit to 3.
QString DuracaoEvento::HoraCorrigida(const QString &texto)
{
    if (texto.isEmpty())
        return texto;
    QString h = semLacunas(texto, int(texto.size()));
    if (h.size() < 5)
        return h;
    if (um(h.at(3), "6789"))
        h[3] = QLatin1Char('5');
    if (um(h.at(0), "3456789"))
        h[0] = QLatin1Char('2');
    if (h.at(0) == QLatin1Char('2') && um(h.at(1), "56789"))
        h[1] = QLatin1Char('3');
    // Catches 24, which the digit rules above let through.
    if (h.left(2).toInt() > 23)
        h.replace(0, 2, QStringLiteral("23"));
    return h;
}

// "_20:75" becomes "020:55"; a text shorter than six characters only has its gaps filled.
QString DuracaoEvento::DuracaoCorrigida(const QString &texto)
{
    if (texto.isEmpty())
        return texto;
    QString d = semLacunas(texto, 6);
    if (d.size() < 6)
        return d;
    if (um(d.at(d.size() - 2), "6789"))
        d[d.size() - 2] = QLatin1Char('5');
    d[3] = QLatin1Char(':');
    return d;
}
