#pragma once

#include <QLocale>
#include <QString>

// The Portuguese (Brazil) rules of the whole system, whatever the machine's
// locale: number and date formats, and the order of texts (without regard to
// case, with regard to accents), the same in the database and on screen.
namespace TextoPtBr {

// Numbers without group separators, as the system writes and reads them.
const QLocale &Locale();
// <0, 0 or >0, as the database's own collation orders the two texts.
int Compara(const QString &a, const QString &b);

} // namespace TextoPtBr
