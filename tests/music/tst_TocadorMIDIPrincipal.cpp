/*
 * Tests playing MIDI files from the main window: a file of the user's own plays from its path, an
 * imported one is first copied out of its ZIP archive into a temporary folder. The playback tests
 * build a Tocador, put a node in selecionado, press the player's buttons and read the result back
 * from the player state, the timer, the title and the recorded messages. The player asks for the
 * selected node through a callback, so selecionado must be set before play is pressed. The other
 * tests check the archive table and the ZIP extractor on their own, with no player.
 */
#include "support/ArquivoMIDIDeTeste.h"

#include "mainwindow/backup/ArquivoZip.h"
#include "mainwindow/nodes/TArqMIDI.h"
#include "mainwindow/nodes/TNodeType.h"
#include "core/services/ScriptedMessageService.h"
#include "music/ExtratorZip.h"
#include "music/MediaPlayerMIDI.h"
#include "music/TabelaHinariosImp.h"
#include "music/TocadorMIDIPrincipal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ArquivoMIDIDeTeste::midi;
using Estado = MediaPlayerMIDI::Estado;

namespace {

constexpr int kCONMID = 2;  // the congregational MIDI archive's code

// True only when every byte was accepted, so a short write counts as a failure too. The folder
// must already exist, since opening a QFile for writing does not create it.
bool grava(const QString &caminho, const QByteArray &dados)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(dados) == dados.size();
}

// An archive of the given entries (name, content).
bool gravaZip(const QString &caminho, const QList<QPair<QString, QByteArray>> &entradas)
{
    // Entry names go into the archive exactly as given, even "../KTV 200.mid" or "/etc/KTV
    // 300.mid"; extraiUmArquivo depends on that to build its awkward archive.
    ArquivoZip zip;
    if (!zip.Abre(caminho))
        return false;
    for (const auto &[nome, dados] : entradas) {
        if (!zip.AdicionaDados(dados, nome, false))
            return false;
    }
    // Closing can fail as well, so its result is the answer for the whole archive, not just the
    // entries added before it.
    return zip.Fecha();
}

// Builds the node a user would have selected. For an imported node codTipo picks the archive and
// caminho need not exist on disk; for a file of one's own caminho is what gets opened and codTipo
// stays 0.
std::unique_ptr<TArqMIDI> no(const QString &nome, const QString &caminho, bool importado = false, int codTipo = 0)
{
    return std::make_unique<TArqMIDI>(NodeKind::ntArqMIDI, nome, caminho, QStringLiteral("M"), QString(), 1, 0, codTipo,
                                      importado);
}

// The main window's player over a folder of the test: the database folder's
// import folder holds the archives, the private temporary folder the copies.
struct Tocador
{
    // Folders and table come first, then the player that uses them. The number 7 ends up as the
    // rows' import code, as dadosDoArquivoImportado shows with -9999; the playback tests do not
    // look at it.
    Tocador()
    {
        QDir(pasta.path()).mkpath(QStringLiteral("Arquivos/Importacao"));
        QDir(pasta.path()).mkpath(QStringLiteral("tmp"));
        tabela.MontacdsCDSHinariosImp(7);
        // The callbacks hold this, so a Tocador must stay where it was built. The .mdb file is not
        // created here: its path only serves to reach the import folder, which has to be the same
        // one importacao() names, or the archives written by the tests would not be found.
        tocador = std::make_unique<TocadorMIDIPrincipal>(TocadorMIDIPrincipal::Contexto{
            mensagens, tabela, [this] { return TabelaHinariosImp::PastaImportacao(pasta.filePath("Quorvelle.mdb")); },
            temporaria(), {}, [this] { return selecionado.get(); }, false});
    }

    QString temporaria() const { return pasta.filePath(QStringLiteral("tmp")); }
    QString importacao() const { return pasta.filePath(QStringLiteral("Arquivos/Importacao/")); }
    // Gives back the path of the written file, or an empty string when writing failed. The number
    // of notes sets the length: 4 notes make a Maximo of 4 * kDivisao, which is how tests tell one
    // piece from another.
    QString midiProprio(const QString &nome, int notas = 4)
    {
        const QString caminho = pasta.filePath(nome);
        return grava(caminho, midi(500000, notas)) ? caminho : QString();
    }
    MediaPlayerMIDI &player() { return *tocador->Player(); }
    // Renders the rest of the piece and lets the clock see its end.
    void tocaAteOFim()
    {
        // The rendered stretch has to outlast the piece, so a test with many more notes than the
        // default 4 would need a longer one. The timer slot is called by hand because the test
        // does not return to the event loop, where the one-second timer would fire.
        player().Renderiza(44100 * 3);
        tocador->Timer1Timer();
    }

    // Members are destroyed in reverse order: the player goes first, while the node, table,
    // messages and folder it works with still exist. Keep tocador last and pasta first.
    QTemporaryDir pasta;
    ScriptedMessageService mensagens;
    TabelaHinariosImp tabela;
    std::unique_ptr<TArqMIDI> selecionado;
    std::unique_ptr<TocadorMIDIPrincipal> tocador;
};

} // namespace

// Qt Test pairs slots by name: X_data fills the rows and X then runs once for each of them.
// Renaming one of a pair without the other breaks the link.
class TestTocadorMIDIPrincipal : public QObject
{
    Q_OBJECT

private slots:
    void arquivosDoHinario_data();
    void arquivosDoHinario();
    void dadosDoArquivoImportado();
    void extraiUmArquivo();
    void tocaArquivoProprio();
    void playDuasVezesNaoRecarrega();
    void outroArquivoSelecionadoRecarrega();
    void fimDaPeca_data();
    void fimDaPeca();
    void arquivoImportadoSaiDoArquivoZip();
    void falhasDoArquivoImportado_data();
    void falhasDoArquivoImportado();
    void arquivoQueNaoEMIDI();
    void mudancaDePaginaParaOTocador();
    void liberaParaOutroTocador();
};

void TestTocadorMIDIPrincipal::arquivosDoHinario_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("zipDoPDF");
    QTest::addColumn<QString>("zipDoMIDI");
    QTest::addColumn<QString>("midi");

    QTest::newRow("facilitado") << "/x/KTVFAC 045.pdf" << "FACPDF.zip" << "FACMID.zip" << "KTVFAC 045.mid";
    // A chord chart has its own PDF archive but shares the congregational MIDI: "KTVCIF 045.pdf"
    // leads to "KTV 045.mid" in CONMID.zip. The simplified one keeps its prefix and has a MIDI
    // archive of its own.
    QTest::newRow("cifrado") << "/x/KTVCIF 045.pdf" << "CIFPDF.zip" << "CONMID.zip" << "KTV 045.mid";
    QTest::newRow("congregacional") << "KTVCon 100.pdf" << "CONPDF.zip" << "CONMID.zip" << "KTV 100.mid";
    QTest::newRow("da igreja") << "/x/Castelo forte.pdf" << "" << "" << "";
    // Only the file name is matched. The folder here carries a known prefix, yet all three answers
    // stay empty, as for any file of the church's own.
    QTest::newRow("prefixo na pasta, não no nome") << "/KTVCon/Castelo.pdf" << "" << "" << "";
}

void TestTocadorMIDIPrincipal::arquivosDoHinario()
{
    QFETCH(QString, arquivo);
    QFETCH(QString, zipDoPDF);
    QCOMPARE(TabelaHinariosImp::RetornaArquivoZipDoPDF(arquivo), zipDoPDF);
    QFETCH(QString, zipDoMIDI);
    QCOMPARE(TabelaHinariosImp::RetornaArquivoZipDoMIDI(arquivo), zipDoMIDI);
    QFETCH(QString, midi);
    QCOMPARE(TabelaHinariosImp::RetornaArquivoMIDIDaPartitura(arquivo), midi);
}

void TestTocadorMIDIPrincipal::dadosDoArquivoImportado()
{
    TabelaHinariosImp tabela;
    tabela.MontacdsCDSHinariosImp(-9999);
    QCOMPARE(tabela.Linhas().size(), 8);
    // The eight rows are looked up by a code that 4 and 8 both match; 9 gives no data, which
    // callers must test before using the result.
    const auto midi = tabela.DadosArquivoImportado(4);
    QVERIFY(midi);
    QCOMPARE(midi->NomeArqZip, QStringLiteral("FACMID.zip"));
    QCOMPARE(midi->NomeInicial, QStringLiteral("KTVFAC "));
    QCOMPARE(midi->CodImportado, -9999);
    QCOMPARE(tabela.DadosArquivoImportado(8)->NomeArqZip, QStringLiteral("LCFRTF.zip"));
    QVERIFY(!tabela.DadosArquivoImportado(9));
    QCOMPARE(TabelaHinariosImp::RetornaZipDoRTF("/a/CKTV212.rtf"), QStringLiteral("LCFRTF.zip"));
    QCOMPARE(TabelaHinariosImp::RetornaZipDoRTF("/a/KTVLetra212.rtf"), QStringLiteral("LETRTF.zip"));
    QCOMPARE(TabelaHinariosImp::RetornaNumHinoDoArquivo("KTVCon 212.pdf"), QStringLiteral("212"));
}

void TestTocadorMIDIPrincipal::extraiUmArquivo()
{
    QTemporaryDir pasta;
    const QString zip = pasta.filePath("CONMID.zip");
    QVERIFY(gravaZip(zip, {{"KTV/KTV 100.mid", "cem"}, {"../KTV 200.mid", "fora"}, {"/etc/KTV 300.mid", "raiz"}}));
    // The destination is a subfolder on purpose: "../KTV 200.mid" written as named would land in
    // pasta itself, and the check near the end looks for it exactly there.
    QDir(pasta.path()).mkdir("destino");
    const QString destino = pasta.filePath("destino");
    ExtratorZip extrator;
    // Found by its file name inside the archive's folder, written under that name alone.
    QCOMPARE(extrator.ExtraiUmArquivo("KTV 100.mid", zip, destino), destino + "/KTV 100.mid");
    QFile extraido(destino + "/KTV 100.mid");
    QVERIFY(extraido.open(QIODevice::ReadOnly));
    QCOMPARE(extraido.readAll(), QByteArray("cem"));
    // Entries that climb out of the folder or start at the root are never taken.
    for (const char *nome : {"KTV 200.mid", "KTV 300.mid", "KTV 400.mid"}) {
        // KTV 200 and KTV 300 are in the archive under refused paths, while KTV 400 is not there
        // at all. The three look alike to the caller: an empty path, with the reason left in
        // Erro().
        QVERIFY2(extrator.ExtraiUmArquivo(QString::fromUtf8(nome), zip, destino).isEmpty(), nome);
        QVERIFY(!extrator.Erro().isEmpty());
    }
    QCOMPARE(QDir(destino).entryList(QDir::Files), QStringList{"KTV 100.mid"});
    QVERIFY(!QFileInfo::exists(pasta.filePath("KTV 200.mid")));
    // An archive that cannot be found is reported by the same empty path as a missing entry.
    QVERIFY(extrator.ExtraiUmArquivo("KTV 100.mid", pasta.filePath("falta.zip"), destino).isEmpty());
}

void TestTocadorMIDIPrincipal::tocaArquivoProprio()
{
    Tocador t;
    // Follows the buttons through one session. With nothing selected play is off; a selection
    // turns it on; while playing only the other controls are on; when paused both are on; after
    // stop only play is left.
    QVERIFY(!t.tocador->PlayHabilitado());
    t.selecionado = no("Castelo forte", t.midiProprio("castelo.mid"));
    QVERIFY(t.tocador->PlayHabilitado());
    QVERIFY(!t.tocador->ControlesHabilitados());
    t.tocador->tlbtnMIDIPlayClick();
    QVERIFY(t.mensagens.texts().isEmpty());
    QVERIFY(t.tocador->CarregouMIDI());
    QVERIFY(t.tocador->TocandoMIDI());
    QCOMPARE(t.tocador->TocadorMIDI(), QStringLiteral("FormPrincipal"));
    QCOMPARE(t.tocador->ArquivoMIDICarregado(), t.selecionado->Caminho());
    QCOMPARE(t.tocador->Titulo(), QStringLiteral(" Song Player - Castelo forte "));
    QCOMPARE(t.player().EstadoAtual(), Estado::Tocando);
    QVERIFY(t.tocador->Timer1().isActive());
    QCOMPARE(t.tocador->Timer1().interval(), 1000);
    QVERIFY(t.tocador->ControlesHabilitados());
    QVERIFY(!t.tocador->PlayHabilitado());
    QCOMPARE(t.tocador->Maximo(), 4 * ArquivoMIDIDeTeste::kDivisao);
    QCOMPARE(t.tocador->Frequencia(), 192);

    t.tocador->tlbtnMIDIPauseClick();
    QCOMPARE(t.player().EstadoAtual(), Estado::Pausado);
    QVERIFY(t.tocador->PlayHabilitado());
    QVERIFY(t.tocador->ControlesHabilitados());
    // Stop does more than pause: the position returns to 0, the timer ends and the song's name
    // leaves the title.
    t.tocador->tlbtnMIDIStopClick();
    QCOMPARE(t.player().EstadoAtual(), Estado::Parado);
    QCOMPARE(t.tocador->Posicao(), 0);
    QVERIFY(!t.tocador->Timer1().isActive());
    QVERIFY(!t.tocador->ControlesHabilitados());
    QVERIFY(t.tocador->PlayHabilitado());
    QCOMPARE(t.tocador->Titulo(), QStringLiteral(" Song Player "));
}

void TestTocadorMIDIPrincipal::playDuasVezesNaoRecarrega()
{
    Tocador t;
    t.selecionado = no("Castelo forte", t.midiProprio("castelo.mid"));
    t.tocador->tlbtnMIDIPlayClick();
    t.tocador->tlbtnMIDIForwardClick();
    t.player().Renderiza(44100 / 2);
    t.tocador->tlbtnMIDIPauseClick();
    const int posicao = t.tocador->Posicao();
    // Without this check the test would prove nothing: a position of 0 before and after the second
    // play would look the same whether or not the file was reopened.
    QVERIFY(posicao > 0);
    t.tocador->tlbtnMIDIPlayClick();
    // Still where it paused: the file was not opened again at its start.
    QCOMPARE(t.tocador->Posicao(), posicao);
    QCOMPARE(t.player().EstadoAtual(), Estado::Tocando);
}

void TestTocadorMIDIPrincipal::outroArquivoSelecionadoRecarrega()
{
    Tocador t;
    t.selecionado = no("Castelo forte", t.midiProprio("castelo.mid"));
    t.tocador->tlbtnMIDIPlayClick();
    t.tocador->tlbtnMIDIStopClick();
    // The new piece has 8 notes against 4, so Maximo shows that the second file was really loaded
    // and not just named in the title. The assignment also destroys the first node, which the
    // player must no longer use.
    t.selecionado = no("Santo", t.midiProprio("santo.mid", 8));
    t.tocador->tlbtnMIDIPlayClick();
    QCOMPARE(t.player().NomeArquivo(), t.selecionado->Caminho());
    QCOMPARE(t.tocador->Maximo(), 8 * ArquivoMIDIDeTeste::kDivisao);
    QCOMPARE(t.tocador->Titulo(), QStringLiteral(" Song Player - Santo "));
}

void TestTocadorMIDIPrincipal::fimDaPeca_data()
{
    QTest::addColumn<bool>("repete");
    QTest::newRow("repetição apertada: toca de novo") << true;
    QTest::newRow("repetição solta: para no início") << false;
}

void TestTocadorMIDIPrincipal::fimDaPeca()
{
    QFETCH(bool, repete);
    Tocador t;
    t.selecionado = no("Castelo forte", t.midiProprio("castelo.mid"));
    // The repeat button is set before play, and its state decides what the timer does at the end
    // of the piece. The position is 0 either way; only the state, the timer and the title differ.
    t.tocador->tlbtnMIDIBackAndPlayAgainClick(repete);
    t.tocador->tlbtnMIDIPlayClick();
    t.tocaAteOFim();
    QCOMPARE(t.player().EstadoAtual(), repete ? Estado::Tocando : Estado::Parado);
    QCOMPARE(t.tocador->Timer1().isActive(), repete);
    QCOMPARE(t.tocador->Posicao(), 0);
    QCOMPARE(t.tocador->Titulo(), repete ? QStringLiteral(" Song Player - Castelo forte ") : QStringLiteral(" Song Player "));
}

void TestTocadorMIDIPrincipal::arquivoImportadoSaiDoArquivoZip()
{
    Tocador t;
    QVERIFY(gravaZip(t.importacao() + "CONMID.zip", {{"KTV 100.mid", midi(500000, 6)}}));
    // The node's path exists nowhere on disk. What counts is the file name and the code 2, which
    // together lead to the entry in CONMID.zip.
    t.selecionado = no("KTV 100.mid", "/Arquivos/ArranjosMusicais/KTV 100.mid", true, kCONMID);
    t.tocador->actArqMIDITocaExecute();
    QVERIFY2(t.mensagens.texts().isEmpty(), qPrintable(t.mensagens.texts().join('\n')));
    const QString copia = QDir(t.temporaria()).filePath("~QVX9369.mid");
    QCOMPARE(t.player().NomeArquivo(), copia);
    QCOMPARE(t.player().EstadoAtual(), Estado::Tocando);
    QCOMPARE(t.tocador->Maximo(), 6 * ArquivoMIDIDeTeste::kDivisao);
    // Only the copy stays while it plays; it goes with the player.
    QCOMPARE(QDir(t.temporaria()).entryList(QDir::Files), QStringList{"~QVX9369.mid"});
    // The player is destroyed by hand while the folder still exists; at the end of the test the
    // folder would vanish with everything in it and hide a copy left behind.
    t.tocador.reset();
    QVERIFY(QDir(t.temporaria()).entryList(QDir::Files).isEmpty());
}

void TestTocadorMIDIPrincipal::falhasDoArquivoImportado_data()
{
    QTest::addColumn<int>("codTipo");
    QTest::addColumn<QString>("mensagem");
    // The archive exists but holds only KTV 100, so the extraction fails and the message gives the
    // path. In the second row the code 12 has no row in the table, so the search ends earlier and
    // the message gives the code.
    QTest::newRow("fora do arquivo zip")
        << kCONMID << QStringLiteral("Não foi possível extrair o arquivo \"/Arranjos/KTV 101.mid\"!");
    QTest::newRow("tipo desconhecido")
        << 12 << QStringLiteral("Não foi possível encontrar os dados do arquivo musical de código \"12\"!");
}

void TestTocadorMIDIPrincipal::falhasDoArquivoImportado()
{
    QFETCH(int, codTipo);
    Tocador t;
    QVERIFY(gravaZip(t.importacao() + "CONMID.zip", {{"KTV 100.mid", midi(500000, 6)}}));
    t.selecionado = no("KTV 101.mid", "/Arranjos/KTV 101.mid", true, codTipo);
    t.tocador->tlbtnMIDIPlayClick();
    QFETCH(QString, mensagem);
    // Comparing the whole list also proves that one failure gives one message, with no second one
    // from a later step.
    QCOMPARE(t.mensagens.texts(), QStringList{mensagem});
    QVERIFY(!t.tocador->CarregouMIDI());
    QVERIFY(!t.tocador->Tocando());
    QVERIFY(!t.tocador->Timer1().isActive());
    QVERIFY(t.tocador->ArquivoMIDICarregado().isEmpty());
    QVERIFY(QDir(t.temporaria()).entryList(QDir::Files).isEmpty());
}

void TestTocadorMIDIPrincipal::arquivoQueNaoEMIDI()
{
    Tocador t;
    const QString texto = t.pasta.filePath("letra.mid");
    // The extension promises MIDI but the content is plain text, so the file opens and is then
    // refused for what it holds.
    QVERIFY(grava(texto, "Castelo forte é nosso Deus"));
    t.selecionado = no("letra.mid", texto);
    t.tocador->tlbtnMIDIPlayClick();
    QCOMPARE(t.mensagens.texts(), QStringList{"O arquivo \"letra.mid\" não é um arquivo MIDI válido."});
    QVERIFY(!t.tocador->CarregouMIDI());
    QVERIFY(!t.tocador->Tocando());
    QCOMPARE(t.tocador->Titulo(), QStringLiteral(" Song Player "));
}

void TestTocadorMIDIPrincipal::mudancaDePaginaParaOTocador()
{
    Tocador t;
    t.selecionado = no("Castelo forte", t.midiProprio("castelo.mid"));
    t.tocador->tlbtnMIDIPlayClick();
    // Leaving the page stops the piece and also clears CarregouMIDI, though the player stays in
    // Parado rather than Vazio, the state Libera leaves it in.
    t.tocador->MudouPagina();
    QCOMPARE(t.player().EstadoAtual(), Estado::Parado);
    QVERIFY(!t.tocador->Timer1().isActive());
    QVERIFY(!t.tocador->CarregouMIDI());
    QCOMPARE(t.tocador->Titulo(), QStringLiteral(" Song Player "));
}

void TestTocadorMIDIPrincipal::liberaParaOutroTocador()
{
    Tocador t;
    QVERIFY(gravaZip(t.importacao() + "CONMID.zip", {{"KTV 100.mid", midi(500000, 6)}}));
    t.selecionado = no("KTV 100.mid", "/Arranjos/KTV 100.mid", true, kCONMID);
    t.tocador->tlbtnMIDIPlayClick();
    // Libera empties the player and removes the extracted copy while the Tocador object lives on.
    // The next play therefore has to take the file out of the archive again.
    t.tocador->Libera();
    QCOMPARE(t.player().EstadoAtual(), Estado::Vazio);
    QVERIFY(!t.tocador->TocandoMIDI());
    QVERIFY(QDir(t.temporaria()).entryList(QDir::Files).isEmpty());
    // Play loads the selected file again.
    t.tocador->tlbtnMIDIPlayClick();
    QCOMPARE(t.player().EstadoAtual(), Estado::Tocando);
}

// No window is needed, but an application object is, because the player's timer is a Qt timer.
QTEST_GUILESS_MAIN(TestTocadorMIDIPrincipal)
#include "tst_TocadorMIDIPrincipal.moc"
