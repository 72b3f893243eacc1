#include "support/ParametrosFixture.h"

#include "mainwindow/registry/DuplicateRegistration.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/RelatoriosSubsystem.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>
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
    ParametrosDosRelatorios m_p;
    RamosDeRelatorio m_ramos;
    std::unique_ptr<TfrmRelatParamVertical> m_form;
    int m_ana = 0, m_natal = 0, m_pascoa = 0;
};

void TstFormularioDeParametros::init()
{
    m_f = std::make_unique<ParametrosFixture>();
    ParametrosFixture &f = *m_f;
    m_ana = f.addPessoa(QStringLiteral("Ana"));
    f.addPessoa(QStringLiteral("Bruno"));
    const int culto = f.addTipoEvento(QStringLiteral("Culto"));
    const int retiro = f.addTipoEvento(QStringLiteral("Retiro"));
    m_natal = f.addEvento(QStringLiteral("Natal"), culto, QDate(2026, 12, 24), QDate(2026, 12, 24));
    m_pascoa = f.addEvento(QStringLiteral("Páscoa"), culto, QDate(2027, 3, 28), QDate(2027, 3, 28));
    f.addEvento(QStringLiteral("Retiro de jovens"), retiro, QDate(2026, 12, 27), QDate(2026, 12, 29));
    f.addGrupoRecurso(1, QStringLiteral("Som"));
    f.addGrupoRecurso(2, QStringLiteral("Mobília"));
    const int microfone = f.addTipoRecurso(QStringLiteral("Microfone"), 1);
    const int cadeira = f.addTipoRecurso(QStringLiteral("Cadeira"), 2);
    f.addRecurso(QStringLiteral("Microfone sem fio"), microfone, QStringLiteral("N"), QStringLiteral("N"));
    f.addRecurso(QStringLiteral("Microfone quebrado"), microfone, QStringLiteral("S"), QStringLiteral("S"));
    f.addRecurso(QStringLiteral("Cadeira plástica"), cadeira, QStringLiteral("N"), QStringLiteral("S"));
    f.addGrupoTarefa(1, QStringLiteral("Louvor"));
    f.addGrupoTarefa(2, QStringLiteral("Limpeza"));
    f.addTipoTarefa(10, QStringLiteral("Ensaio"), 1);
    f.addTipoTarefa(20, QStringLiteral("Faxina"), 2);
    m_p = ParametrosDosRelatorios();
    m_ramos = RamosDeRelatorio();
    m_form = std::make_unique<TfrmRelatParamVertical>(
        TfrmRelatParamVertical::Contexto{f.sessao(), m_p, m_ramos, QStringLiteral("QUORVELLE"), {}});
}

void TstFormularioDeParametros::cleanup()
{
    m_form.reset();
    m_f.reset();
}

void TstFormularioDeParametros::mostra(quint8 tipo, bool naPagina)
{
    m_p.TipoRelatChamado = tipo;
    m_form->SetNaPaginaDoEvento(naPagina);
    m_form->SetTitulo(TiposDeRelatorio::DoTipo(tipo)->titulo);
    m_form->FormShow();
    m_form->show();
}

void TstFormularioDeParametros::escolhe(TfraParametro *f, const QString &texto)
{
    f->SetCarregando(true);
    f->SetFiltra(true);
    f->SetCarregando(false);
    const int i = f->dblcParametro()->findText(texto, Qt::MatchStartsWith);
    QVERIFY2(i >= 0, qPrintable(texto));
    f->dblcParametro()->setCurrentIndex(i);
    emit f->dblcParametro()->activated(i);
}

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
    QCOMPARE(m_form->fraParamParticipante()->Rotulo(),
             tipo == 56 ? QStringLiteral(" Executores ") : QStringLiteral(" Pessoas "));
    QCOMPARE(m_form->windowTitle(),
             tipo == 56 ? QStringLiteral("QUORVELLE - Escolha de Parâmetros ") : QStringLiteral("QUORVELLE"));
    for (const QString &nome : controles)
        QVERIFY2(m_form->findChild<QWidget *>(nome)->isVisible(), qPrintable(nome));
}

void TstFormularioDeParametros::segundoLancamentoSoComOsSeus()
{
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
    mostra(7);
    escolhe(m_form->fraParamEvento(), QStringLiteral("Natal"));
    escolhe(m_form->fraParamGrupoRecurso(), QStringLiteral("Som"));
    m_form->chkFiltraPeriodo()->setChecked(true);
    QCOMPARE(m_p.ParamCodEvento, m_natal);
    QCOMPARE(m_p.ParamCodGrupoRecTec, 1);
    QVERIFY(m_p.FiltraPorPeriodo);
    mostra(7);
    // The codes are forgotten and the boxes unticked; the resource group stays.
    QCOMPARE(m_p.ParamCodEvento, ParametrosDosRelatorios::kNenhum);
    QCOMPARE(m_p.ParamCodGrupoRecTec, 1);
    QVERIFY(!m_p.FiltraPorPeriodo);
    QVERIFY(!m_p.FiltraPorGrupoRecTec);
    QVERIFY(!m_form->fraParamEvento()->Filtra());
    QVERIFY(!m_form->fraParamEvento()->TemChave());
    QVERIFY(!m_form->chkFiltraPeriodo()->isChecked());
    QCOMPARE(m_p.ParamDataInic, m_f->agora);
}

void TstFormularioDeParametros::eventosPeloTipoEPeloPeriodo()
{
    mostra(24);
    TfraParametro *evento = m_form->fraParamEvento();
    evento->SetCarregando(true);
    evento->SetFiltra(true);
    QCOMPARE(evento->Linhas(), 3);
    escolhe(evento, QStringLiteral("Retiro"));
    // Choosing a type clears the event and keeps only that type's events.
    escolhe(m_form->fraParamTipoEvento(), QStringLiteral("Culto"));
    QVERIFY(!evento->TemChave());
    QCOMPARE(evento->Linhas(), 2);
    QCOMPARE(m_p.ParamCodEvento, ParametrosDosRelatorios::kNenhum);
    // A period to the end of 2026 leaves Easter out.
    m_form->dtpckDataInicial()->setDate(QDate(2026, 12, 1));
    m_form->dtpckDataFinal()->setDate(QDate(2026, 12, 31));
    m_form->chkFiltraPeriodo()->setChecked(true);
    QCOMPARE(evento->Linhas(), 1);
    escolhe(evento, QStringLiteral("Natal"));
    QCOMPARE(m_p.ParamCodEvento, m_natal);
    QCOMPARE(evento->Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Natal"));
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
    foraDeUso->setChecked(false);
    QCOMPARE(m_form->EstadosDoRecurso(), QStringLiteral("N"));
    QCOMPARE(recurso->Linhas(), 2);
    // One of the pair always stays ticked.
    emUso->setChecked(false);
    QVERIFY(foraDeUso->isChecked());
    QCOMPARE(m_form->EstadosDoRecurso(), QStringLiteral("S"));
    QCOMPARE(recurso->Linhas(), 1);
    foraDeUso->setChecked(true);
    emUso->setChecked(true);
    // Ticking the type box unticks the resource frame; a type without a choice lists no resource.
    TfraParametro *tipo = m_form->fraParamTipoRecurso();
    tipo->SetCarregando(true);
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
    QCOMPARE(tipo->Linhas(), 0);
    escolhe(m_form->fraParamGrupoTarefa(), QStringLiteral("Limpeza"));
    QCOMPARE(tipo->Linhas(), 1);
    QCOMPARE(tipo->dblcParametro()->itemText(0), QStringLiteral("Faxina"));
}

void TstFormularioDeParametros::criteriosDaFiltragem()
{
    mostra(56, true);
    escolhe(m_form->fraParamParticipante(), QStringLiteral("Ana"));
    QCOMPARE(m_p.ParamCodParticipante, m_ana);
    m_form->findChild<QCheckBox *>(QStringLiteral("chkTarefaConcluida"))->setChecked(false);
    m_form->findChild<QCheckBox *>(QStringLiteral("chkPrioridadeAlta"))->setChecked(false);
    auto *naoLidas = m_form->findChild<QCheckBox *>(QStringLiteral("chkTarefaAindaNaoLida"));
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
    QCOMPARE(c.evento, 0);
    QCOMPARE(c.tipo, 0);
}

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
    if (escolhido)
        evento->SetChave(m_pascoa);
    m_f->messages().clear();
    QCOMPARE(m_form->ParametroAtivoEstaNulo(*evento), nulo);
    QCOMPARE(m_f->messages().texts(),
             nulo ? QStringList{"Você escolheu filtrar por \"Eventos\", mas esqueceu de escolher o valor!"}
                  : QStringList());
    evento->dblcParametro()->hidePopup();
}

void TstFormularioDeParametros::despacho()
{
    int impressos = 0;
    int linhas = 0;
    m_ramos.Registra(24, [&](TfrmRelatParamVertical &form) {
        if (form.FaltaEvento())
            return;
        form.TestaNumRegRelatorio(linhas, [&] { ++impressos; });
    });
    m_ramos.Registra(21, [](TfrmRelatParamVertical &) { throw std::runtime_error("Falha ao ler as reservas."); });
    QVERIFY_THROWS_EXCEPTION(DuplicateRegistration, m_ramos.Registra(21, [](TfrmRelatParamVertical &) {}));
    const QString semRegistros = QStringLiteral(
        "O relatório selecionado não encontrou nenhum registro com os parâmetros escolhidos! Altere os parâmetros ou "
        "retire algum filtro e tente novamente.");
    ScriptedMessageService &msgs = m_f->messages();

    mostra(24);
    m_form->btnOKClick();
    QCOMPARE(msgs.texts(), QStringList{"Você precisa escolher um evento!"});
    QVERIFY(m_form->fraParamEvento()->Filtra());
    m_form->fraParamEvento()->dblcParametro()->hidePopup();
    escolhe(m_form->fraParamEvento(), QStringLiteral("Natal"));
    msgs.clear();
    m_form->btnOKClick();
    QCOMPARE(msgs.texts(), QStringList{semRegistros});
    QCOMPARE(impressos, 0);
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

// The kinds whose reports are built, as the families register them.
void TstFormularioDeParametros::registraConstruidos(RelatoriosSubsystem &subsistema, const QList<int> &mais)
{
    for (const int tipo : QList<int>{7, 14, 15, 16, 21, 22, 24, 25, 26, 27, 28} + mais)
        subsistema.Ramos().Registra(quint8(tipo), [](TfrmRelatParamVertical &) {});
}

void TstFormularioDeParametros::menuDosRelatorios()
{
    QMenu relatorios, malaDireta;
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
    QCOMPARE(malaDireta.actions().last(), pasta);
}

void TstFormularioDeParametros::tabelaDosTipos()
{
    QSet<int> tipos;
    for (const TipoDeRelatorio &t : TiposDeRelatorio::Tabela()) {
        QVERIFY2(!tipos.contains(t.tipo), qPrintable(QString::number(t.tipo)));
        tipos.insert(t.tipo);
        QVERIFY(!t.titulo.isEmpty());
        for (const QString &c : t.controles)
            QVERIFY2(TiposDeRelatorio::OrdemDosControles().contains(c) || c.startsWith(QLatin1String("chk")), qPrintable(c));
        // Only the filters are launched from outside the menus.
        QCOMPARE(t.menu.isEmpty(), QList<int>({29, 54, 56}).contains(t.tipo));
    }
    // Every kind but 13.
    QCOMPARE(tipos.size(), 79);
    QVERIFY(!tipos.contains(13));
    QCOMPARE(TiposDeRelatorio::Titulo(TiposDeRelatorio::DoTipo(73)->titulo, "Grupos", "Grupo", "o"),
             QStringLiteral("Presenças no Grupo"));
    QCOMPARE(TiposDeRelatorio::Titulo(TiposDeRelatorio::DoTipo(49)->titulo, "Grupos", "Grupo", "o"),
             QStringLiteral("Grupos Existentes"));
    QCOMPARE(TiposDeRelatorio::LegendaPeriodo(58), QStringLiteral(" Período de aniv. de casamento "));
    QCOMPARE(TiposDeRelatorio::LegendaPeriodo(54), QStringLiteral(" Período de aniversário "));
    QCOMPARE(TiposDeRelatorio::LegendaPeriodo(43), QStringLiteral(" Período "));
    QCOMPARE(TiposDeRelatorio::RotuloEquipe(41, "Grupos"), QStringLiteral(" Grupos "));
    QCOMPARE(TiposDeRelatorio::RotuloEquipe(71, "Grupos"), QStringLiteral("Turmas"));
    QCOMPARE(TiposDeRelatorio::RotuloEquipe(1, "Grupos"), QStringLiteral(" Equipes "));
}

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
    m_f->principal->permissoes->SetTodas(false);
    if (concedida)
        m_f->principal->permissoes->Concede(QStringLiteral("Recursos Materiais - Consultar relatórios"));
    RelatoriosSubsystem subsistema([](const QString &) {});
    subsistema.Prepara(m_f->sessao());
    registraConstruidos(subsistema);
    QStringList abertas;
    subsistema.SetExecutor([&](QDialog &d) {
        abertas << static_cast<TfrmRelatParamVertical &>(d).pcParametros()->tabText(0);
        return int(QDialog::Rejected);
    });
    QMenu relatorios;
    subsistema.ColocaMenus(relatorios);
    m_f->messages().clear();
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
    subsistema.SetExecutor([&](QDialog &d) {
        auto &form = static_cast<TfrmRelatParamVertical &>(d);
        escolhe(form.fraParamParticipante(), QStringLiteral("Ana"));
        if (!confirma)
            return int(QDialog::Rejected);
        form.btnOKClick();
        return form.result();
    });
    const std::optional<CondicoesDeTarefas> c = subsistema.EscolheCondicoes(false, nullptr);
    QCOMPARE(c.has_value(), confirma);
    QCOMPARE(subsistema.Parametros().TipoRelatChamado, quint8(56));
    QCOMPARE(subsistema.Formulario()->pcParametros()->tabText(0), QStringLiteral("Filtragem de Tarefas"));
    if (confirma) {
        QVERIFY(c->sql.contains(QStringLiteral("Tarefas.CodExecutor = :fExecutor")));
        QCOMPARE(c->valores.value(QStringLiteral("fExecutor")).toInt(), m_ana);
    }
}

QTEST_MAIN(TstFormularioDeParametros)
#include "tst_FormularioDeParametros.moc"
