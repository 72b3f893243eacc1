/*
 * Drives the two dialogs that put a hymn, a song or a Bible reading at the caret of an order of
 * service held in a QTextEdit. Each test builds a Fixture, which joins a test database, a
 * temporary folder, the settings and the text, then adds its rows and files and opens a dialog on
 * them. The dialogs are never shown: the tests call their methods directly and then look at the
 * text, the recorded messages, the dialog result and the songs noted by EventosDeTeste. Rows,
 * files, settings and caret have to be ready before the dialog is created.
 */
#include "BancoDeTeste.h"
#include "support/EdicaoKTVDeTeste.h"

#include "core/frames/EdicaoRTF.h"
#include "core/interfaces/InclusaoDeMusicaNoEvento.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"
#include "music/LetraParaLiturgia.h"
#include "music/MusicasDaLiturgia.h"
#include "music/dtmHinarios.h"
#include "music/formIncluiLeituraBiblicaNaOrdemDeCulto.h"
#include "music/formInsereMusicaNaLiturgia.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

// Hymns, songs and readings written into a formatted order of service: the
// text is saved through our RTF writer and read back through our reader, so
// what a saved order of service holds is what is checked.
class tst_InsercaoNaLiturgia : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and runs the test once per row, so both
    // names have to change together.
    void writtenIntoTheOrderOfService_data();
    void writtenIntoTheOrderOfService();
    void theSongListsOfTheDialog_data();
    void theSongListsOfTheDialog();
    void aNameAlreadyThereIsAskedAbout_data();
    void aNameAlreadyThereIsAskedAbout();
    void theSongJoinsTheEventOnce();
    void aMissingFileIsSaidAndLeavesNoLyrics();
};

using Forma = InsercaoNaLiturgia::Forma;
// The forma column is stored and fetched through Qt's metatype system, so the type is declared
// here, outside any namespace and ahead of the first addColumn.
Q_DECLARE_METATYPE(Forma)

namespace {

// Chord lines alternate with sung lines. The rows that make lyrics from it expect "G        D/F#"
// and "C    G  D7" to disappear, while the "Tom: G" line and the two sung lines stay.
const QByteArray kCifra = "Tom: G\nG        D/F#\nQuão grande és tu\nC    G  D7\nEntão minh'alma\n";

// "Prelúdio", an empty line where the caret is, "Bênção", in Arial 12.
const QByteArray kOrdemDeCulto = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Prel\\'fadio\\par\\par "
                                 "B\\'ean\\'e7\\'e3o\\par}";

// Stands in for the events subsystem, whose own tests keep the event's
// order: it only remembers which songs joined which event.
struct EventosDeTeste : InclusaoDeMusicaNoEvento
{
    // The event and the song are compared as a pair, so the same song under another event counts
    // as not yet included.
    bool MusicaJaEstaNoEvento(int codEvento, int codMusica) override
    {
        return incluidas.contains({codEvento, codMusica});
    }
    // A repeated pair returns false and leaves the list as it was, so incluidas never holds
    // duplicates and its size can be checked directly.
    bool InsereMusicaNoEvento(int codEvento, int codMusica) override
    {
        if (MusicaJaEstaNoEvento(codEvento, codMusica))
            return false;
        incluidas.append({codEvento, codMusica});
        return true;
    }
    QList<QPair<int, int>> incluidas;
};

// musicas and letra are optional because they are built in the constructor body, after the tables
// are set up. Members are destroyed in reverse order, so both are gone before eventos, whose
// address musicas was given, and before the temporary folder.
struct Fixture : BancoDeTeste
{
    Fixture()
    {
        Cria({"Musicas", "Hinarios", "ArquivosMusicais", "MusicasXArquivos", "Agenda", "LeiturasBiblicas", "Eventos"});
        musicas.emplace(db(), &eventos);
        // The first path is the folder where importado() puts its archive; it does not exist until
        // that method creates it.
        letra.emplace(LetraParaLiturgia::Contexto{messages(), settings, pastas.filePath(QStringLiteral("Importacao/")),
                                                  pastas.path()});
        // Family and size differ from the Arial 12 of kOrdemDeCulto on purpose of the checks: an
        // inserted line can be told from the text around it.
        settings.SetFonteLetraLiturgia(QStringLiteral("DejaVu Sans"));
        settings.SetTamFonteLetraLiturgia(13);
        RtfReader::Read(kOrdemDeCulto, *texto.document());
        // Block 1 is the empty line between "Prelúdio" and "Bênção". dialogo() takes the caret
        // from the widget, so it has to be placed there first.
        QTextCursor caret(texto.document());
        caret.setPosition(texto.document()->findBlockByNumber(1).position());
        texto.setTextCursor(caret);
    }
    // A song the event had before the dialog opened.
    void noEvento(int codEvento, int codMusica)
    {
        // NumOrdem is 1 for each song, so the order of a list cannot come from this column.
        exec("INSERT INTO Agenda (CodEvento, CodMusica, NumOrdem) VALUES (:e, :m, 1)", {{"e", codEvento}, {"m", codMusica}});
    }
    int musica(const QString &nome, const QString &tipo, const QString &numHino = QString())
    {
        // An empty hymn number is stored as NULL, not as an empty string. The code returned is
        // that of the last insert, so it is read before any other row is added.
        exec("INSERT INTO Musicas (Nome, Tipo, NumHino, Importada, TonalModal, MaiorMenor) VALUES (:n, :t, :h, 'N', 'T', 'M')",
             {{"n", nome}, {"t", tipo}, {"h", numHino.isEmpty() ? QVariant() : QVariant(numHino)}});
        return int(db().LastInsertCode());
    }
    QString arquivo(int codMusica, const QString &nome, const QString &tipo, const QByteArray &conteudo)
    {
        // Records a file and links it to the song. A null conteudo writes the row but no file,
        // which gives a path that does not exist; an empty but non-null one would create an empty
        // file. The QFile closes when the method returns, so the content is then complete on disk.
        const QString caminho = pastas.filePath(nome);
        QFile f(caminho);
        if (!conteudo.isNull() && f.open(QIODevice::WriteOnly))
            f.write(conteudo);
        exec("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado) VALUES (:p, :t, 'N')",
             {{"p", caminho}, {"t", tipo}});
        // The bound values are worked out before this insert runs, so LastInsertCode still gives
        // the code of the ArquivosMusicais row just added.
        exec("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)",
             {{"m", codMusica}, {"a", int(db().LastInsertCode())}});
        return caminho;
    }
    // A file of the partner hymnal: only in its archive, under the name the record gives.
    void importado(int codMusica, const QString &nome, const QString &tipo, const QByteArray &conteudo)
    {
        QDir().mkpath(pastas.filePath(QStringLiteral("Importacao")));
        EdicaoKTVDeTeste::EscreveZip(pastas.filePath(QStringLiteral("Importacao/LETRTF.zip")), {{nome, conteudo}});
        // The recorded path lies in KTVDigital, a folder the fixture never creates, so the content
        // can be reached only through the archive entry with the same file name, such as "KTV 012
        // Harm.txt". The 'S' in Importado sets the row apart from those of arquivo().
        exec("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado) VALUES (:p, :t, 'S')",
             {{"p", pastas.filePath(QStringLiteral("KTVDigital/")) + nome}, {"t", tipo}});
        exec("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)",
             {{"m", codMusica}, {"a", int(db().LastInsertCode())}});
    }
    // Any cursor the caller put in destino is overwritten with the caret the text has now. The
    // liturgy font is also taken from the settings at this point, so a later font change would not
    // be covered by the call. The dialog is given objects of the fixture, and the tests declare it
    // after the fixture so that it is destroyed first.
    std::unique_ptr<TfrmInsereMusicaNaLiturgia> dialogo(int tipo, TfrmInsereMusicaNaLiturgia::Destino destino = {})
    {
        destino.cursor = texto.textCursor();
        return std::make_unique<TfrmInsereMusicaNaLiturgia>(*musicas, *letra, messages(),
                                                            InsercaoNaLiturgia::FonteDaLiturgia(settings), destino,
                                                            tipo, QStringLiteral("QUORVELLE"));
    }
    QStringList nomesNaLista(TfrmInsereMusicaNaLiturgia &d) const
    {
        QStringList nomes;
        for (int i = 0; i < d.dblklbxMusicas()->count(); ++i)
            nomes << d.dblklbxMusicas()->item(i)->text();
        return nomes;
    }

    QTemporaryDir pastas;
    QTextEdit texto;
    EventosDeTeste eventos;
    std::optional<MusicasDaLiturgia> musicas;
    std::optional<LetraParaLiturgia> letra;
};

// What a saved order of service holds: its lines after a write and a read.
QStringList linhasGravadas(const QTextDocument &texto, QTextDocument &lido)
{
    // The document read back is left in lido, so that the caller can check its formats as well as
    // the returned lines.
    RtfReader::Read(RtfWriter::Write(texto), lido);
    QStringList linhas = lido.toPlainText().split(QChar::ParagraphSeparator);
    // QTextDocument::toPlainText turns paragraph separators into line feeds, so the split above
    // normally yields one piece and this second split finds the lines.
    if (linhas.size() == 1)
        linhas = lido.toPlainText().split(QLatin1Char('\n'));
    // The closing \par of an RTF text can leave an empty last paragraph, which is not counted.
    // Empty lines further up stay, because the one between title and lyrics is part of what is
    // expected.
    while (!linhas.isEmpty() && linhas.constLast().isEmpty())
        linhas.removeLast();
    return linhas;
}

QTextCharFormat formatoDaLinha(const QTextDocument &texto, const QString &linha)
{
    // The first block whose whole text equals linha is used, so a partial match does not count.
    for (QTextBlock b = texto.begin(); b.isValid(); b = b.next()) {
        if (b.text() == linha) {
            QTextCursor c(b);
            // QTextCursor::charFormat gives the format of the character before the cursor, so one
            // step into the block yields that of its first character. The line must not be empty,
            // or the step would leave the block.
            c.setPosition(b.position() + 1);
            return c.charFormat();
        }
    }
    // A line that is not found gives a default format with point size 0, so the size checks fail
    // instead of passing unnoticed.
    return {};
}

} // namespace

void tst_InsercaoNaLiturgia::writtenIntoTheOrderOfService_data()
{
    QTest::addColumn<int>("tipo");  // 0 hymn, 1 song, -1 a reading
    QTest::addColumn<Forma>("forma");
    QTest::addColumn<QString>("numHino");
    // The song's file: "rtf" lyrics, "txt" lyrics, "cifra" (a chart), "cifra importada" (a chart in the partner
    // hymnal's archive), "cifra importada minúscula" (the same with capitals off in the settings), "".
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("linhaNaFonte");  // a line written in the liturgy font (size 13, bold)

    const QString inicio = QStringLiteral("Prelúdio"), fim = QStringLiteral("Bênção");
    // The title takes over the empty line at the caret, so there are still three lines.
    QTest::newRow("hymn by name") << 0 << Forma::Nome << "007" << "rtf"
                                  << QStringList{inicio, "Hino: Castelo Forte", fim} << "Hino: Castelo Forte";
    // "007" is written as "Nº7", and an empty line parts the title from the lyrics. The line
    // checked is in italics and in Courier New in the file, so it also shows that the liturgy font
    // replaces the family of the lyrics.
    QTest::newRow("hymn, number without its zeros, lyrics of an rtf file")
        << 0 << Forma::NomeNumeroLetra << "007" << "rtf"
        << QStringList{inicio, "Hino Nº7 - Castelo Forte", "", "Castelo forte é nosso Deus", "Amparo e fortaleza", fim}
        << "Amparo e fortaleza";
    QTest::newRow("hymn with number, no lyrics") << 0 << Forma::NomeNumero << "12" << "rtf"
                                                 << QStringList{inicio, "Hino Nº12 - Castelo Forte", fim}
                                                 << "Hino Nº12 - Castelo Forte";
    // The empty line at the caret is still there, which shows the text was not touched. The empty
    // last column skips the font check.
    QTest::newRow("hymn without a number: the number forms write nothing")
        << 0 << Forma::NomeNumero << "" << "rtf" << QStringList{inicio, "", fim} << "";
    QTest::newRow("song, lyrics of a text file") << 1 << Forma::NomeLetra << "" << "txt"
                                                 << QStringList{inicio, "Cântico: Castelo Forte", "", "Alvo mais que a neve",
                                                                "Lava-me, Senhor", fim}
                                                 << "Lava-me, Senhor";
    QTest::newRow("song, lyrics made from its chart in capitals")
        << 1 << Forma::NomeLetra << "" << "cifra"
        << QStringList{inicio, "Cântico: Castelo Forte", "", "TOM: G", "QUÃO GRANDE ÉS TU", "ENTÃO MINH'ALMA", fim}
        << "QUÃO GRANDE ÉS TU";
    QTest::newRow("song, lyrics made from an imported chart, out of its archive")
        << 1 << Forma::NomeLetra << "" << "cifra importada"
        << QStringList{inicio, "Cântico: Castelo Forte", "", "TOM: G", "QUÃO GRANDE ÉS TU", "ENTÃO MINH'ALMA", fim}
        << "QUÃO GRANDE ÉS TU";
    // With capitals off even "Tom: G" keeps its case, while the chord lines are still dropped.
    QTest::newRow("song, an imported chart's lyrics as typed when capitals are off")
        << 1 << Forma::NomeLetra << "" << "cifra importada minúscula"
        << QStringList{inicio, "Cântico: Castelo Forte", "", "Tom: G", "Quão grande és tu", "Então minh'alma", fim}
        << "Cântico: Castelo Forte";
    QTest::newRow("song without a file: no lyrics form") << 1 << Forma::NomeLetra << "" << ""
                                                         << QStringList{inicio, "", fim} << "";
    // The forma value is not used when tipo is -1. The reading brings its own formats, so the
    // liturgy font is not checked and the bold of its title is checked instead.
    QTest::newRow("a reading, its formats kept") << -1 << Forma::Nome << "" << ""
                                                 << QStringList{inicio, "Salmo 23", "O Senhor é o meu pastor", fim}
                                                 << "";
}

void tst_InsercaoNaLiturgia::writtenIntoTheOrderOfService()
{
    QFETCH(int, tipo);
    QFETCH(Forma, forma);
    QFETCH(QString, numHino);
    QFETCH(QString, arquivo);
    QFETCH(QStringList, linhas);
    QFETCH(QString, linhaNaFonte);
    Fixture f;
    if (tipo < 0) {
        f.exec("INSERT INTO LeiturasBiblicas (Numero, Nome, CodHinario, Texto, Origem, Importada) VALUES "
               "('000001', 'Salmo 23', 0, :t, 'Sl 23', 'N'), ('000002', 'Bem-aventuranças', 0, 'Mt 5', 'Mt 5', 'N')",
               {{"t", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b Salmo 23}\\par O Senhor \\'e9 o meu pastor\\par}"}});
        TfrmIncluiLeituraBiblicaNaOrdemDeCulto d(TdmHinarios(f.sessao()).LeiturasBiblicas(), f.texto, "QUORVELLE");
        // "Salmo 23" has the lower Numero and was inserted first, yet it is listed second: the
        // list goes by name. Row 1 is therefore the reading whose text is RTF.
        QCOMPARE(d.dblklbxLeituras()->item(0)->text(), QStringLiteral("Bem-aventuranças"));
        d.dblklbxLeituras()->setCurrentRow(1);
        d.btnInsereClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    } else {
        // "H" marks a hymn and "C" a song in Musicas. In the file rows below, "L" marks lyrics and
        // "H" a chart.
        const int codigo = f.musica(QStringLiteral("Castelo Forte"), tipo == 0 ? "H" : "C", numHino);
        if (arquivo == QLatin1String("rtf"))
            f.arquivo(codigo, "Castelo_Letra.rtf", "L",
                      "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\f0 Castelo forte \\'e9 nosso Deus\\par {\\i Amparo e "
                      "fortaleza}\\par}");
        else if (arquivo == QLatin1String("txt"))
            f.arquivo(codigo, "Castelo_Letra.txt", "L", "Alvo mais que a neve\nLava-me, Senhor\n");
        else if (arquivo == QLatin1String("cifra"))
            f.arquivo(codigo, "Castelo_Harm_G.txt", "H", kCifra);
        else if (arquivo.startsWith(QLatin1String("cifra importada")))
            f.importado(codigo, "KTV 012 Harm.txt", "H", kCifra);
        // Capitals are on for every row but the one ending in "minúscula", and are set before the
        // dialog is created.
        f.settings.SetMaiusculas(!arquivo.endsWith(QStringLiteral("minúscula")));
        auto d = f.dialogo(tipo);
        // Option 0 lists the registered songs whether or not an event has them; this song was
        // never put in one. It is the sole entry, so no song has to be selected before Insere.
        d->SetOpcaoVisualizacaoMusicas(0);
        QCOMPARE(f.nomesNaLista(*d), QStringList{"Castelo Forte"});
        d->Insere(forma);
    }
    QTextDocument lido;
    QCOMPARE(linhasGravadas(*f.texto.document(), lido), linhas);
    // RTF counts font sizes in half points, so the \fs24 of kOrdemDeCulto reads back as 12.
    QCOMPARE(formatoDaLinha(lido, linhas.first()).fontPointSize(), 12.0);  // the text around keeps its own font
    if (tipo < 0)
        QCOMPARE(formatoDaLinha(lido, "Salmo 23").fontWeight(), int(QFont::Bold));
    if (!linhaNaFonte.isEmpty()) {
        const QTextCharFormat fonte = formatoDaLinha(lido, linhaNaFonte);
        QCOMPARE(fonte.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans"));
        QCOMPARE(fonte.fontPointSize(), 13.0);
        QCOMPARE(fonte.fontWeight(), int(QFont::Bold));
    }
    // The rows where nothing can be written, for want of a number or of lyrics, must also pass
    // without a message.
    QVERIFY(f.messages().entries().isEmpty());
}

void tst_InsercaoNaLiturgia::theSongListsOfTheDialog_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("opcao");
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<QStringList>("nomes");
    // The event has "Alvo", "Sou feliz" (named in the text, in capitals) and the hymn "Castelo Forte".
    QTest::newRow("every song") << 1 << 0 << " Cânticos cadastrados " << QStringList{"Alvo", "Fora do evento", "Sou feliz"};
    QTest::newRow("the event's songs") << 1 << 1 << " Cânticos do evento " << QStringList{"Alvo", "Sou feliz"};
    // The text has "Cântico: SOU FELIZ", so "Sou feliz" is left out although the case differs, and
    // only "Alvo" remains.
    QTest::newRow("the event's songs not in the text")
        << 1 << 2 << " Cânticos do evento não incluídos na ordem de culto " << QStringList{"Alvo"};
    QTest::newRow("the event's hymns") << 0 << 1 << " Hinos do evento " << QStringList{"Castelo Forte"};
}

void tst_InsercaoNaLiturgia::theSongListsOfTheDialog()
{
    QFETCH(int, tipo);
    QFETCH(int, opcao);
    QFETCH(QString, grupo);
    QFETCH(QStringList, nomes);
    Fixture f;
    f.texto.setPlainText(QStringLiteral("Prelúdio\nCântico: SOU FELIZ\nBênção"));
    // "Sou feliz" is added before "Alvo" but expected after it, so the lists have to be sorted by
    // name.
    for (const char *nome : {"Sou feliz", "Alvo", "Fora do evento"}) {
        const int codigo = f.musica(QString::fromUtf8(nome), "C");
        // Wrapping nome in a QByteArray compares the characters; two plain char pointers would be
        // compared by address.
        if (QByteArray(nome) != "Fora do evento")
            f.noEvento(5, codigo);
    }
    f.noEvento(5, f.musica(QStringLiteral("Castelo Forte"), "H"));
    TfrmInsereMusicaNaLiturgia::Destino destino;
    destino.codEvento = 5;
    auto d = f.dialogo(tipo, destino);
    // With an event given, the dialog starts on the songs not yet in the text. This is checked
    // before the option is changed.
    QCOMPARE(d->OpcaoVisualizacaoMusicas(), 2);
    d->SetOpcaoVisualizacaoMusicas(opcao);
    QCOMPARE(d->gbMusicas()->title(), grupo);
    QCOMPARE(f.nomesNaLista(*d), nomes);
    QCOMPARE(d->dblklbxMusicas()->currentRow(), 0);
    // Only hymns are written with their number; no song has lyrics here.
    QCOMPARE(d->acaoInsere(Forma::NomeNumero)->isVisible(), tipo == 0);
    QVERIFY(!d->acaoInsere(Forma::NomeLetra)->isEnabled());
}

void tst_InsercaoNaLiturgia::aNameAlreadyThereIsAskedAbout_data()
{
    QTest::addColumn<bool>("arvoreDeEventos");
    QTest::addColumn<int>("resposta");  // -1: not asked
    QTest::addColumn<bool>("escrito");
    QTest::newRow("answered yes") << true << int(MessageService::mrYes) << true;
    QTest::newRow("answered no: nothing written, the dialog stays") << true << int(MessageService::mrNo) << false;
    QTest::newRow("not from the events tree: not asked") << false << -1 << true;
}

void tst_InsercaoNaLiturgia::aNameAlreadyThereIsAskedAbout()
{
    QFETCH(bool, arvoreDeEventos);
    QFETCH(int, resposta);
    QFETCH(bool, escrito);
    Fixture f;
    // The name is in lower case, so the question has to come from a comparison that ignores case.
    // It also keeps the endsWith check below honest, since that one respects case and cannot match
    // this line.
    f.texto.setPlainText(QStringLiteral("cântico: sou feliz\n"));
    // setPlainText leaves the caret at the start; the trailing line feed gives an empty last line,
    // and the song goes there.
    f.texto.moveCursor(QTextCursor::End);
    f.musica(QStringLiteral("Sou feliz"), "C");
    TfrmInsereMusicaNaLiturgia::Destino destino;
    destino.arvoreDeEventos = arvoreDeEventos;
    auto d = f.dialogo(1, destino);
    d->SetOpcaoVisualizacaoMusicas(0);
    // The answer is set before Insere, because the question is asked and answered within that
    // call.
    if (resposta >= 0)
        f.messages().answerDialog(resposta);
    d->Insere(Forma::Nome);
    QCOMPARE(f.messages().entries().size(), resposta >= 0 ? 1 : 0);
    if (resposta >= 0)
        QCOMPARE(f.messages().lastText(), QStringLiteral("A música \"Sou feliz\" já foi incluída na ordem de culto! "
                                                         "Deseja incluí-la mesmo assim?"));
    QCOMPARE(f.texto.toPlainText().endsWith(QStringLiteral("Cântico: Sou feliz")), escrito);
    // A QDialog's result is Rejected until it is accepted, so Rejected here means the dialog did
    // not close itself with success.
    QCOMPARE(d->result(), escrito ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

// While the event is edited the song joins its songs once; the user is told the first time.
void tst_InsercaoNaLiturgia::theSongJoinsTheEventOnce()
{
    Fixture f;
    f.musica(QStringLiteral("Alvo"), "C");
    const int nova = f.musica(QStringLiteral("Sou feliz"), "C");
    TfrmInsereMusicaNaLiturgia::Destino destino;
    destino.codEvento = 5;
    destino.eventoEmEdicao = true;
    // Each pass opens a new dialog on the same event and the same text, so what the second one
    // knows about the song comes from eventos and not from the first dialog.
    for (int vez = 0; vez < 2; ++vez) {
        auto d = f.dialogo(1, destino);
        d->SetOpcaoVisualizacaoMusicas(0);
        // Row 1 is "Sou feliz", as "Alvo" comes first by name; its code is the one expected in the
        // event.
        d->SelecionaMusica(1);
        d->Insere(Forma::Nome);
        QCOMPARE(d->IncluiuMusicaNoEvento(), vez == 0);
    }
    // The extra parentheses keep the commas of the template and the braces from being read by the
    // macro as separate arguments.
    QCOMPARE(f.eventos.incluidas, (QList<QPair<int, int>>{{5, nova}}));
    // One message after two passes: the second insertion gives no further notice, and the name
    // already in the text raises no question.
    QCOMPARE(f.messages().entries().size(), 1);
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral("A música escolhida estará sendo incluída")));
    // Only browsing: the text takes it, the event's songs do not.
    destino.eventoEmEdicao = false;
    auto d = f.dialogo(1, destino);
    d->SetOpcaoVisualizacaoMusicas(0);
    d->SelecionaMusica(0);
    d->Insere(Forma::Nome);
    QVERIFY(f.texto.toPlainText().contains(QStringLiteral("Cântico: Alvo")));
    QCOMPARE(f.eventos.incluidas.size(), 1);
}

void tst_InsercaoNaLiturgia::aMissingFileIsSaidAndLeavesNoLyrics()
{
    Fixture f;
    const int codigo = f.musica(QStringLiteral("Alvo"), "C");
    const QString caminho = f.arquivo(codigo, "Alvo_Letra.rtf", "L", "{\\rtf1 Alvo\\par}");
    f.arquivo(codigo, "Alvo.pdf", "L", "%PDF");  // neither .rtf nor .txt: not offered
    f.arquivo(codigo, "Sumiu_Letra.txt", "L", QByteArray());  // never on disk: not offered
    // The predicate decides which paths count as present. Of the three files recorded, only
    // "Alvo_Letra.rtf" has both an accepted extension and a file on disk.
    QCOMPARE(f.musicas->Arquivos(codigo, [](const QString &p) { return QFile::exists(p); }).size(), 1);
    auto d = f.dialogo(1);
    d->SetOpcaoVisualizacaoMusicas(0);
    // The lyrics form is enabled to begin with, so the last check of this test shows a real
    // change.
    QVERIFY(d->acaoInsere(Forma::NomeLetra)->isEnabled());
    QFile::remove(caminho);  // removed while the dialog is open
    // Selecting the file makes the dialog look for it again. It is gone by now, so the user is
    // told its full path, the lyrics box is empty and the lyrics form is switched off.
    d->SelecionaArquivo(0);
    QCOMPARE(f.messages().lastText(), QStringLiteral("O arquivo \"%1\" não existe!").arg(caminho));
    QVERIFY(d->fraRTFLetraLiturgia()->rchedtDesc()->toPlainText().isEmpty());
    QVERIFY(!d->acaoInsere(Forma::NomeLetra)->isEnabled());
}

// The dialogs and the QTextEdit need a running QApplication, which this main creates in a build
// with Qt Widgets. The moc include follows because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_InsercaoNaLiturgia)
#include "tst_InsercaoNaLiturgia.moc"
