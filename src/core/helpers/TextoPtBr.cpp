#include "core/helpers/TextoPtBr.h"

#include <QCollator>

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
    // A collator is not safe to share between threads; SQLite may call the
    // collation from any thread that holds a connection.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator.compare(a, b);
}

} // namespace TextoPtBr
