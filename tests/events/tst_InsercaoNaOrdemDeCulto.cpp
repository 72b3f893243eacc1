/*
 * Drives hymn and reading insertions through the events and music subsystems, installed on one
 * navigation fixture with a temporary folder for the event files. The fixture answers the modal
 * windows in code, so a menu action runs through window, insertion and write before its trigger
 * returns. Tests start from a saved event, or a new unsaved one, then compare results such as the
 * page's text, the event's file, the songs in Agenda and the messages. Other stations are played
 * by a lock, a direct write or a second file object on the same path.
 */
#include "mainwindow/support/NavigationFixture.h"

#include "ReferenceTables.h"
#include "support/TabelasDosEventos.h"
#include "core/db/JetLockFile.h"
#include "core/db/StoredDate.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/richtext/RtfPlainText.h"
#include "events/ArquivoDaOrdemDeCulto.h"
#include "events/EventsSubsystem.h"
#include "events/AcoesProgramacao.h"
#include "events/PaginaEvento.h"
#include "events/TfrmSequenciaMusicas.h"
#include "events/dtmProgramacao.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "music/MusicSubsystem.h"
#include "music/formIncluiLeituraBiblicaNaOrdemDeCulto.h"
#include "music/formInsereMusicaNaLiturgia.h"

#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

// Hymns and readings written into an event's order of service from the event
// page's liturgy menu and from the editor, as the program wires the events
// and music subsystems: into the page's text while the event is changed, into
// the event's file while it is only shown, and never over the file of an event
// another station is changing.
class tst_InsercaoNaOrdemDeCulto : public QObject
{
    Q_OBJECT

private slots:
    void theLiturgyMenuWrites_data();
    void theLiturgyMenuWrites();
    void anEventChangedHereIsNotWrittenByAnotherStation();
    void theEditorInserts_data();
    void theEditorInserts();
    void aTextWrittenElsewhereDuringTheChange_data();
    void aTextWrittenElsewhereDuringTheChange();
    void theSaveOffersToPutTheSongsInOrder_data();
    void theSaveOffersToPutTheSongsInOrder();
};

namespace {

using Forma = InsercaoNaLiturgia::Forma;

struct Fixture
{
    Fixture()
    {
        ReferenceTables::Create(f.t.db, TabelasDosEventos::Nomes()
                                            << QStringLiteral("TiposItemLiturgia") << QStringLiteral("ArquivosMusicais")
                                            << QStringLiteral("MusicasXArquivos") << QStringLiteral("LeiturasBiblicas"));
        f.t.db.Execute(QStringLiteral("INSERT INTO Musicas (Nome, Tipo, NumHino, Importada, TonalModal, MaiorMenor) "
                                      "VALUES ('Castelo Forte', 'H', '000001', 'N', 'T', 'M')"));
        // Taken before the next insert, which would make LastInsertCode answer for the reading
        // instead of the hymn.
        codMusica = int(f.t.db.LastInsertCode());
        f.t.db.Execute(QStringLiteral("INSERT INTO LeiturasBiblicas (Numero, Nome, CodHinario, Texto, Origem, Importada) "
                                      "VALUES ('000001', 'Salmo 23', 0, 'O Senhor é o meu pastor', 'Sl 23', 'N')"));
        // Both folders lie inside the temporary directory, so the event files the tests write go
        // away with the fixture.
        f.settings.SetPastaLiturgia(pastas.filePath(QStringLiteral("Liturgias")));
        f.settings.SetPastaModeloLiturgia(pastas.filePath(QStringLiteral("Modelos")));
        // The insertion windows answer as the user would: the hymn by name, or the first reading.
        musica.SetExecutor([this](QDialog &d) {
            // Counting comes first, then the other station's act, then the answer: the act thus
            // falls after the window opened and before the insertion is handed over, which is the
            // moment the "durante" rows need.
            ++janelas;
            if (duranteAJanela)
                duranteAJanela();
            if (auto *insercao = qobject_cast<TfrmInsereMusicaNaLiturgia *>(&d)) {
                insercao->SetOpcaoVisualizacaoMusicas(0);
                insercao->Insere(Forma::Nome);
            } else if (auto *leitura = qobject_cast<TfrmIncluiLeituraBiblicaNaOrdemDeCulto *>(&d)) {
                leitura->dblklbxLeituras()->setCurrentRow(0);
                leitura->btnInsereClick();
            }
            return d.result();
        });
        // The subsystems are joined in both directions: events hands its editor and its hymn
        // requests to music, and music is given events as the place where a chosen song joins an
        // event.
        eventos.SetPreparaEditor([this](TfrmEditorRTF &editor, int tipo) { musica.PreparaEditor(editor, tipo); });
        eventos.SetInsereMusica([this](TfrmInsereMusicaNaLiturgia::Destino d, int tipo, QWidget *pai) {
            return musica.InsereMusica(std::move(d), tipo, pai);
        });
        musica.SetInclusaoNoEvento(&eventos);
        f.Instala({&musica, &eventos});
        // The sequencer answers by moving the last song to the place before it.
        eventos.AcoesDaProgramacao()->SetExecutor([this](QDialog &d) {
            // With "Alvo" and "Castelo Forte" listed, the last row is 1, and moving it by -1 puts
            // the hymn first. Any other dialog is left unanswered and returns the result it
            // already had.
            if (auto *sequenciador = qobject_cast<TfrmSequenciaMusicas *>(&d)) {
                ++sequenciadores;
                sequenciador->Lista()->setCurrentRow(sequenciador->Lista()->count() - 1);
                sequenciador->Move(-1);
                sequenciador->Ok();
            }
            return d.result();
        });
    }
    // Runs an action by name, after checking that it exists and is enabled; an action without
    // habilitada counts as enabled. A failed check returns from this helper only, so the calling
    // test goes on, already marked as failed.
    void executa(const char *acao)
    {
        const TdmPopUps::Acao *a = f.nav->PopUps().AcaoDeNome(QString::fromLatin1(acao));
        QVERIFY2(a && (!a->habilitada || a->habilitada()), acao);
        a->executa();
    }
    TdmProgramacao &dm() { return *eventos.Programacao(); }
    // Searched anew at each call among the main window's children; the page must already be there,
    // since the result is used at once.
    TfraRTFQuorvelle *frame() { return f.principal.findChild<PaginaEvento *>()->OrdemDeCulto(); }
    // A saved event whose order of service reads "Prelúdio" and an empty line, then browsed.
    int eventoSalvo()
    {
        f.nav->Navegacao().MudouPagina(8);
        NavTreeModel &arvore = f.nav->Navegacao().Arvore(TreeId::tvProgramacao);
        arvore.Select(arvore.FirstNode());
        executa("actEventoNovo");
        f.t.db.Execute(QStringLiteral("INSERT INTO TiposEvento (Nome, DuracaoPadrao, Semanal) VALUES ('Culto', '002:00', 'N')"));
        dm().SetCampoEvento(QStringLiteral("CodTipoEvento"), int(f.t.db.LastInsertCode()));
        dm().SetCampoEvento(QStringLiteral("Nome"), QStringLiteral("Culto de Natal"));
        dm().SetCampoEvento(QStringLiteral("DataInicial"), StoredDate::wallClock(QDate(2026, 12, 24), QTime(19, 0)));
        dm().SetCampoEvento(QStringLiteral("DataFinal"), StoredDate::wallClock(QDate(2026, 12, 24), QTime(21, 0)));
        EdicaoRTF *texto = frame()->rchedtDesc();
        QTextCursor cursor = texto->textCursor();
        cursor.insertText(QStringLiteral("Prelúdio"));
        // Leaves an empty paragraph at the end, so a later insertion at QTextCursor::End starts
        // its own line: "Prelúdio" becomes "Prelúdio\nHino: Castelo Forte".
        cursor.insertBlock();
        executa("actEventoSalva");
        // Read after the save, since this is the code the event's file is found by;
        // theLiturgyMenuWrites requires it to be above zero.
        return dm().CampoEvento(QStringLiteral("Codigo")).toInt();
    }
    QAction *menuDoTexto(const QString &nome)
    {
        for (QAction *a : frame()->pumEdicao()->actions()) {
            if (a->objectName() == nome)
                return a;
        }
        return nullptr;
    }
    // Plain text of the event's file, trimmed, so the trailing empty line does not count. A file
    // that cannot be opened reads as empty text, the same as a blank one.
    QString arquivo(int codigo)
    {
        QFile f(dm().ArquivoLiturgia(codigo));
        return f.open(QIODevice::ReadOnly) ? RtfPlainText::FromStored(f.readAll()).trimmed() : QString();
    }
    int agenda() { return f.t.db.Scalar(QStringLiteral("SELECT Count(*) FROM Agenda")).toInt(); }

    QTemporaryDir pastas;
    // Declared before the subsystems and after the folder, so destruction runs the other way: the
    // subsystems go first, then the navigation they were installed on, and the folder last.
    NavigationFixture f;
    MusicSubsystem musica;
    EventsSubsystem eventos;
    int codMusica = 0;
    int janelas = 0;
    int sequenciadores = 0;
    // What another station does while the insertion window is open.
    std::function<void()> duranteAJanela;
};

} // namespace

void tst_InsercaoNaOrdemDeCulto::theLiturgyMenuWrites_data()
{
    QTest::addColumn<bool>("editando");
    // What another station does: "muda" begins changing the event (it holds the event's text), "grava" saves
    // another text into the file; "antes" before the menu is used, "durante" while the insertion window is open.
    QTest::addColumn<QString>("outraEstacao");
    QTest::addColumn<int>("janelas");
    QTest::addColumn<QString>("arquivo");  // the event's file afterwards
    QTest::addColumn<int>("agenda");
    QTest::addColumn<QString>("mensagem");  // the start of the last message
    const QString aberta = QStringLiteral("A ordem de culto deste evento está aberta para alteração em outra estação.");
    QTest::newRow("browsed: into the file, not into the songs")
        << false << "" << 1 << "Prelúdio\nHino: Castelo Forte" << 0 << "";
    QTest::newRow("browsed, changed elsewhere: refused, the file kept") << false << "muda antes" << 0 << "Prelúdio" << 0
                                                                         << aberta;
    QTest::newRow("browsed, changed elsewhere once the window opened: refused at the end")
        << false << "muda durante" << 1 << "Prelúdio" << 0 << aberta;
    QTest::newRow("browsed, saved elsewhere once the window opened: refused, the other text kept")
        << false << "grava durante" << 1 << "Avisos" << 0
        << "A ordem de culto deste evento foi gravada em outra estação";
    QTest::newRow("changed here: into the page, saved with the event, a song of the event")
        << true << "" << 1 << "Prelúdio\nHino: Castelo Forte" << 1
        << "A música escolhida estará sendo incluída";
}

void tst_InsercaoNaOrdemDeCulto::theLiturgyMenuWrites()
{
    QFETCH(bool, editando);
    QFETCH(QString, outraEstacao);
    QFETCH(int, janelas);
    QFETCH(QString, arquivo);
    QFETCH(int, agenda);
    QFETCH(QString, mensagem);
    Fixture x;
    const int codigo = x.eventoSalvo();
    QVERIFY(codigo > 0);
    QCOMPARE(x.arquivo(codigo), QStringLiteral("Prelúdio"));
    JetLockFile outra(x.dm().ArquivoLiturgia(codigo));
    const auto age = [&] {
        // A row starting with "muda" only holds the file and leaves its text alone; "grava" takes
        // no lock and replaces the text, so the refusal has to come from noticing the changed
        // file.
        if (outraEstacao.startsWith(QLatin1String("muda")))
            QVERIFY(outra.Acquire(QStringLiteral("secretaria"), QStringLiteral("maria")));
        else
            QVERIFY(AtomicFileWriter::WriteFile(x.dm().ArquivoLiturgia(codigo), "{\\rtf1 Avisos\\par}"));
    };
    // With "antes" the station acts now, before the menu; with "durante" the act is left to the
    // fixture's dialog executor. An empty value matches neither and nobody interferes.
    if (outraEstacao.endsWith(QLatin1String("antes")))
        age();
    else if (outraEstacao.endsWith(QLatin1String("durante")))
        x.duranteAJanela = age;
    if (editando)
        x.executa("actEventoAltera");
    EdicaoRTF *texto = x.frame()->rchedtDesc();
    texto->moveCursor(QTextCursor::End);  // on the empty line
    QAction *hino = x.menuDoTexto(QStringLiteral("actLiturgiaNovoHino"));
    QVERIFY(hino);
    QCOMPARE(hino->text(), QStringLiteral("Adiciona Hino..."));
    QVERIFY(x.menuDoTexto(QStringLiteral("actLiturgiaNovoCantico")));
    // Drops what saving and opening the change may have said, so the messages checked below come
    // from the insertion alone.
    x.f.messages.clear();
    hino->trigger();
    QCOMPARE(x.janelas, janelas);
    QVERIFY2(mensagem.isEmpty() ? x.f.messages.entries().isEmpty() : x.f.messages.lastText().startsWith(mensagem),
             qPrintable(x.f.messages.lastText()));
    if (editando)
        x.executa("actEventoSalva");
    QCOMPARE(x.arquivo(codigo), arquivo);
    QCOMPARE(x.agenda(), agenda);
    // What the page shows is the file.
    QCOMPARE(texto->toPlainText().trimmed(), editando || outraEstacao.isEmpty() ? arquivo : QStringLiteral("Prelúdio"));
}

// The station changing an event holds its text: a station that only shows it
// cannot write into it until the change is saved or cancelled.
void tst_InsercaoNaOrdemDeCulto::anEventChangedHereIsNotWrittenByAnotherStation()
{
    Fixture x;
    const int codigo = x.eventoSalvo();
    ScriptedMessageService mensagens;
    const auto insere = [&] {
        ArquivoDaOrdemDeCulto outra(x.dm().ArquivoLiturgia(codigo), mensagens, QStringLiteral("secretaria"),
                                    QStringLiteral("maria"));
        // Position 0 is the start of the text, hence "Avisos" ahead of "Prelúdio" in the result
        // below.
        return outra.Insere(0, [](QTextCursor &c) {
            c.insertText(QStringLiteral("Avisos\n"));
            return true;
        });
    };
    // Beginning the change takes the hold on the file; the insertion is refused now, with one
    // message, and accepted once the change is cancelled.
    x.executa("actEventoAltera");
    QVERIFY(!insere());
    QCOMPARE(mensagens.entries().size(), 1);
    x.executa("actEventoCancela");
    QVERIFY(insere());
    QCOMPARE(x.arquivo(codigo), QStringLiteral("Avisos\nPrelúdio"));
    // Changing it again shows what the other station wrote, so its save keeps it.
    x.executa("actEventoAltera");
    QCOMPARE(x.frame()->rchedtDesc()->toPlainText().trimmed(), QStringLiteral("Avisos\nPrelúdio"));
}

void tst_InsercaoNaOrdemDeCulto::theEditorInserts_data()
{
    QTest::addColumn<bool>("salvo");
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("texto");      // the editor's text handed back
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("a hymn into a saved event's text: a song of the event")
        << true << "actLiturgiaNovoHino" << "Prelúdio\nHino: Castelo Forte"
        << "A música escolhida estará sendo incluída no conjunto de músicas que serão executadas no evento selecionado.";
    QTest::newRow("a reading") << true << "actAdiconaLeitura" << "Prelúdio\nO Senhor é o meu pastor" << "";
    QTest::newRow("a hymn into an event not saved yet: refused")
        << false << "actLiturgiaNovoHino" << ""
        << "Antes de incluir uma música na ordem de culto você precisa salvar o evento!";
}

void tst_InsercaoNaOrdemDeCulto::theEditorInserts()
{
    QFETCH(bool, salvo);
    QFETCH(QString, comando);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    Fixture x;
    if (salvo) {
        x.eventoSalvo();
        x.executa("actEventoAltera");
    } else {
        x.f.nav->Navegacao().MudouPagina(8);
        NavTreeModel &arvore = x.f.nav->Navegacao().Arvore(TreeId::tvProgramacao);
        arvore.Select(arvore.FirstNode());
        x.executa("actEventoNovo");
    }
    x.f.messages.clear();
    TfraRTFQuorvelle *frame = x.frame();
    // Runs in place of showing the editor window when tbRTFZoomInClick asks for it below, so it
    // must be set first. The command is triggered with the cursor at the end, then
    // tbRTFZoomOutClick hands the text back to the page, which is where the result is read.
    frame->SetExibeEditor([&](TfrmEditorRTF &editor) {
        QAction *acao = editor.acao(comando);
        QVERIFY(acao && acao->isVisible() && acao->isEnabled());
        QVERIFY(editor.pumLiturgia()->actions().contains(acao));
        editor.rchedtEdicao()->moveCursor(QTextCursor::End);
        acao->trigger();
        editor.tbRTFZoomOutClick();
    });
    frame->tbRTFZoomInClick();
    QCOMPARE(x.f.messages.lastText(), mensagem);
    QCOMPARE(frame->rchedtDesc()->toPlainText().trimmed(), texto);
    QCOMPARE(x.janelas, texto.isEmpty() ? 0 : 1);
}

void tst_InsercaoNaOrdemDeCulto::aTextWrittenElsewhereDuringTheChange_data()
{
    QTest::addColumn<bool>("mudaTexto");  // the text is changed here too
    QTest::addColumn<int>("resposta");     // to the question, -1 when none is asked
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("changed here too, this text kept") << true << int(MessageService::mrYes) << "Prelúdio\nOração";
    QTest::newRow("changed here too, the other text kept") << true << int(MessageService::mrNo) << "Avisos";
    QTest::newRow("not changed here: nothing asked, the other text kept") << false << -1 << "Avisos";
}

// Another station's insertion lands in the file after this station read it
// to begin the change: its save asks before writing over it.
void tst_InsercaoNaOrdemDeCulto::aTextWrittenElsewhereDuringTheChange()
{
    QFETCH(bool, mudaTexto);
    QFETCH(int, resposta);
    QFETCH(QString, arquivo);
    Fixture x;
    const int codigo = x.eventoSalvo();
    x.executa("actEventoAltera");
    if (mudaTexto) {
        EdicaoRTF *texto = x.frame()->rchedtDesc();
        texto->moveCursor(QTextCursor::End);
        // Falls on the empty last line, giving "Prelúdio\nOração", and makes the page's text
        // differ from the one read at the start of the change.
        texto->textCursor().insertText(QStringLiteral("Oração"));
    }
    // Written straight to the file, past the hold this station has on it, after the change began:
    // the save must find out by itself that the file is no longer the one it read.
    QVERIFY(AtomicFileWriter::WriteFile(x.dm().ArquivoLiturgia(codigo), "{\\rtf1 Avisos\\par}"));
    x.f.messages.clear();
    if (resposta >= 0)
        x.f.messages.answerDialog(resposta);
    x.executa("actEventoSalva");
    QCOMPARE(x.f.messages.texts().contains(
                 QStringLiteral("A ordem de culto deste evento foi gravada em outra estação depois que você começou a "
                                "alterá-lo. Deseja gravar o seu texto no lugar do que foi gravado lá?")),
             resposta >= 0);
    QCOMPARE(x.arquivo(codigo), arquivo);
    // Answering no gives up only the text: the save itself still ends the change in all three
    // rows.
    QVERIFY(!x.dm().EditandoEvento());
    // What the page shows is the file.
    QCOMPARE(x.frame()->rchedtDesc()->toPlainText().trimmed(), arquivo);
}

void tst_InsercaoNaOrdemDeCulto::theSaveOffersToPutTheSongsInOrder_data()
{
    QTest::addColumn<QStringList>("antes");  // the event's songs before it is changed
    QTest::addColumn<bool>("insere");        // "Adiciona Hino..." while it is changed
    QTest::addColumn<bool>("outroEvento");   // a song joined another event meanwhile
    QTest::addColumn<QStringList>("ordem");  // the event's songs after its save
    const QStringList nada;
    // The hymn joins as number 2 after "Alvo"; the fixture's sequencer then moves it up one place,
    // so the saved order is hymn 1, "Alvo" 2.
    QTest::newRow("a hymn after a song: the sequencer, the hymn put first")
        << QStringList{"Alvo"} << true << false << QStringList{"1 Castelo Forte", "2 Alvo"};
    QTest::newRow("the hymn alone: nothing to put in order") << nada << true << false << QStringList{"1 Castelo Forte"};
    // The list of songs does not grow when the hymn is already one of them, so the save has no new
    // order to offer.
    QTest::newRow("a hymn the event has already: nothing joined, nothing asked")
        << QStringList{"Alvo", "Castelo Forte"} << true << false << QStringList{"1 Alvo", "2 Castelo Forte"};
    QTest::newRow("a song joined another event: this one's save asks nothing")
        << QStringList{"Alvo", "Bênção"} << false << true << QStringList{"1 Alvo", "2 Bênção"};
}

// A song joins after the event's others; the event's save offers the sequencer
// once, and only for the event whose songs changed.
void tst_InsercaoNaOrdemDeCulto::theSaveOffersToPutTheSongsInOrder()
{
    QFETCH(QStringList, antes);
    QFETCH(bool, insere);
    QFETCH(bool, outroEvento);
    QFETCH(QStringList, ordem);
    Fixture x;
    const int codigo = x.eventoSalvo();
    MusicasDoEvento &musicas = x.eventos.AcoesDaProgramacao()->Musicas();
    // Written as an earlier session left them.
    for (int i = 0; i < antes.size(); ++i) {
        // The hymn already exists from the fixture; the other names need a row of their own, whose
        // code is taken right after its insert. Writing Agenda by SQL goes round MusicasDoEvento,
        // so these songs leave no mark that would make the save offer the sequencer.
        int musica = x.codMusica;
        if (antes.at(i) != QLatin1String("Castelo Forte")) {
            x.f.t.db.Execute(QStringLiteral("INSERT INTO Musicas (Nome, Tipo, Importada, TonalModal, MaiorMenor) "
                                            "VALUES (:n, 'C', 'N', 'T', 'M')"),
                             {{QStringLiteral("n"), antes.at(i)}});
            musica = int(x.f.t.db.LastInsertCode());
        }
        x.f.t.db.Execute(QStringLiteral("INSERT INTO Agenda (CodEvento, CodMusica, NumOrdem) VALUES (:e, :m, :n)"),
                         {{QStringLiteral("e"), codigo}, {QStringLiteral("m"), musica}, {QStringLiteral("n"), i + 1}});
    }
    // Any code other than this event's will do, hence codigo + 1. The song is added through the
    // MusicasDoEvento that the event actions hold, so a mark kept without its event would show up
    // here.
    if (outroEvento)
        QVERIFY(musicas.Adiciona(codigo + 1, x.codMusica));
    x.executa("actEventoAltera");
    if (insere) {
        x.frame()->rchedtDesc()->moveCursor(QTextCursor::End);
        x.menuDoTexto(QStringLiteral("actLiturgiaNovoHino"))->trigger();
    }
    x.f.messages.clear();
    x.executa("actEventoSalva");
    // The sequencer is due only if a hymn was inserted, was new to the event and did not end up
    // alone: the first row gives true, the second fails on its single song, the third on the
    // repeated hymn, the fourth on no insertion.
    const bool sequenciado = ordem.size() >= 2 && insere && !antes.contains(QStringLiteral("Castelo Forte"));
    QCOMPARE(x.sequenciadores, sequenciado ? 1 : 0);
    QCOMPARE(x.f.messages.texts().contains(QStringLiteral(
                 "Você incluiu um ou mais novas músicas na ordem de culto. Como a música inserida sempre é incluída após "
                 "as músicas já existentes, será aberta a tela de sequenciamento de músicas para que você possa "
                 "reordená-las de acordo com a ordem de culto.")),
             sequenciado);
    QStringList gravada;
    for (const MusicasDoEvento::Musica &m : musicas.DoEvento(codigo))
        gravada << QString::number(m.numOrdem) + QLatin1Char(' ') + m.nome;
    QCOMPARE(gravada, ordem);
    const NavTreeNode *selecionado = x.f.nav->Navegacao().Arvore(TreeId::tvProgramacao).Selected();
    QVERIFY(selecionado);
    // After sequencing the tree stands on the event's songs node, otherwise it stays on the event.
    QCOMPARE(int(selecionado->Kind()), int(sequenciado ? NodeKind::ntMusicasDoEvento : NodeKind::ntEvento));
    // The mark went with the save: the next one asks nothing.
    x.f.nav->Navegacao().Arvore(TreeId::tvProgramacao).Select(selecionado->Kind() == NodeKind::ntEvento
                                                                 ? const_cast<NavTreeNode *>(selecionado)
                                                                 : selecionado->Parent());
    x.executa("actEventoAltera");
    x.executa("actEventoSalva");
    // Still the total of the first save: a second sequencer here would mean that the mark had
    // outlived it.
    QCOMPARE(x.sequenciadores, sequenciado ? 1 : 0);
}

QTEST_MAIN(tst_InsercaoNaOrdemDeCulto)
#include "tst_InsercaoNaOrdemDeCulto.moc"
