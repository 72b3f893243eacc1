#include "support/EdicaoKTVDeTeste.h"
#include "support/JanelaMusical.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/richtext/RtfReader.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TMusica.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/widgets/NavigationModule.h"
#include "music/AcoesMusica.h"
#include "music/BandasMusicas.h"
#include "music/EdicaoZip.h"
#include "music/ArquivoDeTexto.h"
#include "music/ArquivosMusicais.h"
#include "music/PaginaArquivoMusical.h"
#include "music/RegistroMidia.h"
#include "music/TabelaTonalidades.h"

#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTest>

#include <memory>

using namespace NodeKind;
using M = MessageService;

namespace {

const QString kCifra = QStringLiteral("Tom: G\n\nG          D/F#     Em       C\nCastelo forte é nosso Deus,\n"
                                      "G/D       D7        G\nEspada e bom escudo;");

// The main window on the songs tree, with the steps of these tests.
struct Janela : JanelaMusical
{
    BandasMusicas &bandas() { return *musica.Musicas().Bandas(); }
    QString tituloDaLista() { return janela->Navegacao().Lista().TituloComContagem(); }

    // A new song saved from the songs root; returns its node.
    NavTreeNode *novaMusica(const QString &nome)
    {
        seleciona(arvore().FirstNode());
        acoes().actMusicaNova();
        acoes().Musica().musica.Nome = nome;
        mensagens.answerDialog(M::mrNo);  // no next song
        acoes().actMusicaSalva();
        return arvore().Selected();
    }

    // A new chart typed in the song's chart group and saved under that name.
    NavTreeNode *novaCifra(NavTreeNode *musica, const QString &tom, const QString &texto, const QString &caminho)
    {
        arvore().Expand(musica);
        seleciona(filho(musica, ntHarmonias));
        acoes().IncluiArquivoMusical(QLatin1Char('H'), AcoesMusica::Modo::NovoTexto);
        acoes().Arquivo().arquivo.Tom = tom;
        acoes().Arquivo().texto = texto;
        mensagens.answerFile(caminho);
        acoes().actArquivoMusicalSalva();
        return arvore().Selected();
    }

    static QString texto(const QString &caminho)
    {
        const std::optional<ArquivoDeTexto::Conteudo> c = ArquivoDeTexto::Le(caminho);
        return c ? c->texto : QString();
    }

    static QStringList legendas(const NavTreeNode *node)
    {
        QStringList l;
        for (int i = 0; i < node->Count(); ++i)
            l << node->Item(i)->Text();
        return l;
    }

    // The file the last save dialog proposed.
    QString ultimoArquivoProposto() const
    {
        const QList<ScriptedMessageService::Entry> &e = mensagens.entries();
        for (auto it = e.crbegin(); it != e.crend(); ++it)
            if (it->kind == ScriptedMessageService::Kind::SaveFile)
                return it->path;
        return {};
    }

    // The frame of a kind's page ("fraRTFHarmonia" ...).
    EdicaoRTF *editor(const char *frame)
    {
        return janela->findChild<TfraRTFQuorvelle *>(QString::fromLatin1(frame))->rchedtDesc();
    }

    // Types a bold chord line and a plain lyric line, then pastes a picture, as a user would.
    static void digitaComImagem(EdicaoRTF *edicao)
    {
        QTextCursor cursor(edicao->document());
        QTextCharFormat negrito;
        negrito.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("G          D/F#"), negrito);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Castelo forte é nosso Deus"), QTextCharFormat());
        cursor.insertBlock();
        edicao->setTextCursor(cursor);
        QImage imagem(40, 20, QImage::Format_RGB32);
        imagem.fill(Qt::darkBlue);
        QMimeData colado;
        colado.setImageData(imagem);
        edicao->InsereLimpo(&colado);
    }

    // The file read back: whether its first line is bold, and the pictures it holds.
    static std::pair<bool, int> formatosDoArquivo(const QString &caminho)
    {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return {false, -1};
        QTextDocument documento;
        RtfReader::Read(f.readAll(), documento);
        return formatosDo(documento);
    }

    static std::pair<bool, int> formatosDo(const QTextDocument &documento)
    {
        int imagens = 0;
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    ++imagens;
        const QTextFragment primeiro = documento.begin().begin().fragment();
        return {primeiro.charFormat().fontWeight() == QFont::Bold, imagens};
    }
};

} // namespace

class TestAcoesMusica : public QObject
{
    Q_OBJECT

private slots:
    void songLifeCycle();
    void chartTransposedInPlaceAndIntoACopy();
    void transpositionOffersOnlyTheChartsMode();
    void keepingTheOldNameOverwritesIt();
    void lyricsFromTheChart();
    void lyricsOfAHymnTakeItsTitle();
    void chartRemovedFromTheSong();
    void formatsAndPicturesKeptOnSave_data();
    void formatsAndPicturesKeptOnSave();
    void inPlaceTranspositionKeepsFormatsAndProposesItsOwnName();
    void menusOfTheSongsTree();
    void songLinkOfAFile();
    void peopleAndTeamsUsingAFile();
    void existingAndOtherFiles();
    void fileGoneWhenShown_data();
    void fileGoneWhenShown();
    void importedTextsComeOutOfTheirArchive_data();
    void importedTextsComeOutOfTheirArchive();
    void transposedCopyOfAnImportedChartStaysImported();
    void songsViewBands();
    void songsDraggedInTheTree();
    void modalSongsFilesTakeAPitch();
    void openWithAChosenProgram();
};

void TestAcoesMusica::songLifeCycle()
{
    Janela j;
    NavTreeNode *musica = j.novaMusica("Castelo Forte");
    QCOMPARE(musica->Text(), QStringLiteral("Castelo Forte"));
    QVERIFY(musica->Data()->Codigo() > 0);
    QCOMPARE(musica->StateIndex(), -1);
    QCOMPARE(j.conta("SELECT Count(*) FROM Musicas WHERE Nome = 'Castelo Forte' AND Tipo = 'C' AND TonalModal = 'T'"), 1);
    // Changed: the node follows the new title.
    j.seleciona(musica);
    j.acoes().actMusicaAltera();
    QVERIFY(j.acoes().Musica().ativa);
    j.acoes().Musica().musica.Nome = "Castelo Forte (Lutero)";
    j.acoes().actMusicaSalva();
    QCOMPARE(musica->Text(), QStringLiteral("Castelo Forte (Lutero)"));
    // A new song cancelled leaves no node and no row.
    j.seleciona(j.arvore().FirstNode());
    j.acoes().actMusicaNova();
    QCOMPARE(j.arvore().FirstNode()->Count(), 2);
    j.acoes().actMusicaCancela();
    QCOMPARE(j.arvore().FirstNode()->Count(), 1);
    QCOMPARE(j.conta("SELECT Count(*) FROM Musicas"), 1);
    // The root lists every song again.
    j.seleciona(j.arvore().FirstNode());
    j.bandas().Limpa();
    QCOMPARE(j.arvore().FirstNode()->Count(), 0);
    j.bandas().Expande(BandasMusicas::TodasAsMusicas);
    QCOMPARE(j.arvore().FirstNode()->Count(), 1);
    // Deleted after the question.
    j.seleciona(j.arvore().FirstNode()->Item(0));
    j.mensagens.answerDialog(M::mrYes);
    j.acoes().actMusicaExclui();
    QCOMPARE(j.conta("SELECT Count(*) FROM Musicas"), 0);
    QCOMPARE(j.arvore().FirstNode()->Count(), 0);
}

void TestAcoesMusica::chartTransposedInPlaceAndIntoACopy()
{
    Janela j;
    NavTreeNode *musica = j.novaMusica("Castelo Forte");
    const QString emSol = j.pasta("Harmonias") + "Castelo Forte_Harm_G.rtf";
    NavTreeNode *cifra = j.novaCifra(musica, "G", kCifra, emSol);
    QCOMPARE(cifra->Text(), QStringLiteral("Castelo Forte_Harm_G"));
    QCOMPARE(Janela::texto(emSol), kCifra);
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosMusicais WHERE Tom = 'G' AND TipoArquivo = 'H'"), 1);

    // In place from G to A, saved under the proposed name; the G file goes.
    j.seleciona(cifra);
    j.acoes().TranspoeCifra("A", false);
    QVERIFY(j.acoes().Arquivo().ativa);
    const QString emLa = j.pasta("Harmonias") + "Castelo Forte_Harm_A.rtf";
    j.mensagens.answerFile(emLa);
    j.mensagens.answerDialog(M::mrYes);
    j.acoes().actArquivoMusicalSalva();
    QVERIFY(!j.acoes().Arquivo().ativa);
    QVERIFY(j.mensagens.texts().contains(QStringLiteral("Deseja excluir o arquivo antigo \"%1\"?").arg(emSol)));
    QVERIFY(!QFile::exists(emSol));
    const QString transposta = Janela::texto(emLa);
    QVERIFY2(transposta.contains("A          E/G#     F#m      D\nCastelo forte é nosso Deus,"), qPrintable(transposta));
    QVERIFY(transposta.startsWith("Tom: A\n"));
    QCOMPARE(cifra->Text(), QStringLiteral("Castelo Forte_Harm_A"));
    QCOMPARE(j.db.Scalar("SELECT Tom FROM ArquivosMusicais").toString(), QStringLiteral("A"));
    QCOMPARE(j.db.Scalar("SELECT CaminhoArquivo FROM ArquivosMusicais").toString(), emLa);

    // The same key again is refused.
    j.seleciona(cifra);
    j.acoes().TranspoeCifra("A", false);
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("O novo tom não pode ser igual ao tom original!"));
    QVERIFY(!j.acoes().Arquivo().ativa);

    // A new copy in C beside it; the A chart stays.
    j.seleciona(cifra);
    j.acoes().TranspoeCifra("C", true);
    QVERIFY(j.acoes().Arquivo().ativa && j.acoes().Arquivo().incluindo);
    const QString emDo = j.pasta("Harmonias") + "Castelo Forte_Harm_C.rtf";
    j.mensagens.answerFile(emDo);
    j.acoes().actArquivoMusicalSalva();
    QVERIFY(Janela::texto(emDo).contains("C          G/B      Am       F\n"));
    QCOMPARE(Janela::texto(emLa), transposta);
    QCOMPARE(Janela::filho(musica, ntHarmonias)->Count(), 2);
    QCOMPARE(j.conta("SELECT Count(*) FROM MusicasXArquivos"), 2);
}

void TestAcoesMusica::transpositionOffersOnlyTheChartsMode()
{
    Janela j;
    NavTreeNode *musica = j.novaMusica("Graça Excelsa");
    NavTreeNode *cifra = j.novaCifra(musica, "Em", "Em  C\nMaravilhosa graça", j.pasta("Harmonias") + "g.txt");
    j.seleciona(cifra);
    QVERIFY(j.acoes().HabilitadaTransposicao("Gm", false));
    QVERIFY(j.acoes().HabilitadaTransposicao("F#m", true));
    QVERIFY(!j.acoes().HabilitadaTransposicao("G", false));
    QVERIFY(!j.acoes().HabilitadaTransposicao("Bb", true));
    // A file the program does not show is never transposed.
    j.db.Execute("UPDATE ArquivosMusicais SET CaminhoArquivo = 'x.doc'");
    j.seleciona(Janela::filho(musica, ntHarmonias));
    j.arvore().DeleteChildren(j.arvore().Selected());
    j.seleciona(j.arvore().Selected());
    j.seleciona(j.arvore().Selected()->Item(0));
    QVERIFY(!j.acoes().HabilitadaTransposicao("Gm", false));
    QVERIFY(!j.acoes().HabilitadaCriaLetra());
}

// Cancelling the save dialog and answering Yes writes the new key over the old file.
void TestAcoesMusica::keepingTheOldNameOverwritesIt()
{
    Janela j;
    NavTreeNode *musica = j.novaMusica("Santo");
    const QString caminho = j.pasta("Harmonias") + "Santo_Harm_D.txt";
    NavTreeNode *cifra = j.novaCifra(musica, "D", "D    A7   D\nSanto! Santo! Santo!", caminho);
    j.seleciona(cifra);
    j.acoes().TranspoeCifra("Eb", false);
    j.mensagens.answerFile(QString());
    j.mensagens.answerDialog(M::mrNo);  // the dialog again ...
    j.mensagens.answerFile(QString());
    j.mensagens.answerDialog(M::mrYes);  // ... and the same name kept
    j.acoes().actArquivoMusicalSalva();
    QCOMPARE(Janela::texto(caminho), QStringLiteral("Eb   Bb7  Eb\nSanto! Santo! Santo!"));
    QCOMPARE(j.db.Scalar("SELECT Tom FROM ArquivosMusicais").toString(), QStringLiteral("Eb"));
    QVERIFY(!j.mensagens.pendingAnswers());
}

void TestAcoesMusica::lyricsFromTheChart()
{
    Janela j;
    NavTreeNode *musica = j.novaMusica("Castelo Forte");
    NavTreeNode *cifra = j.novaCifra(musica, "G", kCifra, j.pasta("Harmonias") + "Castelo Forte_Harm_G.rtf");
    j.seleciona(cifra);
    j.acoes().actHarmoniaCriaLetra();
    QVERIFY(j.acoes().Arquivo().ativa);
    QCOMPARE(j.acoes().Arquivo().arquivo.Tipo, QLatin1Char('L'));
    QCOMPARE(j.acoes().Arquivo().texto, QStringLiteral("\nCASTELO FORTE É NOSSO DEUS,\nESPADA E BOM ESCUDO;"));
    const QString letra = j.pasta("Letras") + "Castelo Forte_Letra.rtf";
    j.mensagens.answerFile(letra);
    j.acoes().actArquivoMusicalSalva();
    QCOMPARE(Janela::texto(letra), QStringLiteral("\nCASTELO FORTE É NOSSO DEUS,\nESPADA E BOM ESCUDO;"));
    QCOMPARE(Janela::filho(musica, ntLetras)->Count(), 1);
    QVERIFY(j.db.Scalar("SELECT Tom FROM ArquivosMusicais WHERE TipoArquivo = 'L'").isNull());
}

// What is typed and pasted in a chart, lyrics or score frame is saved with
// its formats and pictures, and shown with them when the file is opened again.
void TestAcoesMusica::formatsAndPicturesKeptOnSave_data()
{
    QTest::addColumn<QChar>("tipo");
    QTest::addColumn<int>("grupo");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("pasta");
    QTest::newRow("chart") << QChar('H') << int(ntHarmonias) << "fraRTFHarmonia" << "Harmonias";
    QTest::newRow("lyrics") << QChar('L') << int(ntLetras) << "fraRTFLetra" << "Letras";
    QTest::newRow("score of a scanned picture") << QChar('P') << int(ntPartituras) << "fraRTFPartitura" << "Partituras";
}

void TestAcoesMusica::formatsAndPicturesKeptOnSave()
{
    QFETCH(QChar, tipo);
    QFETCH(int, grupo);
    QFETCH(QString, frame);
    QFETCH(QString, pasta);
    Janela j;
    NavTreeNode *musica = j.novaMusica("Castelo Forte");
    j.arvore().Expand(musica);
    j.seleciona(Janela::filho(musica, quint8(grupo)));
    j.acoes().IncluiArquivoMusical(tipo, AcoesMusica::Modo::NovoTexto);
    j.acoes().Arquivo().arquivo.Tom = tipo == QLatin1Char('L') ? QString() : QStringLiteral("G");
    Janela::digitaComImagem(j.editor(qPrintable(frame)));
    const QString caminho = j.pasta(qPrintable(pasta)) + "castelo.rtf";
    j.mensagens.answerFile(caminho);
    j.acoes().actArquivoMusicalSalva();
    QVERIFY2(!j.acoes().Arquivo().ativa, qPrintable(j.mensagens.texts().join('|')));
    QCOMPARE(Janela::formatosDoArquivo(caminho), std::make_pair(true, 1));
    QVERIFY(Janela::texto(caminho).startsWith("G          D/F#\nCastelo forte é nosso Deus"));
    // Opened again, the frame shows the bold and the picture.
    NavTreeNode *arquivo = j.arvore().Selected();
    j.seleciona(musica);
    j.seleciona(arquivo);
    QCOMPARE(Janela::formatosDo(*j.editor(qPrintable(frame))->document()), std::make_pair(true, 1));
}

// A chart transposed in place keeps its bold chords and its picture, and its
// save proposes the chart's own folder and name in the new key, also after a
// copy of it was made in another key.
void TestAcoesMusica::inPlaceTranspositionKeepsFormatsAndProposesItsOwnName()
{
    Janela j;
    NavTreeNode *musica = j.novaMusica("Castelo Forte");
    j.arvore().Expand(musica);
    j.seleciona(Janela::filho(musica, ntHarmonias));
    j.acoes().IncluiArquivoMusical(QLatin1Char('H'), AcoesMusica::Modo::NovoTexto);
    j.acoes().Arquivo().arquivo.Tom = "G";
    Janela::digitaComImagem(j.editor("fraRTFHarmonia"));
    QDir(j.dir.path()).mkpath("minhas");
    const QString propria = j.dir.filePath("minhas/Forte em G.rtf");
    j.mensagens.answerFile(propria);
    j.acoes().actArquivoMusicalSalva();
    NavTreeNode *cifra = j.arvore().Selected();
    // A copy in C first.
    j.seleciona(cifra);
    j.acoes().TranspoeCifra("C", true);
    j.mensagens.answerFile(j.pasta("Harmonias") + "copia_C.rtf");
    j.acoes().actArquivoMusicalSalva();
    QCOMPARE(Janela::formatosDoArquivo(j.pasta("Harmonias") + "copia_C.rtf"), std::make_pair(true, 1));
    // Then the chart itself into A.
    j.seleciona(cifra);
    j.acoes().TranspoeCifra("A", false);
    const QString emLa = j.dir.filePath("minhas/Forte em G_Harm_A.rtf");
    j.mensagens.answerFile(emLa);
    j.mensagens.answerDialog(M::mrNo);  // the G file stays
    j.acoes().actArquivoMusicalSalva();
    QCOMPARE(j.ultimoArquivoProposto(), emLa);
    QVERIFY(QFile::exists(propria));
    QCOMPARE(Janela::formatosDoArquivo(emLa), std::make_pair(true, 1));
    QVERIFY(Janela::texto(emLa).startsWith("A          E/G#\nCastelo forte é nosso Deus"));
}

// In the hymnals tree a hymn's caption carries its number: the lyrics made
// from its chart take the hymn's title alone.
void TestAcoesMusica::lyricsOfAHymnTakeItsTitle()
{
    Janela j;
    j.db.Execute("INSERT INTO Hinarios (Codigo, Nome, Importado) VALUES (1, 'Cantor Cristão', 'N')");
    j.db.Execute("INSERT INTO Musicas (Nome, Tipo, CodHinario, NumHino, Importada, TonalModal, MaiorMenor) "
                 "VALUES ('Santo', 'H', 1, '000012', 'N', 'T', 'M')");
    j.janela->Settings().SetIncluiTituloTransp(true);
    j.mostraArvore(6);
    j.seleciona(j.arvore().FirstNode());
    QVERIFY(j.arvore().FirstNode()->Count() > 0);
    NavTreeNode *hinario = j.arvore().FirstNode()->Item(0);
    j.seleciona(hinario);
    QVERIFY(hinario->Count() > 0);
    NavTreeNode *hino = hinario->Item(0);
    QCOMPARE(hino->Text(), QStringLiteral("12 - Santo"));
    NavTreeNode *cifra = j.novaCifra(hino, "G", "G    D\nSanto, Santo", j.pasta("Harmonias") + "santo.rtf");
    j.seleciona(cifra);
    j.acoes().actHarmoniaCriaLetra();
    QVERIFY(j.acoes().Arquivo().ativa);
    QVERIFY2(j.acoes().Arquivo().texto.startsWith("SANTO\nSANTO, SANTO"), qPrintable(j.acoes().Arquivo().texto));
    j.acoes().actArquivoMusicalCancela();
}

void TestAcoesMusica::chartRemovedFromTheSong()
{
    Janela j;
    NavTreeNode *musica = j.novaMusica("Castelo Forte");
    const QString caminho = j.pasta("Harmonias") + "Castelo Forte_Harm_G.rtf";
    NavTreeNode *cifra = j.novaCifra(musica, "G", kCifra, caminho);
    // The song keeps its files: it cannot be deleted.
    j.seleciona(musica);
    j.mensagens.answerDialog(M::mrYes);
    j.acoes().actMusicaExclui();
    QCOMPARE(j.mensagens.lastText(),
             QStringLiteral("Você não pode excluir esta música porque ela possui arquivo(s) relacionado(s)!"));
    // Opening hands the file to the desktop.
    j.seleciona(cifra);
    j.acoes().actArquivoMusicalAbrir();
    QCOMPARE(j.processos.calls.size(), 1);
    QCOMPARE(j.processos.calls.first().program, caminho);
    // Removed, and the file deleted on Yes.
    j.mensagens.answerDialog(M::mrYes);
    j.mensagens.answerDialog(M::mrYes);
    j.acoes().actArquivoMusicalRemoveDaMusica();
    QVERIFY(!QFile::exists(caminho));
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosMusicais"), 0);
    QCOMPARE(Janela::filho(musica, ntHarmonias)->Count(), 0);
}

void TestAcoesMusica::menusOfTheSongsTree()
{
    Janela j;
    NavTreeNode *musica = j.novaMusica("Castelo Forte");
    NavTreeNode *cifra = j.novaCifra(musica, "G", kCifra, j.pasta("Harmonias") + "c.rtf");
    j.seleciona(cifra);
    TdmPopUps &menus = j.janela->Navegacao().PopUps();
    const auto itens = menus.AbreMenu(menus.MenuDoNo(TreeId::tvMusicas, ntHarmonia));
    QStringList captions;
    for (const auto &item : itens)
        captions << item.caption;
    QVERIFY2(captions.contains(QStringLiteral("Transpõe para")) && captions.contains(QStringLiteral("Cria Letra"))
                 && captions.contains(QStringLiteral("Remove Arquivo")),
             qPrintable(captions.join(", ")));
    // A chart in G is offered the 14 major keys, its own one too (refused when chosen).
    const auto &transpoe = itens.at(captions.indexOf(QStringLiteral("Transpõe para"))).itens;
    QStringList tons;
    for (const auto &item : transpoe) {
        QVERIFY(item.habilitado);
        tons << item.caption;
    }
    QCOMPARE(tons.join(' '), QStringLiteral("C C# Db D Eb E F F# Gb G Ab A Bb B"));
    // A chart in Em only the 12 minor keys.
    NavTreeNode *menor = j.novaCifra(musica, "Em", "Em  C\nSanto", j.pasta("Harmonias") + "m.rtf");
    j.seleciona(menor);
    const auto copia = menus.AbreMenu(menus.MenuDoNo(TreeId::tvMusicas, ntHarmonia)).at(0).itens;
    tons.clear();
    for (const auto &item : copia)
        tons << item.caption;
    QCOMPARE(tons.join(' '), QStringLiteral("Cm C#m Dm Ebm Em Fm F#m Gm Abm Am Bbm Bm"));
}

// The song's link to a file, on its own: moved to another song (Altera, then
// Salva; Cancela keeps it), or deleted with the file's record but not the file.
void TestAcoesMusica::songLinkOfAFile()
{
    Janela j;
    NavTreeNode *castelo = j.novaMusica("Castelo Forte");
    j.novaMusica("Grandioso És Tu");
    const int grandioso = j.conta("SELECT Codigo FROM Musicas WHERE Nome = 'Grandioso És Tu'");
    const QString caminho = j.pasta("Harmonias") + "c.rtf";
    NavTreeNode *cifra = j.novaCifra(castelo, "G", kCifra, caminho);
    const int codArquivo = cifra->Data()->Codigo();
    QStringList titulos;
    std::optional<std::pair<int, QString>> resposta;
    j.acoes().SetEscolha([&](const QString &titulo, const JetRecordset &linhas) {
        titulos << titulo;
        // The song the file is in is not offered.
        if (linhas.RecordCount() != 1 || linhas.value(0, "Nome").toString() != QStringLiteral("Grandioso És Tu"))
            return std::optional<std::pair<int, QString>>();
        return resposta;
    });
    j.seleciona(cifra);
    TdmPopUps &menus = j.janela->Navegacao().PopUps();
    for (quint8 kind : {ntHarmonia, ntLetra, ntPartitura, ntArqMIDI, ntArqAudio}) {
        const auto itens = menus.AbreMenu(menus.MenuDoNo(TreeId::tvMusicas, kind));
        QStringList vinculo;
        for (int i = 0; i < itens.size(); ++i) {
            if (itens.at(i).caption != QStringLiteral("Vínculo com a Música"))
                continue;
            // Beside the file's own block, the link's four.
            QVERIFY(i > 0);
            QCOMPARE(itens.at(i - 1).caption, QStringLiteral("Cancela"));
            for (const auto &sub : itens.at(i).itens)
                vinculo << sub.caption;
        }
        QCOMPARE(vinculo, (QStringList{"Altera", "Salva", "Exclui", "Cancela"}));
    }
    QVERIFY(j.acoes().HabilitadaVinculo());
    QVERIFY(!j.acoes().HabilitadaSalvaCancelaVinculo());
    const QString daMusica = QStringLiteral("SELECT CodMusica FROM MusicasXArquivos WHERE CodArquivo = %1").arg(codArquivo);
    const int doCastelo = j.conta(daMusica);
    // No song chosen: nothing to save.
    j.acoes().actArquivoAltera();
    QVERIFY(!j.acoes().HabilitadaSalvaCancelaVinculo());
    // Chosen then cancelled: the file stays with its song.
    resposta = std::pair{grandioso, QStringLiteral("Grandioso És Tu")};
    j.acoes().actArquivoAltera();
    QVERIFY(j.acoes().HabilitadaSalvaCancelaVinculo());
    QVERIFY(!j.acoes().HabilitadaArquivo() && !j.acoes().HabilitadaVinculo());
    j.acoes().actArquivoCancela();
    QCOMPARE(j.conta(daMusica), doCastelo);
    QVERIFY(j.acoes().HabilitadaArquivo());
    // Chosen and saved: the file is the other song's, and leaves this song's group.
    j.acoes().actArquivoAltera();
    j.acoes().actArquivoSalva();
    QCOMPARE(j.conta(daMusica), grandioso);
    QCOMPARE(Janela::filho(castelo, ntHarmonias)->Count(), 0);
    QCOMPARE(titulos, QStringList(3, QStringLiteral(" Músicas ")));
    QVERIFY(j.mensagens.texts().filter("Vínculo").isEmpty());
    // Deleted: asked first; the records go, the file stays on disk.
    NavTreeNode *outra = j.novaCifra(castelo, "G", kCifra, j.pasta("Harmonias") + "d.rtf");
    j.seleciona(outra);
    j.mensagens.answerDialog(M::mrNo);
    j.acoes().actArquivoExclui();
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("Confirma a exclusão do vínculo entre o arquivo \"d\" e a música "
                                                    "\"Castelo Forte\"? O arquivo em si continuará no disco."));
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosMusicais"), 2);
    j.mensagens.answerDialog(M::mrYes);
    j.acoes().actArquivoExclui();
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosMusicais"), 1);
    QCOMPARE(j.conta("SELECT Count(*) FROM MusicasXArquivos"), 1);
    QVERIFY(QFile::exists(j.pasta("Harmonias") + "d.rtf"));
    QCOMPARE(Janela::filho(castelo, ntHarmonias)->Count(), 0);
    QVERIFY(!j.mensagens.pendingAnswers());
}

void TestAcoesMusica::peopleAndTeamsUsingAFile()
{
    Janela j;
    j.db.Execute("INSERT INTO Participantes (Codigo, Nome, Sexo) VALUES (7, 'Ana Souza', 'F')");
    j.db.Execute("INSERT INTO Equipes (Codigo, Nome, Ativa) VALUES (3, 'Coral', 'S')");
    NavTreeNode *musica = j.novaMusica("Castelo Forte");
    NavTreeNode *cifra = j.novaCifra(musica, "G", kCifra, j.pasta("Harmonias") + "c.rtf");
    j.arvore().Expand(cifra);
    NavTreeNode *pessoas = Janela::filho(cifra, ntPessoas);
    NavTreeNode *equipes = Janela::filho(cifra, ntEquipes);
    QVERIFY(pessoas && equipes);
    QCOMPARE(pessoas->Text(), QStringLiteral("Participantes Usuários"));
    QStringList titulos;
    j.acoes().SetEscolha([&titulos](const QString &titulo, const JetRecordset &linhas)
                             -> std::optional<std::pair<int, QString>> {
        titulos << titulo;
        return std::pair{linhas.value(0, "Codigo").toInt(), linhas.value(0, "Nome").toString()};
    });
    j.seleciona(pessoas);
    j.acoes().actArquivoMusicalAdicionaParticipante();
    QCOMPARE(pessoas->Count(), 1);
    QCOMPARE(pessoas->Item(0)->Text(), QStringLiteral("Ana Souza"));
    j.seleciona(pessoas);
    j.acoes().actArquivoMusicalAdicionaParticipante();
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("O usuário escolhido já está relacionado a este arquivo!"));
    QCOMPARE(pessoas->Count(), 1);
    j.seleciona(equipes);
    j.acoes().actArquivoMusicalAdicionaParticipante();
    QCOMPARE(equipes->Count(), 1);
    QCOMPARE(titulos, (QStringList{" Pessoas ", " Pessoas ", " Equipes "}));
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosXUsuarios"), 2);
    // A file with users stays with its song.
    j.seleciona(cifra);
    QVERIFY(j.acoes().HabilitadaArquivo());
    j.acoes().actArquivoMusicalRemoveDaMusica();
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosMusicais"), 1);
    QCOMPARE(j.mensagens.lastText(),
             QStringLiteral("Você não pode excluir este arquivo porque ele possui equipes ou participantes que o utilizam!"));
    // Removed after the question, person and team alike.
    j.seleciona(pessoas->Item(0));
    j.mensagens.answerDialog(M::mrYes);
    j.acoes().actArquivoMusicalRemoveParticipante();
    QCOMPARE(j.mensagens.lastText(),
             QStringLiteral("Confirma exclusão do participante \"Ana Souza\" na utilização do arquivo \"c\"?"));
    QCOMPARE(pessoas->Count(), 0);
    j.seleciona(equipes->Item(0));
    j.mensagens.answerDialog(M::mrNo);
    j.acoes().actArquivoMusicalRemoveParticipante();
    QCOMPARE(j.mensagens.lastText(),
             QStringLiteral("Confirma exclusão do relacionamento entre o arquivo \"c\" e a equipe \"Coral\"?"));
    QCOMPARE(equipes->Count(), 1);
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosXUsuarios"), 1);
    QVERIFY(!j.mensagens.pendingAnswers());
}

// An old chart in Windows-1252 included as it is, changed and renamed; a PDF
// only registered; a new file cancelled.
void TestAcoesMusica::existingAndOtherFiles()
{
    Janela j;
    NavTreeNode *musica = j.novaMusica("Santo");
    j.arvore().Expand(musica);
    NavTreeNode *cifras = Janela::filho(musica, ntHarmonias);
    const QString antiga = j.pasta("Harmonias") + "santo antigo.txt";
    auto bytes = [](const QString &caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile f(antiga);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("D    A7   D\nSanto! Cora\xE7\xE3o\n");
    }
    j.seleciona(cifras);
    j.acoes().IncluiArquivoMusical(QLatin1Char('H'), AcoesMusica::Modo::TextoExistente);
    j.mensagens.answerFile(antiga);
    j.acoes().EscolheArquivo();
    // The chooser shows .rtf and .txt files at once.
    QVERIFY(j.mensagens.entries().last().filter.startsWith("Textos .rtf ou .txt (*.rtf *.txt);;"));
    QCOMPARE(j.acoes().Arquivo().texto, QStringLiteral("D    A7   D\nSanto! Coração\n"));
    j.acoes().Arquivo().arquivo.Tom = "D";
    j.acoes().actArquivoMusicalSalva();
    QCOMPARE(j.db.Scalar("SELECT CaminhoArquivo FROM ArquivosMusicais").toString(), antiga);
    QCOMPARE(bytes(antiga), QByteArray("D    A7   D\nSanto! Cora\xE7\xE3o\n"));
    NavTreeNode *cifra = j.arvore().Selected();
    QCOMPARE(cifra->Text(), QStringLiteral("santo antigo"));

    // The same path for another chart: said, and the dialog comes again.
    j.seleciona(cifras);
    j.acoes().IncluiArquivoMusical(QLatin1Char('H'), AcoesMusica::Modo::TextoExistente);
    j.mensagens.answerFile(antiga);
    j.mensagens.answerFile(QString());
    j.acoes().EscolheArquivo();
    QVERIFY(j.mensagens.texts().contains(QStringLiteral("Já existe um arquivo cadastrado com este caminho!")));
    QVERIFY(j.acoes().Arquivo().arquivo.Caminho.isEmpty());
    // Cancelled: no node, no row.
    j.acoes().actArquivoMusicalCancela();
    QCOMPARE(cifras->Count(), 1);
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosMusicais"), 1);

    // Changed: the text goes back in its own code page.
    j.seleciona(cifra);
    j.acoes().actArquivoMusicalAltera();
    QVERIFY(j.acoes().Arquivo().ativa);
    j.acoes().Arquivo().texto = "D    A7   D\nSanto! Coração, ó Deus\n";
    j.acoes().Arquivo().textoAlterado = true;
    j.acoes().actArquivoMusicalSalva();
    QCOMPARE(bytes(antiga), QByteArray("D    A7   D\nSanto! Cora\xE7\xE3o, \xF3 Deus\n"));

    // Renamed: file, record and node together.
    const QString nova = j.pasta("Harmonias") + "Santo_Harm_D.txt";
    j.seleciona(cifra);
    j.mensagens.answerFile(nova);
    j.acoes().actArquivoMusicalRenomear();
    QVERIFY(QFile::exists(nova) && !QFile::exists(antiga));
    QCOMPARE(j.db.Scalar("SELECT CaminhoArquivo FROM ArquivosMusicais").toString(), nova);
    QCOMPARE(cifra->Text(), QStringLiteral("Santo_Harm_D"));

    // A PDF score is only registered, after the warning; it is never transposed.
    const QString pdf = j.pasta("Partituras") + "santo.pdf";
    {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4");
    }
    j.seleciona(Janela::filho(musica, ntPartituras));
    j.acoes().IncluiArquivoMusical(QLatin1Char('P'), AcoesMusica::Modo::OutroArquivo);
    QVERIFY(j.mensagens.lastText().startsWith(QStringLiteral("Atenção: arquivos com extensões diferentes de .rtf e .txt")));
    j.mensagens.answerFile(pdf);
    j.acoes().EscolheArquivo();
    QVERIFY(j.acoes().Arquivo().texto.isEmpty());
    j.acoes().actArquivoMusicalSalva();
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosMusicais WHERE TipoArquivo = 'P'"), 1);
    QCOMPARE(bytes(pdf), QByteArray("%PDF-1.4"));

    // Given another file in "Altera": the old one is deleted after the save when asked.
    const QString outra = j.pasta("Partituras") + "santo revisto.pdf";
    QVERIFY(QFile::copy(pdf, outra));
    j.seleciona(j.arvore().Selected());
    j.acoes().actArquivoMusicalAltera();
    j.mensagens.answerFile(outra);
    j.mensagens.answerDialog(M::mrYes);
    j.acoes().EscolheArquivo();
    QCOMPARE(j.mensagens.lastText(),
             QStringLiteral("Deseja excluir fisicamente o arquivo \"%1\"?").arg(QDir::toNativeSeparators(pdf)));
    QVERIFY(QFile::exists(pdf));  // not before the save
    j.acoes().actArquivoMusicalSalva();
    QVERIFY(!QFile::exists(pdf) && QFile::exists(outra));
    QCOMPARE(j.db.Scalar("SELECT CaminhoArquivo FROM ArquivosMusicais WHERE TipoArquivo = 'P'").toString(), outra);
    QVERIFY(!j.mensagens.pendingAnswers());
}

void TestAcoesMusica::fileGoneWhenShown_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("importado");
    QTest::addColumn<bool>("presente");
    QTest::addColumn<QString>("aviso");  // %1: the path
    const QString caminho = QStringLiteral("O caminho \"%1\" não existe!");
    const QString arquivo = QStringLiteral("O arquivo \"%1\" não existe!");
    QTest::newRow("score gone") << "P" << "Santo.pdf" << "N" << false << caminho;
    QTest::newRow("score present") << "P" << "Santo.pdf" << "N" << true << "";
    QTest::newRow("imported score, kept in its archive") << "P" << "Santo.pdf" << "S" << false << "";
    QTest::newRow("chart gone") << "H" << "Santo_Harm_G.rtf" << "N" << false << arquivo;
    QTest::newRow("lyrics gone") << "L" << "Santo_Letra.txt" << "N" << false << arquivo;
    QTest::newRow("lyrics the program does not show, gone") << "L" << "Santo_Letra.doc" << "N" << false << "";
    QTest::newRow("MIDI arrangement gone") << "M" << "Santo.mid" << "N" << false << "";
}

// A score, chart or lyrics text whose file is no longer at its path says so
// when its node is shown; its record still shows.
void TestAcoesMusica::fileGoneWhenShown()
{
    QFETCH(QString, tipo);
    QFETCH(QString, arquivo);
    QFETCH(QString, importado);
    QFETCH(bool, presente);
    Janela j;
    const ArquivosMusicais::Tipo *t = ArquivosMusicais::TipoDe(tipo.at(0));
    QVERIFY(t);
    const char *pasta = tipo == "H" ? "Harmonias" : tipo == "L" ? "Letras" : tipo == "P" ? "Partituras" : "ArranjosMusicais";
    const QString caminho = j.pasta(pasta) + arquivo;
    if (presente) {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    j.db.Execute("INSERT INTO Musicas (Nome, Tipo, Importada, TonalModal, MaiorMenor) VALUES ('Santo', 'C', 'N', 'T', 'M')");
    const int musica = int(j.db.LastInsertCode());
    j.db.Execute("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado, Descricao) "
                 "VALUES (:p, :t, :i, 'Coral a quatro vozes')",
                 {{"p", caminho}, {"t", tipo}, {"i", importado}});
    j.db.Execute("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)",
                 {{"m", musica}, {"a", int(j.db.LastInsertCode())}});
    j.bandas().Expande(BandasMusicas::TodasAsMusicas);
    NavTreeNode *no = j.arvore().FirstNode()->Item(0);
    j.seleciona(no);
    no = Janela::filho(no, t->grupo);
    QVERIFY(no);
    j.seleciona(no);
    QCOMPARE(no->Count(), 1);
    j.seleciona(no->Item(0));
    QFETCH(QString, aviso);
    QCOMPARE(j.mensagens.lastText(), aviso.isEmpty() ? QString() : aviso.arg(QDir::toNativeSeparators(caminho)));
    QCOMPARE(j.acoes().Arquivo().arquivo.Descricao, QStringLiteral("Coral a quatro vozes"));
}

void TestAcoesMusica::importedTextsComeOutOfTheirArchive_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("zip");  // the archive written, empty for none
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("lyrics") << "L" << "KTVLetra001.rtf" << "LETRTF.zip" << "Santo, santo, santo" << false;
    QTest::newRow("chord chart, from its own archive") << "H" << "CKTV001.rtf" << "LCFRTF.zip" << "D  A7  D\nSanto" << false;
    QTest::newRow("presentation: no text, nothing taken out") << "L" << "KTVLetra001.ppt" << "LETPPT.zip" << "" << false;
    QTest::newRow("archive missing") << "L" << "KTVLetra001.rtf" << "" << "" << true;
}

// The partner hymnal's lyrics and chord charts stay in their archives: the
// file's page shows the text of the copy taken out as "~QVX9348.rtf" into the
// private temporary folder; a text missing from its archive is told.
void TestAcoesMusica::importedTextsComeOutOfTheirArchive()
{
    QFETCH(QString, tipo);
    QFETCH(QString, arquivo);
    QFETCH(QString, zip);
    QFETCH(QString, texto);
    QFETCH(bool, aviso);
    Janela j;
    j.janela->Settings().SetCaminhoBD(j.dir.filePath(QStringLiteral("Quorvelle.mdb")));
    const QString importacao = j.dir.filePath(QStringLiteral("Arquivos/Importacao/"));
    QDir().mkpath(importacao);
    const QByteArray rtf = "{\\rtf1\\ansi " + texto.toUtf8().replace("\n", "\\par ") + "}";
    if (!zip.isEmpty())
        EdicaoKTVDeTeste::EscreveZip(importacao + zip, {{arquivo, rtf}});
    const char *pasta = tipo == "H" ? "Harmonias" : "Letras";
    const QString caminho = j.pasta(pasta) + arquivo;
    j.db.Execute("INSERT INTO Musicas (Nome, Tipo, Importada, TonalModal, MaiorMenor) VALUES ('Santo', 'H', 'S', 'T', 'M')");
    const int musica = int(j.db.LastInsertCode());
    j.db.Execute("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado) VALUES (:p, :t, 'S')",
                 {{"p", caminho}, {"t", tipo}});
    j.db.Execute("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)",
                 {{"m", musica}, {"a", int(j.db.LastInsertCode())}});
    j.bandas().Expande(BandasMusicas::TodasAsMusicas);
    NavTreeNode *no = j.arvore().FirstNode()->Item(0);
    j.seleciona(no);
    no = Janela::filho(no, ArquivosMusicais::TipoDe(tipo.at(0))->grupo);
    j.seleciona(no);
    j.seleciona(no->Item(0));
    QCOMPARE(j.acoes().Arquivo().texto.trimmed(), texto);
    const QString copia = QDir(j.musica.Midia().PastaTemporaria()).filePath(QStringLiteral("~QVX9348.rtf"));
    QCOMPARE(QFile::exists(copia), !texto.isEmpty());
    QCOMPARE(j.mensagens.lastText(),
             aviso ? QStringLiteral("Não foi possível extrair o arquivo \"%1\"!").arg(QDir::toNativeSeparators(caminho)) : QString());
    // The page shows the copy's text in its frame, and the copy's size in the file box.
    auto *pagina = j.janela->findChild<PaginaArquivoMusical *>(QString::fromLatin1(ArquivosMusicais::TipoDe(tipo.at(0))->pagina));
    QVERIFY(pagina);
    QCOMPARE(pagina->Texto()->rchedtDesc()->toPlainText().trimmed(), texto);
    QCOMPARE(pagina->Texto()->Caminho(), caminho);
    const QString informacoes = pagina->findChild<QLabel *>(QStringLiteral("lblInformacoesArquivo"))->text();
    QCOMPARE(informacoes.contains(QStringLiteral("Tamanho: %1 bytes").arg(QFileInfo(copia).size())), !texto.isEmpty());
}

// A transposed copy of an imported chart goes into the partner hymnal's chart
// archive and is kept with the imported files, so that the hymnal's removal
// takes it too; it is shown from the archive like the chart itself.
void TestAcoesMusica::transposedCopyOfAnImportedChartStaysImported()
{
    Janela j;
    j.janela->Settings().SetCaminhoBD(j.dir.filePath(QStringLiteral("Quorvelle.mdb")));
    const QString importacao = j.dir.filePath(QStringLiteral("Arquivos/Importacao/"));
    QDir().mkpath(importacao);
    EdicaoKTVDeTeste::EscreveZip(importacao + "LCFRTF.zip", {{"CKTV001.rtf", "{\\rtf1\\ansi D  A7  D\\par Santo}"}});
    j.db.Execute("INSERT INTO Musicas (Nome, Tipo, Importada, TonalModal, MaiorMenor) VALUES ('Santo', 'H', 'S', 'T', 'M')");
    const int musica = int(j.db.LastInsertCode());
    j.db.Execute("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Tom, Importado, CodHinarioImp, CodTipoArqImp) "
                 "VALUES ('CKTV001.rtf', 'H', 'D', 'S', 7, 3)");
    j.db.Execute("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)",
                 {{"m", musica}, {"a", int(j.db.LastInsertCode())}});
    j.bandas().Expande(BandasMusicas::TodasAsMusicas);
    NavTreeNode *no = j.arvore().FirstNode()->Item(0);
    j.seleciona(no);
    NavTreeNode *cifras = Janela::filho(no, ntHarmonias);
    j.seleciona(cifras);
    j.seleciona(cifras->Item(0));
    // Only a copy: an imported chart is never transposed in place.
    QVERIFY(!j.acoes().HabilitadaTransposicao("E", false));
    j.acoes().TranspoeCifra("E", true);
    QVERIFY(j.acoes().Arquivo().ativa);
    j.acoes().actArquivoMusicalSalva();
    QVERIFY2(!j.acoes().Arquivo().ativa, qPrintable(j.mensagens.texts().join('|')));
    QCOMPARE(j.conta("SELECT Count(*) FROM ArquivosMusicais WHERE CaminhoArquivo = 'CKTV001_Harm_Transp_E.rtf' AND "
                     "Importado = 'S' AND CodTipoArqImp = 10 AND CodHinarioImp = 7 AND Tom = 'E'"),
             1);
    QVERIFY(EdicaoZip::NomesDasEntradas(importacao + "LCFRTF.zip").contains(QStringLiteral("cktv001_harm_transp_e.rtf")));
    QVERIFY(!QFile::exists("CKTV001_Harm_Transp_E.rtf"));
    // Shown again out of the archive, transposed.
    j.seleciona(cifras);
    j.seleciona(j.arvore().Selected()->Item(1));
    QCOMPARE(j.acoes().Arquivo().texto.trimmed(), QStringLiteral("E  B7  E\nSanto"));
}

// The bands of the songs view: all songs, one song, the songs of a theme and of
// an event, each with its home list, and the accordion between them.
void TestAcoesMusica::songsViewBands()
{
    Janela j;
    for (const char *sql :
         {"INSERT INTO Hinarios (Codigo, Nome) VALUES (1, 'Cantor Cristão')",
          "INSERT INTO Musicas (Codigo, Nome, Complemento, Tipo, NumHino, CodHinario, Importada) VALUES (1, 'Santo', "
          "'Santo', 'H', '000007', 1, 'N')",
          "INSERT INTO Musicas (Codigo, Nome, Tipo, Importada) VALUES (2, 'Castelo Forte', 'C', 'N')",
          "INSERT INTO Musicas (Codigo, Nome, Tipo, Importada) VALUES (3, 'Noite de Paz', 'C', 'S')",
          "INSERT INTO Temas (Tema) VALUES ('Louvor')", "INSERT INTO Temas (Tema) VALUES ('Natal')",
          "INSERT INTO Temas (Tema) VALUES ('Missões')",
          "INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (1, 'Louvor')",
          "INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (2, 'Louvor')",
          "INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (3, 'Natal')",
          "INSERT INTO Eventos (Codigo, Nome, Pago) VALUES (10, 'Culto de Natal', 'N')",
          "INSERT INTO Eventos (Codigo, Nome, Pago, DataInicial) VALUES (11, 'Ensaio', 'N', #2026-12-05#)",
          "INSERT INTO Agenda (Codigo, CodEvento, NumOrdem, CodMusica) VALUES (1, 10, 1, 3)",
          "INSERT INTO Agenda (Codigo, CodEvento, NumOrdem, CodMusica) VALUES (2, 10, 2, 1)",
          "INSERT INTO Agenda (Codigo, CodEvento, NumOrdem, CodMusica) VALUES (3, 10, 3, 3)"})
        j.db.Execute(QString::fromUtf8(sql));
    NavTreeNode *raiz = j.arvore().FirstNode();
    const auto legendas = [raiz] {
        QStringList l;
        for (int i = 0; i < raiz->Count(); ++i)
            l << raiz->Item(i)->Text();
        return l;
    };
    BandasMusicas &b = j.bandas();
    // The tree starts empty; all songs by name, the imported one marked.
    QCOMPARE(raiz->Count(), 0);
    b.Expande(BandasMusicas::AdicionaUmaMusica);
    b.Expande(BandasMusicas::TodasAsMusicas);
    QCOMPARE(legendas(), (QStringList{"Castelo Forte", "Noite de Paz", "Santo"}));
    QVERIFY(static_cast<TMusica *>(raiz->Item(1)->Data())->Importada());
    QCOMPARE(j.tituloDaLista(), QStringLiteral("Músicas cadastradas (3)"));
    QVERIFY(!b.Aberta(BandasMusicas::AdicionaUmaMusica));
    // Opening the theme band closes all songs without filling the tree again.
    j.bandas().Limpa();
    QCOMPARE(j.tituloDaLista(), QStringLiteral("Músicas cadastradas (0)"));
    b.Expande(BandasMusicas::MusicasDoTema);
    QVERIFY(!b.Aberta(BandasMusicas::TodasAsMusicas));
    QCOMPARE(raiz->Count(), 0);
    QCOMPARE(b.Temas(), (QStringList{"Louvor", "Missões", "Natal"}));
    b.EscolheTema("Louvor");
    QCOMPARE(legendas(), (QStringList{"Castelo Forte", "7 - Santo Santo"}));
    QCOMPARE(j.tituloDaLista(), QStringLiteral("Músicas do tema \"Louvor\" (2)"));
    b.EscolheTema("Missões");
    QCOMPARE(raiz->Count(), 0);
    QCOMPARE(j.mensagens.texts().last(), QStringLiteral("Não existe nenhuma música cadastrada para o tema \"Missões\"!"));
    // The event's songs, a song programmed twice listed twice, under the root
    // whatever is selected.
    b.Expande(BandasMusicas::MusicasDoEvento);
    QVERIFY(b.Aberta(BandasMusicas::MusicasDoEvento) && !b.Aberta(BandasMusicas::MusicasDoTema));
    b.Expande(BandasMusicas::AdicionaUmaMusica);
    QVERIFY(b.Aberta(BandasMusicas::MusicasDoEvento) && b.Aberta(BandasMusicas::AdicionaUmaMusica));
    QCOMPARE(b.Eventos().size(), 2);
    QCOMPARE(b.Eventos().at(1).legenda, QStringLiteral("Ensaio (05/12/2026)"));
    b.EscolheEvento(10, "Culto de Natal");
    QCOMPARE(legendas(), (QStringList{"Noite de Paz", "Noite de Paz", "7 - Santo Santo"}));
    QCOMPARE(j.tituloDaLista(), QStringLiteral("Músicas do evento \"Culto de Natal\" (3)"));
    j.seleciona(raiz->Item(0));
    b.EscolheEvento(11, "Ensaio");
    QCOMPARE(raiz->Count(), 0);
    QCOMPARE(j.mensagens.texts().last(), QStringLiteral("Não existe nenhuma música cadastrada para o evento \"Ensaio\"!"));
    // One song, refused the second time.
    b.EscolheMusica(2);
    b.EscolheMusica(1);
    QCOMPARE(legendas(), (QStringList{"Castelo Forte", "Santo"}));
    const int mensagens = j.mensagens.texts().size();
    b.EscolheMusica(2);
    QCOMPARE(raiz->Count(), 2);
    QCOMPARE(j.mensagens.texts().size(), mensagens + 1);
    QCOMPARE(j.mensagens.texts().last(), QStringLiteral("A música \"Castelo Forte\" já foi adicionada!"));
    // While a song is being edited the bands leave the tree alone.
    j.seleciona(raiz);
    j.acoes().actMusicaNova();
    b.EscolheMusica(3);
    b.Expande(BandasMusicas::TodasAsMusicas);
    QCOMPARE(raiz->Count(), 3);  // the two songs and the new one
    j.acoes().actMusicaCancela();
    QCOMPARE(raiz->Count(), 2);
}

// "Abre com...": the chosen program gets the chart's path as its one argument;
// a file that is not a program is refused.
void TestAcoesMusica::openWithAChosenProgram()
{
    Janela j;
    NavTreeModel &t = j.arvore();
    NavTreeNode *musica = j.novaMusica("Castelo Forte");
    const QString caminho = j.pasta("Harmonias") + "Castelo Forte_Harm_G.rtf";
    NavTreeNode *cifra = j.novaCifra(musica, "G", kCifra, caminho);
    j.seleciona(cifra);
    j.mensagens.answerFile(QCoreApplication::applicationFilePath());
    j.musica.Musicas().Acoes()->actArquivoMusicalAbreCom();
    QCOMPARE(j.processos.calls.size(), 1);
    QCOMPARE(j.processos.calls.first().what, QStringLiteral("start"));
    QCOMPARE(j.processos.calls.first().arguments, QStringList{caminho});
    j.mensagens.answerFile(caminho);
    j.acoes().actArquivoMusicalAbreCom();
    QCOMPARE(j.processos.calls.size(), 1);
    QVERIFY(j.mensagens.texts().last().contains(QStringLiteral("não é um programa")));
    // A file gone from its folder is told before any program is chosen.
    QVERIFY(QFile::remove(caminho));
    j.acoes().actArquivoMusicalAbreCom();
    QCOMPARE(j.mensagens.texts().last(), QStringLiteral("O arquivo especificado não foi encontrado."));
    QCOMPARE(t.Selected(), cifra);
}

// A song dragged in the songs tree goes just before the node it is dropped on;
// never onto its own group, onto a node of its own caption, or while a record
// is being edited; nothing is written.
void TestAcoesMusica::songsDraggedInTheTree()
{
    Janela j;
    for (const char *nome : {"Castelo Forte", "Noite de Paz", "Santo"})
        j.db.Execute("INSERT INTO Musicas (Nome, Tipo, Importada) VALUES (:n, 'C', 'N')", {{"n", QString::fromUtf8(nome)}});
    j.bandas().Expande(BandasMusicas::TodasAsMusicas);
    NavTreeNode *raiz = j.arvore().FirstNode();
    QCOMPARE(j.legendas(raiz), (QStringList{"Castelo Forte", "Noite de Paz", "Santo"}));
    const NavigationHooks::Arraste *arraste = j.nav().Ganchos().ArrasteDe(TreeId::tvMusicas);
    QVERIFY(arraste);
    NavTreeNode *santo = raiz->Item(2);
    QVERIFY(!arraste->aceita(santo, raiz));              // its own group
    QVERIFY(!arraste->aceita(santo, santo));             // its own caption
    QVERIFY(!arraste->aceita(raiz, raiz->Item(0)));      // not a song
    j.seleciona(santo);
    arraste->solta(santo, raiz->Item(0));
    QCOMPARE(j.legendas(raiz), (QStringList{"Santo", "Castelo Forte", "Noite de Paz"}));
    QCOMPARE(j.arvore().Selected(), santo);
    // Its groups went with it.
    j.arvore().Expand(santo);
    QVERIFY(Janela::filho(santo, ntHarmonias));
    // Back to the end, before the last one.
    arraste->solta(santo, raiz->Item(2));
    QCOMPARE(j.legendas(raiz), (QStringList{"Castelo Forte", "Santo", "Noite de Paz"}));
    // While a song is being changed nothing is dragged.
    j.seleciona(raiz->Item(0));
    j.acoes().actMusicaAltera();
    QVERIFY(!arraste->aceita(raiz->Item(2), raiz->Item(0)));
    j.acoes().actMusicaCancela();
    QCOMPARE(j.conta("SELECT Count(*) FROM Musicas"), 3);
}

// A modal song's files are recorded in a pitch: the key box is "Altura:" and
// offers the 17 pitches; a tonal song's offers the 26 keys.
void TestAcoesMusica::modalSongsFilesTakeAPitch()
{
    Janela j;
    j.db.Execute("INSERT INTO Musicas (Nome, Tipo, Importada, TonalModal, Modo) VALUES ('Kyrie', 'C', 'N', 'M', 'D')");
    j.db.Execute("INSERT INTO Musicas (Nome, Tipo, Importada, TonalModal, MaiorMenor) VALUES ('Santo', 'C', 'N', 'T', 'M')");
    j.bandas().Expande(BandasMusicas::TodasAsMusicas);
    auto *pagina = j.janela->findChild<PaginaArquivoMusical *>(QStringLiteral("Harmonia"));
    QVERIFY(pagina);
    const auto tons = [pagina] {
        QStringList itens;
        auto *combo = pagina->findChildren<QComboBox *>().first();
        for (int i = 1; i < combo->count(); ++i)
            itens << combo->itemText(i);
        return itens;
    };
    for (int i = 0; i < 2; ++i) {
        NavTreeNode *musica = j.arvore().FirstNode()->Item(i);
        j.arvore().Expand(musica);
        j.seleciona(Janela::filho(musica, ntHarmonias));
        j.acoes().IncluiArquivoMusical(QLatin1Char('H'), AcoesMusica::Modo::NovoTexto);
        const bool modal = musica->Text() == QLatin1String("Kyrie");
        QCOMPARE(pagina->findChild<QGroupBox *>()->title(),
                 modal ? QStringLiteral(" Arquivo (Modo: Dórico) ") : QStringLiteral(" Arquivo (tonal) "));
        QCOMPARE(tons(), modal ? TabelaTonalidades::Alturas() : TabelaTonalidades::Tons());
        j.acoes().actArquivoMusicalCancela();
    }
}

QTEST_MAIN(TestAcoesMusica)
#include "tst_AcoesMusica.moc"
