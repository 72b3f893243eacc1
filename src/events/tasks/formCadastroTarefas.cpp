/*
 * Shows a list of tasks and the boxes of one task, while the data and the editing state live in a
 * TdmProjetos that the widget only refers to. The editable boxes are filed in m_widgets by field
 * name, and that table serves both directions: what the user enters goes to SetCampo, and the
 * mudou signal runs mostra, which refills grid and boxes and then calls habilita. m_carregando
 * marks such a refill, so that signals raised by the program itself are not taken for user input.
 * The tool bar's slots change the state in m_dm first and refresh the window afterwards.
 */
#include "events/tasks/formCadastroTarefas.h"

#include "core/db/StoredDate.h"
#include "core/helpers/HourglassCursor.h"
#include "events/tasks/CaixaData.h"
#include "core/frames/CaixaDePessoa.h"
#include "events/tasks/CodigosTarefa.h"
#include "events/tasks/dtmProjetos.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The values are the tab positions, so they must follow the order of the addTab calls in the
// constructor.
enum Aba { abaLista = 0, abaDetalhe, abaComentarios };

// The fields whose lists hold codes of rows (the others hold the code letters).
const QStringList kListasDeCodigos = {QStringLiteral("TipoTarefa"), QStringLiteral("CodExecutor"),
                                      QStringLiteral("Gestor")};

// A null or unreadable date gives an empty cell; 5 March 2024 gives "05/03/2024".
QString dataDaGrade(const QVariant &v)
{
    const QDate d = StoredDate::dateOf(v);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// The order matters here: the cria... methods fill m_widgets, carregaListas fills the combo boxes
// found there, and only then can mostra select a task's codes in them. The module and the state
// protocol are referred to, not owned, so both must outlive the widget.
TfrmCadastroTarefas::TfrmCadastroTarefas(TdmProjetos &dm, RecordStateProtocol *estado, bool embutido, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_estado(estado), m_embutido(embutido)
{
    setObjectName(QStringLiteral("frmCadastroTarefas"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(embutido ? 0 : 6, embutido ? 0 : 6, embutido ? 0 : 6, embutido ? 0 : 6);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("tlbTarefas"));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(barra);
    m_inclui = acao("actIncluiTarefa", QStringLiteral("Nova"), QStringLiteral("Inclui uma nova tarefa"),
                    &TfrmCadastroTarefas::nova);
    m_altera = acao("actAlteraTarefa", QStringLiteral("Altera"), QStringLiteral("Altera a tarefa selecionada"),
                    &TfrmCadastroTarefas::altera);
    m_exclui = acao("actExcluiTarefa", QStringLiteral("Exclui"), QStringLiteral("Exclui a tarefa selecionada"),
                    &TfrmCadastroTarefas::exclui);
    m_salva = acao("actSalvaTarefa", QStringLiteral("Salva"),
                   QStringLiteral("Salva a tarefa que está sendo incluída ou alterada"), &TfrmCadastroTarefas::salva);
    m_cancela = acao("actCancelaTarefa", QStringLiteral(" Cancela "),
                     QStringLiteral("Cancela a alteração ou inclusão da tarefa"), &TfrmCadastroTarefas::cancela);
    m_importa = acao("actTarefaImportar", QStringLiteral("Importar"),
                     QStringLiteral("Importa as tarefas relacionadas ao tipo de evento escolhido"),
                     &TfrmCadastroTarefas::importa);
    m_filtra = acao("actFiltraTarefa", QStringLiteral("Filtra"),
                    QStringLiteral("Filtra as tarefas mostradas de acordo com os parâmetros escolhidos pelo usuário"),
                    &TfrmCadastroTarefas::filtra);
    for (QAction *a : {m_inclui, m_altera, m_exclui, m_salva, m_cancela, m_importa, m_filtra})
        barra->addAction(a);
    // Importing needs an event, which only the embedded editor has. The filter action stays hidden
    // until SetFiltragem supplies something to choose conditions with.
    m_importa->setVisible(embutido);
    m_filtra->setVisible(false);

    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("pcTarefas"));
    m_abas->addTab(criaLista(), QStringLiteral("Tarefas Cadastradas"));
    m_abas->addTab(criaDetalhe(), QStringLiteral("Informações sobre a tarefa"));
    m_abas->addTab(criaComentarios(), QStringLiteral("Comentários"));
    layout->addWidget(m_abas, 1);
    mostraDetalhe(false);
    // Connected only after the tabs exist, because adding the first tab already emits
    // currentChanged.
    connect(m_abas, &QTabWidget::currentChanged, this, &TfrmCadastroTarefas::trocouDeAba);
    connect(&m_dm, &TdmProjetos::mudou, this, &TfrmCadastroTarefas::mostra);
    connect(&m_dm, &TdmProjetos::focaCampo, this, &TfrmCadastroTarefas::focaCampo);
    // The protocol is optional: with a null pointer habilita looks at the module's own editing
    // state alone.
    if (m_estado)
        connect(m_estado, &RecordStateProtocol::formStatusChanged, this, &TfrmCadastroTarefas::habilita);
    carregaListas();
    mostra();
}

// The module is declared before the dialog, so on return the dialog and the editor inside it are
// destroyed first, while the module the editor refers to still exists. The tasks are loaded
// through carrega before exec, which blocks until the window is closed.
void TfrmCadastroTarefas::MostraEmJanela(TSessao &sessao, RecordStateProtocol *estado, const QString &titulo,
                                         QWidget *parent, const std::function<void(TfrmCadastroTarefas &)> &carrega)
{
    TdmProjetos dm(sessao);
    QDialog janela(parent);
    janela.setObjectName(QStringLiteral("frmJanelaDeTarefas"));
    janela.setWindowTitle(titulo);
    auto *editor = new TfrmCadastroTarefas(dm, estado, false, &janela);
    (new QVBoxLayout(&janela))->addWidget(editor);
    carrega(*editor);
    janela.resize(820, 560);
    janela.exec();
}

// The action belongs to the widget and is found by its object name; the caller still has to add it
// to the tool bar.
QAction *TfrmCadastroTarefas::acao(const char *nome, const QString &texto, const QString &hint,
                                   void (TfrmCadastroTarefas::*slot)())
{
    auto *a = new QAction(texto, this);
    a->setObjectName(QString::fromLatin1(nome));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    connect(a, &QAction::triggered, this, slot);
    return a;
}

QWidget *TfrmCadastroTarefas::criaLista()
{
    auto *aba = new QWidget(this);
    aba->setObjectName(QStringLiteral("tsTarefasCadastradas"));
    auto *layout = new QVBoxLayout(aba);
    m_grade = new QTableWidget(aba);
    m_grade->setObjectName(QStringLiteral("dbgrdTarefas"));
    m_grade->setColumnCount(6);
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Status"), QStringLiteral("Inicio Previsto"),
                                        QStringLiteral("Fim Previsto"), QStringLiteral("Prioridade"),
                                        QStringLiteral("Tipo")});
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->verticalHeader()->hide();
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->horizontalHeader()->setSectionsClickable(true);
    m_grade->setToolTip(QStringLiteral("Para ver os detalhes dê um duplo click na linha correspondente"));
    m_grade->horizontalHeader()->setToolTip(QStringLiteral("Para ordenar por uma coluna, clique no seu título."));
    m_grade->setColumnWidth(0, 260);
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this](int linha) { AbreLinha(linha); });
    // Refilling the grid moves the current cell too. Without the m_carregando test those moves
    // would be passed to the module as if the user had chosen another row.
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (!m_carregando)
            m_dm.SetLinha(linha);
        habilita();
    });
    // Sorting is left to the module, which receives the clicked column's index (0 for "Nome", 3
    // for "Fim Previsto"). The grid does not sort its own items, so row numbers in grid and module
    // stay the same.
    connect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (!m_dm.Editando())
            m_dm.SetOrdem(coluna);
    });
    layout->addWidget(m_grade);
    return aba;
}

QLineEdit *TfrmCadastroTarefas::texto(const QString &nome, const QString &campo)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(nome);
    m_widgets.insert(campo, e);
    // textEdited is emitted for the user's typing but not for setText, so no m_carregando test is
    // needed here.
    connect(e, &QLineEdit::textEdited, this, [this, campo](const QString &t) { m_dm.SetCampo(campo, t); });
    return e;
}

QComboBox *TfrmCadastroTarefas::lista(const QString &nome, const QString &campo)
{
    return liga(new QComboBox(this), nome, campo);
}

// The box gets two callbacks instead of a filled list: one supplies the people, the other the name
// for a single code. Both use m_dm later on, so the module must live as long as the box.
QComboBox *TfrmCadastroTarefas::pessoa(const QString &nome, const QString &campo)
{
    return liga(new CaixaDePessoa([this] { return m_dm.Pessoas(); },
                                  [this](int codigo) { return m_dm.NomeDaPessoa(codigo); }, this),
                nome, campo);
}

// Common wiring of the plain lists and the people boxes. It listens to activated, which only a
// choice by the user emits, so clearing, refilling or selecting from code never writes to the
// task. What is stored is the item's data, the code, and not the text shown.
QComboBox *TfrmCadastroTarefas::liga(QComboBox *c, const QString &nome, const QString &campo)
{
    c->setObjectName(nome);
    m_widgets.insert(campo, c);
    connect(c, &QComboBox::activated, this, [this, c, campo](int i) { m_dm.SetCampo(campo, c->itemData(i)); });
    return c;
}

// A half-typed date sends nothing, so the task keeps its former value meanwhile; salva checks the
// boxes again for that reason.
CaixaData *TfrmCadastroTarefas::data(const QString &nome, const QString &campo)
{
    auto *d = new CaixaData(this);
    d->setObjectName(nome);
    m_widgets.insert(campo, d);
    // A date reaches the task once it is whole (or erased).
    connect(d, &QLineEdit::textEdited, this, [this, d, campo] {
        if (d->EmBranco())
            m_dm.SetCampo(campo, QVariant());
        else if (d->Data().isValid())
            m_dm.SetCampo(campo, d->Data());
    });
    return d;
}

QPlainTextEdit *TfrmCadastroTarefas::memo(const QString &nome, const QString &campo)
{
    auto *m = new QPlainTextEdit(this);
    m->setObjectName(nome);
    m_widgets.insert(campo, m);
    // Unlike textEdited, textChanged also fires for setPlainText, hence the m_carregando test.
    connect(m, &QPlainTextEdit::textChanged, this, [this, m, campo] {
        if (!m_carregando)
            m_dm.SetCampo(campo, m->toPlainText());
    });
    return m;
}

QWidget *TfrmCadastroTarefas::criaDetalhe()
{
    auto *aba = new QWidget(this);
    aba->setObjectName(QStringLiteral("tsInformacoesTarefa"));
    auto *g = new QGridLayout(aba);
    // Puts the label in column c and its box in column c + 1, over largura columns. With c = 0 and
    // largura = 3 the box covers columns 1 to 3; with c = 2 it takes column 3 only, which leaves
    // room for two pairs in a row.
    const auto linha = [g, aba](int l, int c, const QString &rotulo, QWidget *w, int largura = 1) {
        auto *r = new QLabel(rotulo, aba);
        r->setBuddy(w);
        g->addWidget(r, l, c);
        g->addWidget(w, l, c + 1, 1, largura);
    };
    linha(0, 0, QStringLiteral("Tipo"), lista(QStringLiteral("dblcTipoTarefa"), QStringLiteral("TipoTarefa")), 3);
    linha(1, 0, QStringLiteral("Nome"), texto(QStringLiteral("dbedtNomeTarefa"), QStringLiteral("Nome")), 3);
    linha(2, 0, QStringLiteral("Gestor"), pessoa(QStringLiteral("dblcGestor"), QStringLiteral("Gestor")));
    linha(2, 2, QStringLiteral("Executor"), pessoa(QStringLiteral("dblcExecutor"), QStringLiteral("CodExecutor")));
    linha(3, 0, QStringLiteral("Início previsto"), data(QStringLiteral("dtpckInicioPrevisto"), QStringLiteral("InicioPrevisto")));
    linha(3, 2, QStringLiteral("Fim previsto"), data(QStringLiteral("dtpckFimPrevisto"), QStringLiteral("FimPrevisto")));
    linha(4, 0, QStringLiteral("Início efetivo"), data(QStringLiteral("dtpckInicioEfetivo"), QStringLiteral("InicioEfetivo")));
    linha(4, 2, QStringLiteral("Fim efetivo"), data(QStringLiteral("dtpckFimEfetivo"), QStringLiteral("FimEfetivo")));
    linha(5, 0, QStringLiteral("Status"), lista(QStringLiteral("dblcStatus"), QStringLiteral("Status")));
    linha(5, 2, QStringLiteral("Prioridade"), lista(QStringLiteral("dblcPrioridade"), QStringLiteral("Prioridade")));
    m_percentual = new QSpinBox(aba);
    m_percentual->setObjectName(QStringLiteral("spnPercentConclusao"));
    m_percentual->setRange(0, 100);
    m_percentual->setSingleStep(10);
    m_percentual->setSuffix(QStringLiteral(" %"));
    m_widgets.insert(QStringLiteral("PercentConclusao"), m_percentual);
    // valueChanged fires for setValue as well, so the value mostraCampos puts in must not be sent
    // back to the task.
    connect(m_percentual, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_carregando)
            m_dm.SetCampo(QStringLiteral("PercentConclusao"), v);
    });
    linha(6, 0, QStringLiteral("Concluído"), m_percentual);
    // Display only: the box is not filed in m_widgets, so habilita never enables it, and
    // mostraCampos sets it separately.
    m_lida = new QCheckBox(QStringLiteral("Lida"), aba);
    m_lida->setObjectName(QStringLiteral("dbchkLida"));
    m_lida->setEnabled(false);
    g->addWidget(m_lida, 6, 3);
    g->addWidget(new QLabel(QStringLiteral("Detalhamento"), aba), 7, 0, Qt::AlignTop);
    g->addWidget(memo(QStringLiteral("dbmmDetalhamento"), QStringLiteral("Detalhamento")), 7, 1, 1, 3);
    g->setRowStretch(7, 1);
    return aba;
}

QWidget *TfrmCadastroTarefas::criaComentarios()
{
    auto *aba = new QWidget(this);
    aba->setObjectName(QStringLiteral("tsComentarios"));
    auto *layout = new QVBoxLayout(aba);
    layout->addWidget(new QLabel(QStringLiteral("Comentários do gestor"), aba));
    layout->addWidget(memo(QStringLiteral("dbmmComentGestor"), QStringLiteral("ComentGestor")), 1);
    layout->addWidget(new QLabel(QStringLiteral("Comentários do executor"), aba));
    layout->addWidget(memo(QStringLiteral("dbmmComentExecutor"), QStringLiteral("ComentExecutor")), 1);
    return aba;
}

// The casts rely on the boxes having been created by lista and pessoa under these same field
// names. Refilling loses the current selection, so the fields have to be shown again afterwards,
// as the constructor does with mostra.
void TfrmCadastroTarefas::carregaListas()
{
    const auto enche = [this](const QString &campo, const QVector<TdmProjetos::Item> &itens) {
        auto *c = static_cast<QComboBox *>(m_widgets.value(campo));
        c->clear();
        // The blank first item carries a null value, so choosing it clears the field.
        c->addItem(QString(), QVariant());
        for (const TdmProjetos::Item &i : itens)
            c->addItem(i.nome, i.codigo);
    };
    enche(QStringLiteral("TipoTarefa"), m_dm.TiposTarefa());
    // The people are read when a box of them is opened.
    for (const QString &campo : {QStringLiteral("Gestor"), QStringLiteral("CodExecutor")})
        static_cast<CaixaDePessoa *>(m_widgets.value(campo))->Esquece();
    // These two lists get no blank item: position 0 is already a real code, and their item data
    // are code letters instead of numbers.
    for (auto [campo, itens] : {std::pair{QStringLiteral("Status"), &CodigosTarefa::Status()},
                                std::pair{QStringLiteral("Prioridade"), &CodigosTarefa::Prioridades()}}) {
        auto *c = static_cast<QComboBox *>(m_widgets.value(campo));
        c->clear();
        for (const CodigosTarefa::Item &i : *itens)
            c->addItem(i.texto, i.codigo);
    }
}

// Ignored while a task is being edited, so the edit is not lost when the event page moves. The
// codes are stored before the tasks are read because habilita and importa depend on them. A
// codEvento of 0 becomes kSemPai, and the actions that need an event stay disabled.
void TfrmCadastroTarefas::MostraEvento(int codEvento, int codTipoEvento)
{
    if (m_dm.Editando())
        return;
    m_codEvento = codEvento;
    m_codTipoEvento = codTipoEvento;
    mostraDoPai(QStringLiteral("E"), codEvento > 0 ? codEvento : TdmProjetos::kSemPai);
}

void TfrmCadastroTarefas::MostraProjeto(int codProjeto)
{
    mostraDoPai(QStringLiteral("P"), codProjeto);
}

void TfrmCadastroTarefas::MostraDoUsuario()
{
    mostraDoPai(QStringLiteral("N"), TdmProjetos::kSemPai);
}

// The pointer is kept but not owned: the object must outlive its use here, or be withdrawn by
// passing null, which also hides the action.
void TfrmCadastroTarefas::SetFiltragem(FiltragemDeTarefas *filtragem)
{
    m_filtragem = filtragem;
    m_filtra->setVisible(filtragem != nullptr);
}

void TfrmCadastroTarefas::filtra()
{
    if (!m_filtragem || m_dm.Editando())
        return;
    // An empty result means no conditions were chosen, and the present list is then left as it is.
    if (const std::optional<CondicoesDeTarefas> condicoes = m_filtragem->EscolheCondicoes(m_embutido, this)) {
        m_dm.FiltraTarefas(*condicoes);
        MostraLista();
    }
}

// Common path of the three public Mostra... calls that choose the tasks. The parent's type and
// code are set and the old filter dropped before LeTarefas, so that conditions chosen for one
// parent do not carry over to the next.
void TfrmCadastroTarefas::mostraDoPai(const QString &tipo, int codigo)
{
    m_dm.SetTipoEntPai(tipo);
    m_dm.SetCodEntPai(codigo);
    m_dm.LimpaFiltro();
    carregaListas();
    m_dm.LeTarefas();
    MostraLista();
}

void TfrmCadastroTarefas::MostraLista()
{
    if (m_dm.Editando())
        return;
    // The list is made current before the other tabs are hidden; hiding the tab in use would make
    // the tab widget pick another by itself.
    m_abas->setCurrentIndex(abaLista);
    mostraDetalhe(false);
}

void TfrmCadastroTarefas::mostraDetalhe(bool visivel)
{
    m_abas->setTabVisible(abaDetalhe, visivel);
    m_abas->setTabVisible(abaComentarios, visivel);
}

// The row is handed to the module first, since Abre takes no argument and works on the module's
// current row. If it answers Nenhuma, the user stays on the list and the detail tabs remain
// hidden.
void TfrmCadastroTarefas::AbreLinha(int linha)
{
    if (m_dm.Editando())
        return;
    m_dm.SetLinha(linha);
    if (m_dm.Abre() == TdmProjetos::Visao::Nenhuma)
        return;
    mostraDetalhe(true);
    m_abas->setCurrentIndex(abaDetalhe);
}

// While a task is edited the list stays out of reach: its detail and
// comments are the two tabs in use.
void TfrmCadastroTarefas::trocouDeAba(int aba)
{
    if (m_dm.Editando() && aba == abaLista) {
        // Going back to the former tab would emit currentChanged and enter this method again; the
        // blocker silences only the tab widget's own signals, and the page still changes. Example:
        // a click on the list (0) while editing in the comments (2) leads straight back to 2.
        const QSignalBlocker bloqueio(m_abas);
        m_abas->setCurrentIndex(m_abaAnterior);
        return;
    }
    if (aba == abaLista)
        mostraDetalhe(false);
    m_abaAnterior = aba;
}

// Runs on each mudou, which may come while the user is typing. The flag must cover both fills, and
// habilita comes last because it depends on the row and state now shown.
void TfrmCadastroTarefas::mostra()
{
    m_carregando = true;
    mostraGrade();
    mostraCampos();
    m_carregando = false;
    habilita();
}

void TfrmCadastroTarefas::mostraGrade()
{
    const JetRecordset &t = m_dm.Tarefas();
    m_grade->setRowCount(t.RecordCount());
    for (int i = 0; i < t.RecordCount(); ++i) {
        // Column 0 of the record set is not displayed, so grid column c shows field c + 1: field 1
        // is the name and field 6 the type. Status and priority are translated from code to text.
        const QStringList celulas{t.text(i, 1), CodigosTarefa::TextoStatus(t.text(i, 2)), dataDaGrade(t.value(i, 3)),
                                  dataDaGrade(t.value(i, 4)), CodigosTarefa::TextoPrioridade(t.text(i, 5)),
                                  t.text(i, 6)};
        for (int c = 0; c < celulas.size(); ++c)
            m_grade->setItem(i, c, new QTableWidgetItem(celulas.at(c)));
    }
    // A negative row means that no task is current, and the grid's selection is then not touched.
    if (m_dm.Linha() >= 0)
        m_grade->setCurrentCell(m_dm.Linha(), 0);
}

// The order of the casts matters: CaixaData is also a QLineEdit and CaixaDePessoa also a
// QComboBox, so the special classes must be tested before the general ones. Text is written only
// when it differs, because setting it again would move the cursor of someone typing in the box.
void TfrmCadastroTarefas::mostraCampos()
{
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        const QVariant v = m_dm.Campo(it.key());
        if (auto *d = qobject_cast<CaixaData *>(it.value())) {
            // The box being typed in keeps its text until the date is whole.
            if (!d->hasFocus() && d->Data() != StoredDate::dateOf(v))
                d->SetData(StoredDate::dateOf(v));
        } else if (auto *e = qobject_cast<QLineEdit *>(it.value())) {
            if (e->text() != v.toString())
                e->setText(v.toString());
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(it.value())) {
            if (m->toPlainText() != v.toString())
                m->setPlainText(v.toString());
        } else if (auto *p = qobject_cast<CaixaDePessoa *>(it.value())) {
            p->SetCodigo(v);
        } else if (auto *c = qobject_cast<QComboBox *>(it.value())) {
            // The code is searched in the type the items hold, a number for the fields in
            // kListasDeCodigos and text for the others. A code that is not found gives -1, which
            // qMax turns into 0, the first item.
            const int i = v.isNull() ? 0
                : kListasDeCodigos.contains(it.key()) ? c->findData(v.toInt())
                                                      : c->findData(v.toString());
            c->setCurrentIndex(qMax(0, i));
        } else if (auto *s = qobject_cast<QSpinBox *>(it.value())) {
            // A null value shows as 0, and the box keeps any number within its range: 120 would
            // appear as 100.
            s->setValue(v.toInt());
        }
    }
    m_lida->setChecked(m_dm.Campo(QStringLiteral("Lida")).toString() == QLatin1String("S"));
}

// Combines three conditions: nothing being edited here or in the surrounding form (livre), an
// event to attach tasks to, and a current task. Embedded with m_codEvento 0, even "Nova" is
// disabled; on its own the editor needs no event, so temEvento is true.
void TfrmCadastroTarefas::habilita()
{
    const bool editando = m_dm.Editando();
    const bool livre = !editando && (!m_estado || m_estado->Navegando());
    const bool temEvento = !m_embutido || m_codEvento > 0;
    const bool temTarefa = m_dm.Linha() >= 0;
    m_inclui->setEnabled(livre && temEvento);
    m_altera->setEnabled(livre && temEvento && temTarefa);
    m_exclui->setEnabled(livre && temEvento && temTarefa);
    m_salva->setEnabled(editando);
    m_cancela->setEnabled(editando);
    m_importa->setEnabled(livre && m_embutido && m_codEvento > 0);
    m_filtra->setEnabled(livre);
    m_grade->setEnabled(!editando);
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        // The module decides field by field. Text boxes, dates included, become read-only, so
        // their text can still be selected and scrolled; the other boxes have no such mode and are
        // disabled.
        const bool pode = m_dm.PodeAlterar(it.key());
        if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            e->setReadOnly(!pode);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(it.value()))
            m->setReadOnly(!pode);
        else
            it.value()->setEnabled(pode);
    }
}

// Reports 1 for a new task, 3 for a change and 0 for neither. Incluindo is tested first because a
// task being added counts as Editando too. habilita is called directly as well, since without a
// protocol no signal would bring it.
void TfrmCadastroTarefas::informaEstado()
{
    if (m_estado)
        m_estado->SetFormStatus(m_dm.Incluindo() ? 1 : m_dm.Editando() ? 3 : 0);
    habilita();
}

void TfrmCadastroTarefas::focaCampo(const QString &campo)
{
    // A field without a box yields a null pointer and is ignored.
    if (QWidget *w = m_widgets.value(campo)) {
        m_abas->setCurrentIndex(abaDetalhe);
        w->setFocus();
    }
}

void TfrmCadastroTarefas::nova()
{
    // The enabled state set by habilita serves as the precondition, so the rules are kept in one
    // place; altera, exclui and importa do the same.
    if (!m_inclui->isEnabled())
        return;
    carregaListas();
    m_dm.Nova();
    mostraDetalhe(true);
    m_abas->setCurrentIndex(abaDetalhe);
    informaEstado();
    // Focus comes last: the box accepts it only once its tab is shown and informaEstado has
    // enabled it.
    m_widgets.value(QStringLiteral("TipoTarefa"))->setFocus();
}

void TfrmCadastroTarefas::altera()
{
    if (!m_altera->isEnabled())
        return;
    // The module is aligned with the row selected in the grid before it starts the edit. When
    // Altera refuses, neither the tabs nor the reported state change.
    m_dm.SetLinha(m_grade->currentRow());
    if (!m_dm.Altera())
        return;
    mostraDetalhe(true);
    m_abas->setCurrentIndex(abaDetalhe);
    informaEstado();
}

void TfrmCadastroTarefas::exclui()
{
    if (!m_exclui->isEnabled())
        return;
    m_dm.SetLinha(m_grade->currentRow());
    m_dm.Exclui();
    // The list is shown again whether or not the task was deleted.
    MostraLista();
}

void TfrmCadastroTarefas::salva()
{
    if (!m_dm.Editando())
        return;
    // A date typed only in part never reached the module, so it has to be caught here, before
    // saving. The reverse lookup in m_widgets turns the box into its field name for the message,
    // and the first bad date stops the save.
    for (CaixaData *d : findChildren<CaixaData *>()) {
        if (!d->Valida()) {
            m_dm.DataInvalida(m_widgets.key(d));
            return;
        }
    }
    HourglassCursor espera;
    m_dm.Grava();
    // The state is asked of the module again: if it is still editing after Grava, "Salva" and
    // "Cancela" stay enabled and the list stays closed.
    informaEstado();
}

void TfrmCadastroTarefas::cancela()
{
    if (!m_dm.Editando())
        return;
    // Must be read before Cancela, which ends the state it asks about. A cancelled new task has no
    // detail left to show, so the list returns; after a cancelled change the detail stays open.
    const bool incluindo = m_dm.Incluindo();
    m_dm.Cancela();
    informaEstado();
    if (incluindo)
        MostraLista();
}

void TfrmCadastroTarefas::importa()
{
    if (!m_importa->isEnabled())
        return;
    {
        // The inner block ends the hourglass before the list is shown.
        HourglassCursor espera;
        m_dm.ImportaTarefas(m_codEvento, m_codTipoEvento);
    }
    MostraLista();
}
