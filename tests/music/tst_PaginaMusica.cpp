/*
 * Drives the song page inside a whole main window and checks that what the user gives in its
 * controls reaches the right places. Each test builds its own Janela, so database rows, settings
 * and messages start afresh. A test first puts a song in edit, with nova() or actMusicaAltera(),
 * since the page takes no changes while browsing. It then works the controls by object name and
 * compares the control with the record held in memory. The last test goes on to save, reads the
 * table and opens the song again.
 */
#include "support/JanelaMusical.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/framDBRTFQuorvelle.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "music/AcoesMusica.h"
#include "music/BandasMusicas.h"
#include "music/MusicSubsystem.h"
#include "music/PaginaMusica.h"
#include "music/RegistroMusicas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>

using M = MessageService;

namespace {

// The main window on the songs tree, with the song page and the tempo classes.
struct Janela : JanelaMusical
{
    // The base JanelaMusical is built before this body runs, so db is already open for the
    // inserts.
    Janela()
    {
        // Largo and Larghetto meet at 60, and the set as a whole runs from 40 to 208; the tempo
        // tests depend on these limits. The codes 4 and 8 differ from the rows' positions, so an
        // index taken for a code would show up. One hymnal is marked 'N' and the other 'S', the
        // mark that makes the page refuse it. The accent in 'Cantor Cristão' is why the text goes
        // through fromUtf8.
        for (const char *sql : {"INSERT INTO Andamentos (Codigo, Nome, Minimo, Maximo) VALUES (1, 'Largo', 40, 60)",
                                "INSERT INTO Andamentos (Codigo, Nome, Minimo, Maximo) VALUES (2, 'Larghetto', 60, 66)",
                                "INSERT INTO Andamentos (Codigo, Nome, Minimo, Maximo) VALUES (4, 'Andante', 76, 108)",
                                "INSERT INTO Andamentos (Codigo, Nome, Minimo, Maximo) VALUES (8, 'Prestissimo', 200, 208)",
                                "INSERT INTO Compassos (Compasso) VALUES ('4/4')",
                                "INSERT INTO Compassos (Compasso) VALUES ('3/4')",
                                "INSERT INTO Hinarios (Codigo, Nome, Importado) VALUES (1, 'Cantor Cristão', 'N')",
                                "INSERT INTO Hinarios (Codigo, Nome, Importado) VALUES (2, 'Kantoval', 'S')"})
            db.Execute(QString::fromUtf8(sql));
    }

    // Both lookups go by type and object name together and give null when nothing matches. Callers
    // use the pointer unchecked, so a control renamed on the page crashes the test instead of
    // failing a comparison.
    PaginaMusica *pagina() { return janela->findChild<PaginaMusica *>(QStringLiteral("Musica")); }
    template <class T> T *controle(const char *nome) { return pagina()->findChild<T *>(QString::fromLatin1(nome)); }
    // A reference to the record being edited in memory, not to the table, so a test sees the
    // effect of a control before any save.
    TdmMusicas::Musica &registro() { return acoes().Musica().musica; }

    // A new song from the songs root, on its page.
    void nova()
    {
        seleciona(arvore().FirstNode());
        acoes().actMusicaNova();
    }

    // Selecting everything first makes the typed keys replace the old text. keyClicks ends with
    // neither Enter nor a change of focus, so editingFinished is emitted by hand for the page to
    // take the value. An empty texto types nothing and leaves the old text in place.
    static void digita(QLineEdit *edit, const QString &texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        emit edit->editingFinished();
    }

    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it
    // is emitted here. The text must match an entry exactly; otherwise findText gives -1, the
    // combo loses its selection and activated(-1) is sent.
    static void escolhe(QComboBox *combo, const QString &texto)
    {
        combo->setCurrentIndex(combo->findText(texto));
        emit combo->activated(combo->currentIndex());
    }
};

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row, so
// every row gets a new window and database.
class TestPaginaMusica : public QObject
{
    Q_OBJECT

private slots:
    void tabsOfThePage();
    void tempoValueSetsItsClass_data();
    void tempoValueSetsItsClass();
    void tempoOutsideTheChosenClass_data();
    void tempoOutsideTheChosenClass();
    void kindTonalModalAndDeleteKey();
    void importedHymnalRefused();
    void importedSongsAndTheirLines_data();
    void importedSongsAndTheirLines();
    void everyTabSavedWithTheSong();
};

void TestPaginaMusica::tabsOfThePage()
{
    Janela j;
    QStringList abas;
    for (int i = 0; i < j.pagina()->Abas()->count(); ++i)
        abas << j.pagina()->Abas()->tabText(i);
    // Comparing whole lists checks the order and the number of tabs as well as their titles.
    QCOMPARE(abas, (QStringList{"Letra", "Música", "Copyright", "Histórico", "Base bíblica", "Observações"}));
}

void TestPaginaMusica::tempoValueSetsItsClass_data()
{
    QTest::addColumn<QString>("valor");
    // A QVariant column, because an empty variant is the expected result when no class takes the
    // value; an int could not tell that from a code of 0.
    QTest::addColumn<QVariant>("classe");
    // 60 closes Largo (40 - 60) and opens Larghetto (60 - 66), and the class that starts there
    // wins. 59 lies only in Largo, and 208 shows that the upper limit of the last class counts as
    // inside.
    QTest::newRow("60 is class 2") << "60" << QVariant(2);
    QTest::newRow("59 is class 1") << "59" << QVariant(1);
    QTest::newRow("208 is class 8") << "208" << QVariant(8);
    // One above the highest maximum, 208; the next row is one below the lowest minimum, 40.
    QTest::newRow("209 leaves it") << "209" << QVariant();
    QTest::newRow("39 leaves it") << "39" << QVariant();
}

void TestPaginaMusica::tempoValueSetsItsClass()
{
    QFETCH(QString, valor);
    QFETCH(QVariant, classe);
    Janela j;
    j.nova();
    Janela::digita(j.controle<QLineEdit>("dbedtAndamento"), valor);
    // The number is kept even when no class takes it: 209 stays in Andamento while CodAndamento
    // remains empty.
    QCOMPARE(j.registro().Andamento.toInt(), valor.toInt());
    QCOMPARE(j.registro().CodAndamento, classe);
    // The combo holds the class code as item data, so the list and the record are compared by
    // code, not by caption.
    QCOMPARE(j.controle<QComboBox>("dblcAndamento")->currentData(), classe);
}

void TestPaginaMusica::tempoOutsideTheChosenClass_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("aceito");
    // The two values stand on either side of Largo's maximum: 60 is still accepted, 61 is not.
    QTest::newRow("61 in Largo (40 - 60)") << "61" << false;
    QTest::newRow("60 in Largo (40 - 60)") << "60" << true;
}

void TestPaginaMusica::tempoOutsideTheChosenClass()
{
    QFETCH(QString, valor);
    QFETCH(bool, aceito);
    Janela j;
    j.nova();
    QLineEdit *andamento = j.controle<QLineEdit>("dbedtAndamento");
    // Typed without digita(), so no editingFinished is emitted by hand. With it, 60 would already
    // have set class 2, as the test above shows, before Largo is chosen.
    QTest::keyClicks(andamento, valor);
    Janela::escolhe(j.controle<QComboBox>("dblcAndamento"), "Largo (40 - 60)");
    QCOMPARE(j.mensagens.lastText(),
             aceito ? QString()
                    : QStringLiteral("O valor do andamento está fora da faixa escolhida. Digite-o novamente ou deixe-o "
                                     "em branco."));
    // With 61 the class code, the text and the value are all emptied together; with 60 the record
    // takes class 1, although the value alone would lead to class 2.
    QCOMPARE(j.registro().CodAndamento, aceito ? QVariant(1) : QVariant());
    QCOMPARE(andamento->text(), aceito ? valor : QString());
    QCOMPARE(j.registro().Andamento.isNull(), !aceito);
    // The class chosen stays shown.
    QCOMPARE(j.controle<QComboBox>("dblcAndamento")->currentText(), QStringLiteral("Largo (40 - 60)"));
}

void TestPaginaMusica::kindTonalModalAndDeleteKey()
{
    Janela j;
    j.nova();
    // In the songs tree a new kind clears the hymnal and the number.
    Janela::escolhe(j.controle<QComboBox>("dblcHinario"), "Cantor Cristão");
    // The number and the hymnal chosen just before give the change of kind something to clear; on
    // empty fields the checks below would prove nothing.
    Janela::digita(j.controle<QLineEdit>("edtNumHino"), "12");
    Janela::escolhe(j.controle<QComboBox>("rgTipo"), "Hino");
    QVERIFY(j.registro().CodHinario.isNull());
    QVERIFY(j.registro().NumHino.isEmpty());
    QVERIFY(j.controle<QLineEdit>("edtNumHino")->text().isEmpty());
    QCOMPARE(j.registro().Tipo, QStringLiteral("H"));

    // Modal: a mode, no major/minor; tonal again: major, no mode.
    QComboBox *tonalModal = j.controle<QComboBox>("rgTonalModal");
    Janela::escolhe(tonalModal, "Modal");
    // Modo and MaiorMenor exclude each other: Modal leaves "I" and nothing, Tonal leaves nothing
    // and "M". Going there and back shows that each choice fills its own field and empties the
    // other.
    QCOMPARE(j.registro().Modo, QStringLiteral("I"));
    QVERIFY(j.registro().MaiorMenor.isEmpty());
    Janela::escolhe(tonalModal, "Tonal");
    QVERIFY(j.registro().Modo.isEmpty());
    QCOMPARE(j.registro().MaiorMenor, QStringLiteral("M"));

    // The Delete key in the second-key list clears the second key only.
    Janela::escolhe(j.controle<QComboBox>("dblcAlturaOriginal"), "Ré");
    Janela::escolhe(j.controle<QComboBox>("dblcAlturaSecundaria"), "Sol #");
    // Checked before the key is pressed, so the empty value afterwards can only come from Delete.
    // The first key is set too, to show that it survives.
    QCOMPARE(j.registro().AlturaSecundaria, QStringLiteral("Sol #"));
    // The key goes straight to the combo and activated is not emitted by hand, so the page itself
    // has to react to Delete and update the record.
    QTest::keyClick(j.controle<QComboBox>("dblcAlturaSecundaria"), Qt::Key_Delete);
    QVERIFY(j.registro().AlturaSecundaria.isEmpty());
    QCOMPARE(j.registro().AlturaOriginal, QStringLiteral("Ré"));
}

void TestPaginaMusica::importedHymnalRefused()
{
    Janela j;
    j.nova();
    // Typed before the hymnal is chosen, so the refusal has a number to throw away along with the
    // hymnal.
    Janela::digita(j.controle<QLineEdit>("edtNumHino"), "5");
    Janela::escolhe(j.controle<QComboBox>("dblcHinario"), "Kantoval");
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("Você não pode incluir uma música em um hinário importado!"));
    QVERIFY(j.registro().CodHinario.isNull());
    QVERIFY(j.registro().NumHino.isEmpty());
    // Index 0 goes with a null code in the record: the first entry of the list stands for no
    // hymnal.
    QCOMPARE(j.controle<QComboBox>("dblcHinario")->currentIndex(), 0);
    QVERIFY(j.controle<QLineEdit>("edtNumHino")->text().isEmpty());
    // One's own hymnal is taken.
    Janela::escolhe(j.controle<QComboBox>("dblcHinario"), "Cantor Cristão");
    // A refusal does not block the next choice; the same edit goes on.
    QCOMPARE(j.registro().CodHinario.toInt(), 1);
}

// An imported song: a user not listed in UsuariosEdicaoImportados changes
// only complement, performer, form, style, difficulty and the users' notes;
// a listed user changes everything but the authorship and usage lines, which
// change only on songs of one's own while they are edited.
void TestPaginaMusica::importedSongsAndTheirLines_data()
{
    QTest::addColumn<QString>("importada");
    QTest::addColumn<QString>("logins");
    // grupoA is whether the fields reserved for listed users open for editing, linhas whether the
    // authorship and usage buttons do. They differ only in the last row.
    QTest::addColumn<bool>("grupoA");
    QTest::addColumn<bool>("linhas");
    QTest::newRow("own song") << "N" << "" << true << true;
    QTest::newRow("imported, nobody listed") << "S" << "" << false << false;
    QTest::newRow("imported, another user listed") << "S" << "joao" << false << false;
    // Covers a list with a semicolon, a space after it and a match that is not the first name; the
    // row above shows that "joao" alone does not match.
    QTest::newRow("imported, the user listed") << "S" << "joao; ADMIN" << true << false;
}

void TestPaginaMusica::importedSongsAndTheirLines()
{
    QFETCH(QString, importada);
    QFETCH(QString, logins);
    QFETCH(bool, grupoA);
    QFETCH(bool, linhas);
    Janela j;
    j.janela->Settings().SetUsuariosEdicaoImportados(logins);
    // Browsing, nothing changes.
    j.db.Execute("INSERT INTO Musicas (Nome, Tipo, Importada, TonalModal, MaiorMenor) VALUES ('Santo', 'C', :i, 'T', 'M')",
                 {{"i", importada}});
    // The song went straight into the table, so the band is expanded after the insert to bring it
    // into the tree; Item(0) below relies on that node.
    j.musica.Musicas().Bandas()->Expande(BandasMusicas::TodasAsMusicas);
    j.seleciona(j.arvore().FirstNode()->Item(0));
    QVERIFY(j.controle<QLineEdit>("dbedtNome")->isReadOnly());
    QVERIFY(!j.controle<QPushButton>("btnAutoriaLetra")->isEnabled());
    QVERIFY(!j.controle<QPushButton>("btnUso")->isEnabled());
    j.acoes().actMusicaAltera();
    // Editing starts in all four rows, even for an imported song and an unlisted user. The limits
    // fall on single controls, not on the action.
    QVERIFY(j.acoes().Musica().ativa);
    // Text fields are closed by read-only and combos and buttons by being disabled, hence the two
    // kinds of check. The performer list further down is open in every row.
    QCOMPARE(!j.controle<QLineEdit>("dbedtNome")->isReadOnly(), grupoA);
    QCOMPARE(j.controle<QComboBox>("dblcAndamento")->isEnabled(), grupoA);
    auto *historico = j.pagina()->findChild<TfraDBRTFQuorvelle *>("fraDBRTFQuorvelleHistorico");
    QCOMPARE(!historico->rchedtDesc()->isReadOnly(), grupoA);
    QVERIFY(j.controle<QComboBox>("dblcExecutor")->isEnabled());
    QCOMPARE(j.controle<QPushButton>("btnAutoriaLetra")->isEnabled(), linhas);
    QCOMPARE(j.controle<QPushButton>("btnAutoriaMusica")->isEnabled(), linhas);
    QCOMPARE(j.controle<QPushButton>("btnUso")->isEnabled(), linhas);
    // The enlarged editor hands an imported text back only to the users listed.
    bool devolve = false;
    // The callback takes the place of showing the editor and only notes Savable. devolve starts
    // false, so the rows expecting true also prove that the callback ran.
    historico->SetExibeEditor([&devolve](TfrmEditorRTF &editor) { devolve = editor.Savable; });
    historico->tbRTFZoomInClick();
    QCOMPARE(devolve, grupoA);
}

// What is given on every tab reaches the table with the song's save, and is
// shown again when the song is opened.
void TestPaginaMusica::everyTabSavedWithTheSong()
{
    Janela j;
    j.nova();
    Janela::digita(j.controle<QLineEdit>("dbedtNome"), "Castelo Forte");
    // 92 lies in Andante (76 - 108), so code 4 is expected in the table although no class is ever
    // chosen here.
    Janela::digita(j.controle<QLineEdit>("dbedtAndamento"), "92");
    Janela::escolhe(j.controle<QComboBox>("dblcCompasso"), "4/4");
    Janela::escolhe(j.controle<QComboBox>("dblcCompasso2"), "3/4");
    Janela::escolhe(j.controle<QComboBox>("dblcExtInicial"), "Sol # 3");
    auto *historico = j.pagina()->findChild<TfraDBRTFQuorvelle *>("fraDBRTFQuorvelleHistorico");
    // Needed because a QTextCursor changes the document even when the widget is read-only; without
    // this check the test could write where a user cannot.
    QVERIFY(!historico->rchedtDesc()->isReadOnly());
    QTextCursor cursor(historico->rchedtDesc()->document());
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    cursor.insertText("Escrito por Lutero em 1529.", negrito);
    // The answer has to be waiting before the save, which asks whether to go on to another song.
    j.mensagens.answerDialog(M::mrNo);  // no next song
    j.acoes().actMusicaSalva();
    // An edit still active means the save was turned down, and the messages shown by then say why.
    QVERIFY2(!j.acoes().Musica().ativa, qPrintable(j.mensagens.texts().join('|')));
    const JetRecordset rs =
        j.db.Query("SELECT Andamento, CodAndamento, Compasso, Compasso2, ExtInicial, Historico FROM Musicas");
    QCOMPARE(rs.row(0).at(0).toInt(), 92);
    QCOMPARE(rs.row(0).at(1).toInt(), 4);
    QCOMPARE(rs.row(0).at(2).toString(), QStringLiteral("4/4"));
    QCOMPARE(rs.row(0).at(3).toString(), QStringLiteral("3/4"));
    // The list shows "Sol # 3" but the table holds "Sol#3"; reopening the song below has to find
    // the spaced entry again.
    QCOMPARE(rs.row(0).at(4).toString(), QStringLiteral("Sol#3"));
    QVERIFY(rs.row(0).at(5).toString().contains("Escrito por Lutero em 1529."));
    // The history is stored as RTF, where \b is the control word for bold, so the formatting is
    // saved and not just the words.
    QVERIFY(rs.row(0).at(5).toString().contains("\\b"));
    // Opened again.
    j.seleciona(j.arvore().FirstNode());
    // Going to the root and back makes the page show the song anew, instead of what was left in
    // the controls by the edit.
    j.seleciona(j.arvore().FirstNode()->Item(0));
    QCOMPARE(j.controle<QComboBox>("dblcExtInicial")->currentText(), QStringLiteral("Sol # 3"));
    QCOMPARE(j.controle<QComboBox>("dblcCompasso2")->currentText(), QStringLiteral("3/4"));
    QVERIFY(historico->rchedtDesc()->toPlainText().contains("Escrito por Lutero em 1529."));
    // Changed and saved with nothing changed: said, and nothing written.
    j.acoes().actMusicaAltera();
    j.acoes().actMusicaSalva();
    QCOMPARE(j.mensagens.lastText(),
             QStringLiteral("Nenhuma mudança foi realizada na música incluída/editada e ela não será salva!"));
    // The edit ends even though nothing was saved.
    QVERIFY(!j.acoes().Musica().ativa);
}

QTEST_MAIN(TestPaginaMusica)
#include "tst_PaginaMusica.moc"
