#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// A write to a settings file failed (the folder is missing or read-only, the
// disk is full, the lock could not be taken). The message is the one shown to
// the user.
class IniFileError : public std::runtime_error
{
public:
    explicit IniFileError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

    // "Não foi possível gravar o arquivo de configurações "<path>": <reason>"
    static QString WriteFailed(const QString &path, const QString &reason);

private:
    QString m_message;
};

// A settings file of the Windows profile kind (see IniFile.cpp for the rules).
// Every read sees the file as it is on disk now (its parsed form is kept
// until the file changes); every write changes one key in the file.
//
// Reads never fail: a missing file, section or key, or a value of the wrong
// kind, reads as the default the caller gives. Writes throw IniFileError.
class IniFile
{
public:
    // A value is cut to this many characters when read.
    static constexpr int MaxValueLength = 2047;

    explicit IniFile(const QString &path) : m_path(path) {}
    const QString &path() const { return m_path; }
    bool exists() const;

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    int ReadInteger(const QString &section, const QString &key, int def) const;
    bool ReadBool(const QString &section, const QString &key, bool def) const;
    bool ValueExists(const QString &section, const QString &key) const;
    // True when the section holds at least one key.
    bool SectionExists(const QString &section) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void DeleteKey(const QString &section, const QString &key);
    void EraseSection(const QString &section);

    // Between these two, writes and deletions of keys are kept and then made
    // in one replacement of the file, so that a reader on another station
    // sees all of them or none (reads meanwhile see the file as it was).
    void BeginBatch();
    void CommitBatch();

    // Dates are kept as pt_BR short dates ("31/12/2026"), date-times with the
    // time after a blank ("31/12/2026 09:30:00"); a text that is no date reads
    // as the default.
    QDate ReadDate(const QString &section, const QString &key, const QDate &def) const;
    void WriteDate(const QString &section, const QString &key, const QDate &value);
    QDateTime ReadDateTime(const QString &section, const QString &key, const QDateTime &def) const;
    void WriteDateTime(const QString &section, const QString &key, const QDateTime &value);

    // The keys of a section and the sections of the file, in file order.
    QStringList ReadSection(const QString &section) const;
    QStringList ReadSections() const;

    // Multi-line values: each line is followed by "<QL>", the last included;
    // an empty text is stored empty. Splitting drops any text after the last
    // marker; a value without a marker is one line.
    static QString LineMarker() { return QStringLiteral("<QL>"); }
    static QString JoinLines(const QStringList &lines);
    static QStringList SplitLines(const QString &value);

private:
    template <typename Edit> void modify(Edit edit);

    struct Change
    {
        QString section;
        QString key;
        QString value; // null: delete the key
    };

    QString m_path;
    std::optional<QList<Change>> m_batch;
};
