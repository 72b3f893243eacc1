/*
 * Reads a box's value as an amount or a whole number, and words the message for a caller that gets
 * nothing back. Values that are not text are converted directly, null giving zero; text is trimmed
 * and parsed.
 */
#include "events/resources/NumerosDigitados.h"

#include <QLocale>

namespace {

bool texto(const QVariant &valor)
{
    return valor.typeId() == QMetaType::QString;
}

} // namespace

std::optional<double> NumerosDigitados::Reais(const QVariant &valor)
{
    if (!texto(valor))
        return valor.isNull() ? 0.0 : valor.toDouble();
    const QString t = valor.toString().trimmed();
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    // The Brazilian reading goes first, so "1.500" gives 1500 and not 1.5; "1500.00" fails there
    // and is read by the C locale.
    const double brasil = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (ok)
        return brasil;
    const double c = QLocale::c().toDouble(t, &ok);
    return ok ? std::optional<double>(c) : std::nullopt;
}

std::optional<int> NumerosDigitados::Inteiro(const QVariant &valor)
{
    if (!texto(valor))
        return valor.isNull() ? 0 : valor.toInt();
    const QString t = valor.toString().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    // "30" gives 30; "1.500", "30 dias" or a number too large for int gives nothing.
    const int n = t.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString NumerosDigitados::NaoInteiro(const QVariant &valor)
{
    return valor.toString().trimmed() + QStringLiteral(" não é um número inteiro!");
}

QString NumerosDigitados::NaoEmReais(const QVariant &valor)
{
    return valor.toString().trimmed() + QStringLiteral(" não é um valor em reais!");
}
