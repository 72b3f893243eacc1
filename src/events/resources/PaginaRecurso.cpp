/*
 * Builds and runs the two tabs of a resource: its own fields, bound to the data module through
 * LigacaoDeCampos, and the list of its loan or rental periods, edited in separate boxes. A change
 * in the data module leads to Mostra, which reloads the boxes and the periods and ends in
 * habilita, where the rules on what may be changed are kept. Editing a period runs from include or
 * change to save or cancel; m_editandoPeriodo marks that stretch, and m_periodoAntigo tells a
 * change from an inclusion. Saving, cancelling and deleting finish in terminaPeriodo, which
 * returns the form to browsing.
 */
#include "events/resources/PaginaRecurso.h"

#include "core/db/DbError.h"
#include "core/db/StoredDate.h"
#include "core/services/MessageService.h"
#include "events/resources/LigacaoDeCampos.h"
#include "events/resources/NumerosDigitados.h"
#include "events/resources/TdmRecursosTecnicos.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/recordstate/TFormStatus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// The binder's callbacks and the slots keep using dm by reference, so the data module, like the
// connection, the message service and the form state, must outlive the page. m_campos is created
// in the initialiser list because abaBasica already needs it to make its boxes.
PaginaRecurso::PaginaRecurso(TdmRecursosTecnicos &dm, JetConnection &db, MessageService &mensagens,
                             RecordStateProtocol &estado, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_db(db)
    , m_mensagens(mensagens)
    , m_estado(estado)
    , m_campos(new LigacaoDeCampos([&dm](const QString &c) { return dm.CampoRecurso(c); },
                                   [&dm](const QString &c, const QVariant &v) { dm.SetCampoRecurso(c, v); }, this))
{
    setObjectName(QStringLiteral("RecursoTecnico"));
    auto *layout = new QVBoxLayout(this);
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("pcRecursoTecnico"));
    // The order of the tabs matters: the code below goes to index 0 to focus a field, and Mostra
    // hides index 1 when the resource is neither borrowed nor rented.
    m_abas->addTab(abaBasica(), QStringLiteral("Informações básicas"));
    m_abaEmprestimos = abaEmprestimos();
    m_abas->addTab(m_abaEmprestimos, QStringLiteral("Empréstimo/Aluguel"));
    layout->addWidget(m_abas);
    connect(&m_dm, &TdmRecursosTecnicos::recursoMudou, this, &PaginaRecurso::Mostra);
    connect(&m_dm, &TdmRecursosTecnicos::focaCampo, this, [this](const QString &campo) {
        // The field's box may lie on the tab that is not in front, so the basic tab is brought
        // forward before the focus is set.
        m_abas->setCurrentIndex(0);
        m_campos->Foca(campo);
    });
}

// Builds the first tab. Its boxes come from m_campos, which reads and writes their fields; members
// are kept just for those that habilita has to restrict further. The acquisition radio buttons are
// the exception, handled by the page itself.
QWidget *PaginaRecurso::abaBasica()
{
    auto *aba = new QWidget(this);
    auto *form = new QFormLayout(aba);
    form->addRow(QStringLiteral("Nome"), m_campos->Texto(aba, QStringLiteral("dbedtNomeRecTec"), QStringLiteral("Nome"), 50));
    m_numPat = m_campos->Texto(aba, QStringLiteral("dbedtNumPat"), QStringLiteral("NumPat"), 15);
    form->addRow(QStringLiteral("Nº de Patrimônio"), m_numPat);
    form->addRow(QStringLiteral("Nº de Série"), m_campos->Texto(aba, QStringLiteral("dbedtNumSerie"), QStringLiteral("NumSerie"), 20));

    auto *formas = new QGroupBox(QStringLiteral(" Adquirido por "), aba);
    formas->setObjectName(QStringLiteral("dbrgFormaAquisicao"));
    auto *lf = new QHBoxLayout(formas);
    m_formas = new QButtonGroup(this);
    const auto &kinds = TdmRecursosTecnicos::FormasDeAquisicao();
    for (int i = 0; i < kinds.size(); ++i) {
        auto *r = new QRadioButton(kinds.at(i).second, formas);
        // The button's id is its position in FormasDeAquisicao, so a click finds the code to store
        // with at(i).first, and Mostra finds the button from the stored code.
        m_formas->addButton(r, i);
        lf->addWidget(r);
    }
    // idClicked answers the user's click and not the setChecked in Mostra, so the reload below
    // cannot loop. The reload is needed because the form of acquisition decides whether the
    // periods tab shows and which boxes are locked.
    connect(m_formas, &QButtonGroup::idClicked, this, [this](int i) {
        m_dm.SetCampoRecurso(QStringLiteral("FormaAquisicao"), TdmRecursosTecnicos::FormasDeAquisicao().at(i).first);
        Mostra();
    });
    m_caixaFormas = formas;
    form->addRow(formas);

    m_dataAquisicao = m_campos->DataHora(aba, QStringLiteral("dbedtDataAquisicao"), QStringLiteral("DataAquisicao"));
    m_dataAquisicao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The Delete key is ignored while habilita has this box disabled, since the filter checks
    // isEnabled.
    m_campos->ApagaComDelete(m_dataAquisicao);
    form->addRow(QStringLiteral("Data de aquisição"), m_dataAquisicao);
    m_custo = m_campos->Reais(aba, QStringLiteral("dbedtCusto"), QStringLiteral("Custo"));
    form->addRow(QStringLiteral("Custo (R$)"), m_custo);
    m_garantia = m_campos->Texto(aba, QStringLiteral("dbedtPrazoGarantia"), QStringLiteral("PrazoGarantia"), 4);
    form->addRow(QStringLiteral("Prazo de garantia (dias)"), m_garantia);
    QComboBox *localCompra = m_campos->Sugestoes(aba, QStringLiteral("dbcbLocalCompra"), QStringLiteral("LocalCompra"),
                                                 [this] { return m_dm.LocaisDeCompra(); });
    // QComboBox has no length limit of its own, so it is set on the inner line edit.
    localCompra->lineEdit()->setMaxLength(50);
    form->addRow(QStringLiteral("Local da compra/aluguel/doador"), localCompra);
    form->addRow(QStringLiteral("Localização"), m_campos->Lista(aba, QStringLiteral("dblcLocal"), QStringLiteral("CodLocal"), [this] {
        QVector<LigacaoDeCampos::Opcao> opcoes;
        // A resource cannot be kept inside itself: the one with Codigo 7 is not offered location
        // 7. The list is rebuilt at each Mostra, so the comparison uses the resource then on the
        // page.
        for (const TdmRecursosTecnicos::Item &l : m_dm.Locais())
            if (l.codigo != m_dm.CampoRecurso(QStringLiteral("Codigo")).toInt())
                opcoes.push_back({l.codigo, l.nome});
        return opcoes;
    }));
    m_foraDeUso = m_campos->Marca(aba, QStringLiteral("dbchkForaDeUso"), QStringLiteral("Fora de uso"), QStringLiteral("ForaDeUso"));
    // clicked comes after toggled, so the field is already written when habilita opens or locks
    // the reason box. It does not fire when Mostra sets the check, but Mostra calls habilita
    // itself.
    connect(m_foraDeUso, &QCheckBox::clicked, this, [this] { habilita(); });
    form->addRow(m_foraDeUso);
    m_motivo = m_campos->Sugestoes(aba, QStringLiteral("dbcbMotivoDesuso"), QStringLiteral("MotivoDesuso"),
                                   &TdmRecursosTecnicos::MotivosDeDesuso);
    form->addRow(QStringLiteral("Motivo"), m_motivo);
    m_manutencao = m_campos->Marca(aba, QStringLiteral("dbchkNecessitaManutencao"), QStringLiteral("Necessita manutenção"),
                                   QStringLiteral("NecessitaManutencao"));
    connect(m_manutencao, &QCheckBox::clicked, this, [this] { habilita(); });
    form->addRow(m_manutencao);
    m_necessidades = m_campos->Memo(aba, QStringLiteral("dbmmNecessidadesManutencao"), QStringLiteral("NecessidadesManutencao"));
    form->addRow(QStringLiteral("Necessidades de manutenção"), m_necessidades);
    form->addRow(QStringLiteral("Observações"), m_campos->Memo(aba, QStringLiteral("dbmmObsRecTec"), QStringLiteral("Obs")));
    return aba;
}

// Builds the periods tab. Its date and cost boxes are not registered in m_campos: they hold a
// draft of one period, which reaches the database when actSalvaEmpAluguel runs.
QWidget *PaginaRecurso::abaEmprestimos()
{
    auto *aba = new QWidget(this);
    auto *layout = new QVBoxLayout(aba);
    m_periodos = new QTableWidget(0, 3, aba);
    m_periodos->setObjectName(QStringLiteral("dbgrdEmpAluguel"));
    m_periodos->setHorizontalHeaderLabels({QStringLiteral("Data/Hora Inicial"), QStringLiteral("Data/Hora Final"),
                                           QStringLiteral("Custo R$")});
    m_periodos->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_periodos->setSelectionMode(QAbstractItemView::SingleSelection);
    m_periodos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_periodos->horizontalHeader()->setStretchLastSection(true);
    m_periodos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_periodos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_periodos->verticalHeader()->hide();
    // Copies the newly selected period into the boxes below, except while a period is being
    // edited, when that would overwrite what the user has typed. habilita follows because the
    // change and delete buttons depend on a row being selected.
    connect(m_periodos, &QTableWidget::currentCellChanged, this, [this] {
        if (const auto p = periodoAtual(); p && !m_editandoPeriodo) {
            m_inicioPeriodo->setDateTime(p->inicio);
            m_fimPeriodo->setDateTime(p->fim);
            m_custoPeriodo->setText(p->custo.toString());
        }
        habilita();
    });
    layout->addWidget(m_periodos, 1);
    auto *datas = new QFormLayout;
    auto dataHora = [aba](const QString &nome) {
        auto *d = new QDateTimeEdit(aba);
        d->setObjectName(nome);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
        d->setCalendarPopup(true);
        d->setTimeSpec(Qt::UTC);
        return d;
    };
    m_inicioPeriodo = dataHora(QStringLiteral("fraDataHoraInicEmpAluguel"));
    m_fimPeriodo = dataHora(QStringLiteral("fraDataHoraFimEmpAluguel"));
    datas->addRow(QStringLiteral(" Início do empréstimo/aluguel "), m_inicioPeriodo);
    datas->addRow(QStringLiteral(" Fim do empréstimo/aluguel "), m_fimPeriodo);
    m_custoPeriodo = new QLineEdit(aba);
    m_custoPeriodo->setObjectName(QStringLiteral("edtCustoEmpAluguel"));
    m_custoPeriodo->setMaxLength(10);
    datas->addRow(QStringLiteral("Custo (R$)"), m_custoPeriodo);
    layout->addLayout(datas);
    auto *botoes = new QHBoxLayout;
    // Makes a button and ties it to one of the page's actions. The actions are public and can be
    // called without a click, so those that change something check for themselves whether they may
    // run.
    auto botao = [this, aba, botoes](const QString &nome, const QString &legenda, const QString &dica,
                                     void (PaginaRecurso::*acao)()) {
        auto *b = new QPushButton(legenda, aba);
        b->setObjectName(nome);
        b->setToolTip(dica);
        connect(b, &QPushButton::clicked, this, acao);
        botoes->addWidget(b);
        return b;
    };
    m_inclui = botao(QStringLiteral("btnIncluiEmpAluguel"), QStringLiteral("Inclui"),
                     QStringLiteral("Inclui registro empréstimo/aluguel"), &PaginaRecurso::actIncluiEmpAluguel);
    m_altera = botao(QStringLiteral("btnAlteraEmpAluguel"), QStringLiteral("Altera"),
                     QStringLiteral("Altera registro corrente de empréstimo/aluguel"), &PaginaRecurso::actAlteraEmpAluguel);
    m_exclui = botao(QStringLiteral("btnExcluiEmpAluguel"), QStringLiteral("Exclui"),
                     QStringLiteral("Exclui registro corrente de empréstimo/aluguel"), &PaginaRecurso::actExcluiEmpAluguel);
    m_salva = botao(QStringLiteral("btnSalvaEmpAluguel"), QStringLiteral("Salva"),
                    QStringLiteral("Salva inclusão/alteração de empréstimo/aluguel"), &PaginaRecurso::actSalvaEmpAluguel);
    m_cancela = botao(QStringLiteral("btnCancelaEmpAluguel"), QStringLiteral("Cancela"),
                      QStringLiteral("Cancela inclusão/alteração de empréstimo/aluguel"), &PaginaRecurso::actCancelaEmpAluguel);
    m_atualiza = botao(QStringLiteral("btnAtualizaEmpAluguel"), QStringLiteral("Atualiza"), QString(),
                       &PaginaRecurso::actAtualizaEmpAluguel);
    layout->addLayout(botoes);
    return aba;
}

// A resource with no code yet gives 0, which mostraPeriodos and habilita take as having no periods
// and allowing none.
int PaginaRecurso::codigoRecurso() const
{
    return m_dm.CampoRecurso(QStringLiteral("Codigo")).toInt();
}

// The table row is the index into m_lista, so the table must keep the order of the list and not be
// sorted on its own. Having no current row (-1) gives nothing; otherwise the caller gets a copy,
// which stays valid when the list is read again.
std::optional<PeriodosDeUso::Periodo> PaginaRecurso::periodoAtual() const
{
    const int linha = m_periodos->currentRow();
    if (linha < 0 || linha >= m_lista.size())
        return std::nullopt;
    return m_lista.at(linha);
}

void PaginaRecurso::mostraPeriodos()
{
    // m_lista is replaced before the row count changes, because shrinking the table can move the
    // current row and so run the selection handler, which looks the row up in this list.
    m_lista = codigoRecurso() > 0 ? PeriodosDeUso(m_db).DoRecurso(codigoRecurso()) : QVector<PeriodosDeUso::Periodo>();
    m_periodos->setRowCount(int(m_lista.size()));
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    for (int i = 0; i < m_lista.size(); ++i) {
        const PeriodosDeUso::Periodo &p = m_lista.at(i);
        m_periodos->setItem(i, 0, new QTableWidgetItem(p.inicio.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
        m_periodos->setItem(i, 1, new QTableWidgetItem(p.fim.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
        // A period without a cost shows an empty cell, while a cost of zero shows "0,00".
        m_periodos->setItem(i, 2, new QTableWidgetItem(p.custo.isNull() ? QString()
                                                                        : brasil.toString(p.custo.toDouble(), 'f', 2)));
    }
    // The first row is chosen when none is current, which fills the boxes below through the
    // selection handler; that is why it comes after the cells are set. An existing selection keeps
    // its row number.
    if (!m_lista.isEmpty() && m_periodos->currentRow() < 0)
        m_periodos->setCurrentCell(0, 0);
}

// Reloads the whole page from the data module. The fields come first and habilita last, because
// habilita reads the two check boxes that the reload has just set.
void PaginaRecurso::Mostra()
{
    m_campos->Mostra();
    const QString forma = m_dm.CampoRecurso(QStringLiteral("FormaAquisicao")).toString();
    // An empty or unknown code leaves the first button checked. This is display alone: the field
    // is not written until the user clicks. The list of forms must have at least one entry for
    // button(indice) to exist.
    int indice = 0;
    const auto &kinds = TdmRecursosTecnicos::FormasDeAquisicao();
    for (int i = 0; i < kinds.size(); ++i)
        if (forma == kinds.at(i).first)
            indice = i;
    m_formas->button(indice)->setChecked(true);
    m_abas->setTabVisible(1, m_dm.EmprestadoOuAlugado());
    // The list is left alone during a period edit, so that a change reported by the data module
    // does not disturb the row being worked on.
    if (!m_editandoPeriodo)
        mostraPeriodos();
    habilita();
}

// Decides what can be used, from the resource's edit state, its form of acquisition, the two check
// boxes and the period edit. It changes no data, so it can be called after any step that touches
// one of these.
void PaginaRecurso::habilita()
{
    const bool editando = m_dm.EditandoRecurso();
    const QString forma = m_dm.CampoRecurso(QStringLiteral("FormaAquisicao")).toString();
    const bool emprestado = m_dm.EmprestadoOuAlugado();
    // This general switch must run first, since it resets each bound box and would undo the
    // stricter rules below.
    m_campos->Habilita(editando);
    m_caixaFormas->setEnabled(editando);
    // Disabled and not merely read-only, which also shuts the calendar popup and the Delete key
    // for a borrowed or rented resource.
    m_dataAquisicao->setEnabled(editando && !emprestado);
    // While editing, a resource with code "D" has its cost locked but its warranty open, unless it
    // is borrowed or rented, which locks both.
    m_custo->setReadOnly(!editando || forma == QLatin1String("D") || emprestado);
    m_garantia->setReadOnly(!editando || emprestado);
    m_numPat->setReadOnly(!editando || m_dm.NumPatAutomatico());
    m_motivo->setEnabled(editando && m_foraDeUso->isChecked());
    // The maintenance notes open just while their check box is on, as the reason for disuse does
    // with its own.
    m_necessidades->setReadOnly(!editando || !m_manutencao->isChecked());
    // The periods change while the resource itself is browsed.
    const bool navegando = m_estado.Navegando() && !m_editandoPeriodo && codigoRecurso() > 0 && emprestado;
    // Including needs no selected row, so it is open on an empty list; changing and deleting also
    // need one.
    m_inclui->setEnabled(navegando);
    m_altera->setEnabled(navegando && periodoAtual().has_value());
    m_exclui->setEnabled(navegando && periodoAtual().has_value());
    m_atualiza->setEnabled(navegando);
    m_salva->setEnabled(m_editandoPeriodo);
    m_cancela->setEnabled(m_editandoPeriodo);
    // The table is locked during an edit so that the selection cannot leave the period being
    // changed.
    m_periodos->setEnabled(!m_editandoPeriodo);
    m_inicioPeriodo->setEnabled(m_editandoPeriodo);
    m_fimPeriodo->setEnabled(m_editandoPeriodo);
    m_custoPeriodo->setEnabled(m_editandoPeriodo && forma == QLatin1String("A"));
}

void PaginaRecurso::actIncluiEmpAluguel()
{
    if (!m_inclui->isEnabled())
        return;
    // An empty m_periodoAntigo is what makes actSalvaEmpAluguel include a period instead of
    // changing one.
    m_periodoAntigo.reset();
    m_editandoPeriodo = true;
    // A new period starts at the file server's time, as every station sees it.
    const QDateTime agora = m_dm.Agora();
    // Both boxes take the same reading of the clock, so the end does not start out before the
    // beginning.
    m_inicioPeriodo->setDateTime(agora);
    m_fimPeriodo->setDateTime(agora);
    m_custoPeriodo->clear();
    m_estado.SetFormStatus(stIncluindoItem);
    habilita();
}

// Keeps a copy of the period as it was read, because saving passes the old period along with the
// new one. The enabled check matters here: with no row selected the copy would be empty, and
// saving would add a period instead of changing one.
void PaginaRecurso::actAlteraEmpAluguel()
{
    if (!m_altera->isEnabled())
        return;
    m_periodoAntigo = periodoAtual();
    m_editandoPeriodo = true;
    m_estado.SetFormStatus(stAlterandoItem);
    habilita();
}

// Common end of saving, cancelling and deleting. The flag is cleared before the list is read
// again, since the selection handler fills the boxes only outside an edit, and the status is set
// before habilita, which asks m_estado whether the form is browsing.
void PaginaRecurso::terminaPeriodo()
{
    m_editandoPeriodo = false;
    m_periodoAntigo.reset();
    m_estado.SetFormStatus(stNavegando);
    mostraPeriodos();
    habilita();
}

// Checks the cost, then includes or changes the period. An unreadable cost, a refusal or a
// database error shows a message and returns with the edit still open, so what was typed is not
// lost and can be corrected.
void PaginaRecurso::actSalvaEmpAluguel()
{
    if (!m_editandoPeriodo)
        return;
    const QString custo = m_custoPeriodo->text().trimmed();
    const std::optional<double> reais = NumerosDigitados::Reais(custo);
    if (!reais) {
        m_mensagens.ShowMessage(NumerosDigitados::NaoEmReais(custo));
        m_custoPeriodo->setFocus();
        return;
    }
    // An empty cost is stored as null although Reais reads it as 0.0, so "no cost given" stays
    // apart from a typed "0". With "1.500,00" the stored value is 1500.
    const PeriodosDeUso::Periodo novo{StoredDate::wallClock(m_inicioPeriodo->dateTime()),
                                      StoredDate::wallClock(m_fimPeriodo->dateTime()),
                                      custo.isEmpty() ? QVariant() : QVariant(*reais)};
    PeriodosDeUso periodos(m_db);
    PeriodosDeUso::Recusa recusa = PeriodosDeUso::Recusa::Nenhuma;
    try {
        recusa = m_periodoAntigo ? periodos.Altera(codigoRecurso(), *m_periodoAntigo, novo)
                                 : periodos.Inclui(codigoRecurso(), novo);
    } catch (const DbError &e) {
        m_mensagens.ShowMessage(e.message());
        return;
    }
    // The end is moved up to the beginning before the message appears, which leaves the user a
    // pair of dates in order to continue from.
    if (recusa == PeriodosDeUso::Recusa::FimAntesDoInicio)
        m_fimPeriodo->setDateTime(m_inicioPeriodo->dateTime());
    if (recusa != PeriodosDeUso::Recusa::Nenhuma) {
        m_mensagens.ShowMessage(PeriodosDeUso::Mensagem(recusa));
        return;
    }
    terminaPeriodo();
}

void PaginaRecurso::actCancelaEmpAluguel()
{
    if (m_editandoPeriodo)
        terminaPeriodo();
}

// Deletes the selected period after confirmation. The period is copied at the start, so the steps
// that follow work on the same one whatever happens to the selection.
void PaginaRecurso::actExcluiEmpAluguel()
{
    const auto periodo = periodoAtual();
    if (!m_exclui->isEnabled() || !periodo)
        return;
    PeriodosDeUso periodos(m_db);
    // Reservations are looked for before the question, so the user is not asked to confirm a
    // deletion that would be turned down.
    if (periodos.ReservasNoPeriodo(codigoRecurso(), *periodo) > 0) {
        m_mensagens.ShowMessage(PeriodosDeUso::Mensagem(PeriodosDeUso::Recusa::TemReservas));
        return;
    }
    if (m_mensagens.MessageDlg(QStringLiteral("Confirma a exclusão do registro de empréstimo/aluguel selecionado?"),
                               MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return;
    // From here on each outcome, whether deleted, refused or failed with a DbError, goes on to
    // terminaPeriodo, which takes the form out of the deleting status.
    m_estado.SetFormStatus(stExcluindoItem);
    try {
        const PeriodosDeUso::Recusa recusa = periodos.Exclui(codigoRecurso(), *periodo);
        if (recusa != PeriodosDeUso::Recusa::Nenhuma)
            m_mensagens.ShowMessage(PeriodosDeUso::Mensagem(recusa));
    } catch (const DbError &e) {
        m_mensagens.ShowMessage(e.message());
    }
    terminaPeriodo();
}

// Reads the periods again from the database. habilita follows because the list may have become
// empty, or gained its first row, which turns the change and delete buttons off or on.
void PaginaRecurso::actAtualizaEmpAluguel()
{
    mostraPeriodos();
    habilita();
}
