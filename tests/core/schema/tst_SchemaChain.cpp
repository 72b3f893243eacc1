#include "support/SchemaFixture.h"

#include "core/schema/SchemaReference.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/UpgradeRecord.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The whole chain on a new database: the schema it leaves is the reference
// schema, a second start changes nothing, and a lost flag loses no data.
class TestSchemaChain : public QObject
{
    Q_OBJECT

private slots:
    void newDatabaseStartsBeforeTheFirstStep();
    void programFolderDatabaseIsTheNewDatabase();
    void wholeChainGivesTheReferenceSchema();
    void withEveryFlagSetNothingRuns();
    void lostFlagsLoseNothingUsersEntered();

private:
    static QStringList stepsBeforeLogin();
    static QByteArray digest(const QString &path);
    static void enterUserData(SchemaFixture &f);
    static void checkUserData(SchemaFixture &f);
    static QStringList tableProblems(SchemaFixture &f, const ReferenceTable &table);
    static QStringList columnProblems(SchemaFixture &f, const ReferenceTable &table);
    static QString indexText(const QString &name, const QString &columns, bool unique);
};

namespace {

const QStringList kFormerKeyColumns = {QStringLiteral("EquipesXParticipantes.CodEquipe"),
                                       QStringLiteral("EquipesXParticipantes.CodParticipante"),
                                       QStringLiteral("FaixasEtarias.Nome")};

} // namespace

QStringList TestSchemaChain::stepsBeforeLogin()
{
    return SchemaUpgrader::Keys().mid(0, 6);
}

QByteArray TestSchemaChain::digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void TestSchemaChain::newDatabaseStartsBeforeTheFirstStep()
{
    SchemaFixture f;
    QStringList expected;
    for (const ReferenceTable &table : SchemaReference::Tables()) {
        if (*table.step == '\0')
            expected << QString::fromUtf8(table.name);
    }
    QStringList tables = f.db().TableNames();
    expected.sort(Qt::CaseInsensitive);
    tables.sort(Qt::CaseInsensitive);
    QCOMPARE(tables, expected);
    QVERIFY(UpgradeRecord(f.db()).DoneSteps().isEmpty());
    QVERIFY(SchemaUpgrader::HasPendingSteps(f.db(), f.shared()));
    // The shapes the first steps convert.
    for (const char *column : {"EMail", "Eventual", "Externo", "CEP"})
        QVERIFY(f.HasColumn(QStringLiteral("Participantes"), QString::fromLatin1(column)));
    QVERIFY(f.HasColumn(QStringLiteral("Musicas"), QStringLiteral("Autor")));
    QVERIFY(f.HasColumn(QStringLiteral("Eventos"), QStringLiteral("CodEquipeSom")));
    QVERIFY(f.context().ddl.ExisteRelacionamento(QStringLiteral("MusicasRecursosReservados")));
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM TiposFuncao WHERE Codigo = 20")).toString(),
             QStringLiteral("Evangelização"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM GruposRecursoTecnico WHERE Codigo = 3")).toString(),
             QStringLiteral("Projeção de Imagens"));
}

void TestSchemaChain::programFolderDatabaseIsTheNewDatabase()
{
    const QString built = qEnvironmentVariable("QUORVELLE_BINARY_DIR") + QStringLiteral("/Quorvelle.mdb");
    if (!QFile::exists(built))
        QSKIP("the build has not written Quorvelle.mdb");
    SchemaFixture f;
    JetConnection db;
    db.Open(built, JetConnection::Mode::ReadOnly);
    QCOMPARE(db.TableNames(), f.db().TableNames());
    QVERIFY(UpgradeRecord(db).Exists());
    QVERIFY(UpgradeRecord(db).DoneSteps().isEmpty());
    for (const QString &table : db.TableNames())
        QCOMPARE(db.Fields(table).size(), f.db().Fields(table).size());
}

void TestSchemaChain::wholeChainGivesTheReferenceSchema()
{
    SchemaFixture f;
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    QCOMPARE(f.messages().texts(), QStringList());
    QStringList problems;
    for (const ReferenceTable &table : SchemaReference::Tables())
        problems << tableProblems(f, table);
    for (const QString &table : f.db().TableNames()) {
        if (!SchemaReference::Table(table))
            problems << QStringLiteral("table %1 left over").arg(table);
    }
    for (const QString &problem : std::as_const(problems))
        qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "the schema differs from the reference (warnings above)");
}

QStringList TestSchemaChain::tableProblems(SchemaFixture &f, const ReferenceTable &table)
{
    const QString name = QString::fromUtf8(table.name);
    if (!f.context().ddl.ExisteTabela(name))
        return {QStringLiteral("missing table %1").arg(name)};
    QStringList problems = columnProblems(f, table);
    QStringList actualKey;
    QStringList indexes;
    for (const JetIndex &index : f.db().IndexList(name)) {
        if (index.primary)
            actualKey = index.columns;
        else
            indexes << indexText(index.name, index.columns.join(QStringLiteral(", ")), index.unique);
    }
    const QStringList key = SchemaReference::KeyColumns(table);
    if (actualKey.join(QLatin1Char(',')).compare(key.join(QLatin1Char(',')), Qt::CaseInsensitive) != 0)
        problems << QStringLiteral("key of %1 is (%2), not (%3)")
                        .arg(name, actualKey.join(QStringLiteral(", ")), key.join(QStringLiteral(", ")));
    for (const ReferenceIndex *index : SchemaReference::IndexesOf(name)) {
        QString indexName = QString::fromUtf8(index->name);
        // Run in one start, step 20 made the song-name index and the later rebuild leaves it.
        if (name == QLatin1String("Musicas") && indexName == QLatin1String("NomeMusica"))
            indexName = QStringLiteral("Nome");
        const QString text = indexText(indexName, QString::fromUtf8(index->columns), index->unique);
        const qsizetype at = indexes.indexOf(QRegularExpression(
            QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
        if (at < 0)
            problems << QStringLiteral("missing index %1: %2").arg(name, text);
        else
            indexes.removeAt(at);
    }
    for (const QString &extra : std::as_const(indexes))
        problems << QStringLiteral("index %1: %2 left over").arg(name, extra);
    return problems;
}

QStringList TestSchemaChain::columnProblems(SchemaFixture &f, const ReferenceTable &table)
{
    const QString name = QString::fromUtf8(table.name);
    QHash<QString, JetField> fields;
    for (const JetField &field : f.db().Fields(name))
        fields.insert(field.name.toLower(), field);
    const QStringList key = SchemaReference::KeyColumns(table);
    QStringList problems;
    for (const ReferenceColumn *column : SchemaReference::ColumnsOf(name)) {
        const QString columnName = QString::fromUtf8(column->name);
        const QString expected = SchemaReference::TypeText(column->type, column->width);
        const JetField field = fields.take(columnName.toLower());
        // Key columns are required (AutoIncrement ones are by their nature), and
        // the columns of an older key stay so.
        const bool keyColumn = key.contains(columnName, Qt::CaseInsensitive) && column->type != JetType::AutoIncrement;
        const bool formerKey = kFormerKeyColumns.contains(name + QLatin1Char('.') + columnName);
        const bool required = column->notNull || keyColumn || (formerKey && field.required());
        if (field.name.isEmpty())
            problems << QStringLiteral("missing column %1.%2").arg(name, columnName);
        else if (field.type.jetName() != expected || field.required() != required)
            problems << QStringLiteral("%1.%2 is %3%4, not %5%6")
                            .arg(name, columnName, field.type.jetName(),
                                 field.required() ? QStringLiteral(" Not Null") : QString(), expected,
                                 required ? QStringLiteral(" Not Null") : QString());
    }
    for (const JetField &extra : std::as_const(fields))
        problems << QStringLiteral("column %1.%2 left over").arg(name, extra.name);
    return problems;
}

QString TestSchemaChain::indexText(const QString &name, const QString &columns, bool unique)
{
    return QStringLiteral("%1%2 (%3)").arg(unique ? QStringLiteral("unique ") : QString(), name, columns);
}

void TestSchemaChain::withEveryFlagSetNothingRuns()
{
    SchemaFixture f;
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    f.Close();
    const QByteArray before = digest(f.databasePath());
    f.Reopen();
    f.messages().clear();
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    QVERIFY(f.messages().texts().isEmpty());
    f.Close();
    QCOMPARE(digest(f.databasePath()), before);
}

void TestSchemaChain::enterUserData(SchemaFixture &f)
{
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, CodEquipePai, Virtual) VALUES (100, \"Igreja\", 0, \"N\")"));
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, CodEquipePai, Virtual) VALUES (101, \"Louvor\", 100, \"N\")"));
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Congrega) "
                             "VALUES (100, \"Igreja Irmã\", \"J\", \"R\", \"N\")"));
    f.Execute(QStringLiteral("INSERT INTO TiposEvento (Codigo, Nome, DiaDaSemana, Semanal) VALUES (100, \"Culto\", \"4\", \"S\")"));
    f.Execute(QStringLiteral("INSERT INTO Eventos (Codigo, CodTipoEvento, Nome, Pago) VALUES (100, 100, \"Santa Ceia\", \"S\")"));
    f.Execute(QStringLiteral("UPDATE TiposFuncao SET Nome = \"Música\", Grupo = 1 WHERE Codigo = 1"));
    f.Execute(QStringLiteral("INSERT INTO Musicas (Codigo, Nome, Tipo, NumHino) VALUES (100, \"Hino\", \"H\", \"000012\")"));
}

void TestSchemaChain::checkUserData(SchemaFixture &f)
{
    QCOMPARE(f.Value(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = 100")).toInt(), 0);
    QCOMPARE(f.Value(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = 101")).toInt(), 100);
    QCOMPARE(f.Value(QStringLiteral("SELECT TipoPessoa FROM Participantes WHERE Codigo = 100")).toString(), QStringLiteral("J"));
    QCOMPARE(f.Value(QStringLiteral("SELECT CodVinculo FROM Participantes WHERE Codigo = 100")).toString(), QStringLiteral("R"));
    QCOMPARE(f.Value(QStringLiteral("SELECT DiaDaSemana FROM TiposEvento WHERE Codigo = 100")).toString(), QStringLiteral("4"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM Eventos WHERE Codigo = 100")).toString(), QStringLiteral("Santa Ceia"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Pago FROM Eventos WHERE Codigo = 100")).toString(), QStringLiteral("S"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM TiposFuncao WHERE Codigo = 1")).toString(), QStringLiteral("Música"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Grupo FROM TiposFuncao WHERE Codigo = 1")).toInt(), 1);
    QCOMPARE(f.Value(QStringLiteral("SELECT NumHino FROM Musicas WHERE Codigo = 100")).toString(), QStringLiteral("000012"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Count(*) FROM TiposFuncao")).toInt(), 29);
}

void TestSchemaChain::lostFlagsLoseNothingUsersEntered()
{
    SchemaFixture f;
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    enterUserData(f);
    const QStringList lost = stepsBeforeLogin();
    for (const QString &flag : lost)
        f.SetFlag(flag, false);
    f.messages().clear();
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    checkUserData(f);
    QVERIFY(f.messages().texts().isEmpty());
    for (const QString &flag : lost)
        QVERIFY(f.shared().ReadBool(QStringLiteral("Correcoes"), flag, false));
    // A database that never kept its record runs the steps again.
    f.ForgetRecord();
    f.SetFlag(QStringLiteral("BD4"), false);
    f.SetFlag(QStringLiteral("BD5"), false);
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    checkUserData(f);
    QVERIFY(f.messages().texts().isEmpty());
}

QTEST_GUILESS_MAIN(TestSchemaChain)
#include "tst_SchemaChain.moc"
