/*
 * Checks the bulk numbering of people, contributors and assets on a temporary database, with the
 * settings files kept in the same folder. Each database test builds its own fixture, queues the
 * dialog answers, runs one action and reads the numbered column back. A successful run is also
 * recorded in settings, so the tests look there too, both after success and after refusal or
 * failure.
 */
#include "ReferenceTables.h"
#include "support/PrimeiraColuna.h"

#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SharedSettings.h"
#include "mainwindow/numbering/GeracaoAutomatica.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Member order matters: settings is built from dir, and the folder is removed only after the
// connection, session and generator declared below it have been destroyed.
struct Fixture
{
    Fixture() : settings(dir.path() + '/')
    {
        QFile ini(sharedPath());
        ini.open(QIODevice::WriteOnly);
        // A bare section header gives a shared file in which no numbering has been recorded yet.
        ini.write("[BD]\n");
        ini.close();
        JetConnection::CreateDatabase(dir.filePath("Quorvelle.mdb"));
        db.Open(dir.filePath("Quorvelle.mdb"));
        ReferenceTables::Create(db, {"Participantes", "Movimento", "RecursosTecnicos", "TiposRecursoTecnico",
                                     "GruposRecursoTecnico"});
        auto set = std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true);
        // The pointer is taken before ownership moves to the session. It stays valid as long as
        // sessao lives and lets a test change permissions later.
        permissoes = set.get();
        sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, "admin", "Maria"}, std::move(set));
        GeracaoAutomatica::Contexto c(*sessao, settings);
        c.messages = &messages;
        c.sharedIniPath = sharedPath();
        // Counts how often the generator asks for the people's data to be read again.
        c.releDadosPessoas = [this] { ++relidas; };
        geracao = std::make_unique<GeracaoAutomatica>(std::move(c));
    }

    QString sharedPath() const { return dir.filePath("QuorvelleRemoto.ini"); }
    // Builds a new object on each call, so a check does not depend on one created before the run.
    SharedSettings shared() const { return SharedSettings(sharedPath(), ProgramFolder(dir.path() + '/')); }

    void pessoas(int count)
    {
        // Person i gets code i * 10 and id "Ai", so with three people the codes are 10, 20 and 30.
        // Codes and running numbers therefore never coincide, and a mix-up would show.
        for (int i = 1; i <= count; ++i)
            db.Execute("INSERT INTO Participantes (Codigo, Nome, NumID, CodContribuinte) VALUES (:c, :n, :id, 'X')",
                       {{"c", i * 10}, {"n", QStringLiteral("Pessoa %1").arg(i)}, {"id", QStringLiteral("A%1").arg(i)}});
    }

    // Tests sort by Codigo in the SQL, so list positions match the order in which pessoas inserted
    // the rows.
    QStringList coluna(const QString &sql) { return PrimeiraColuna(db, sql); }

    QTemporaryDir dir;
    ScriptedMessageService messages;
    TMainSettings settings;
    JetConnection db;
    TPermissoesFixas *permissoes = nullptr;
    std::unique_ptr<TSessao> sessao;
    std::unique_ptr<GeracaoAutomatica> geracao;
    int relidas = 0;
};

} // namespace

class tst_GeracaoAutomatica : public QObject
{
    Q_OBJECT

private slots:
    void numerosIdentificadores();
    void falhaDesfazTudo();
    void codigosDeContribuinte();
    void numerosDePatrimonio();
    void semPermissaoOuSemConfirmacao();
    void somenteNaEstacaoPrincipal();
};

void tst_GeracaoAutomatica::numerosIdentificadores()
{
    Fixture f;
    f.pessoas(12);
    f.messages.answerDialog(MessageService::mrYes);
    QVERIFY(f.geracao->actGeraNumIdExecute());
    const QStringList ids = f.coluna("SELECT NumID FROM Participantes ORDER BY Codigo");
    QCOMPARE(ids.first(), QStringLiteral("0001"));
    // Numbers follow the code, not the name: sorted by name, "Pessoa 10" would come before "Pessoa
    // 2" and the last person would not get 12.
    QCOMPARE(ids.last(), QStringLiteral("0012"));
    QVERIFY(f.settings.JaGerouNumId());
    QVERIFY(f.shared().GeracaoAutomaticaNumId());
    QCOMPARE(f.relidas, 1);

    // A second run numbers from 1 again; a number longer than the width stays whole.
    f.settings.SetNumDigitosNumId(1);
    f.messages.answerDialog(MessageService::mrYes);
    QVERIFY(f.geracao->actGeraNumIdExecute());
    // mid(8) skips the first eight, leaving persons 9 to 12. With width 1 the 9 fits and 10 is
    // neither cut nor refused.
    QCOMPARE(f.coluna("SELECT NumID FROM Participantes ORDER BY Codigo").mid(8),
             QStringList({"9", "10", "11", "12"}));
}

// A database error in the middle leaves every number as it was and records nothing.
void tst_GeracaoAutomatica::falhaDesfazTudo()
{
    Fixture f;
    f.pessoas(6);
    // Fails on code 40, the fourth of six people. In SQLite, ABORT undoes just the failing
    // statement, so numbers written by earlier statements go back only if the whole transaction is
    // rolled back.
    f.db.ExecuteSqlite("CREATE TRIGGER Falha BEFORE UPDATE ON Participantes WHEN NEW.Codigo = 40 "
                       "BEGIN SELECT RAISE(ABORT, 'falha'); END");
    const QStringList before = f.coluna("SELECT NumID FROM Participantes ORDER BY Codigo");
    f.messages.answerDialog(MessageService::mrYes);
    QVERIFY(!f.geracao->actGeraNumIdExecute());
    QCOMPARE(f.coluna("SELECT NumID FROM Participantes ORDER BY Codigo"), before);
    QVERIFY(!f.settings.JaGerouNumId());
    QVERIFY(!f.shared().GeracaoAutomaticaNumId());
    QCOMPARE(f.messages.texts().size(), 2); // the question and the error
    // A transaction left open would hold up later work on this connection.
    QVERIFY(!f.db.InTransaction());
}

void tst_GeracaoAutomatica::codigosDeContribuinte()
{
    Fixture f;
    f.pessoas(4);
    int code = 0;
    // Person 30 appears twice and before person 10, and person 20 appears only with type "F".
    for (const auto &[origem, tipo] : QList<QPair<int, QString>>{{30, "P"}, {10, "P"}, {30, "P"}, {20, "F"}})
        f.db.Execute("INSERT INTO Movimento (Codigo, CodOrigem, TipoOrigem) VALUES (:c, :o, :t)",
                     {{"c", ++code}, {"o", origem}, {"t", tipo}});
    f.messages.answerDialog(MessageService::mrYes);
    QVERIFY(f.geracao->actGeraCodContribExecute());
    // People with a "P" movement are numbered once each, in code order: 10 gets 0001 and 30 gets
    // 0002. Persons 20 and 40 lose their old 'X' and end up blank.
    QCOMPARE(f.coluna("SELECT CodContribuinte FROM Participantes ORDER BY Codigo"),
             QStringList({"0001", "", "0002", ""}));
    QVERIFY(f.shared().GeracaoAutomaticaCodContrib());
}

void tst_GeracaoAutomatica::numerosDePatrimonio()
{
    Fixture f;
    f.db.Execute("INSERT INTO GruposRecursoTecnico (Codigo, Nome) VALUES (1, 'Espaço Físico'), (2, 'Imóveis'), "
                 "(3, 'Instrumentos')");
    f.db.Execute("INSERT INTO TiposRecursoTecnico (Codigo, Nome, CodGrupoRecurso) VALUES (1, 'Sala', 1), "
                 "(2, 'Casa', 2), (3, 'Violão', 3)");
    f.db.Execute("INSERT INTO RecursosTecnicos (Codigo, Nome, CodTipo, NumPat) VALUES (1, 'Violão B', 3, 'x'), "
                 "(2, 'Sala 1', 1, 'y'), (3, 'Casa pastoral', 2, 'z'), (4, 'Violão A', 3, 'w'), (5, 'Avulso', Null, 'v')");
    // The Yes lets the run start; the two No answers leave the room and the house without a
    // number.
    for (int answer : {MessageService::mrYes, MessageService::mrNo, MessageService::mrNo})
        f.messages.answerDialog(answer);
    QVERIFY(f.geracao->actGeraNumPatrimExecute());
    // Listed by code, but numbered by name: "Avulso" gets 1, "Violão A" 2 and "Violão B" 3. A
    // resource with no type still takes part, and the excluded ones have their old values blanked.
    QCOMPARE(f.coluna("SELECT NumPat FROM RecursosTecnicos ORDER BY Codigo"),
             QStringList({"00003", "", "", "00002", "00001"}));
    QVERIFY(f.settings.JaGerouNumPat());
}

void tst_GeracaoAutomatica::semPermissaoOuSemConfirmacao()
{
    Fixture f;
    f.pessoas(2);
    f.messages.answerDialog(MessageService::mrNo);
    QVERIFY(!f.geracao->actGeraNumIdExecute());
    // From here no answer is queued, so both actions have to be refused on permission alone,
    // before any confirmation.
    f.permissoes->SetTodas(false);
    QVERIFY(!f.geracao->actGeraNumIdExecute());
    QVERIFY(!f.geracao->actGeraNumPatrimExecute());
    QCOMPARE(f.coluna("SELECT NumID FROM Participantes ORDER BY Codigo"), QStringList({"A1", "A2"}));
    QVERIFY(!f.shared().GeracaoAutomaticaNumId());
}

void tst_GeracaoAutomatica::somenteNaEstacaoPrincipal()
{
    // Both conditions are needed: the flag must be true and the station type must be "P".
    QVERIFY(GeracaoAutomatica::Habilitado(true, "P"));
    QVERIFY(!GeracaoAutomatica::Habilitado(true, "S"));
    QVERIFY(!GeracaoAutomatica::Habilitado(false, "P"));
}

QTEST_GUILESS_MAIN(tst_GeracaoAutomatica)
#include "tst_GeracaoAutomatica.moc"
