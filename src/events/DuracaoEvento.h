#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The default duration of an event type, typed "hhh:mm" (three digits of
// hours, a colon, two of minutes), and the end of an event that follows it.
class DuracaoEvento
{
public:
    // Exactly three digits, ":", a tens-of-minutes digit 0 to 5 and a digit.
    static bool DuracaoCorreta(const QString &texto);
    // The minutes the text is worth; empty for a text of another form.
    static std::optional<int> Minutos(const QString &texto);
    // The start plus the duration; invalid for an invalid start or duration.
    static QDateTime FimPelaDuracao(const QDateTime &inicio, const QString &duracao);

    // Normalisers of the hours and durations typed in the import of event types.
    static QString HoraCorrigida(const QString &texto);
    static QString DuracaoCorrigida(const QString &texto);
};
