#include "core/db/JetRecordset.h"

#include "core/db/DbError.h"
#include "core/db/StoredDate.h"

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using Kind = JetRecordset::Kind;

struct Cell
{
    union {
        qint64 integer;
        double real;
        const char *bytes;
        qsizetype index; // of a value given whole
    };
    quint32 size; // of the bytes
    Kind kind;
};

// Cells and bytes are kept in blocks that never move once made, so a text
// is found where it was written and nothing is copied as the result grows.
// Each block is twice the one before up to a largest size, then all are of
// that size: a row read alone costs one small block, 50,000 rows a few large
// ones, and no result holds more than one block it does not fill.
constexpr qsizetype kFirstCells = 64;
constexpr int kDoublings = 10;                                  // blocks of cells that double
constexpr qsizetype kLargestCells = kFirstCells << kDoublings;  // 65,536 cells, 1 MB
constexpr qsizetype kDoubledCells = kFirstCells * ((qsizetype(1) << (kDoublings + 1)) - 1);
constexpr qsizetype kFirstBytes = 1024;
constexpr qsizetype kLargestBytes = 1024 * 1024;

// The block of cell `i` and its place in it.
std::pair<size_t, qsizetype> place(qsizetype i)
{
    if (i >= kDoubledCells) {
        const qsizetype beyond = i - kDoubledCells;
        return {size_t(kDoublings + 1 + beyond / kLargestCells), beyond % kLargestCells};
    }
    const int block = std::bit_width(quint64(i / kFirstCells) + 1) - 1;
    return {size_t(block), i - kFirstCells * ((qsizetype(1) << block) - 1)};
}

qsizetype cellsOfBlock(size_t block)
{
    return block <= size_t(kDoublings) ? kFirstCells << block : kLargestCells;
}

} // namespace

struct JetRecordsetStorage
{
    QStringList columns;
    int rowCount = 0;
    qsizetype cellCount = 0;
    std::vector<std::unique_ptr<Cell[]>> cells;
    std::vector<std::unique_ptr<char[]>> bytes;
    char *free = nullptr;    // where the next text goes in the last block of bytes
    qsizetype room = 0;      // how many bytes are left there
    qsizetype blockBytes = 0; // the size of that block
    QVector<QVariant> values;
    mutable QVector<QVector<QVariant>> rows; // made at the first call of rows()
    mutable bool rowsMade = false;

    const Cell &cell(int row, int column) const
    {
        Q_ASSERT(row >= 0 && row < rowCount && column >= 0 && column < columns.size());
        const auto [block, at] = place(qsizetype(row) * columns.size() + column);
        return cells[block][at];
    }

    Cell &append()
    {
        const auto [block, at] = place(cellCount++);
        if (block == cells.size())
            cells.push_back(std::make_unique_for_overwrite<Cell[]>(size_t(cellsOfBlock(block))));
        return cells[block][at];
    }

    const char *copy(QByteArrayView data)
    {
        if (data.size() > room) {
            const qsizetype next = bytes.empty() ? kFirstBytes : std::min(2 * blockBytes, kLargestBytes);
            const qsizetype block = std::max(next, data.size());
            blockBytes = block;
            bytes.push_back(std::make_unique_for_overwrite<char[]>(size_t(block)));
            free = bytes.back().get();
            room = block;
        }
        char *at = free;
        if (!data.isEmpty())
            std::memcpy(at, data.data(), size_t(data.size()));
        free += data.size();
        room -= data.size();
        return at;
    }
};

namespace {

const std::shared_ptr<const JetRecordsetStorage> &emptyStorage()
{
    static const auto empty = std::make_shared<const JetRecordsetStorage>();
    return empty;
}

} // namespace

JetRecordset::Builder::Builder(const QStringList &columns) : m_storage(std::make_shared<JetRecordsetStorage>())
{
    m_storage->columns = columns;
}

JetRecordset::Builder::~Builder() = default;

void JetRecordset::Builder::appendNull()
{
    m_storage->append().kind = Kind::Null;
}

void JetRecordset::Builder::appendInteger(qint64 value)
{
    Cell &c = m_storage->append();
    c.kind = Kind::Integer;
    c.integer = value;
}

void JetRecordset::Builder::appendFloat(double value)
{
    Cell &c = m_storage->append();
    c.kind = Kind::Float;
    c.real = value;
}

void JetRecordset::Builder::appendText(QByteArrayView utf8, Kind kind)
{
    Cell &c = m_storage->append();
    c.kind = kind;
    c.bytes = m_storage->copy(utf8);
    c.size = quint32(utf8.size());
}

void JetRecordset::Builder::appendVariant(const QVariant &value)
{
    Cell &c = m_storage->append();
    c.kind = Kind::Variant;
    c.index = m_storage->values.size();
    m_storage->values.append(value);
}

void JetRecordset::Builder::endRow()
{
    ++m_storage->rowCount;
}

int JetRecordset::Builder::RecordCount() const
{
    return m_storage->rowCount;
}

JetRecordset JetRecordset::Builder::finish()
{
    JetRecordset result(std::move(m_storage));
    m_storage = std::make_shared<JetRecordsetStorage>();
    m_storage->columns = result.columns();
    return result;
}

JetRecordset::JetRecordset() : m_storage(emptyStorage()) {}

JetRecordset::JetRecordset(std::shared_ptr<const JetRecordsetStorage> storage) : m_storage(std::move(storage)) {}

JetRecordset::JetRecordset(const QStringList &columns, const QVector<QVector<QVariant>> &rows)
{
    Builder builder(columns);
    for (const QVector<QVariant> &row : rows) {
        for (int c = 0; c < columns.size(); ++c)
            builder.appendVariant(row.value(c));
        builder.endRow();
    }
    *this = builder.finish();
}

int JetRecordset::RecordCount() const
{
    return m_storage->rowCount;
}

const QStringList &JetRecordset::columns() const
{
    return m_storage->columns;
}

int JetRecordset::columnIndexIn(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int JetRecordset::columnIndex(const QString &name) const
{
    return columnIndexIn(columns(), name);
}

JetRecordset::Kind JetRecordset::kind(int row, int column) const
{
    return m_storage->cell(row, column).kind;
}

QByteArrayView JetRecordset::bytes(int row, int column) const
{
    const Cell &c = m_storage->cell(row, column);
    if (c.kind != Kind::Text && c.kind != Kind::Date && c.kind != Kind::Blob)
        return {};
    return QByteArrayView(c.bytes, c.size);
}

QVariant JetRecordset::valueOf(Kind kind, qint64 integer, double real, QByteArrayView bytes)
{
    switch (kind) {
    case Kind::Null:
    case Kind::Variant:
        return QVariant();
    case Kind::Integer:
        return QVariant::fromValue<qlonglong>(integer);
    case Kind::Float:
        return real;
    case Kind::Text:
        return QString::fromUtf8(bytes);
    case Kind::Date: {
        const QDateTime date = StoredDate::parse(bytes);
        return date.isValid() ? QVariant(date) : QVariant(QString::fromUtf8(bytes));
    }
    case Kind::Blob: // an empty blob is a null byte array, as SQLite gives it
        return bytes.isEmpty() ? QByteArray() : bytes.toByteArray();
    }
    return QVariant();
}

QVariant JetRecordset::value(int row, int column) const
{
    const Cell &c = m_storage->cell(row, column);
    switch (c.kind) {
    case Kind::Integer:
        return valueOf(c.kind, c.integer, 0.0, {});
    case Kind::Float:
        return valueOf(c.kind, 0, c.real, {});
    case Kind::Variant:
        return m_storage->values.at(c.index);
    case Kind::Null:
        return QVariant();
    default:
        return valueOf(c.kind, 0, 0.0, QByteArrayView(c.bytes, c.size));
    }
}

QVariant JetRecordset::value(int row, const QString &column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throw DbError(QStringLiteral("Campo não encontrado: %1").arg(column));
    return value(row, index);
}

bool JetRecordset::isNull(int row, int column) const
{
    const Cell &c = m_storage->cell(row, column);
    return c.kind == Kind::Null || (c.kind == Kind::Variant && m_storage->values.at(c.index).isNull());
}

QString JetRecordset::text(int row, int column) const
{
    const Cell &c = m_storage->cell(row, column);
    switch (c.kind) {
    case Kind::Null:
        return QString();
    case Kind::Text:
        return QString::fromUtf8(c.bytes, c.size);
    default:
        return value(row, column).toString();
    }
}

QVector<QVariant> JetRecordset::row(int row) const
{
    QVector<QVariant> values;
    values.reserve(columns().size());
    for (int c = 0; c < columns().size(); ++c)
        values.append(value(row, c));
    return values;
}

const QVector<QVector<QVariant>> &JetRecordset::rows() const
{
    if (!m_storage->rowsMade) {
        m_storage->rows.reserve(RecordCount());
        for (int r = 0; r < RecordCount(); ++r)
            m_storage->rows.append(row(r));
        m_storage->rowsMade = true;
    }
    return m_storage->rows;
}
