/*
 * Holds the one shared locale, built on first use, and passes text comparison to the shared
 * ComparadorPtBr, without copying either text.
 */
#include "core/helpers/TextoPtBr.h"

#include "core/helpers/ComparadorPtBr.h"

namespace TextoPtBr {

const QLocale &Locale()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

int Compara(const QString &a, const QString &b)
{
    return ComparadorPtBr::Instancia().Compara(QStringView(a), QStringView(b));
}

} // namespace TextoPtBr
