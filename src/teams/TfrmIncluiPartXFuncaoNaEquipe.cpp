/*
 * Chooses people, each with a qualification if wanted, and writes them to a team, a legal person
 * or the leadership of a lesson, whichever setter was called last. On the individual tab a typed
 * name goes through BuscaNomes to m_achadas, and pessoaAtual feeds the chosen list held by
 * m_lista. On the group tab CarregaColetiva fills m_candidatos, and the selected rows are the
 * choice. Both tabs read the same filters through opcoes(). Rows are matched to these vectors by
 * position, so a widget and its vector must be refilled together. Ok takes the items of the tab in
 * front, and grava sends them to the right writer.
 */
#include "teams/TfrmIncluiPartXFuncaoNaEquipe.h"

#include "core/db/StoredDate.h"
#include "core/interfaces/EscolhaDeQualificacao.h"
#include "core/interfaces/InformacoesDaPessoa.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/DesktopProcessService.h"
#include "core/services/MessageService.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/ProgramFolder.h"
#include "core/startup/QuorvelleVersion.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Relative to the executable's folder, to which Help joins it.
const QString kPaginaDeAjuda = QStringLiteral("Help/AdicionarRemoverParticipantesDasEquipes.htm");

} // namespace

TfrmIncluiPartXFuncaoNaEquipe::TfrmIncluiPartXFuncaoNaEquipe(TSessao &sessao, const TMainSettings &settings,
                                                             HistoricoDeEquipes *historico, QWidget *parent)
    : QDialog(parent), m_sessao(sessao), m_settings(settings), m_inclusao(sessao, historico),
      m_outras(sessao.Conexao(), sessao.Mensagens()), m_lista(sessao.Conexao(), sessao.Mensagens()),
      m_numCaracteres(settings.NomesAdPartXFunc()), m_processosProprios(std::make_unique<DesktopProcessService>()),
      m_processos(m_processosProprios.get())
{
    setWindowTitle(QStringLiteral("Inclusão de Participantes/Qualificações em Equipes"));
    m_incluiQualificacao = new QCheckBox(QStringLiteral("&Inclui qualificação"), this);
    m_historico = new QCheckBox(QStringLiteral("Incluir no &histórico"), this);
    // Without a history object the box stays disabled and unticked, so grava passes false for it.
    m_historico->setEnabled(historico != nullptr);
    QWidget *filtros = criaFiltros();
    QWidget *tipos = criaTipos();
    m_abas = new QTabWidget(this);
    m_abas->addTab(criaAbaIndividual(), QStringLiteral("Seleção individual"));
    m_abas->addTab(criaAbaColetiva(), QStringLiteral("Seleção coletiva"));

    auto *botoes = new QDialogButtonBox(this);
    // Enter belongs to the name box and the qualifications: no button is the default.
    QPushButton *ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton *cancela = botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    QPushButton *ajuda = botoes->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    for (QPushButton *b : {ok, cancela, ajuda})
        b->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfrmIncluiPartXFuncaoNaEquipe::Ok);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(ajuda, &QPushButton::clicked, this, &TfrmIncluiPartXFuncaoNaEquipe::Help);

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(filtros);
    esquerda->addWidget(m_incluiQualificacao);
    esquerda->addWidget(tipos, 1);
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(esquerda);
    corpo->addWidget(m_abas, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addWidget(m_historico);
    layout->addWidget(botoes);
    // Connected last because the handlers use widgets made by all the builders above; the initial
    // ticks and the adding of the tabs therefore run none of them.
    ligaFiltros();
    resize(860, 600);
}

// Defined here, where the included classes are complete, because a unique_ptr needs the full type
// to delete its object.
TfrmIncluiPartXFuncaoNaEquipe::~TfrmIncluiPartXFuncaoNaEquipe() = default;

QWidget *TfrmIncluiPartXFuncaoNaEquipe::criaFiltros()
{
    auto *filtros = new QGroupBox(QStringLiteral("Filtragem de participantes"), this);
    m_homens = new QCheckBox(QStringLiteral("Homens"), filtros);
    m_mulheres = new QCheckBox(QStringLiteral("Mulheres"), filtros);
    m_fisica = new QCheckBox(QStringLiteral("P. Física"), filtros);
    m_juridica = new QCheckBox(QStringLiteral("P. Jurídica"), filtros);
    // The starting state already obeys the rules ligaFiltros keeps: "P. Física" and "P. Jurídica"
    // are opposite, and at least one sex is ticked.
    for (QCheckBox *c : {m_homens, m_mulheres, m_fisica})
        c->setChecked(true);
    m_filtraFaixa = new QCheckBox(QStringLiteral("Filtra por faixa etária "), filtros);
    m_faixa = new QWidget(filtros);
    m_idadeDe = new QSpinBox(m_faixa);
    m_idadeAte = new QSpinBox(m_faixa);
    for (QSpinBox *s : {m_idadeDe, m_idadeAte})
        s->setRange(0, 150);
    m_idadeAte->setValue(150);
    m_faixa->setEnabled(false);
    auto *linhaFaixa = new QHBoxLayout(m_faixa);
    linhaFaixa->setContentsMargins(0, 0, 0, 0);
    linhaFaixa->addWidget(new QLabel(QStringLiteral("De"), m_faixa));
    linhaFaixa->addWidget(m_idadeDe);
    linhaFaixa->addWidget(new QLabel(QStringLiteral("até"), m_faixa));
    linhaFaixa->addWidget(m_idadeAte);
    linhaFaixa->addWidget(new QLabel(QStringLiteral("anos"), m_faixa));
    auto *grade = new QVBoxLayout(filtros);
    auto *sexos = new QHBoxLayout;
    for (QCheckBox *c : {m_homens, m_mulheres, m_fisica, m_juridica})
        sexos->addWidget(c);
    grade->addLayout(sexos);
    grade->addWidget(m_filtraFaixa);
    grade->addWidget(m_faixa);
    return filtros;
}

QWidget *TfrmIncluiPartXFuncaoNaEquipe::criaTipos()
{
    m_grupoTipos = new QGroupBox(QStringLiteral("Tipos de qualificação"), this);
    m_avisoTipos = new QLabel(QStringLiteral("Selecione os tipos de qualificação que gostaria de visualizar;"), m_grupoTipos);
    m_avisoTipos->setWordWrap(true);
    m_avisoTipos->setVisible(false);
    m_mostrarApenas = new QCheckBox(QStringLiteral("&Mostrar apenas"), m_grupoTipos);
    m_mostrarApenas->setEnabled(false);
    m_tipos = new QListWidget(m_grupoTipos);
    m_tipos->setObjectName(QStringLiteral("chklstbxTiposFuncao"));
    // A row's position is its key: opcoes copies row i to marcados[i], and IncluiNovaQualificacao
    // turns the same i into kTiposPorPosicao[i]. Sorting, inserting or dropping rows here would
    // make the ticks stand for other kinds.
    for (const QString &legenda : TiposDeQualificacao::Legendas(TiposDeQualificacao::Lista::Filtro)) {
        auto *item = new QListWidgetItem(legenda, m_tipos);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_tipos->setEnabled(false);
    auto *marca = new QPushButton(QStringLiteral("Marca todas"), m_grupoTipos);
    auto *desmarca = new QPushButton(QStringLiteral("Desmarca todas"), m_grupoTipos);
    for (QPushButton *b : {marca, desmarca})
        b->setAutoDefault(false);
    connect(marca, &QPushButton::clicked, this, [this] { MarcaTipos(true); });
    connect(desmarca, &QPushButton::clicked, this, [this] { MarcaTipos(false); });
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(marca);
    botoes->addWidget(desmarca);
    auto *layout = new QVBoxLayout(m_grupoTipos);
    layout->addWidget(m_avisoTipos);
    layout->addWidget(m_mostrarApenas);
    layout->addWidget(m_tipos, 1);
    layout->addLayout(botoes);
    // The whole group waits for "Inclui qualificação", whose handler enables it together with its
    // inner widgets.
    m_grupoTipos->setEnabled(false);
    return m_grupoTipos;
}

QWidget *TfrmIncluiPartXFuncaoNaEquipe::criaAbaIndividual()
{
    auto *aba = new QWidget;
    m_nome = new QComboBox(aba);
    m_nome->setEditable(true);
    // Typed text must not become a row, since each row has to match the entry of m_achadas at the
    // same index.
    m_nome->setInsertPolicy(QComboBox::NoInsert);
    m_nome->setMaxVisibleItems(7);
    m_nome->setObjectName(QStringLiteral("cbNomeAIncluir"));
    m_nome->lineEdit()->installEventFilter(this);
    m_nome->setContextMenuPolicy(Qt::CustomContextMenu);
    m_nome->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    // One menu serves the combo box and the line edit inside it, as each of them emits its own
    // context menu request.
    const auto menuDoNome = [this](const QPoint &ponto) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Modificar Número de Caracteres para Busca"), this,
                       &TfrmIncluiPartXFuncaoNaEquipe::ModificaNumeroDeCaracteres);
        menu.addAction(QStringLiteral("Mostrar Informações da Pessoa Selecionada"), this,
                       &TfrmIncluiPartXFuncaoNaEquipe::MostraInformacoesDoNome);
        menu.exec(m_nome->mapToGlobal(ponto));
    };
    connect(m_nome, &QWidget::customContextMenuRequested, this, menuDoNome);
    connect(m_nome->lineEdit(), &QWidget::customContextMenuRequested, this, menuDoNome);
    // textEdited comes only from the user's typing, so the setEditText in BuscaNomes does not
    // start another search. Outer spaces don't count towards the minimum: with a minimum of 3,
    // "Ana" searches and "An " does not. The search itself gets the text untrimmed.
    connect(m_nome->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &texto) {
        if (texto.trimmed().size() >= m_numCaracteres)
            BuscaNomes();
    });
    connect(m_nome, &QComboBox::currentIndexChanged, this, [this] { carregaQualificacoes(); });

    m_rotuloQualificacoes = new QLabel(QStringLiteral("Qualificações da pessoa:"), aba);
    m_qualificacoes = new QListWidget(aba);
    // A key moves to the first qualification beginning with it.
    m_qualificacoes->setSelectionMode(QAbstractItemView::SingleSelection);
    // Enter on a qualification chooses the pair, as "+" does.
    for (const auto tecla : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(tecla), m_qualificacoes, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, &TfrmIncluiPartXFuncaoNaEquipe::Inclui);
    // Hidden until "Inclui qualificação" is ticked, whose handler shows both again.
    for (QWidget *w : {static_cast<QWidget *>(m_rotuloQualificacoes), static_cast<QWidget *>(m_qualificacoes)})
        w->setVisible(false);

    m_inclui = new QPushButton(QStringLiteral("+"), aba);
    m_inclui->setObjectName(QStringLiteral("btnInclui"));
    connect(m_inclui, &QPushButton::clicked, this, &TfrmIncluiPartXFuncaoNaEquipe::Inclui);
    m_novaQualificacao = new QPushButton(QStringLiteral("..."), aba);
    m_novaQualificacao->setObjectName(QStringLiteral("btnIncluiNovaQualificacao"));
    m_novaQualificacao->setEnabled(false);
    connect(m_novaQualificacao, &QPushButton::clicked, this, &TfrmIncluiPartXFuncaoNaEquipe::IncluiNovaQualificacao);
    auto *exclui = new QPushButton(QStringLiteral("Exclui"), aba);
    exclui->setObjectName(QStringLiteral("btnExclui"));
    connect(exclui, &QPushButton::clicked, this, &TfrmIncluiPartXFuncaoNaEquipe::Exclui);
    m_escolhidos = new QListWidget(aba);
    menuDeInformacoes(m_escolhidos, &TfrmIncluiPartXFuncaoNaEquipe::MostraInformacoesDoEscolhido);

    auto *nomeLinha = new QHBoxLayout;
    auto *rotuloNome = new QLabel(QStringLiteral("Nome:"), aba);
    rotuloNome->setBuddy(m_nome);
    nomeLinha->addWidget(rotuloNome);
    nomeLinha->addWidget(m_nome, 1);
    nomeLinha->addWidget(m_inclui);
    nomeLinha->addWidget(m_novaQualificacao);
    auto *layout = new QVBoxLayout(aba);
    layout->addLayout(nomeLinha);
    layout->addWidget(m_rotuloQualificacoes);
    layout->addWidget(m_qualificacoes);
    layout->addWidget(new QLabel(QStringLiteral("Pessoas escolhidas:"), aba));
    layout->addWidget(m_escolhidos, 1);
    layout->addWidget(exclui, 0, Qt::AlignLeft);
    return aba;
}

QWidget *TfrmIncluiPartXFuncaoNaEquipe::criaAbaColetiva()
{
    auto *aba = new QWidget;
    m_coletiva = new QListWidget(aba);
    m_coletiva->setObjectName(QStringLiteral("lstvwParticFuncoes"));
    m_coletiva->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The row under the mouse at its last press, for the information menu.
    connect(m_coletiva, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) { m_linhaSobOMouse = m_coletiva->row(item); });
    menuDeInformacoes(m_coletiva, &TfrmIncluiPartXFuncaoNaEquipe::MostraInformacoesDaColetiva);
    m_atualizaFaixa = new QPushButton(QStringLiteral("Atualiza pela faixa etária"), aba);
    m_atualizaFaixa->setAutoDefault(false);
    // Changing an age in the spin boxes reloads nothing by itself, so this button applies the new
    // limits. While the age filter is off they have no effect, and the click does nothing.
    connect(m_atualizaFaixa, &QPushButton::clicked, this, [this] {
        if (m_filtraFaixa->isChecked())
            CarregaColetiva();
    });
    auto *layout = new QVBoxLayout(aba);
    layout->addWidget(new QLabel(QStringLiteral("Selecione as pessoas com Ctrl ou Shift:"), aba));
    layout->addWidget(m_coletiva, 1);
    layout->addWidget(m_atualizaFaixa, 0, Qt::AlignRight);
    return aba;
}

// The filters are coupled: the person kinds exclude each other, at least one
// sex stays ticked, a legal person has no sex nor age; the qualification
// kinds count only with "Inclui qualificação" and "Mostrar apenas".
void TfrmIncluiPartXFuncaoNaEquipe::ligaFiltros()
{
    // This handler does the work for both person kinds. Ticking "P. Jurídica" unticks "P. Física",
    // which lands here with on = false; "P. Jurídica" is then set under a block, so the two boxes
    // don't call each other in turn and the list is loaded once.
    connect(m_fisica, &QCheckBox::toggled, this, [this](bool on) {
        {
            const QSignalBlocker bloqueio(m_juridica);
            m_juridica->setChecked(!on);
        }
        m_homens->setEnabled(on);
        m_mulheres->setEnabled(on);
        m_filtraFaixa->setEnabled(on);
        // The age fields need both a natural person and the age filter, so returning to "P.
        // Física" enables them only if the filter was left ticked.
        m_faixa->setEnabled(on && m_filtraFaixa->isChecked());
        mudouFiltro();
    });
    connect(m_juridica, &QCheckBox::toggled, this, [this](bool on) { m_fisica->setChecked(!on); });
    // Unticking one sex ticks the other. If the other is ticked already, setChecked changes
    // nothing and emits nothing; if not, its handler runs with on = true and forces nothing back,
    // so the two can't loop.
    connect(m_homens, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_mulheres->setChecked(true);
        mudouFiltro();
    });
    connect(m_mulheres, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_homens->setChecked(true);
        mudouFiltro();
    });
    connect(m_filtraFaixa, &QCheckBox::toggled, this, [this](bool on) {
        m_faixa->setEnabled(on);
        mudouFiltro();
    });
    connect(m_incluiQualificacao, &QCheckBox::toggled, this, [this](bool on) {
        m_avisoTipos->setVisible(on);
        m_grupoTipos->setEnabled(on);
        m_mostrarApenas->setEnabled(on);
        // Goes through MarcaTipos so that no kind stays ticked in a group the user can no longer
        // reach.
        if (!on)
            MarcaTipos(false);
        {
            // Blocked because marcouMostrarApenas would otherwise run here and, on the group tab,
            // ask its question when the box is unticked. The loading that it would do follows
            // below.
            const QSignalBlocker bloqueio(m_mostrarApenas);
            m_mostrarApenas->setChecked(on);
        }
        m_tipos->setEnabled(on);
        m_rotuloQualificacoes->setVisible(on);
        m_qualificacoes->setVisible(on);
        carregaQualificacoes();
        if (naColetiva())
            CarregaColetiva();
        else
            m_nome->setFocus();
    });
    connect(m_mostrarApenas, &QCheckBox::toggled, this, &TfrmIncluiPartXFuncaoNaEquipe::marcouMostrarApenas);
    // The ticks count only with "Mostrar apenas". On the individual tab a change refreshes just
    // the qualifications of the person shown; the names found stay until the next search, for
    // instance with F9.
    connect(m_tipos, &QListWidget::itemChanged, this, [this] {
        if (naColetiva()) {
            if (m_mostrarApenas->isChecked())
                CarregaColetiva();
            return;
        }
        if (m_incluiQualificacao->isChecked() && m_mostrarApenas->isChecked() && !m_nome->currentText().trimmed().isEmpty())
            carregaQualificacoes();
    });
    // Only an empty list is loaded, so going to the other tab and back keeps the rows and their
    // selection.
    connect(m_abas, &QTabWidget::currentChanged, this, [this] {
        m_atualizaFaixa->setVisible(naColetiva());
        if (naColetiva() && m_coletiva->count() == 0)
            CarregaColetiva();
    });
}

void TfrmIncluiPartXFuncaoNaEquipe::marcouMostrarApenas(bool marcado)
{
    // Asked only on the group tab, where unticking the box loads the people of all kinds at once;
    // on the individual tab one person's qualifications are loaded.
    if (!marcado && naColetiva()
        && m_sessao.Mensagens().MessageDlg(
               QStringLiteral("Desmarcando a caixa de checagem \"Mostrar apenas\" você estará mostrando todas as "
                              "qualificações (funões, profissões, dons, etc.) de todas as pessoas selecionadas com base "
                              "no sexo, tipo de pessoa e faixa etária selecionados. Se você tiver um grande número de "
                              "pessoas cadastradas, a carga das pessoas poderá demorar e haverá um fluxo na rede "
                              "possivelmente desnecessário. Deseja continuar e trazer pessoas com todos os tipos de "
                              "qualificação?"),
               MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
               != MessageService::mrYes) {
        // The box has already changed when this signal arrives, so a refusal ticks it again.
        // Without the block that would call this method once more and reload the list for nothing.
        const QSignalBlocker bloqueio(m_mostrarApenas);
        m_mostrarApenas->setChecked(true);
        return;
    }
    if (!marcado) {
        const QSignalBlocker bloqueio(m_tipos);
        for (int i = 0; i < m_tipos->count(); ++i)
            m_tipos->item(i)->setCheckState(Qt::Unchecked);
    }
    // The kinds can be ticked only while the box gives them a meaning; their ticks were cleared
    // above when it was unticked.
    m_tipos->setEnabled(marcado);
    if (naColetiva()) {
        CarregaColetiva();
        return;
    }
    carregaQualificacoes();
    m_nome->setFocus();
}

void TfrmIncluiPartXFuncaoNaEquipe::MarcaTipos(bool marca)
{
    {
        // Blocked so that ticking, say, 12 kinds doesn't reload the list 12 times. The block must
        // end before the emit below, because a blocked list would not send that signal either. The
        // handler ignores which item it gets, so the first one stands for all.
        const QSignalBlocker bloqueio(m_tipos);
        for (int i = 0; i < m_tipos->count(); ++i)
            m_tipos->item(i)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
    }
    // Once for the whole list.
    if (m_tipos->count() > 0)
        emit m_tipos->itemChanged(m_tipos->item(0));
}

// On the individual tab nothing is reloaded: the new filter is read by opcoes() at the next
// search.
void TfrmIncluiPartXFuncaoNaEquipe::mudouFiltro()
{
    if (naColetiva())
        CarregaColetiva();
}

bool TfrmIncluiPartXFuncaoNaEquipe::naColetiva() const
{
    // 1 is the place of the group tab, given by the order of the addTab calls in the constructor.
    return m_abas && m_abas->currentIndex() == 1;
}

FiltroCandidatos::Opcoes TfrmIncluiPartXFuncaoNaEquipe::opcoes() const
{
    FiltroCandidatos::Opcoes o;
    o.mostrarApenas = m_incluiQualificacao->isChecked() && m_mostrarApenas->isChecked();
    // Bounded by both sizes, so a list and an array of different lengths can't be read or written
    // past their ends.
    for (int i = 0; i < m_tipos->count() && i < int(o.marcados.size()); ++i)
        o.marcados[std::size_t(i)] = m_tipos->item(i)->checkState() == Qt::Checked;
    o.fisica = m_fisica->isChecked();
    // The tick of the age filter survives a switch to "P. Jurídica", where the box is only
    // disabled, so it has to be ignored here.
    o.filtraFaixa = o.fisica && m_filtraFaixa->isChecked();
    o.idadeInicial = m_idadeDe->value();
    o.idadeFinal = m_idadeAte->value();
    // Both sexes give "FM", only women "F" and only men "M". ligaFiltros keeps at least one
    // ticked, so the text is not empty.
    o.sexos = (m_mulheres->isChecked() ? QStringLiteral("F") : QString())
              + (m_homens->isChecked() ? QStringLiteral("M") : QString());
    return o;
}

QDate TfrmIncluiPartXFuncaoNaEquipe::hoje() const
{
    // The date comes from the session's DataHoraSistema, not from QDate::currentDate, and goes
    // with the age limits to both searches.
    return StoredDate::wallClock(m_sessao.DataHoraSistema()).date();
}

// Call before showing the dialog. The group list is emptied because its candidates depend on the
// destination, and showEvent loads only an empty list. The people already chosen on the individual
// tab stay.
void TfrmIncluiPartXFuncaoNaEquipe::SetEquipe(int codEquipe)
{
    m_destino = Destino::Equipe;
    m_codigo = codEquipe;
    m_coletiva->clear();
}

void TfrmIncluiPartXFuncaoNaEquipe::SetPessoaJuridica(int codPessoa)
{
    m_destino = Destino::PessoaJuridica;
    m_codigo = codPessoa;
    m_coletiva->clear();
}

// As with the other two setters, m_codigo changes its meaning together with m_destino, here to a
// lesson's code, so the two must be set together.
void TfrmIncluiPartXFuncaoNaEquipe::SetLiderancaAula(int codAula)
{
    m_destino = Destino::LiderancaAula;
    m_codigo = codAula;
    m_coletiva->clear();
}

void TfrmIncluiPartXFuncaoNaEquipe::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_qualificacoes->clear();
    m_atualizaFaixa->setVisible(naColetiva());
    // Covers a dialog shown again with the group tab in front: currentChanged does not fire then,
    // and a setter or Ok may have emptied the list.
    if (naColetiva() && m_coletiva->count() == 0)
        CarregaColetiva();
    m_nome->setFocus();
}

// Enter takes the name as chosen (caret at the end, its qualifications
// shown); Up and Down open the list of the names found; F9 searches again.
bool TfrmIncluiPartXFuncaoNaEquipe::eventFilter(QObject *objeto, QEvent *event)
{
    if (objeto != m_nome->lineEdit() || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, event);
    const int tecla = static_cast<QKeyEvent *>(event)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        m_nome->lineEdit()->deselect();
        m_nome->lineEdit()->end(false);
        carregaQualificacoes();
        return true;
    }
    // With no names found there is nothing to open, and the key goes on to its normal handling.
    if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && m_nome->count() > 0) {
        m_nome->showPopup();
        return true;
    }
    if (tecla == Qt::Key_F9) {
        BuscaNomes();
        return true;
    }
    return QDialog::eventFilter(objeto, event);
}

void TfrmIncluiPartXFuncaoNaEquipe::BuscaNomes()
{
    const FiltroCandidatos::Opcoes o = opcoes();
    // "Mostrar apenas" without a kind ticked leaves nothing to search for. It stops before the
    // names are touched, so the earlier results and m_achadas still match.
    if (o.mostrarApenas && std::none_of(o.marcados.begin(), o.marcados.end(), [](bool m) { return m; })) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral(
            "Como a caixa de checagem \"Mostar apenas\" está marcada, você precisa marcar pelo menos um tipo de "
            "qualificação para visualizar as pessoas com o início do nome selecionado! Após marcar os itens desejados, "
            "clique na tecla <F9> para visualizar os nomes com os caracteres digitados."));
        m_tipos->setFocus();
        return;
    }
    const QString texto = m_nome->currentText();
    m_achadas = m_lista.BuscaNomes(texto, o, m_incluiQualificacao->isChecked(), hoje());
    {
        // Refilling changes the current index several times, and each change would load
        // qualifications. Adding the first row also selects it and overwrites the typed text, so
        // the index goes back to -1 and the text is restored, letting the user type on.
        const QSignalBlocker bloqueio(m_nome);
        m_nome->clear();
        for (const auto &p : std::as_const(m_achadas))
            m_nome->addItem(p.legenda, p.codigo);
        m_nome->setCurrentIndex(-1);
        m_nome->setEditText(texto);
    }
    m_qualificacoes->clear();
    // The list of names opens only in a visible dialog, so a search made before it is shown just
    // fills the rows.
    if (!m_achadas.isEmpty() && isVisible())
        m_nome->showPopup();
}

// The index alone isn't enough, because editing the text leaves it where it was. After choosing
// "Ana" and deleting a letter, the index still points to her but "An" differs from the legend, so
// nobody is chosen. Callers see that as codigo 0.
ListaDeEscolhidos::Pessoa TfrmIncluiPartXFuncaoNaEquipe::pessoaAtual() const
{
    const int i = m_nome->currentIndex();
    if (i < 0 || i >= m_achadas.size() || m_nome->currentText() != m_achadas.at(i).legenda)
        return {};
    return m_achadas.at(i);
}

void TfrmIncluiPartXFuncaoNaEquipe::SetEscolhaDeQualificacao(EscolhaDeQualificacao *escolha)
{
    // May be null, which keeps the "..." button disabled and makes IncluiNovaQualificacao return
    // at once.
    m_escolhaQualificacao = escolha;
    habilitaNovaQualificacao();
}

// "..." while a person is chosen with "Inclui qualificação".
void TfrmIncluiPartXFuncaoNaEquipe::habilitaNovaQualificacao()
{
    m_novaQualificacao->setEnabled(m_escolhaQualificacao && m_incluiQualificacao->isChecked() && pessoaAtual().codigo != 0);
}

// A qualification the person gets on the spot, added to the chosen list as
// the pair.
void TfrmIncluiPartXFuncaoNaEquipe::IncluiNovaQualificacao()
{
    const auto pessoa = pessoaAtual();
    if (!m_escolhaQualificacao || pessoa.codigo == 0)
        return;
    EscolhaDeQualificacao::Pedido pedido{pessoa.codigo, pessoa.legenda, m_mostrarApenas->isChecked(), {}};
    const FiltroCandidatos::Opcoes o = opcoes();
    // Turns the ticked positions into the codes of their kinds, so that the chooser gets the same
    // kinds as the filter.
    for (std::size_t i = 0; i < o.marcados.size(); ++i)
        if (o.marcados[i])
            pedido.tipos << FiltroCandidatos::kTiposPorPosicao[i];
    const auto escolhida = m_escolhaQualificacao->Escolhe(pedido);
    if (!escolhida)
        return;
    // Read again first, so that the qualification list also reflects what was just chosen; the
    // pair then goes to the chosen list without needing "+".
    carregaQualificacoes();
    if (m_lista.Adiciona(pessoa, true, escolhida->codFuncao, escolhida->nomeFuncao))
        mostraEscolhidos();
}

void TfrmIncluiPartXFuncaoNaEquipe::carregaQualificacoes()
{
    // Emptied and the "..." button updated before the early return, so that a name no longer valid
    // leaves neither old qualifications nor an enabled button behind.
    m_qualificacoes->clear();
    habilitaNovaQualificacao();
    const auto pessoa = pessoaAtual();
    if (!m_incluiQualificacao->isChecked() || pessoa.codigo == 0)
        return;
    for (const auto &[codigo, nome] : m_lista.Qualificacoes(pessoa.codigo, opcoes())) {
        auto *item = new QListWidgetItem(nome, m_qualificacoes);
        item->setData(Qt::UserRole, codigo);
    }
    // Preselects the first one so that "+" or Enter works straight away. An empty list still has
    // no current item, and Inclui then adds nothing while qualifications are wanted.
    m_qualificacoes->setCurrentRow(0);
}

// Rows follow the order of m_lista.Itens(), since Exclui and MostraInformacoesDoEscolhido use the
// row as an index into it.
void TfrmIncluiPartXFuncaoNaEquipe::mostraEscolhidos()
{
    m_escolhidos->clear();
    for (const auto &e : m_lista.Itens())
        m_escolhidos->addItem(e.nomePessoa);
}

void TfrmIncluiPartXFuncaoNaEquipe::CarregaColetiva()
{
    // The remembered row belonged to the old list and could point to another person in the new
    // one.
    m_linhaSobOMouse = -1;
    // Only a team's code is passed; for the other destinations m_codigo is the code of a person or
    // a lesson, so 0 goes instead.
    m_candidatos = m_lista.Candidatos(m_destino == Destino::Equipe ? m_codigo : 0, opcoes(),
                                      m_incluiQualificacao->isChecked(), hoje());
    // Painting is held back until all the rows are in, because the list can be long.
    m_coletiva->setUpdatesEnabled(false);
    m_coletiva->clear();
    for (const auto &c : std::as_const(m_candidatos))
        m_coletiva->addItem(c.nomePessoa);
    m_coletiva->setUpdatesEnabled(true);
}

void TfrmIncluiPartXFuncaoNaEquipe::Inclui()
{
    const auto pessoa = pessoaAtual();
    const QListWidgetItem *funcao = m_qualificacoes->currentItem();
    const bool comQualificacao = m_incluiQualificacao->isChecked();
    // A person is needed, and with "Inclui qualificação" a current qualification too. Without that
    // box carregaQualificacoes leaves the list empty, so funcao is null and the person goes in
    // with code 0 and no name.
    if (pessoa.codigo == 0 || (comQualificacao && !funcao))
        return;
    if (m_lista.Adiciona(pessoa, comQualificacao, funcao ? funcao->data(Qt::UserRole).toInt() : 0,
                         funcao ? funcao->text() : QString()))
        mostraEscolhidos();
}

void TfrmIncluiPartXFuncaoNaEquipe::Exclui()
{
    if (m_lista.Remove(m_escolhidos->currentRow()))
        mostraEscolhidos();
}

QVector<InclusaoNaEquipe::Escolhido> TfrmIncluiPartXFuncaoNaEquipe::selecionadosDaColetiva() const
{
    QVector<InclusaoNaEquipe::Escolhido> itens;
    // m_candidatos keeps its entries when the setters or Ok clear the widget, so the row count has
    // to bound the loop as well. An emptied list gives no items.
    for (int r = 0; r < m_coletiva->count() && r < m_candidatos.size(); ++r)
        if (m_coletiva->item(r)->isSelected())
            itens.append(m_candidatos.at(r));
    return itens;
}

// Only a team takes the flags for qualification and history. It is written after the switch, so
// that each path returns a result.
bool TfrmIncluiPartXFuncaoNaEquipe::grava(const QVector<InclusaoNaEquipe::Escolhido> &itens)
{
    switch (m_destino) {
    case Destino::LiderancaAula: return m_outras.IncluiLiderancaAula(m_codigo, itens);
    case Destino::PessoaJuridica: return m_outras.IncluiNaPessoaJuridica(m_codigo, itens);
    case Destino::Equipe: break;
    }
    return m_inclusao.Inclui(m_codigo, itens, m_incluiQualificacao->isChecked(), m_historico->isChecked());
}

void TfrmIncluiPartXFuncaoNaEquipe::Ok()
{
    const bool coletiva = naColetiva();
    const QVector<InclusaoNaEquipe::Escolhido> itens = coletiva ? selecionadosDaColetiva() : m_lista.Itens();
    if (itens.isEmpty()) {
        // Nothing chosen keeps the dialog open on either tab. On the individual tab ChecaAntesDoOk
        // runs first and the focus goes to "+", the next step towards a choice.
        if (!coletiva) {
            m_lista.ChecaAntesDoOk();
            m_inclui->setFocus();
            return;
        }
        m_sessao.Mensagens().ShowMessage(QStringLiteral(
            "Você não escolheu nenhuma pessoa ou pessoa/função para incluir. Clique com o mouse nos nomes/funções "
            "desejados antes de clicar no botão \"OK\" ou clique no botão \"Cancela\", caso queira desistir."));
        m_coletiva->setFocus();
        return;
    }
    // A failed write keeps the dialog open with the choice intact, so the user can try again or
    // cancel.
    if (!grava(itens))
        return;
    // The dialog object can be shown again, so the choice is emptied after writing. For a lesson's
    // leadership the chosen people and the typed name stay instead.
    if (m_destino != Destino::LiderancaAula) {
        m_lista.Limpa();
        mostraEscolhidos();
        m_nome->clearEditText();
    }
    m_coletiva->clearSelection();
    // Who was added is no longer a candidate.
    if (coletiva)
        m_coletiva->clear();
    accept();
}

void TfrmIncluiPartXFuncaoNaEquipe::ModificaNumeroDeCaracteres()
{
    QString valor = QString::number(m_numCaracteres);
    MessageService &mensagens = m_sessao.Mensagens();
    if (mensagens.InputQuery(QuorvelleVersion::ApplicationTitle(),
                             QStringLiteral("Entre com no número de caracteres inicial para buscar os nomes na lista:"), valor)) {
        bool numero = false;
        const int n = valor.trimmed().toInt(&numero);
        // " 3 " is trimmed and accepted as 3, while "0", "-2", "2.5" and "abc" are refused with a
        // message and the old minimum stays.
        if (!numero || n < 1) {
            mensagens.ShowMessage(QStringLiteral("\"%1\" não é um número inteiro válido maior que zero.").arg(valor));
        } else {
            // Takes effect at the next key typed, since the textEdited handler reads this field;
            // the settings file gets the number as well.
            m_numCaracteres = n;
            LocalSettings ini{ProgramFolder(m_settings.PastaDoExecutavel())};
            ini.WriteNomesAdPartXFunc(n);
        }
    }
    m_nome->setFocus();
}

// Takes the method as a pointer, so that the chosen list and the group list share one menu while
// each finds its own person.
void TfrmIncluiPartXFuncaoNaEquipe::menuDeInformacoes(QWidget *lista, void (TfrmIncluiPartXFuncaoNaEquipe::*mostra)())
{
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lista, &QWidget::customContextMenuRequested, this, [this, lista, mostra](const QPoint &ponto) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Mostrar Informações da Pessoa Selecionada"), this, mostra);
        menu.exec(lista->mapToGlobal(ponto));
    });
}

void TfrmIncluiPartXFuncaoNaEquipe::mostraInformacoes(int pessoa, const QString &semNinguem)
{
    MessageService &mensagens = m_sessao.Mensagens();
    // No person, no source of information or an empty answer all end in the caller's message, so
    // the user is told something in each case.
    const QString texto = pessoa > 0 && m_informacoes ? m_informacoes->Informacoes(pessoa) : QString();
    mensagens.ShowMessage(texto.isEmpty() ? semNinguem : texto);
}

void TfrmIncluiPartXFuncaoNaEquipe::MostraInformacoesDoNome()
{
    // An empty name box counts as nobody, and a text that doesn't match the chosen legend gives
    // codigo 0 through pessoaAtual, with the same result.
    mostraInformacoes(m_nome->currentText().trimmed().isEmpty() ? 0 : pessoaAtual().codigo,
                      QStringLiteral("Não há ninguém na selecionado para mostrar os dados!"));
}

void TfrmIncluiPartXFuncaoNaEquipe::MostraInformacoesDoEscolhido()
{
    const int linha = m_escolhidos->currentRow();
    const auto &itens = m_lista.Itens();
    // Guards against -1, the row when nothing is current, and against a row past the end of the
    // chosen list.
    mostraInformacoes(linha >= 0 && linha < itens.size() ? itens.at(linha).pessoa : 0,
                      QStringLiteral("Não há ninguém selecionado do mouse para mostrar os dados!"));
}

void TfrmIncluiPartXFuncaoNaEquipe::MostraInformacoesDaColetiva()
{
    // Uses the row last pressed instead of the selection, which may hold many people. It is -1
    // after each load until a row is pressed, and then the message is shown.
    mostraInformacoes(m_linhaSobOMouse >= 0 && m_linhaSobOMouse < m_candidatos.size()
                          ? m_candidatos.at(m_linhaSobOMouse).pessoa
                          : 0,
                      QStringLiteral("Não há ninguém na posição atual do mouse para mostrar os dados!"));
}

void TfrmIncluiPartXFuncaoNaEquipe::Help()
{
    // An empty text means that the page opened; anything else is shown as the error.
    const QString erro = m_processos->OpenDocument(QDir(m_settings.PastaDoExecutavel()).filePath(kPaginaDeAjuda));
    if (!erro.isEmpty())
        m_sessao.Mensagens().ShowMessage(erro);
}
