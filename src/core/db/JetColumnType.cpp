/*
 * Converts column types between three forms: the names Jet SQL accepts, a Kind with a width for
 * text, and the type names declared in SQLite. fromJet goes in through the jetNames table,
 * declared and jetName go out through naming, and fromDeclared reads a SQLite declaration back.
 * Declared names therefore have to stay distinct and keep their affinity, or a column would come
 * back as another kind. AutoIncrement and Integer are the exception: both declare INTEGER, and the
 * caller's flag tells them apart.
 */
#include "core/db/JetColumnType.h"

#include "core/db/DbError.h"

#include <QHash>

namespace {

using Kind = JetColumnType::Kind;

// Serves both as the width of a text column that gives none and as the largest width fromJet
// accepts.
constexpr int kDefaultTextWidth = 255;

// The two spellings of one kind: the type name written into SQLite tables and the one used in Jet
// SQL.
struct Naming
{
    const char *declared;
    const char *jet;
};

// Declared names: INT gives integer affinity, TEXT text, REAL/DOUB real,
// BLOB none; DECIMAL numeric.
Naming naming(Kind kind)
{
    // Suffixes such as _TEXT, _REAL and _INT are what SQLite reads the affinity from:
    // DATETIME_TEXT contains TEXT and is kept as text, while a bare DATETIME would get numeric
    // affinity.
    switch (kind) {
    case Kind::AutoIncrement: return {"INTEGER", "AutoIncrement"};
    case Kind::Integer: return {"INTEGER", "Integer"};
    case Kind::SmallInt: return {"SMALLINT", "SmallInt"};
    case Kind::Byte: return {"TINYINT", "Byte"};
    case Kind::Single: return {"SINGLE_REAL", "Single"};
    case Kind::Double: return {"DOUBLE", "Double"};
    case Kind::Currency: return {"CURRENCY_REAL", "Currency"};
    case Kind::Decimal: return {"DECIMAL", "Decimal"};
    case Kind::DateTime: return {"DATETIME_TEXT", "DateTime"};
    case Kind::Text: return {"TEXT", "Text"};
    case Kind::Memo: return {"MEMO_TEXT", "Memo"};
    case Kind::YesNo: return {"YESNO_INT", "YesNo"};
    case Kind::Binary: return {"LONGBINARY_BLOB", "LongBinary"};
    case Kind::Guid: return {"GUID_TEXT", "Guid"};
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return {"", ""};
}

// Keys must be in upper case, because fromJet converts the name before the lookup. Several names
// share a kind, and similar ones can differ: REAL is Single but FLOAT is Double.
const QHash<QString, Kind> &jetNames()
{
    static const QHash<QString, Kind> names = {
        {QStringLiteral("AUTOINCREMENT"), Kind::AutoIncrement}, {QStringLiteral("COUNTER"), Kind::AutoIncrement},
        {QStringLiteral("IDENTITY"), Kind::AutoIncrement}, {QStringLiteral("AUTONUMBER"), Kind::AutoIncrement},
        {QStringLiteral("INTEGER"), Kind::Integer}, {QStringLiteral("INT"), Kind::Integer},
        {QStringLiteral("LONG"), Kind::Integer}, {QStringLiteral("INTEGER4"), Kind::Integer},
        {QStringLiteral("SMALLINT"), Kind::SmallInt}, {QStringLiteral("SHORT"), Kind::SmallInt},
        {QStringLiteral("INTEGER2"), Kind::SmallInt},
        {QStringLiteral("BYTE"), Kind::Byte}, {QStringLiteral("TINYINT"), Kind::Byte},
        {QStringLiteral("INTEGER1"), Kind::Byte},
        {QStringLiteral("SINGLE"), Kind::Single}, {QStringLiteral("REAL"), Kind::Single},
        {QStringLiteral("FLOAT4"), Kind::Single}, {QStringLiteral("IEEESINGLE"), Kind::Single},
        {QStringLiteral("DOUBLE"), Kind::Double}, {QStringLiteral("FLOAT"), Kind::Double},
        {QStringLiteral("FLOAT8"), Kind::Double}, {QStringLiteral("IEEEDOUBLE"), Kind::Double},
        {QStringLiteral("NUMBER"), Kind::Double},
        {QStringLiteral("CURRENCY"), Kind::Currency}, {QStringLiteral("MONEY"), Kind::Currency},
        {QStringLiteral("DECIMAL"), Kind::Decimal}, {QStringLiteral("NUMERIC"), Kind::Decimal},
        {QStringLiteral("DEC"), Kind::Decimal},
        {QStringLiteral("DATETIME"), Kind::DateTime}, {QStringLiteral("DATE"), Kind::DateTime},
        {QStringLiteral("TIME"), Kind::DateTime}, {QStringLiteral("TIMESTAMP"), Kind::DateTime},
        {QStringLiteral("TEXT"), Kind::Text}, {QStringLiteral("CHAR"), Kind::Text},
        {QStringLiteral("VARCHAR"), Kind::Text}, {QStringLiteral("CHARACTER"), Kind::Text},
        {QStringLiteral("STRING"), Kind::Text}, {QStringLiteral("ALPHANUMERIC"), Kind::Text},
        {QStringLiteral("NCHAR"), Kind::Text}, {QStringLiteral("NVARCHAR"), Kind::Text},
        {QStringLiteral("MEMO"), Kind::Memo}, {QStringLiteral("LONGTEXT"), Kind::Memo},
        {QStringLiteral("LONGCHAR"), Kind::Memo}, {QStringLiteral("NOTE"), Kind::Memo},
        {QStringLiteral("NTEXT"), Kind::Memo},
        {QStringLiteral("YESNO"), Kind::YesNo}, {QStringLiteral("BIT"), Kind::YesNo},
        {QStringLiteral("LOGICAL"), Kind::YesNo}, {QStringLiteral("LOGICAL1"), Kind::YesNo},
        {QStringLiteral("BOOLEAN"), Kind::YesNo},
        {QStringLiteral("LONGBINARY"), Kind::Binary}, {QStringLiteral("OLEOBJECT"), Kind::Binary},
        {QStringLiteral("GENERAL"), Kind::Binary}, {QStringLiteral("IMAGE"), Kind::Binary},
        {QStringLiteral("BINARY"), Kind::Binary}, {QStringLiteral("VARBINARY"), Kind::Binary},
        {QStringLiteral("GUID"), Kind::Guid}, {QStringLiteral("UNIQUEIDENTIFIER"), Kind::Guid},
    };
    return names;
}

} // namespace

// The width matters for text names only and is ignored for the rest. A name that is not in the
// table throws DbError.
JetColumnType JetColumnType::fromJet(const QString &name, int width)
{
    const QString upper = name.toUpper();
    const auto it = jetNames().constFind(upper);
    if (it == jetNames().constEnd())
        throw DbError(QStringLiteral("Tipo de campo desconhecido: %1").arg(name));
    Kind kind = it.value();
    if (kind == Kind::Text) {
        // Through ADO a TEXT without a width is a Memo; CHAR and VARCHAR get Jet's 255.
        if (width <= 0 && upper == u"TEXT")
            return JetColumnType(Kind::Memo);
        // TEXT without a width has already left as Memo, so this is for the other text names:
        // VARCHAR with 0 becomes 255.
        if (width <= 0)
            width = kDefaultTextWidth;
        // 255 still passes and 256 throws; the width is not cut down and the type is not turned
        // into a Memo.
        if (width > kDefaultTextWidth)
            throw DbError(QStringLiteral("Tamanho de campo inválido: %1(%2)").arg(name).arg(width));
        return JetColumnType(kind, width);
    }
    return JetColumnType(kind);
}

JetColumnType JetColumnType::fromDeclared(const QString &declared, bool autoIncrement)
{
    // Has to come first: the declared text is INTEGER for a counter as well, and the search below
    // would give Integer.
    if (autoIncrement)
        return JetColumnType(Kind::AutoIncrement);
    const QString upper = declared.toUpper().trimmed();
    if (upper.startsWith(u"TEXT(")) {
        bool ok = false;
        // Skips the five characters of "TEXT(" and drops the closing bracket: TEXT(40) has 8
        // characters, so 2 are taken from position 5, giving 40. When no number can be read, as in
        // TEXT(), the width is 255.
        const int width = upper.mid(5, upper.size() - 6).toInt(&ok);
        return JetColumnType(Kind::Text, ok ? width : kDefaultTextWidth);
    }
    // Exact names come before the affinity rules, which would lose the kind: YESNO_INT would
    // become Integer and GUID_TEXT a Memo. The loop needs the enumerators from Integer to Guid to
    // be consecutive, with a naming entry for each.
    for (int k = int(Kind::Integer); k <= int(Kind::Guid); ++k) {
        if (upper == QLatin1String(naming(Kind(k)).declared))
            return JetColumnType(Kind(k));
    }
    // A column made outside the layer: judge it by SQLite's affinity rules.
    if (upper.contains(u"INT"))
        return JetColumnType(Kind::Integer);
    // The order of these tests is SQLite's own and the first hit wins: FLOATING POINT contains INT
    // and so is an Integer. Text made outside the layer, such as VARCHAR(20), becomes a Memo and
    // its width is dropped.
    if (upper.contains(u"CHAR") || upper.contains(u"CLOB") || upper.contains(u"TEXT"))
        return JetColumnType(Kind::Memo);
    if (upper.contains(u"REAL") || upper.contains(u"FLOA") || upper.contains(u"DOUB"))
        return JetColumnType(Kind::Double);
    // A column may be declared with no type at all in SQLite; it has no affinity, like a BLOB.
    if (upper.isEmpty() || upper.contains(u"BLOB"))
        return JetColumnType(Kind::Binary);
    // What is left has numeric affinity, for example NUMERIC or BOOLEAN.
    return JetColumnType(Kind::Decimal);
}

// SQLite does not enforce the width in TEXT(40); it is written so that fromDeclared can read it
// back.
QString JetColumnType::declared() const
{
    const QString name = QString::fromLatin1(naming(m_kind).declared);
    return m_kind == Kind::Text ? QStringLiteral("TEXT(%1)").arg(m_width) : name;
}

// Unlike declared, this keeps AutoIncrement apart from Integer. Text(40) cannot go back into
// fromJet as it stands, since that takes the name and the width separately.
QString JetColumnType::jetName() const
{
    const QString name = QString::fromLatin1(naming(m_kind).jet);
    return m_kind == Kind::Text ? QStringLiteral("Text(%1)").arg(m_width) : name;
}
