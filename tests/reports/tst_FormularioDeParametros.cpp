/*
 * Drives the report-parameter window through its frames, boxes and buttons, and watches the
 * visible controls, the shared parameters object and the messages the fixture collects. Before
 * each test a new database, parameters, branch registry and window are made; most tests then
 * launch a report kind through one helper and pick values through another. Later tests make their
 * own windows to check saved filters, or go through the reports subsystem to check menus,
 * permissions and the task filter. A launch needs its kind written into the parameters before the
 * window is told to show.
 */
#include "support/ParametrosFixture.h"

#include "mainwindow/registry/DuplicateRegistration.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/RelatoriosSubsystem.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"
#include "reports/framTipoParticipante.h"
#include "core/settings/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

// The report-parameter window offscreen: each kind's controls stacked in
// their order, what every show resets, the frames' rules on the lists and
// parameters, and the dispatcher's checks and guard.
class TstFormularioDeParametros : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlesDoTipo_data();
    void controlesDoTipo();
    void segundoLancamentoSoComOsSeus();
    void mostrarReseta();
    void eventosPeloTipoEPeloPeriodo();
    void recursosPelosEstadosETipos();
    void tiposDeTarefaDoGrupo();
    void criteriosDaFiltragem();
    void parametroAtivoEstaNulo_data();
    void parametroAtivoEstaNulo();
    void despacho();
    void opcoesDeEquipe_data();
    void opcoesDeEquipe();
    void alturaPeloTipo();
    void rotulosEPeriodosPeloTipo();
    void filtrosGuardados();
    void filtrosGuardadosNaFormaRegional();
    void umaPessoaLimpaOsFiltros();
    void pessoasDaEquipe_data();
    void pessoasDaEquipe();
    void menuDosRelatorios();
    void tabelaDosTipos();
    void itemDoMenuPelaPermissao_data();
    void itemDoMenuPelaPermissao();
    void filtragemDeTarefasPelaJanela_data();
    void filtragemDeTarefasPelaJanela();

private:
    void mostra(quint8 tipo, bool naPagina = false);
    static void registraConstruidos(RelatoriosSubsystem &subsistema, const QList<int> &mais = {});
    static void escolhe(TfraParametro *f, const QString &texto);

    std::unique_ptr<ParametrosFixture> m_f;
    // Shared with the window: the tests write the kind here before a launch and read back what the
    // window stored.
    ParametrosDosRelatorios m_p;
    // Also shared with the window, so a branch registered during a test is found when OK is
    // clicked afterwards.
    RamosDeRelatorio m_ramos;
    std::unique_ptr<TfrmRelatParamVertical> m_form;
    int m_ana = 0, m_natal = 0, m_pascoa = 0;
};

// Runs before each test function and each data row, so no choice, message or registered branch
// passes from one to the next.
void TstFormularioDeParametros::init()
{
    m_f = std::make_unique<ParametrosFixture>();
    ParametrosFixture &f = *m_f;
    m_ana = f.addPessoa(QStringLiteral("Ana"));
    f.addPessoa(QStringLiteral("Bruno"));
    const int culto = f.addTipoEvento(QStringLiteral("Culto"));
    const int retiro = f.addTipoEvento(QStringLiteral("Retiro"));
    // Two events of type Culto, one of them in 2027, and one Retiro give the counts tested later:
    // 3 without a filter, 2 by type, 1 by type and period.
    m_natal = f.addEvento(QStringLiteral("Natal"), culto, QDate(2026, 12, 24), QDate(2026, 12, 24));
    m_pascoa = f.addEvento(QStringLiteral("Páscoa"), culto, QDate(2027, 3, 28), QDate(2027, 3, 28));
    f.addEvento(QStringLiteral("Retiro de jovens"), retiro, QDate(2026, 12, 27), QDate(2026, 12, 29));
    f.addGrupoRecurso(1, QStringLiteral("Som"));
    f.addGrupoRecurso(2, QStringLiteral("Mobília"));
    const int microfone = f.addTipoRecurso(QStringLiteral("Microfone"), 1);
    const int cadeira = f.addTipoRecurso(QStringLiteral("Cadeira"), 2);
    // The first of the two flags is the one the state boxes filter on: two resources have N and
    // one has S. The second flag differs for the chair, so mixing the two up would change the
    // counts.
    f.addRecurso(QStringLiteral("Microfone sem fio"), microfone, QStringLiteral("N"), QStringLiteral("N"));
    f.addRecurso(QStringLiteral("Microfone quebrado"), microfone, QStringLiteral("S"), QStringLiteral("S"));
    f.addRecurso(QStringLiteral("Cadeira plástica"), cadeira, QStringLiteral("N"), QStringLiteral("S"));
    f.addGrupoTarefa(1, QStringLiteral("Louvor"));
    f.addGrupoTarefa(2, QStringLiteral("Limpeza"));
    f.addTipoTarefa(10, QStringLiteral("Ensaio"), 1);
    f.addTipoTarefa(20, QStringLiteral("Faxina"), 2);
    // Qt Test uses one object for all the tests, so these members would otherwise keep the state
    // of the previous one. An old branch would also make a new registration of the same kind
    // throw.
    m_p = ParametrosDosRelatorios();
    m_ramos = RamosDeRelatorio();
    m_form = std::make_unique<TfrmRelatParamVertical>(
        TfrmRelatParamVertical::Contexto{f.sessao(), m_p, m_ramos, QStringLiteral("QUORVELLE"), {}, &f.settings});
}

void TstFormularioDeParametros::cleanup()
{
    // The window goes first because it was built on the fixture's session and settings.
    m_form.reset();
    m_f.reset();
}

// Launches a kind as the program would: kind, page flag and title first, then FormShow to lay out
// and reset the controls, then show. The kind must be in the table, since the result of DoTipo is
// dereferenced at once. The real show matters too, as isVisible is false for a child of a hidden
// window.
void TstFormularioDeParametros::mostra(quint8 tipo, bool naPagina)
{
    m_p.TipoRelatChamado = tipo;
    m_form->SetNaPaginaDoEvento(naPagina);
    m_form->SetTitulo(TiposDeRelatorio::DoTipo(tipo)->titulo);
    m_form->FormShow();
    m_form->show();
}

// Ticks the frame's box and picks a value as a user would. It takes the frame as a parameter and
// uses no member, so it also serves windows other than m_form.
void TstFormularioDeParametros::escolhe(TfraParametro *f, const QString &texto)
{
    f->SetCarregando(true);
    f->SetFiltra(true);
    f->SetCarregando(false);
    // A prefix is enough because the entries may carry more than the name: "Natal" finds "Natal
    // (Culto - 24/12/2026)".
    const int i = f->dblcParametro()->findText(texto, Qt::MatchStartsWith);
    // A failure here returns from this helper before index -1 is used, but the calling test goes
    // on, so later failures in the same test may be only a consequence of this one.
    QVERIFY2(i >= 0, qPrintable(texto));
    f->dblcParametro()->setCurrentIndex(i);
    // Qt emits activated only when the user picks an entry, not after setCurrentIndex, so the
    // signal is sent by hand to reach the code that reacts to a choice.
    emit f->dblcParametro()->activated(i);
}

// Each list gives object names from top to bottom, and the comparison is by order as well as by
// content. The same names are used to find the widgets, so renaming a control breaks these rows.
void TstFormularioDeParametros::controlesDoTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("naPagina");
    QTest::addColumn<QStringList>("controles");
    const QStringList tarefas{"grpbxOrdenaTarefa", "fraParamTipoEvento", "fraParamEvento", "grpbxPeriodo"};
    QTest::newRow("24 tarefas por grupo") << 24 << false << tarefas;
    QTest::newRow("26 tarefas com andamento") << 26 << false << tarefas;
    QTest::newRow("7 reservas") << 7 << false
                                << QStringList{"fraParamTipoEvento", "fraParamEvento", "grpbxPeriodo",
                                               "fraParamGrupoRecurso", "fraParamTipoRecurso", "fraParamRecTec",
                                               "grpbxEstadoRecTec"};
    QTest::newRow("16 alocados") << 16 << false << QStringList{"fraParamTipoEvento", "fraParamEvento"};
    QTest::newRow("21 reservas do evento") << 21 << false << QStringList{"fraParamEvento"};
    QTest::newRow("28 status") << 28 << false
                               << QStringList{"fraParamGrupoRecurso", "fraParamTipoRecurso", "grpbxEstadoRecTec"};
    QTest::newRow("0 ficha pessoal") << 0 << false << QStringList{"grpbxTipoParticipante", "fraParamParticipante"};
    QTest::newRow("1 aniversariantes")
        << 1 << false << QStringList{"grpbxTipoParticipante", "grbxOrdenaAniv", "fraParamEquipe", "grpbxPeriodo"};
    QTest::newRow("3 equipes x participantes") << 3 << false << QStringList{"grpbxTipoEquipe", "fraParamEquipeInicial"};
    QTest::newRow("54 filtragem de pessoas")
        << 54 << false << QStringList{"grpbxTipoParticipante", "grpbxPeriodo", "fraParamEquipeInicial"};
    QTest::newRow("57 famílias") << 57 << false << QStringList{"fraParamParticipante", "grpbxParentesco", "grpbxIdadePai"};
    QTest::newRow("58 casais") << 58 << false << QStringList{"grpbxAnosDeCasados", "grpbxIdadePai", "grpbxPeriodo"};
    QTest::newRow("60 estatísticas") << 60 << false << QStringList{"grpbxEstatVisualizar"};
    QTest::newRow("67 só o período") << 67 << false << QStringList{"grpbxPeriodo"};
    QTest::newRow("76 alunos que devem receber")
        << 76 << false << QStringList{"grpbxNumMinPresencasEBD", "fraParamEquipe", "fraParamBibliografias"};
    QTest::newRow("47 movimentação")
        << 47 << false
        << QStringList{"grpbxTipoParticipante", "fraParamTipoMovimento", "grpbxSentidoMovimento", "grpbxPeriodo"};
    QTest::newRow("53 contribuições familiares")
        << 53 << false << QStringList{"grpbxContribFamMostra", "fraParamPessoasFisicas", "fraParamEquipe", "grpbxPeriodo"};
    // Kind 56 is the only one tried both ways. Outside the event page the user must be able to
    // choose an event; on the page the event frame is left out and the rest keeps its order.
    QTest::newRow("56 fora da página do evento")
        << 56 << false
        << QStringList{"fraParamTipoTarefa", "fraParamGrupoTarefa", "fraParamParticipante", "fraParamEvento",
                       "grpbxTarefasAceitacao", "grpbxStatusTarefa", "grpbxPrioridade"};
    QTest::newRow("56 na página do evento")
        << 56 << true
        << QStringList{"fraParamTipoTarefa", "fraParamGrupoTarefa", "fraParamParticipante",
                       "grpbxTarefasAceitacao", "grpbxStatusTarefa", "grpbxPrioridade"};
}

void TstFormularioDeParametros::controlesDoTipo()
{
    QFETCH(int, tipo);
    QFETCH(bool, naPagina);
    QFETCH(QStringList, controles);
    mostra(quint8(tipo), naPagina);
    QCOMPARE(m_form->ControlesNaFolha(), controles);
    QCOMPARE(m_form->pcParametros()->tabText(0), TiposDeRelatorio::DoTipo(quint8(tipo))->titulo);
    // The same person frame serves all the kinds, so its label has to be set again at each launch:
    // executors for the task filter, people for the others.
    QCOMPARE(m_form->fraParamParticipante()->Rotulo(),
             tipo == 56 ? QStringLiteral(" Executores ") : QStringLiteral(" Pessoas "));
    QCOMPARE(m_form->windowTitle(), tipo == 56 || tipo == 54 ? QStringLiteral("QUORVELLE - Escolha de Parâmetros ")
                                                             : QStringLiteral("QUORVELLE"));
    for (const QString &nome : controles)
        QVERIFY2(m_form->findChild<QWidget *>(nome)->isVisible(), qPrintable(nome));
    // The sheet's height: 40, each control's and 5; the window holds it all.
    int altura = 40;
    for (const QString &nome : controles)
        altura += m_form->findChild<QWidget *>(nome)->sizeHint().height();
    // For example, two controls with height hints of 60 and 90 need 40 + 60 + 90 + 5 = 195.
    QCOMPARE(m_form->AlturaNecessaria(), altura + 5);
    QVERIFY(m_form->pcParametros()->height() >= m_form->AlturaNecessaria() - 40);
}

// The three boxes do not appear in the list that ControlesNaFolha gives for kinds 3 and 54,
// although they are visible there, so their visibility has its own test. Kind 77 shows only the
// first, and kinds 68 and 7 show none.
void TstFormularioDeParametros::opcoesDeEquipe_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("visiveis");
    const QStringList todas{"chkIncluiEquipesFilhas", "chkPessoasSemFuncao", "chkPessoasComFuncao"};
    QTest::newRow("3 equipes x participantes") << 3 << todas;
    QTest::newRow("54 filtragem de pessoas") << 54 << todas;
    QTest::newRow("77 só as filhas") << 77 << QStringList{"chkIncluiEquipesFilhas"};
    QTest::newRow("68 nenhuma") << 68 << QStringList{};
    QTest::newRow("7 sem a equipe inicial") << 7 << QStringList{};
}

void TstFormularioDeParametros::opcoesDeEquipe()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, visiveis);
    mostra(quint8(tipo));
    // Both directions are checked: a listed box must show and an unlisted one must be hidden.
    for (QCheckBox *c : {m_form->chkIncluiEquipesFilhas(), m_form->chkPessoasSemFuncao(), m_form->chkPessoasComFuncao()})
        QCOMPARE(c->isVisible(), visiveis.contains(c->objectName()));
}

void TstFormularioDeParametros::alturaPeloTipo()
{
    // Only the period (67), the reservations (7), the people filter (54): each taller than the one before.
    QList<int> alturas;
    // The kinds go from the shortest to the tallest, so this loop proves only that the window
    // grows. That it also shrinks is proved by segundoLancamentoSoComOsSeus, which starts from the
    // task filter and goes down.
    for (const quint8 tipo : {67, 7, 54}) {
        mostra(tipo);
        alturas << m_form->height();
        m_form->hide();
    }
    QVERIFY2(alturas.at(0) < alturas.at(1) && alturas.at(1) < alturas.at(2), qPrintable(QString::number(alturas.at(0))));
    // The birthday lists open with their period ticked.
    m_p.FiltraPorPeriodo = false;
    mostra(1);
    QVERIFY(m_form->chkFiltraPeriodo()->isChecked());
    QVERIFY(m_p.FiltraPorPeriodo);
    m_form->hide();
    // Kind 59 follows a launch that ticked the period, so an unticked box shows that the tick is
    // decided anew for each kind.
    mostra(59);
    QVERIFY(!m_form->chkFiltraPeriodo()->isChecked());
}

void TstFormularioDeParametros::segundoLancamentoSoComOsSeus()
{
    // Starts with the seven controls of the task filter, then goes to four and to one. Any
    // control, height or label left over from the first launch would show up in the later ones.
    mostra(56);
    const int alturaDoFiltro = m_form->height();
    // Closed between launches, as after "OK" or "Cancela".
    m_form->hide();
    mostra(24);
    QVERIFY(m_form->height() < alturaDoFiltro);
    m_form->hide();
    mostra(21);
    QCOMPARE(m_form->ControlesNaFolha(), QStringList{"fraParamEvento"});
    QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("grpbxStatusTarefa"))->isVisible());
    QVERIFY(m_form->height() < alturaDoFiltro);
    QCOMPARE(m_form->fraParamParticipante()->Rotulo(), QStringLiteral(" Pessoas "));
}

void TstFormularioDeParametros::mostrarReseta()
{
    // Kind 7 has the event, the resource group and the period on one sheet, so a single launch can
    // show both what is forgotten and what is kept.
    mostra(7);
    escolhe(m_form->fraParamEvento(), QStringLiteral("Natal"));
    escolhe(m_form->fraParamGrupoRecurso(), QStringLiteral("Som"));
    m_form->chkFiltraPeriodo()->setChecked(true);
    QCOMPARE(m_p.ParamCodEvento, m_natal);
    QCOMPARE(m_p.ParamCodGrupoRecTec, 1);
    QVERIFY(m_p.FiltraPorPeriodo);
    // Launching the same kind again, without hiding the window, must reset it just as a change of
    // kind does.
    mostra(7);
    // The codes are forgotten and the boxes unticked; the resource group stays.
    QCOMPARE(m_p.ParamCodEvento, ParametrosDosRelatorios::kNenhum);
    // The kept group code is still 1 while its filter flag is false, so code that reads the
    // parameters must look at the flag and not take a code as an active filter.
    QCOMPARE(m_p.ParamCodGrupoRecTec, 1);
    QVERIFY(!m_p.FiltraPorPeriodo);
    QVERIFY(!m_p.FiltraPorGrupoRecTec);
    QVERIFY(!m_form->fraParamEvento()->Filtra());
    QVERIFY(!m_form->fraParamEvento()->TemChave());
    QVERIFY(!m_form->chkFiltraPeriodo()->isChecked());
    // The start date goes back to the fixture's fixed current time, so the result does not depend
    // on the day the test runs.
    QCOMPARE(m_p.ParamDataInic, m_f->agora);
}

void TstFormularioDeParametros::eventosPeloTipoEPeloPeriodo()
{
    mostra(24);
    TfraParametro *evento = m_form->fraParamEvento();
    evento->SetCarregando(true);
    evento->SetFiltra(true);
    QCOMPARE(evento->Linhas(), 3);
    // Chosen so that there is a key to lose: this event is a Retiro, and the type picked next is
    // Culto.
    escolhe(evento, QStringLiteral("Retiro"));
    // Choosing a type clears the event and keeps only that type's events.
    escolhe(m_form->fraParamTipoEvento(), QStringLiteral("Culto"));
    QVERIFY(!evento->TemChave());
    QCOMPARE(evento->Linhas(), 2);
    QCOMPARE(m_p.ParamCodEvento, ParametrosDosRelatorios::kNenhum);
    // A period to the end of 2026 leaves Easter out.
    m_form->dtpckDataInicial()->setDate(QDate(2026, 12, 1));
    m_form->dtpckDataFinal()->setDate(QDate(2026, 12, 31));
    // The dates are set before the box is ticked, and both filters then apply together: Natal on
    // 24/12/2026 stays, Páscoa on 28/03/2027 falls outside, and the Retiro is already excluded by
    // its type.
    m_form->chkFiltraPeriodo()->setChecked(true);
    QCOMPARE(evento->Linhas(), 1);
    escolhe(evento, QStringLiteral("Natal"));
    QCOMPARE(m_p.ParamCodEvento, m_natal);
    QCOMPARE(evento->Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Natal"));
    // The shown text adds type and start date to the name, while the Nome field read above stays
    // plain.
    QCOMPARE(evento->TextoMostrado(), QStringLiteral("Natal  (Culto - 24/12/2026)"));
    QVERIFY(m_p.FiltraPorTipoEvento);
    QCOMPARE(m_p.ParamDataFim.date(), QDate(2026, 12, 31));
}

void TstFormularioDeParametros::recursosPelosEstadosETipos()
{
    mostra(7);
    TfraParametro *recurso = m_form->fraParamRecTec();
    recurso->SetCarregando(true);
    recurso->SetFiltra(true);
    QCOMPARE(recurso->Linhas(), 3);
    auto *foraDeUso = m_form->findChild<QCheckBox *>(QStringLiteral("chkForaDeUso"));
    auto *emUso = m_form->findChild<QCheckBox *>(QStringLiteral("chkEmUso"));
    // The states string holds the letter of each ticked box, here N for in use and S for out of
    // use. Without S the broken microphone leaves the list and two of the three resources remain.
    foraDeUso->setChecked(false);
    QCOMPARE(m_form->EstadosDoRecurso(), QStringLiteral("N"));
    QCOMPARE(recurso->Linhas(), 2);
    // One of the pair always stays ticked.
    emUso->setChecked(false);
    QVERIFY(foraDeUso->isChecked());
    QCOMPARE(m_form->EstadosDoRecurso(), QStringLiteral("S"));
    QCOMPARE(recurso->Linhas(), 1);
    // Both states are put back so that the counts below depend on type and group alone.
    foraDeUso->setChecked(true);
    emUso->setChecked(true);
    // Ticking the type box unticks the resource frame; a type without a choice lists no resource.
    TfraParametro *tipo = m_form->fraParamTipoRecurso();
    tipo->SetCarregando(true);
    // A ticked type box with nothing chosen counts as a restriction that no resource meets, which
    // is why the list has 0 rows below and 2 once Microfone is chosen.
    tipo->SetFiltra(true);
    QVERIFY(!recurso->Filtra());
    recurso->SetFiltra(true);
    QCOMPARE(recurso->Linhas(), 0);
    escolhe(tipo, QStringLiteral("Microfone"));
    QCOMPARE(recurso->Linhas(), 2);
    // The group limits the types; unticking it unticks type and resource.
    escolhe(m_form->fraParamGrupoRecurso(), QStringLiteral("Mobília"));
    QCOMPARE(tipo->Linhas(), 1);
    QVERIFY(!tipo->TemChave());
    // Unticking works downwards from group to type to resource, and the type code in the
    // parameters is reset along with the box.
    m_form->fraParamGrupoRecurso()->SetFiltra(false);
    QVERIFY(!tipo->Filtra());
    QVERIFY(!recurso->Filtra());
    QCOMPARE(m_p.ParamCodTipoRecTec, ParametrosDosRelatorios::kNenhum);
}

void TstFormularioDeParametros::tiposDeTarefaDoGrupo()
{
    mostra(56);
    TfraParametro *tipo = m_form->fraParamTipoTarefa();
    tipo->SetCarregando(true);
    tipo->SetFiltra(true);
    // Without a group the task types list nothing, even though two exist. Choosing Limpeza brings
    // in its single type.
    QCOMPARE(tipo->Linhas(), 0);
    escolhe(m_form->fraParamGrupoTarefa(), QStringLiteral("Limpeza"));
    QCOMPARE(tipo->Linhas(), 1);
    QCOMPARE(tipo->dblcParametro()->itemText(0), QStringLiteral("Faxina"));
}

void TstFormularioDeParametros::criteriosDaFiltragem()
{
    // The second argument puts the window on the event page, which the check on the event code
    // below relies on.
    mostra(56, true);
    escolhe(m_form->fraParamParticipante(), QStringLiteral("Ana"));
    QCOMPARE(m_p.ParamCodParticipante, m_ana);
    // Each unticked box takes its own letter out of its string: "NACDR" without C gives "NADR",
    // and "159" without 9 gives "15".
    m_form->findChild<QCheckBox *>(QStringLiteral("chkTarefaConcluida"))->setChecked(false);
    m_form->findChild<QCheckBox *>(QStringLiteral("chkPrioridadeAlta"))->setChecked(false);
    auto *naoLidas = m_form->findChild<QCheckBox *>(QStringLiteral("chkTarefaAindaNaoLida"));
    // With the unread box off only the read tasks are left, so the read marks become "S".
    naoLidas->setChecked(false);
    // The event frame is not on the event page's sheet, so a choice left in it counts for nothing.
    TfraParametro *evento = m_form->fraParamEvento();
    evento->SetFiltra(true);
    evento->SetChave(m_natal);
    const CriteriosDeTarefa c = m_form->CriteriosEscolhidos();
    QCOMPARE(c.executor, m_ana);
    QCOMPARE(c.status, QStringLiteral("NADR"));
    QCOMPARE(c.prioridades, QStringLiteral("15"));
    QCOMPARE(c.lidas, QStringLiteral("S"));
    // Zero means no choice, the same value the task filter's own tests use. Here it comes from a
    // frame that is ticked and has a key but is not on the sheet.
    QCOMPARE(c.evento, 0);
    QCOMPARE(c.tipo, 0);
}

// A parameter is null only when its box is ticked and no value is chosen. An unticked box is never
// null, whatever its key, because it does not filter.
void TstFormularioDeParametros::parametroAtivoEstaNulo_data()
{
    QTest::addColumn<bool>("marcado");
    QTest::addColumn<bool>("escolhido");
    QTest::addColumn<bool>("nulo");
    QTest::newRow("desmarcado") << false << false << false;
    QTest::newRow("marcado com valor") << true << true << false;
    QTest::newRow("marcado sem valor") << true << false << true;
}

void TstFormularioDeParametros::parametroAtivoEstaNulo()
{
    QFETCH(bool, marcado);
    QFETCH(bool, escolhido);
    QFETCH(bool, nulo);
    mostra(21);
    TfraParametro *evento = m_form->fraParamEvento();
    if (marcado) {
        evento->SetCarregando(true);
        evento->SetFiltra(true);
    }
    // The key is set directly, without going through the list as escolhe does, since only the
    // final state matters here.
    if (escolhido)
        evento->SetChave(m_pascoa);
    // Clears whatever the launch may have reported, so the list compared below holds only what
    // this check says.
    m_f->messages().clear();
    QCOMPARE(m_form->ParametroAtivoEstaNulo(*evento), nulo);
    QCOMPARE(m_f->messages().texts(),
             nulo ? QStringList{"Você escolheu filtrar por \"Eventos\", mas esqueceu de escolher o valor!"}
                  : QStringList());
    // Closes the value list in case the check left it open, so that no popup outlives the row.
    evento->dblcParametro()->hidePopup();
}

void TstFormularioDeParametros::despacho()
{
    int impressos = 0;
    int linhas = 0;
    // The branch holds linhas and impressos by reference. The test can therefore change the record
    // count between two clicks without registering again, and can count how often the print step
    // was reached.
    m_ramos.Registra(24, [&](TfrmRelatParamVertical &form) {
        if (form.FaltaEvento())
            return;
        form.TestaNumRegRelatorio(linhas, [&] { ++impressos; });
    });
    m_ramos.Registra(21, [](TfrmRelatParamVertical &) { throw std::runtime_error("Falha ao ler as reservas."); });
    // The second branch for a kind is refused and the first stays in force: the failure message
    // checked further down still comes from the throwing branch.
    QVERIFY_THROWS_EXCEPTION(DuplicateRegistration, m_ramos.Registra(21, [](TfrmRelatParamVertical &) {}));
    const QString semRegistros = QStringLiteral(
        "O relatório selecionado não encontrou nenhum registro com os parâmetros escolhidos! Altere os parâmetros ou "
        "retire algum filtro e tente novamente.");
    ScriptedMessageService &msgs = m_f->messages();

    mostra(24);
    // No event is chosen yet, so FaltaEvento stops the branch before the records are counted. It
    // also ticks the event box, which the user would otherwise have to find.
    m_form->btnOKClick();
    QCOMPARE(msgs.texts(), QStringList{"Você precisa escolher um evento!"});
    QVERIFY(m_form->fraParamEvento()->Filtra());
    m_form->fraParamEvento()->dblcParametro()->hidePopup();
    escolhe(m_form->fraParamEvento(), QStringLiteral("Natal"));
    msgs.clear();
    // Now the event is there but linhas is still 0, so the user is told that nothing was found and
    // the print step is not called.
    m_form->btnOKClick();
    QCOMPARE(msgs.texts(), QStringList{semRegistros});
    QCOMPARE(impressos, 0);
    // Three records are enough to print. The click is repeated on the same window without a new
    // launch, so the event chosen before must still hold.
    linhas = 3;
    m_form->btnOKClick();
    QCOMPARE(impressos, 1);
    // The window stays open after a report, with its choices.
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_p.ParamCodEvento, m_natal);

    // A failing branch reaches the user as a message; the window stays.
    mostra(21);
    msgs.clear();
    m_form->btnOKClick();
    QCOMPARE(msgs.texts(), QStringList{"Falha ao ler as reservas."});
    QVERIFY(m_form->isVisible());
    // A kind without a branch does nothing.
    mostra(27);
    msgs.clear();
    m_form->btnOKClick();
    QVERIFY(msgs.texts().isEmpty());
}

void TstFormularioDeParametros::rotulosEPeriodosPeloTipo()
{
    // A null team label means that the kind has no team frame to check, as with 58. The texts are
    // plain UTF-8 bytes, so they are converted with fromUtf8 before the comparison.
    const struct
    {
        quint8 tipo;
        const char *equipe, *periodo;
    } casos[] = {{1, " Equipes ", " Período de aniversário "}, {71, "Turmas", " Período "},
                 {73, " Pequenos Grupos ", " Período "}, {58, nullptr, " Período de aniv. de casamento "}};
    for (const auto &c : casos) {
        mostra(c.tipo);
        if (c.equipe)
            QCOMPARE(m_form->fraParamEquipe()->Rotulo(), QString::fromUtf8(c.equipe));
        QCOMPARE(m_form->findChild<QGroupBox *>(QStringLiteral("grpbxPeriodo"))->title(), QString::fromUtf8(c.periodo));
        m_form->hide();
    }
}

// The choices of one run come back in a window made anew (as after a restart).
void TstFormularioDeParametros::filtrosGuardados()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("FiltragemPessoas.ini"));
    // This window gets a file path and no settings object, so its choices go to a file in the
    // temporary folder and not to the fixture's settings.
    TfrmRelatParamVertical::Contexto ctx{m_f->sessao(), m_p, m_ramos, QStringLiteral("QUORVELLE"), {}, nullptr, arquivo};
    // These windows do not go through mostra, so the kind has to be set by hand before FormShow.
    m_p.TipoRelatChamado = TiposDeRelatorio::kFiltragemDePessoas;
    {
        // The first window lives only inside this block. It is gone before the second is made, so
        // the values can only come back through the file.
        TfrmRelatParamVertical form(ctx);
        form.FormShow();
        form.show();
        form.findChild<QCheckBox *>(QStringLiteral("chkCongregado"))->setChecked(false);
        form.findChild<QCheckBox *>(QStringLiteral("chkNomeContem"))->setChecked(true);
        // The spaces at both ends are part of the test: the text must come back exactly as typed,
        // although INI values are often trimmed when read.
        form.findChild<QLineEdit *>(QStringLiteral("edtNomeContem"))->setText(QStringLiteral(" Ana "));
        form.findChild<QSpinBox *>(QStringLiteral("JvSpinEditIdadeFinal"))->setValue(30);
        form.chkFiltraPeriodo()->setChecked(true);
        form.dtpckDataInicial()->setDate(QDate(2026, 12, 20));
        form.dtpckDataFinal()->setDate(QDate(2027, 1, 10));
        form.chkPessoasComFuncao()->setChecked(false);
        form.btnOKClick();
    }
    QVERIFY(QFile::exists(arquivo));
    const IniFile ini(arquivo);
    // The stored form is checked as well as the result: booleans as words, and dates as
    // year-month-day with a midnight time, which does not depend on the regional settings.
    QCOMPARE(ini.ReadString(QStringLiteral("CheckBoxes"), QStringLiteral("chkCongregado"), {}), QStringLiteral("FALSE"));
    QCOMPARE(ini.ReadString(QStringLiteral("DataTimePickers"), QStringLiteral("dtpckDataInicial"), {}),
             QStringLiteral("2026-12-20 00:00:00"));
    TfrmRelatParamVertical outra(ctx);
    outra.FormShow();
    outra.show();
    QVERIFY(!outra.findChild<QCheckBox *>(QStringLiteral("chkCongregado"))->isChecked());
    // This box was not touched in the first window, so it shows that unchanged ticks also come
    // back as they were.
    QVERIFY(outra.findChild<QCheckBox *>(QStringLiteral("chkMembro"))->isChecked());
    QCOMPARE(outra.findChild<QLineEdit *>(QStringLiteral("edtNomeContem"))->text(), QStringLiteral(" Ana "));
    QCOMPARE(outra.findChild<QSpinBox *>(QStringLiteral("JvSpinEditIdadeFinal"))->value(), 30);
    QVERIFY(outra.chkFiltraPeriodo()->isChecked());
    QCOMPARE(outra.dtpckDataInicial()->date(), QDate(2026, 12, 20));
    QCOMPARE(outra.dtpckDataFinal()->date(), QDate(2027, 1, 10));
    QVERIFY(!outra.chkPessoasComFuncao()->isChecked());
    // The restored boxes are what the criteria read.
    const CriteriosDePessoas c = outra.CriteriosDePessoasEscolhidos();
    QVERIFY(!c.OpcoesVinculos.contains(QLatin1Char('C')));
    QVERIFY(c.NomeContem);
}

// A file written where dates read "31/12/2026" and booleans "Yes"/"N" is still understood.
void TstFormularioDeParametros::filtrosGuardadosNaFormaRegional()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("FiltragemPessoas.ini"));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One date carries a time and the other does not, and both must be accepted. 01/03/2026 must
    // be read as 1 March: taken month first it would become 3 January, while 31/03/2026 has only
    // one possible reading.
    f.write("[CheckBoxes]\r\nchkFiltraPeriodo=Yes\r\nchkMembro=N\r\n[DataTimePickers]\r\n"
            "dtpckDataInicial=01/03/2026 00:00:00\r\ndtpckDataFinal=31/03/2026\r\n");
    f.close();
    m_p.TipoRelatChamado = TiposDeRelatorio::kFiltragemDePessoas;
    TfrmRelatParamVertical form({m_f->sessao(), m_p, m_ramos, QStringLiteral("QUORVELLE"), {}, nullptr, arquivo});
    form.FormShow();
    QVERIFY(form.chkFiltraPeriodo()->isChecked());
    QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("chkMembro"))->isChecked());
    QCOMPARE(form.dtpckDataInicial()->date(), QDate(2026, 3, 1));
    QCOMPARE(form.dtpckDataFinal()->date(), QDate(2026, 3, 31));
}

// Choosing one person in the people filter says so once and clears the panel;
// restored choices that tick the person say nothing.
void TstFormularioDeParametros::umaPessoaLimpaOsFiltros()
{
    mostra(0);
    // One box is unticked beforehand so that the clearing can be seen: it must be ticked again
    // once a single person is sought.
    m_form->findChild<QCheckBox *>(QStringLiteral("chkHomens"))->setChecked(false);
    m_f->messages().clear();
    m_form->fraParamParticipante()->SetCarregando(true);
    m_form->fraParamParticipante()->SetFiltra(true);
    // Exactly one message, although ticking the person resets the panel's other boxes in the same
    // step.
    QCOMPARE(m_f->messages().texts().size(), 1);
    QVERIFY(m_f->messages().lastText().startsWith(QStringLiteral("Você decidiu escolher apenas uma pessoa")));
    QVERIFY(m_form->findChild<QCheckBox *>(QStringLiteral("chkHomens"))->isChecked());
    // The panel is locked while the person box is ticked, because its filters have no use for one
    // person, and it opens again when the box is unticked.
    QVERIFY(!m_form->grpbxTipoParticipante()->isEnabled());
    m_form->fraParamParticipante()->SetFiltra(false);
    QVERIFY(m_form->grpbxTipoParticipante()->isEnabled());
}

// The kinds whose reports are built, as the families register them.
void TstFormularioDeParametros::pessoasDaEquipe_data()
{
    // The columns are the kind, the type letter of the team to create, the names expected once the
    // team is chosen, and whether the person picked earlier keeps the key.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("tipoEquipe");
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<bool>("mantemPessoa");
    QTest::newRow("32 som da mesa: os membros") << 32 << "M" << QStringList{"Ana"} << false;
    QTest::newRow("33 som de palco: os membros") << 33 << "M" << QStringList{"Ana"} << false;
    QTest::newRow("70 presenças do aluno: todos") << 70 << "U" << QStringList{"Ana", "Bruno"} << true;
    // Here the list narrows to Ana and yet Bruno's key is kept, so the person chosen may be absent
    // from the list on display.
    QTest::newRow("72 presenças do participante: os membros") << 72 << "C" << QStringList{"Ana"} << true;
}

// The person list follows the team frame: a team chosen narrows it to the
// team's members (but for a student, sought among all) and clears the person
// chosen (but where the person is sought within the team); unticking the
// team's box lists everybody again.
void TstFormularioDeParametros::pessoasDaEquipe()
{
    QFETCH(int, tipo);
    QFETCH(QString, tipoEquipe);
    QFETCH(QStringList, lista);
    QFETCH(bool, mantemPessoa);
    // Only Ana is made a member. Bruno is the person chosen first, so he is the one a narrowed
    // list leaves out.
    m_f->addMembro(m_f->addEquipe(QStringLiteral("Louvor"), tipoEquipe), m_ana);
    mostra(quint8(tipo));
    TfraParametro *pessoa = m_form->fraParamParticipante();
    TfraParametro *equipe = m_form->fraParamEquipe();
    // The list is opened again at each call, because a change of team shows in the entries only
    // after the frame has reloaded them.
    const auto nomes = [pessoa] {
        pessoa->Abre(); // what a drop-down reads
        QStringList n;
        for (int i = 0; i < pessoa->dblcParametro()->count(); ++i)
            n << pessoa->dblcParametro()->itemText(i);
        return n;
    };
    // The order matters: the person must be chosen before the team, as the test is about what the
    // team's choice does to an earlier one.
    escolhe(pessoa, QStringLiteral("Bruno"));
    escolhe(equipe, QStringLiteral("Louvor"));
    QCOMPARE(pessoa->TemChave(), mantemPessoa);
    QCOMPARE(nomes(), lista);
    equipe->SetFiltra(false);
    // The extra parentheses keep the comma inside the braces from being read as one between macro
    // arguments.
    QCOMPARE(nomes(), (QStringList{"Ana", "Bruno"}));
}

// Registers empty branches, since the menus depend only on whether a kind has one. Kinds passed in
// mais must not repeat those of the fixed list, because a second registration of a kind throws.
void TstFormularioDeParametros::registraConstruidos(RelatoriosSubsystem &subsistema, const QList<int> &mais)
{
    for (const int tipo : QList<int>{7, 14, 15, 16, 21, 22, 24, 25, 26, 27, 28} + mais)
        subsistema.Ramos().Registra(quint8(tipo), [](TfrmRelatParamVertical &) {});
}

void TstFormularioDeParametros::menuDosRelatorios()
{
    QMenu relatorios, malaDireta;
    // Two menus are there already, so the test can see where the new ones go: one before "Músicas
    // (Cadastro)" and two after "Pessoas".
    relatorios.addMenu(QStringLiteral("Músicas (Cadastro)"));
    relatorios.addMenu(QStringLiteral("Pessoas"));
    QAction *pasta = malaDireta.addAction(QStringLiteral("Abrir Pasta de Fotos"));
    RelatoriosSubsystem subsistema([](const QString &) {});
    // A kind without its report (59) offers no item; one with it (36, 73) does.
    registraConstruidos(subsistema, {36, 73});
    subsistema.ColocaMenus(relatorios, &malaDireta);
    QStringList submenus;
    for (QAction *a : relatorios.actions())
        submenus << a->menu()->title();
    QCOMPARE(submenus, (QStringList{"Cultos e Eventos", "Músicas (Cadastro)", "Pessoas", "Recursos Materiais", "Células"}));
    const auto itens = [](QMenu *m) {
        QStringList t;
        for (QAction *a : m->actions())
            t << a->text();
        return t;
    };
    QMenu *cultos = relatorios.actions().at(0)->menu();
    QCOMPARE(itens(cultos), QStringList{"Lista de Tarefas"});
    QCOMPARE(itens(cultos->actions().at(0)->menu()),
             (QStringList{"Por Grupo...", "Por Responsável c/ Andamamento", "Por Responsável c/ Detalhamento"}));
    // Pessoas was empty at the start and stays empty, as none of the registered kinds has its item
    // there.
    QVERIFY(relatorios.actions().at(2)->menu()->actions().isEmpty());
    QMenu *recursos = relatorios.actions().at(3)->menu();
    QCOMPARE(itens(recursos), (QStringList{"Recursos Alocados para Músicas do Evento", "Recursos Existentes...",
                                           "Recursos Materiais do Evento", "Reservas de Recursos...",
                                           "Status dos Recursos Materiais..."}));
    QCOMPARE(itens(recursos->actions().at(0)->menu()),
             (QStringList{"no Evento (Resumo)...", "Ordenados por Participante...", "Ordenados por Recurso..."}));
    QVERIFY(relatorios.findChild<QAction *>(QStringLiteral("RecursosAlocados1"))->isVisible());
    QCOMPARE(relatorios.actions().at(4)->menu()->objectName(), QStringLiteral("mniRelatCelulas"));
    QCOMPARE(itens(relatorios.actions().at(4)->menu()), QStringList{"Presenças na Célula..."});
    // The mailing items stand above the folders.
    QCOMPARE(itens(&malaDireta), (QStringList{"Etiquetas...", "Abrir Pasta de Fotos"}));
    // The folder action is compared by pointer, so it must be the same object moved down and not a
    // copy with the same text.
    QCOMPARE(malaDireta.actions().last(), pasta);
}

void TstFormularioDeParametros::tabelaDosTipos()
{
    QSet<int> tipos;
    for (const TipoDeRelatorio &t : TiposDeRelatorio::Tabela()) {
        // Each kind may occur only once in the table; a duplicate would leave it unclear which
        // entry a launch uses.
        QVERIFY2(!tipos.contains(t.tipo), qPrintable(QString::number(t.tipo)));
        tipos.insert(t.tipo);
        QVERIFY(!t.titulo.isEmpty());
        // A control must have a place in the common order, or the window could not tell where to
        // stack it. Names starting with chk are exempt, being the option boxes and not sheet
        // controls.
        for (const QString &c : t.controles)
            QVERIFY2(TiposDeRelatorio::OrdemDosControles().contains(c) || c.startsWith(QLatin1String("chk")), qPrintable(c));
        // Only the filters are launched from outside the menus.
        QCOMPARE(t.menu.isEmpty(), QList<int>({29, 54, 56}).contains(t.tipo));
    }
    // Every kind but 13.
    QCOMPARE(tipos.size(), 79);
    QVERIFY(!tipos.contains(13));
    // The title is completed with the words for the small groups. Kind 73 uses the singular and
    // its article, giving "no Grupo", while kind 49 uses the plural.
    QCOMPARE(TiposDeRelatorio::Titulo(TiposDeRelatorio::DoTipo(73)->titulo, "Grupos", "Grupo", "o"),
             QStringLiteral("Presenças no Grupo"));
    QCOMPARE(TiposDeRelatorio::Titulo(TiposDeRelatorio::DoTipo(49)->titulo, "Grupos", "Grupo", "o"),
             QStringLiteral("Grupos Existentes"));
    QCOMPARE(TiposDeRelatorio::LegendaPeriodo(58), QStringLiteral(" Período de aniv. de casamento "));
    QCOMPARE(TiposDeRelatorio::LegendaPeriodo(54), QStringLiteral(" Período de aniversário "));
    QCOMPARE(TiposDeRelatorio::LegendaPeriodo(43), QStringLiteral(" Período "));
    // Kind 41 takes the plural passed in and puts a space on each side. Kinds 71 and 1 have fixed
    // labels and ignore it.
    QCOMPARE(TiposDeRelatorio::RotuloEquipe(41, "Grupos"), QStringLiteral(" Grupos "));
    QCOMPARE(TiposDeRelatorio::RotuloEquipe(71, "Grupos"), QStringLiteral("Turmas"));
    QCOMPARE(TiposDeRelatorio::RotuloEquipe(1, "Grupos"), QStringLiteral(" Equipes "));
}

// The item column holds action object names, not menu texts. An empty title means that the window
// must stay closed and a refusal must be shown.
void TstFormularioDeParametros::itemDoMenuPelaPermissao_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("concedida");
    QTest::addColumn<QString>("titulo"); // empty: the window does not open
    QTest::newRow("tarefas do evento sem consultar eventos") << "PorGrupo1" << false << "";
    QTest::newRow("recursos com a permissão") << "RecursosExistentes1" << true << "Recursos Existentes";
    QTest::newRow("recursos sem a permissão") << "RecursosExistentes1" << false << "";
    QTest::newRow("reservas do evento sem consultar eventos") << "PorEvento1" << false << "";
}

void TstFormularioDeParametros::itemDoMenuPelaPermissao()
{
    QFETCH(QString, item);
    QFETCH(bool, concedida);
    QFETCH(QString, titulo);
    // All permissions are withdrawn first, so the one granted for the resource reports is the only
    // one in effect.
    m_f->principal->permissoes->SetTodas(false);
    if (concedida)
        m_f->principal->permissoes->Concede(QStringLiteral("Recursos Materiais - Consultar relatórios"));
    RelatoriosSubsystem subsistema([](const QString &) {});
    subsistema.Prepara(m_f->sessao());
    registraConstruidos(subsistema);
    QStringList abertas;
    // Stands in for running the dialog: it notes the tab's title and returns at once, so no modal
    // window waits for a user.
    subsistema.SetExecutor([&](QDialog &d) {
        abertas << static_cast<TfrmRelatParamVertical &>(d).pcParametros()->tabText(0);
        return int(QDialog::Rejected);
    });
    QMenu relatorios;
    subsistema.ColocaMenus(relatorios);
    m_f->messages().clear();
    // The trigger runs the item's handler before it returns, so the list of opened windows is
    // already filled on the next line.
    relatorios.findChild<QAction *>(item)->trigger();
    QCOMPARE(abertas, titulo.isEmpty() ? QStringList() : QStringList{titulo});
    // A refusal is the permission check's own message.
    QCOMPARE(m_f->messages().texts().isEmpty(), !titulo.isEmpty());
}

void TstFormularioDeParametros::filtragemDeTarefasPelaJanela_data()
{
    QTest::addColumn<bool>("confirma");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancela") << false;
}

void TstFormularioDeParametros::filtragemDeTarefasPelaJanela()
{
    QFETCH(bool, confirma);
    RelatoriosSubsystem subsistema([](const QString &) {});
    subsistema.Prepara(m_f->sessao());
    // The executor plays the user inside the dialog. Ana is chosen in both rows, so the cancelled
    // one also shows that a choice already made is dropped.
    subsistema.SetExecutor([&](QDialog &d) {
        auto &form = static_cast<TfrmRelatParamVertical &>(d);
        escolhe(form.fraParamParticipante(), QStringLiteral("Ana"));
        if (!confirma)
            return int(QDialog::Rejected);
        // For this filter OK has to close the window with an accepted result, unlike the reports,
        // which leave it open. The result is handed back as a real run of the dialog would do.
        form.btnOKClick();
        return form.result();
    });
    // An empty optional means cancelled. That differs from conditions that restrict nothing, so
    // callers must test it before reading the text.
    const std::optional<CondicoesDeTarefas> c = subsistema.EscolheCondicoes(false, nullptr);
    QCOMPARE(c.has_value(), confirma);
    QCOMPARE(subsistema.Parametros().TipoRelatChamado, quint8(56));
    QCOMPARE(subsistema.Formulario()->pcParametros()->tabText(0), QStringLiteral("Filtragem de Tarefas"));
    if (confirma) {
        // The text holds only the placeholder with its colon; Ana's code is found among the values
        // under the same name without it.
        QVERIFY(c->sql.contains(QStringLiteral("Tarefas.CodExecutor = :fExecutor")));
        QCOMPARE(c->valores.value(QStringLiteral("fExecutor")).toInt(), m_ana);
    }
}

// The windows and menus are widgets, so this program needs the full application object and not the
// core one.
QTEST_MAIN(TstFormularioDeParametros)
#include "tst_FormularioDeParametros.moc"
