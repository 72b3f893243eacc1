/*
 * Rewrites a statement token by token, copying whatever is not a parameter with a value. The
 * value's type picks the form of the literal. With codigo = 7, "Codigo = :codigo" becomes "Codigo
 * = 7".
 */
#include "mainwindow/savedsql/ComandoComValores.h"

#include "core/db/JetLexer.h"
#include "core/db/JetTranslator.h"
#include "core/db/StoredDate.h"

#include <QLocale>

namespace {

QString literal(const QVariant &value)
{
    // Tested before the type: a null integer still has an integer type and would be written as 0.
    if (value.isNull())
        return QStringLiteral("Null");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        // The C locale gives a decimal point whatever the user's language; the precision keeps the
        // fewest digits that read back as the same number.
        return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return StoredDate::wallClock(value).toString(QStringLiteral("'#'yyyy/MM/dd HH:mm:ss'#'"));
    default:
        return JetTranslator::quoteText(value.toString());
    }
}

} // namespace

QString ComandoComValores::Texto(const QString &sql, const QVariantMap &params)
{
    QString texto;
    for (const JetToken &token : JetLexer::tokenize(sql)) {
        const auto valor = token.type == JetToken::Type::Param ? params.constFind(token.text.mid(1)) : params.constEnd();
        texto += valor == params.constEnd() ? token.text : literal(*valor);
    }
    return texto;
}
