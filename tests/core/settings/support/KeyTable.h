#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <functional>

// A table of the keys of a settings file: per key, its section and name, the
// accessor, the default it gives when the key is missing, and the value it
// gives when the file holds the key with the stored text.
template <typename Settings> using KeyReader = std::function<QVariant(const Settings &)>;

template <typename Settings> void addKeyColumns()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<KeyReader<Settings>>("read");
    QTest::addColumn<QVariant>("def");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QVariant>("value");
}

template <typename Settings>
void addKeyRow(const char *section, const char *key, KeyReader<Settings> read, const QVariant &def,
               const QByteArray &stored, const QVariant &value, const char *reader = "")
{
    QTest::addRow("%s.%s%s", section, key, reader) << QString::fromLatin1(section) << QString::fromLatin1(key) << read << def
                                          << stored << value;
}

// make(path) opens the settings class on a file.
template <typename Settings, typename Make> void checkKeyRow(Make make)
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(KeyReader<Settings>, read);
    QFETCH(QVariant, def);
    QFETCH(QByteArray, stored);
    QFETCH(QVariant, value);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QCOMPARE(read(make(path)), def);
    QVERIFY(!QFile::exists(path));

    // Another key of the section, and this key spelt in another case.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[" + section.toUpper().toUtf8() + "]\nOutraChave=x\n" + key.toLower().toUtf8() + "=" + stored + "\n");
    file.close();
    QCOMPARE(read(make(path)), value);
}

// A writer and what it leaves in the file: the stored text of its key, and
// what the matching reader gives back.
template <typename Settings> using KeyWriter = std::function<void(Settings &)>;

template <typename Settings> void addWriterColumns()
{
    QTest::addColumn<KeyWriter<Settings>>("write");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<KeyReader<Settings>>("read");
    QTest::addColumn<QVariant>("value");
}

template <typename Settings>
void addWriterRow(const char *name, KeyWriter<Settings> write, const char *section, const char *key,
                  const QString &stored, KeyReader<Settings> read, const QVariant &value)
{
    QTest::newRow(name) << write << QString::fromLatin1(section) << QString::fromLatin1(key) << stored << read << value;
}

template <typename Settings, typename Make> void checkWriterRow(Make make)
{
    QFETCH(KeyWriter<Settings>, write);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(KeyReader<Settings>, read);
    QFETCH(QVariant, value);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    Settings settings = make(path);
    write(settings);
    QCOMPARE(settings.ini().ReadSections(), QStringList{section});
    QCOMPARE(settings.ini().ReadSection(section), QStringList{key});
    QCOMPARE(settings.ini().ReadString(section, key, QStringLiteral("<none>")), stored);
    QCOMPARE(read(make(path)), value);
}

// Rows by key type: a text reads back as stored (trimmed), a path gets its
// default under the program folder, an integer reads 77, a Boolean its
// opposite.
template <typename S> KeyReader<S> reader(QString (S::*read)() const)
{
    return [read](const S &s) { return QVariant((s.*read)()); };
}

template <typename S> void textRow(const char *section, const char *key, QString (S::*read)() const, const char *def,
                                   const char *stored)
{
    addKeyRow<S>(section, key, reader(read), QString::fromUtf8(def), stored, QString::fromUtf8(stored).trimmed());
}

template <typename S> void pathRow(const char *section, const char *key, QString (S::*read)() const,
                                   const QString &def)
{
    addKeyRow<S>(section, key, reader(read), def, "/srv/igreja/", QStringLiteral("/srv/igreja/"));
}

template <typename S> void intRow(const char *section, const char *key, int (S::*read)() const, int def)
{
    addKeyRow<S>(section, key, [read](const S &s) { return QVariant((s.*read)()); }, def, "77", 77);
}

template <typename S> void boolRow(const char *section, const char *key, bool (S::*read)() const, bool def)
{
    addKeyRow<S>(section, key, [read](const S &s) { return QVariant((s.*read)()); }, def, def ? "0" : "1", !def);
}
