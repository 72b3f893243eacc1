#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

// The rows a query returned, read whole. Columns are found by name without
// regard to case, as Jet finds fields.
//
// A result of the database keeps each value as SQLite gave it (a number, or
// the bytes of a text) in a few large blocks, and makes a QVariant or QString
// only of the cells that are read: a list of 50,000 people allocates nothing
// per row, and what nobody reads costs nothing. Copies share the rows, which
// never change once read.
class JetRecordset
{
public:
    // How a cell is kept.
    enum class Kind : quint8 {
        Null,
        Integer,
        Float,
        Text,
        Date,    // text of a date column: a QDateTime when it is a stored date
        Blob,
        Variant  // a value given whole (rows built by hand)
    };

    // Fills a result one row after another, a cell at a time.
    class Builder
    {
    public:
        explicit Builder(const QStringList &columns);
        ~Builder();
        Builder(const Builder &) = delete;
        Builder &operator=(const Builder &) = delete;

        void appendNull();
        void appendInteger(qint64 value);
        void appendFloat(double value);
        void appendText(QByteArrayView utf8, Kind kind = Kind::Text);
        void appendVariant(const QVariant &value);
        // Ends a row whose cells were all appended.
        void endRow();
        int RecordCount() const;
        JetRecordset finish();

    private:
        std::shared_ptr<struct JetRecordsetStorage> m_storage;
    };

    JetRecordset();
    JetRecordset(const QStringList &columns, const QVector<QVector<QVariant>> &rows);

    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    const QStringList &columns() const;
    int columnIndex(const QString &name) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &column) const;
    // The same as value(row, column).isNull() and .toString(), without the QVariant.
    bool isNull(int row, int column) const;
    QString text(int row, int column) const;
    Kind kind(int row, int column) const;
    // The bytes of a text, date or blob cell as SQLite gave them; empty for any other.
    QByteArrayView bytes(int row, int column) const;

    QVector<QVariant> row(int row) const;

    // How a value SQLite gave reads (Null, Integer, Float, Text, Date, Blob),
    // the same in a result and in a row read as the query steps.
    static QVariant valueOf(Kind kind, qint64 integer, double real, QByteArrayView bytes);
    static int columnIndexIn(const QStringList &columns, const QString &name);
    // Every value made once, for callers that walk the whole result.
    const QVector<QVector<QVariant>> &rows() const;

private:
    explicit JetRecordset(std::shared_ptr<const JetRecordsetStorage> storage);

    std::shared_ptr<const JetRecordsetStorage> m_storage;
};
