/*
 * Sorts a QVariant into one of the spreadsheet cell kinds and fills only the members which that
 * kind uses.
 */
#include "mainwindow/export/ValorDeCelula.h"

ValorDeCelula::ValorDeCelula(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        tipo = Tipo::Numero;
        numero = value.toDouble();
        return;
    case QMetaType::QDate:
        tipo = Tipo::Data;
        // A pure date is stored at midnight and comHora stays false, so it gets the format without
        // a time.
        data = QDateTime(value.toDate(), QTime(0, 0));
        return;
    case QMetaType::QDateTime:
        tipo = Tipo::Data;
        data = value.toDateTime();
        comHora = data.time() != QTime(0, 0);
        return;
    default:
        tipo = Tipo::Texto;
        texto = value.toString();
        return;
    }
}
