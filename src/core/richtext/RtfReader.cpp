/*
 * Reads RTF into a QTextDocument in one pass. Run cuts the bytes into braces, control words,
 * symbols and plain text; each group has a state copied from the one around it, whose destination
 * decides where content goes. Text waits first as bytes, then as a run of one style, and flushText
 * inserts it; the paragraph, cell, row and picture steps flush before they act. New blocks and
 * table rows are made late, by ensureBlock, when further content needs them. Fonts, colours and
 * lists have to be defined ahead of the text that uses them.
 */
#include "core/richtext/RtfReader.h"

#include "core/richtext/RtfCodePage.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Where the content of a group goes. Text reaches the document; Skip swallows it and, once set,
// holds for the groups inside; the others collect tables, a picture or a numbering style for later
// use.
enum class Destination { Text, Skip, FontTable, ColorTable, Picture, ListTable, ListOverrides, Numbering };
enum class ListKind { None, Bullet, Decimal };

// The character style in force. It is compared whole to decide where a run ends, so a field added
// here takes part in that through the defaulted operator. A default-constructed one is what \plain
// restores.
struct CharState
{
    int font = -1; // -1: the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0; // 1 superscript, -1 subscript
    int foreground = 0; // colour table index, 0 automatic
    int background = 0;
    bool operator==(const CharState &) const = default;
};

// The paragraph style in force. finishParagraph reads it when the paragraph ends, so an alignment
// word in the middle still governs all of it; inTable is also read by ensureBlock, ahead of the
// text.
struct ParagraphState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
    QList<int> tabs;
    ListKind list = ListKind::None;
    bool inTable = false;
};

// What an opening brace copies and a closing one gives back. Pending text, fonts and the picture
// live in Parser instead, since they outlast the group they were read in.
struct GroupState
{
    Destination destination = Destination::Text;
    CharState chars;
    ParagraphState paragraph;
    int fallbackCount = 1; // \uc
};

struct FontEntry
{
    QString name;
    int codePage = 0; // 0: the document's
};

// One \pict being collected. data holds hex digits, or raw bytes when binary is set. Only the PNG
// and JPEG words set usable, so a picture of another kind, or of no stated kind, is dropped.
struct Picture
{
    QByteArray data;
    bool usable = false;
    bool binary = false;
    int width = 0, height = 0, widthGoal = 0, heightGoal = 0, scaleX = 100, scaleY = 100;
};

enum class Word {
    Unknown, Rtf, FontTable, ColorTable, Pict, ListTable, ListOverrideTable, Pn, SkipDestination, TextContainer,
    Plain, Font, FontSize, Bold, Italic, Underline, UnderlineNone, Strike, Super, Sub, NoSuperSub, Up, Dn,
    ForeColor, BackColor, Pard, AlignLeft, AlignRight, AlignCenter, AlignJustify, LeftIndent, RightIndent,
    FirstIndent, SpaceBefore, SpaceAfter, TabStop, InTable, ListOverride, PnBullet, PnBody,
    Par, Line, Page, Tab, Cell, Row, RowDefaults, CellX, NestCell, NestRow, Character, Unicode, FallbackCount,
    Bin, AnsiCodePage, Ansi, Mac, Pc, Pca, DefaultFont, Charset, FontCodePage, PngBlip, JpegBlip, OtherBlip,
    PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY, Red, Green, Blue, List, ListLevel, LevelNfc, ListId,
};

struct WordInfo
{
    Word word;
    char16_t character = 0;
};

// Built once, at the first call. The keys are views of string literals, which live as long as the
// program, so nothing is copied. A key added here must stay within the 32 letters that controlWord
// looks up.
const std::unordered_map<std::string_view, WordInfo> &words()
{
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t = {
            {"rtf", {Word::Rtf}}, {"fonttbl", {Word::FontTable}}, {"colortbl", {Word::ColorTable}},
            {"pict", {Word::Pict}}, {"listtable", {Word::ListTable}},
            {"listoverridetable", {Word::ListOverrideTable}}, {"pn", {Word::Pn}},
            {"shppict", {Word::TextContainer}}, {"fldrslt", {Word::TextContainer}},
            {"field", {Word::TextContainer}},
            {"plain", {Word::Plain}}, {"f", {Word::Font}}, {"fs", {Word::FontSize}}, {"b", {Word::Bold}},
            {"i", {Word::Italic}}, {"ul", {Word::Underline}}, {"ulnone", {Word::UnderlineNone}},
            {"strike", {Word::Strike}}, {"striked", {Word::Strike}}, {"super", {Word::Super}},
            {"sub", {Word::Sub}}, {"nosupersub", {Word::NoSuperSub}}, {"up", {Word::Up}}, {"dn", {Word::Dn}},
            {"cf", {Word::ForeColor}}, {"highlight", {Word::BackColor}}, {"cb", {Word::BackColor}},
            {"chcbpat", {Word::BackColor}}, {"pard", {Word::Pard}}, {"ql", {Word::AlignLeft}},
            {"qr", {Word::AlignRight}}, {"qc", {Word::AlignCenter}}, {"qj", {Word::AlignJustify}},
            {"li", {Word::LeftIndent}}, {"ri", {Word::RightIndent}}, {"fi", {Word::FirstIndent}},
            {"sb", {Word::SpaceBefore}}, {"sa", {Word::SpaceAfter}}, {"tx", {Word::TabStop}},
            {"intbl", {Word::InTable}}, {"ls", {Word::ListOverride}}, {"pnlvlblt", {Word::PnBullet}},
            {"pnlvlbody", {Word::PnBody}}, {"par", {Word::Par}}, {"sect", {Word::Par}},
            {"line", {Word::Line}}, {"page", {Word::Page}}, {"tab", {Word::Tab}}, {"cell", {Word::Cell}},
            {"row", {Word::Row}}, {"trowd", {Word::RowDefaults}}, {"cellx", {Word::CellX}},
            {"nestcell", {Word::NestCell}}, {"nestrow", {Word::NestRow}},
            {"bullet", {Word::Character, 0x2022}}, {"endash", {Word::Character, 0x2013}},
            {"emdash", {Word::Character, 0x2014}}, {"lquote", {Word::Character, 0x2018}},
            {"rquote", {Word::Character, 0x2019}}, {"ldblquote", {Word::Character, 0x201C}},
            {"rdblquote", {Word::Character, 0x201D}}, {"emspace", {Word::Character, 0x2003}},
            {"enspace", {Word::Character, 0x2002}}, {"qmspace", {Word::Character, 0x2005}},
            {"u", {Word::Unicode}}, {"uc", {Word::FallbackCount}}, {"bin", {Word::Bin}},
            {"ansicpg", {Word::AnsiCodePage}}, {"ansi", {Word::Ansi}}, {"mac", {Word::Mac}},
            {"pc", {Word::Pc}}, {"pca", {Word::Pca}}, {"deff", {Word::DefaultFont}},
            {"fcharset", {Word::Charset}}, {"cpg", {Word::FontCodePage}}, {"pngblip", {Word::PngBlip}},
            {"jpegblip", {Word::JpegBlip}}, {"emfblip", {Word::OtherBlip}}, {"wmetafile", {Word::OtherBlip}},
            {"macpict", {Word::OtherBlip}}, {"dibitmap", {Word::OtherBlip}}, {"wbitmap", {Word::OtherBlip}},
            {"picw", {Word::PicW}}, {"pich", {Word::PicH}}, {"picwgoal", {Word::PicWGoal}},
            {"pichgoal", {Word::PicHGoal}}, {"picscalex", {Word::PicScaleX}}, {"picscaley", {Word::PicScaleY}},
            {"red", {Word::Red}}, {"green", {Word::Green}}, {"blue", {Word::Blue}}, {"list", {Word::List}},
            {"listlevel", {Word::ListLevel}}, {"levelnfc", {Word::LevelNfc}}, {"levelnfcn", {Word::LevelNfc}},
            {"listid", {Word::ListId}},
        };
        // Destinations whose content is never text of the document.
        for (const char *skipped :
             {"stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
              "footerf", "footnote", "annotation", "pntext", "listtext", "fldinst", "object", "xe", "tc", "txe",
              "rxe", "themedata", "colorschememapping", "latentstyles", "datastore", "revtbl", "rsidtbl",
              "generator", "xmlnstbl", "filetbl", "pgdsctbl", "nonshppict", "shp", "shpinst", "sp", "sn", "sv",
              "comment", "author", "operator", "title", "subject", "keywords", "doccomm", "company", "bkmkstart",
              "bkmkend", "template", "listpicture", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "ftncn",
              "userprops", "docvar", "atnid", "atnauthor", "atndate", "atnref", "formfield", "datafield",
              "blipuid", "picprop", "defchp", "defpap", "mmathPr", "wgrffmtfilter", "pnseclvl", "pntxta",
              "pntxtb", "leveltext", "levelnumbers", "listname", "lsdlockedexcept", "protusertbl"}) {
            t.emplace(skipped, WordInfo{Word::SkipDestination});
        }
        return t;
    }();
    return table;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c)
{
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One reading of one text. It borrows the bytes and the document, which must outlive it; the table
// and list it points to belong to the document. After blanks the bytes must begin with an opening
// brace, because control words use the top of m_stack; Read checks that with LooksLikeRtf.
class Parser
{
public:
    Parser(const QByteArray &rtf, QTextDocument &document)
        : m_p(rtf.constData()), m_end(rtf.constData() + rtf.size()), m_document(document), m_cursor(&document)
    {
    }

    RtfReadResult Run();

private:
    GroupState &top() { return m_stack.back(); }
    bool pushGroup();
    void popGroup();
    void controlWord();
    void controlSymbol(char symbol);
    void word(const WordInfo &info, bool hasParam, int param);
    void setDestination(Destination destination);
    void textBytes(const char *begin, const char *end);
    void hexByte(char byte);
    void unicodeUnit(int value);
    void appendText(const QString &text);
    void flushBytes();
    void flushRun();
    void flushText() { flushBytes(); flushRun(); }
    void ensureBlock(bool forceTable = false);
    void finishParagraph();
    void paragraphBreak();
    void pageBreak();
    void cell();
    void row();
    void addToList(ListKind kind);
    void insertPicture();
    void commitFont();
    void commitColor();
    ListKind listKindOf(int override) const;
    int codePageOf(const CharState &chars) const;
    QTextCharFormat charFormat(const CharState &chars) const;
    bool consumeFallback();

    const char *m_p;
    const char *m_end;
    QTextDocument &m_document;
    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;
    // Set by \* and used up by the next control word.
    bool m_starred = false;
    bool m_ended = false;
    RtfReadResult m_result;

    QHash<int, FontEntry> m_fonts;
    int m_defaultFont = 0;
    int m_codePage = RtfCodePage::Default;
    int m_fontIndex = 0;
    QString m_fontName;
    int m_fontCodePage = 0;
    QList<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;

    // Text on its way to the document, in two stages. m_run holds decoded characters and is the
    // older part; m_bytes holds what came after it, still undecoded. Each keeps the style it was
    // read with, so a group may close before they are inserted.
    QByteArray m_bytes;
    int m_bytesCodePage = RtfCodePage::Default;
    CharState m_bytesChars;
    QString m_run;
    CharState m_runChars;
    int m_skipFallback = 0;

    // The last paragraph was ended but the next block is not made yet. ensureBlock makes it when
    // content comes, so a text ending in \par gets no empty paragraph after it.
    bool m_paragraphPending = false;
    // A page break waits in Next while its block does not exist and in Current once it does;
    // finishParagraph then turns it into a block format.
    bool m_breakBeforeNext = false;
    bool m_breakBeforeCurrent = false;

    // The table being filled, null outside one. m_row and m_column name the cell for the next
    // content, m_inCell says whether the cursor is already there, and m_rowEnded that a further
    // row must be added first.
    QTextTable *m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
    int m_rowCells = 0;
    bool m_inCell = false;
    bool m_rowEnded = false;

    QTextList *m_list = nullptr;
    ListKind m_listKind = ListKind::None;
    QTextBlock m_listBlock;
    ListKind m_numbering = ListKind::None;
    QHash<int, int> m_listFormats;   // \listid -> number format of its first level
    QHash<int, int> m_overrides;     // \ls -> \listid
    int m_levels = 0;
    int m_levelFormat = 0;
    int m_overrideList = 0;

    Picture m_picture;
    int m_images = 0;
};

// The loop stops at the end of the data, at the root group's closing brace, or when pushGroup
// refuses. Groups still open afterwards mean a cut text, unless another status is set already;
// what was gathered is written out either way.
RtfReadResult Parser::Run()
{
    while (m_p < m_end && !m_ended) {
        const char c = *m_p;
        if (c == '{') {
            ++m_p;
            if (!pushGroup())
                break;
        } else if (c == '}') {
            ++m_p;
            popGroup();
        } else if (c == '\\') {
            ++m_p;
            if (m_p >= m_end)
                break;
            if (isLetter(*m_p))
                controlWord();
            else
                controlSymbol(*m_p++);
        } else {
            const char *begin = m_p;
            while (m_p < m_end && *m_p != '{' && *m_p != '}' && *m_p != '\\')
                ++m_p;
            if (!m_stack.empty())
                textBytes(begin, m_p);
        }
    }
    if (!m_stack.empty()) {
        if (m_result.status == RtfReadResult::Status::Read) {
            m_result.status = RtfReadResult::Status::Incomplete;
            m_result.message = QStringLiteral("O texto formatado termina antes do fim: o arquivo parece cortado. "
                                              "Foi lido o que havia até esse ponto.");
        }
        flushText();
        if (top().destination == Destination::Text && !m_paragraphPending)
            finishParagraph();
    }
    return m_result;
}

// An inner group starts as a copy of the one around it, so its style changes vanish when it
// closes. At MaxDepth the reading stops and the text so far is kept.
bool Parser::pushGroup()
{
    m_skipFallback = 0;
    if (m_stack.empty()) {
        m_stack.emplace_back();
        return true;
    }
    if (static_cast<int>(m_stack.size()) >= RtfReader::MaxDepth) {
        m_result.status = RtfReadResult::Status::TooDeep;
        m_result.message = QStringLiteral("O texto formatado tem grupos encaixados uns nos outros além do limite "
                                          "de %1 níveis. Foi lido o que havia até esse ponto.")
                               .arg(RtfReader::MaxDepth);
        return false;
    }
    GroupState inner = m_stack.back();
    m_stack.push_back(std::move(inner));
    return true;
}

void Parser::popGroup()
{
    m_skipFallback = 0;
    if (m_stack.empty())
        return;
    const Destination closing = top().destination;
    // A font name without its closing semicolon is stored when its group ends.
    if (closing == Destination::FontTable && !m_fontName.isEmpty())
        commitFont();
    // The last paragraph is finished while its state is still on the stack, and only if \par has
    // not ended it already.
    if (m_stack.size() == 1) {
        flushText();
        if (closing == Destination::Text && !m_paragraphPending)
            finishParagraph();
        m_stack.pop_back();
        m_ended = true;
        return;
    }
    m_stack.pop_back();
    const Destination parent = top().destination;
    // Done after the pop, so that the picture is placed with the paragraph state of the group
    // around it. A subgroup of the picture has Picture as its parent and must not insert it early.
    if (closing == Destination::Picture && parent != Destination::Picture)
        insertPicture();
    if (closing == Destination::Numbering && parent != Destination::Numbering)
        top().paragraph.list = m_numbering;
}

// Reads the letters, an optional signed number and one blank that belongs to the word: \fs24 gives
// the name fs and 24, \b alone has no parameter. A hyphen without a digit after it is left to be
// read as text.
void Parser::controlWord()
{
    const char *begin = m_p;
    while (m_p < m_end && isLetter(*m_p))
        ++m_p;
    const std::string_view name(begin, std::min<std::ptrdiff_t>(m_p - begin, 32));
    bool hasParam = false;
    long long param = 0;
    bool negative = false;
    if (m_p < m_end && *m_p == '-' && m_p + 1 < m_end && isDigit(m_p[1])) {
        negative = true;
        ++m_p;
    }
    int digits = 0;
    while (m_p < m_end && isDigit(*m_p)) {
        // Digits past the tenth are read but not added, so param cannot overflow. Ten digits can
        // still exceed an int, which the clamp below corrects.
        if (digits++ < 10)
            param = param * 10 + (*m_p - '0');
        hasParam = true;
        ++m_p;
    }
    if (m_p < m_end && *m_p == ' ')
        ++m_p;
    param = std::clamp(negative ? -param : param, -2147483647LL, 2147483647LL);

    const bool starred = m_starred;
    m_starred = false;
    const auto found = words().find(name);
    const WordInfo info = found == words().end() ? WordInfo{Word::Unknown} : found->second;
    // \* before a word missing from the table marks a group that may be ignored, so its whole
    // content is skipped. Before a known word other than rtf it changes nothing.
    if (starred && (info.word == Word::Unknown || info.word == Word::Rtf)) {
        setDestination(Destination::Skip);
        return;
    }
    if (info.word != Word::Unicode && consumeFallback())
        return;
    word(info, hasParam, static_cast<int>(param));
}

bool Parser::consumeFallback()
{
    if (m_skipFallback <= 0)
        return false;
    --m_skipFallback;
    return true;
}

void Parser::controlSymbol(char symbol)
{
    switch (symbol) {
    case '*':
        m_starred = true;
        return;
    case '\'': {
        if (m_end - m_p < 2)
            return;
        const int high = hexValue(m_p[0]);
        const int low = hexValue(m_p[1]);
        m_p += 2;
        if (high >= 0 && low >= 0 && !consumeFallback())
            hexByte(static_cast<char>(high * 16 + low));
        return;
    }
    default:
        break;
    }
    if (consumeFallback())
        return;
    switch (symbol) {
    // Escaped braces and backslashes go the way of plain bytes, so one can also be the second byte
    // of a double-byte character.
    case '\\': case '{': case '}':
        textBytes(&symbol, &symbol + 1);
        break;
    case '~':
        unicodeUnit(0x00A0);
        break;
    case '_':
        unicodeUnit(0x2011);
        break;
    case '\r': case '\n':
        if (top().destination == Destination::Text)
            paragraphBreak();
        break;
    default: // \- optional hyphen, \: index entry, \| formula: nothing to show
        break;
    }
}

// Skip is sticky: a \pict or \fonttbl inside a skipped group must not bring its content back.
void Parser::setDestination(Destination destination)
{
    if (top().destination != Destination::Skip)
        top().destination = destination;
}

// Applies one control word to the top group. destination and text are taken before the switch, so
// they describe the group as it was before the word. Nothing here pushes a group, so the
// references into m_stack stay valid.
void Parser::word(const WordInfo &info, bool hasParam, int param)
{
    GroupState &state = top();
    CharState &chars = state.chars;
    ParagraphState &paragraph = state.paragraph;
    // \b and \b1 switch bold on, \b0 switches it off.
    const bool on = !hasParam || param != 0;
    const Destination destination = state.destination;
    const bool text = destination == Destination::Text;
    switch (info.word) {
    case Word::FontTable: setDestination(Destination::FontTable); break;
    case Word::ColorTable:
        setDestination(Destination::ColorTable);
        m_colors.clear();
        m_red = m_green = m_blue = -1;
        break;
    case Word::Pict:
        setDestination(Destination::Picture);
        m_picture = Picture{};
        break;
    case Word::ListTable: setDestination(Destination::ListTable); break;
    case Word::ListOverrideTable: setDestination(Destination::ListOverrides); break;
    case Word::Pn:
        setDestination(Destination::Numbering);
        m_numbering = ListKind::Decimal;
        break;
    case Word::SkipDestination: setDestination(Destination::Skip); break;
    case Word::Plain:
        chars = CharState{};
        break;
    case Word::Font:
        if (destination == Destination::FontTable) {
            // A name still open here belongs to the previous font number, so it is stored before
            // the number changes.
            if (!m_fontName.isEmpty())
                commitFont();
            m_fontIndex = param;
            m_fontCodePage = 0;
        } else {
            chars.font = param;
        }
        break;
    case Word::FontSize: chars.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24; break;
    case Word::Bold: chars.bold = on; break;
    case Word::Italic: chars.italic = on; break;
    case Word::Underline: chars.underline = on; break;
    case Word::UnderlineNone: chars.underline = false; break;
    case Word::Strike: chars.strike = on; break;
    case Word::Super: chars.vertical = 1; break;
    case Word::Sub: chars.vertical = -1; break;
    case Word::NoSuperSub: chars.vertical = 0; break;
    case Word::Up: chars.vertical = (hasParam && param == 0) ? 0 : 1; break;
    case Word::Dn: chars.vertical = (hasParam && param == 0) ? 0 : -1; break;
    case Word::ForeColor: chars.foreground = std::max(param, 0); break;
    case Word::BackColor: chars.background = std::max(param, 0); break;
    // This also takes the paragraph out of its table, but ensureBlock acts on that only at the
    // next content, so an \intbl that follows at once keeps it inside.
    case Word::Pard: paragraph = ParagraphState{}; break;
    case Word::AlignLeft: paragraph.alignment = Qt::AlignLeft; break;
    case Word::AlignRight: paragraph.alignment = Qt::AlignRight; break;
    case Word::AlignCenter: paragraph.alignment = Qt::AlignHCenter; break;
    case Word::AlignJustify: paragraph.alignment = Qt::AlignJustify; break;
    case Word::LeftIndent: paragraph.left = param; break;
    case Word::RightIndent: paragraph.right = param; break;
    case Word::FirstIndent: paragraph.first = param; break;
    case Word::SpaceBefore: paragraph.before = param; break;
    case Word::SpaceAfter: paragraph.after = param; break;
    case Word::TabStop:
        if (paragraph.tabs.size() < 64)
            paragraph.tabs.append(param);
        break;
    case Word::InTable: paragraph.inTable = true; break;
    case Word::ListOverride:
        // Inside the override table \ls gives a number to the \listid read before it; in the text
        // it picks the kind of that list.
        if (destination == Destination::ListOverrides)
            m_overrides.insert(param, m_overrideList);
        else
            paragraph.list = listKindOf(param);
        break;
    case Word::PnBullet: m_numbering = ListKind::Bullet; break;
    case Word::PnBody: m_numbering = ListKind::Decimal; break;
    case Word::Par: if (text) paragraphBreak(); break;
    case Word::Line: if (text) appendText(QString(QChar::LineSeparator)); break;
    case Word::Page: if (text) pageBreak(); break;
    case Word::Tab: if (text) appendText(QStringLiteral("\t")); break;
    // Tables inside a cell are flattened: tabs between their cells, line separators between their
    // rows.
    case Word::NestCell: if (text) appendText(QStringLiteral("\t")); break;
    case Word::NestRow: if (text) appendText(QString(QChar::LineSeparator)); break;
    case Word::Cell: if (text) cell(); break;
    case Word::Row: if (text) row(); break;
    // Cells are counted from the row's definition, because a new table needs its column count when
    // it is created.
    case Word::RowDefaults: m_rowCells = 0; break;
    case Word::CellX: ++m_rowCells; break;
    case Word::Character: unicodeUnit(info.character); break;
    case Word::Unicode:
        // RTF writes the number as signed 16 bits: -3913 stands for 61623, which is U+F0B7. A
        // character above U+FFFF comes as two such words, one for each surrogate.
        unicodeUnit(param < 0 ? param + 65536 : param);
        m_skipFallback = state.fallbackCount;
        break;
    case Word::FallbackCount: state.fallbackCount = std::clamp(param, 0, 16); break;
    case Word::Bin: {
        // The bytes after \bin are raw and may contain braces, so they are stepped over outside
        // pictures too. A length past the end is cut to what is left.
        const qsizetype length = std::min<qsizetype>(std::max(param, 0), m_end - m_p);
        if (destination == Destination::Picture) {
            m_picture.data.append(m_p, length);
            m_picture.binary = true;
        }
        m_p += length;
        break;
    }
    case Word::AnsiCodePage: if (param > 0) m_codePage = param; break;
    case Word::Ansi: m_codePage = RtfCodePage::Default; break;
    case Word::Mac: m_codePage = 10000; break;
    case Word::Pc: m_codePage = 437; break;
    case Word::Pca: m_codePage = 850; break;
    case Word::DefaultFont: m_defaultFont = param; break;
    case Word::Charset: if (destination == Destination::FontTable) m_fontCodePage = RtfCodePage::FromCharset(param); break;
    case Word::FontCodePage: if (destination == Destination::FontTable) m_fontCodePage = param; break;
    case Word::PngBlip: case Word::JpegBlip: m_picture.usable = true; break;
    case Word::OtherBlip: m_picture.usable = false; break;
    case Word::PicW: m_picture.width = param; break;
    case Word::PicH: m_picture.height = param; break;
    case Word::PicWGoal: m_picture.widthGoal = param; break;
    case Word::PicHGoal: m_picture.heightGoal = param; break;
    case Word::PicScaleX: m_picture.scaleX = param; break;
    case Word::PicScaleY: m_picture.scaleY = param; break;
    case Word::Red: m_red = std::clamp(param, 0, 255); break;
    case Word::Green: m_green = std::clamp(param, 0, 255); break;
    case Word::Blue: m_blue = std::clamp(param, 0, 255); break;
    case Word::List: m_levels = 0; m_levelFormat = 0; break;
    case Word::ListLevel: ++m_levels; break;
    // Only a list's first level counts; deeper ones would overwrite its format.
    case Word::LevelNfc: if (m_levels == 1) m_levelFormat = param; break;
    case Word::ListId:
        // Stores the format read so far, so a list's \listid has to come after its first level.
        if (destination == Destination::ListTable)
            m_listFormats.insert(param, m_levelFormat);
        else if (destination == Destination::ListOverrides)
            m_overrideList = param;
        break;
    case Word::Rtf: case Word::TextContainer: case Word::Unknown: break;
    }
}

// An override leads to a \listid, and that to the format of the list's first level. 23 is a bullet
// and 255 no mark; other formats, letters and roman numerals too, become decimal numbers, and an
// unknown list becomes a bullet.
ListKind Parser::listKindOf(int override) const
{
    const auto list = m_overrides.constFind(override);
    const int format = list == m_overrides.cend() ? 23 : m_listFormats.value(*list, 23);
    if (format == 255)
        return ListKind::None;
    return format == 23 ? ListKind::Bullet : ListKind::Decimal;
}

void Parser::textBytes(const char *begin, const char *end)
{
    switch (top().destination) {
    case Destination::Text:
        for (const char *p = begin; p < end; ++p) {
            if (!consumeFallback())
                hexByte(*p);
        }
        break;
    case Destination::FontTable:
        for (const char *p = begin; p < end; ++p) {
            if (*p == ';')
                commitFont();
            else if (static_cast<unsigned char>(*p) >= 0x20)
                m_fontName += RtfCodePage::Decode(QByteArray(p, 1), RtfCodePage::Default);
        }
        break;
    case Destination::ColorTable:
        for (const char *p = begin; p < end; ++p) {
            if (*p == ';')
                commitColor();
        }
        break;
    case Destination::Picture:
        if (!m_picture.binary) {
            for (const char *p = begin; p < end; ++p) {
                if (hexValue(*p) >= 0)
                    m_picture.data.append(*p);
            }
        }
        break;
    default:
        break;
    }
}

// Bytes wait in m_bytes until the style or code page changes, because one character may take two
// of them: in page 932 the pair \'82\'a0 must be decoded together. Line ends of the source lie
// below 0x20 and are dropped here.
void Parser::hexByte(char byte)
{
    const Destination destination = top().destination;
    if (destination == Destination::FontTable) {
        m_fontName += RtfCodePage::Decode(QByteArray(1, byte), RtfCodePage::Default);
        return;
    }
    if (destination != Destination::Text || (static_cast<unsigned char>(byte) < 0x20 && byte != '\t'))
        return;
    const CharState &chars = top().chars;
    const int codePage = codePageOf(chars);
    if (!m_bytes.isEmpty() && (codePage != m_bytesCodePage || !(chars == m_bytesChars)))
        flushBytes();
    m_bytesCodePage = codePage;
    m_bytesChars = chars;
    m_bytes.append(byte);
}

void Parser::unicodeUnit(int value)
{
    const QChar character(static_cast<char16_t>(value));
    if (top().destination == Destination::FontTable)
        m_fontName += character;
    else if (top().destination == Destination::Text && (value >= 0x20 || value == '\t'))
        appendText(QString(character));
}

void Parser::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    // A converter may stand a control character (such as SUB) for a byte it
    // cannot map; such characters are no text.
    QString decoded = RtfCodePage::Decode(m_bytes, m_bytesCodePage);
    decoded.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
    m_bytes.clear();
    ensureBlock();
    if (!m_run.isEmpty() && !(m_runChars == m_bytesChars))
        flushRun();
    m_runChars = m_bytesChars;
    m_run += decoded;
}

// Takes characters that are already Unicode. Bytes still waiting came before them, so those are
// decoded first to keep the order.
void Parser::appendText(const QString &text)
{
    flushBytes();
    ensureBlock();
    if (!m_run.isEmpty() && !(m_runChars == top().chars))
        flushRun();
    m_runChars = top().chars;
    m_run += text;
}

void Parser::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, charFormat(m_runChars));
    m_run.clear();
}

int Parser::codePageOf(const CharState &chars) const
{
    const auto font = m_fonts.constFind(chars.font < 0 ? m_defaultFont : chars.font);
    if (font != m_fonts.cend() && font->codePage > 0)
        return font->codePage;
    return m_codePage;
}

QTextCharFormat Parser::charFormat(const CharState &chars) const
{
    QTextCharFormat format;
    const QString family = m_fonts.value(chars.font < 0 ? m_defaultFont : chars.font).name;
    if (!family.isEmpty())
        format.setFontFamilies({family});
    // Every style stated, on or off: a run shows what the file says, not the
    // font of the edit it is read into.
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    if (chars.vertical != 0)
        format.setVerticalAlignment(chars.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                       : QTextCharFormat::AlignSubScript);
    // QList::value gives an invalid colour for an index outside the table, so such a number leaves
    // the format without a colour, as index 0 does.
    const QColor foreground = m_colors.value(chars.foreground);
    if (chars.foreground > 0 && foreground.isValid())
        format.setForeground(foreground);
    const QColor background = m_colors.value(chars.background);
    if (chars.background > 0 && background.isValid())
        format.setBackground(background);
    return format;
}

// Puts the cursor where the next piece of the current paragraph goes: into
// the right table cell, out of a table, or into a new block when the last
// paragraph was ended.
void Parser::ensureBlock(bool forceTable)
{
    const bool inTable = forceTable || top().paragraph.inTable;
    if (inTable) {
        if (!m_table) {
            // Text already in this block that no \par has ended becomes a paragraph of its own
            // before the table.
            if (!m_paragraphPending && m_cursor.block().length() > 1)
                finishParagraph();
            m_table = m_cursor.insertTable(1, std::clamp(m_rowCells, 1, 64));
            m_row = 0;
            m_column = 0;
            m_inCell = true;
            m_rowEnded = false;
            m_paragraphPending = false;
            m_list = nullptr;
        } else if (m_rowEnded) {
            // The row is added only now that content follows, so the table does not end in an
            // empty row.
            m_table->appendRows(1);
            ++m_row;
            m_column = 0;
            m_rowEnded = false;
            m_inCell = false;
        }
        if (!m_inCell) {
            // A row with more cells widens the table: at m_column 2 with 2 columns, one is
            // appended.
            if (m_column >= m_table->columns())
                m_table->appendColumns(m_column - m_table->columns() + 1);
            m_cursor = m_table->cellAt(m_row, m_column).firstCursorPosition();
            m_inCell = true;
            m_paragraphPending = false;
            m_list = nullptr;
        }
    } else if (m_table) {
        // Qt keeps a block after a table in the frame around it; one block on from the end of the
        // last cell lands there, so no new block is needed.
        m_cursor = m_table->lastCursorPosition();
        m_cursor.movePosition(QTextCursor::NextBlock);
        m_table = nullptr;
        m_paragraphPending = false;
        m_list = nullptr;
    }
    if (m_paragraphPending) {
        m_cursor.insertBlock();
        m_paragraphPending = false;
        m_breakBeforeCurrent = m_breakBeforeNext;
        m_breakBeforeNext = false;
    }
}

// Formats the block at the cursor from the top group's paragraph state, which must still be on the
// stack. Twips are twentieths of a point: 720 becomes 36.
void Parser::finishParagraph()
{
    const ParagraphState &paragraph = top().paragraph;
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    format.setLeftMargin(paragraph.left / 20.0);
    format.setRightMargin(paragraph.right / 20.0);
    format.setTextIndent(paragraph.first / 20.0);
    format.setTopMargin(paragraph.before / 20.0);
    format.setBottomMargin(paragraph.after / 20.0);
    if (!paragraph.tabs.isEmpty()) {
        QList<QTextOption::Tab> tabs;
        for (const int position : paragraph.tabs)
            tabs.append(QTextOption::Tab(position / 20.0, QTextOption::LeftTab));
        format.setTabPositions(tabs);
    }
    if (m_breakBeforeCurrent && !m_table)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    m_breakBeforeCurrent = false;
    // Replaces the whole format, including what insertBlock carried over from the block before,
    // list membership too. The list is therefore joined after it.
    m_cursor.setBlockFormat(format);
    if (paragraph.list == ListKind::None)
        m_list = nullptr;
    else
        addToList(paragraph.list);
}

// The last list goes on only when its latest item is the block right before this one and the kind
// is the same. Otherwise a new list starts, and its numbers begin at 1 again.
void Parser::addToList(ListKind kind)
{
    const QTextBlock block = m_cursor.block();
    if (m_list && m_listKind == kind && m_listBlock.next() == block) {
        m_list->add(block);
    } else {
        QTextListFormat format;
        format.setStyle(kind == ListKind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
        m_list = m_cursor.createList(format);
        m_listKind = kind;
    }
    m_listBlock = block;
}

// Text first, then the block it needs, then its format. ensureBlock matters for an empty
// paragraph: in a\par\par b the second \par makes a block of its own.
void Parser::paragraphBreak()
{
    flushText();
    ensureBlock();
    finishParagraph();
    m_paragraphPending = true;
}

// A page break inside a table has no place to go; it is left out, as word
// processors do.
void Parser::pageBreak()
{
    if (top().paragraph.inTable || m_table)
        return;
    flushText();
    // After \par the next block, not made yet, takes the break. Text in the current block is ended
    // here, and the block after it takes the break. An empty block takes it itself; length()
    // counts the block's separator, so 1 means empty.
    if (m_paragraphPending) {
        m_breakBeforeNext = true;
    } else if (m_cursor.block().length() > 1) {
        ensureBlock();
        finishParagraph();
        m_paragraphPending = true;
        m_breakBeforeNext = true;
    } else {
        m_breakBeforeCurrent = true;
    }
}

// Ends the cell even when it is empty or its paragraph lacks \intbl, hence the forced table. The
// cursor moves on only when the next cell gets content or its own \cell.
void Parser::cell()
{
    flushText();
    ensureBlock(true);
    finishParagraph();
    ++m_column;
    m_inCell = false;
    m_paragraphPending = false;
}

void Parser::row()
{
    flushText();
    if (m_table) {
        m_rowEnded = true;
        m_inCell = false;
        m_paragraphPending = false;
    }
}

void Parser::insertPicture()
{
    if (!m_picture.usable || m_picture.data.isEmpty())
        return;
    const QByteArray data = m_picture.binary ? m_picture.data : QByteArray::fromHex(m_picture.data);
    QImage image;
    // Data that Qt cannot read as an image is left out, and the text goes on.
    if (!image.loadFromData(data))
        return;
    flushText();
    ensureBlock();
    // The count keeps each name unique in the document; a repeated one would replace the earlier
    // image.
    const QUrl name(QStringLiteral("rtfimagem:%1").arg(++m_images));
    m_document.addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setName(name.toString());
    const double scaleX = std::clamp(m_picture.scaleX, 1, 1000) / 100.0;
    const double scaleY = std::clamp(m_picture.scaleY, 1, 1000) / 100.0;
    // A goal in twips gives points, 2880 becoming 144. Without one, pixels count as 96 to the
    // inch, so 200 become 150. The scale applies to either: at 50 percent they become 72 and 75.
    format.setWidth((m_picture.widthGoal > 0 ? m_picture.widthGoal / 20.0 : image.width() * 0.75) * scaleX);
    format.setHeight((m_picture.heightGoal > 0 ? m_picture.heightGoal / 20.0 : image.height() * 0.75) * scaleY);
    m_cursor.insertImage(format);
}

// The name is cleared even when it is blank, so the next entry starts empty. A repeated font
// number replaces the earlier entry.
void Parser::commitFont()
{
    QString name = m_fontName.trimmed();
    m_fontName.clear();
    if (name.isEmpty())
        return;
    m_fonts.insert(m_fontIndex, FontEntry{name, m_fontCodePage});
}

// An entry without components is kept as an invalid colour, because text refers to colours by
// position: in ;\red255\green0\blue0; the red is index 1. Entries past 4096 are dropped.
void Parser::commitColor()
{
    if (m_colors.size() < 4096)
        m_colors.append(m_red < 0 && m_green < 0 && m_blue < 0
                            ? QColor()
                            : QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
    m_red = m_green = m_blue = -1;
}

} // namespace

// Blank space before the opening is accepted. A true result assures Parser of a root group before
// its first control word.
bool RtfReader::LooksLikeRtf(const QByteArray &data)
{
    qsizetype start = 0;
    while (start < data.size() && QChar::isSpace(static_cast<unsigned char>(data[start])))
        ++start;
    return data.mid(start, 5) == "{\\rtf";
}

// Replaces the content of document, which ends up empty when the data is not RTF. Undo is off
// during the reading and then set back as it was, so the reading itself cannot be undone.
RtfReadResult RtfReader::Read(const QByteArray &rtf, QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    RtfReadResult result;
    if (!LooksLikeRtf(rtf)) {
        result.status = RtfReadResult::Status::NotRtf;
        result.message = QStringLiteral("O conteúdo não é um texto formatado (RTF).");
    } else {
        // One edit block for the whole text: the document lays out its
        // frames once at the end instead of after every table.
        QTextCursor edit(&document);
        edit.beginEditBlock();
        Parser parser(rtf, document);
        result = parser.Run();
        edit.endEditBlock();
    }
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return result;
}
