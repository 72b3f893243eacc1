/*
 * Drives the song repertoire's actions through a test window and its database, covering hymnals,
 * Bible readings, themes, keywords and lyrics searches. A typical test selects a tree node, starts
 * an action, fills in the open edit record and saves. It then checks the node captions, the last
 * message and the stored rows together. Availability follows the selected node, so selection comes
 * before the action it enables. Replies to questions are queued before the action that asks them.
 * Highlighting and the book refusal rule are tested without this window.
 */
#include "support/JanelaMusical.h"

#include "core/db/JetConnection.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/framDBRTFQuorvelle.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "music/AcoesMusica.h"
#include "music/AcoesRepertorio.h"
#include "music/BandasMusicas.h"
#include "music/MarcadorDePalavraChave.h"
#include "music/RegistroMusicas.h"
#include "music/formIncluiPalavrasChave.h"
#include "music/formOrigemLeituraBiblica.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

using namespace NodeKind;
using M = MessageService;

namespace {

// Tree pages, handed to the window's constructor and to mostraArvore when a test moves to another
// page.
constexpr int kPaginaTemas = 3;
constexpr int kPaginaPalavras = 4;
constexpr int kPaginaHinarios = 6;

// Test window on a given tree page, with shortcuts for reaching the repertoire actions, creating
// songs with lyrics and reading captions. Each test builds its own on the stack.
struct Janela : JanelaMusical
{
    explicit Janela(int pagina) : JanelaMusical(pagina) {}

    AcoesRepertorio &rep() { return *musica.Musicas().Repertorio(); }

    // A song with a lyrics file of this text in the lyrics folder.
    int musicaComLetra(const QString &nome, const QString &letra, const QString &importado = "N")
    {
        // The song row comes first because its generated code is needed for the link row below.
        db.Execute("INSERT INTO Musicas (Nome, Tipo, Importada, TonalModal, MaiorMenor) VALUES (:n, 'C', 'N', 'T', 'M')",
                   {{"n", nome}});
        // Read before the next insert, which generates a code of its own.
        const int musica = int(db.LastInsertCode());
        const QString caminho = pasta("Letras") + nome + "_Letra.txt";
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the lyrics");
        // The stream is buffered and closes when f goes out of scope, so the text is complete on
        // disk only once this helper returns.
        f.write(letra.toUtf8());
        db.Execute("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado) VALUES (:p, 'L', :i)",
                   {{"p", caminho}, {"i", importado}});
        // The argument list is built before Execute runs, so LastInsertCode still gives the code
        // of the file row inserted just above, not of this link.
        db.Execute("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)",
                   {{"m", musica}, {"a", int(db.LastInsertCode())}});
        return musica;
    }

    // Captions of the direct children, in tree order. A null node gives an empty list, so a
    // missing group shows up as a failed comparison and not as a crash.
    QStringList legendas(NavTreeNode *node)
    {
        QStringList l;
        for (int i = 0; node && i < node->Count(); ++i)
            l << node->Item(i)->Text();
        return l;
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row.
class TestAcoesRepertorio : public QObject
{
    Q_OBJECT

private slots:
    void hymnalWithHymnsAndReadings();
    void readingChangedByAnotherStation_data();
    void readingChangedByAnotherStation();
    void themesKeywordsAndTheSearch();
    void keywordDialogHelpAndInsert();
    void songPageShowsTheFixtureSong();
    void keywordHighlighting_data();
    void keywordHighlighting();
    void readingSourcesBookChoice_data();
    void readingSourcesBookChoice();
    void readingSourcesWindow();
};

// Takes one hymnal through its whole life: insertion, front matter, publisher, a hymn, a reading
// and a refused deletion. The steps build on each other, so the hymn numbered 12 must exist before
// the reading tries that number.
void TestAcoesRepertorio::hymnalWithHymnsAndReadings()
{
    Janela j(kPaginaHinarios);
    NavTreeNode *raiz = j.arvore().FirstNode();
    j.seleciona(raiz);
    QVERIFY(j.rep().HabilitadaHinarioNovo());
    j.rep().actHinarioNovo();
    QCOMPARE(j.arvore().Selected()->Text(), QStringLiteral("Novo Hinário"));
    // State 1 marks the node while its insertion is open; after a successful save it goes back to
    // -1.
    QCOMPARE(j.arvore().Selected()->StateIndex(), 1);
    // A blank name stays in insertion with its message.
    j.rep().actHinarioSalva();
    QVERIFY(j.rep().Hinario().ativa);
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("O campo \"Nome do Hinário\" não pode estar vazio!"));
    // Fills the open edit record directly, in place of typing in the page's field.
    j.rep().Hinario().hinario.Nome = "Cantor Cristão";
    j.rep().actHinarioSalva();
    // This pointer is used until the end of the test, so the later saves have to keep the same
    // node in the tree.
    NavTreeNode *hinario = j.arvore().Selected();
    QCOMPARE(hinario->Text(), QStringLiteral("Cantor Cristão"));
    QCOMPARE(hinario->StateIndex(), -1);
    QVERIFY(hinario->Data()->Codigo() > 0);
    QVERIFY(j.rep().HabilitadaHinarioAlteraExclui());
    // Its front matter, typed on the page's tab while the hymnal is changed, is kept formatted.
    j.seleciona(hinario);
    auto *apresentacao = j.janela->findChild<TfraDBRTFQuorvelle *>(QStringLiteral("fraDBRTFQuorvelleHinarioApresentacao"));
    QVERIFY(apresentacao);
    // The editor is read-only while browsing, opens with actHinarioAltera and locks again after
    // the save.
    QVERIFY(apresentacao->rchedtDesc()->isReadOnly());
    j.rep().actHinarioAltera();
    QVERIFY(!apresentacao->rchedtDesc()->isReadOnly());
    apresentacao->rchedtDesc()->insertPlainText(QStringLiteral("Cantai ao Senhor"));
    j.rep().actHinarioSalva();
    // No WHERE is needed, as the test creates a single hymnal. The text typed was plain, yet the
    // stored value must be RTF.
    const QString rtf = j.db.Scalar("SELECT Apresentacao FROM Hinarios").toString();
    QVERIFY(rtf.startsWith(QStringLiteral("{\\rtf")) && rtf.contains(QStringLiteral("Cantai ao Senhor")));
    QVERIFY(apresentacao->rchedtDesc()->isReadOnly());
    // Its publisher: a legal person, chosen while changed, kept and shown back; none is a null code.
    j.db.Execute("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (501, 'Editora Sinodal', 'J')");
    // A natural person, type F, who must not be offered in the publisher list.
    j.db.Execute("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (502, 'Ana Souza', 'F')");
    j.seleciona(hinario);
    auto *editora = j.janela->findChild<QComboBox *>(QStringLiteral("cboEditora"));
    QVERIFY(editora);
    QVERIFY(!editora->isEnabled());
    QCOMPARE(editora->count(), 1);  // no publisher: nobody read until the list is opened
    j.rep().actHinarioAltera();
    QVERIFY(editora->isEnabled());
    editora->showPopup();
    QCOMPARE(editora->count(), 2);  // the legal persons alone, after the blank
    QCOMPARE(editora->itemText(1), QStringLiteral("Editora Sinodal"));
    editora->hidePopup();
    editora->setCurrentIndex(1);
    // In Qt, setCurrentIndex does not emit activated, which is kept for a user's choice, so the
    // test sends the signal itself.
    emit editora->activated(1);
    j.rep().actHinarioSalva();
    QCOMPARE(j.db.Scalar("SELECT CodEditora FROM Hinarios").toInt(), 501);
    j.seleciona(hinario);
    QCOMPARE(editora->currentText(), QStringLiteral("Editora Sinodal"));
    j.rep().actHinarioAltera();
    // Index 0 is the blank entry, which clears the publisher.
    emit editora->activated(0);
    j.rep().actHinarioSalva();
    // Clearing must store NULL, not a zero code; toInt would give 0 for both, hence isNull.
    QVERIFY(j.db.Scalar("SELECT CodEditora FROM Hinarios").isNull());

    // "Nova Música" on the hymnal: a hymn of this hymnal.
    j.seleciona(hinario);
    QVERIFY(j.acoes().HabilitadaNova());
    j.acoes().actMusicaNova();
    // The type H comes from the selected hymnal; the test never sets it.
    QCOMPARE(j.acoes().Musica().musica.Tipo, QStringLiteral("H"));
    j.acoes().Musica().musica.Nome = "Santo";
    j.acoes().Musica().musica.NumHino = "12";
    j.acoes().actMusicaSalva();
    // The number is padded with zeros to six digits when stored, so 12 becomes 000012, and the
    // hymn carries its hymnal's code.
    QCOMPARE(j.conta(QStringLiteral("SELECT Count(*) FROM Musicas WHERE Nome = 'Santo' AND Tipo = 'H' AND NumHino = "
                                    "'000012' AND CodHinario = %1")
                         .arg(hinario->Data()->Codigo())),
             1);

    // A reading: checks in order, the number taken by the hymn refused.
    j.seleciona(hinario);
    j.rep().actLeituraBiblicaInclui();
    QCOMPARE(j.arvore().Selected()->Text(), QStringLiteral("Nova Leitura Bíblica"));
    // The reference stays in use across the refused saves, which leave the same record open for
    // correction.
    TdmHinarios::Leitura &l = j.rep().Leitura().leitura;
    // 12 already belongs to the hymn and the title is still empty, so the message that follows
    // proves the title is checked before the number.
    l.Numero = "12";
    j.rep().actLeituraBiblicaSalva();
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("O título da leitura não pode estar vazio!"));
    l.Nome = "Salmo 23";
    l.Texto = "O Senhor é o meu pastor";
    l.Origem = "Sl 23.1-6";
    // With title, text and source filled in, only the number can stop the save. Hymns and readings
    // of one hymnal share a single numbering.
    j.rep().actLeituraBiblicaSalva();
    QCOMPARE(j.mensagens.lastText(),
             QStringLiteral("Já existe hino ou leitura bíblica cadastrada com o número 12 neste hinário !"));
    QVERIFY(j.rep().Leitura().ativa);
    // Stored as 000007, while the caption shows three digits: 007.
    l.Numero = "7";
    j.rep().actLeituraBiblicaSalva();
    NavTreeNode *leitura = j.arvore().Selected();
    QCOMPARE(leitura->Text(), QStringLiteral("007 - Salmo 23"));
    QVERIFY(leitura->HasChildren());
    QCOMPARE(j.conta("SELECT Count(*) FROM LeiturasBiblicas WHERE Numero = '000007' AND Importada = 'N'"), 1);
    // A new reading cancelled leaves nothing behind.
    j.seleciona(hinario);
    // Counted before the insertion adds its temporary node, so cancelling must bring the count
    // back to this value.
    const int antes = hinario->Count();
    j.rep().actLeituraBiblicaInclui();
    j.rep().actLeituraBiblicaCancela();
    QCOMPARE(hinario->Count(), antes);
    QCOMPARE(j.conta("SELECT Count(*) FROM LeiturasBiblicas"), 1);
    // The hymnal keeps its songs: its deletion is refused.
    j.seleciona(hinario);
    // The refusal must come even though the question is answered with yes.
    j.mensagens.answerDialog(M::mrYes);
    j.rep().actHinarioExclui();
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("Você não pode excluir este hinário porque ele possui música(s) "
                                                    "cadastradas pertencente(s) a ele!"));
    QCOMPARE(j.conta("SELECT Count(*) FROM Hinarios"), 1);
}

// Each row is what another station does to the reading while it is being edited here. The SQL
// receives the reading's code as :c.
void TestAcoesRepertorio::readingChangedByAnotherStation_data()
{
    QTest::addColumn<QString>("outra");
    QTest::addColumn<QStringList>("leituras");  // the hymnal's nodes once read again
    // The list holds the stored name, not the one typed locally. The stored number 000001 appears
    // as 1 in this caption.
    QTest::newRow("renamed") << "UPDATE LeiturasBiblicas SET Nome = 'Salmo 91' WHERE Codigo = :c"
                             << QStringList{"1 - Salmo 91"};
    // A deleted reading must leave no node behind, hence the empty list.
    QTest::newRow("deleted") << "DELETE FROM LeiturasBiblicas WHERE Codigo = :c" << QStringList{};
}

// The change is not saved; the edit ends and the hymnal shows its readings as
// stored now.
void TestAcoesRepertorio::readingChangedByAnotherStation()
{
    QFETCH(QString, outra);
    Janela j(kPaginaHinarios);
    j.db.Execute("INSERT INTO Hinarios (Nome, Importado) VALUES ('Cantor Cristão', 'N')");
    const int hinario = int(j.db.LastInsertCode());
    j.db.Execute("INSERT INTO LeiturasBiblicas (Numero, Nome, CodHinario, Texto, Origem, Importada) "
                 "VALUES ('000001', 'Salmo 23', :h, 'O Senhor é o meu pastor', 'Sl 23', 'N')",
                 {{"h", hinario}});
    const int leitura = int(j.db.LastInsertCode());
    // The rows were inserted straight into the database, so the tree is shown again to read them.
    j.mostraArvore(kPaginaHinarios);
    j.seleciona(j.arvore().FirstNode());
    NavTreeNode *noHinario = j.arvore().FirstNode()->Item(0);
    j.seleciona(noHinario);
    NavTreeNode *noLeitura = j.filho(noHinario, ntLeitura);
    QVERIFY(noLeitura);
    j.seleciona(noLeitura);
    QVERIFY(j.rep().HabilitadaLeituraAltera());
    j.rep().actLeituraBiblicaAltera();
    // This pending name must never reach the table; the last check of the test counts it there.
    j.rep().Leitura().leitura.Nome = "Salmo 24";

    // A second connection to the same database file plays the other station. Its change falls
    // between the start of the edit and the save, which is what the save has to detect.
    JetConnection estacao;
    estacao.Open(j.dir.filePath("Quorvelle.mdb"));
    estacao.Execute(outra, {{"c", leitura}});

    j.rep().actLeituraBiblicaSalva();
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("Esta leitura foi alterada ou excluída por outro usuário!"));
    // The edit must be closed, not left open for another try, since the record it was based on is
    // out of date.
    QVERIFY(!j.rep().Leitura().ativa);
    QVERIFY(j.rep().HabilitadaLeituraInclui());  // browsing the hymnal again
    QCOMPARE(j.arvore().Selected(), noHinario);
    QStringList leituras;
    // Only reading nodes are compared, so other kinds of children under the hymnal do not affect
    // the result.
    for (int i = 0; i < noHinario->Count(); ++i)
        if (noHinario->Item(i)->Kind() == ntLeitura)
            leituras << noHinario->Item(i)->Text();
    QTEST(leituras, "leituras");
    QCOMPARE(j.conta("SELECT Count(*) FROM LeiturasBiblicas WHERE Nome = 'Salmo 24'"), 0);
}

// Follows a theme from its keywords to the songs found by them. Keywords are created first, on
// their own page, because a theme can only be linked to existing ones and its search stays
// disabled until it has one.
void TestAcoesRepertorio::themesKeywordsAndTheSearch()
{
    Janela j(kPaginaPalavras);
    // Four songs, one for each case of the search for paz: a plain match, a match inside RAPAZ in
    // capitals, no match, and a match that must be skipped because its file is marked as imported.
    const int noite = j.musicaComLetra("Noite de Paz", "Noite de paz, noite de amor");
    j.musicaComLetra("Rapaz", "O RAPAZ partiu");
    j.musicaComLetra("Outra", "Nada aqui");
    j.musicaComLetra("Importada", "paz importada", "S");
    // Two keywords, the second from the question after the first.
    j.seleciona(j.arvore().FirstNode());
    j.rep().actPalavraChaveNova();
    j.rep().PalavraChave().texto = "paz";
    // Yes to the question after saving opens another insertion at once, so ativa is true again;
    // the no further down ends the series.
    j.mensagens.answerDialog(M::mrYes);
    j.rep().actPalavraChaveSalva();
    QVERIFY(j.rep().PalavraChave().ativa);
    j.rep().PalavraChave().texto = "luz";
    j.mensagens.answerDialog(M::mrNo);
    j.rep().actPalavraChaveSalva();
    QCOMPARE(j.legendas(j.arvore().FirstNode()), (QStringList{"paz", "luz"}));
    QCOMPARE(j.conta("SELECT Count(*) FROM PalavrasChave"), 2);

    j.mostraArvore(kPaginaTemas);
    j.seleciona(j.arvore().FirstNode());
    j.rep().actTemaNovo();
    j.rep().Tema().texto = "Paz";
    j.mensagens.answerDialog(M::mrNo);
    j.rep().actTemaSalva();
    NavTreeNode *tema = j.arvore().Selected();
    QCOMPARE(tema->Text(), QStringLiteral("Paz"));
    // No keyword yet: no search.
    QVERIFY(!j.rep().HabilitadaBuscaMusicas());
    j.arvore().Expand(tema);
    QCOMPARE(j.legendas(tema),
             (QStringList{"Músicas do Tema", "Leituras Bíblicas do Tema", "Palavras-Chave do Tema"}));
    j.seleciona(tema->Item(2));
    // Stands in for the keyword dialog and picks everything offered. A modal dialog would
    // otherwise wait here for a user.
    j.rep().SetEscolhePalavras([](const QStringList &todas) { return todas; });
    j.rep().actTemaNovaPalavraChave();
    // Listed as luz, paz, although paz was created first.
    QCOMPARE(j.legendas(tema->Item(2)), (QStringList{"luz", "paz"}));
    QCOMPARE(j.conta("SELECT Count(*) FROM TemaXPalavraChave WHERE Tema = 'Paz'"), 2);
    // Linked again: told, nothing written twice.
    j.rep().actTemaNovaPalavraChave();
    QCOMPARE(j.conta("SELECT Count(*) FROM TemaXPalavraChave WHERE Tema = 'Paz'"), 2);

    // The search: substring, case ignored, imported files skipped; twice keeps one group.
    j.seleciona(tema);
    QVERIFY(j.rep().HabilitadaBuscaMusicas());
    j.rep().actTemaBuscaMusicas();
    j.seleciona(tema);
    j.rep().actTemaBuscaMusicas();
    // Three fixed groups plus one of finds. A second search that added its own group would give
    // five.
    QCOMPARE(tema->Count(), 4);
    NavTreeNode *grupo = tema->Item(3);
    QCOMPARE(grupo->Text(), QStringLiteral("Musicas Encontradas"));
    QCOMPARE(j.legendas(grupo), (QStringList{"Noite de Paz", "Rapaz"}));
    QCOMPARE(j.arvore().Selected(), grupo);
    // A find added to the theme leaves the group; the group goes with its last find.
    j.seleciona(grupo->Item(0));
    j.rep().actMusicaCandidataIncluiNoTema();
    QCOMPARE(j.conta(QStringLiteral("SELECT Count(*) FROM MusicasXTemas WHERE Tema = 'Paz' AND CodMusica = %1").arg(noite)),
             1);
    // Item 0 is the group of the theme's songs, where the accepted find must now appear.
    QCOMPARE(j.legendas(tema->Item(0)), QStringList{"Noite de Paz"});
    QCOMPARE(j.legendas(grupo), QStringList{"Rapaz"});
    // Item 0 is now Rapaz, the last find. Accepting it removes the group, so grupo must not be
    // used after the next call.
    j.seleciona(grupo->Item(0));
    j.rep().actMusicaCandidataIncluiNoTema();
    QCOMPARE(tema->Count(), 3);
    // Linked songs are not offered again: nothing found.
    j.seleciona(tema);
    // Both matching songs are now linked to the theme, and the other two never qualified.
    j.rep().actTemaBuscaMusicas();
    QCOMPARE(tema->Count(), 3);
    QVERIFY(j.mensagens.lastText().startsWith(QStringLiteral("Não foi encontrada nenhuma letra nem harmonia")));
    // The theme keeps songs and keywords: its deletion is refused.
    j.seleciona(tema);
    j.mensagens.answerDialog(M::mrYes);
    j.rep().actTemaExclui();
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("Você não pode excluir este tema porque ele possui músicas relacionadas!"));
    // A keyword removed from the theme after the question.
    j.seleciona(tema->Item(2)->Item(0));
    j.mensagens.answerDialog(M::mrYes);
    j.rep().actPalavraChaveRemoveDoTema();
    QCOMPARE(j.conta("SELECT Count(*) FROM TemaXPalavraChave WHERE Tema = 'Paz' AND PalavraChave = 'luz'"), 0);
    QCOMPARE(j.legendas(tema->Item(2)), QStringList{"paz"});
}

// The keyword dialog of a theme: F1 opens its help page; the keywords chosen
// are linked to the theme and listed in its group.
void TestAcoesRepertorio::keywordDialogHelpAndInsert()
{
    Janela j(kPaginaTemas);
    j.db.Execute("INSERT INTO Temas (Tema) VALUES ('Graça')");
    for (const char *palavra : {"cruz", "perdão", "sangue"})
        j.db.Execute("INSERT INTO PalavrasChave (PalavraChave) VALUES (:p)", {{"p", QString::fromUtf8(palavra)}});
    j.mostraArvore(kPaginaTemas);
    j.seleciona(j.arvore().FirstNode());
    NavTreeNode *tema = j.arvore().FirstNode()->Item(0);
    j.seleciona(tema);
    // The action works on the theme's keyword group, so that node is selected before it is checked
    // and run.
    NavTreeNode *grupo = j.filho(tema, ntPalavrasChave);
    QVERIFY(grupo);
    j.seleciona(grupo);
    QVERIFY(j.rep().HabilitadaNoTema(ntPalavrasChave));
    QStringList oferecidas;
    // Queued before the action because actTemaNovaPalavraChave does not return while its modal
    // dialog is open. The dialog's own event loop runs this lambda, and oferecidas outlives it
    // since the action ends first.
    QTimer::singleShot(0, [&oferecidas] {
        auto *janela = qobject_cast<TfrmIncluiPalavrasChave *>(QApplication::activeModalWidget());
        // Without a dialog the list stays empty, and the comparison after the action fails.
        if (!janela)
            return;
        // The key goes to the list and not to the window, so help must also open while the list
        // has the focus.
        QTest::keyClick(janela->lstPalavrasChave(), Qt::Key_F1);
        for (int i = 0; i < janela->lstPalavrasChave()->count(); ++i)
            oferecidas << janela->lstPalavrasChave()->item(i)->text();
        // Two separate items are selected, skipping the middle one. This shows that several
        // keywords can be inserted at once and that only the selected ones are linked.
        janela->lstPalavrasChave()->item(0)->setSelected(true);
        janela->lstPalavrasChave()->item(2)->setSelected(true);
        janela->btnInsere()->click();
    });
    j.rep().actTemaNovaPalavraChave();
    QCOMPARE(j.paginasDeAjuda, QStringList{"Help/RelacionarTemasAPalavrasChave.htm"});
    QCOMPARE(oferecidas, (QStringList{"cruz", "perdão", "sangue"}));
    QCOMPARE(j.legendas(grupo), (QStringList{"cruz", "sangue"}));
    QCOMPARE(j.conta("SELECT Count(*) FROM TemaXPalavraChave WHERE Tema = 'Graça'"), 2);
}

// Selecting a song must bring up its page with the stored values, locked for browsing, and its
// file groups in the tree.
void TestAcoesRepertorio::songPageShowsTheFixtureSong()
{
    Janela j(5);
    const int codigo = j.musicaComLetra("Castelo Forte", "Castelo forte é nosso Deus");
    j.db.Execute("UPDATE Musicas SET PrimeiraLinha = 'Castelo forte é nosso Deus', AlturaOriginal = 'Sol' WHERE Codigo = :c",
                 {{"c", codigo}});
    j.seleciona(j.arvore().FirstNode());
    // Expands the group of all songs so that the song's node can be reached under the root.
    j.musica.Musicas().Bandas()->Expande(BandasMusicas::TodasAsMusicas);
    NavTreeNode *musica = j.arvore().FirstNode()->Item(0);
    j.seleciona(musica);
    QWidget *pagina = j.janela->findChild<QWidget *>(QStringLiteral("Musica"));
    QVERIFY(pagina);
    // Asks whether the page would be visible inside the window, whether or not the window itself
    // is on screen.
    QVERIFY(pagina->isVisibleTo(j.janela.get()));
    // Collects the text of all line edits, so the checks do not depend on which field holds which
    // value.
    QStringList textos;
    for (const QLineEdit *e : pagina->findChildren<QLineEdit *>())
        textos << e->text();
    QVERIFY(textos.contains(QStringLiteral("Castelo Forte")));
    QVERIFY(textos.contains(QStringLiteral("Castelo forte é nosso Deus")));
    // Browsing: nothing typed, and the authorship and usage lines change only while the song is edited.
    for (const QLineEdit *e : pagina->findChildren<QLineEdit *>())
        if (e->text() == QLatin1String("Castelo Forte"))
            QVERIFY(e->isReadOnly());
    for (const char *botao : {"btnAutoriaLetra", "btnAutoriaMusica", "btnUso"})
        QVERIFY(!pagina->findChild<QPushButton *>(QLatin1String(botao))->isEnabled());
    // Its file groups: the lyrics group counts the file.
    NavTreeNode *letras = Janela::filho(musica, ntLetras);
    QVERIFY(letras && letras->HasChildren());
    j.seleciona(letras);
    QCOMPARE(j.legendas(letras).size(), 1);
}

void TestAcoesRepertorio::keywordHighlighting_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<int>("marcadas");
    QTest::addColumn<QString>("grifado");  // "x" under each highlighted character
    // Matches start at 0 and 6; the three blanks between them stand for the untouched " e ".
    QTest::newRow("case ignored") << "Paz e PAZ" << "paz" << 2 << "xxx   xxx";
    QTest::newRow("inside a word") << "rapaz" << "paz" << 1 << "  xxx";
    // Matches start at 0 and 1, so the search must advance by one character after a hit, not by
    // the length of the word. Two hits cover three characters.
    QTest::newRow("overlapping") << "aaa" << "aa" << 2 << "xxx";
    QTest::newRow("absent") << "luz" << "paz" << 0 << "   ";
}

void TestAcoesRepertorio::keywordHighlighting()
{
    QFETCH(QString, texto);
    QFETCH(QString, palavra);
    QFETCH(int, marcadas);
    QFETCH(QString, grifado);
    QTextDocument doc;
    doc.setPlainText(texto);
    // The colour number keeps red in its lowest byte, so 0x0000FF must come out as pure red.
    const QTextCharFormat formato = MarcadorDePalavraChave::FormatoDePesquisa(0x0000FF, 14, true, false, true);
    QCOMPARE(formato.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(MarcadorDePalavraChave::MarcaPalavraChave(doc, palavra, formato), marcadas);
    QString visto;
    for (int i = 0; i < texto.size(); ++i) {
        QTextCursor c(&doc);
        // A cursor's charFormat describes the character before its position, so position i + 1
        // reads character i.
        c.setPosition(i + 1);
        // Underlining serves as the sign of a highlighted character, giving a string that can be
        // compared with the expected one.
        visto += c.charFormat().fontUnderline() ? QLatin1Char('x') : QLatin1Char(' ');
    }
    QCOMPARE(visto, grifado);
}

// An empty recusa means the book is accepted; otherwise it is the exact message expected.
void TestAcoesRepertorio::readingSourcesBookChoice_data()
{
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("sigla");
    QTest::addColumn<QString>("recusa");
    QTest::newRow("empty line, new book") << QStringList{"Sl 23"} << "" << "Jo" << "";
    // No line has been stored yet, so the text already typed is the only reason for this refusal.
    QTest::newRow("line typed") << QStringList{} << "3.16" << "Jo"
                                << "Você só poderá inserir um livro com a linha vazia.";
    QTest::newRow("book inside another line")
        << QStringList{"1Jo 4.8"} << "" << "Jo"
        << "O livro escolhido já foi incluído em alguma das linhas. Você deverá colocar todos os versículos de um "
           "mesmo livro na mesma linha.";
}

// The rule is a static function of its three arguments, so it can be checked without opening the
// window.
void TestAcoesRepertorio::readingSourcesBookChoice()
{
    QFETCH(QStringList, linhas);
    QFETCH(QString, linha);
    QFETCH(QString, sigla);
    QFETCH(QString, recusa);
    QCOMPARE(TfrmOrigemLeituraBiblica::RecusaDoLivro(linhas, linha, sigla), recusa);
}

// Adds a source through the window: new line, book chosen, verses typed, saved. The book list is
// enabled only between the new line and the save.
void TestAcoesRepertorio::readingSourcesWindow()
{
    Janela j(kPaginaHinarios);
    j.db.Execute("INSERT INTO LivrosBiblicos (Codigo, Nome, Testamento, Sigla) VALUES (1, 'Salmos', 'V', 'Sl')");
    j.db.Execute("INSERT INTO LivrosBiblicos (Codigo, Nome, Testamento, Sigla) VALUES (2, 'João', 'N', 'Jo')");
    QStringList gravadas;
    // Saving goes through this callback, which lets the test catch the lines without a reading in
    // the database.
    TfrmOrigemLeituraBiblica janela(*j.sessao, [&gravadas](const QStringList &l) { gravadas = l; });
    janela.Carrega({"Sl 23"});
    janela.actNovo()->trigger();
    QComboBox *livro = janela.dblkpcbbLivro();
    QVERIFY(livro->isEnabled());
    // Entries are looked up by their data, the book's abbreviation, so their order in the list
    // does not matter.
    livro->setCurrentIndex(livro->findData(QStringLiteral("Jo")));
    emit livro->activated(livro->currentIndex());
    // The abbreviation is put in with a trailing space, ready for chapter and verse to follow.
    QCOMPARE(janela.edtLinha()->text(), QStringLiteral("Jo "));
    janela.edtLinha()->setText("Jo 3.16");
    janela.actGrava()->trigger();
    // The callback receives the complete list, the loaded line first and the new one after it.
    QCOMPARE(gravadas, (QStringList{"Sl 23", "Jo 3.16"}));
    QVERIFY(!livro->isEnabled());
}

// Supplies main and the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAcoesRepertorio)
#include "tst_AcoesRepertorio.moc"
