/*
 * Rewrites Jet SQL as SQL that SQLite can run. The text is cut into tokens, nested into a tree by
 * its parentheses, and written out again level by level, with each sub-select prepared on its own.
 * UPDATE and DELETE with joins, and TRANSFORM, leave the general path but share its tree and
 * Renderer. A crosstab takes two steps: the values found by the SQL of crosstabValuesSql are
 * handed to crosstabSql, which makes a column of each. What cannot be carried over is refused with
 * a DbError rather than passed on.
 */
#include "core/db/JetTranslator.h"

#include "core/db/DbError.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetLexer.h"
#include "core/db/StoredDate.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

using Type = JetToken::Type;

// A token, or a parenthesised group of nodes.
struct Node
{
    JetToken token;
    bool group = false;
    QVector<Node> children;
};
using Nodes = QVector<Node>;

// Being noreturn lets a function such as findSource end in this call without returning a value.
[[noreturn]] void unsupported(const QString &what)
{
    throw DbError(QStringLiteral("Instrução SQL não suportada: %1.").arg(what));
}

Node word(const QString &text)
{
    return Node{{Type::Word, text}, false, {}};
}

Node space()
{
    return Node{{Type::Space, QStringLiteral(" ")}, false, {}};
}

// The "(" token only fills the field: Renderer::group writes both parentheses itself.
Node groupOf(Nodes children)
{
    return Node{{Type::Symbol, QStringLiteral("(")}, true, std::move(children)};
}

bool isWord(const Node &node, QLatin1StringView text)
{
    return !node.group && node.token.isWord(text);
}

// Without the group test a whole parenthesised group would pass for a bare "(", the token groupOf
// gives it.
bool isSymbol(const Node &node, QLatin1StringView text)
{
    return !node.group && node.token.isSymbol(text);
}

bool isBlank(const Node &node)
{
    return !node.group && node.token.isBlank();
}

// Keywords are words too and pass this test, so a caller that could meet one here must rule it out
// itself, as parseSource does with isJoinWord.
bool isName(const Node &node)
{
    return !node.group && (node.token.type == Type::Word || node.token.type == Type::Bracket);
}

// Deeper than any statement of the program and within what SQLite parses;
// the rendering walks the tree recursively, so a statement nested thousands
// deep would overflow the stack.
constexpr int kMaxNesting = 64;

// The stack holds one unfinished list per open parenthesis above the statement's own list at the
// bottom. For "a (b (c))" its size goes 1, 2, 3, 2, 1, and each closing parenthesis moves the
// finished list into its parent as one group node.
Nodes buildTree(const JetTokens &tokens)
{
    QVector<Nodes> stack(1);
    for (const JetToken &token : tokens) {
        if (token.isSymbol(QLatin1StringView("("))) {
            // The size is one more than the open parentheses, so the 64th still opens (size 64)
            // and the 65th is refused (size 65).
            if (stack.size() > kMaxNesting)
                throw DbError(QStringLiteral("A instrução SQL tem parênteses aninhados demais (o limite é %1 níveis).")
                                  .arg(kMaxNesting));
            stack.append(Nodes());
        } else if (token.isSymbol(QLatin1StringView(")"))) {
            if (stack.size() == 1)
                throw DbError(QStringLiteral("Parêntese de fechamento sem abertura na instrução SQL."));
            // The finished list must leave the stack first, so that last() is then the parent that
            // receives it.
            Nodes children = stack.takeLast();
            stack.last().append(groupOf(std::move(children)));
        } else {
            stack.last().append(Node{token, false, {}});
        }
    }
    if (stack.size() != 1)
        throw DbError(QStringLiteral("Parêntese sem fechamento na instrução SQL."));
    return stack.first();
}

// Skips blanks from i on and returns the end when nothing else is left, so callers compare the
// result with the end before using it as an index. A negative end means the whole list.
int nextSig(const Nodes &items, int i, int to = -1)
{
    const int end = to < 0 ? int(items.size()) : to;
    while (i < end && isBlank(items.at(i)))
        ++i;
    return i;
}

// Starts with the node before i, and returns -1 when only blanks precede it.
int prevSig(const Nodes &items, int i)
{
    --i;
    while (i >= 0 && isBlank(items.at(i)))
        --i;
    return i;
}

// Looks at this level only: a word inside parentheses belongs to a sub-select or a call and is not
// found. Because a negative end means the whole list, the -1 of a failed search can be passed on
// as the end of the next one.
int findWord(const Nodes &items, QLatin1StringView text, int from = 0, int to = -1)
{
    const int end = to < 0 ? int(items.size()) : to;
    for (int i = from; i < end; ++i) {
        if (isWord(items.at(i), text))
            return i;
    }
    return -1;
}

// Unlike findWord this goes down into groups. The bounds hold for the outer level; a group that
// lies within them is searched whole.
bool containsWord(const Nodes &items, QLatin1StringView text, int from = 0, int to = -1)
{
    const int end = to < 0 ? int(items.size()) : to;
    for (int i = from; i < end; ++i) {
        const Node &node = items.at(i);
        if (node.group ? containsWord(node.children, text) : node.token.isWord(text))
            return true;
    }
    return false;
}

// Top-level pieces of [from, to) between commas.
QVector<QPair<int, int>> splitCommas(const Nodes &items, int from, int to)
{
    // The result has at least one part, and a part may be empty. In "a, f(b, c)" the nodes are a,
    // comma, blank, f and one group, which gives {0, 1} and {2, 5}: the comma inside the group is
    // out of sight.
    QVector<QPair<int, int>> parts;
    int start = from;
    for (int i = from; i < to; ++i) {
        if (isSymbol(items.at(i), QLatin1StringView(","))) {
            parts.append({start, i});
            start = i + 1;
        }
    }
    parts.append({start, to});
    return parts;
}

// Operators that bind more loosely than &: a run of & operands ends there.
bool isConcatBoundary(const Nodes &items, int i)
{
    const Node &node = items.at(i);
    if (node.group)
        return false;
    if (node.token.type == Type::Word && JetFunctions::isJetFunction(node.token.text)) {
        const int next = nextSig(items, i + 1);
        if (next < items.size() && items.at(next).group)
            return false; // Left(...), Right(...): a call, not a join
    }
    static const QStringList symbols = {QStringLiteral(","), QStringLiteral("="), QStringLiteral("<>"),
                                        QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="),
                                        QStringLiteral(">="), QStringLiteral("!=")};
    static const QStringList words = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("XOR"), QStringLiteral("AS"),
        QStringLiteral("ON"), QStringLiteral("SET"), QStringLiteral("BY"), QStringLiteral("ORDER"),
        QStringLiteral("GROUP"), QStringLiteral("HAVING"), QStringLiteral("LIKE"), QStringLiteral("IS"),
        QStringLiteral("IN"), QStringLiteral("BETWEEN"), QStringLiteral("CASE"), QStringLiteral("WHEN"),
        QStringLiteral("THEN"), QStringLiteral("ELSE"), QStringLiteral("END"), QStringLiteral("VALUES"),
        QStringLiteral("INTO"), QStringLiteral("UNION"), QStringLiteral("ALL"), QStringLiteral("DISTINCT"),
        QStringLiteral("JOIN"), QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
        QStringLiteral("OUTER"), QStringLiteral("ASC"), QStringLiteral("DESC"), QStringLiteral("UPDATE"),
        QStringLiteral("INSERT"), QStringLiteral("DELETE"), QStringLiteral("PIVOT"),
        QStringLiteral("TRANSFORM"), QStringLiteral("ESCAPE"), QStringLiteral("COLLATE"),
        QStringLiteral("LIMIT"), QStringLiteral("FILTER")};
    // Arithmetic is not a boundary because & binds more loosely than it: "a + 1 & b" stays one run
    // and becomes jet_concat(a + 1, b).
    if (node.token.type == Type::Symbol)
        return symbols.contains(node.token.text);
    return node.token.type == Type::Word && words.contains(node.token.text, Qt::CaseInsensitive);
}

// These are the names as Jet writes them, so the test has to run on the tree, before rendering may
// replace a function's name.
bool isAggregate(const Node &node)
{
    static const QStringList names = {QStringLiteral("Sum"), QStringLiteral("Count"), QStringLiteral("Avg"),
                                      QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("First"),
                                      QStringLiteral("Last")};
    return !node.group && node.token.type == Type::Word
           && names.contains(node.token.text, Qt::CaseInsensitive);
}

// Writes nodes out as SQLite text. range cuts a list at the loose operators, segment turns each
// run joined by & into one call, and plain writes the tokens, going back through group for
// whatever is in parentheses. It holds no state. prepareLevel has to run on a level before range
// does; group sees to that for nested levels, and translate for the outermost.
class Renderer
{
public:
    QString group(const Node &node) const
    {
        // prepareLevel removes and inserts nodes, so it works on a copy and the tree stays as
        // parsed. The LIMIT it returns goes inside the closing parenthesis, where it bounds only
        // this sub-select.
        Nodes children = node.children;
        const QString suffix = prepareLevel(children);
        return QLatin1Char('(') + range(children, 0, int(children.size())) + suffix + QLatin1Char(')');
    }

    // Rewrites what belongs to one level (statement or sub-select): removes
    // DISTINCTROW and TOP n (returned as the LIMIT to append), refuses what
    // cannot be carried over, sorts text in Portuguese order.
    QString prepareLevel(Nodes &items) const
    {
        // Going backwards keeps the indexes still to be visited valid after a removal.
        for (int i = int(items.size()) - 1; i >= 0; --i) {
            if (isWord(items.at(i), QLatin1StringView("DISTINCTROW")))
                items.remove(i);
        }
        const int select = findWord(items, QLatin1StringView("SELECT"));
        QString suffix;
        if (select >= 0) {
            const int from = findWord(items, QLatin1StringView("FROM"), select);
            // Only an INTO between SELECT and FROM makes a table; in "INSERT INTO t SELECT ..." it
            // comes before the SELECT and passes. Without a FROM the search runs to the end of the
            // level.
            if (findWord(items, QLatin1StringView("INTO"), select, from) >= 0)
                unsupported(QStringLiteral("SELECT ... INTO"));
            // TOP counts only directly after SELECT, or after its DISTINCT or ALL; anywhere else
            // the word is left alone as a name.
            int top = nextSig(items, select + 1);
            if (top < items.size() && (isWord(items.at(top), QLatin1StringView("DISTINCT"))
                                       || isWord(items.at(top), QLatin1StringView("ALL"))))
                top = nextSig(items, top + 1);
            if (top < items.size() && isWord(items.at(top), QLatin1StringView("TOP"))) {
                const int count = nextSig(items, top + 1);
                if (count >= items.size() || items.at(count).group
                    || items.at(count).token.type != Type::Number || items.at(count).token.text.contains(u'.'))
                    unsupported(QStringLiteral("TOP sem número inteiro"));
                const int after = nextSig(items, count + 1);
                if (after < items.size() && isWord(items.at(after), QLatin1StringView("PERCENT")))
                    unsupported(QStringLiteral("TOP ... PERCENT"));
                // SQLite applies a LIMIT at the end to the whole UNION, so the TOP of a single
                // SELECT cannot be moved there.
                if (findWord(items, QLatin1StringView("UNION")) >= 0)
                    unsupported(QStringLiteral("TOP com UNION"));
                // The number is read before its node goes. In "SELECT TOP 5 a FROM t" top is 2 and
                // count is 4, so three nodes are removed (TOP, a blank, 5) and " LIMIT 5" is
                // returned.
                suffix = QStringLiteral(" LIMIT ") + items.at(count).token.text;
                items.remove(top, count + 1 - top);
            }
        }
        collateOrderBy(items);
        return suffix;
    }

    // Cutting at the boundaries keeps each concatenation on its own side: "a & b = c & d" becomes
    // "jet_concat(a, b) = jet_concat(c, d)".
    QString range(const Nodes &items, int from, int to) const
    {
        QString out;
        int start = from;
        for (int i = from; i < to; ++i) {
            if (isConcatBoundary(items, i)) {
                out += segment(items, start, i);
                // The boundary is written alone. With the end at i + 1, wordAt cannot take the
                // group after it, so the list of an IN (...) opens the next segment.
                out += plain(items, i, i + 1);
                start = i + 1;
            }
        }
        out += segment(items, start, to);
        return out;
    }

private:
    static void collateOrderBy(Nodes &items)
    {
        // This finds the ORDER BY of this level only; a sub-select gets its own turn when group
        // prepares it.
        const int order = findWord(items, QLatin1StringView("ORDER"));
        if (order < 0)
            return;
        const int by = nextSig(items, order + 1);
        if (by >= items.size() || !isWord(items.at(by), QLatin1StringView("BY")))
            return;
        // The terms stop before a LIMIT already written in the statement, so the collation cannot
        // land behind its number.
        int end = findWord(items, QLatin1StringView("LIMIT"), by);
        end = end < 0 ? int(items.size()) : end;
        const auto terms = splitCommas(items, by + 1, end);
        // Inserting nodes shifts everything after them, so the terms are handled from last to
        // first and the ranges still waiting stay right.
        for (auto it = terms.crbegin(); it != terms.crend(); ++it) {
            int last = prevSig(items, it->second);
            const int first = nextSig(items, it->first, it->second);
            // An empty term has its last node before its first. A term that names a collation,
            // even inside parentheses, keeps the one it has.
            if (last < first || containsWord(items, QLatin1StringView("COLLATE"), first, last + 1))
                continue;
            if (first == last && !items.at(first).group && items.at(first).token.type == Type::Number)
                continue; // a column position
            // The collation belongs to the expression and must precede the direction: in "nome
            // DESC" it is inserted after nome, and DESC stays last.
            if (isWord(items.at(last), QLatin1StringView("ASC")) || isWord(items.at(last), QLatin1StringView("DESC")))
                last = prevSig(items, last);
            const Nodes collation{space(), word(QStringLiteral("COLLATE")), space(),
                                  word(QString::fromLatin1(JetTranslator::kCollation))};
            // Each node goes in at the same index, so inserting them in reverse leaves them in
            // reading order.
            for (int k = int(collation.size()) - 1; k >= 0; --k)
                items.insert(last + 1, collation.at(k));
        }
    }

    // A run of operands: joined by & it becomes one concatenation.
    QString segment(const Nodes &items, int from, int to) const
    {
        QVector<int> amps;
        for (int i = from; i < to; ++i) {
            if (isSymbol(items.at(i), QLatin1StringView("&")))
                amps.append(i);
        }
        if (amps.isEmpty())
            return plain(items, from, to);
        // The end of the run acts as one more &, so the loop also takes the last operand. "a & b &
        // c" has its signs at 2 and 6 and ends at 9, which gives three operands in a single call.
        amps.append(to);
        QStringList operands;
        int start = from;
        for (int amp : amps) {
            const QString operand = plain(items, start, amp).trimmed();
            // Catches a sign at either end of a run as well as two in a row, before SQLite would
            // see an empty argument.
            if (operand.isEmpty())
                throw DbError(QStringLiteral("Operador & sem operando na instrução SQL."));
            operands << operand;
            start = amp + 1;
        }
        // The operands were trimmed, so a blank at either end of the run is put back; otherwise
        // "SELECT a & b FROM t" would run together as "SELECTjet_concat(a, b)FROM t".
        const bool leadingBlank = from < to && isBlank(items.at(from));
        const bool trailingBlank = to > from && isBlank(items.at(to - 1));
        return QString(leadingBlank ? QStringLiteral(" ") : QString()) + QStringLiteral("jet_concat(")
               + operands.join(QStringLiteral(", ")) + QLatin1Char(')')
               + (trailingBlank ? QStringLiteral(" ") : QString());
    }

    QString plain(const Nodes &items, int from, int to) const
    {
        QString out;
        for (int i = from; i < to; ++i) {
            const Node &node = items.at(i);
            if (node.group) {
                out += group(node);
                continue;
            }
            const JetToken &token = node.token;
            switch (token.type) {
            case Type::Space:
                out += token.text;
                break;
            case Type::Comment:
                // A blank takes the comment's place so that the words on either side of it do not
                // join.
                out += QLatin1Char(' ');
                break;
            case Type::String:
                // The literal is reduced to its value and quoted anew, so SQLite gets single
                // quotes whatever form the token had.
                out += JetTranslator::quoteText(token.stringValue());
                break;
            case Type::Bracket:
                out += JetTranslator::quoteName(token.name());
                break;
            case Type::Date:
                // A date becomes ordinary quoted text in the form StoredDate::text writes; one
                // that is not a real date throws here.
                out += JetTranslator::quoteText(JetTranslator::dateLiteral(token.text));
                break;
            case Type::Number:
            case Type::Param:
                out += token.text;
                break;
            case Type::Symbol:
                out += symbol(token.text);
                break;
            case Type::Word:
                // wordAt may also have written the argument group of a call. Taking its index back
                // keeps the loop from writing that group twice.
                i = wordAt(items, i, to, out);
                break;
            }
        }
        return out;
    }

    // The symbols let through are written unchanged. A ";" that gets this far stands inside
    // parentheses, since statementTree has already cut the one that may end a statement.
    static QString symbol(const QString &text)
    {
        if (text == u"\\")
            unsupported(QStringLiteral("divisão inteira com \\"));
        if (text == u"!" || text == u"?" || text == u";" || text == u"$" || text == u"{" || text == u"}")
            unsupported(QStringLiteral("o símbolo %1").arg(text));
        return text;
    }

    // Renders the word at i (with its argument group when it is a function
    // call); returns the last index used.
    int wordAt(const Nodes &items, int i, int to, QString &out) const
    {
        const QString &text = items.at(i).token.text;
        const int before = prevSig(items, i);
        // prevSig looks back past the start of the range, so the dot is found wherever the range
        // was cut. A column called True in "t.True" therefore keeps its name instead of turning
        // into -1.
        if (before >= 0 && isSymbol(items.at(before), QLatin1StringView("."))) {
            out += text; // a column name after its table
            return i;
        }
        const int next = nextSig(items, i + 1, to);
        const bool call = next < to && items.at(next).group;
        if (call && text.compare(u"IsNull", Qt::CaseInsensitive) == 0) {
            // SQLite's IS NULL gives 1 or 0, and the minus turns the 1 into Jet's True, which is
            // -1. IsNull(x) is written as "(-((x) IS NULL))".
            out += QStringLiteral("(-(") + group(items.at(next)) + QStringLiteral(" IS NULL))");
            return next;
        }
        // A call to a function JetFunctions doesn't know falls through: its name is written as it
        // stands, and plain renders its group on the next round.
        if (call && JetFunctions::isJetFunction(text)) {
            out += JetFunctions::sqliteName(text) + group(items.at(next));
            return next;
        }
        // Jet's True is -1 while SQLite's own TRUE is 1, so passing the word on would fail to
        // match a stored -1.
        if (text.compare(u"True", Qt::CaseInsensitive) == 0)
            out += QStringLiteral("-1");
        else if (text.compare(u"False", Qt::CaseInsensitive) == 0)
            out += QStringLiteral("0");
        else if (text.compare(u"Mod", Qt::CaseInsensitive) == 0)
            out += QStringLiteral("%");
        else if (text.compare(u"Eqv", Qt::CaseInsensitive) == 0 || text.compare(u"Imp", Qt::CaseInsensitive) == 0)
            unsupported(QStringLiteral("o operador %1").arg(text));
        else
            out += text;
        return i;
    }
};

// The tables of the FROM part of an UPDATE or DELETE with joins.
struct JoinSource
{
    QString table;
    QString alias;

    // Once a table has an alias, the rest of the statement has to refer to it by that alias.
    QString ref() const { return alias.isEmpty() ? table : alias; }
    QString text() const
    {
        return JetTranslator::quoteName(table)
               + (alias.isEmpty() ? QString() : QStringLiteral(" AS ") + JetTranslator::quoteName(alias));
    }
    // Either name will do. When one table is joined twice, as in "T AS a INNER JOIN T AS b", the
    // name T fits both sources and findSource takes the first; b fits only the second.
    bool is(const QString &name) const
    {
        return ref().compare(name, Qt::CaseInsensitive) == 0 || table.compare(name, Qt::CaseInsensitive) == 0;
    }
};

// A join flattened: its tables in the order they were read, and its ON conditions, which whereOf
// later moves into a WHERE. That gives the same rows only for inner joins.
struct JoinParts
{
    QVector<JoinSource> sources;
    QStringList conditions;
};

// Tells the keyword that goes on with a join from an alias written without AS, and marks where an
// ON condition ends.
bool isJoinWord(const Node &node)
{
    return isWord(node, QLatin1StringView("INNER")) || isWord(node, QLatin1StringView("LEFT"))
           || isWord(node, QLatin1StringView("RIGHT")) || isWord(node, QLatin1StringView("JOIN"))
           || isWord(node, QLatin1StringView("OUTER")) || isWord(node, QLatin1StringView("ON"))
           || isWord(node, QLatin1StringView("FULL")) || isWord(node, QLatin1StringView("CROSS"));
}

// Declared ahead because the two functions call each other: a source in parentheses is itself a
// join.
int parseSource(const Nodes &items, int i, int to, JoinParts &parts, const Renderer &renderer);

void parseJoin(const Nodes &items, int from, int to, JoinParts &parts, const Renderer &renderer)
{
    int i = parseSource(items, nextSig(items, from, to), to, parts, renderer);
    // Each branch that goes on leaves i on a token that isn't blank, or at the end, so a blank
    // never reaches the refusal below.
    while (i < to) {
        const Node &node = items.at(i);
        if (isSymbol(node, QLatin1StringView(","))) {
            i = parseSource(items, nextSig(items, i + 1, to), to, parts, renderer);
        } else if (isWord(node, QLatin1StringView("INNER")) || isWord(node, QLatin1StringView("JOIN"))) {
            if (isWord(node, QLatin1StringView("INNER"))) {
                i = nextSig(items, i + 1, to);
                if (i >= to || !isWord(items.at(i), QLatin1StringView("JOIN")))
                    unsupported(QStringLiteral("INNER sem JOIN"));
            }
            i = parseSource(items, nextSig(items, i + 1, to), to, parts, renderer);
        } else if (isWord(node, QLatin1StringView("ON"))) {
            int end = i + 1;
            while (end < to && !(isJoinWord(items.at(end)) && !isWord(items.at(end), QLatin1StringView("ON"))))
                ++end;
            // The parentheses keep an OR inside one condition from mixing with the AND that joins
            // the conditions: "x OR y" and "z" must read as "(x OR y) AND (z)".
            parts.conditions << QLatin1Char('(') + renderer.range(items, i + 1, end).trimmed() + QLatin1Char(')');
            i = nextSig(items, end, to);
        } else {
            // LEFT, RIGHT and the like end here: an outer join also keeps rows without a match,
            // and a list of tables with a WHERE cannot express that.
            unsupported(QStringLiteral("junção %1 em UPDATE ou DELETE (só INNER JOIN)").arg(node.token.text));
        }
    }
}

// Reads a table with an optional alias, or a join in parentheses, and returns the index of the
// next token that isn't blank. It adds at least one source or throws, so after parseJoin the list
// is never empty.
int parseSource(const Nodes &items, int i, int to, JoinParts &parts, const Renderer &renderer)
{
    if (i >= to)
        unsupported(QStringLiteral("junção sem tabela"));
    const Node &node = items.at(i);
    if (node.group) {
        if (!containsWord(node.children, QLatin1StringView("JOIN")))
            unsupported(QStringLiteral("subconsulta na origem de UPDATE ou DELETE"));
        // The nested join adds to the same parts: "(a INNER JOIN b ON x) INNER JOIN c ON y" ends
        // as sources a, b, c with the conditions (x) and (y).
        parseJoin(node.children, 0, int(node.children.size()), parts, renderer);
        return nextSig(items, i + 1, to);
    }
    if (!isName(node))
        unsupported(QStringLiteral("origem de UPDATE ou DELETE"));
    JoinSource source{node.token.name(), QString()};
    i = nextSig(items, i + 1, to);
    if (i < to && isWord(items.at(i), QLatin1StringView("AS")))
        i = nextSig(items, i + 1, to);
    if (i < to && isName(items.at(i)) && !isJoinWord(items.at(i))) {
        source.alias = items.at(i).token.name();
        i = nextSig(items, i + 1, to);
    }
    parts.sources.append(source);
    return i;
}

// An empty name stands for the first source. The reference points into parts, and updateWithJoin
// compares addresses, so the sources must not change while it is in use.
const JoinSource &findSource(const JoinParts &parts, const QString &name)
{
    for (const JoinSource &source : parts.sources) {
        if (name.isEmpty() || source.is(name))
            return source;
    }
    unsupported(QStringLiteral("tabela %1 fora da junção").arg(name));
}

QString whereOf(const QStringList &conditions, const QString &where)
{
    QStringList all = conditions;
    if (!where.trimmed().isEmpty())
        all << QLatin1Char('(') + where.trimmed() + QLatin1Char(')');
    return all.isEmpty() ? QString() : QStringLiteral(" WHERE ") + all.join(QStringLiteral(" AND "));
}

// Moves the joined tables behind the SET, as SQLite's UPDATE ... FROM has it. "UPDATE a INNER JOIN
// b ON a.id = b.id SET a.x = b.y WHERE b.z = 1" becomes UPDATE "a" SET "x" = b.y FROM "b" WHERE
// (a.id = b.id) AND (b.z = 1).
QString updateWithJoin(const Nodes &top, int update, int set, const Renderer &renderer)
{
    const int where = findWord(top, QLatin1StringView("WHERE"), set);
    const int setEnd = where < 0 ? int(top.size()) : where;
    JoinParts parts;
    parseJoin(top, update + 1, set, parts, renderer);

    QString target;
    QStringList assignments;
    for (const auto &[from, to] : splitCommas(top, set + 1, setEnd)) {
        int i = nextSig(top, from, to);
        QString qualifier;
        if (i >= to || !isName(top.at(i)))
            unsupported(QStringLiteral("atribuição de UPDATE"));
        // The first name is taken for the column until a dot follows; then it was the table, and
        // the name after the dot is the column.
        QString column = top.at(i).token.name();
        i = nextSig(top, i + 1, to);
        if (i < to && isSymbol(top.at(i), QLatin1StringView("."))) {
            qualifier = column;
            i = nextSig(top, i + 1, to);
            if (i >= to || !isName(top.at(i)))
                unsupported(QStringLiteral("atribuição de UPDATE"));
            column = top.at(i).token.name();
            i = nextSig(top, i + 1, to);
        }
        if (i >= to || !isSymbol(top.at(i), QLatin1StringView("=")))
            unsupported(QStringLiteral("atribuição de UPDATE"));
        // The first qualified column settles which table is updated, and later ones must lead to
        // the same source. With no qualifier at all target stays empty, and findSource then gives
        // the first table of the join.
        if (!qualifier.isEmpty()) {
            if (target.isEmpty())
                target = findSource(parts, qualifier).ref();
            else if (!findSource(parts, qualifier).is(target))
                unsupported(QStringLiteral("UPDATE de mais de uma tabela"));
        }
        // SQLite takes only a bare column name on the left of the "=", so the table is dropped
        // there; the right side keeps its qualifiers.
        assignments << JetTranslator::quoteName(column) + QStringLiteral(" = ")
                           + renderer.range(top, i + 1, to).trimmed();
    }
    const JoinSource &targetSource = findSource(parts, target);
    QStringList others;
    for (const JoinSource &source : parts.sources) {
        // Compared by address and not by name, because a table joined to itself appears twice and
        // only the updated entry may be left out of the FROM.
        if (&source != &targetSource)
            others << source.text();
    }
    const QString whereText = where < 0 ? QString() : renderer.range(top, where + 1, int(top.size()));
    return QStringLiteral("UPDATE ") + targetSource.text() + QStringLiteral(" SET ")
           + assignments.join(QStringLiteral(", "))
           + (others.isEmpty() ? QString() : QStringLiteral(" FROM ") + others.join(QStringLiteral(", ")))
           + whereOf(parts.conditions, whereText);
}

// DELETE [*|T.*] FROM ...: Jet names what it deletes; SQLite deletes rows of
// one table, so a join becomes a rowid list.
QString deleteStatement(const Nodes &top, int del, const Renderer &renderer)
{
    const int from = findWord(top, QLatin1StringView("FROM"), del);
    if (from < 0)
        unsupported(QStringLiteral("DELETE sem FROM"));
    QString qualifier;
    // The last name before FROM stays as the qualifier: "T.*" gives T, while "*" or nothing leaves
    // it empty, which findSource reads as the first table.
    for (int i = nextSig(top, del + 1, from); i < from; i = nextSig(top, i + 1, from)) {
        const Node &node = top.at(i);
        if (isSymbol(node, QLatin1StringView("*")) || isSymbol(node, QLatin1StringView(".")))
            continue;
        if (!isName(node))
            unsupported(QStringLiteral("lista de campos em DELETE"));
        qualifier = node.token.name();
    }
    const int where = findWord(top, QLatin1StringView("WHERE"), from);
    const int sourceEnd = where < 0 ? int(top.size()) : where;
    // With one table the field list is simply dropped: "DELETE * FROM t WHERE x = 1" becomes
    // "DELETE FROM t WHERE x = 1". The search stops at WHERE, so a join in a sub-select of the
    // condition doesn't count.
    if (!containsWord(top, QLatin1StringView("JOIN"), from, sourceEnd))
        return QStringLiteral("DELETE ") + renderer.range(top, from, int(top.size())).trimmed();
    JoinParts parts;
    parseJoin(top, from + 1, sourceEnd, parts, renderer);
    // The parts serve only to find the table, and to refuse joins parseJoin doesn't take; the join
    // itself is rendered whole below.
    const JoinSource &target = findSource(parts, qualifier);
    // The outer DELETE needs the table's real name, the sub-select its alias. "DELETE a.* FROM T
    // AS a INNER JOIN b ON a.id = b.id" becomes DELETE FROM "T" WHERE rowid IN (SELECT "a".rowid
    // FROM T AS a INNER JOIN b ON a.id = b.id).
    return QStringLiteral("DELETE FROM ") + JetTranslator::quoteName(target.table)
           + QStringLiteral(" WHERE rowid IN (SELECT ") + JetTranslator::quoteName(target.ref())
           + QStringLiteral(".rowid FROM ") + renderer.range(top, from + 1, int(top.size())).trimmed()
           + QLatin1Char(')');
}

// The statement as a tree, with one trailing ";" allowed.
Nodes statementTree(const QString &jetSql)
{
    Nodes top = buildTree(JetLexer::tokenize(jetSql));
    for (int i = 0; i < top.size(); ++i) {
        if (isSymbol(top.at(i), QLatin1StringView(";"))) {
            // Blanks and comments may follow the semicolon; anything else, even a second
            // semicolon, counts as another statement.
            if (nextSig(top, i + 1) < top.size())
                throw DbError(QStringLiteral("Só uma instrução SQL pode ser executada de cada vez."));
            top.resize(i);
            break;
        }
    }
    if (nextSig(top, 0) >= top.size())
        throw DbError(QStringLiteral("Instrução SQL vazia."));
    return top;
}

int firstWord(const Nodes &top)
{
    const int first = nextSig(top, 0);
    if (first >= top.size() || top.at(first).group || top.at(first).token.type != Type::Word)
        unsupported(QStringLiteral("instrução que não começa por um comando"));
    return first;
}

// The parts of TRANSFORM agg SELECT ... FROM ... [GROUP BY ...] PIVOT expr [IN (...)].
struct Crosstab
{
    // The numbers below are indexes into this list, and -1 means absent. Once the constructor
    // returns, select, from and pivot are valid; groupBy and in may still be -1.
    Nodes top;
    int transform = -1;
    int select = -1;
    int from = -1;
    int groupBy = -1;
    int pivot = -1;
    int in = -1;

    explicit Crosstab(const QString &jetSql) : top(statementTree(jetSql))
    {
        transform = firstWord(top);
        select = findWord(top, QLatin1StringView("SELECT"), transform);
        // PIVOT is found before FROM because it bounds that search. If SELECT is missing the
        // searches start at 0, as -1 is no valid index, and the check below then refuses the
        // statement.
        pivot = findWord(top, QLatin1StringView("PIVOT"), select < 0 ? 0 : select);
        from = findWord(top, QLatin1StringView("FROM"), select < 0 ? 0 : select, pivot);
        if (select < 0 || pivot < 0 || from < 0)
            unsupported(QStringLiteral("TRANSFORM sem SELECT, FROM ou PIVOT"));
        groupBy = findWord(top, QLatin1StringView("GROUP"), from, pivot);
        in = findWord(top, QLatin1StringView("IN"), pivot);
        if (in >= 0) {
            const int list = nextSig(top, in + 1);
            // The list has to be a group and the last thing in the statement, which is what inList
            // relies on.
            if (list >= top.size() || !top.at(list).group || nextSig(top, list + 1) < top.size())
                unsupported(QStringLiteral("PIVOT ... IN sem lista"));
        }
    }

    int pivotEnd() const { return in < 0 ? int(top.size()) : in; }
    // Leaves out both keywords: with PIVOT at 10 and IN at 14, the three nodes from 11 to 13
    // remain.
    Nodes pivotNodes() const { return top.mid(pivot + 1, pivotEnd() - pivot - 1); }
    // Valid only when in is not -1.
    const Nodes &inList() const { return top.at(nextSig(top, in + 1)).children; }
};

// Puts FILTER (WHERE condition) after every aggregate call.
Nodes withFilter(const Nodes &items, const Node &filter)
{
    Nodes out;
    for (int i = 0; i < items.size(); ++i) {
        Node node = items.at(i);
        // Children first, so an aggregate inside another call gets its filter where it stands:
        // Nz(Sum(x), 0) becomes Nz(Sum(x) FILTER (WHERE ...), 0).
        if (node.group)
            node.children = withFilter(node.children, filter);
        out.append(node);
        if (node.group) {
            const int before = prevSig(items, i);
            // Looks back in the source list rather than in out, so filters already added cannot
            // hide the function's name.
            if (before >= 0 && isAggregate(items.at(before)))
                out << space() << word(QStringLiteral("FILTER")) << space() << filter;
        }
    }
    return out;
}

// The heading a value gets as a column: "<>" for null, the display text for a date, and otherwise
// the value as a string.
QString pivotColumnName(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("<>");
    if (value.typeId() == QMetaType::QDateTime)
        return StoredDate::displayText(value.toDateTime());
    return value.toString();
}

} // namespace

// The first token that isn't blank decides. No tree is built, so badly nested parentheses go
// unnoticed until the statement is translated.
JetTranslator::Kind JetTranslator::kind(const QString &jetSql)
{
    const JetTokens tokens = JetLexer::tokenize(jetSql);
    for (const JetToken &token : tokens) {
        if (token.isBlank())
            continue;
        if (token.isWord(QLatin1StringView("CREATE")) || token.isWord(QLatin1StringView("ALTER"))
            || token.isWord(QLatin1StringView("DROP")))
            return Kind::Ddl;
        if (token.isWord(QLatin1StringView("TRANSFORM")))
            return Kind::Crosstab;
        break;
    }
    return Kind::Plain;
}

QString JetTranslator::translate(const QString &jetSql)
{
    Nodes top = statementTree(jetSql);
    const Renderer renderer;
    // This removes and inserts nodes, so it has to run before any index into top is taken.
    const QString suffix = renderer.prepareLevel(top);
    const int first = firstWord(top);
    if (isWord(top.at(first), QLatin1StringView("UPDATE"))) {
        const int set = findWord(top, QLatin1StringView("SET"), first);
        // Only a JOIN between UPDATE and SET calls for the rewrite; one in a sub-select further on
        // is rendered where it stands.
        if (set > 0 && containsWord(top, QLatin1StringView("JOIN"), first, set))
            return updateWithJoin(top, first, set, renderer);
    } else if (isWord(top.at(first), QLatin1StringView("DELETE"))) {
        return deleteStatement(top, first, renderer);
    } else if (isWord(top.at(first), QLatin1StringView("TRANSFORM"))) {
        unsupported(QStringLiteral("TRANSFORM fora de uma consulta"));
    }
    return renderer.range(top, 0, int(top.size())).trimmed() + suffix;
}

QString JetTranslator::crosstabValuesSql(const QString &jetSql)
{
    const Crosstab crosstab(jetSql);
    // An empty result tells the caller that the IN list already fixes the columns and there is
    // nothing to query.
    if (crosstab.in >= 0)
        return QString();
    const Renderer renderer;
    const Nodes pivot = crosstab.pivotNodes();
    // The source ends before GROUP BY but keeps the WHERE, so the values come from the same rows
    // the crosstab will count. "... FROM t GROUP BY p PIVOT m" asks for the distinct m FROM t.
    const int sourceEnd = crosstab.groupBy < 0 ? crosstab.pivot : crosstab.groupBy;
    return QStringLiteral("SELECT DISTINCT ") + renderer.range(pivot, 0, int(pivot.size())).trimmed()
           + QStringLiteral(" AS qv_pivot ") + renderer.range(crosstab.top, crosstab.from, sourceEnd).trimmed()
           + QStringLiteral(" ORDER BY qv_pivot COLLATE ") + QString::fromLatin1(kCollation);
}

// pivotValues matters only without an IN list; each value in it that isn't null adds an entry to
// params, which the caller must bind when it runs the returned SQL.
QString JetTranslator::crosstabSql(const QString &jetSql, const QVariantList &pivotValues,
                                   QVariantMap &params)
{
    const Crosstab crosstab(jetSql);
    const Renderer renderer;
    const Nodes aggregate = crosstab.top.mid(crosstab.transform + 1, crosstab.select - crosstab.transform - 1);
    // Grouped so that the whole expression is compared, whatever operators it holds.
    const Node pivotGroup = groupOf(crosstab.pivotNodes());

    // One column per value: the value, and the condition that picks its rows.
    QStringList names;
    QVector<Nodes> conditions;
    if (crosstab.in >= 0) {
        const Nodes &list = crosstab.inList();
        for (const auto &[from, to] : splitCommas(list, 0, int(list.size()))) {
            const int at = nextSig(list, from, to);
            if (at >= to)
                unsupported(QStringLiteral("valor vazio em PIVOT ... IN"));
            const JetToken &token = list.at(at).token;
            // The heading is the text's value without its quotes, or the token as written, while
            // the condition takes the whole item.
            names << (token.type == Type::String ? token.stringValue() : token.text);
            conditions.append(Nodes{pivotGroup, space(), Node{{Type::Symbol, QStringLiteral("=")}, false, {}},
                                    space()} + list.mid(from, to - from));
        }
    } else {
        for (int i = 0; i < pivotValues.size(); ++i) {
            const QVariant &value = pivotValues.at(i);
            names << pivotColumnName(value);
            // "= NULL" is never true in SQL, so null needs a condition of its own.
            if (value.isNull()) {
                conditions.append({pivotGroup, space(), word(QStringLiteral("IS")), space(),
                                   word(QStringLiteral("NULL"))});
            } else {
                // Numbered by the value's position, so a null leaves a gap: for null and "A" only
                // qv_pivot_1 exists. The map key has no colon; the name in the SQL does.
                const QString param = QStringLiteral("qv_pivot_%1").arg(i);
                params.insert(param, value);
                conditions.append({pivotGroup, space(), Node{{Type::Symbol, QStringLiteral("=")}, false, {}},
                                   space(), Node{{Type::Param, QLatin1Char(':') + param}, false, {}}});
            }
        }
    }
    QStringList columns;
    for (int i = 0; i < names.size(); ++i) {
        // names and conditions grew in step, so index i means the same column in both. For the
        // first value of m the filter reads "(WHERE (m) = :qv_pivot_0)", apart from spacing.
        const Node filter = groupOf(Nodes{word(QStringLiteral("WHERE")), space()} + conditions.at(i));
        const Nodes filtered = withFilter(aggregate, filter);
        columns << renderer.range(filtered, 0, int(filtered.size())).trimmed() + QStringLiteral(" AS ")
                       + quoteName(names.at(i));
    }
    QString head = renderer.range(crosstab.top, crosstab.select, crosstab.from).trimmed();
    // Without values there are no pivot columns, and the row headings alone are returned.
    if (!columns.isEmpty())
        head += QStringLiteral(", ") + columns.join(QStringLiteral(", "));
    return head + QLatin1Char(' ') + renderer.range(crosstab.top, crosstab.from, crosstab.pivot).trimmed();
}

// Doubles single quotes so that the text cannot end the literal early: d'água becomes 'd''água'.
QString JetTranslator::quoteText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The same for names, with double quotes. This is what lets headings such as "<>" or ones with
// blanks be column names.
QString JetTranslator::quoteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString JetTranslator::dateLiteral(const QString &jetDate)
{
    // Groups 1 to 3 are the date, 4 to 6 the time and 7 the AM or PM. Both halves are optional, so
    // "##" matches too and is refused by the next test.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^#\s*(?:(\d{1,4})[/-](\d{1,2})[/-](\d{1,4}))?\s*(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*([AaPp][Mm])?)?\s*#$)"));
    const QRegularExpressionMatch m = pattern.match(jetDate);
    const auto bad = [&] {
        return DbError(QStringLiteral("Data inválida na instrução SQL: %1").arg(jetDate));
    };
    if (!m.hasMatch() || (m.capturedLength(1) == 0 && m.capturedLength(4) == 0))
        throw bad();
    QDate date(1899, 12, 30); // Jet's day zero: a time alone lies on it
    if (m.capturedLength(1) > 0) {
        // Three or more digits in front mean the year comes first: #2024/3/5# and #3/5/24# both
        // give 5 March 2024, the second through 2000 + 24.
        const int a = m.captured(1).toInt(), b = m.captured(2).toInt(), c = m.captured(3).toInt();
        // The system writes year/month/day; Jet also reads the American month/day/year.
        date = m.capturedLength(1) >= 3 ? QDate(a, b, c) : QDate(c < 100 ? 2000 + c : c, a, b);
    }
    // A part that wasn't written converts to 0, so a date alone lies at midnight.
    int hour = m.captured(4).toInt();
    const QString ampm = m.captured(7).toUpper();
    // Twelve is the odd hour: 12 PM stays 12 and 12 AM becomes 0, while 1 PM becomes 13.
    if (ampm == u"PM" && hour < 12)
        hour += 12;
    else if (ampm == u"AM" && hour == 12)
        hour = 0;
    const QTime time(hour, m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks only digits, so a 30 February or a 25:00 is caught here.
    if (!date.isValid() || !time.isValid())
        throw bad();
    return StoredDate::text(date, time);
}
