#include "support/EventosFixture.h"

#include "core/db/StoredDate.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/framRTFQuorvelle.h"
#include "events/PaginaEvento.h"
#include "events/PaginaTipoEvento.h"
#include "events/dtmProgramacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The event page and the event-type page, offscreen: what they show of the
// record, what the user's typing writes into it, and the boxes locked while
// the record is only browsed.
class tst_PaginaEvento : public QObject
{
    Q_OBJECT

private slots:
    void newEventFromItsType();
    void browsedEventIsReadOnly();
    void typePageShowsTheDefaults();
};

namespace {

template <typename T>
T *filho(QWidget &pagina, const char *nome)
{
    T *w = pagina.findChild<T *>(QString::fromLatin1(nome));
    if (!w)
        qFatal("missing %s", nome);
    return w;
}

} // namespace

void tst_PaginaEvento::newEventFromItsType()
{
    EventosFixture f;
    const int culto = f.addTipo(QStringLiteral("Culto"), QStringLiteral("002:00"));
    f.addTipo(QStringLiteral("Assembleia"));
    TdmProgramacao dm(f.sessao(), f.settings);
    {
        QDir().mkpath(QFileInfo(dm.ArquivoModelo(culto)).absolutePath());
        QFile modelo(dm.ArquivoModelo(culto));
        QVERIFY(modelo.open(QIODevice::WriteOnly));
        modelo.write("{\\rtf1\\ansi Prel\\'fadio}");
    }
    PaginaEvento pagina(dm, f.db(), f.messages());
    pagina.show();
    dm.NovoEvento();
    pagina.Mostra(QStringLiteral("Novo Evento"));
    QComboBox *tipo = filho<QComboBox>(pagina, "dblcTipoEvento");
    QVERIFY(tipo->isEnabled());
    QCOMPARE(tipo->count(), 2);
    QCOMPARE(filho<QLabel>(pagina, "lblArquivoFinalLiturgia")->text(), QStringLiteral("Arquivo 1"));
    tipo->setCurrentIndex(tipo->findText(QStringLiteral("Culto")));
    emit tipo->activated(tipo->currentIndex());
    QCOMPARE(filho<QLineEdit>(pagina, "dbedtNomeEvento")->text(), QStringLiteral("Culto "));
    QCOMPARE(filho<QLineEdit>(pagina, "dbedtNomeEventoAgenda")->text(), QStringLiteral("Culto"));
    QCOMPARE(filho<QDateTimeEdit>(pagina, "fraDBDataHoraFinEvento")->dateTime().time(), QTime(11, 30));
    QCOMPARE(pagina.OrdemDeCulto()->rchedtDesc()->toPlainText(), QStringLiteral("Prelúdio"));
    // The captions follow the node's caption, which reads "Novo Evento" until the save.
    QCOMPARE(filho<QLabel>(pagina, "lblArquivoFinalLiturgia")->text(), QStringLiteral("Arquivo 1"));

    QLineEdit *nome = filho<QLineEdit>(pagina, "dbedtNomeEvento");
    nome->setFocus();
    nome->end(false);
    QTest::keyClicks(nome, QStringLiteral("15/03/2026"));
    QCOMPARE(dm.CampoEvento(QStringLiteral("Nome")).toString(), QStringLiteral("Culto 15/03/2026"));
    filho<QCheckBox>(pagina, "dbchkEventoPago")->click();
    QCOMPARE(dm.CampoEvento(QStringLiteral("Pago")).toString(), QStringLiteral("S"));
    const std::optional<int> codigo = dm.GravaEvento();
    QVERIFY(codigo);
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Nome FROM Eventos WHERE Codigo = :c"), {{QStringLiteral("c"), *codigo}}).toString(),
             QStringLiteral("Culto 15/03/2026"));
}

void tst_PaginaEvento::browsedEventIsReadOnly()
{
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Ensaio"));
    const int evento = f.addEvento(QStringLiteral("Ensaio do coral"), tipo, f.em(2026, 3, 12, 20), f.em(2026, 3, 12, 22));
    TdmProgramacao dm(f.sessao(), f.settings);
    PaginaEvento pagina(dm, f.db(), f.messages());
    pagina.show();
    QVERIFY(dm.AbreEvento(evento));
    pagina.Mostra(QStringLiteral("Ensaio do coral"));
    QVERIFY(filho<QLineEdit>(pagina, "dbedtNomeEvento")->isReadOnly());
    QVERIFY(!filho<QComboBox>(pagina, "dblcTipoEvento")->isEnabled());
    QVERIFY(!filho<QDateTimeEdit>(pagina, "fraDBDataHoraInicEvento")->isEnabled());
    QCOMPARE(filho<QLabel>(pagina, "lblArquivoFinalLiturgia")->text(), QStringLiteral("Letras"));
    QCOMPARE(filho<QLabel>(pagina, "lblBoletim")->text(), QStringLiteral("Cifras"));
    QCOMPARE(filho<QDateTimeEdit>(pagina, "fraDBDataHoraInicEvento")->dateTime(),
             StoredDate::wallClock(QDate(2026, 3, 12), QTime(20, 0)));
    dm.AlteraEvento();  // the page follows the record's state
    QVERIFY(!filho<QLineEdit>(pagina, "dbedtNomeEvento")->isReadOnly());
    QVERIFY(filho<QLineEdit>(pagina, "dbedtBoletim")->isReadOnly());  // set only through its button
    f.messages().answerFile(QStringLiteral("/tmp/boletim.doc"));
    QTest::mouseClick(filho<QWidget>(pagina, "btnAqrBoletim"), Qt::LeftButton);
    QCOMPARE(filho<QLineEdit>(pagina, "dbedtBoletim")->text(), QStringLiteral("/tmp/boletim.doc"));
}

void tst_PaginaEvento::typePageShowsTheDefaults()
{
    EventosFixture f;
    TdmProgramacao dm(f.sessao(), f.settings);
    PaginaTipoEvento pagina(dm, f.messages());
    pagina.show();
    dm.NovoTipo();
    QCOMPARE(filho<QTimeEdit>(pagina, "mskedtHorarioPadrao")->time(), QTime(18, 0));
    QCOMPARE(filho<QLineEdit>(pagina, "mskedtDuracaoPadrao")->text(), QStringLiteral("002:00"));
    QVERIFY(!filho<QCheckBox>(pagina, "dbchkSemanal")->isChecked());
    QVERIFY(!filho<QComboBox>(pagina, "dblcDiaSemana")->isEnabled());
    filho<QCheckBox>(pagina, "dbchkSemanal")->click();
    QVERIFY(filho<QComboBox>(pagina, "dblcDiaSemana")->isEnabled());
    QTest::keyClicks(filho<QLineEdit>(pagina, "dbedtNomeTipoEvento"), QStringLiteral("Culto de Domingo"));
    QVERIFY(!dm.GravaTipo());  // weekly without a weekday
    QComboBox *dia = filho<QComboBox>(pagina, "dblcDiaSemana");
    dia->setCurrentIndex(1);
    emit dia->activated(1);
    QVERIFY(dm.GravaTipo());
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT DiaDaSemana FROM TiposEvento")).toString(), QStringLiteral("1"));
    QVERIFY(filho<QLineEdit>(pagina, "dbedtNomeTipoEvento")->isReadOnly());
}

QTEST_MAIN(tst_PaginaEvento)
#include "tst_PaginaEvento.moc"
