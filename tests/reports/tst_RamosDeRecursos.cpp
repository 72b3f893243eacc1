/*
 * Checks the resource reports by pressing "OK" in the parameter window, and also reads the
 * parameters that the branches build from it. init stores a single resource with a single
 * reservation that has no event, so ticking or unticking one control decides between a preview and
 * the common message. The data-driven test carries the change to the window as a function in each
 * row; the other two change the window step by step and look at Escolhas directly.
 */
#include "support/RelatRecursosFixture.h"
#include "support/TesteDeRamo.h"

#include "reports/framParametro.h"
#include "reports/recursos/RamosDeRecursos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTest>

#include <functional>

using Ajuste = std::function<void(TfrmRelatParamVertical &)>;
// QTest moves column values through Qt's metatype system, so the function type has to be known to
// it before a row can hold one.
Q_DECLARE_METATYPE(Ajuste)

namespace {

const QString &kNadaEncontrado = JanelaDeParametros::kNadaEncontrado;

// Shared helper that chooses a frame's record by its name, as the tests below use it.
const auto escolhe = JanelaDeParametros::Escolhe;

// Clicks the box as a user would. A click toggles, so the box must be ticked beforehand; a second
// call would tick it again. The name must exist in the window, because the pointer found is used
// without a test.
void desmarca(TfrmRelatParamVertical &form, const char *caixa)
{
    form.findChild<QCheckBox *>(QString::fromLatin1(caixa))->click();
}

} // namespace

// The resource reports launched from the parameter window offscreen: what
// the window hands over, the report previewed, or the user told why not.
class tst_RamosDeRecursos : public TesteDeRamo
{
    Q_OBJECT

private slots:
    void init();
    void despacho_data();
    void despacho();
    void escolhasDoFormulario();
    void periodoSoContaNaFolha();

private:
    RelatRecursosFixture *m_f = nullptr;
    // Previews in the form "name|title", in the order they were opened; the list grows over
    // several "OK"s in one test.
    QStringList m_previas;
    int m_culto = 0, m_natal = 0, m_microfone = 0;
};

void tst_RamosDeRecursos::init()
{
    m_f = Abre<RelatRecursosFixture>();
    RelatRecursosFixture &f = *m_f;
    m_culto = f.addTipoEvento("Culto");
    f.addTipoEvento("Casamento");
    // The helper em takes the day and the hour. Neither of the two events has a reservation at
    // this point.
    m_natal = f.addEvento("Culto de Natal", m_culto, f.em(20, 19));
    f.addEvento("Vigília", m_culto, f.em(25, 22));
    m_microfone = f.addTipo("Microfone");
    // The only resource, out of use and in need of maintenance. Unticking either of those states
    // in the window therefore empties the reports that list it.
    const int quebrado = f.addRecurso("Mic quebrado", m_microfone, "S", "S");
    // Out of use, reserved without an event, on the 5th.
    f.addReserva(quebrado, f.em(5, 10), f.em(5, 12), 0, f.addPessoa("Ana"));
    m_previas.clear();
    RamosDeRecursos::Registra(m_janela->ramos, f.settings, [this](QDialog &d) {
        // Keeps what follows the first " - " of the title, so the report's own title is checked
        // along with the window's name and any prefix is ignored.
        m_previas << d.objectName() + QLatin1Char('|') + d.windowTitle().section(QStringLiteral(" - "), 1);
        return 0;
    });
    m_janela->Cria(f.sessao());
}

void tst_RamosDeRecursos::despacho_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<Ajuste>("ajuste");
    // An empty "previa" or "mensagem" means that none is expected; each row fills exactly one of
    // them.
    QTest::addColumn<QString>("previa");
    QTest::addColumn<QString>("mensagem");

    const Ajuste nada = [](TfrmRelatParamVertical &) {};
    QTest::newRow("7 todas") << 7 << nada << "relReservaRecurso|Reservas de Recursos Materiais" << "";
    // The explicit Ajuste is needed: the row takes the type of the value streamed in, and a bare
    // lambda has a type of its own that does not match the column.
    QTest::newRow("7 só em uso") << 7 << Ajuste([](TfrmRelatParamVertical &f) { desmarca(f, "chkForaDeUso"); })
                                 << "" << kNadaEncontrado;
    // The seeded reservation has no event and so no event type; filtering by "Culto" has to drop
    // it, not let it through as a match.
    QTest::newRow("7 tipo de evento sem as reservas sem evento")
        << 7 << Ajuste([](TfrmRelatParamVertical &f) { escolhe(f.fraParamTipoEvento(), "Culto"); }) << ""
        << kNadaEncontrado;
    QTest::newRow("27 inventário") << 27 << nada << "relRecursosExistentes|Recursos Existentes" << "";
    QTest::newRow("27 perfeitos") << 27 << Ajuste([](TfrmRelatParamVertical &f) { desmarca(f, "chkNecManutencao"); })
                                  << "" << kNadaEncontrado;
    QTest::newRow("28 status") << 28 << nada << "relStatusRecursos|Status dos Recursos Materiais" << "";
    QTest::newRow("16 sem alocações") << 16 << nada << "" << kNadaEncontrado;
    QTest::newRow("21 sem evento") << 21 << nada << "" << "Você precisa escolher um evento!";
    // The event exists and is chosen, so the request for an event is passed and the empty result
    // comes from the missing reservations.
    QTest::newRow("22 evento sem reservas")
        << 22 << Ajuste([](TfrmRelatParamVertical &f) { escolhe(f.fraParamEvento(), "Culto de Natal"); }) << ""
        << kNadaEncontrado;
}

void tst_RamosDeRecursos::despacho()
{
    QFETCH(int, tipo);
    QFETCH(Ajuste, ajuste);
    QFETCH(QString, previa);
    QFETCH(QString, mensagem);

    m_janela->Mostra(quint8(tipo));
    // The window must be showing the report before it is adjusted, and the old messages are
    // cleared last, so that only those given by "OK" are compared.
    ajuste(*m_janela->form);
    m_f->messages().clear();
    m_janela->form->btnOKClick();
    QCOMPARE(m_previas, previa.isEmpty() ? QStringList() : QStringList{previa});
    QCOMPARE(m_f->messages().texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    // The parameter window stays open after a preview as well as after a message, ready for
    // another try.
    QVERIFY(m_janela->form->isVisible());
}

void tst_RamosDeRecursos::escolhasDoFormulario()
{
    // The two codes 1 rely on the resource and the person added by init being the first of their
    // tables. This reservation is tied to the Christmas event, unlike the seeded one.
    m_f->addReserva(1, m_f->em(20, 18), m_f->em(20, 22), m_natal, 1);
    m_janela->Mostra(22);
    m_janela->form->btnOKClick();
    QCOMPARE(m_f->messages().texts(), QStringList{"Você precisa escolher um evento!"});
    // The event box is ticked for the user; choosing the event is enough.
    QVERIFY(m_janela->form->fraParamEvento()->Filtra());
    escolhe(m_janela->form->fraParamEvento(), "Culto de Natal");
    m_janela->form->btnOKClick();
    // The title includes the name of the chosen event, which shows that the choice reached the
    // report.
    QCOMPARE(m_previas, QStringList{"relReservasRecursoParaEventoPorTipoRec|Reservas de Recurso para Culto de Natal"});

    m_janela->Mostra(7);
    escolhe(m_janela->form->fraParamTipoEvento(), "Culto");
    escolhe(m_janela->form->fraParamTipoRecurso(), "Microfone");
    desmarca(*m_janela->form, "chkEmUso");
    // No "OK" is pressed for this report, so the filters are handed over explicitly before
    // Escolhas reads them.
    m_janela->form->EntregaFiltros();
    const ParametrosRelatRecursos p = RamosDeRecursos::Escolhas(*m_janela->form);
    QVERIFY(p.FiltraPorTipoEvento);
    QCOMPARE(p.ParamCodTipoEvento, m_culto);
    QVERIFY(!p.FiltraPorEvento);
    QVERIFY(p.FiltraPorTipoRecTec);
    QCOMPARE(p.ParamCodTipoRecTec, m_microfone);
    QVERIFY(!p.FiltraPorGrupoRecTec);
    // With "chkEmUso" unticked only the out-of-use state "S" is left. Both maintenance boxes are
    // still ticked, which gives "SN" in the next check.
    QCOMPARE(p.EstadosDoRecurso, QStringLiteral("S"));
    QCOMPARE(p.Manutencao, QStringLiteral("SN"));
}

void tst_RamosDeRecursos::periodoSoContaNaFolha()
{
    // The reservation of the 5th lies outside a period of the 10th to the 12th.
    m_janela->Mostra(7);
    m_janela->form->dtpckDataInicial()->setDate(QDate(2026, 3, 10));
    m_janela->form->dtpckDataFinal()->setDate(QDate(2026, 3, 12));
    m_janela->form->chkFiltraPeriodo()->click();
    // A click would untick a box that was already ticked, so the state is confirmed before the
    // result is trusted to come from the period.
    QVERIFY(m_janela->form->chkFiltraPeriodo()->isChecked());
    m_janela->form->btnOKClick();
    QCOMPARE(m_f->messages().texts(), QStringList{kNadaEncontrado});
    QVERIFY(m_previas.isEmpty());
    // Moving the start back to the 5th brings in the reservation made from 10:00 to 12:00 on that
    // day; the end stays on the 12th.
    m_janela->form->dtpckDataInicial()->setDate(QDate(2026, 3, 5));
    m_janela->form->btnOKClick();
    QCOMPARE(m_previas.size(), 1);

    // The inventory has no period: a box ticked for another report never
    // filters it.
    m_janela->Mostra(27);
    QVERIFY(!m_janela->form->NaFolha(QStringLiteral("grpbxPeriodo")));
    m_janela->form->btnOKClick();
    QVERIFY(!RamosDeRecursos::Escolhas(*m_janela->form).FiltraPorPeriodo);
    // One preview from the reservations and one from the inventory, whose resource is listed in
    // spite of the period still ticked.
    QCOMPARE(m_previas.size(), 2);
}

QTEST_MAIN(tst_RamosDeRecursos)
#include "tst_RamosDeRecursos.moc"
