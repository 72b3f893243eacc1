#pragma once

#include <QString>
#include <QVector>

// One piece of a Jet statement. The text is the piece as it was written, so a
// statement can be put back together exactly where nothing is rewritten.
struct JetToken
{
    enum class Type { Space, Comment, Word, Bracket, String, Number, Date, Param, Symbol };

    Type type;
    QString text;

    bool isWord(QLatin1StringView word) const
    {
        return type == Type::Word && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(QLatin1StringView symbol) const
    {
        return type == Type::Symbol && text == symbol;
    }
    bool isBlank() const { return type == Type::Space || type == Type::Comment; }
    // The name a word or [bracketed name] stands for.
    QString name() const;
    // The value of a "..." or '...' literal.
    QString stringValue() const;
};

using JetTokens = QVector<JetToken>;

// Splits Jet SQL into tokens: strings, [names], #dates#, :params and comments
// are whole tokens, so nothing inside them is ever taken for SQL.
class JetLexer
{
public:
    static JetTokens tokenize(const QString &sql);
};
