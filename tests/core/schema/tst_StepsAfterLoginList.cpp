/*
 * Holds the upgrade steps that run after the login to fixed expectations, so that a changed order,
 * message or flag fails here. The list from StepsAfterLogin() is compared with the runner's own
 * keys and then, step by step, with a table of literal values. A last test reads the saved queries
 * and checks the templates in the program folder. No step is executed and no database is opened.
 */
#include "core/schema/SavedQueries.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepsAfterLogin.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The list of the steps after the login as the runner receives it, and the
// files of the program folder that the steps read.
class TestStepsAfterLoginList : public QObject
{
    Q_OBJECT

private slots:
    void flagsInTheRunnersOrder();
    void shapesMessagesAndFatalSteps_data();
    void shapesMessagesAndFatalSteps();
    void everySavedQueryAndTemplateIsShipped();

private:
    // The tests read the source tree's copy of the files, found through the environment. Without
    // the variable the path is relative to the working directory.
    static QString programFolder()
    {
        return QDir(qEnvironmentVariable("QUORVELLE_SOURCE_DIR")).filePath(QStringLiteral("programfolder"));
    }
};

void TestStepsAfterLoginList::flagsInTheRunnersOrder()
{
    QStringList flags;
    for (const UpgradeStep &step : StepsAfterLogin())
        flags << step.flag;
    const QStringList keys = SchemaUpgrader::Keys();
    // The list has to equal the tail of the runner's keys from Versao203 on, so a step that is
    // added, removed or moved on one side only fails.
    QCOMPARE(flags, keys.mid(keys.indexOf(QStringLiteral("Versao203"))));
    QCOMPARE(flags.size(), 28);
    // A plain text sort would put 21110 before 2116, since their fourth characters are 1 and 6.
    QVERIFY(flags.indexOf(QStringLiteral("Versao2116")) < flags.indexOf(QStringLiteral("Versao21110")));
}

void TestStepsAfterLoginList::shapesMessagesAndFatalSteps_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fatal");
    QTest::addColumn<bool>("showErrorText");
    // Shapes travel through the data table as int, which needs no metatype registration for the
    // enum.
    const int t = int(UpgradeStep::Shape::Transactional);
    const int n = int(UpgradeStep::Shape::WithoutTransaction);
    const int s = int(UpgradeStep::Shape::Silent);
    const QString tail = QStringLiteral(". As alterações não puderam ser realizadas: ");
    // 203 and 231 have rows of their own: 203 has a space before the parenthesis, and 231 ends its
    // message without the error text. Only these two are fatal. With the groups below that makes 2
    // + 18 + 4 + 4 = 28 rows, one per step.
    QTest::newRow("203") << "203" << t << QStringLiteral("Erro na conversão do banco de dados (203)") + tail << true << true;
    QTest::newRow("231") << "231" << t << QStringLiteral("Não foi possível realizar as alterações (231)!") << true << false;
    for (const char *id : {"240", "250", "270", "2110", "30", "303", "304", "305", "307", "3071", "3072", "308",
                           "3081", "3085", "309", "3010", "3012", "3013"})
        QTest::newRow(id) << QString::fromLatin1(id) << t
                          << QStringLiteral("Erro na conversão do banco de dados(%1)").arg(QLatin1String(id)) + tail
                          << false << true;
    for (const char *id : {"220", "280", "290", "2100"})
        QTest::newRow(id) << QString::fromLatin1(id) << n << QString() << false << true;
    for (const char *id : {"2116", "21110", "21115", "21118"})
        QTest::newRow(id) << QString::fromLatin1(id) << s << QString() << false << true;
}

void TestStepsAfterLoginList::shapesMessagesAndFatalSteps()
{
    QFETCH(QString, id);
    QFETCH(int, shape);
    QFETCH(QString, message);
    QFETCH(bool, fatal);
    QFETCH(bool, showErrorText);
    for (const UpgradeStep &step : StepsAfterLogin()) {
        if (step.flag != QStringLiteral("Versao") + id)
            continue;
        QCOMPARE(int(step.shape), shape);
        QCOMPARE(step.errorMessage, message);
        QCOMPARE(step.fatal, fatal);
        QCOMPARE(step.showErrorText, showErrorText);
        QVERIFY(step.run);
        // Step 30 alone carries work for after the commit.
        QCOMPARE(bool(step.afterCommit), id == QStringLiteral("30"));
        // Returning at the match leaves QFAIL to be reached only when no step has the flag.
        return;
    }
    QFAIL("step missing");
}

void TestStepsAfterLoginList::everySavedQueryAndTemplateIsShipped()
{
    const QStringList names = SavedQueries::Step303() + SavedQueries::Step3072();
    QCOMPARE(names.size(), 66);
    // The set drops duplicates, so a name listed twice, within one step or across both, makes it
    // smaller than 66.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 66);
    for (const QString &name : names) {
        const QString path = SavedQueries::QueryFile(programFolder(), name);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QString text = SavedQueries::ReadText(path);
        QVERIFY(!text.trimmed().isEmpty());
        // The saved-query window refuses these words anywhere in a statement.
        for (const char *word : {"UPDATE", "ALTER", "INSERT", "DROP", "DELETE", "CREATE", "ANOTACOES", "TESTEMUNHO",
                                 "NECORACAO"})
            QVERIFY2(!text.toUpper().contains(QLatin1String(word)), qPrintable(name + u' ' + QLatin1String(word)));
    }
    QCOMPARE(SavedQueries::Step30Templates().size(), 4);
    for (const SavedQueries::Template &t : SavedQueries::Step30Templates())
        QVERIFY2(QFile::exists(QDir(programFolder()).filePath(t.arquivo)), qPrintable(t.arquivo));
}

QTEST_GUILESS_MAIN(TestStepsAfterLoginList)
#include "tst_StepsAfterLoginList.moc"
