/*
 * Holds a line edit to a day/month/year mask and converts between its text and QDate, with an
 * invalid date standing for a blank box.
 */
#include "events/tasks/CaixaData.h"

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");

} // namespace

CaixaData::CaixaData(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999; "));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
}

bool CaixaData::EmBranco() const
{
    // The mask's slashes are there even when no digit is typed, so they are taken out before
    // testing for emptiness.
    return text().remove(QLatin1Char('/')).trimmed().isEmpty();
}

QDate CaixaData::Data() const
{
    return EmBranco() ? QDate() : QDate::fromString(text(), kFormato);
}

void CaixaData::SetData(const QDate &data)
{
    setText(data.isValid() ? data.toString(kFormato) : QString());
}
