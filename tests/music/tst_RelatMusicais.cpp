/*
 * Follows the listing of registered songs from the query to the printed page and the menu item
 * that opens it. AbreListagemDeMusicas reads the rows into the data module, and the report then
 * prints what was read, so it must be called before printing and again after the table changes.
 * The first two tests work on a bare database through MusicasFixture; the menu test needs the
 * whole window.
 */
#include "support/JanelaMusical.h"
#include "support/MusicasFixture.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/startup/QuorvelleVersion.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "music/dtmRelatMusicais.h"
#include "music/relatListagemDeMusicas.h"

#include <QAction>
#include <QMenu>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTest>

using Linha = TdmRelatMusicais::LinhaMusica;

namespace {

// The text of a PDF page comes back with breaks between glyph runs: the
// letters, digits and colons are compared, nothing else.
QString soLetras(const QString &texto)
{
    QString r;
    for (const QChar c : texto) {
        // Spaces drop out as well as line breaks, so expected texts are written joined: "Total de
        // músicas cadastradas: 81" becomes "Totaldemúsicascadastradas:81".
        if (c.isLetterOrNumber() || c == QLatin1Char(':'))
            r += c;
    }
    return r;
}

QString textoDaPagina(QPdfDocument &doc, int pagina)
{
    // Pages count from 0 here, while the number printed on them starts at 1.
    return soLetras(doc.getAllText(pagina).text());
}

} // namespace

class TestRelatMusicais : public QObject
{
    Q_OBJECT

private slots:
    void listagemOrdenadaComHinario();
    void relatorioImpresso();
    void menuMusicasCadastradas();
};

// Names and complements trimmed and joined, ordered by that name and then
// the type; a song without hymnal still listed; reading again sees changes.
void TestRelatMusicais::listagemOrdenadaComHinario()
{
    MusicasFixture f;
    TMainSettings settings;
    TdmRelatMusicais dm(f.db(), settings);
    dm.AbreListagemDeMusicas();
    // An empty table is no error: the listing opens with no rows.
    QCOMPARE(dm.TotalDeMusicas(), 0);

    const int cantor = f.addHinario("Cantor Cristão");
    const int castelo = f.addMusica("  Castelo Forte ", "H", cantor, "000323");
    f.exec("UPDATE Musicas SET Complemento = ' (coro) ' WHERE Codigo = :c", {{"c", castelo}});
    // The hymn goes in before the song of type C with the same name, so the expected order can
    // only come from sorting by type.
    f.addMusica("Aleluia", "H", cantor, "000012");
    f.addMusica("Aleluia", "C");
    f.addMusica("Ágape");
    dm.AbreListagemDeMusicas();
    // Ágape comes first because Á sorts as A and g precedes l; by character code it would be last.
    // "  Castelo Forte " and " (coro) " become "Castelo Forte (coro)", with one space between
    // them. Hymn numbers keep their leading zeros, being text.
    const QVector<Linha> esperado{{"Ágape", "C", "", ""},
                                  {"Aleluia", "C", "", ""},
                                  {"Aleluia", "H", "Cantor Cristão", "000012"},
                                  {"Castelo Forte (coro)", "H", "Cantor Cristão", "000323"}};
    QCOMPARE(dm.ListagemDeMusicas(), esperado);
    QCOMPARE(dm.TotalDeMusicas(), 4);

    // Takes away Ágape and one Aleluia, leaving 2 of the 4 songs.
    f.exec("DELETE FROM Musicas WHERE Tipo = 'C'");
    dm.AbreListagemDeMusicas();
    QCOMPARE(dm.TotalDeMusicas(), 2);
}

// The report as printed (to a PDF read back): the header on every page,
// the rows, a long name cut to its column, the page numbers and the total
// on the last page only.
void TestRelatMusicais::relatorioImpresso()
{
    MusicasFixture f;
    QTemporaryDir dir;
    TMainSettings settings;
    settings.SetNomeIgreja(QStringLiteral("Igreja da Esperança"));
    const int cantor = f.addHinario("Cantor Cristão");
    // 64 wide letters are more than the name column holds. Beginning with "Santo", the name sorts
    // after every "Música" and so falls on the last page.
    const QString longo = QStringLiteral("Santo ") + QString(64, QLatin1Char('W'));
    f.addMusica(longo, "H", cantor, "000001");
    // Names run from "Música 000" to "Música 079"; with the long one that makes the 81 of the
    // printed total.
    for (int i = 0; i < 80; ++i)
        f.addMusica(QStringLiteral("Música %1").arg(i, 3, 10, QLatin1Char('0')), "C");
    TdmRelatMusicais dm(f.db(), settings);
    dm.AbreListagemDeMusicas();

    const QString arquivo = dir.filePath(QStringLiteral("listagem.pdf"));
    int impressas = 0;
    {
        // The block ends the writer's life, which finishes the PDF; loaded earlier, the file would
        // be incomplete.
        QPdfWriter pdf(arquivo);
        pdf.setResolution(300);
        impressas = TrelatListagemDeMusicas(dm).Imprime(pdf);
    }
    QPdfDocument doc;
    QCOMPARE(doc.load(arquivo), QPdfDocument::Error::None);
    // With a single page, "on every page" and "on the last page only" could not be told apart.
    QVERIFY(impressas > 1);
    QCOMPARE(doc.pageCount(), impressas);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QString texto = textoDaPagina(doc, p);
        for (const char *cabecalho : {"Igreja da Esperança", "Listagem de Músicas", "Nome", "Tipo", "Hinário", "Nºdo Hino"})
            QVERIFY2(texto.contains(soLetras(QString::fromUtf8(cabecalho))), cabecalho);
        QVERIFY(texto.endsWith(QStringLiteral("Página%1").arg(p + 1)));
        // Compares two truths, so the total must be on the last page and must be missing from all
        // the others.
        QCOMPARE(texto.contains(QStringLiteral("Totaldemúsicascadastradas:81")), p == doc.pageCount() - 1);
    }
    const QString primeira = textoDaPagina(doc, 0);
    QVERIFY(primeira.contains(QStringLiteral("Música000C")));
    const QString ultima = textoDaPagina(doc, doc.pageCount() - 1);
    // The beginning of the name is printed and the whole is not, so it was cut; the row's other
    // columns still follow, as the last check shows.
    QVERIFY(ultima.contains(QStringLiteral("SantoWWW")));
    QVERIFY(!ultima.contains(soLetras(longo)));
    QVERIFY(ultima.contains(QStringLiteral("HCantorCristão000001")));
}

// The menu item: nothing to list says so; otherwise the preview, with the
// system's caption; unusable while a record is being edited.
void TestRelatMusicais::menuMusicasCadastradas()
{
    JanelaMusical j;
    auto *submenu = j.janela->findChild<QMenu *>(QStringLiteral("mnuRelatoriosMusicasCadastro"));
    QVERIFY(submenu);
    QCOMPARE(submenu->title(), QStringLiteral("Músicas (Cadastro)"));
    auto *item = j.janela->findChild<QAction *>(QStringLiteral("MsicasCadastradas2"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Músicas Cadastradas"));
    QVERIFY(submenu->actions().contains(item));

    QStringList abertos;
    // Stands in for running dialogs, which would otherwise wait for a user. Only print previews
    // are noted, by title.
    j.musica.SetExecutor([&](QDialog &dialogo) {
        if (qobject_cast<QPrintPreviewDialog *>(&dialogo))
            abertos << dialogo.windowTitle();
        return 0;
    });
    item->trigger();
    QCOMPARE(j.mensagens.lastText(), QStringLiteral("O relatório selecionado não encontrou nenhum registro!"));
    QVERIFY(abertos.isEmpty());

    j.db.Execute(QStringLiteral("INSERT INTO Musicas (Nome, Tipo, TonalModal, MaiorMenor, Importada) "
                                "VALUES ('Castelo Forte', 'H', 'T', 'M', 'N')"));
    // Drops the earlier notice, so an empty list below speaks for the second trigger alone.
    j.mensagens.clear();
    item->trigger();
    QVERIFY(j.mensagens.texts().isEmpty());
    QCOMPARE(abertos, QStringList{QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Listagem de Músicas")});

    j.janela->EstadoDoRegistro().SetFormStatus(stAlterando);
    QVERIFY(!item->isEnabled());
    QVERIFY(!j.janela->mnuRelatorios()->isEnabled());
    // A disabled action ignores trigger(), so the count stays at the one preview opened before.
    item->trigger();
    QCOMPARE(abertos.size(), 1);
    j.janela->EstadoDoRegistro().SetFormStatus(stNavegando);
    QVERIFY(item->isEnabled());
    QVERIFY(j.janela->mnuRelatorios()->isEnabled());
}

QTEST_MAIN(TestRelatMusicais)
#include "tst_RelatMusicais.moc"
