#include "core/db/JetRecordset.h"

#include "core/db/DbError.h"
#include "core/db/StoredDate.h"

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using Kind = JetRecordset::Kind;

// A cell in eight bytes: its kind in the three low bits and, above them, the
// value itself (an integer of up to 61 bits), the address of its text (kept
// at an address that leaves the low bits free, its length just before it) or
// the place of a value kept aside (a real, a larger integer, a value given
// whole). A list of 50,000 people with seventy columns holds 3.5 million cells.
constexpr quint64 kKindBits = 3;
constexpr quint64 kKindMask = (quint64(1) << kKindBits) - 1;
constexpr quint64 kLargeInteger = 7; // an integer kept aside
constexpr qsizetype kTextAlignment = 8;
static_assert(quint64(Kind::Variant) < kLargeInteger);

struct Cell
{
    quint64 bits;

    quint64 tag() const { return bits & kKindMask; }
    Kind kind() const { return tag() == kLargeInteger ? Kind::Integer : Kind(tag()); }
    qint64 payload() const { return qint64(bits) >> kKindBits; }
    const char *text() const { return reinterpret_cast<const char *>(bits & ~kKindMask) + sizeof(quint32); }
    quint32 size() const
    {
        quint32 n;
        std::memcpy(&n, reinterpret_cast<const char *>(bits & ~kKindMask), sizeof n);
        return n;
    }
    QByteArrayView view() const { return QByteArrayView(text(), size()); }

    static Cell of(Kind kind, qint64 payload) { return {(quint64(payload) << kKindBits) | quint64(kind)}; }
    static bool fits(qint64 value) { return value == (qint64(quint64(value) << kKindBits) >> kKindBits); }
};

// Cells and bytes are kept in blocks that never move once made, so a text
// is found where it was written and nothing is copied as the result grows.
// Each block is twice the one before up to a largest size, then all are of
// that size: a row read alone costs one small block, 50,000 rows a few large
// ones, and no result holds more than one block it does not fill.
constexpr qsizetype kFirstCells = 64;
constexpr int kDoublings = 10;                                  // blocks of cells that double
constexpr qsizetype kLargestCells = kFirstCells << kDoublings;  // 65,536 cells, 512 kB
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
    std::vector<double> reals;
    std::vector<qint64> largeIntegers;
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

    // The text with its length in front, at an address whose low bits are free.
    const char *copy(QByteArrayView data)
    {
        const qsizetype needed = qsizetype(sizeof(quint32)) + data.size();
        const qsizetype padded = (needed + kTextAlignment - 1) / kTextAlignment * kTextAlignment;
        if (padded > room) {
            const qsizetype next = bytes.empty() ? kFirstBytes : std::min(2 * blockBytes, kLargestBytes);
            const qsizetype block = std::max(next, padded);
            blockBytes = block;
            bytes.push_back(std::make_unique_for_overwrite<char[]>(size_t(block)));
            free = bytes.back().get();
            room = block;
        }
        char *at = free;
        const quint32 size = quint32(data.size());
        std::memcpy(at, &size, sizeof size);
        if (!data.isEmpty())
            std::memcpy(at + sizeof size, data.data(), size_t(data.size()));
        free += padded;
        room -= padded;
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
    m_storage->append() = Cell::of(Kind::Null, 0);
}

void JetRecordset::Builder::appendInteger(qint64 value)
{
    if (Cell::fits(value)) {
        m_storage->append() = Cell::of(Kind::Integer, value);
        return;
    }
    m_storage->append() = {(quint64(m_storage->largeIntegers.size()) << kKindBits) | kLargeInteger};
    m_storage->largeIntegers.push_back(value);
}

void JetRecordset::Builder::appendFloat(double value)
{
    m_storage->append() = Cell::of(Kind::Float, qint64(m_storage->reals.size()));
    m_storage->reals.push_back(value);
}

void JetRecordset::Builder::appendText(QByteArrayView utf8, Kind kind)
{
    m_storage->append() = {quint64(quintptr(m_storage->copy(utf8))) | quint64(kind)};
}

void JetRecordset::Builder::appendVariant(const QVariant &value)
{
    m_storage->append() = Cell::of(Kind::Variant, m_storage->values.size());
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
    return m_storage->cell(row, column).kind();
}

QByteArrayView JetRecordset::bytes(int row, int column) const
{
    const Cell &c = m_storage->cell(row, column);
    const Kind k = c.kind();
    if (k != Kind::Text && k != Kind::Date && k != Kind::Blob)
        return {};
    return c.view();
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
    switch (c.tag()) {
    case quint64(Kind::Integer):
        return valueOf(Kind::Integer, c.payload(), 0.0, {});
    case kLargeInteger:
        return valueOf(Kind::Integer, m_storage->largeIntegers[size_t(c.payload())], 0.0, {});
    case quint64(Kind::Float):
        return valueOf(Kind::Float, 0, m_storage->reals[size_t(c.payload())], {});
    case quint64(Kind::Variant):
        return m_storage->values.at(c.payload());
    case quint64(Kind::Null):
        return QVariant();
    default:
        return valueOf(c.kind(), 0, 0.0, c.view());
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
    return c.kind() == Kind::Null || (c.kind() == Kind::Variant && m_storage->values.at(c.payload()).isNull());
}

QString JetRecordset::text(int row, int column) const
{
    const Cell &c = m_storage->cell(row, column);
    switch (c.kind()) {
    case Kind::Null:
        return QString();
    case Kind::Text:
        return QString::fromUtf8(c.view());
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
