#include "core/settings/IniFile.h"

#include "core/helpers/AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// The rules are those of the Windows profile functions the settings files were
// made for, so that files written by earlier versions read the same:
// - "[Section]" lines, then "Key=Value" lines; section and key names are
//   matched without regard to case and without their surrounding blanks;
// - a value is trimmed and one pair of enclosing quotes (" or ') is removed,
//   and a read gives at most MaxValueLength characters;
// - the first section of a name, and in it the first key of a name, counts;
// - lines that are neither a section nor a key (comments, blanks) are kept;
// - every write changes one key and keeps the order of everything else.
// The file is UTF-8; a file of an older version in Windows-1252 still reads
// right and is stored as UTF-8 at its next write. A write takes a lock file
// beside the settings file for its read-modify-write, so that two stations
// writing different keys of the shared file never lose each other's work, and
// replaces the file through a temporary file, so that a crash never leaves a
// half-written file.

namespace {

QString windows1252(const QByteArray &bytes)
{
    // 0x80..0x9F differ from Latin-1; the five holes map to themselves.
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(high[b - 0x80]) : QChar(b));
    }
    return text;
}

QString decode(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? windows1252(bytes) : text;
}

// The file as lines, with the line ending it uses (files made on Windows keep
// their CR LF).
struct Document
{
    QStringList lines;
    QString eol = QStringLiteral("\n");
};

Document load(const QString &path)
{
    Document doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return doc;
    const QString text = decode(file.readAll());
    if (text.contains(QLatin1String("\r\n")))
        doc.eol = QStringLiteral("\r\n");
    doc.lines = text.split(QLatin1Char('\n'));
    for (QString &line : doc.lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!doc.lines.isEmpty() && doc.lines.constLast().isEmpty())
        doc.lines.removeLast(); // the break after the last line
    return doc;
}

bool parseSection(const QString &line, QString *name)
{
    const QString t = line.trimmed();
    const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
    if (!t.startsWith(QLatin1Char('[')) || close < 0)
        return false;
    *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool parseKey(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0 || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    *key = t.left(eq).trimmed();
    if (value)
        *value = t.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Where a section's lines are: its header line and one past its last line.
struct Span
{
    qsizetype header = -1;
    qsizetype end = -1;
    bool found() const { return header >= 0; }
};

Span findSection(const QStringList &lines, const QString &section)
{
    Span span;
    QString name;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!parseSection(lines[i], &name))
            continue;
        if (span.found()) {
            span.end = i;
            return span;
        }
        if (sameName(name, section))
            span.header = i;
    }
    if (span.found())
        span.end = lines.size();
    return span;
}

qsizetype findKey(const QStringList &lines, Span span, const QString &key, QString *value = nullptr)
{
    QString name;
    for (qsizetype i = span.header + 1; span.found() && i < span.end; ++i)
        if (parseKey(lines[i], &name, value) && sameName(name, key))
            return i;
    return -1;
}

QString unquote(const QString &value)
{
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

QString capped(QString value)
{
    if (value.size() > IniFile::MaxValueLength) {
        value.truncate(IniFile::MaxValueLength);
        if (value.back().isHighSurrogate())
            value.chop(1);
    }
    return value;
}

// The text stored for a value, such that reading it gives the value back:
// line breaks become "<QL>" markers (a raw break would start a new line of the
// file), and a value that reading would trim or unquote is put in quotes.
QString stored(const QString &value)
{
    QString v = value;
    if (v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r'))) {
        v.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (v.endsWith(QLatin1Char('\n')))
            v.chop(1); // the break that ends the last line of a memo text
        v = IniFile::JoinLines(v.split(QLatin1Char('\n')));
    }
    const bool trimmedAway = !v.isEmpty() && (v.front().isSpace() || v.back().isSpace());
    if (trimmedAway || unquote(v) != v)
        return QLatin1Char('"') + v + QLatin1Char('"');
    return v;
}

// Lines [from, to) without the blank lines at their end.
qsizetype lastFilledLine(const QStringList &lines, qsizetype from, qsizetype to)
{
    qsizetype last = from;
    for (qsizetype i = from; i < to; ++i)
        if (!lines[i].trimmed().isEmpty())
            last = i;
    return last;
}

QString writeError(const QString &path, const QString &reason)
{
    return QStringLiteral("Não foi possível gravar o arquivo de configurações \"%1\": %2").arg(path, reason);
}

// An exclusive lock on "<file>.lock", held for one read-modify-write. The lock
// belongs to the open file description, so it holds between processes and
// between two objects of one process alike; the lock file stays in place
// (removing it would let a third writer lock a different file).
class WriteLock
{
public:
    explicit WriteLock(const QString &path)
    {
        const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
        m_fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            throw IniFileError(writeError(path, QString::fromLocal8Bit(std::strerror(errno))));
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        int rc;
        while ((rc = ::fcntl(m_fd, F_OFD_SETLKW, &lock)) < 0 && errno == EINTR) {
        }
        // A shared folder mounted without lock support still gets the
        // replacement through a rename; refusing every write there would
        // leave the station unable to save anything.
        if (rc < 0 && (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL))
            return;
        if (rc < 0) {
            const int err = errno;
            ::close(m_fd);
            throw IniFileError(writeError(path, QString::fromLocal8Bit(std::strerror(err))));
        }
    }
    ~WriteLock() { ::close(m_fd); }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

private:
    int m_fd = -1;
};

void save(const QString &path, const Document &doc)
{
    QString text;
    for (const QString &line : doc.lines)
        text += line + doc.eol;
    QString reason;
    if (!AtomicFileWriter::WriteFile(path, text.toUtf8(), &reason))
        throw IniFileError(writeError(path, reason));
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate parseDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return {};
    bool okDay, okMonth, okYear;
    const int day = parts[0].toInt(&okDay);
    const int month = parts[1].toInt(&okMonth);
    int year = parts[2].toInt(&okYear);
    if (!okDay || !okMonth || !okYear || parts[2].size() > 4)
        return {};
    if (parts[2].size() <= 2)
        year += year < 50 ? 2000 : 1900;
    return QDate(year, month, day);
}

QTime parseTime(const QString &text)
{
    for (const char *format : {"H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return {};
}

} // namespace

bool IniFile::exists() const
{
    return QFileInfo(m_path).isFile();
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const Document doc = load(m_path);
    QString value;
    if (findKey(doc.lines, findSection(doc.lines, section), key, &value) < 0)
        return def;
    return capped(unquote(value));
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    bool ok = false;
    const int value = ReadString(section, key, QString()).toInt(&ok);
    return ok ? value : def;
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    const Document doc = load(m_path);
    return findKey(doc.lines, findSection(doc.lines, section), key) >= 0;
}

bool IniFile::SectionExists(const QString &section) const
{
    return !ReadSection(section).isEmpty();
}

QStringList IniFile::ReadSection(const QString &section) const
{
    const Document doc = load(m_path);
    const Span span = findSection(doc.lines, section);
    QStringList keys;
    QString key;
    for (qsizetype i = span.header + 1; span.found() && i < span.end; ++i)
        if (parseKey(doc.lines[i], &key, nullptr))
            keys << key;
    return keys;
}

QStringList IniFile::ReadSections() const
{
    const Document doc = load(m_path);
    QStringList sections;
    QString name;
    for (const QString &line : doc.lines)
        if (parseSection(line, &name))
            sections << name;
    return sections;
}

template <typename Change> void IniFile::modify(Change change)
{
    if (m_path.isEmpty()) // a station without a shared settings file
        throw IniFileError(QStringLiteral("O caminho do arquivo de configurações não foi definido."));
    WriteLock lock(m_path);
    Document doc = load(m_path);
    if (change(doc.lines))
        save(m_path, doc);
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString text = QLatin1Char('=') + stored(value);
    modify([&](QStringList &lines) {
        const Span span = findSection(lines, section);
        if (!span.found()) {
            if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
                lines << QString();
            lines << QLatin1Char('[') + section.trimmed() + QLatin1Char(']') << key.trimmed() + text;
            return true;
        }
        QString storedName; // a key keeps the spelling it has in the file
        const qsizetype at = findKey(lines, span, key);
        if (at >= 0 && parseKey(lines[at], &storedName, nullptr))
            lines[at] = storedName + text;
        else
            lines.insert(lastFilledLine(lines, span.header, span.end) + 1, key.trimmed() + text);
        return true;
    });
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::DeleteKey(const QString &section, const QString &key)
{
    modify([&](QStringList &lines) {
        const qsizetype at = findKey(lines, findSection(lines, section), key);
        if (at >= 0)
            lines.removeAt(at);
        return at >= 0;
    });
}

void IniFile::EraseSection(const QString &section)
{
    modify([&](QStringList &lines) {
        const Span span = findSection(lines, section);
        if (span.found())
            lines.remove(span.header, span.end - span.header);
        return span.found();
    });
}

QDate IniFile::ReadDate(const QString &section, const QString &key, const QDate &def) const
{
    const QDate date = parseDate(ReadString(section, key, QString()));
    return date.isValid() ? date : def;
}

void IniFile::WriteDate(const QString &section, const QString &key, const QDate &value)
{
    WriteString(section, key, dateText(value));
}

QDateTime IniFile::ReadDateTime(const QString &section, const QString &key, const QDateTime &def) const
{
    const QString text = ReadString(section, key, QString()).simplified();
    const QDate date = parseDate(text.section(QLatin1Char(' '), 0, 0));
    const QString timeText = text.section(QLatin1Char(' '), 1);
    const QTime time = timeText.isEmpty() ? QTime(0, 0) : parseTime(timeText);
    if (!date.isValid() || !time.isValid())
        return def;
    return QDateTime(date, time);
}

void IniFile::WriteDateTime(const QString &section, const QString &key, const QDateTime &value)
{
    WriteString(section, key, dateText(value.date()) + value.time().toString(QStringLiteral(" HH:mm:ss")));
}

QString IniFile::JoinLines(const QStringList &lines)
{
    QString value;
    for (const QString &line : lines)
        value += line + LineMarker();
    return value;
}

QStringList IniFile::SplitLines(const QString &value)
{
    if (value.isEmpty())
        return {};
    QStringList lines = value.split(LineMarker());
    if (lines.size() > 1)
        lines.removeLast(); // what follows the last marker is no line
    return lines;
}
