/*
 * Fills combo boxes with suggestions taken from a query, an open recordset or a computed run of
 * months. PreencheComboBoxesMovimento calls PreencheComboBox for its columns, which builds a
 * statement and passes it to PreencheComboBoxComSQL; valores then turns the rows into texts. The
 * fillers end in substitui, which swaps the items and keeps what the user had typed.
 */
#include "core/frames/U_OV_ComboBoxesQUORVELLE.h"
#include "core/helpers/HourglassCursor.h"

#include "core/db/JetConnection.h"
#include "core/frames/CatalogoVerificado.h"

#include <QComboBox>
#include <QListView>
#include <QStringList>

namespace {


void substitui(QComboBox *combo, const QStringList &items)
{
    // Taken before clear, since emptying and refilling an editable box overwrites its edit text;
    // setEditText then puts it back even when it matches no item.
    const QString typed = combo->currentText();
    combo->clear();
    combo->addItems(items);
    if (combo->isEditable())
        combo->setEditText(typed);
}

QStringList valores(const JetRecordset &rows, const QString &field, bool skipShort)
{
    QStringList items;
    const int column = rows.columnIndex(field);
    for (int row = 0; row < rows.RecordCount() && column >= 0; ++row) {
        const QVariant value = rows.value(row, column);
        if (value.isNull())
            continue;
        const QString text = value.toString();
        // The length is measured on the trimmed text but the item keeps its blanks: " A " is
        // skipped, " Ab" is added as stored.
        if (skipShort && text.trimmed().size() <= 1)
            continue;
        items << text;
    }
    return items;
}

} // namespace

void U_OV_ComboBoxesQUORVELLE::PreencheComboBox(QComboBox *combo, JetConnection &db, const QString &table,
                                               const QString &field)
{
    HourglassCursor wait;
    // Column names cannot be bound as parameters, so the name goes through the catalogue check
    // before it is written between brackets.
    const QString column = CatalogoVerificado::Campo(db, table, field);
    PreencheComboBoxComSQL(combo, db,
                           QStringLiteral("Select Distinct [%1] From [%2] Where [%1] Is Not Null Order By [%1]")
                               .arg(column, table),
                           column);
}

void U_OV_ComboBoxesQUORVELLE::PreencheComboBoxComSQL(QComboBox *combo, JetConnection &db, const QString &sql,
                                                     const QString &field, const QVariantMap &params)
{
    substitui(combo, valores(db.Query(sql, params), field, false));
}

void U_OV_ComboBoxesQUORVELLE::PreencheComboBoxesMovimento(QComboBox *const (&combos)[6], JetConnection &db)
{
    static const char *const fields[] = {"ConvencaoSinodo", "AssocPresbit", "Microregiao",
                                         "Igreja", "Pastor", "CidadeIgreja"};
    for (int i = 0; i < 6; ++i)
        PreencheComboBox(combos[i], db, QStringLiteral("Movimentacoes"), QString::fromLatin1(fields[i]));
}

void U_OV_ComboBoxesQUORVELLE::PreencheComboBoxPeriodoValor(QComboBox *combo, const QDate &today)
{
    QStringList items;
    // With a date in 2024 the list runs from "2024/12" to "1990/01", 35 * 12 = 420 items; a year
    // before 1990 gives none.
    for (int year = today.year(); year >= 1990; --year) {
        for (int month = 12; month >= 1; --month)
            items << QStringLiteral("%1/%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    }
    substitui(combo, items);
}

void U_OV_ComboBoxesQUORVELLE::CarregaDbcb(QComboBox *combo, const JetRecordset &rows, const QString &field)
{
    HourglassCursor wait;
    substitui(combo, valores(rows, field, true));
}

void U_OV_ComboBoxesQUORVELLE::DimensionaPorLetras(QComboBox *combo, int letras)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(letras);
    auto *vista = new QListView(combo);
    vista->setUniformItemSizes(true);
    combo->setView(vista);
}
