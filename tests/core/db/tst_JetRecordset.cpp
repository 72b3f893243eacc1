#include "core/db/DbError.h"
#include "core/db/JetCommand.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "support/DbFixture.h"

#include <QTest>

#include <limits>
#include <stdexcept>

// A result keeps SQLite's values and makes them into QVariants only when
// read: every kind of value reads back as the layer has always given it,
// through each way of reading and in a row read as the query steps, and long
// results and long texts read whole across the blocks they are kept in.
class TestJetRecordset : public QObject
{
    Q_OBJECT

private slots:
    void everyKindReadsAsBefore_data();
    void everyKindReadsAsBefore();
    void steppedRows();
    void longResultsReadWhole();
};

void TestJetRecordset::everyKindReadsAsBefore_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("null") << "NULL" << QVariant();
    QTest::newRow("integer") << "42" << QVariant::fromValue<qlonglong>(42);
    QTest::newRow("negative integer") << "-9000000000" << QVariant::fromValue<qlonglong>(-9000000000LL);
    QTest::newRow("largest integer") << "9223372036854775807"
                                     << QVariant::fromValue<qlonglong>(std::numeric_limits<qint64>::max());
    QTest::newRow("smallest integer") << "-9223372036854775807 - 1"
                                      << QVariant::fromValue<qlonglong>(std::numeric_limits<qint64>::min());
    QTest::newRow("double") << "-7.25" << QVariant(-7.25);
    QTest::newRow("text") << "'São João'" << QVariant(QStringLiteral("São João"));
    QTest::newRow("text beyond the basic plane") << "'\U0001D11E clave'" << QVariant(QStringLiteral("\U0001D11E clave"));
    QTest::newRow("empty text") << "''" << QVariant(QStringLiteral(""));
    QTest::newRow("digits kept as text") << "'0012'" << QVariant(QStringLiteral("0012"));
    QTest::newRow("blob") << "X'00FF41'" << QVariant(QByteArray("\x00\xff\x41", 3));
    QTest::newRow("empty blob") << "X''" << QVariant(QByteArray());
    QTest::newRow("date column") << "DataNasc" << QVariant(QDateTime(QDate(2008, 3, 5), QTime(0, 0), Qt::UTC));
    QTest::newRow("date column, not a date") << "'amanhã'" << QVariant(QStringLiteral("amanhã"));
    QTest::newRow("date text outside a date column") << "'2008-03-05 00:00:00'"
                                                     << QVariant(QStringLiteral("2008-03-05 00:00:00"));
}

void TestJetRecordset::everyKindReadsAsBefore()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    DbFixture f;
    JetConnection &db = f.db();
    // A date column holding what is no date comes back as its text.
    if (expression == u"'amanhã'") {
        db.ExecuteSqlite(QStringLiteral("UPDATE Pessoas SET DataNasc = 'amanhã' WHERE Codigo = 1"));
        expression = QStringLiteral("DataNasc");
    }
    const JetRecordset rs = db.QuerySqlite(
        QStringLiteral("SELECT Codigo, %1 AS Valor, Nome FROM Pessoas WHERE Codigo = 1").arg(expression));
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.columns(), (QStringList{"Codigo", "Valor", "Nome"}));
    const QVariant read = rs.value(0, 1);
    QCOMPARE(read.typeId(), expected.typeId());
    QCOMPARE(read.isNull(), expected.isNull());
    QCOMPARE(read, expected);
    if (expected.typeId() == QMetaType::QByteArray)
        QCOMPARE(read.toByteArray().isNull(), expected.toByteArray().isNull());
    if (expected.typeId() == QMetaType::QDateTime)
        QCOMPARE(read.toDateTime().timeSpec(), Qt::UTC);
    QCOMPARE(rs.value(0, QStringLiteral("valor")), expected);
    QCOMPARE(rs.isNull(0, 1), expected.isNull());
    QCOMPARE(rs.text(0, 1), expected.toString());
    QCOMPARE(rs.row(0), (QVector<QVariant>{1LL, expected, QStringLiteral("JOÃO PEDRO")}));
    QCOMPARE(rs.rows(), (QVector<QVector<QVariant>>{rs.row(0)}));
    // The same values given whole read the same.
    const JetRecordset given(rs.columns(), rs.rows());
    QCOMPARE(given.value(0, 1), expected);
    QCOMPARE(given.isNull(0, 1), expected.isNull());
    QCOMPARE(given.text(0, 1), expected.toString());
    // Stepped, the row reads as the result's.
    const int rows = db.QueryEach(
        QStringLiteral("SELECT Codigo, %1 AS Valor, Nome FROM Pessoas WHERE Codigo = 1").arg(expression), {},
        [&](const JetRow &row) {
            QCOMPARE(row.columns(), rs.columns());
            QCOMPARE(row.columnIndex(QStringLiteral("VALOR")), 1);
            QCOMPARE(row.kind(1), rs.kind(0, 1));
            QCOMPARE(row.value(1), expected);
            QCOMPARE(row.value(1).typeId(), expected.typeId());
            QCOMPARE(row.isNull(1), expected.isNull());
            QCOMPARE(row.text(1), expected.toString());
            QCOMPARE(row.bytes(1), rs.bytes(0, 1));
        });
    QCOMPARE(rows, 1);
}

void TestJetRecordset::steppedRows()
{
    DbFixture f;
    JetConnection &db = f.db();
    const QString sql = QStringLiteral("SELECT Codigo, Nome FROM Pessoas WHERE Codigo > :c ORDER BY Nome");
    const JetRecordset whole = db.Query(sql, {{"c", 0}});
    // Each row in its turn, the same statement run again inside the walk.
    QStringList names;
    int inner = 0;
    const int rows = db.QueryEach(sql, {{"c", 0}}, [&](const JetRow &row) {
        names << row.text(1);
        inner += db.QueryEach(sql, {{"c", row.value(0)}}, [](const JetRow &) {});
    });
    QCOMPARE(rows, whole.RecordCount());
    QStringList expected;
    for (int r = 0; r < whole.RecordCount(); ++r)
        expected << whole.text(r, 1);
    QCOMPARE(names, expected);
    QCOMPARE(inner, 1 + 2 + 3 + 4 + 5);
    // The connection's row limit holds; an error of the caller's stops the walk
    // and leaves the statement ready for its next run.
    db.SetRowLimit(2);
    QCOMPARE(db.QueryEach(sql, {{"c", 0}}, [](const JetRow &) {}), 2);
    db.SetRowLimit(0);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.QueryEach(sql, {{"c", 0}}, [](const JetRow &) {
        throw std::runtime_error("parou");
    }));
    QCOMPARE(db.QueryEach(sql, {{"c", 0}}, [](const JetRow &) {}), whole.RecordCount());
    // Statements with no fixed text of their own are read whole.
    QVERIFY_THROWS_EXCEPTION(DbError, db.QueryEach(QStringLiteral("TRANSFORM Sum(Valor) SELECT Pessoa FROM Vendas "
                                                                  "GROUP BY Pessoa PIVOT Mes"),
                                                   {}, [](const JetRow &) {}));
}

void TestJetRecordset::longResultsReadWhole()
{
    DbFixture f;
    JetConnection &db = f.db();
    // More cells than the blocks that double hold (the later ones are all
    // of one size), texts around the size of a block of bytes and one larger
    // than a block, among short ones.
    constexpr int kRows = 40000;
    const auto obs = [](int i) {
        switch (i <= 3000 ? i % 1000 : i % 1000 == 9 ? 9 : 0) {
        case 7: return QString(256 * 1024 - 3, QLatin1Char('x'));
        case 8: return QString(300 * 1024, QChar(0x00E7)); // ç, two bytes each
        case 9: return QString();
        default: return QStringLiteral("obs %1 ção").arg(i);
        }
    };
    {
        JetTransaction transaction(db);
        db.Execute(QStringLiteral("DELETE FROM Pessoas"));
        JetCommand insert(db, QStringLiteral("INSERT INTO Pessoas (Codigo, Nome, Obs, Valor) VALUES (:c, :n, :o, :v)"),
                          {QStringLiteral("c"), QStringLiteral("n"), QStringLiteral("o"), QStringLiteral("v")});
        for (int i = 1; i <= kRows; ++i)
            insert.Execute({i, QStringLiteral("Pessoa %1").arg(i), i % 1000 == 9 ? QVariant() : QVariant(obs(i)),
                            i % 3 == 0 ? QVariant() : QVariant(i / 4.0)});
        transaction.Commit();
    }
    JetRecordset copy;
    {
        const JetRecordset rs = db.Query(QStringLiteral("SELECT Codigo, Nome, Obs, Valor FROM Pessoas ORDER BY Codigo"));
        copy = rs; // outlives the result it was copied from
    }
    QCOMPARE(copy.RecordCount(), kRows);
    for (int r = 0; r < kRows; ++r) {
        const int i = r + 1;
        QCOMPARE(copy.value(r, 0).toInt(), i);
        QCOMPARE(copy.text(r, 1), QStringLiteral("Pessoa %1").arg(i));
        QCOMPARE(copy.isNull(r, 2), i % 1000 == 9);
        QCOMPARE(copy.text(r, 2), obs(i));
        if (i % 3 == 0)
            QVERIFY(copy.isNull(r, 3));
        else
            QCOMPARE(copy.value(r, 3).toDouble(), i / 4.0);
    }
    QCOMPARE(copy.rows().size(), kRows);
    QCOMPARE(copy.rows().at(kRows - 1).at(1).toString(), QStringLiteral("Pessoa %1").arg(kRows));
}

QTEST_GUILESS_MAIN(TestJetRecordset)
#include "tst_JetRecordset.moc"
