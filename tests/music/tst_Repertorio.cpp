/*
 * Checks the rules for saving, deleting, linking and searching the repertoire, by running
 * TdmHinarios and TdmTemas against a test database, and the text handling of TListaDeLinhas and
 * TLinhaDeUso. A database test seeds its rows through RepertorioFixture, builds the module on the
 * fixture's session and sets the dialog answer before a call that asks a question. It then
 * compares the return value, the last message shown and the row counts, so that a refusal must
 * also leave the tables untouched. Messages are matched word for word, so rewording one in the
 * program means changing it here too.
 */
#include "support/RepertorioFixture.h"

#include "music/ListaDeLinhas.h"
#include "music/LinhaDeUso.h"
#include "music/dtmHinarios.h"
#include "music/dtmTemas.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using M = MessageService;
using Hinario = TdmHinarios::Hinario;
using Leitura = TdmHinarios::Leitura;
using Autor = TdmHinarios::Autor;
using G = TdmHinarios::Gravacao;

// Qt Test runs the private slots in the order declared here, and a slot whose name ends in _data
// fills the table for the slot of the same name without that ending. Tests that need records build
// their own RepertorioFixture, once for each data row, so rows and tests do not see one another's
// records and a slot can be moved or run alone.
class TestRepertorio : public QObject
{
    Q_OBJECT

private slots:
    void hymnalSaveChecks_data();
    void hymnalSaveChecks();
    void hymnalDeleteNamesItsReadings();
    void readingSaveChecks_data();
    void readingSaveChecks();
    void readingNumberPaddedAndCaptioned();
    void formsOfUseFollowTheReadings();
    void readingDeleteRefusedWhileInATheme();
    void centuries_data();
    void centuries();
    void authorSaveChecks();
    void changeMeetsAnotherStation_data();
    void changeMeetsAnotherStation();
    void authorDeleteRefusals_data();
    void authorDeleteRefusals();
    void authorshipLinesKeepTheirOrder();
    void themeAndKeywordSaveChecks_data();
    void themeAndKeywordSaveChecks();
    void themeDeleteRefusals_data();
    void themeDeleteRefusals();
    void keywordDeleteRefusedWhileInATheme();
    void themeLinksRefuseRepeats();
    void themeSongSearch_data();
    void themeSongSearch();
    void lineListModes_data();
    void lineListModes();
    void lineListDeleteAndMemo();
    void usageLines_data();
    void usageLines();
    void usageEntriesSplit_data();
    void usageEntriesSplit();
};

// The two "taken" rows expect the same text, as the uniqueness rule holds for inserts and edits
// alike. The last row guards the other side of it: a hymnal saved under its own name must not be
// counted as its own duplicate.
void TestRepertorio::hymnalSaveChecks_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("incluindo");
    QTest::addColumn<bool>("salvo");
    QTest::addColumn<QString>("mensagem");
    const QString repetido = "O campo \"Nome do Hinário\" já possui o valor \"Cantor Cristão\" em outro registro e não "
                             "pode se repetir! Modifique este campo e salve novamente.";
    QTest::newRow("blank") << "  " << true << false << "O campo \"Nome do Hinário\" não pode estar vazio!";
    QTest::newRow("taken on insert") << "Cantor Cristão" << true << false << repetido;
    QTest::newRow("taken by another on edit") << "Cantor Cristão" << false << false << repetido;
    QTest::newRow("new name") << "Hinário Adventista" << true << true << "";
    QTest::newRow("own name kept on edit") << "Harpa Cristã" << false << true << "";
}

// Two hymnals are stored first: the one whose name is taken, and the one that the edit rows
// change.
void TestRepertorio::hymnalSaveChecks()
{
    QFETCH(QString, nome);
    QFETCH(bool, incluindo);
    RepertorioFixture f;
    f.addHinario("Cantor Cristão");
    const int harpa = f.addHinario("Harpa Cristã");
    TdmHinarios dm(f.sessao());
    // Codigo 0 stands for a hymnal not yet stored. SalvaHinario has to put the new key into h,
    // since the reload at the end of this test looks the record up by h.Codigo.
    Hinario h{incluindo ? 0 : harpa, nome, {}, "N", {}};
    // The second argument is the record as it was read before the change, or nullopt for an
    // insert.
    QTEST(dm.SalvaHinario(h, incluindo ? std::nullopt : dm.CarregaHinario(harpa)) == G::Gravada, "salvo");
    QTEST(f.messages().lastText(), "mensagem");
    QFETCH(bool, salvo);
    // Only a successful insert adds a row, taking the count from 2 to 3. Refused saves and edits
    // leave it at 2, and in each case "Harpa Cristã" must still be there once, which shows that a
    // refused edit did not rename it.
    QCOMPARE(f.count("SELECT Count(*) FROM Hinarios"), salvo && incluindo ? 3 : 2);
    QCOMPARE(f.count("SELECT Count(*) FROM Hinarios WHERE Nome = 'Harpa Cristã'"), 1);
    if (salvo)
        QCOMPARE(dm.CarregaHinario(h.Codigo)->Nome, nome);
}

// One hymnal holds a song and the other holds only a reading, because the two block deletion
// differently: songs forbid it, while readings are deleted along with the hymnal once the user
// agrees.
void TestRepertorio::hymnalDeleteNamesItsReadings()
{
    RepertorioFixture f;
    TdmHinarios dm(f.sessao());
    const int comHino = f.addHinario("Cantor Cristão");
    const int soLeituras = f.addHinario("Salmos e Hinos");
    f.addMusica("Castelo Forte", comHino, "000323");
    const int leitura = f.addLeitura(soLeituras, "000001", "Salmo 23");
    f.exec("INSERT INTO LeiturasXTemas (CodLeitura, Tema) VALUES (:l, 'Paz')", {{"l", leitura}});

    // Answering No must keep both the hymnal and its reading, so the cascade may not start before
    // the answer is known.
    f.messages().answerDialog(M::mrNo);
    QVERIFY(!dm.ExcluiHinario(soLeituras, "Salmos e Hinos"));
    QCOMPARE(f.count("SELECT Count(*) FROM Hinarios"), 2);
    QCOMPARE(f.count("SELECT Count(*) FROM LeiturasBiblicas"), 1);

    // The answer is Yes here, so the refusal can only come from the song that belongs to the
    // hymnal.
    f.messages().answerDialog(M::mrYes);
    QVERIFY(!dm.ExcluiHinario(comHino, "Cantor Cristão"));
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Você não pode excluir este hinário porque ele possui música(s) cadastradas pertencente(s) a ele!"));

    // A hymnal with readings names them in its question, and they go with it.
    f.messages().answerDialog(M::mrYes);
    QVERIFY(dm.ExcluiHinario(soLeituras, "Salmos e Hinos"));
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("O hinário \"Salmos e Hinos\" possui 1 leitura(s) bíblica(s), que também serão excluídas com "
                            "seus temas relacionados. Confirma a exclusão do hinário e de suas leituras?"));
    // The hymnal with the song is the one left. The theme link has to go together with the
    // reading, or LeiturasXTemas would keep a row pointing to a reading that no longer exists.
    QCOMPARE(f.count("SELECT Count(*) FROM Hinarios"), 1);
    QCOMPARE(f.count("SELECT Count(*) FROM LeiturasBiblicas"), 0);
    QCOMPARE(f.count("SELECT Count(*) FROM LeiturasXTemas"), 0);
}

// The first four rows fill in one more field each time, which pins the order of the checks:
// number, title, text, references. With everything blank, only the message about the number is
// expected.
void TestRepertorio::readingSaveChecks_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("origem");
    QTest::addColumn<bool>("editaPropria");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("blank number first") << "" << "" << "" << "" << false << "O campo \"Número da leitura\" não pode estar vazio!";
    QTest::newRow("blank title") << "5" << "" << "" << "" << false << "O título da leitura não pode estar vazio!";
    QTest::newRow("blank text") << "5" << "Salmo 1" << " " << "" << false << "O texto da leitura não pode estar vazio!";
    QTest::newRow("blank references") << "5" << "Salmo 1" << "Bem-aventurado" << "" << false
                                      << "A referência bíblica da leitura não pode estar vazia!";
    // The stored number is "000007" and the one typed is "7", so the duplicate is found only if
    // both are brought to the same form before they are compared. The message shows the number as
    // typed.
    QTest::newRow("number of another reading") << "7" << "Salmo 1" << "t" << "Sl 1" << false
                                               << "Já existe hino ou leitura bíblica cadastrada com o número 7 neste hinário !";
    // Number 12 belongs to a song, not a reading: hymns and readings of one hymnal share a single
    // numbering.
    QTest::newRow("number of a hymn") << "12" << "Salmo 1" << "t" << "Sl 1" << false
                                      << "Já existe hino ou leitura bíblica cadastrada com o número 12 neste hinário !";
    QTest::newRow("number taken only in another hymnal") << "30" << "Salmo 1" << "t" << "Sl 1" << false << "";
    QTest::newRow("own number on edit") << "7" << "Salmo 23" << "t" << "Sl 23" << true << "";
}

// The seed has reading 7 and song 12 in the hymnal being edited, and reading 30 in another one.
// The rows of the data table rely on exactly these numbers.
void TestRepertorio::readingSaveChecks()
{
    QFETCH(QString, numero);
    QFETCH(bool, editaPropria);
    QFETCH(QString, mensagem);
    RepertorioFixture f;
    const int hinario = f.addHinario("Cantor Cristão");
    const int outro = f.addHinario("Harpa Cristã");
    const int propria = f.addLeitura(hinario, "000007", "Salmo 23");
    f.addMusica("Santo", hinario, "000012");
    f.addLeitura(outro, "000030", "Salmo 91");
    TdmHinarios dm(f.sessao());
    Leitura l;
    l.Codigo = editaPropria ? propria : 0;
    l.Numero = numero;
    QFETCH(QString, nome);
    QFETCH(QString, texto);
    QFETCH(QString, origem);
    l.Nome = nome;
    l.Texto = texto;
    l.Origem = origem;
    l.CodHinario = hinario;
    // There are 2 readings before the save. An accepted insert makes 3, while an accepted edit or
    // a refusal keeps 2.
    const int antes = f.count("SELECT Count(*) FROM LeiturasBiblicas");
    QCOMPARE(dm.SalvaLeitura(l, editaPropria ? dm.CarregaLeitura(propria) : std::nullopt) == G::Gravada,
             mensagem.isEmpty());
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(f.count("SELECT Count(*) FROM LeiturasBiblicas"), antes + (mensagem.isEmpty() && !editaPropria ? 1 : 0));
}

// Follows one number through its three forms: typed as "12", stored with six digits as "000012",
// and given back as "12" when loaded. The caption uses a form of its own with three digits, "012".
void TestRepertorio::readingNumberPaddedAndCaptioned()
{
    RepertorioFixture f;
    const int hinario = f.addHinario("Cantor Cristão");
    TdmHinarios dm(f.sessao());
    Leitura l;
    l.Numero = "12";
    l.Nome = "Salmo 23";
    l.Texto = "O Senhor é o meu pastor";
    l.Origem = "Sl 23.1-6";
    l.CodHinario = hinario;
    QCOMPARE(dm.SalvaLeitura(l, std::nullopt), G::Gravada);
    QCOMPARE(f.db().Scalar("SELECT Numero FROM LeiturasBiblicas").toString(), QStringLiteral("000012"));
    // Loading by l.Codigo works only because SalvaLeitura wrote the new key into l. Dereferencing
    // the optional without a test assumes that the save above succeeded.
    const Leitura lida = *dm.CarregaLeitura(l.Codigo);
    QCOMPARE(lida.Numero, QStringLiteral("12"));
    QCOMPARE(lida.Importada, QStringLiteral("N"));
    QCOMPARE(TdmHinarios::LegendaDaLeitura(lida), QStringLiteral("012 - Salmo 23"));
    QCOMPARE(dm.LeiturasDoHinario(hinario).size(), 1);
}

// With no readings stored, FormasDeUso offers 6 forms. Saving a reading with one of them still
// gives 6, but once a reading uses a form outside that list, the result holds just the forms found
// in the readings, here 2.
void TestRepertorio::formsOfUseFollowTheReadings()
{
    RepertorioFixture f;
    const int hinario = f.addHinario("Cantor Cristão");
    TdmHinarios dm(f.sessao());
    QCOMPARE(dm.FormasDeUso().size(), 6);
    Leitura l{0, "1", "Salmo 1", hinario, "t", "Sl 1", "Leitura bíblica responsiva", "N"};
    QCOMPARE(dm.SalvaLeitura(l, std::nullopt), G::Gravada);
    QCOMPARE(dm.FormasDeUso().size(), 6);  // a listed form keeps the list
    Leitura nova{0, "2", "Salmo 2", hinario, "t", "Sl 2", "Leitura dramatizada", "N"};
    QCOMPARE(dm.SalvaLeitura(nova, std::nullopt), G::Gravada);
    QCOMPARE(dm.FormasDeUso(), (QStringList{"Leitura bíblica responsiva", "Leitura dramatizada"}));
}

// Deleting a reading by itself is stricter than deleting its hymnal: a theme link blocks it even
// when the user answers Yes. Once the link is removed, the same call succeeds.
void TestRepertorio::readingDeleteRefusedWhileInATheme()
{
    RepertorioFixture f;
    const int hinario = f.addHinario("Cantor Cristão");
    const int leitura = f.addLeitura(hinario, "000001", "Salmo 23");
    f.exec("INSERT INTO LeiturasXTemas (CodLeitura, Tema) VALUES (:l, 'Paz')", {{"l", leitura}});
    TdmHinarios dm(f.sessao());
    f.messages().answerDialog(M::mrYes);
    QVERIFY(!dm.ExcluiLeitura(leitura));
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Você não pode excluir esta leitura bíblica porque ela possui tema(s) relacionado(s)!"));
    f.exec("DELETE FROM LeiturasXTemas");
    f.messages().answerDialog(M::mrYes);
    QVERIFY(dm.ExcluiLeitura(leitura));
    QCOMPARE(f.count("SELECT Count(*) FROM LeiturasBiblicas"), 0);
}

// A century n covers the years (n - 1) * 100 + 1 to n * 100, so 19 gives 1801-1900. Years are
// padded to four digits, as in 0401-0500 for the 5th. Text without a century number gives an empty
// period and no error.
void TestRepertorio::centuries_data()
{
    QTest::addColumn<QString>("seculo");
    QTest::addColumn<QString>("periodo");
    QTest::newRow("19th") << "(séc. 19)" << "(1801-1900)";
    QTest::newRow("5th, one digit") << "(séc. 5)" << "(0401-0500)";
    QTest::newRow("20th") << "(séc. 20)" << "(1901-2000)";
    QTest::newRow("21st") << "(séc. 21)" << "(2001-2100)";
    QTest::newRow("empty choice") << "" << "";
    QTest::newRow("not a century") << "(séc. x)" << "";
}

// RetornaPeriodo and Seculos are called on the class itself, so no fixture or session is needed.
void TestRepertorio::centuries()
{
    QFETCH(QString, seculo);
    QTEST(TdmHinarios::RetornaPeriodo(seculo), "periodo");
    QCOMPARE(TdmHinarios::Seculos().size(), 16);
}

// Covers three outcomes for an author: a blank name is refused outright, a repeated name is left
// to the user's answer, and an imported author cannot be changed.
void TestRepertorio::authorSaveChecks()
{
    RepertorioFixture f;
    TdmHinarios dm(f.sessao());
    Autor vazio{0, "  ", {}, {}, 0};
    QCOMPARE(dm.SalvaAutor(vazio, std::nullopt), G::Recusada);
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você não pode cadastrar um autor com o nome vazio!"));

    // PeriodoDosAnos builds the bracketed text from the two years, and the author's record keeps
    // it as it is: "(1707-1788)".
    Autor wesley{0, "Charles Wesley", TdmHinarios::PeriodoDosAnos("1707", "1788"), {}, 0};
    QCOMPARE(dm.SalvaAutor(wesley, std::nullopt), G::Gravada);
    QCOMPARE(dm.Autores().first().PeriodoVida, QStringLiteral("(1707-1788)"));

    // Two authors may share a name, but only when the user says so.
    Autor outro{0, "Charles Wesley", {}, "(séc. 18)", 0};
    f.messages().answerDialog(M::mrNo);
    QCOMPARE(dm.SalvaAutor(outro, std::nullopt), G::Recusada);
    QCOMPARE(f.messages().lastText(), QStringLiteral("Deseja cadastrar outro autor com o mesmo nome?\""));
    f.messages().answerDialog(M::mrYes);
    QCOMPARE(dm.SalvaAutor(outro, std::nullopt), G::Gravada);
    QCOMPARE(dm.Autores().size(), 2);

    // A nonzero IDHinario marks the author as imported. It is set directly in the table and then
    // copied to wesley, so that the record in memory agrees with the stored row.
    f.exec("UPDATE Autores SET IDHinario = 7 WHERE Codigo = :c", {{"c", wesley.Codigo}});
    wesley.IDHinario = 7;
    // The copy is taken after IDHinario is set and before the name changes, so it matches the
    // stored row. Otherwise the save could be turned down as another station's change, and the
    // import rule would not be what is tested.
    const Autor lido = wesley;
    wesley.Nome = "C. Wesley";
    QCOMPARE(dm.SalvaAutor(wesley, lido), G::Recusada);
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Você não pode alterar este autor porque ele foi incluído através da importação de um hinário!"));
    QCOMPARE(f.count("SELECT Count(*) FROM Autores WHERE Nome = 'C. Wesley'"), 0);
}

// Builds three rows for each of the three tables. A change or a deletion of the same record must
// stop the save, while a change to a different record must not, so the check has to compare single
// records and not the whole table. The %1 in the SQL is replaced by the table name inside the
// test.
void TestRepertorio::changeMeetsAnotherStation_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("outra");  // what the other station does to the row read here
    QTest::addColumn<int>("gravacao");
    QTest::addColumn<QString>("mensagem");
    const struct
    {
        const char *tabela;
        const char *mensagem;
    } registros[] = {{"Hinarios", "Este hinário foi alterado ou excluído por outro usuário!"},
                     {"LeiturasBiblicas", "Esta leitura foi alterada ou excluída por outro usuário!"},
                     {"Autores", "Este registro foi alterado ou excluído por outro usuário!"}};
    for (const auto &r : registros) {
        QTest::addRow("%s changed", r.tabela) << r.tabela << "UPDATE %1 SET Nome = 'Da outra estação' WHERE Codigo = :c"
                                              << int(G::AlteradaPorOutraEstacao) << r.mensagem;
        QTest::addRow("%s deleted", r.tabela) << r.tabela << "DELETE FROM %1 WHERE Codigo = :c"
                                              << int(G::AlteradaPorOutraEstacao) << r.mensagem;
        QTest::addRow("%s, another row changed", r.tabela)
            << r.tabela << "UPDATE %1 SET Nome = 'Da outra estação' WHERE Codigo <> :c" << int(G::Gravada) << "";
    }
}

// A change saved over a record that another station changed or deleted after
// this one read it is not written, and the other station's work stands.
void TestRepertorio::changeMeetsAnotherStation()
{
    QFETCH(QString, tabela);
    QFETCH(QString, outra);
    RepertorioFixture f;
    const int hinario = f.addHinario("Cantor Cristão");
    f.addHinario("Harpa Cristã");
    const int leitura = f.addLeitura(hinario, "000001", "Salmo 23");
    f.addLeitura(hinario, "000002", "Salmo 91");
    TdmHinarios dm(f.sessao());
    Autor wesley{0, "Charles Wesley", {}, {}, 0};
    Autor watts{0, "Isaac Watts", {}, {}, 0};
    QCOMPARE(dm.SalvaAutor(wesley, std::nullopt), G::Gravada);
    QCOMPARE(dm.SalvaAutor(watts, std::nullopt), G::Gravada);
    const QString desta = QStringLiteral("Desta estação");

    // Each record read when its change begins, then changed here.
    std::function<G()> salva;
    // Each branch sets codigo to the key of the record it read, so that the other station's SQL
    // hits that same record, or spares it in the rows that use <>.
    int codigo = 0;
    if (tabela == "Hinarios") {
        const std::optional<Hinario> lido = dm.CarregaHinario(codigo = hinario);
        // The record read is captured by value because it is local to this branch, while salva
        // runs after the branch has ended. Only dm, which outlives the call, is captured by
        // reference.
        salva = [&dm, lido, desta] {
            Hinario h = *lido;
            h.Nome = desta;
            return dm.SalvaHinario(h, lido);
        };
    } else if (tabela == "LeiturasBiblicas") {
        const std::optional<Leitura> lido = dm.CarregaLeitura(codigo = leitura);
        salva = [&dm, lido, desta] {
            Leitura l = *lido;
            l.Nome = desta;
            return dm.SalvaLeitura(l, lido);
        };
    } else {
        const Autor lido = dm.Autores().first();
        codigo = lido.Codigo;
        salva = [&dm, lido, desta] {
            Autor a = lido;
            a.Nome = desta;
            return dm.SalvaAutor(a, lido);
        };
    }

    // The other station must act between the read above and the call to salva below. If it acted
    // before the read, the record read would already hold its change and there would be no
    // conflict to detect.
    BancoDeTeste::Estacao estacao(f);
    estacao.db.Execute(outra.arg(tabela), {{"c", codigo}});
    // Both counts are taken after the other station's work and before the save. For a deleted
    // record they are 0 and 1, and they must stay so: a save that put the row back would raise the
    // row count to 2.
    const int daOutra = f.count(QStringLiteral("SELECT Count(*) FROM %1 WHERE Nome = 'Da outra estação'").arg(tabela));
    const int linhas = f.count(QStringLiteral("SELECT Count(*) FROM %1").arg(tabela));

    QTEST(int(salva()), "gravacao");
    QTEST(f.messages().lastText(), "mensagem");
    QFETCH(int, gravacao);
    // This station's name may appear in one row when the save is accepted and in none when it is
    // refused.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM %1 WHERE Nome = :n").arg(tabela), {{"n", desta}}),
             gravacao == int(G::Gravada) ? 1 : 0);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM %1 WHERE Nome = 'Da outra estação'").arg(tabela)), daOutra);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM %1").arg(tabela)), linhas);
}

// The first row has an author who is both imported and named in a lyric, and expects the import
// message, so that check comes before the search in the songs. The refusal rows answer Yes, which
// shows that the refusal does not depend on the user.
void TestRepertorio::authorDeleteRefusals_data()
{
    QTest::addColumn<int>("idHinario");
    QTest::addColumn<QString>("autoriaLetra");
    QTest::addColumn<QString>("autoriaMusica");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("excluido");
    QTest::addColumn<QString>("mensagem");
    const QString contido = "Você não pode excluir este autor porque ele está contido em registros de autoria de letras "
                            "ou músicas! Você poderá utilizar o relatório de autoria de músicas para verificar quais são "
                            "as músicas que contém seu nome como autor.Para isto, clique no menu "
                            "\"Relatórios/Músicas(Cadastro)/MúsicasXAutores\".";
    QTest::newRow("imported first") << 3 << "Isaac Watts (letra)" << "" << int(M::mrYes) << false
                                    << "Você não pode excluir este autor porque ele foi incluído através da importação de um hinário!";
    // The author counts as used when the name appears anywhere in the text, here between "Trad."
    // and ", adapt.". The next row does the same with the second line of a text of several lines.
    QTest::newRow("in lyrics, part of a longer line") << 0 << "Trad. Isaac Watts, adapt." << "" << int(M::mrYes) << false
                                                      << contido;
    QTest::newRow("in music") << 0 << "" << "Lowell Mason\r\nIsaac Watts" << int(M::mrYes) << false << contido;
    // With nothing against the deletion, the question itself is the last message, whatever the
    // answer. The song names another author here, which must not block the deletion.
    QTest::newRow("unused, No") << 0 << "Fanny Crosby" << "" << int(M::mrNo) << false
                                << "Confirma a exclusão do autor  \"Isaac Watts\"?";
    QTest::newRow("unused, Yes") << 0 << "" << "" << int(M::mrYes) << true << "Confirma a exclusão do autor  \"Isaac Watts\"?";
}

// The author is inserted by SQL so that the row can set IDHinario freely, and the single song
// carries both authorship texts. The author's row must be gone only when ExcluiAutor returns true.
void TestRepertorio::authorDeleteRefusals()
{
    QFETCH(int, idHinario);
    QFETCH(QString, autoriaLetra);
    QFETCH(QString, autoriaMusica);
    QFETCH(int, resposta);
    RepertorioFixture f;
    f.exec("INSERT INTO Autores (Nome, IDHinario) VALUES ('Isaac Watts', :i)", {{"i", idHinario}});
    const int codigo = f.db().Scalar("SELECT Codigo FROM Autores").toInt();
    const int musica = f.addMusica("Alegria");
    f.exec("UPDATE Musicas SET AutoriaLetra = :l, AutoriaMusica = :m WHERE Codigo = :c",
           {{"l", autoriaLetra}, {"m", autoriaMusica}, {"c", musica}});
    f.messages().answerDialog(resposta);
    TdmHinarios dm(f.sessao());
    QTEST(dm.ExcluiAutor(codigo), "excluido");
    QTEST(f.messages().lastText(), "mensagem");
    QFETCH(bool, excluido);
    QCOMPARE(f.count("SELECT Count(*) FROM Autores"), excluido ? 0 : 1);
}

// Fills an empty list, moves its last line to the top and checks that the order survives being
// joined into one text and split again.
void TestRepertorio::authorshipLinesKeepTheirOrder()
{
    RepertorioFixture f;
    QString autoria;
    TListaDeLinhas lista(f.messages(), {{}, TListaDeLinhas::CaixaAposExcluir::PrimeiraLinha, {},
                                        [&](const QStringList &l) { autoria = TListaDeLinhas::Junta(l); }});
    lista.Carrega({});
    for (const QString &linha : QStringList{"Martinho Lutero (1529)", "trad. J. E. von Hafe", "rev. 1990"}) {
        lista.Novo();
        QVERIFY(lista.Grava(linha));
    }
    // Index 2 is the last of the three lines. The first Sobe puts it between the other two and the
    // second puts it at the top. The selection moves with the line, otherwise the second call
    // would move a different one.
    lista.Seleciona(2);
    lista.Sobe();
    lista.Sobe();
    QVERIFY(!lista.PodeSubir());
    // OK hands the lines to the callback given in the options, which joins them with a carriage
    // return and line feed into autoria.
    lista.OK();
    QCOMPARE(autoria, QStringLiteral("rev. 1990\r\nMartinho Lutero (1529)\r\ntrad. J. E. von Hafe"));
    QCOMPARE(TListaDeLinhas::Separa(autoria), (QStringList{"rev. 1990", "Martinho Lutero (1529)", "trad. J. E. von Hafe"}));
}

// Themes and keywords follow the same two rules, blank and repeated, each with its own field name
// in the message.
void TestRepertorio::themeAndKeywordSaveChecks_data()
{
    QTest::addColumn<bool>("tema");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("blank theme") << true << " " << "O campo \"Tema\" não pode estar vazio!";
    QTest::newRow("theme taken") << true << "Paz" << "O valor \"Paz\" já foi cadastrado para o campo Tema!";
    QTest::newRow("new theme") << true << "Natal" << "";
    QTest::newRow("blank keyword") << false << "" << "O campo \"Palavra-Chave\" não pode estar vazio!";
    QTest::newRow("keyword taken") << false << "paz" << "O valor \"paz\" já foi cadastrado para o campo PalavraChave!";
    QTest::newRow("new keyword") << false << "graça" << "";
}

void TestRepertorio::themeAndKeywordSaveChecks()
{
    QFETCH(bool, tema);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    RepertorioFixture f;
    // This stores the theme "Paz" and also the keyword "paz", so both lists start with one entry
    // and an accepted save leaves two in the list concerned.
    f.addTema("Paz", {"paz"});
    TdmTemas dm(f.sessao());
    QCOMPARE(tema ? dm.SalvaTema(texto) : dm.SalvaPalavraChave(texto), mensagem.isEmpty());
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE((tema ? dm.Temas() : dm.PalavrasChave()).size(), mensagem.isEmpty() ? 2 : 1);
}

// Each row drops the use that decided the row before it, which fixes the order in which the uses
// are reported: songs, keywords, studies, readings. The order of the words inside a row has no
// effect, since the test only asks whether a word is present.
void TestRepertorio::themeDeleteRefusals_data()
{
    QTest::addColumn<QStringList>("usos");
    QTest::addColumn<QString>("mensagem");
    const QString musicas = "Você não pode excluir este tema porque ele possui músicas relacionadas!";
    const QString palavras = "Você não pode excluir este tema porque ele possui palavras-chave relacionadas!";
    const QString estudos = "Você não pode excluir este tema porque existe um ou mais estudos relacionados a ele!";
    const QString leituras = "Você não pode excluir este tema porque existe um ou mais leituras bíblicas relacionadas a ele!";
    QTest::newRow("songs first") << QStringList{"leitura", "estudo", "palavra", "musica"} << musicas;
    QTest::newRow("keywords before studies") << QStringList{"leitura", "estudo", "palavra"} << palavras;
    QTest::newRow("studied topic of a class") << QStringList{"leitura", "estudo"} << estudos;
    QTest::newRow("readings") << QStringList{"leitura"} << leituras;
    QTest::newRow("unused") << QStringList{} << "";
}

// Creates only the uses named in the row, then tries to delete the theme with the answer Yes.
void TestRepertorio::themeDeleteRefusals()
{
    QFETCH(QStringList, usos);
    QFETCH(QString, mensagem);
    RepertorioFixture f;
    f.addTema("Paz", usos.contains("palavra") ? QStringList{"paz"} : QStringList{});
    if (usos.contains("musica"))
        f.exec("INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (:m, 'Paz')", {{"m", f.addMusica("Paz do Céu")}});
    if (usos.contains("estudo"))
        f.exec("INSERT INTO TemasEstudados (Codigo, CodEquipe, Tema) VALUES (1, 1, 'Paz')");
    // No reading with code 1 is stored: the row in LeiturasXTemas alone is enough to hold the
    // theme back.
    if (usos.contains("leitura"))
        f.exec("INSERT INTO LeiturasXTemas (CodLeitura, Tema) VALUES (1, 'Paz')");
    TdmTemas dm(f.sessao());
    f.messages().answerDialog(M::mrYes);
    QCOMPARE(dm.ExcluiTema("Paz"), mensagem.isEmpty());
    // The question comes first and the refusal after it, so the user confirms before learning that
    // the theme is in use. That is why the first message is checked apart from the last one.
    QCOMPARE(f.messages().entries().first().text, QStringLiteral("Confirma a exclusão do tema \"Paz\"?"));
    if (!mensagem.isEmpty())
        QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(dm.Temas().size(), mensagem.isEmpty() ? 0 : 1);
}

// Uses one keyword that belongs to a theme and one that is loose. The first is refused even with
// Yes, the second goes only with Yes, and the list at the end must hold just the first.
void TestRepertorio::keywordDeleteRefusedWhileInATheme()
{
    RepertorioFixture f;
    f.addTema("Paz", {"paz"});
    f.exec("INSERT INTO PalavrasChave (PalavraChave) VALUES ('solta')");
    TdmTemas dm(f.sessao());
    f.messages().answerDialog(M::mrYes);
    QVERIFY(!dm.ExcluiPalavraChave("paz"));
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Você não pode excluir esta palavra-chave porque ela pertence a um ou mais temas!"));
    f.messages().answerDialog(M::mrNo);
    QVERIFY(!dm.ExcluiPalavraChave("solta"));
    f.messages().answerDialog(M::mrYes);
    QVERIFY(dm.ExcluiPalavraChave("solta"));
    QCOMPARE(dm.PalavrasChave(), QStringList{"paz"});
}

// Links a song, a reading and keywords to one theme, repeats the links, then removes them. A
// repeated link returns false and shows a message.
void TestRepertorio::themeLinksRefuseRepeats()
{
    RepertorioFixture f;
    f.addTema("Paz", {"paz"});
    f.exec("INSERT INTO PalavrasChave (PalavraChave) VALUES ('calma'), ('sossego')");
    const int musica = f.addMusica("Paz do Céu");
    const int leitura = f.addLeitura(f.addHinario("Cantor Cristão"), "000001", "Salmo 23");
    TdmTemas dm(f.sessao());
    QVERIFY(dm.AdicionaMusica("Paz", musica));
    QVERIFY(!dm.AdicionaMusica("Paz", musica));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você escolheu uma música que já foi incluída no tema selecionado!"));
    // Same song and same refusal, but the text differs from that of AdicionaMusica, so the two
    // methods cannot simply be merged into one without keeping both messages.
    QVERIFY(!dm.AdicionaMusicaEncontrada("Paz", musica));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Esta música já foi cadastrada para este tema!"));
    QVERIFY(dm.AdicionaLeitura("Paz", leitura));
    QVERIFY(!dm.AdicionaLeitura("Paz", leitura));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você escolheu uma leitura que já foi incluída no tema selecionado!"));

    // Cleared so that the list of texts checked below holds only what AdicionaPalavrasChave shows.
    f.messages().clear();
    // A repeated keyword in the middle does not stop the others: "calma" and "sossego" are added
    // and returned, and "paz" produces the only message.
    QCOMPARE(dm.AdicionaPalavrasChave("Paz", {"calma", "paz", "sossego"}), (QStringList{"calma", "sossego"}));
    QCOMPARE(f.messages().texts(), QStringList{"A palavra-chave \"paz\" já foi incluída no tema \"Paz\""});
    // The keywords come back in alphabetical order, not in the order of linking, in which "paz"
    // came first.
    QCOMPARE(dm.PalavrasChaveDoTema("Paz"), (QStringList{"calma", "paz", "sossego"}));

    dm.RemovePalavraChave("Paz", "calma");
    dm.RemoveMusica("Paz", musica);
    dm.RemoveLeitura("Paz", leitura);
    QCOMPARE(dm.PalavrasChaveDoTema("Paz"), (QStringList{"paz", "sossego"}));
    QVERIFY(dm.MusicasDoTema("Paz").isEmpty());
    QVERIFY(dm.LeiturasDoTema("Paz").isEmpty());
}

// Each song: "name|file kind|file name|imported|text" ("-" as text: no file on disk).
void TestRepertorio::themeSongSearch_data()
{
    // A song reaches the result when one of its files contains one of the theme's keywords. The
    // rows cover how text is matched, which files are read and how often a song may appear.
    QTest::addColumn<QStringList>("palavras");
    QTest::addColumn<QStringList>("arquivos");
    QTest::addColumn<QStringList>("achados");  // "song|file"
    // The result comes in order of song name, so "Calma" precedes "Sossego" although it was added
    // second. One file is plain text and the other RTF, and both are searched.
    QTest::newRow("any case") << QStringList{"paz"}
                              << QStringList{"Sossego|L|a.txt|N|Tenho PAZ", "Calma|H|b.rtf|N|Paz seja convosco"}
                              << QStringList{"Calma|b.rtf", "Sossego|a.txt"};
    QTest::newRow("inside a word") << QStringList{"paz"} << QStringList{"Rapaz|L|a.txt|N|O RAPAZ"}
                                   << QStringList{"Rapaz|a.txt"};
    // Case is ignored but accents are not: "graça" finds "GRAÇA" and passes over "GRACA".
    QTest::newRow("accents kept") << QStringList{"graça"} << QStringList{"A|L|a.txt|N|GRACA", "B|L|b.txt|N|GRAÇA"}
                                  << QStringList{"B|b.txt"};
    // Each song fails for one reason only: A is marked as imported, B has no file on disk, C is a
    // PDF and D has another file kind. The missing file must be passed over without breaking the
    // search.
    QTest::newRow("imported, missing, other kinds skipped")
        << QStringList{"paz"}
        << QStringList{"A|L|a.txt|S|paz", "B|L|b.txt|N|-", "C|L|c.pdf|N|paz", "D|P|d.txt|N|paz"} << QStringList{};
    // The files are tried as a.txt, b.txt, c.txt, although c.txt was added first. The first has no
    // keyword, the second matches and is reported, and the third must not add a second entry for
    // the song.
    QTest::newRow("first matching file in path order")
        << QStringList{"paz"} << QStringList{"A|H|c.txt|N|paz", "A|L|a.txt|N|nada", "A|L|b.txt|N|paz"}
        << QStringList{"A|b.txt"};
    // These are two separate songs in the database, yet names that differ only in case count as
    // one in the result, and the first file found stands for both.
    QTest::newRow("songs of the same name once") << QStringList{"paz"}
                                                 << QStringList{"Paz|L|a.txt|N|paz", "PAZ|L|b.txt|N|paz"}
                                                 << QStringList{"Paz|a.txt"};
    // The file holds both keywords, but it must be listed once and not once per keyword.
    QTest::newRow("first keyword found ends the file") << QStringList{"luz", "paz"} << QStringList{"A|L|a.txt|N|paz e luz"}
                                             << QStringList{"A|a.txt"};
    QTest::newRow("linked song not offered") << QStringList{"paz"} << QStringList{"Ligada|L|a.txt|N|paz"}
                                             << QStringList{};
}

// Turns each coded entry into a song, a file record and, unless the text is "-", a real file in a
// temporary folder that is removed when the test ends.
void TestRepertorio::themeSongSearch()
{
    QFETCH(QStringList, palavras);
    QFETCH(QStringList, arquivos);
    RepertorioFixture f;
    QTemporaryDir pasta;
    f.addTema("Paz", palavras);
    QHash<QString, int> musicas;
    for (const QString &a : arquivos) {
        const QStringList c = a.split('|');
        // Entries with the same name become several files of one song. The lookup is
        // case-sensitive, so "Paz" and "PAZ" still make two songs, as their row needs.
        if (!musicas.contains(c[0]))
            musicas[c[0]] = f.addMusica(c[0]);
        const QString caminho = pasta.filePath(c[2]);
        f.addArquivo(musicas[c[0]], caminho, c[1], c[3]);
        if (c[4] != "-") {
            QFile arquivo(caminho);
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            // RTF files get a minimal RTF wrapper and Latin-1 bytes, plain ones get UTF-8, so
            // accented text in a .txt row is searched as UTF-8.
            arquivo.write(c[2].endsWith(".rtf") ? ("{\\rtf1\\ansi " + c[4] + "}").toLatin1() : c[4].toUtf8());
        }
    }
    if (musicas.contains("Ligada"))
        f.exec("INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (:m, 'Paz')", {{"m", musicas["Ligada"]}});
    TdmTemas dm(f.sessao());
    QStringList achados;
    // Only the file name is compared, because the temporary folder has a different path on each
    // run.
    for (const TdmTemas::MusicaEmPotencial &m : dm.BuscaMusicas("Paz"))
        achados << m.Musica + "|" + QFileInfo(m.CaminhoArquivo).fileName();
    QTEST(achados, "achados");
}

// A script of the list's commands: "novo", "altera", "exclui", "grava:<text>",
// "cancela", "sel:<n>", "sobe", "desce".
void TestRepertorio::lineListModes_data()
{
    // Selections count from 0, and -1 means that no line is selected. While a line is being added
    // or changed only "G" and "C" are enabled; with nothing selected in reading mode only "N" and
    // "O" are.
    QTest::addColumn<QStringList>("inicio");
    QTest::addColumn<QStringList>("comandos");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<int>("selecionada");
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("botoes");  // N A E G C O ^ v as enabled
    QTest::newRow("shown") << QStringList{"a", "b"} << QStringList{} << QStringList{"a", "b"} << 0 << "Lendo"
                           << QStringList{} << "NAEOv";
    QTest::newRow("adding") << QStringList{"a"} << QStringList{"novo"} << QStringList{"a"} << 0 << "Incluindo"
                            << QStringList{} << "GC";
    QTest::newRow("added selects the last") << QStringList{"a", "b"} << QStringList{"novo", "grava:c"}
                                            << QStringList{"a", "b", "c"} << 2 << "Lendo" << QStringList{} << "NAEO^";
    QTest::newRow("blank line refused") << QStringList{} << QStringList{"novo", "grava:  "} << QStringList{} << -1
                                        << "Incluindo" << QStringList{"Você não pode incluir uma linha vazia!"} << "GC";
    // The text is replaced where it stood, at index 0, but the selection then goes to the last
    // line, index 1, and not to the changed one.
    QTest::newRow("changed in place") << QStringList{"a", "b"} << QStringList{"altera", "grava:A"}
                                      << QStringList{"A", "b"} << 1 << "Lendo" << QStringList{} << "NAEO^";
    // Both commands show their message and leave the list in "Lendo", so a failed change does not
    // open the editing mode.
    QTest::newRow("change of an empty list") << QStringList{} << QStringList{"altera", "exclui"} << QStringList{} << -1
                                             << "Lendo"
                                             << QStringList{"Não existe nenhum item na lista!",
                                                            "Não existe nenhum item na lista!"}
                                             << "NO";
    QTest::newRow("change with nothing selected") << QStringList{"a"} << QStringList{"sel:-1", "altera"}
                                                  << QStringList{"a"} << -1 << "Lendo"
                                                  << QStringList{"Não existe nenhum item selecionado!"} << "NO";
    QTest::newRow("cancel selects the last") << QStringList{"a", "b"} << QStringList{"altera", "cancela"}
                                             << QStringList{"a", "b"} << 1 << "Lendo" << QStringList{} << "NAEO^";
    QTest::newRow("first cannot go up") << QStringList{"a", "b"} << QStringList{"sobe"} << QStringList{"a", "b"} << 0
                                        << "Lendo" << QStringList{} << "NAEOv";
    // The list goes from a, b, c to b, a, c and then b, c, a. The third "desce" finds the line
    // already at the end and does nothing.
    QTest::newRow("moved down and kept selected") << QStringList{"a", "b", "c"} << QStringList{"desce", "desce", "desce"}
                                                  << QStringList{"b", "c", "a"} << 2 << "Lendo" << QStringList{} << "NAEO^";
    QTest::newRow("deleting the last line left") << QStringList{"a"} << QStringList{"exclui"} << QStringList{} << -1
                                                 << "Lendo" << QStringList{} << "NO";
    QTest::newRow("no moves while adding") << QStringList{"a", "b"} << QStringList{"sel:1", "novo", "sobe"}
                                           << QStringList{"a", "b"} << 1 << "Incluindo" << QStringList{} << "GC";
}

// Runs the script against a list built with empty options, so deleting asks nothing and no answer
// has to be set.
void TestRepertorio::lineListModes()
{
    QFETCH(QStringList, inicio);
    QFETCH(QStringList, comandos);
    ScriptedMessageService mensagens;
    TListaDeLinhas lista(mensagens, {});
    lista.Carrega(inicio);
    for (const QString &c : comandos) {
        // Takes everything after the first colon, so a text that itself contains colons arrives
        // whole. For commands without a colon it is empty and not used.
        const QString arg = c.section(':', 1);
        if (c == "novo")
            lista.Novo();
        else if (c == "altera")
            lista.Altera();
        else if (c == "exclui")
            lista.Exclui();
        else if (c.startsWith("grava:"))
            lista.Grava(arg);
        else if (c == "cancela")
            lista.Cancela();
        else if (c.startsWith("sel:"))
            lista.Seleciona(arg.toInt());
        else if (c == "sobe")
            lista.Sobe();
        else if (c == "desce")
            lista.Desce();
    }
    QTEST(lista.Linhas(), "linhas");
    QTEST(lista.Selecionada(), "selecionada");
    QTEST(lista.NomeDaOperacao(), "operacao");
    QTEST(mensagens.texts(), "mensagens");
    QString botoes;
    // The order of these pairs must match the order of letters in the "botoes" column, since the
    // enabled letters are joined and compared as one string.
    for (const auto &[letra, ligado] :
         QVector<QPair<QChar, bool>>{{'N', lista.PodeNovo()},   {'A', lista.PodeAlterar()}, {'E', lista.PodeExcluir()},
                                     {'G', lista.PodeGravar()}, {'C', lista.PodeCancelar()}, {'O', lista.PodeOK()},
                                     {'^', lista.PodeSubir()},  {'v', lista.PodeDescer()}})
        if (ligado)
            botoes += letra;
    QTEST(botoes, "botoes");
}

// Covers the optional parts of the list: the question before deleting, the check of a line before
// it is accepted, and the callback that receives the lines.
void TestRepertorio::lineListDeleteAndMemo()
{
    ScriptedMessageService mensagens;
    // The starting value is a marker: as long as it is still there, the callback has not run.
    QStringList memo = {"nunca gravado"};
    TListaDeLinhas::Opcoes opcoes{"Confirma a exclusão do item de autoria selecionado?",
                                  TListaDeLinhas::CaixaAposExcluir::PrimeiraLinha,
                                  [&](const QString &linha) {
                                      if (linha.contains("Watts"))
                                          return true;
                                      mensagens.ShowMessage("Você não pode incluir uma linha sem autor!");
                                      return false;
                                  },
                                  [&](const QStringList &l) { memo = l; }};
    TListaDeLinhas lista(mensagens, opcoes);
    lista.Carrega({"Isaac Watts", "Watts, adapt.", "Isaac Watts 1719"});
    // Deleting index 1 leaves two lines, and the selection ends on index 1 again, which is now the
    // last line.
    lista.Seleciona(1);
    mensagens.answerDialog(M::mrNo);
    QVERIFY(!lista.Exclui());
    QCOMPARE(lista.Linhas().size(), 3);
    mensagens.answerDialog(M::mrYes);
    QVERIFY(lista.Exclui());
    // The box shows the first line while the last is selected; the memo is
    // written only by "Grava" and "OK".
    QCOMPARE(lista.Caixa(), QStringLiteral("Isaac Watts"));
    QCOMPARE(lista.Selecionada(), 1);
    QCOMPARE(memo, QStringList{"nunca gravado"});
    lista.Novo();
    // The check given in the options refuses a line without "Watts". The list stays in
    // "Incluindo", so the next Grava can try again without another Novo, and only that one reaches
    // the memo.
    QVERIFY(!lista.Grava("Lowell Mason"));
    QCOMPARE(lista.Estado(), TListaDeLinhas::Operacao::Incluindo);
    QVERIFY(lista.Grava("Watts, rev."));
    QCOMPARE(memo, (QStringList{"Isaac Watts", "Isaac Watts 1719", "Watts, rev."}));

    // Without options there is no question, and after a deletion the box is left empty instead of
    // showing the first line.
    TListaDeLinhas semPergunta(mensagens, {});
    semPergunta.Carrega({"Sl 23.1", "Jo 3.16"});
    mensagens.clear();
    QVERIFY(semPergunta.Exclui());
    QVERIFY(mensagens.entries().isEmpty());
    QCOMPARE(semPergunta.Caixa(), QString());
    // Both kinds of line ending are accepted, and a line ending at the end of the text does not
    // produce an extra empty line.
    QCOMPARE(TListaDeLinhas::Separa("a\r\nb\nc\r\n"), (QStringList{"a", "b", "c"}));
}

// The type number selects the name before the arrow and also which fields may appear. An empty
// field is left out together with its label, so a line with nothing chosen ends right after the
// arrow and its space.
void TestRepertorio::usageLines_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("vozes");
    QTest::addColumn<QString>("acomp");
    QTest::addColumn<QString>("coro");
    QTest::addColumn<QString>("formacao");
    QTest::addColumn<QString>("linha");
    QTest::newRow("choir, nothing chosen") << 1 << "" << "" << "" << "" << "Coral --> ";
    // The double spaces are part of the format: the start "Coral --> " ends in a space, each field
    // begins with one, and " | " stands between fields.
    QTest::newRow("choir, voices and accompaniment") << 1 << "SATB" << "Órgão" << "" << ""
                                                     << "Coral -->  Vozes: SATB |  Acomp.: Órgão";
    // The voices are given but must not appear, because this type has no such field, whereas the
    // accompaniment is kept.
    QTest::newRow("congregational ignores voices") << 0 << "SATB" << "Piano" << "" << ""
                                                   << "Congregacional -->  Acomp.: Piano";
    QTest::newRow("instrumental") << 2 << "" << "" << "" << "Quarteto de cordas"
                                  << "Instrumental -->  Formação: Quarteto de cordas";
    QTest::newRow("others, all four") << 4 << "Uníssono" << "Violão" << "Infantil" << "Banda"
                                      << "Outros -->  Vozes: Uníssono |  Acomp.: Violão |  Tipo Coro: Infantil |  Formação: Banda";
}

// Passes the four fields to Monta for every type; leaving out those that do not apply is the job
// of Monta, not of its caller.
void TestRepertorio::usageLines()
{
    QFETCH(int, tipo);
    QFETCH(QString, vozes);
    QFETCH(QString, acomp);
    QFETCH(QString, coro);
    QFETCH(QString, formacao);
    QTEST(TLinhaDeUso::Monta(tipo, {{TLinhaDeUso::Vozes, vozes},
                                    {TLinhaDeUso::Acompanhamento, acomp},
                                    {TLinhaDeUso::TipoCoro, coro},
                                    {TLinhaDeUso::Formacao, formacao}}),
          "linha");
}

// A description goes in brackets after the line, with one more space before it. One made only of
// spaces counts as none, and the line is then stored unchanged.
void TestRepertorio::usageEntriesSplit_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("entrada");
    QTest::newRow("with description") << "Coral --> " << "Natal" << "Coral -->  (Natal)";
    QTest::newRow("blank description dropped") << "Vocal --> " << "  " << "Vocal --> ";
}

// Builds an entry from a line and its description, then takes it apart again with Separa.
void TestRepertorio::usageEntriesSplit()
{
    QFETCH(QString, linha);
    QFETCH(QString, descricao);
    QFETCH(QString, entrada);
    QCOMPARE(TLinhaDeUso::Entrada(linha, descricao), entrada);
    const auto [volta, desc] = TLinhaDeUso::Separa(entrada);
    // Separa keeps the space that Entrada puts before the bracket, so "Coral --> " comes back with
    // two spaces at the end. Code that compares the returned line with the first one has to allow
    // for this.
    QCOMPARE(volta, descricao.trimmed().isEmpty() ? linha : linha + " ");
    QCOMPARE(desc, descricao.trimmed());
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The include
// below is needed because a class with Q_OBJECT is defined in this .cpp file: without the moc
// output its meta-object code would be missing and the program would not link.
QTEST_GUILESS_MAIN(TestRepertorio)
#include "tst_Repertorio.moc"
