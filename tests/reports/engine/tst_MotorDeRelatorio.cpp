/*
 * Tests the report engine at three depths. The paging tests build reports from bands of known
 * height, have PaginadorDeRelatorio split them, and compare each page as a line of short tokens,
 * with no drawing. The band tests measure a memo's growth and draw a tick box into an image to
 * count its dark pixels. The PDF tests export whole reports and read text, pictures and page size
 * back from the file. Heights are in millimetres, and text heights are checked as ranges since
 * they depend on the font found.
 */
#include "TextoDoPdf.h"

#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/PaginadorDeRelatorio.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using E = ElementoDeRelatorio;
using Tipo = PaginadorDeRelatorio::TipoBanda;

namespace {

// How the outermost group meets a page's foot.
enum class Quebra { Nenhuma, NovaPagina, MantemJunto };

// A report of bands of known heights: page header 20 mm, title 10, group
// headers and footers 10, summary 10, page footer 10. Each row's key gives
// one character per group level ("Ax": outer group A, inner group x).
Relatorio relatorioDeTeste(const QStringList &chaves, qreal detalheMm, Quebra quebra, bool paisagem,
                           int linhasDoMemo)
{
    Relatorio r;
    r.orientacao = paisagem ? QPageLayout::Landscape : QPageLayout::Portrait;
    r.cabecalhoDePagina.alturaMm = 20;
    r.tituloDoRelatorio.alturaMm = 10;
    r.detalhe.alturaMm = detalheMm;
    // The memo starts where the band's own height ends and has no height itself, so the band grows
    // by the full height of the text.
    if (linhasDoMemo > 0)
        r.detalhe.elementos.append(E::Memo(QRectF(0, detalheMm, 100, 0), QStringLiteral("memo")));
    r.sumario.alturaMm = 10;
    r.rodapeDePagina.alturaMm = 10;
    // The first key's length sets the number of levels, so all keys must be equally long. Empty
    // keys, as semChaves() makes them, give a report without groups.
    const int niveis = chaves.isEmpty() ? 0 : int(chaves.first().size());
    for (int g = 0; g < niveis; ++g) {
        GrupoDeRelatorio grupo;
        grupo.coluna = QStringLiteral("g%1").arg(g);
        // Only the outermost level gets the page rule; inner groups break wherever they fall.
        grupo.novaPagina = quebra == Quebra::NovaPagina && g == 0;
        grupo.manterJunto = quebra == Quebra::MantemJunto && g == 0;
        grupo.cabecalho.alturaMm = 10;
        grupo.rodape.alturaMm = 10;
        r.grupos.append(grupo);
    }
    // Every row carries this same text; with 0 lines it is empty and the report has no memo
    // element to show it.
    QStringList memo;
    for (int i = 0; i < linhasDoMemo; ++i)
        memo << QStringLiteral("linha %1").arg(i);
    for (const QString &chave : chaves) {
        QVariantMap linha{{QStringLiteral("memo"), memo.join(QLatin1Char('\n'))}};
        for (int g = 0; g < niveis; ++g)
            linha.insert(QStringLiteral("g%1").arg(g), chave.mid(g, 1));
        r.linhas.append(linha);
    }
    return r;
}

// A page as a line of tokens: C page header, T title, G<level>:<key>,
// D<row>, F<level>:<key>=<count>, S summary, P<page>/<pages>; "!" marks a
// band cut at the page's foot.
QString assinatura(const Relatorio &r, const PaginadorDeRelatorio::Pagina &pagina)
{
    // Keys and counts are taken from the context stored with the band, not worked out again from
    // the rows. A group footer that carried the next group's row would therefore show up as a
    // wrong key.
    QStringList t;
    for (const auto &b : pagina.bandas) {
        QString s;
        switch (b.tipo) {
        case Tipo::CabecalhoDePagina: s = QStringLiteral("C"); break;
        case Tipo::Titulo: s = QStringLiteral("T"); break;
        case Tipo::CabecalhoDeGrupo:
            s = QStringLiteral("G%1:%2").arg(b.grupo).arg(r.grupos.at(b.grupo).Chave(b.contexto));
            break;
        case Tipo::Detalhe: s = QStringLiteral("D%1").arg(b.contexto.indiceLinha); break;
        case Tipo::RodapeDeGrupo:
            s = QStringLiteral("F%1:%2=%3").arg(b.grupo).arg(r.grupos.at(b.grupo).Chave(b.contexto)).arg(b.contexto.contagemDoGrupo);
            break;
        case Tipo::Sumario: s = QStringLiteral("S"); break;
        case Tipo::RodapeDePagina: s = QStringLiteral("P%1/%2").arg(b.contexto.pagina).arg(b.contexto.totalPaginas); break;
        }
        t << s + (b.cortada ? QStringLiteral("!") : QString());
    }
    return t.join(QLatin1Char(' '));
}

// One empty key for each row: the length of the list is the number of rows, and no groups come of
// it.
QStringList semChaves(int linhas)
{
    return QStringList(linhas, QString());
}

// A white sheet, used both to draw on and, saved to disk, as the logo picture.
QImage pagina()
{
    QImage imagem(240, 240, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    return imagem;
}

// Counts the pixels darker than mid grey. QRect's bottom() and right() are the last row and column
// inside it, hence "<="; the area must lie within the image.
int pixelsEscuros(const QImage &imagem, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(imagem.pixel(x, y)) < 128;
    return n;
}

} // namespace

class TestMotorDeRelatorio : public QObject
{
    Q_OBJECT

private slots:
    void paginas_data();
    void paginas();
    void memoCresce_data();
    void memoCresce();
    void marcas_data();
    void marcas();
    void arquivoDoLogo_data();
    void arquivoDoLogo();
    void relatorioEmPdf();
    void memoEmVariasPaginas();
    void paisagemEmPdf();
};

void TestMotorDeRelatorio::paginas_data()
{
    QTest::addColumn<QStringList>("chaves");
    QTest::addColumn<qreal>("detalheMm");
    QTest::addColumn<Quebra>("quebra");
    QTest::addColumn<bool>("paisagem");
    QTest::addColumn<int>("linhasDoMemo");
    QTest::addColumn<QStringList>("esperado");

    // A4 portrait leaves 284.3 mm inside the margins, landscape 197.3 mm;
    // the header and footer take 30 of them.
    QTest::newRow("rows on one page") << semChaves(3) << 10.0 << Quebra::Nenhuma << false << 0
                                      << QStringList{"C T D0 D1 D2 S P1/1"};
    // 284.3 - 30 leaves 254.3 mm for the body. Title and four rows take 10 + 4 x 50 = 210; a fifth
    // would need 260.
    QTest::newRow("rows run over to a second page")
        << semChaves(5) << 50.0 << Quebra::Nenhuma << false << 0 << QStringList{"C T D0 D1 D2 D3 P1/2", "C D4 S P2/2"};
    // 10 + 4 x 61 = 254 just fits in 254.3, and leaves no room for the 10 mm summary.
    QTest::newRow("a full last page sends the summary on")
        << semChaves(4) << 61.0 << Quebra::Nenhuma << false << 0 << QStringList{"C T D0 D1 D2 D3 P1/2", "C S P2/2"};
    // Here the body has 197.3 - 30 = 167.3 mm: the title and three rows take 160.
    QTest::newRow("landscape holds fewer rows")
        << semChaves(4) << 50.0 << Quebra::Nenhuma << true << 0 << QStringList{"C T D0 D1 D2 P1/2", "C D3 S P2/2"};
    // Without rows there is still one page, with both the title and the summary on it.
    QTest::newRow("no rows: title and summary")
        << QStringList{} << 10.0 << Quebra::Nenhuma << false << 0 << QStringList{"C T S P1/1"};
    // The number after "=" is the count of rows in that group alone, so it starts again at B.
    QTest::newRow("groups on the same page")
        << QStringList{"A", "A", "B"} << 10.0 << Quebra::Nenhuma << false << 0
        << QStringList{"C T G0:A D0 D1 F0:A=2 G0:B D2 F0:B=1 S P1/1"};
    // The first group stays under the title instead of leaving a page with the title by itself,
    // and the summary follows the last group without a page of its own.
    QTest::newRow("each group on a page of its own")
        << QStringList{"A", "A", "B", "C"} << 10.0 << Quebra::NovaPagina << false << 0
        << QStringList{"C T G0:A D0 D1 F0:A=2 P1/3", "C G0:B D2 F0:B=1 P2/3", "C G0:C D3 F0:C=1 S P3/3"};
    // Groups of 140 mm: the second does not fit below the first.
    QTest::newRow("a group kept together moves to the next page")
        << QStringList{"A", "A", "B", "B"} << 60.0 << Quebra::MantemJunto << false << 0
        << QStringList{"C T G0:A D0 D1 F0:A=2 P1/2", "C G0:B D2 D3 F0:B=2 S P2/2"};
    // After the first group (150 mm with the title), B's header and first row reach 220; its
    // second row would need 280, so it goes over, and the header is not repeated.
    QTest::newRow("a group not kept together is cut by the page's foot")
        << QStringList{"A", "A", "B", "B"} << 60.0 << Quebra::Nenhuma << false << 0
        << QStringList{"C T G0:A D0 D1 F0:A=2 G0:B D2 P1/2", "C D3 F0:B=2 S P2/2"};
    // Each group is 80 mm, so both fit below the title, ending at 170.
    QTest::newRow("a group kept together that fits stays")
        << QStringList{"A", "B"} << 60.0 << Quebra::MantemJunto << false << 0
        << QStringList{"C T G0:A D0 F0:A=1 G0:B D1 F0:B=1 S P1/1"};
    // Group B needs 10 + 5 x 60 + 10 = 320 mm, more than any page has. It still starts on a fresh
    // page, where its header and four rows take 250, and then goes on like an ordinary group.
    QTest::newRow("a group kept together taller than a page starts a page and runs on")
        << QStringList{"A", "B", "B", "B", "B", "B"} << 60.0 << Quebra::MantemJunto << false << 0
        << QStringList{"C T G0:A D0 F0:A=1 P1/3", "C G0:B D1 D2 D3 D4 P2/3", "C D5 F0:B=5 S P3/3"};
    // Also 320 mm, but only the title is above it. Moving it on would leave the title alone and
    // still not make it fit.
    QTest::newRow("a group kept together under the title stays there")
        << QStringList{"A", "A", "A", "A", "A"} << 60.0 << Quebra::MantemJunto << false << 0
        << QStringList{"C T G0:A D0 D1 D2 P1/2", "C D3 D4 F0:A=5 S P2/2"};
    // The inner key is "x" on both sides of the change from A to B, yet it must close and open
    // again with a count of its own. Inner footers come before outer ones.
    QTest::newRow("the inner group restarts when the outer changes")
        << QStringList{"Ax", "Ax", "Bx", "By"} << 10.0 << Quebra::Nenhuma << false << 0
        << QStringList{"C T G0:A G1:x D0 D1 F1:x=2 F0:A=2 G0:B G1:x D2 F1:x=1 G1:y D3 F1:y=1 F0:B=2 S P1/1"};
    // At 3.5 to 5 mm a line, 40 lines make a row of at least 150 mm, so two never share a page,
    // while the summary still fits below the third.
    QTest::newRow("grown memo bands move on")
        << semChaves(3) << 10.0 << Quebra::Nenhuma << false << 40 << QStringList{"C T D0 P1/3", "C D1 P2/3", "C D2 S P3/3"};
    // A band without a memo cannot be split: 300 mm is cut at the foot and the rest is not carried
    // on, so each row appears once. It also starts a page of its own, leaving the title alone.
    QTest::newRow("a band taller than a page is cut, once")
        << semChaves(2) << 300.0 << Quebra::Nenhuma << false << 0
        << QStringList{"C T P1/4", "C D0! P2/4", "C D1! P3/4", "C S P4/4"};
    // Memos of 120 lines of about 4.5 mm: the part of the first that fits
    // below the title, then the pages it needs; the second, as tall, begins
    // where the first ends.
    QTest::newRow("a memo taller than a page runs on between its lines")
        << semChaves(2) << 10.0 << Quebra::Nenhuma << false << 120
        << QStringList{"C T D0! P1/5", "C D0! P2/5", "C D0! D1! P3/5", "C D1! P4/5", "C S P5/5"};
}

void TestMotorDeRelatorio::paginas()
{
    QFETCH(QStringList, chaves);
    QFETCH(qreal, detalheMm);
    QFETCH(Quebra, quebra);
    QFETCH(bool, paisagem);
    QFETCH(int, linhasDoMemo);
    const Relatorio r = relatorioDeTeste(chaves, detalheMm, quebra, paisagem, linhasDoMemo);
    // The pages are compared as one list, so a wrong number of pages, a misplaced band or a
    // missing cut mark all fail the same check. The total in P1/2 also has to be right on the
    // first page, before the later ones are reached.
    QStringList paginas;
    for (const auto &p : PaginadorDeRelatorio::Paginas(r))
        paginas << assinatura(r, p);
    QTEST(paginas, "esperado");
}

// A memo's band is as tall as its text, plain or RTF; a blank one (also
// an RTF text with no words) keeps the band's own height, though the memo
// sits below it.
void TestMotorDeRelatorio::memoCresce_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("linhas");
    QTest::newRow("empty") << QString() << 0;
    // Spaces and line breaks count as blank, so this text must not add height even though it holds
    // a line end.
    QTest::newRow("blanks") << QStringLiteral("  \n ") << 0;
    QTest::newRow("RTF without words") << QStringLiteral("{\\rtf1\\ansi \\par }") << 0;
    QTest::newRow("one line") << QStringLiteral("Comprar flores") << 1;
    QTest::newRow("ten lines") << QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\ni\nj") << 10;
    // Three paragraphs, each closed by \par; the last one must not add a fourth, empty line. The
    // code \'ea is the "ê" of "Três".
    QTest::newRow("RTF paragraphs") << QStringLiteral("{\\rtf1\\ansi {\\b Um}\\par Dois\\par Tr\\'eas\\par}") << 3;
    // 60 words in a 60 mm box: fifteen lines of Arial (or its metric twin).
    QTest::newRow("a long line wraps") << QString(60, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("palavra ")) << 15;
    // The blank third line counts, which makes four. Taking CR and LF as separate ends would give
    // seven lines, at least 31.5 mm and well over the 27 mm allowed.
    QTest::newRow("CR LF ends a line once") << QStringLiteral("Primeira\r\nSegunda\r\n\r\nQuarta") << 4;
    // A word wider than the box breaks anywhere: some 20 m of Arial 10 a line.
    QTest::newRow("a word wider than the box") << QString(100, QLatin1Char('m')) << 5;
}

void TestMotorDeRelatorio::memoCresce()
{
    QFETCH(QString, texto);
    QFETCH(int, linhas);
    BandaDeRelatorio banda;
    banda.alturaMm = 6;
    banda.elementos.append(E::Rotulo(QRectF(0, 0, 50, 5), QStringLiteral("Detalhamento")));
    // The memo begins at 7 mm, below the band's own 6. A text therefore gives 7 mm plus its lines,
    // while a blank one must give 6, not 7.
    banda.elementos.append(E::Memo(QRectF(0, 7, 60, 0), QStringLiteral("memo")));
    const QVariantMap linha{{QStringLiteral("memo"), texto}};
    ContextoDeBanda c;
    // The context holds a pointer to the row, so the row has to outlive the uses of the context.
    c.linha = &linha;
    const qreal altura = banda.Altura(c);
    // A blank text has an exact answer. The others get a range, since the line height depends on
    // the installed font: ten lines may take from 42 to 57 mm.
    if (linhas == 0) {
        QCOMPARE(altura, 6.0);
    } else {
        // Arial 10 takes between 3.5 and 5 mm a line.
        QVERIFY2(altura >= 7 + 3.5 * linhas && altura <= 7 + 5.0 * linhas, qPrintable(QString::number(altura)));
    }
}

void TestMotorDeRelatorio::marcas_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("marcada");
    QTest::newRow("S") << QStringLiteral("S") << true;
    QTest::newRow("N") << QStringLiteral("N") << false;
    QTest::newRow("empty") << QString() << false;
}

// The box is always drawn, the tick only for "S".
void TestMotorDeRelatorio::marcas()
{
    QFETCH(QString, valor);
    QFETCH(bool, marcada);
    // The value sits under the same column name that the element is given below; that name is the
    // only link between them.
    const QVariantMap linha{{QStringLiteral("ForaDeUso"), valor}};
    ContextoDeBanda c;
    c.linha = &linha;
    QImage imagem = pagina();
    {
        // The inner block ends the painter before the image is read. The element's 5 mm box is
        // drawn into 200 pixels, 40 to the millimetre.
        QPainter painter(&imagem);
        E::Marca(QRectF(0, 0, 5, 5), QStringLiteral("ForaDeUso")).Desenha(painter, QRectF(20, 20, 200, 200), c);
    }
    QVERIFY(pixelsEscuros(imagem, QRect(20, 20, 200, 4)) > 100);  // the box's top edge
    // This area keeps 20 pixels away from the box on each side, so its border is not counted and
    // any dark pixel belongs to the tick.
    QCOMPARE(pixelsEscuros(imagem, QRect(40, 40, 160, 160)) > 0, marcada);
}

void TestMotorDeRelatorio::arquivoDoLogo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("criaImagem");
    QTest::addColumn<bool>("usado");
    QTest::newRow("none set") << QString() << false << false;
    QTest::newRow("named but gone") << QStringLiteral("logo.png") << false << false;
    // The path exists but is a folder, so checking only that it exists would not be enough.
    QTest::newRow("a folder") << QStringLiteral(".") << false << false;
    QTest::newRow("the picture") << QStringLiteral("logo.png") << true << true;
}

void TestMotorDeRelatorio::arquivoDoLogo()
{
    QFETCH(QString, nome);
    QFETCH(bool, criaImagem);
    QFETCH(bool, usado);
    QTemporaryDir dir;
    // An empty name has to stay empty: filePath() would turn it into the folder's path and repeat
    // the folder case.
    const QString arquivo = nome.isEmpty() ? QString() : dir.filePath(nome);
    if (criaImagem)
        QVERIFY(pagina().save(arquivo));
    TMainSettings settings;
    settings.SetNomeIgreja(QStringLiteral("Igreja da Esperança"));
    settings.SetLogoRelatsIgreja(arquivo);
    // An unusable path is dropped when the settings are read, so the header data holds either a
    // picture file or an empty name.
    const auto dados = CabecalhoDeRelatorio::DasConfiguracoes(settings, QStringLiteral("Lista"));
    QCOMPARE(dados.nomeIgreja, QStringLiteral("Igreja da Esperança"));
    QCOMPARE(dados.arquivoLogo, usado ? arquivo : QString());
    QCOMPARE(dados.data, QDate::currentDate());
}

// A grouped report with the common header, exported and read back: the
// header and page number on every page, the group captions, the values,
// an RTF memo's words without its codes, the logo once a page.
void TestMotorDeRelatorio::relatorioEmPdf()
{
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QVERIFY(pagina().save(logo));
    Relatorio r;
    r.titulo = QStringLiteral("Relatório de Teste");
    // Fills in the header and page number shared by the reports; the groups, details and rows are
    // added afterwards. The fixed date makes the printed text predictable.
    CabecalhoDeRelatorio::Aplica(r, {r.titulo, QStringLiteral("Igreja da Esperança"), logo, QDate(2027, 1, 1)});
    GrupoDeRelatorio grupo;
    grupo.coluna = QStringLiteral("Grupo");
    // The rows come in two groups, which is why two pages are expected below.
    grupo.novaPagina = true;
    grupo.cabecalho.alturaMm = 8;
    // The function runs when the band is drawn and gets that band's context, so one element prints
    // a different caption for each group.
    grupo.cabecalho.elementos.append(E::Calculado(QRectF(0, 0, 100, 8), [](const ContextoDeBanda &c) {
        return QStringLiteral("Grupo: ") + c.Texto(QStringLiteral("Grupo"));
    }, E::Arial(11, true)));
    grupo.rodape.alturaMm = 6;
    grupo.rodape.elementos.append(E::Calculado(QRectF(0, 0, 100, 6), [](const ContextoDeBanda &c) {
        return QStringLiteral("Total do grupo: %1").arg(c.contagemDoGrupo);
    }));
    r.grupos.append(grupo);
    r.detalhe.alturaMm = 6;
    // A field keeps to its box: the 40 mm here are too narrow for the long name in the last row.
    r.detalhe.elementos.append(E::Campo(QRectF(0, 0, 40, 6), QStringLiteral("Nome")));
    r.detalhe.elementos.append(E::Memo(QRectF(50, 0, 100, 6), QStringLiteral("Memo")));
    // Holds a font table, bold text and an escaped letter: \'ed is "í", so the words read "Negrito
    // e Concluída".
    const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b Negrito} e Conclu\\'edda\\par}");
    for (int i = 0; i < 3; ++i)
        r.linhas.append({{QStringLiteral("Grupo"), QStringLiteral("Louvor")}, {QStringLiteral("Nome"), QStringLiteral("Tarefa %1").arg(i)},
                         {QStringLiteral("Memo"), rtf}});
    r.linhas.append({{QStringLiteral("Grupo"), QStringLiteral("Cantina")},
                     {QStringLiteral("Nome"), QStringLiteral("Um nome longo demais para a coluna que tem")},
                     {QStringLiteral("Memo"), QStringLiteral("texto simples")}});

    const QString arquivo = dir.filePath(QStringLiteral("teste.pdf"));
    QVERIFY(ImpressaoDeRelatorio::ExportaPdf(r, arquivo));
    const QStringList paginas = PaginasDoPdf(arquivo);
    // QCOMPARE leaves the test when it fails, so the at(1) calls below are not reached with fewer
    // than two pages.
    QCOMPARE(paginas.size(), 2);
    for (int p = 0; p < paginas.size(); ++p) {
        // The failure message names the missing text and the whole page it was looked for in.
        for (const QString &t : {QStringLiteral("Relatório de Teste"), QStringLiteral("Igreja da Esperança"),
                                 QStringLiteral("01/01/2027"), QStringLiteral("Página %1").arg(p + 1)})
            QVERIFY2(paginas.at(p).contains(t), qPrintable(t + QStringLiteral(" / ") + paginas.at(p)));
    }
    QVERIFY(paginas.at(0).contains(QStringLiteral("Grupo: Louvor")));
    QVERIFY(paginas.at(0).contains(QStringLiteral("Tarefa 2")));
    QVERIFY(paginas.at(0).contains(QStringLiteral("Negrito e Concluída")));
    QVERIFY(paginas.at(0).contains(QStringLiteral("Total do grupo: 3")));
    // The word "rtf" stands only in the memo's codes, so finding it on a page would mean they were
    // printed as text.
    QVERIFY(!paginas.join(QString()).contains(QStringLiteral("rtf")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Grupo: Cantina")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("texto simples")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Total do grupo: 1")));
    QVERIFY(!paginas.at(1).contains(QStringLiteral("que tem")));  // cut to its box
    QCOMPARE(ImagensDoPdf(arquivo), 2);

    // Without a logo the header has no picture.
    CabecalhoDeRelatorio::Aplica(r = Relatorio(), {QStringLiteral("Sem logo"), QStringLiteral("Igreja"), QString(), QDate()});
    // The assignment inside the call above empties the report before the header is applied, so no
    // group or row is left over. The export replaces the first file, as the path is the same.
    QVERIFY(ImpressaoDeRelatorio::ExportaPdf(r, arquivo));
    QCOMPARE(ImagensDoPdf(arquivo), 0);
    // value(0) gives an empty text if no page was read, so the check fails instead of going out of
    // range.
    QVERIFY(PaginasDoPdf(arquivo).value(0).contains(QStringLiteral("Sem logo")));
}

// A memo run over pages prints each of its lines once, in order, and the
// label above it only on the first page.
void TestMotorDeRelatorio::memoEmVariasPaginas()
{
    Relatorio r;
    CabecalhoDeRelatorio::Aplica(r, {QStringLiteral("Memória"), QStringLiteral("Igreja"), QString(), QDate()});
    r.detalhe.alturaMm = 8;
    r.detalhe.elementos.append(E::Rotulo(QRectF(0, 0, 60, 6), QStringLiteral("Rótulo do alto")));
    // Placed at the band's own height of 8 mm, just below the label, so everything past the label
    // is growing text.
    r.detalhe.elementos.append(E::Memo(QRectF(0, 8, 150, 0), QStringLiteral("memo")));
    QStringList memo;
    // Each line has its own number, so one that is lost, doubled or out of order at a page break
    // can be told apart.
    for (int i = 0; i < 150; ++i)
        memo << QStringLiteral("linha %1 do texto").arg(i);
    r.linhas.append({{QStringLiteral("memo"), memo.join(QLatin1Char('\n'))}});

    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("memo.pdf"));
    QVERIFY(ImpressaoDeRelatorio::ExportaPdf(r, arquivo));
    const QStringList paginas = PaginasDoPdf(arquivo);
    QCOMPARE(paginas.size(), 3);
    QStringList lidas;
    for (const QString &pagina : paginas) {
        QVERIFY(pagina.contains(QStringLiteral("Memória")));
        // Only the memo's lines start with "linha ", which leaves out the header, the label and
        // the page number. They are trimmed because the extracted text may be indented.
        for (const QString &l : pagina.split(QLatin1Char('\n'))) {
            if (l.trimmed().startsWith(QStringLiteral("linha ")))
                lidas << l.trimmed();
        }
    }
    // Comparing the whole list in order covers both page breaks at once.
    QCOMPARE(lidas, memo);
    // Counted over all pages joined together, so a label repeated on a later page is caught; the
    // next check tells which page has it.
    QCOMPARE(paginas.join(QString()).count(QStringLiteral("Rótulo do alto")), 1);
    QVERIFY(paginas.at(0).contains(QStringLiteral("Rótulo do alto")));
}

void TestMotorDeRelatorio::paisagemEmPdf()
{
    QTemporaryDir dir;
    Relatorio r;
    r.orientacao = QPageLayout::Landscape;
    CabecalhoDeRelatorio::Aplica(r, {QStringLiteral("Deitado"), QStringLiteral("Igreja"), QString(), QDate()});
    const QString arquivo = dir.filePath(QStringLiteral("paisagem.pdf"));
    QVERIFY(ImpressaoDeRelatorio::ExportaPdf(r, arquivo));
    const QSizeF tamanho = TamanhoDaPaginaDoPdf(arquivo);
    // A4 is 210 x 297 mm, or 595.28 x 841.89 points, with the long side across here. A portrait
    // page would fail on both numbers; the tolerance of 1 point allows for rounding.
    QVERIFY2(qAbs(tamanho.width() - 841.89) < 1 && qAbs(tamanho.height() - 595.28) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(tamanho.width()).arg(tamanho.height())));
    // This report has no rows, and still a page with its header and number must come out.
    QVERIFY(PaginasDoPdf(arquivo).value(0).contains(QStringLiteral("Página 1")));
}

// Measuring and drawing text needs fonts, so a plain QCoreApplication would not do.
QTEST_MAIN(TestMotorDeRelatorio)
#include "tst_MotorDeRelatorio.moc"
