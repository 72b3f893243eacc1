#pragma once

#include <QString>

// The default time and duration of an event type kept valid while they are
// typed into their masked boxes (blanks shown as "_").
namespace HorarioCorrigido {

// "hh:mm": blanks and "_" become "0", a tens digit of the minutes above 5
// becomes 5, a tens digit of the hours above 2 becomes 2, an hour above 23
// becomes 23; a text without a digit stays as it is.
QString HoraCorrigida(const QString &hora);
// "hhh:mm": blanks and "_" of the first six characters become "0", a tens
// digit of the minutes above 5 becomes 5, the fourth character is ":"; a
// text without a digit stays as it is.
QString DuracaoCorrigida(const QString &duracao);
// Whether a box holds no digit at all (nothing was typed).
bool Vazio(const QString &texto);

} // namespace HorarioCorrigido
