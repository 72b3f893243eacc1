/*
 * Holds the rows of a query in memory, where they are browsed and edited, and writes the changes
 * back later in one transaction. Open fills m_rows; Edit or Insert fills m_buffer, which
 * SetFieldValue changes and Post puts into m_rows with a status. Nothing reaches the table until
 * ApplyUpdates turns those statuses, and the rows Delete set aside in m_deleted, into statements.
 * A row read from the database keeps its original values beside the present ones, and the WHERE
 * clause is built from the originals.
 */
#include "core/db/JetDataset.h"

#include "core/db/DbError.h"
#include "core/db/DbReconcileError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTranslator.h"
#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"

namespace {

bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Dates compare by their own fields: the stored ones carry no time zone.
bool isDate(const QVariant &v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QTime;
}

// Equal as Jet compares: numbers by value, text without regard to case.
bool sameValue(const QVariant &a, const QVariant &b, bool partial = false)
{
    // Null equals only null, unlike SQL's =, so Locate can look for an empty field. Tested first,
    // before the conversions below turn a null into 0 or an empty text.
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    if (isNumeric(a) && isNumeric(b))
        return a.toDouble() == b.toDouble();
    if (isDate(a) || isDate(b))
        return StoredDate::wallClock(a) == StoredDate::wallClock(b);
    const QString x = a.toString(), y = b.toString();
    // The row's text must begin with the value sought: "Mar" finds "Maria", not the reverse.
    // Numbers and dates were settled above and need full equality even here.
    if (partial)
        return x.startsWith(y, Qt::CaseInsensitive);
    return JetFunctions::compareText(x, y) == 0;
}

// Equal to the letter: a change of case alone is still a change to write.
bool identical(const QVariant &a, const QVariant &b)
{
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    if (isNumeric(a) && isNumeric(b))
        return a.toDouble() == b.toDouble();
    if (isDate(a) || isDate(b))
        return StoredDate::wallClock(a) == StoredDate::wallClock(b);
    return a.toString() == b.toString();
}

QString bracket(const QString &name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

} // namespace

JetDataset::JetDataset(JetConnection &db, QObject *parent) : QObject(parent), m_db(db) {}

void JetDataset::setRecordNoun(const QString &noun, bool feminine)
{
    m_noun = noun;
    m_feminine = feminine;
}

void JetDataset::Open(const QString &jetSql, const QVariantMap &params, const QString &table,
                      const QStringList &keyFields)
{
    // The query runs before any member changes, so one that throws leaves the old rows and state
    // in place.
    const JetRecordset rs = m_db.Query(jetSql, params);
    // The same statement on the same table with the same columns (a record
    // re-pointed to another key) keeps what the catalogue said of them.
    const bool mesmasColunas = m_state != State::Inactive && jetSql == m_sql && table == m_table
                               && keyFields == m_pedidoKeyFields && rs.columns() == m_fields;
    // These assignments overwrite what mesmasColunas compares, so they come after it. Refresh
    // passes the members themselves as arguments, so they are assigned and never cleared first.
    m_sql = jetSql;
    m_params = params;
    m_table = table;
    m_fields = rs.columns();
    m_rows.clear();
    m_deleted.clear();
    // Both copies start equal; Post replaces only the first. Changes not yet applied went with the
    // rows cleared above.
    for (const auto &values : rs.rows())
        m_rows.append({values, values, Status::Unchanged});
    // m_fields must be set by now, since leCatalogo finds the columns through fieldIndex.
    if (!mesmasColunas)
        leCatalogo(table, keyFields);
    setState(State::Browse);
    First();
    emit rowsChanged();
}

// Which result columns are fields of the table, which hold dates, the
// AutoIncrement field and the key.
void JetDataset::leCatalogo(const QString &table, const QStringList &keyFields)
{
    m_pedidoKeyFields = keyFields;
    m_tableColumns.clear();
    m_dateColumns.clear();
    m_keyFields = keyFields;
    m_autoIncrement.clear();
    if (!table.isEmpty()) {
        for (const JetField &field : m_db.Fields(table)) {
            const int at = fieldIndex(field.name);
            // A table field the query does not select gives -1 and is left out; a computed column
            // never gets in. With Codigo, Nome and a computed Idade, only columns 0 and 1 are
            // compared and written.
            if (at >= 0)
                m_tableColumns << at;
            if (at >= 0 && field.type.kind() == JetColumnType::Kind::DateTime)
                m_dateColumns << at;
            if (at >= 0 && field.type.kind() == JetColumnType::Kind::AutoIncrement)
                m_autoIncrement = field.name;
        }
        // The primary key is looked up only when the caller named no key. If the table has none
        // either, m_keyFields stays empty and Refresh ends on the first row.
        if (m_keyFields.isEmpty()) {
            for (const JetIndex &index : m_db.IndexList(table)) {
                if (index.primary)
                    m_keyFields = index.columns;
            }
        }
    }
}

void JetDataset::Close()
{
    m_rows.clear();
    m_deleted.clear();
    m_fields.clear();
    setState(State::Inactive);
    m_eof = m_bof = true;
    emit rowsChanged();
}

void JetDataset::Refresh()
{
    requireBrowse("Refresh");
    // The key is read before Open replaces the rows. If no row has it afterwards, Locate changes
    // nothing and the first row, set by Open, stays current.
    QVariantList key;
    if (!m_rows.isEmpty()) {
        for (const QString &field : m_keyFields)
            key << FieldValue(field);
    }
    Open(m_sql, m_params, m_table, m_keyFields);
    if (!key.isEmpty())
        Locate(m_keyFields, key);
}

int JetDataset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void JetDataset::requireBrowse(const char *what) const
{
    if (m_state != State::Browse)
        throw DbError(QStringLiteral("O conjunto de dados não está em modo de consulta (%1).").arg(QLatin1String(what)));
}

void JetDataset::setCurrent(int row)
{
    // With 3 rows, 5 becomes 2 and -1 becomes 0. With no rows the result is also 0, so FieldValue,
    // Edit and Delete test for an empty list first.
    m_current = qBound(0, row, qMax(0, int(m_rows.size()) - 1));
}

void JetDataset::First()
{
    setCurrent(0);
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

void JetDataset::Last()
{
    setCurrent(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.isEmpty();
}

void JetDataset::Next()
{
    if (m_current + 1 < m_rows.size()) {
        ++m_current;
        m_bof = false;
    } else {
        // The index stays on the last row and only the flag changes, so a loop until Eof sees that
        // row too: with 2 rows, the first Next goes to index 1, the second sets m_eof.
        m_eof = true;
    }
}

void JetDataset::Prior()
{
    if (m_current > 0 && !m_rows.isEmpty()) {
        --m_current;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void JetDataset::SetRecNo(int recNo)
{
    setCurrent(recNo - 1);
    m_bof = m_eof = m_rows.isEmpty();
}

bool JetDataset::Locate(const QStringList &names, const QVariantList &values, bool partial)
{
    QVector<int> columns;
    for (const QString &name : names) {
        const int at = fieldIndex(name);
        if (at < 0)
            throw DbError(QStringLiteral("Campo não encontrado: %1").arg(name));
        columns << at;
    }
    for (int row = 0; row < m_rows.size(); ++row) {
        bool all = true;
        for (int i = 0; i < columns.size() && all; ++i)
            all = sameValue(m_rows.at(row).values.at(columns.at(i)), values.value(i), partial);
        if (all) {
            m_current = row;
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

bool JetDataset::Locate(const QString &name, const QVariant &value, bool partial)
{
    return Locate(QStringList{name}, QVariantList{value}, partial);
}

QVariant JetDataset::FieldValue(const QString &name) const
{
    const int at = fieldIndex(name);
    if (at < 0)
        throw DbError(QStringLiteral("Campo não encontrado: %1").arg(name));
    // During an edit the buffer answers, so a caller reads back what SetFieldValue put there.
    // value(row, column) gives the posted values until Post.
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.at(at);
    if (m_rows.isEmpty())
        throw DbError(QStringLiteral("Não há registro atual."));
    return m_rows.at(m_current).values.at(at);
}

QVariant JetDataset::value(int row, int column) const
{
    return m_rows.at(row).values.at(column);
}

void JetDataset::SetFieldValue(const QString &name, const QVariant &value)
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw DbError(QStringLiteral("O conjunto de dados não está em edição."));
    const int at = fieldIndex(name);
    if (at < 0)
        throw DbError(QStringLiteral("Campo não encontrado: %1").arg(name));
    m_buffer[at] = value;
}

void JetDataset::Edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    requireBrowse("Edit");
    if (m_rows.isEmpty())
        throw DbError(QStringLiteral("Não há registro atual."));
    m_buffer = m_rows.at(m_current).values;
    setState(State::Edit);
}

void JetDataset::Insert()
{
    requireBrowse("Insert");
    m_buffer = QVector<QVariant>(m_fields.size());
    setState(State::Insert);
}

void JetDataset::Post()
{
    if (m_state == State::Edit) {
        Row &row = m_rows[m_current];
        row.values = m_buffer;
        // A row still marked Inserted keeps that status when edited again: the table does not have
        // it yet, so ApplyUpdates must insert it, not update it.
        if (row.status == Status::Unchanged)
            row.status = Status::Modified;
    } else if (m_state == State::Insert) {
        // A new row has no original values, so it must never reach keyCondition, which reads them
        // by index. Delete and ApplyUpdates keep to this.
        m_rows.append({m_buffer, {}, Status::Inserted});
        m_current = int(m_rows.size()) - 1;
        m_bof = m_eof = false;
    } else {
        return;
    }
    m_buffer.clear();
    setState(State::Browse);
    emit rowsChanged();
}

void JetDataset::Cancel()
{
    if (m_state == State::Edit || m_state == State::Insert) {
        m_buffer.clear();
        setState(State::Browse);
    }
}

void JetDataset::Delete()
{
    requireBrowse("Delete");
    if (m_rows.isEmpty())
        throw DbError(QStringLiteral("Não há registro atual."));
    const Row row = m_rows.takeAt(m_current);
    if (row.status != Status::Inserted)
        m_deleted.append(row);
    // The next row has moved into the freed index. Deleting the last of 3 rows leaves index 2 past
    // the end, and setCurrent brings it back to 1.
    setCurrent(m_current);
    m_eof = m_bof = m_rows.isEmpty();
    emit rowsChanged();
}

int JetDataset::ChangeCount() const
{
    int count = int(m_deleted.size());
    for (const Row &row : m_rows)
        count += row.status != Status::Unchanged ? 1 : 0;
    return count;
}

QString JetDataset::keyCondition(const Row &row, QVariantMap &params) const
{
    // The key plus every value of the table's fields as it was read. Text is
    // compared to the letter, not with the column's case-blind order: another
    // station's change of case alone is a change this save must not undo.
    // Dates are compared by value: one stored without its time ("2024-05-01")
    // is the date read back, not a change.
    QStringList parts;
    for (int column : m_tableColumns) {
        // IS is used below because = never holds between two nulls. Column 2 gives the text [Nome]
        // IS :qv_o2 and the map key qv_o2, without the colon.
        const QString param = QStringLiteral(":qv_o%1").arg(column);
        const QString field = bracket(m_fields.at(column));
        parts << (m_dateColumns.contains(column)
                      ? QStringLiteral("(%1 IS %2 OR julianday(%1) = julianday(%2))").arg(field, param)
                      : QStringLiteral("%1 IS %2 COLLATE BINARY").arg(field, param));
        params.insert(param.mid(1), row.original.at(column));
    }
    // The list is never empty: ApplyUpdates refuses a dataset without table columns before it gets
    // here.
    return parts.join(QStringLiteral(" AND "));
}

void JetDataset::reconcile() const
{
    throw DbReconcileError(m_noun, m_feminine);
}

void JetDataset::applyDelete(const Row &row)
{
    QVariantMap params;
    const QString where = keyCondition(row, params);
    // Exactly one row must go. 0 means it was changed or deleted meanwhile, more than 1 that
    // several rows hold the same values; both throw before the commit.
    if (m_db.Execute(QStringLiteral("DELETE FROM ") + bracket(m_table) + QStringLiteral(" WHERE ") + where, params) != 1)
        reconcile();
}

void JetDataset::applyUpdate(Row &row)
{
    QVariantMap params;
    QStringList sets;
    for (int column : m_tableColumns) {
        // This uses identical, not sameValue: a correction from "silva" to "Silva" must be
        // written, though Locate holds the two equal.
        if (identical(row.values.at(column), row.original.at(column)))
            continue;
        const QString param = QStringLiteral("qv_n%1").arg(column);
        sets << bracket(m_fields.at(column)) + QStringLiteral(" = :") + param;
        params.insert(param, row.values.at(column));
    }
    if (sets.isEmpty())
        return;
    // New values are bound as qv_n and old ones as qv_o, so both fit in one map: SET [Nome] =
    // :qv_n1 with [Nome] IS :qv_o1 in the condition.
    const QString where = keyCondition(row, params);
    if (m_db.Execute(QStringLiteral("UPDATE ") + bracket(m_table) + QStringLiteral(" SET ")
                         + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where, params) != 1)
        reconcile();
}

void JetDataset::applyInsert(Row &row)
{
    QStringList names, values;
    QVariantMap params;
    for (int column : m_tableColumns) {
        // Null fields are left out of the statement, so the table's defaults apply and the
        // AutoIncrement code is given by the database.
        if (isNull(row.values.at(column)))
            continue;
        const QString param = QStringLiteral("qv_n%1").arg(column);
        names << bracket(m_fields.at(column));
        values << QLatin1Char(':') + param;
        params.insert(param, row.values.at(column));
    }
    if (names.isEmpty())
        throw DbError(QStringLiteral("O registro a incluir não tem nenhum valor."));
    m_db.Execute(QStringLiteral("INSERT INTO ") + bracket(m_table) + QStringLiteral(" (") + names.join(QStringLiteral(", "))
                     + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')'),
                 params);
    // The code must be read before the next INSERT on this connection replaces it. A code the
    // caller supplied is kept.
    const int autoColumn = fieldIndex(m_autoIncrement);
    if (autoColumn >= 0 && isNull(row.values.at(autoColumn)))
        row.values[autoColumn] = QVariant::fromValue<qlonglong>(m_db.LastInsertCode());
}

void JetDataset::ApplyUpdates()
{
    requireBrowse("ApplyUpdates");
    if (ChangeCount() == 0)
        return;
    if (m_table.isEmpty() || m_tableColumns.isEmpty())
        throw DbError(QStringLiteral("Este conjunto de dados não pode ser alterado."));
    // Written on copies: a failure leaves every change pending, as it was.
    QVector<Row> rows = m_rows;
    JetTransaction transaction(m_db);
    // Deletions go first, so an edited or new row may take a unique key that a deleted one held.
    for (const Row &row : std::as_const(m_deleted))
        applyDelete(row);
    for (Row &row : rows) {
        if (row.status == Status::Modified)
            applyUpdate(row);
        else if (row.status == Status::Inserted)
            applyInsert(row);
    }
    transaction.Commit();
    // Only after the commit do the written values become the originals. A new row given code 41
    // now has 41 in original too, and a later edit finds it by that.
    for (Row &row : rows) {
        row.original = row.values;
        row.status = Status::Unchanged;
    }
    m_rows = rows;
    m_deleted.clear();
    emit rowsChanged();
}

void JetDataset::CancelUpdates()
{
    Cancel();
    QVector<Row> rows;
    for (const Row &row : std::as_const(m_rows)) {
        if (row.status != Status::Inserted)
            rows.append({row.original, row.original, Status::Unchanged});
    }
    // Deleted rows come back at the end, not at their old place, so the former index means nothing
    // and First is called.
    for (const Row &row : std::as_const(m_deleted))
        rows.append({row.original, row.original, Status::Unchanged});
    m_rows = rows;
    m_deleted.clear();
    First();
    emit rowsChanged();
}

void JetDataset::setState(State state)
{
    // Reopening a dataset already in Browse emits no stateChanged. The state is stored before the
    // signal, so slots see the new one.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}
