#include "core/settings/IniFile.h"

#include "core/helpers/AtomicFileWriter.h"
#include "core/settings/SettingsFileLock.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <cerrno>
#include <memory>
#include <sys/stat.h>

// The rules are those of the Windows profile functions the settings files were
// made for, so that files written by earlier versions read the same:
// - "[Section]" lines, then "Key=Value" lines; section and key names are
//   matched without regard to case and without their surrounding blanks;
// - a value is trimmed and one pair of enclosing quotes (" or ') is removed,
//   and a read gives at most MaxValueLength characters;
// - the first section of a name, and in it the first key of a name, counts;
// - lines that are neither a section nor a key (comments, blanks) are kept;
// - every write changes one key and keeps the order of everything else.
// A key that would not read back as written (one that begins with "[" or
// ";", or holds "=" or a line break, as a user's login name may) is written
// as "%%" followed by the key with each of those characters and "%" as "%"
// and two hex digits ("%%ana%3Dmaria" for "ana=maria"). Only a name in
// exactly that form is decoded, so the keys of older files (which could not
// hold such keys) read as they always did.
// The file is UTF-8; a file of an older version in Windows-1252 still reads
// right and is stored as UTF-8 at its next write. A file is parsed once and
// kept, for every IniFile of its path, until it changes on disk (another
// identity, size or time), so a large file costs one reading, not one a key.
// A write takes the settings lock (SettingsFileLock) for its
// read-modify-write, so that two stations writing different keys of the
// shared file never lose each other's work, and replaces the file through a
// temporary file, so that a crash never leaves a half-written file.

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

const QString kEncodedKey = QStringLiteral("%%");

bool needsEncoding(const QString &key)
{
    return key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')) || key.startsWith(kEncodedKey)
           || key.contains(QLatin1Char('=')) || key.contains(QLatin1Char('\n')) || key.contains(QLatin1Char('\r'));
}

// The key's name as written in the file.
QString encodedKey(const QString &key)
{
    if (!needsEncoding(key))
        return key;
    QString text = kEncodedKey;
    for (const QChar c : key) {
        if (c == u'%' || c == u'=' || c == u'[' || c == u';' || c == u'\n' || c == u'\r')
            text += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            text += c;
    }
    return text;
}

// The key a name of the file stands for. Only a name exactly as encodedKey
// writes it is decoded; any other stands for itself, as it always did.
QString decodedKey(const QString &name)
{
    if (!name.startsWith(kEncodedKey))
        return name;
    QString key;
    for (qsizetype i = kEncodedKey.size(); i < name.size(); ++i) {
        if (name.at(i) != u'%') {
            key += name.at(i);
            continue;
        }
        bool ok = false;
        const uint code = name.mid(i + 1, 2).toUInt(&ok, 16);
        if (!ok || i + 2 >= name.size())
            return name;
        key += QChar(char16_t(code));
        i += 2;
    }
    return encodedKey(key) == name ? key : name;
}

// A key line: its name as written (raw) and the key it stands for.
bool parseKey(const QString &line, QString *key, QString *value, QString *raw = nullptr)
{
    const QString t = line.trimmed();
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0 || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    const QString name = t.left(eq).trimmed();
    *key = decodedKey(name);
    if (raw)
        *raw = name;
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

qsizetype findKey(const QStringList &lines, Span span, const QString &key)
{
    QString name;
    for (qsizetype i = span.header + 1; span.found() && i < span.end; ++i)
        if (parseKey(lines[i], &name, nullptr) && sameName(name, key))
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

void save(const QString &path, const Document &doc)
{
    QString text;
    for (const QString &line : doc.lines)
        text += line + doc.eol;
    QString reason;
    if (!AtomicFileWriter::WriteFile(path, text.toUtf8(), &reason))
        throw IniFileError(IniFileError::WriteFailed(path, reason));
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

// What the reads of a file need: where each section and key is, found once
// when the file is read rather than by a pass over every line a key.
struct Parsed
{
    struct Key
    {
        QString name;
        QString value; // as stored: not yet unquoted or cut
    };
    struct Section
    {
        QString name;
        QVector<Key> keys;
    };
    QVector<Section> sections; // in file order, a repeated name included

    const Section *section(const QString &name) const
    {
        for (const Section &s : sections)
            if (sameName(s.name, name))
                return &s;
        return nullptr;
    }
    const Key *key(const QString &sectionName, const QString &keyName) const
    {
        const Section *s = section(sectionName);
        if (!s)
            return nullptr;
        for (const Key &k : s->keys)
            if (sameName(k.name, keyName))
                return &k;
        return nullptr;
    }
};

Parsed parse(const Document &doc)
{
    Parsed parsed;
    QString name, value;
    for (const QString &line : doc.lines) {
        if (parseSection(line, &name))
            parsed.sections.append({name, {}});
        else if (!parsed.sections.isEmpty() && parseKey(line, &name, &value))
            parsed.sections.last().keys.append({name, value});
    }
    return parsed;
}

// Which file a path names now, and how it is: a file replaced or changed in
// any way has another stamp.
struct Stamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const Stamp &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
               && modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec
               && changed.tv_nsec == o.changed.tv_nsec;
    }
};

bool stampOf(const QString &path, Stamp *stamp)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    *stamp = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    return true;
}

// The parsed files of this process, shared by every IniFile of a path.
struct ParsedCache
{
    struct Entry
    {
        Stamp stamp;
        std::shared_ptr<const Parsed> parsed;
    };
    static constexpr int kFiles = 32;

    QMutex mutex;
    QHash<QString, Entry> entries;

    static ParsedCache &instance()
    {
        static ParsedCache cache;
        return cache;
    }

    std::shared_ptr<const Parsed> get(const QString &path)
    {
        static const auto empty = std::make_shared<const Parsed>();
        Stamp stamp;
        if (!stampOf(path, &stamp)) // the stamp is taken before the reading
            return empty;
        QMutexLocker locker(&mutex);
        const auto it = entries.constFind(path);
        if (it != entries.constEnd() && it->stamp == stamp)
            return it->parsed;
        auto parsed = std::make_shared<const Parsed>(parse(load(path)));
        if (entries.size() >= kFiles)
            entries.clear();
        entries.insert(path, {stamp, parsed});
        return parsed;
    }

    void forget(const QString &path)
    {
        QMutexLocker locker(&mutex);
        entries.remove(path);
    }
};

std::shared_ptr<const Parsed> parsed(const QString &path)
{
    return ParsedCache::instance().get(path);
}

} // namespace

QString IniFileError::WriteFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("Não foi possível gravar o arquivo de configurações \"%1\": %2").arg(path, reason);
}

bool IniFile::exists() const
{
    return QFileInfo(m_path).isFile();
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const auto file = parsed(m_path);
    const Parsed::Key *found = file->key(section, key);
    return found ? capped(unquote(found->value)) : def;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    // "0x" begins a hexadecimal value, as colours may be written; one with the
    // high bit set (a system colour) reads as the negative number it stands for.
    const QString text = ReadString(section, key, QString());
    bool ok = false;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const uint value = text.mid(2).toUInt(&ok, 16);
        return ok ? static_cast<int>(value) : def;
    }
    const int value = text.toInt(&ok);
    return ok ? value : def;
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    return parsed(m_path)->key(section, key) != nullptr;
}

bool IniFile::SectionExists(const QString &section) const
{
    return !ReadSection(section).isEmpty();
}

QStringList IniFile::ReadSection(const QString &section) const
{
    const auto file = parsed(m_path);
    QStringList keys;
    if (const Parsed::Section *found = file->section(section))
        for (const Parsed::Key &key : found->keys)
            keys << key.name;
    return keys;
}

QStringList IniFile::ReadSections() const
{
    QStringList sections;
    for (const Parsed::Section &section : parsed(m_path)->sections)
        sections << section.name;
    return sections;
}

template <typename Edit> void IniFile::modify(Edit edit)
{
    if (m_path.isEmpty()) // a station without a shared settings file
        throw IniFileError(QStringLiteral("O caminho do arquivo de configurações não foi definido."));
    const SettingsFileLock lock(m_path);
    Document doc = load(m_path);
    if (edit(doc.lines)) {
        save(m_path, doc);
        ParsedCache::instance().forget(m_path);
    }
}

namespace {

void setKey(QStringList &lines, const QString &section, const QString &key, const QString &value)
{
    const QString text = QLatin1Char('=') + stored(value);
    const Span span = findSection(lines, section);
    if (!span.found()) {
        if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + section.trimmed() + QLatin1Char(']') << encodedKey(key.trimmed()) + text;
        return;
    }
    QString decoded, storedName; // a key keeps the spelling it has in the file
    const qsizetype at = findKey(lines, span, key);
    if (at >= 0 && parseKey(lines[at], &decoded, nullptr, &storedName))
        lines[at] = storedName + text;
    else
        lines.insert(lastFilledLine(lines, span.header, span.end) + 1, encodedKey(key.trimmed()) + text);
}

bool removeKey(QStringList &lines, const QString &section, const QString &key)
{
    const qsizetype at = findKey(lines, findSection(lines, section), key);
    if (at >= 0)
        lines.removeAt(at);
    return at >= 0;
}

} // namespace

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    if (m_batch) {
        m_batch->append({section, key, value.isNull() ? QStringLiteral("") : value});
        return;
    }
    modify([&](QStringList &lines) {
        setKey(lines, section, key, value);
        return true;
    });
}

void IniFile::BeginBatch()
{
    m_batch.emplace();
}

void IniFile::CommitBatch()
{
    if (!m_batch)
        return;
    const QList<Change> changes = std::move(*m_batch);
    m_batch.reset();
    modify([&](QStringList &lines) {
        bool changed = false;
        for (const Change &change : changes) {
            if (change.value.isNull()) {
                changed = removeKey(lines, change.section, change.key) || changed;
            } else {
                setKey(lines, change.section, change.key, change.value);
                changed = true;
            }
        }
        return changed;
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
    if (m_batch) {
        m_batch->append({section, key, QString()});
        return;
    }
    modify([&](QStringList &lines) { return removeKey(lines, section, key); });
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
