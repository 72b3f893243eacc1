/*
 * Presses "OK" in a real parameter window and checks which dialogs would have opened and which
 * messages were given. init fills a fixture database, registers the branches with a callback that
 * stands in for showing a dialog, and then creates the window. Each test shows a report by its
 * number, sets the window's controls and reads m_janelas and the fixture's messages. Both lists
 * grow over successive "OK"s within one test, so later expectations include the earlier runs.
 */
#include "support/JanelaDeParametros.h"
#include "support/RelatEventosFixture.h"

#include "reports/eventos/RamosDeEventos.h"
#include "reports/framParametro.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace {

// Only a reference to the shared text, so the expected wording is kept in one place.
const QString &kNadaEncontrado = JanelaDeParametros::kNadaEncontrado;

// Filters a frame by a record's code. The tick is made while the frame is marked as loading; the
// mark is removed before the frame is opened and the key set.
void escolhe(TfraParametro *f, int codigo)
{
    f->SetCarregando(true);
    f->SetFiltra(true);
    f->SetCarregando(false);
    f->Abre();
    f->SetChave(codigo);
}

} // namespace

// The event, team, sound and agenda reports launched from the parameter
// window offscreen: what each checks first, the agenda's warning, the
// sections dialog of the complete summary, the report previewed.
class tst_RamosDeEventos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void agendaPerguntaPelosEventosSemDias_data();
    void agendaPerguntaPelosEventosSemDias();
    void resumoCompletoPedeEventoESecoes();
    void membrosPedemEquipeInicialETipo();
    void ajusteDeSomSemNotas();

private:
    // The window is created with the fixture's session and settings, so the fixture must outlive
    // it. Declaring it first gives that order on destruction too, as members are destroyed in
    // reverse.
    std::unique_ptr<RelatEventosFixture> m_f;
    std::unique_ptr<JanelaDeParametros> m_j;
    QStringList m_janelas;
    // Answer given to the sections dialog. The callback reads it at the moment of the call, so a
    // test may change it between two "OK"s.
    int m_respostaDasSecoes = QDialog::Accepted;
    int m_domingo = 0, m_louvor = 0;
};

void tst_RamosDeEventos::init()
{
    m_f = std::make_unique<RelatEventosFixture>();
    RelatEventosFixture &f = *m_f;
    RelatEventosFixture::Evento e;
    e.nome = QStringLiteral("Culto de Domingo");
    e.tipo = f.addTipoEvento(QStringLiteral("Culto"));
    e.inicio = RelatEventosFixture::em(2026, 3, 1, 19);
    m_domingo = f.addEvento(e);
    // The same struct is reused, so the congress keeps the type "Culto". It runs from the 20th to
    // the 22nd and is the event that the agenda's question must name.
    e.nome = QStringLiteral("Congresso");
    e.inicio = RelatEventosFixture::em(2026, 3, 20, 9);
    e.fim = RelatEventosFixture::em(2026, 3, 22, 18);
    f.addEvento(e);
    // The team's parent is passed by code, so "Igreja" has to exist before "Ministério de Louvor".
    // The only member belongs to the lower team.
    const int raiz = f.addEquipe(QStringLiteral("Igreja"), 0, QStringLiteral("A"));
    m_louvor = f.addEquipe(QStringLiteral("Ministério de Louvor"), raiz, QStringLiteral("M"));
    f.addMembro(m_louvor, f.addPessoa(QStringLiteral("Ana Lima")));
    m_j = std::make_unique<JanelaDeParametros>();
    m_janelas.clear();
    m_respostaDasSecoes = QDialog::Accepted;
    // Stands in for running each dialog: it notes the object name and returns at once, so nothing
    // waits for a user. Dialogs other than the sections one get 0, the value of QDialog::Rejected.
    RamosDeEventos::Registra(m_j->ramos, f.settings, [this](QDialog &d) {
        m_janelas << d.objectName();
        return d.objectName() == QLatin1String("frmRelResumoCompleto") ? m_respostaDasSecoes : 0;
    });
    m_j->Cria(f.sessao(), &f.settings);
}

void tst_RamosDeEventos::cleanup()
{
    // The window goes first, while the session and settings it was given still exist.
    m_j.reset();
    m_f.reset();
}

void tst_RamosDeEventos::agendaPerguntaPelosEventosSemDias_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("janelas");
    // Both rows meet the same question; only the answer decides whether the preview follows.
    QTest::newRow("Sim imprime") << int(MessageService::mrYes) << QStringList{QStringLiteral("relAgendaImpressa")};
    QTest::newRow("Não para") << int(MessageService::mrNo) << QStringList{};
}

void tst_RamosDeEventos::agendaPerguntaPelosEventosSemDias()
{
    QFETCH(int, resposta);
    QFETCH(QStringList, janelas);
    m_j->Mostra(6);
    m_j->form->chkFiltraPeriodo()->setChecked(true);
    m_j->form->dtpckDataInicial()->setDate(QDate(2026, 3, 1));
    m_j->form->dtpckDataFinal()->setDate(QDate(2026, 3, 31));
    // The answer has to be in place before the click, because the question is asked inside
    // btnOKClick.
    m_f->messages().answerDialog(resposta);
    m_j->form->btnOKClick();
    QCOMPARE(m_janelas, janelas);
    const QStringList textos = m_f->messages().texts();
    // One text in both rows: the question itself. Answering "Não" stops the report without a
    // further message.
    QCOMPARE(textos.size(), 1);
    QVERIFY(textos.at(0).contains(QStringLiteral(" - Congresso (20/03/2026 09:00)")));
}

void tst_RamosDeEventos::resumoCompletoPedeEventoESecoes()
{
    m_j->Mostra(35);
    m_j->form->btnOKClick();
    QCOMPARE(m_f->messages().texts(), QStringList{QStringLiteral("Você precisa escolher um evento!")});
    // The refused "OK" also ticks the event filter, so the user only has to pick the event.
    QVERIFY(m_j->form->fraParamEvento()->Filtra());
    QVERIFY(m_janelas.isEmpty());

    escolhe(m_j->form->fraParamEvento(), m_domingo);
    // Rejecting the sections dialog ends the run there: its name is recorded, but no preview.
    m_respostaDasSecoes = QDialog::Rejected;
    m_j->form->btnOKClick();
    QCOMPARE(m_janelas, QStringList{QStringLiteral("frmRelResumoCompleto")});

    m_respostaDasSecoes = QDialog::Accepted;
    m_j->form->btnOKClick();
    // The first name is left from the rejected run above; the accepted run adds the dialog again
    // and then the preview.
    QCOMPARE(m_janelas, (QStringList{QStringLiteral("frmRelResumoCompleto"), QStringLiteral("frmRelResumoCompleto"),
                                     QStringLiteral("relResumoEventoCompleto")}));
    // Still the single message of the first "OK", so neither later run complained.
    QCOMPARE(m_f->messages().texts().size(), 1);
}

// Walks through the checks in the order the user meets them: starting point not ticked, ticked
// without a team, and, after a successful preview, no team type marked. Each "OK" gets one step
// further than the one before.
void tst_RamosDeEventos::membrosPedemEquipeInicialETipo()
{
    m_j->Mostra(3);
    m_j->form->btnOKClick();
    // last() is used since the messages are not cleared between the "OK"s of this test.
    QCOMPARE(m_f->messages().texts().last(),
             QStringLiteral("Você precisa escolher a partir de onde quer visualizar as equipes!"));
    QVERIFY(m_j->form->fraParamEquipeInicial()->Filtra());
    m_j->form->btnOKClick();
    QCOMPARE(m_f->messages().texts().last(), QStringLiteral("Você precisa escolher a equipe inicial!"));
    escolhe(m_j->form->fraParamEquipeInicial(), m_louvor);
    m_j->form->btnOKClick();
    QCOMPARE(m_janelas, QStringList{QStringLiteral("relParticipantesDaEquipe")});
    m_j->form->findChild<QPushButton *>(QStringLiteral("btnDesmarcaTodosTiposEquipe"))->click();
    m_j->form->btnOKClick();
    QCOMPARE(m_f->messages().texts().last(), QStringLiteral("Você precisa marcar pelo menos 1 tipo de equipe!"));
    // The preview of the earlier "OK" is the only one; the run without types added none.
    QCOMPARE(m_janelas.size(), 1);
}

// The seeded data holds no sound notes, so the report ends in the common message.
void tst_RamosDeEventos::ajusteDeSomSemNotas()
{
    m_j->Mostra(32);
    m_j->form->btnOKClick();
    QCOMPARE(m_f->messages().texts(), QStringList{kNadaEncontrado});
    QVERIFY(m_janelas.isEmpty());
}

QTEST_MAIN(tst_RamosDeEventos)
#include "tst_RamosDeEventos.moc"
