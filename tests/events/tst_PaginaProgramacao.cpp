#include "support/ProgramacaoFixture.h"

#include "ItensDaCaixa.h"
#include "events/PaginaProgramacao.h"

#include <QComboBox>
#include <QTest>

// The page of a song in an event's order offscreen: browsing shows the
// event's song alone, however many songs the church has; choosing one
// offers every song by name, and a typed name that is no song is no choice.
class tst_PaginaProgramacao : public QObject
{
    Q_OBJECT

private slots:
    void songAloneUntilChosen();
};

void tst_PaginaProgramacao::songAloneUntilChosen()
{
    ProgramacaoFixture f;
    const int santo = f.addMusica(QStringLiteral("Santo"));
    f.addMusica(QStringLiteral("Aleluia"));
    f.addMusica(QStringLiteral("ó Deus"));
    const int castelo = f.addMusica(QStringLiteral("Castelo forte"));

    PaginaProgramacao pagina(f.db());
    pagina.Mostra(santo, 3, false);
    QCOMPARE(itensDaCaixa(pagina.Musicas()), QStringList{QStringLiteral("Santo")});
    QCOMPARE(pagina.MusicaEscolhida(), santo);
    QVERIFY(!pagina.Musicas()->isEnabled());

    pagina.Mostra(santo, 3, true);
    QCOMPARE(itensDaCaixa(pagina.Musicas()), QStringList({QStringLiteral("Aleluia"), QStringLiteral("Castelo forte"),
                                                        QStringLiteral("ó Deus"), QStringLiteral("Santo")}));
    QCOMPARE(pagina.MusicaEscolhida(), santo);
    pagina.Musicas()->setEditText(QStringLiteral("castelo FORTE"));
    QCOMPARE(pagina.MusicaEscolhida(), castelo);
    pagina.Musicas()->setEditText(QStringLiteral("Castelo"));
    QCOMPARE(pagina.MusicaEscolhida(), 0);

    // A new song in the order: nothing shown.
    pagina.Mostra(0, 0, false);
    QVERIFY(itensDaCaixa(pagina.Musicas()).isEmpty());
    QCOMPARE(pagina.MusicaEscolhida(), 0);
}

QTEST_MAIN(tst_PaginaProgramacao)
#include "tst_PaginaProgramacao.moc"
