/*
 * Exercises the MIDI panel on the arrangement page with a real file, through its own buttons, the
 * popup menu action and the main toolbar. All of these reach the one player owned by the music
 * subsystem, and the panel's title, buttons and slider are read to see whether they follow its
 * state. Each test builds a window over a temporary folder and database. An arrangement must be
 * selected with selecionaArranjo() before anything can be played.
 */
#include "support/ArquivoMIDIDeTeste.h"
#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/formQuorvellePrincipal.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TArqMIDI.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/widgets/NavigationModule.h"
#include "music/MusicSubsystem.h"
#include "music/PainelMediaPlayer.h"
#include "music/TocadorMIDIPrincipal.h"

#include <QAction>
#include <QFile>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace NodeKind;

namespace {

// The main window with the music subsystem over a database with the song
// tables, the songs tree on show and a MIDI arrangement of a folder of the test.
struct Janela
{
    // The order matters: the files and tables come first, then the session over the open database,
    // then the context that points to both, and last the window built from that context.
    Janela()
    {
        const QString pasta = dir.path() + QLatin1Char('/');
        // Opening for writing is enough to create each file, empty; it is closed when file leaves
        // scope at the end of the pass.
        for (const char *ini : {"Quorvelle.ini", "QuorvelleRemoto.ini"}) {
            QFile file(pasta + QLatin1String(ini));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", ini);
        }
        QFile midi(pasta + "castelo.mid");
        // The second argument, 8, sets the length that tocaPeloBotao expects on the slider, 8 *
        // kDivisao. A failed write gives -1, which the comparison with 0 catches.
        if (!midi.open(QIODevice::WriteOnly) || midi.write(ArquivoMIDIDeTeste::midi(500000, 8)) < 0)
            qFatal("cannot write the MIDI file");
        // Closed here so that the bytes are on disk before the player opens the file by its path.
        midi.close();
        JetConnection::CreateDatabase(pasta + "Quorvelle.mdb");
        db.Open(pasta + "Quorvelle.mdb");
        ReferenceTables::Create(db, {"Musicas", "Hinarios", "ArquivosMusicais", "MusicasXArquivos", "ArquivosXUsuarios",
                                     "MusicasXTemas", "RecursosReservados", "Agenda", "Estilos", "Formas",
                                     "Participantes", "Equipes", "Andamentos", "GrausDeDificuldade",
                                     "LivrosBiblicos"});
        // The session takes over the permissions object through the unique_ptr, while db and
        // mensagens remain members of this struct.
        sessao = std::make_unique<TSessao>(
            db, mensagens, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QStringLiteral("Maria da Silva")},
            std::make_unique<TPermissoesFixas>(mensagens, QSet<QString>{}, true));
        TfrmQuorvellePrincipal::Contexto ctx(*sessao);
        ctx.services.messages = &mensagens;
        ctx.programFolder = pasta;
        ctx.sharedIniPath = pasta + "QuorvelleRemoto.ini";
        ctx.applicationTitle = QStringLiteral("QUORVELLE");
        // Registers the subsystem with the window; painel() and tocador() later reach the panel
        // and the player through this same object.
        ctx.subsistemas = {&musica};
        janela = std::make_unique<TfrmQuorvellePrincipal>(ctx);
        nav().MudouPagina(5);
        // Leaves the root selected, so a test that selects no arrangement finds nothing to play.
        arvore().Select(arvore().FirstNode());
    }

    U_ChangeNode &nav() { return janela->Navegacao().Navegacao(); }
    NavTreeModel &arvore() { return nav().Arvore(TreeId::tvMusicas); }
    PainelMediaPlayer *painel() { return musica.Midia().Painel(); }
    TocadorMIDIPrincipal &tocador() { return *musica.Midia().Tocador(); }
    // Gives null for an unknown name, and the callers use the result unchecked.
    QToolButton *botao(const char *nome) { return painel()->findChild<QToolButton *>(QLatin1String(nome)); }

    // The arrangement selected in the songs tree, its page on show.
    void selecionaArranjo()
    {
        // The node is added straight to the tree, with no row in the tables; the player needs only
        // the path it carries. Ownership of the TArqMIDI moves to the tree, which returns the node
        // to select.
        NavTreeNode *arranjo = arvore().Add(
            arvore().FirstNode(), {QStringLiteral("Castelo forte"),
                                   std::make_unique<TArqMIDI>(ntArqMIDI, QStringLiteral("Castelo forte"),
                                                              dir.filePath("castelo.mid"), QStringLiteral("M"),
                                                              QString(), 1, 0, 0, false),
                                   -1, -1, false});
        arvore().Select(arranjo);
        // The selection comes first, so that the arrangement is already the current node when its
        // page is shown.
        nav().ChangeNtbPrincipalPage(ntArqMIDI);
    }

    // Members are destroyed in reverse order, and that order is relied on: the window goes first,
    // then the subsystem, the session and the database, and the folder last. Moving dir below db
    // would remove the folder while the database in it is still open.
    QTemporaryDir dir;
    ScriptedMessageService mensagens;
    JetConnection db;
    std::unique_ptr<TSessao> sessao;
    MusicSubsystem musica;
    std::unique_ptr<TfrmQuorvellePrincipal> janela;
};

} // namespace

// The slots share nothing; each starts from a window in which no music is playing.
class TestPainelMediaPlayer : public QObject
{
    Q_OBJECT

private slots:
    void painelNaPaginaDoArranjo_data();
    void painelNaPaginaDoArranjo();
    void tocaPeloBotao();
    void carregaMIDIDoMenu();
    void paraPelaBarraPrincipal();
    void outraPaginaParaATocada();
};

void TestPainelMediaPlayer::painelNaPaginaDoArranjo_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("dica");
    QTest::newRow("play") << "tlbtnMIDIPlay" << "Toca o arquivo selecionado";
    QTest::newRow("pause") << "tlbtnMIDIPause" << "Realiza uma pausa na música";
    QTest::newRow("stop") << "tlbtnMIDIStop" << "Para a música e retorna para seu início";
    QTest::newRow("volta") << "tlbtnMIDIReverse" << "";
    QTest::newRow("avança") << "tlbtnMIDIForward" << "Avança 5% a música tocada";
    QTest::newRow("repete") << "tlbtnMIDIBackAndPlayAgain" << "Toca infinitamente o arquivo MIDI se estiver apertado.";
}

// Runs once per button, each time on a new window with only the root selected.
void TestPainelMediaPlayer::painelNaPaginaDoArranjo()
{
    QFETCH(QString, botao);
    Janela j;
    QVERIFY(j.painel());
    // The panel has to sit directly on the arrangement page, not merely somewhere in the window.
    QCOMPARE(j.painel()->parentWidget()->objectName(), QStringLiteral("ArqMIDI"));
    QCOMPARE(j.painel()->title(), QStringLiteral(" Song Player "));
    QToolButton *b = j.painel()->findChild<QToolButton *>(botao);
    QVERIFY(b);
    QFETCH(QString, dica);
    QCOMPARE(b->toolTip(), dica);
    // Nothing to play before an arrangement is selected.
    QVERIFY(!b->isEnabled());
    // The slider's scale while no file is loaded; playing replaces both numbers, as tocaPeloBotao
    // checks.
    QCOMPARE(j.painel()->TrackBar1()->maximum(), 50);
    QCOMPARE(j.painel()->TrackBar1()->tickInterval(), 5);
}

void TestPainelMediaPlayer::tocaPeloBotao()
{
    Janela j;
    j.selecionaArranjo();
    QCOMPARE(j.janela->PaginaPrincipalAtual(), QStringLiteral("ArqMIDI"));
    // Selecting an arrangement enables Play alone; Stop has to wait until something is playing.
    QVERIFY(j.botao("tlbtnMIDIPlay")->isEnabled());
    QVERIFY(!j.botao("tlbtnMIDIStop")->isEnabled());
    QTest::mouseClick(j.botao("tlbtnMIDIPlay"), Qt::LeftButton);
    // Trouble with the file would come up as a message, so none may have been shown; if one was,
    // its text explains the failure.
    QVERIFY2(j.mensagens.texts().isEmpty(), qPrintable(j.mensagens.texts().join('\n')));
    QCOMPARE(j.painel()->title(), QStringLiteral(" Song Player - Castelo forte "));
    // Play goes off while the music runs and the other five buttons come on.
    QVERIFY(!j.botao("tlbtnMIDIPlay")->isEnabled());
    for (const char *b : {"tlbtnMIDIPause", "tlbtnMIDIStop", "tlbtnMIDIReverse", "tlbtnMIDIForward",
                          "tlbtnMIDIBackAndPlayAgain"})
        QVERIFY2(j.botao(b)->isEnabled(), b);
    // The slider now runs over the file's own length, the 8 given when it was written times its
    // division.
    QCOMPARE(j.painel()->TrackBar1()->maximum(), 8 * ArquivoMIDIDeTeste::kDivisao);
    QCOMPARE(j.painel()->TrackBar1()->tickInterval(), 384);
    QTest::mouseClick(j.botao("tlbtnMIDIForward"), Qt::LeftButton);
    // Forward skips 5%, a twentieth of the length. The comparison is "at least" because the music
    // keeps running between the click and the check.
    QVERIFY(j.painel()->TrackBar1()->value() >= 8 * ArquivoMIDIDeTeste::kDivisao / 20);
    QTest::mouseClick(j.botao("tlbtnMIDIPause"), Qt::LeftButton);
    // A pause gives Play back, so the same button resumes the music.
    QVERIFY(j.botao("tlbtnMIDIPlay")->isEnabled());
    QTest::mouseClick(j.botao("tlbtnMIDIStop"), Qt::LeftButton);
    // Stop rewinds to 0 and takes the song's name off the title. Play stays enabled because the
    // arrangement is still selected.
    QCOMPARE(j.painel()->TrackBar1()->value(), 0);
    QCOMPARE(j.painel()->title(), QStringLiteral(" Song Player "));
    QVERIFY(!j.botao("tlbtnMIDIForward")->isEnabled());
    QVERIFY(j.botao("tlbtnMIDIPlay")->isEnabled());
}

void TestPainelMediaPlayer::carregaMIDIDoMenu()
{
    Janela j;
    j.selecionaArranjo();
    QStringList itens;
    // The menu is opened as data: the captions of its items are gathered, so nothing has to be
    // clicked on screen.
    for (const TdmPopUps::ItemAberto &item : j.janela->Navegacao().PopUps().AbreMenu(QStringLiteral("pumArqMIDI")))
        itens << item.caption;
    QVERIFY2(itens.contains(QStringLiteral("Carrega MIDI")), qPrintable(itens.join('|')));
    // Run by the action's name, without passing through the menu item or the panel.
    j.janela->Navegacao().PopUps().AcaoDeNome(QStringLiteral("actArqMIDIToca"))->executa();
    QVERIFY(j.tocador().Tocando());
    QCOMPARE(j.tocador().TocadorMIDI(), QStringLiteral("FormPrincipal"));
    // The panel shows the song although none of its buttons was used, so it follows the player and
    // not its own clicks.
    QCOMPARE(j.painel()->title(), QStringLiteral(" Song Player - Castelo forte "));
}

void TestPainelMediaPlayer::paraPelaBarraPrincipal()
{
    Janela j;
    j.selecionaArranjo();
    QTest::mouseClick(j.botao("tlbtnMIDIPlay"), Qt::LeftButton);
    QAction *para = j.janela->findChild<QAction *>(QStringLiteral("tlbtnMIDIStopAux"));
    QVERIFY(para);
    // The action must really be on the main toolbar; one that merely existed in the window would
    // also be found by name.
    QVERIFY(j.janela->findChild<QToolBar *>(QStringLiteral("tlbPrincipal"))->actions().contains(para));
    // trigger() does nothing on a disabled action, so the music stopping also shows that this one
    // is enabled while playing.
    para->trigger();
    QVERIFY(!j.tocador().Tocando());
    QCOMPARE(j.painel()->title(), QStringLiteral(" Song Player "));
}

void TestPainelMediaPlayer::outraPaginaParaATocada()
{
    Janela j;
    j.selecionaArranjo();
    QTest::mouseClick(j.botao("tlbtnMIDIPlay"), Qt::LeftButton);
    // Makes sure there is something to stop; otherwise the three checks at the end would pass by
    // themselves.
    QVERIFY(j.tocador().Tocando());
    j.janela->MostraPaginaPrincipal(QStringLiteral("Quorvelle"));
    QVERIFY(!j.tocador().Tocando());
    // Leaving the page goes further than silence: the file is unloaded and the timer halted as
    // well.
    QVERIFY(!j.tocador().CarregouMIDI());
    QVERIFY(!j.tocador().Timer1().isActive());
}

QTEST_MAIN(TestPainelMediaPlayer)
#include "tst_PainelMediaPlayer.moc"
