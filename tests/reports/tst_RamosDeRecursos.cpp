#include "support/JanelaDeParametros.h"
#include "support/RelatRecursosFixture.h"

#include "reports/framParametro.h"
#include "reports/recursos/RamosDeRecursos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTest>

#include <functional>

using Ajuste = std::function<void(TfrmRelatParamVertical &)>;
Q_DECLARE_METATYPE(Ajuste)

namespace {

const QString &kNadaEncontrado = JanelaDeParametros::kNadaEncontrado;

const auto escolhe = JanelaDeParametros::Escolhe;

void desmarca(TfrmRelatParamVertical &form, const char *caixa)
{
    form.findChild<QCheckBox *>(QString::fromLatin1(caixa))->click();
}

} // namespace

// The resource reports launched from the parameter window offscreen: what
// the window hands over, the report previewed, or the user told why not.
class tst_RamosDeRecursos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void despacho_data();
    void despacho();
    void escolhasDoFormulario();
    void periodoSoContaNaFolha();

private:
    std::unique_ptr<RelatRecursosFixture> m_f;
    std::unique_ptr<JanelaDeParametros> m_j;
    QStringList m_previas;
    int m_culto = 0, m_natal = 0, m_microfone = 0;
};

void tst_RamosDeRecursos::init()
{
    m_f = std::make_unique<RelatRecursosFixture>();
    RelatRecursosFixture &f = *m_f;
    m_culto = f.addTipoEvento("Culto");
    f.addTipoEvento("Casamento");
    m_natal = f.addEvento("Culto de Natal", m_culto, f.em(20, 19));
    f.addEvento("Vigília", m_culto, f.em(25, 22));
    m_microfone = f.addTipo("Microfone");
    const int quebrado = f.addRecurso("Mic quebrado", m_microfone, "S", "S");
    // Out of use, reserved without an event, on the 5th.
    f.addReserva(quebrado, f.em(5, 10), f.em(5, 12), 0, f.addPessoa("Ana"));
    m_j = std::make_unique<JanelaDeParametros>();
    m_previas.clear();
    RamosDeRecursos::Registra(m_j->ramos, f.settings, [this](QDialog &d) {
        m_previas << d.objectName() + QLatin1Char('|') + d.windowTitle().section(QStringLiteral(" - "), 1);
        return 0;
    });
    m_j->Cria(f.sessao());
}

void tst_RamosDeRecursos::cleanup()
{
    m_j.reset();
    m_f.reset();
}

void tst_RamosDeRecursos::despacho_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<Ajuste>("ajuste");
    QTest::addColumn<QString>("previa");
    QTest::addColumn<QString>("mensagem");

    const Ajuste nada = [](TfrmRelatParamVertical &) {};
    QTest::newRow("7 todas") << 7 << nada << "relReservaRecurso|Reservas de Recursos Materiais" << "";
    QTest::newRow("7 só em uso") << 7 << Ajuste([](TfrmRelatParamVertical &f) { desmarca(f, "chkForaDeUso"); })
                                 << "" << kNadaEncontrado;
    QTest::newRow("7 tipo de evento sem as reservas sem evento")
        << 7 << Ajuste([](TfrmRelatParamVertical &f) { escolhe(f.fraParamTipoEvento(), "Culto"); }) << ""
        << kNadaEncontrado;
    QTest::newRow("27 inventário") << 27 << nada << "relRecursosExistentes|Recursos Existentes" << "";
    QTest::newRow("27 perfeitos") << 27 << Ajuste([](TfrmRelatParamVertical &f) { desmarca(f, "chkNecManutencao"); })
                                  << "" << kNadaEncontrado;
    QTest::newRow("28 status") << 28 << nada << "relStatusRecursos|Status dos Recursos Materiais" << "";
    QTest::newRow("16 sem alocações") << 16 << nada << "" << kNadaEncontrado;
    QTest::newRow("21 sem evento") << 21 << nada << "" << "Você precisa escolher um evento!";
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

    m_j->Mostra(quint8(tipo));
    ajuste(*m_j->form);
    m_f->messages().clear();
    m_j->form->btnOKClick();
    QCOMPARE(m_previas, previa.isEmpty() ? QStringList() : QStringList{previa});
    QCOMPARE(m_f->messages().texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QVERIFY(m_j->form->isVisible());
}

void tst_RamosDeRecursos::escolhasDoFormulario()
{
    m_f->addReserva(1, m_f->em(20, 18), m_f->em(20, 22), m_natal, 1);
    m_j->Mostra(22);
    m_j->form->btnOKClick();
    QCOMPARE(m_f->messages().texts(), QStringList{"Você precisa escolher um evento!"});
    // The event box is ticked for the user; choosing the event is enough.
    QVERIFY(m_j->form->fraParamEvento()->Filtra());
    escolhe(m_j->form->fraParamEvento(), "Culto de Natal");
    m_j->form->btnOKClick();
    QCOMPARE(m_previas, QStringList{"relReservasRecursoParaEventoPorTipoRec|Reservas de Recurso para Culto de Natal"});

    m_j->Mostra(7);
    escolhe(m_j->form->fraParamTipoEvento(), "Culto");
    escolhe(m_j->form->fraParamTipoRecurso(), "Microfone");
    desmarca(*m_j->form, "chkEmUso");
    m_j->form->EntregaFiltros();
    const ParametrosRelatRecursos p = RamosDeRecursos::Escolhas(*m_j->form);
    QVERIFY(p.FiltraPorTipoEvento);
    QCOMPARE(p.ParamCodTipoEvento, m_culto);
    QVERIFY(!p.FiltraPorEvento);
    QVERIFY(p.FiltraPorTipoRecTec);
    QCOMPARE(p.ParamCodTipoRecTec, m_microfone);
    QVERIFY(!p.FiltraPorGrupoRecTec);
    QCOMPARE(p.EstadosDoRecurso, QStringLiteral("S"));
    QCOMPARE(p.Manutencao, QStringLiteral("SN"));
}

void tst_RamosDeRecursos::periodoSoContaNaFolha()
{
    // The reservation of the 5th lies outside a period of the 10th to the 12th.
    m_j->Mostra(7);
    m_j->form->dtpckDataInicial()->setDate(QDate(2026, 3, 10));
    m_j->form->dtpckDataFinal()->setDate(QDate(2026, 3, 12));
    m_j->form->chkFiltraPeriodo()->click();
    QVERIFY(m_j->form->chkFiltraPeriodo()->isChecked());
    m_j->form->btnOKClick();
    QCOMPARE(m_f->messages().texts(), QStringList{kNadaEncontrado});
    QVERIFY(m_previas.isEmpty());
    m_j->form->dtpckDataInicial()->setDate(QDate(2026, 3, 5));
    m_j->form->btnOKClick();
    QCOMPARE(m_previas.size(), 1);

    // The inventory has no period: a box ticked for another report never
    // filters it.
    m_j->Mostra(27);
    QVERIFY(!m_j->form->NaFolha(QStringLiteral("grpbxPeriodo")));
    m_j->form->btnOKClick();
    QVERIFY(!RamosDeRecursos::Escolhas(*m_j->form).FiltraPorPeriodo);
    QCOMPARE(m_previas.size(), 2);
}

QTEST_MAIN(tst_RamosDeRecursos)
#include "tst_RamosDeRecursos.moc"
