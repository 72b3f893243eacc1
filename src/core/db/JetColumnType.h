#pragma once

#include <QString>

// A Jet column type and the declared type SQLite keeps for it. The declared
// type keeps the Jet name and gives the affinity Jet's values need: a Memo
// holding "0012" stays text, a DateTime stays 'YYYY-MM-DD HH:MM:SS' text.
class JetColumnType
{
public:
    enum class Kind {
        AutoIncrement, Integer, SmallInt, Byte, Single, Double, Currency, Decimal,
        DateTime, Text, Memo, YesNo, Binary, Guid
    };

    JetColumnType() = default;
    JetColumnType(Kind kind, int width = 0) : m_kind(kind), m_width(width) {}

    // A type as Jet DDL writes it: "Text(50)", "Long", "Counter", "Memo" ...;
    // an unknown name is a DbError.
    static JetColumnType fromJet(const QString &name, int width = 0);
    // Back from the declared type of a column.
    static JetColumnType fromDeclared(const QString &declared, bool autoIncrement);

    Kind kind() const { return m_kind; }
    int width() const { return m_width; }
    bool isText() const { return m_kind == Kind::Text || m_kind == Kind::Memo; }
    // The declared SQLite type (AutoIncrement is INTEGER, made the key by the column).
    QString declared() const;
    // The Jet name: "Text(50)", "Integer", "AutoIncrement" ...
    QString jetName() const;

    bool operator==(const JetColumnType &) const = default;

private:
    Kind m_kind = Kind::Integer;
    int m_width = 0;
};
