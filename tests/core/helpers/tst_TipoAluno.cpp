/*
 * Checks the one-letter type given to a person in a team: V for someone who is not a member, P for
 * a teacher, L for a leader and M for any other member. The first test feeds function names
 * straight to the rule. The second stores teams, people and functions in a Jet database and asks
 * for the type by team and person, so the query is covered as well.
 */
#include "core/db/JetConnection.h"
#include "core/helpers/TipoAluno.h"

#include <QTemporaryDir>
#include <QTest>

class TestTipoAluno : public QObject
{
    Q_OBJECT

private slots:
    void tipoPelasFuncoes_data();
    void tipoPelasFuncoes();
    void retornaTipoAluno_data();
    void retornaTipoAluno();

private:
    // Lives as long as the test object, so the database made for the first row serves the later
    // ones.
    QTemporaryDir m_dir;
};

void TestTipoAluno::tipoPelasFuncoes_data()
{
    QTest::addColumn<QStringList>("funcoes");
    QTest::addColumn<bool>("membro");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("visitor") << QStringList() << false << u"V"_qs;
    // The empty name stands for a membership without a function; it must still give M, not V.
    QTest::newRow("plain member") << QStringList{QString()} << true << u"M"_qs;
    QTest::newRow("teacher") << QStringList{u"Professor"_qs} << true << u"P"_qs;
    QTest::newRow("teacher lower case") << QStringList{u"professora auxiliar"_qs} << true << u"P"_qs;
    QTest::newRow("leader") << QStringList{u"Lider"_qs} << true << u"L"_qs;
    QTest::newRow("leader accented lower case") << QStringList{u"líder de louvor"_qs} << true << u"L"_qs;
    // The leader comes first in the list, so stopping at the first match would give L.
    QTest::newRow("teacher wins over leader") << QStringList{u"Líder"_qs, QString(), u"Prof. titular"_qs} << true
                                              << u"P"_qs;
    QTest::newRow("other function") << QStringList{u"Aluno"_qs} << true << u"M"_qs;
    // Names are matched by how they begin, so a leader word further in does not count.
    QTest::newRow("leader not at the start") << QStringList{u"Vice-líder"_qs} << true << u"M"_qs;
}

void TestTipoAluno::tipoPelasFuncoes()
{
    QFETCH(QStringList, funcoes);
    QFETCH(bool, membro);
    QFETCH(QString, tipo);
    QCOMPARE(TipoAluno::TipoPelasFuncoes(funcoes, membro), tipo);
}

void TestTipoAluno::retornaTipoAluno_data()
{
    QTest::addColumn<int>("equipe");
    QTest::addColumn<int>("pessoa");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("teacher with a plain membership too") << 1 << 10 << u"P"_qs;
    QTest::newRow("leader") << 1 << 11 << u"L"_qs;
    QTest::newRow("plain member") << 1 << 12 << u"M"_qs;
    QTest::newRow("member with another function") << 1 << 13 << u"M"_qs;
    // Person 14 is a teacher in team 2 only; the query has to filter by team as well as by person.
    QTest::newRow("teacher of another team only") << 1 << 14 << u"V"_qs;
    QTest::newRow("same person in that team") << 2 << 14 << u"P"_qs;
    QTest::newRow("nobody") << 1 << 99 << u"V"_qs;
}

void TestTipoAluno::retornaTipoAluno()
{
    QFETCH(int, equipe);
    QFETCH(int, pessoa);
    QFETCH(QString, tipo);

    const QString path = m_dir.filePath(QStringLiteral("tipoaluno.mdb"));
    // Only the first row builds the file. The writing connection goes out of scope before the
    // read-only one is opened.
    if (!QFile::exists(path)) {
        JetConnection::CreateDatabase(path);
        JetConnection db;
        db.Open(path);
        db.Execute(u"CREATE TABLE Funcoes (Codigo INTEGER PRIMARY KEY, Nome TEXT)"_qs);
        db.Execute(u"CREATE TABLE EquipesXParticipantes (CodEquipesXParticipantes AutoIncrement PRIMARY KEY, "
                   "CodEquipe INTEGER, CodParticipante INTEGER, CodFuncao INTEGER)"_qs);
        db.Execute(u"INSERT INTO Funcoes (Codigo, Nome) VALUES (1, 'Professor(a)'), (2, 'Líder'), (3, 'Secretário')"_qs);
        // The NULL functions matter: person 12 has no other row, and a join that dropped it would
        // answer V instead of M.
        db.Execute(u"INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES "
                   "(1, 10, NULL), (1, 10, 1), (1, 11, 2), (1, 12, NULL), (1, 13, 3), (2, 14, 1)"_qs);
    }
    JetConnection db;
    db.Open(path, JetConnection::Mode::ReadOnly);
    QCOMPARE(TipoAluno::RetornaTipoAluno(db, equipe, pessoa), tipo);
}

QTEST_GUILESS_MAIN(TestTipoAluno)
#include "tst_TipoAluno.moc"
