/*
 * Stores a fixed list of nicknames through one reused JetCommand, then reads the column back and
 * checks each row against the list entry at the same index.
 */
#include "core/db/JetCommand.h"
#include "core/db/JetConnection.h"
#include "support/DbFixture.h"

#include <QTest>

// Texts down a long result that repeat, differ only in case or accents, or
// are empty or null: every row reads what it holds.
class TestJetResultTexts : public QObject
{
    Q_OBJECT

private slots:
    void everyRowReadsItsOwnText();
};

void TestJetResultTexts::everyRowReadsItsOwnText()
{
    DbFixture f;
    JetConnection &db = f.db();
    // Equal neighbours, a repeat after another text and near twins such as São and Sao would show
    // a row that reads another row's text.
    const QVariantList apelidos = {QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("Sa"), QStringLiteral("S"),
                                   QStringLiteral("São"), QStringLiteral("São"), QStringLiteral("Sao"),
                                   QStringLiteral("s"), QString(), QString(), QVariant(), QStringLiteral("S"),
                                   QStringLiteral("SS")};
    db.Execute(QStringLiteral("DELETE FROM Pessoas"));
    JetCommand insert(db, QStringLiteral("INSERT INTO Pessoas (Codigo, Nome, Apelido) VALUES (:c, :n, :a)"),
                      {QStringLiteral("c"), QStringLiteral("n"), QStringLiteral("a")});
    // Codigo follows the list index, so the ORDER BY below returns list order: index 10, the null,
    // is Codigo 11.
    for (int i = 0; i < apelidos.size(); ++i)
        insert.Execute({i + 1, QStringLiteral("Pessoa %1").arg(i + 1), apelidos.at(i)});
    const JetRecordset rs = db.Query(QStringLiteral("SELECT Apelido FROM Pessoas ORDER BY Codigo"));
    QCOMPARE(rs.RecordCount(), int(apelidos.size()));
    for (int i = 0; i < apelidos.size(); ++i) {
        const QVariant &read = rs.value(i, 0);
        // In Qt 6 a QVariant holding a null QString is not itself null, so both QString() entries
        // must come back as text.
        QCOMPARE(read.isNull(), apelidos.at(i).isNull());
        if (!read.isNull())
            QCOMPARE(read.toString(), apelidos.at(i).toString());
    }
}

QTEST_GUILESS_MAIN(TestJetResultTexts)
#include "tst_JetResultTexts.moc"
