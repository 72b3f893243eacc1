#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

class JetConnection;
class JetRecordset;
class QComboBox;

// The suggestion lists of the free-text fields: each offers the values already
// stored, so that the same place or church is spelled the same way each time.
namespace U_OV_ComboBoxesQUORVELLE {

// The distinct values of a column, in ascending order. Table and column are
// names fixed by the caller and checked against the catalogue.
void PreencheComboBox(QComboBox *combo, JetConnection &db, const QString &table, const QString &field);
// The non-null values of a column of the caller's statement, in its order.
void PreencheComboBoxComSQL(QComboBox *combo, JetConnection &db, const QString &sql, const QString &field,
                            const QVariantMap &params = {});
// The six lists of the membership-movement page, over table Movimentacoes,
// in the order ConvencaoSinodo, AssocPresbit, Microregiao, Igreja, Pastor,
// CidadeIgreja.
void PreencheComboBoxesMovimento(QComboBox *const (&combos)[6], JetConnection &db);
// "yyyy/MM" from December of the current year back to January 1990.
void PreencheComboBoxPeriodoValor(QComboBox *combo, const QDate &today);
// The values of a list of the people data module, skipping blank and
// one-character values.
void CarregaDbcb(QComboBox *combo, const JetRecordset &rows, const QString &field);
// A box of a list that grows with the records (every person, every song):
// sized by a few letters, never measured against every item (the layout
// widens it to the room it has), its lines of one height.
constexpr int kLetrasDeUmNome = 12;
void DimensionaPorLetras(QComboBox *combo, int letras = kLetrasDeUmNome);

} // namespace U_OV_ComboBoxesQUORVELLE
