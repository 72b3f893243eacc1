/*
 * Checks the editing of simple reference tables, those with one name per row and sometimes a code,
 * first through the table object and then through the dialog built on it. Each test creates its
 * own database, inserts the rows it needs, opens the table and afterwards reads the database
 * directly, so that it sees what was really stored. The subjects are how new rows get their codes,
 * how a changed text key is carried into the tables that refer to it, and which references stop a
 * deletion. Questions to the user are answered beforehand through the scripted message service.
 */
#include "ReferenceTables.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/frames/TabelaBasica.h"
#include "core/frames/formIncluiTabelaBasica.h"
#include "core/services/ScriptedMessageService.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The database each test starts from, with the tables empty. Rows needed by a test are inserted
// before it calls tabela, which reads them. The directory is declared before the connection, so
// the connection is destroyed first and the file is no longer in use when the directory is
// removed.
struct Banco
{
    QTemporaryDir dir;
    JetConnection db;
    ScriptedMessageService messages;
    QStringList counted; // tables asked for a counter value
    // Raised before it is handed out, so the first code given is 41.
    int counter = 40;

    Banco()
    {
        const QString path = dir.filePath("Quorvelle.mdb");
        JetConnection::CreateDatabase(path);
        db.Open(path);
        // Only the columns that the tests and the reference checks look at. GrausDeInstrucao is
        // the one table here that numbers its own rows, which matters for the codes of new rows.
        for (const char *ddl : {
                 "Create Table Temas (Tema Text(50) Primary Key)",
                 "Create Table TemasEstudados (Codigo Integer, Tema Text(50), CodBibliografia Integer)",
                 "Create Table TemaXPalavraChave (Tema Text(50), PalavraChave Text(50))",
                 "Create Table MusicasXTemas (CodMusica Integer, Tema Text(50))",
                 "Create Table LeiturasXTemas (CodLeitura Integer, Tema Text(50))",
                 "Create Table Musicas (Codigo Integer, Forma Text(30), Compasso Text(10), Compasso2 Text(10), "
                 "Uso Text(255))",
                 "Create Table Formas (Forma Text(30) Primary Key)",
                 "Create Table Compassos (Compasso Text(10) Primary Key)",
                 "Create Table Naipes (Nome Text(30))",
                 "Create Table TiposCoro (Codigo Integer, Nome Text(30))",
                 "Create Table GruposTarefa (Codigo Integer, Nome Text(50))",
                 "Create Table TiposTarefa (Codigo Integer, CodGrupo Integer)",
                 "Create Table Bibliografias (Codigo Integer, Nome Text(50))",
                 "Create Table BibliografiasUtilizadas (CodBibliografia Integer)",
                 "Create Table GrausDeInstrucao (Codigo AutoIncrement, Nome Text(50))",
                 "Create Table Participantes (Codigo Integer, CodNivelInstrucao Integer)",
             })
            db.Execute(QString::fromUtf8(ddl));
        ReferenceTables::Create(db, {"PalavrasChave"});
    }

    // Gives back an opened table. The names must be set before Abre, which reads the rows by them.
    // The counter function keeps a pointer to this object, so the table must not outlive it.
    TabelaBasica tabela(const QString &table, const QString &field, bool hasCode = false)
    {
        TabelaBasica t(db, messages, [this](const QString &name) {
            counted << name;
            // 0 stands for a counter with no row for the table, here Bibliografias. Any other
            // table gets the next number.
            return name == QLatin1String("Bibliografias") ? 0 : ++counter;
        });
        t.SetNomeTabela(table);
        t.SetNomeCampo(field);
        t.SetPossuiCampoCodigo(hasCode);
        t.Abre();
        return t;
    }

    int count(const QString &sql, const QVariantMap &params = {}) { return db.Scalar(sql, params).toInt(); }
};

} // namespace

class tst_TabelaBasica : public QObject
{
    Q_OBJECT

private slots:
    void readsInNameOrder()
    {
        Banco b;
        b.db.Execute("Insert Into Formas (Forma) Values ('Valsa')");
        b.db.Execute("Insert Into Formas (Forma) Values ('Abertura')");
        TabelaBasica t = b.tabela("Formas", "Forma");
        // The rows were inserted in the opposite order, so row 0 holding "Abertura" shows that the
        // reading sorts by name. Localiza finds "Valsa" in spite of the capitals.
        QCOMPARE(t.RecordCount(), 2);
        QCOMPARE(t.Texto(0), QStringLiteral("Abertura"));
        QCOMPARE(t.Localiza("VALSA"), 1);
    }

    void unknownNamesNeverReachAStatement()
    {
        Banco b;
        TabelaBasica t(b.db, b.messages, {});
        // A table name becomes part of the SQL text and cannot be bound as a parameter, so Abre
        // must refuse one that is not a plain known name. That Temas is still there shows that the
        // second statement did not run.
        t.SetNomeTabela("Formas; Drop Table Temas");
        t.SetNomeCampo("Forma");
        QVERIFY_THROWS_EXCEPTION(DbError, t.Abre());
        QVERIFY(b.db.TableNames().contains("Temas"));
    }

    void codesOfNewRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("hasCode");
        QTest::addColumn<QString>("existing"); // an insert run first, or empty
        QTest::addColumn<int>("expected");     // the new row's code; 0 = none written
        QTest::addColumn<QStringList>("counted");
        // The counter is asked once and its first value, 41, becomes the code.
        QTest::newRow("counter table") << "GruposTarefa" << false << "" << 41 << QStringList{"GruposTarefa"};
        // The counter is asked but answers 0, so the code comes from the rows: the largest is 9,
        // the new one 10.
        QTest::newRow("counter without its row: largest plus one")
            << "Bibliografias" << false << "Insert Into Bibliografias (Codigo, Nome) Values (9, 'Velha')" << 10
            << QStringList{"Bibliografias"};
        // A table marked as having its own code field never asks the counter, as the empty list
        // shows: 5 is the largest code, so the new row gets 6.
        QTest::newRow("largest plus one") << "TiposCoro" << true
                                          << "Insert Into TiposCoro (Codigo, Nome) Values (5, 'Misto')" << 6
                                          << QStringList{};
        QTest::newRow("one when empty") << "TiposCoro" << true << "" << 1 << QStringList{};
        // The database does the numbering: the first row took 1 and the new one takes 2, again
        // without asking the counter.
        QTest::newRow("table's own numbering") << "GrausDeInstrucao" << false
                                               << "Insert Into GrausDeInstrucao (Nome) Values ('Primário')" << 2
                                               << QStringList{};
    }

    void codesOfNewRows()
    {
        QFETCH(QString, table);
        QFETCH(bool, hasCode);
        QFETCH(QString, existing);
        QFETCH(int, expected);
        QFETCH(QStringList, counted);
        Banco b;
        if (!existing.isEmpty())
            b.db.Execute(existing);
        TabelaBasica t = b.tabela(table, "Nome", hasCode);
        // The result is empty when the row was refused. Otherwise it holds the position of the new
        // row after reading again, which need not be the last.
        const auto row = t.Inclui("Novo registro");
        QVERIFY(row);
        QCOMPARE(t.Texto(*row), QStringLiteral("Novo registro"));
        QCOMPARE(b.db.Scalar(QString("Select Codigo From %1 Where Nome = 'Novo registro'").arg(table)).toInt(), expected);
        QCOMPARE(b.counted, counted);
    }

    void textKeyedTablesRefuseARepeatedText()
    {
        Banco b;
        b.db.Execute("Insert Into Formas (Forma) Values ('Valsa')");
        TabelaBasica t = b.tabela("Formas", "Forma");
        // The text is the key of this table, and "valsa" counts as the same as "Valsa". The
        // message repeats the text as it was typed.
        QVERIFY(!t.Inclui("valsa"));
        QCOMPARE(b.messages.lastText(), QStringLiteral("Já existe um registro com o texto \"valsa\"!"));
        // Blanks alone are no name. The count that follows covers both refusals.
        QVERIFY(!t.Inclui("   "));
        QCOMPARE(b.count("Select Count(*) From Formas"), 1);
    }

    void changingKeepsTheCode()
    {
        Banco b;
        b.db.Execute("Insert Into GruposTarefa (Codigo, Nome) Values (3, 'Limpeza')");
        b.db.Execute("Insert Into TiposTarefa (Codigo, CodGrupo) Values (1, 3)");
        TabelaBasica t = b.tabela("GruposTarefa", "Nome");
        // Other tables refer to this one by code, so a new name must leave code 3 as it was. The
        // reference in TiposTarefa then needs no change.
        const auto row = t.Altera(0, "Limpeza e conservação");
        QVERIFY(row);
        QCOMPARE(t.Registros().value(*row, "Codigo").toInt(), 3);
        QCOMPARE(b.count("Select Count(*) From TiposTarefa Where CodGrupo = 3"), 1);
    }

    // Here the text itself is the key, so changing it must also change the four tables that store
    // it. The row for "Fé" is the control: it must not move with the others.
    void renamingATextKeyCarriesItsReferences()
    {
        Banco b;
        b.db.Execute("Insert Into Temas (Tema) Values ('Graça')");
        b.db.Execute("Insert Into Temas (Tema) Values ('Fé')");
        b.db.Execute("Insert Into TemasEstudados (Codigo, Tema) Values (1, 'Graça')");
        b.db.Execute("Insert Into TemaXPalavraChave (Tema, PalavraChave) Values ('Graça', 'amor')");
        b.db.Execute("Insert Into MusicasXTemas (CodMusica, Tema) Values (7, 'Graça')");
        b.db.Execute("Insert Into LeiturasXTemas (CodLeitura, Tema) Values (8, 'Graça')");
        b.db.Execute("Insert Into MusicasXTemas (CodMusica, Tema) Values (9, 'Fé')");
        TabelaBasica t = b.tabela("Temas", "Tema");
        // The row is looked up by its text, since "Fé" sorts before "Graça". The position returned
        // is used for the next read because a new name can move the row.
        const auto row = t.Altera(t.Localiza("Graça"), "Graça de Deus");
        QVERIFY(row);
        QCOMPARE(t.Texto(*row), QStringLiteral("Graça de Deus"));
        const QVariantMap novo{{"T", QStringLiteral("Graça de Deus")}};
        QCOMPARE(b.count("Select Count(*) From TemasEstudados Where Tema = :T", novo), 1);
        QCOMPARE(b.count("Select Count(*) From TemaXPalavraChave Where Tema = :T", novo), 1);
        QCOMPARE(b.count("Select Count(*) From MusicasXTemas Where Tema = :T", novo), 1);
        QCOMPARE(b.count("Select Count(*) From LeiturasXTemas Where Tema = :T", novo), 1);
        QCOMPARE(b.count("Select Count(*) From MusicasXTemas Where Tema = 'Fé'"), 1);
        QCOMPARE(b.count("Select Count(*) From Temas Where Tema = 'Graça'"), 0);
    }

    // "amorosa" begins with "amor", so this test fails if links are replaced by a part of the word
    // instead of the whole. Two themes use "amor", hence the 2.
    void renamingAKeywordCarriesItsThemeLinks()
    {
        Banco b;
        b.db.Execute("Insert Into PalavrasChave (PalavraChave) Values ('amor')");
        b.db.Execute("Insert Into PalavrasChave (PalavraChave) Values ('amorosa')");
        b.db.Execute("Insert Into TemaXPalavraChave (Tema, PalavraChave) Values ('Graça', 'amor')");
        b.db.Execute("Insert Into TemaXPalavraChave (Tema, PalavraChave) Values ('Fé', 'amor')");
        b.db.Execute("Insert Into TemaXPalavraChave (Tema, PalavraChave) Values ('Fé', 'amorosa')");
        TabelaBasica t = b.tabela("PalavrasChave", "PalavraChave");
        QVERIFY(t.Altera(t.Localiza("amor"), "amor de Deus"));
        QCOMPARE(b.count("Select Count(*) From TemaXPalavraChave Where PalavraChave = 'amor de Deus'"), 2);
        QCOMPARE(b.count("Select Count(*) From TemaXPalavraChave Where PalavraChave = 'amorosa'"), 1);
        QCOMPARE(b.count("Select Count(*) From TemaXPalavraChave Where PalavraChave = 'amor'"), 0);
    }

    // A song stores two time signatures. One song has the changed value in the first column and
    // the other in the second, so a count of 2 means that both columns were followed.
    void renamingATimeSignatureCarriesBothSongColumns()
    {
        Banco b;
        b.db.Execute("Insert Into Compassos (Compasso) Values ('6/8')");
        b.db.Execute("Insert Into Musicas (Codigo, Compasso, Compasso2) Values (1, '6/8', '3/4')");
        b.db.Execute("Insert Into Musicas (Codigo, Compasso, Compasso2) Values (2, '4/4', '6/8')");
        TabelaBasica t = b.tabela("Compassos", "Compasso");
        QVERIFY(t.Altera(0, "6/8 comp"));
        QCOMPARE(b.count("Select Count(*) From Musicas Where Compasso = '6/8 comp' Or Compasso2 = '6/8 comp'"), 2);
    }

    // Each row gives the inserts to run and the message expected. Tables with several checks have
    // rows that fix their order or show that a later check is reached as well.
    void deleteReferenceChecks_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("message"); // empty: the delete goes on to the confirmation

        // Both references to the bibliography exist, but only the message of the first check may
        // appear.
        QTest::newRow("bibliography studied")
            << "Bibliografias" << "Nome"
            << QStringList{"Insert Into Bibliografias (Codigo, Nome) Values (2, 'Bíblia')",
                           "Insert Into TemasEstudados (Codigo, Tema, CodBibliografia) Values (1, 'x', 2)",
                           "Insert Into BibliografiasUtilizadas (CodBibliografia) Values (2)"}
            << "Você não pode excluir esta bibliografia porque existe(m) registro(s) de temas estudados que fazem "
               "referência a ela!";
        QTest::newRow("bibliography used, second check")
            << "Bibliografias" << "Nome"
            << QStringList{"Insert Into Bibliografias (Codigo, Nome) Values (2, 'Bíblia')",
                           "Insert Into BibliografiasUtilizadas (CodBibliografia) Values (2)"}
            << "Esta bibliografia não pode ser excluída porque já foi utilizada por 1 ou mais aulas em uma das turmas!";
        QTest::newRow("time signature in second column")
            << "Compassos" << "Compasso"
            << QStringList{"Insert Into Compassos (Compasso) Values ('3/4')",
                           "Insert Into Musicas (Codigo, Compasso, Compasso2) Values (1, '4/4', '3/4')"}
            << "Você não pode excluir este compasso porque ele está presente em uma ou mais músicas cadastradas!";
        // The usage text is searched for the name anywhere inside it: "Tenor" is found in
        // "Tenores", which is enough to stop the deletion.
        QTest::newRow("voice inside a longer usage word")
            << "Naipes" << "Nome"
            << QStringList{"Insert Into Naipes (Nome) Values ('Tenor')",
                           "Insert Into Musicas (Codigo, Uso) Values (1, 'Coro; Tenores e baixos')"}
            << "Você não pode excluir este tipo de voz porque ele está presente em uma ou mais músicas cadastradas!";
        // The code is given in the insert although the column numbers itself, so that the person
        // can refer to a known value, 4.
        QTest::newRow("schooling level in use")
            << "GrausDeInstrucao" << "Nome"
            << QStringList{"Insert Into GrausDeInstrucao (Codigo, Nome) Values (4, 'Médio')",
                           "Insert Into Participantes (Codigo, CodNivelInstrucao) Values (1, 4)"}
            << "Você não pode excluir este grau de instrução porque existe uma ou mais pessoas com este grau de "
               "instrução cadastrado no QUORVELLE!";
        // The theme has a keyword and a reading. The keyword check comes first, so the reading is
        // not mentioned.
        QTest::newRow("theme with keywords, checks in order")
            << "Temas" << "Tema"
            << QStringList{"Insert Into Temas (Tema) Values ('Paz')",
                           "Insert Into TemaXPalavraChave (Tema, PalavraChave) Values ('Paz', 'calma')",
                           "Insert Into LeiturasXTemas (CodLeitura, Tema) Values (1, 'Paz')"}
            << "Você não pode excluir este tema porque existe um ou mais palavras-chave relacionadas a ele!";
        // Themes are compared as a whole, unlike the voices above: a song under "Paz interior"
        // does not hold "Paz" back.
        QTest::newRow("theme of another name is free")
            << "Temas" << "Tema"
            << QStringList{"Insert Into Temas (Tema) Values ('Paz')",
                           "Insert Into MusicasXTemas (CodMusica, Tema) Values (1, 'Paz interior')"}
            << "";
        QTest::newRow("form not used") << "Formas" << "Forma"
                                       << QStringList{"Insert Into Formas (Forma) Values ('Valsa')"} << "";
    }

    void deleteReferenceChecks()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QStringList, setup);
        QFETCH(QString, message);
        Banco b;
        for (const QString &sql : setup)
            b.db.Execute(sql);
        TabelaBasica t = b.tabela(table, field);
        // Counts the calls made when a deletion is refused by a reference: one for each refusal.
        int refused = 0;
        t.SetAoRecusarExclusao([&refused] { ++refused; });
        // Prepared for every row, but used only where the deletion gets as far as the
        // confirmation. For a refused one, the single text recorded further down shows that no
        // question was put.
        b.messages.answerDialog(MessageService::mrYes);
        const auto row = t.Exclui(0);
        if (message.isEmpty()) {
            QVERIFY(row);
            QCOMPARE(b.messages.lastText(), QStringLiteral("Confirma a exclusão do registro corrente?"));
            QCOMPARE(t.RecordCount(), 0);
            // The result holds a value, so the deletion was done, and that value is -1 because no
            // row is left to stand on. An empty result would mean that nothing was deleted.
            QCOMPARE(*row, -1);
        } else {
            QVERIFY(!row);
            QCOMPARE(b.messages.texts(), QStringList{message});
            QCOMPARE(refused, 1);
            QCOMPARE(t.RecordCount(), 1);
        }
    }

    void deleteAnsweredNoKeepsTheRow()
    {
        Banco b;
        b.db.Execute("Insert Into Formas (Forma) Values ('Valsa')");
        TabelaBasica t = b.tabela("Formas", "Forma");
        b.messages.answerDialog(MessageService::mrNo);
        // An answer of No gives the same empty result as a refusal, and the count then shows that
        // the row is still stored.
        QVERIFY(!t.Exclui(0));
        QCOMPARE(b.count("Select Count(*) From Formas"), 1);
    }

    // Follows the dialog from browsing to inserting, back to browsing, then into a change that is
    // given up. The buttons and the read-only state of the name box have to move together with
    // Editando.
    void dialogStates()
    {
        Banco b;
        b.db.Execute("Insert Into Formas (Forma) Values ('Valsa')");
        // No counter function is given: Formas has no code column, so new rows need no number.
        TfrmIncluiTabelaBasica dialog(b.db, b.messages, {});
        dialog.SetNomeTabela("Formas");
        dialog.SetNomeCampo("Forma");
        dialog.SetTituloColuna("Forma");
        // Called directly because the dialog is never shown. This is what reads the rows and sets
        // the first state of the controls.
        dialog.FormShow();
        QVERIFY(dialog.btnOK()->isEnabled());
        QVERIFY(dialog.dbedtNome()->isReadOnly());
        QVERIFY(!dialog.actSalva()->isEnabled());
        QCOMPARE(dialog.dbedtNome()->text(), QStringLiteral("Valsa"));

        dialog.actNovo()->trigger();
        // OK stays off while a row is being edited, so the dialog cannot be accepted with a name
        // still unsaved.
        QVERIFY(!dialog.btnOK()->isEnabled());
        QVERIFY(!dialog.actNovo()->isEnabled());
        QVERIFY(!dialog.dbedtNome()->isReadOnly());
        dialog.dbedtNome()->setText("Bolero");
        dialog.actSalva()->trigger();
        QVERIFY(!dialog.Editando());
        QCOMPARE(dialog.Grade()->rowCount(), 2);
        // The current line must be that of the new row, which sorts before "Valsa" and so is not
        // the last one.
        QCOMPARE(dialog.Grade()->item(dialog.LinhaAtual(), 0)->text(), QStringLiteral("Bolero"));

        dialog.actAltera()->trigger();
        dialog.dbedtNome()->setText("Bolero lento");
        // The answer has to be waiting before FormCloseQuery asks its question.
        b.messages.answerDialog(MessageService::mrNo);
        QVERIFY(!dialog.FormCloseQuery()); // No keeps it open and editing
        QVERIFY(dialog.Editando());
        QVERIFY(b.messages.lastText().startsWith("Existe uma operação de inclusão ou alteração em andamento."));
        dialog.btnCancela()->click(); // discards without asking
        QVERIFY(!dialog.Editando());
        // The name saved earlier is still stored, so "Bolero lento" never reached the database.
        QCOMPARE(b.db.Scalar("Select Count(*) From Formas Where Forma = 'Bolero'").toInt(), 1);
    }
};

// The dialog test needs the QApplication that this macro creates together with main.
QTEST_MAIN(tst_TabelaBasica)
#include "tst_TabelaBasica.moc"
