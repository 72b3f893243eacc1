#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class JetConnection;

// A query result that can be browsed, located, edited in a buffer and posted;
// ApplyUpdates writes the posted changes to the table through the row's key
// plus the values it had when read, so a row another station changed or
// deleted meanwhile is never overwritten: it raises DbReconcileError.
class JetDataset : public QObject
{
    Q_OBJECT

public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit JetDataset(JetConnection &db, QObject *parent = nullptr);

    // The statement gives the rows; changes go to table, found by keyFields
    // (by default the fields of the table's primary key).
    void Open(const QString &jetSql, const QVariantMap &params = {}, const QString &table = QString(),
              const QStringList &keyFields = {});
    void Close();
    // Reads the rows again; the current row stays on the same key where it can.
    void Refresh();
    bool Active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // The noun of the reconcile message ("Pessoa", feminine).
    void setRecordNoun(const QString &noun, bool feminine = false);

    const QStringList &fields() const { return m_fields; }
    int fieldIndex(const QString &name) const;
    int RecordCount() const { return int(m_rows.size()); }
    bool IsEmpty() const { return m_rows.isEmpty(); }
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    // 1 for the first row; 0 when there is none.
    int RecNo() const { return m_rows.isEmpty() ? 0 : m_current + 1; }
    void SetRecNo(int recNo);
    // Moves to the first row whose fields hold the values (text compared
    // without regard to case; partial: text starting with the value).
    bool Locate(const QStringList &names, const QVariantList &values, bool partial = false);
    bool Locate(const QString &name, const QVariant &value, bool partial = false);

    QVariant FieldValue(const QString &name) const;
    QVariant value(int row, int column) const;
    void SetFieldValue(const QString &name, const QVariant &value);

    void Edit();
    void Insert();
    void Post();
    void Cancel();
    void Delete();
    int ChangeCount() const;
    void ApplyUpdates();
    void CancelUpdates();

signals:
    // The rows changed (opened, posted, deleted, applied...): views reread.
    void rowsChanged();
    // The state moved (opened, closed, an edit or insertion begun or ended).
    void stateChanged(JetDataset::State state);

private:
    enum class Status { Unchanged, Modified, Inserted };
    struct Row
    {
        QVector<QVariant> values;
        QVector<QVariant> original;
        Status status = Status::Unchanged;
    };

    void setState(State state);
    void leCatalogo(const QString &table, const QStringList &keyFields);
    void requireBrowse(const char *what) const;
    void setCurrent(int row);
    void applyDelete(const Row &row);
    void applyUpdate(Row &row);
    void applyInsert(Row &row);
    QString keyCondition(const Row &row, QVariantMap &params) const;
    [[noreturn]] void reconcile() const;

    JetConnection &m_db;
    QString m_sql;
    QVariantMap m_params;
    QString m_table;
    QStringList m_keyFields;
    QStringList m_pedidoKeyFields;  // as the caller of Open gave them
    QStringList m_fields;
    QVector<int> m_tableColumns; // result columns that are fields of the table
    QVector<int> m_dateColumns;  // those of them that hold dates
    QVector<Row> m_rows;
    QVector<Row> m_deleted;
    QVector<QVariant> m_buffer;
    int m_current = 0;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    QString m_noun = QStringLiteral("Registro");
    bool m_feminine = false;
    QString m_autoIncrement;
};
