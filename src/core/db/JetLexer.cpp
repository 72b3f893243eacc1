/*
 * Splits a Jet statement into typed pieces in one pass from left to right. The first character, at
 * times with the one after it, picks the kind of token, and a branch or helper finds the index
 * just past its end; the next token starts there. Every character lands in exactly one token, so
 * joining the texts gives the statement back. Quotes, brackets, dates and block comments left open
 * throw DbError. Tokens keep their delimiters until name() or stringValue() takes them off.
 */
#include "core/db/JetLexer.h"

#include "core/db/DbError.h"

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Finds the end of a quoted piece that doubles its quote inside.
qsizetype quotedEnd(const QString &sql, qsizetype start, QChar quote)
{
    qsizetype i = start + 1;
    while (i < sql.size()) {
        if (sql.at(i) == quote) {
            // A doubled quote is a letter of the text, so both are skipped: in 'it''s' the scan
            // passes the pair and ends after the last quote.
            if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    throw DbError(QStringLiteral("Texto sem aspas de fechamento na instrução SQL."));
}

// There is no doubling here: the first `close` after `start` ends the piece. The search starts one
// further on because a date opens and closes with the same #.
qsizetype closingEnd(const QString &sql, qsizetype start, QChar close, const QString &what)
{
    const qsizetype end = sql.indexOf(close, start + 1);
    if (end < 0)
        throw DbError(QStringLiteral("%1 sem fechamento na instrução SQL.").arg(what));
    return end + 1;
}

// An exponent is taken only when a digit follows it: "1e-5" is one number, while "12em" ends after
// the 2 and leaves "em" to become a word.
qsizetype numberEnd(const QString &sql, qsizetype i)
{
    while (i < sql.size() && (sql.at(i).isDigit() || sql.at(i) == u'.'))
        ++i;
    if (i < sql.size() && (sql.at(i) == u'e' || sql.at(i) == u'E')) {
        qsizetype j = i + 1;
        if (j < sql.size() && (sql.at(j) == u'+' || sql.at(j) == u'-'))
            ++j;
        if (j < sql.size() && sql.at(j).isDigit()) {
            i = j;
            while (i < sql.size() && sql.at(i).isDigit())
                ++i;
        }
    }
    return i;
}

} // namespace

QString JetToken::name() const
{
    if (type == Type::Bracket)
        return text.mid(1, text.size() - 2);
    return text;
}

// Only for String tokens, whose first character is the quote. Only that quote is halved, so "a''b"
// in double quotes keeps both apostrophes.
QString JetToken::stringValue() const
{
    const QChar quote = text.at(0);
    QString inner = text.mid(1, text.size() - 2);
    inner.replace(QString(2, quote), QString(quote));
    return inner;
}

JetTokens JetLexer::tokenize(const QString &sql)
{
    JetTokens tokens;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql.at(i);
        const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
        JetToken::Type type;
        qsizetype end;
        if (c.isSpace()) {
            type = JetToken::Type::Space;
            end = i + 1;
            while (end < n && sql.at(end).isSpace())
                ++end;
        } else if (c == u'-' && next == u'-') {
            type = JetToken::Type::Comment;
            // The line break stays out of the comment and starts the next Space token.
            end = sql.indexOf(u'\n', i);
            end = end < 0 ? n : end;
        } else if (c == u'/' && next == u'*') {
            type = JetToken::Type::Comment;
            end = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                throw DbError(QStringLiteral("Comentário sem fechamento na instrução SQL."));
            end += 2;
        } else if (c == u'"' || c == u'\'') {
            type = JetToken::Type::String;
            end = quotedEnd(sql, i, c);
        } else if (c == u'[') {
            type = JetToken::Type::Bracket;
            end = closingEnd(sql, i, u']', QStringLiteral("Nome entre colchetes"));
        } else if (c == u'#') {
            type = JetToken::Type::Date;
            end = closingEnd(sql, i, u'#', QStringLiteral("Data entre #"));
        } else if (c == u':' && (next.isLetter() || next == u'_')) {
            type = JetToken::Type::Param;
            end = i + 1;
            while (end < n && isWordChar(sql.at(end)))
                ++end;
        } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
            type = JetToken::Type::Number;
            end = numberEnd(sql, i);
        } else if (isWordChar(c)) {
            type = JetToken::Type::Word;
            end = i + 1;
            while (end < n && isWordChar(sql.at(end)))
                ++end;
        } else {
            type = JetToken::Type::Symbol;
            end = i + 1;
            static const QString pairs[] = {QStringLiteral("<>"), QStringLiteral("<="),
                                            QStringLiteral(">="), QStringLiteral("!="),
                                            QStringLiteral("||")};
            // Without a match the symbol is one character long; "<=5" gives "<=" and then the
            // number 5.
            for (const QString &pair : pairs) {
                if (QStringView(sql).mid(i, 2) == pair) {
                    end = i + 2;
                    break;
                }
            }
        }
        tokens.append({type, sql.mid(i, end - i)});
        i = end;
    }
    return tokens;
}
