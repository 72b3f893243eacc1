/*
 * Builds the access-control window and keeps it in step with the module m_dm, which holds the
 * selected node, the records and the editing state. A tree click or a button asks the module to
 * act, and the module's signals come back to refill the page and enable or disable the actions.
 * Grants and members go the same way through m_permissoes, whose signals refill the two check
 * lists, while the audit page queries m_auditoria on demand. Fields are written from the module's
 * records and read back only on a save. Pages are therefore filled before the editing state is
 * applied, and two flags keep the window's own changes from being taken for the user's.
 */
#include "core/users/formSegurancaQUORVELLE.h"

#include "core/security/PasswordChangeDialog.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "core/security/TSessao.h"
#include "core/users/SecurityTreeDelegate.h"
#include "core/users/SecurityTreeItem.h"
#include "core/users/dtmAuditoria.h"
#include "core/users/dtmPermissoesDoGrupo.h"
#include "core/users/dtmUsuariosGrupos.h"
#include "core/services/OperacaoEmAndamento.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Seguranca;

namespace {

// These captions are also state: the grant and member buttons compare their text with kAltera to
// tell whether a click starts the editing or saves it. Changing a button's text any other way
// would change what its next click does.
const QString kAltera = QStringLiteral("Altera");
const QString kGrava = QStringLiteral("Grava");

// Gives a read-only grid with no rows. preencheLinha does not add rows, so callers set the row
// count before they fill it.
QTableWidget *criaGrade(const QStringList &titulos, const QList<int> &larguras)
{
    auto *grade = new QTableWidget(0, int(titulos.size()));
    grade->setHorizontalHeaderLabels(titulos);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->verticalHeader()->hide();
    // The widths may be fewer than the titles, and the columns left over keep Qt's default width.
    // The users grid, for one, gives seven titles and six widths, so "Autentica(S/N)" is not sized
    // here.
    for (int i = 0; i < larguras.size(); ++i)
        grade->setColumnWidth(i, larguras.at(i));
    return grade;
}

// Writes the values from column 0 on, so their order must follow the titles given to criaGrade.
// The grid owns the new items and deletes those they replace, which lets the same row be filled
// again and again.
void preencheLinha(QTableWidget *grade, int row, const QStringList &valores)
{
    for (int c = 0; c < valores.size(); ++c)
        grade->setItem(row, c, new QTableWidgetItem(valores.at(c)));
}

// The reverse of the test in mostraUsuario, where only "S" ticks a box.
QString sn(bool marcado)
{
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

// The body depends on the two helper modules made in the initializer list: criaPaginaGrupo already
// reads the teams from m_permissoes and connects to it. Both helpers have this window as parent
// and are destroyed with it.
TfrmSegurancaQUORVELLE::TfrmSegurancaQUORVELLE(TdmUsuariosGrupos &dm, MessageService &messages, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_messages(messages), m_permissoes(new TdmPermissoesDoGrupo(dm, this)),
      m_auditoria(new TdmAuditoria(dm.db(), this))
{
    setObjectName(QStringLiteral("frmSegurancaQUORVELLE"));
    setWindowTitle(QApplication::applicationDisplayName() + QStringLiteral(" - Controle de Acesso"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The actions come first because the menus and the toolbar below share the same QAction
    // objects. Enabling or disabling one in HabilitaAcoes thus acts on both places at once.
    criaAcoes();

    tvSeguranca = new QTreeView;
    tvSeguranca->setObjectName(QStringLiteral("tvSeguranca"));
    tvSeguranca->setHeaderHidden(true);
    // setModel gives the view a new selection model, so this must come before the connection to
    // selectionModel() further down.
    tvSeguranca->setModel(m_dm.Arvore());
    tvSeguranca->setItemDelegate(new SecurityTreeDelegate(tvSeguranca));
    tvSeguranca->setContextMenuPolicy(Qt::CustomContextMenu);
    tvSeguranca->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Each page's pointer is kept as it is added, and pages are later shown by pointer. Their
    // order in the stack therefore has no meaning and may change.
    pcSeguranca = new QStackedWidget;
    pcSeguranca->setObjectName(QStringLiteral("pcSeguranca"));
    pcSeguranca->addWidget(tsGrupos = criaPaginaGrupos());
    pcSeguranca->addWidget(tsGrupo = criaPaginaGrupo());
    pcSeguranca->addWidget(tsUsuarios = criaPaginaUsuarios());
    pcSeguranca->addWidget(tsUsuario = criaPaginaUsuario());
    pcSeguranca->addWidget(tsAuditoria = criaPaginaAuditoria());

    auto *splitter = new QSplitter;
    splitter->addWidget(tvSeguranca);
    splitter->addWidget(pcSeguranca);
    // Only the page side has a stretch factor, so a wider window gives its extra room to the pages
    // and not to the tree.
    splitter->setStretchFactor(1, 1);

    auto *menu = new QMenuBar;
    QMenu *grupos = menu->addMenu(QStringLiteral("Grupos"));
    grupos->addActions({actGrupoNovo, actGrupoAltera, actGrupoExclui, actGrupoSalva, actGrupoCancela});
    grupos->addSeparator();
    grupos->addAction(actSair);
    QMenu *usuarios = menu->addMenu(QStringLiteral("Usuários"));
    usuarios->addActions({actUsuarioNovo, actUsuarioAltera, actUsuarioExclui, actUsuarioSalva, actUsuarioCancela});
    usuarios->addSeparator();
    usuarios->addActions({actAlteraSenha, actAuditoria});
    auto *barra = new QToolBar;
    barra->addActions({actGrupoNovo, actGrupoAltera, actGrupoExclui, actGrupoSalva, actGrupoCancela});
    barra->addSeparator();
    barra->addActions({actUsuarioNovo, actUsuarioAltera, actUsuarioExclui, actUsuarioSalva, actUsuarioCancela,
                       actAlteraSenha});
    barra->addSeparator();
    barra->addAction(actSair);
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

    auto *layout = new QVBoxLayout(this);
    // QDialog has no menu bar of its own, unlike QMainWindow, so the layout carries it.
    layout->setMenuBar(menu);
    layout->addWidget(barra);
    layout->addWidget(splitter, 1);
    layout->addWidget(StatusBar1);

    connect(tvSeguranca->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TfrmSegurancaQUORVELLE::tvSegurancaCurrentChanged);
    connect(tvSeguranca, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        // Expanding selects the node, unless the tree opened it to show a child.
        if (!m_sincronizando && tvSeguranca->currentIndex().parent() != index)
            m_dm.SelecionaNo(m_dm.Arvore()->itemFromIndex(index));
    });
    connect(tvSeguranca, &QWidget::customContextMenuRequested, this, &TfrmSegurancaQUORVELLE::tvSegurancaMouseDown);
    connect(&m_dm, &TdmUsuariosGrupos::selecaoAlterada, this, &TfrmSegurancaQUORVELLE::tvSegurancaChange);
    connect(&m_dm, &TdmUsuariosGrupos::estadoAlterado, this, &TfrmSegurancaQUORVELLE::atualizaEdicao);
    // When the module refuses a save it names the field, and the focus goes there. Campo values
    // other than NomeGrupo and UserName end at the person box, so a new value needs its own branch
    // here.
    connect(&m_dm, &TdmUsuariosGrupos::campoInvalido, this, [this](TdmUsuariosGrupos::Campo campo) {
        QWidget *foco = campo == TdmUsuariosGrupos::Campo::NomeGrupo ? static_cast<QWidget *>(dbeNomeGrupo)
                        : campo == TdmUsuariosGrupos::Campo::UserName ? static_cast<QWidget *>(dbedtUserName)
                                                                      : static_cast<QWidget *>(dblcParticipante);
        foco->setFocus();
    });
    // The lists are refilled by these signals and not by the code that asked for the change. The
    // pages must exist by now, because the slots write straight into their widgets.
    connect(m_permissoes, &TdmPermissoesDoGrupo::permissoesAlteradas, this,
            &TfrmSegurancaQUORVELLE::preenchePermissoes);
    connect(m_permissoes, &TdmPermissoesDoGrupo::usuariosAlterados, this,
            &TfrmSegurancaQUORVELLE::preencheUsuariosDoGrupo);
    connect(m_permissoes, &TdmPermissoesDoGrupo::itemSemEquipe, this, &TfrmSegurancaQUORVELLE::itemSemEquipe);

    // The window opens on the groups root. The call after it fills the page and sets the actions
    // even if the selection brought no signal.
    m_dm.SelecionaNo(m_dm.RaizGrupos());
    tvSegurancaChange();
}

TfrmSegurancaQUORVELLE::~TfrmSegurancaQUORVELLE() = default;

// The slot takes no arguments, so the checked flag that triggered carries is dropped. The window
// is the action's parent and deletes it.
QAction *TfrmSegurancaQUORVELLE::acao(const char *nome, const QString &texto,
                                      void (TfrmSegurancaQUORVELLE::*slot)())
{
    auto *action = new QAction(texto, this);
    action->setObjectName(QString::fromLatin1(nome));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void TfrmSegurancaQUORVELLE::criaAcoes()
{
    actGrupoNovo = acao("actGrupoNovo", QStringLiteral("Novo"), &TfrmSegurancaQUORVELLE::actGrupoNovoClick);
    actGrupoAltera = acao("actGrupoAltera", kAltera, &TfrmSegurancaQUORVELLE::actGrupoAlteraClick);
    actGrupoExclui = acao("actGrupoExclui", QStringLiteral("Exclui"), &TfrmSegurancaQUORVELLE::actGrupoExcluiClick);
    actGrupoSalva = acao("actGrupoSalva", QStringLiteral("Salva"), &TfrmSegurancaQUORVELLE::actGrupoSalvaClick);
    actGrupoCancela = acao("actGrupoCancela", QStringLiteral("Cancela"),
                           &TfrmSegurancaQUORVELLE::actGrupoCancelaClick);
    actUsuarioNovo = acao("actUsuarioNovo", QStringLiteral("Novo"), &TfrmSegurancaQUORVELLE::actUsuarioNovoClick);
    actUsuarioAltera = acao("actUsuarioAltera", kAltera, &TfrmSegurancaQUORVELLE::actUsuarioAlteraClick);
    actUsuarioExclui = acao("actUsuarioExclui", QStringLiteral("Exclui"),
                            &TfrmSegurancaQUORVELLE::actUsuarioExcluiClick);
    actUsuarioSalva = acao("actUsuarioSalva", QStringLiteral("Salva"), &TfrmSegurancaQUORVELLE::actUsuarioSalvaClick);
    actUsuarioCancela = acao("actUsuarioCancela", QStringLiteral("Cancela"),
                             &TfrmSegurancaQUORVELLE::actUsuarioCancelaClick);
    actAlteraSenha = acao("actAlteraSenha", QStringLiteral("Altera Senha"),
                          &TfrmSegurancaQUORVELLE::actAlteraSenhaClick);
    actAuditoria = acao("actAuditoria", QStringLiteral("Auditoria"), &TfrmSegurancaQUORVELLE::actAuditoriaClick);
    // Made by hand because acao takes only void methods of this class, and close belongs to
    // QWidget and returns bool. Closing a visible QDialog ends in reject(), so leaving this way
    // asks the same question as Escape.
    actSair = new QAction(QStringLiteral("Sair"), this);
    actSair->setObjectName(QStringLiteral("actSair"));
    connect(actSair, &QAction::triggered, this, &QWidget::close);
}

QWidget *TfrmSegurancaQUORVELLE::criaPaginaGrupos()
{
    auto *page = new QGroupBox(QStringLiteral("Grupos cadastrados"));
    grdGrupos = criaGrade({QStringLiteral("Nome"), QStringLiteral("Descrição")}, {200, 580});
    (new QVBoxLayout(page))->addWidget(grdGrupos);
    return page;
}

// Lays out the group's fields, its permissions and its members. The lists stay empty here:
// preenchePermissoes and preencheUsuariosDoGrupo fill them once a group is selected.
QWidget *TfrmSegurancaQUORVELLE::criaPaginaGrupo()
{
    auto *page = new QGroupBox(QStringLiteral("Informações do grupo"));
    dbeNomeGrupo = new QLineEdit;
    dbeNomeGrupo->setObjectName(QStringLiteral("dbeNomeGrupo"));
    dbeNomeGrupo->setMaxLength(100);
    dbmmDescGrupo = new QPlainTextEdit;
    dbmmDescGrupo->setObjectName(QStringLiteral("dbmmDescGrupo"));
    dbmmDescGrupo->setMaximumHeight(80);

    chklstbxPermissoes = new QListWidget;
    chklstbxPermissoes->setObjectName(QStringLiteral("chklstbxPermissoes"));
    chklstbxPermissoes->setContextMenuPolicy(Qt::CustomContextMenu);
    lblAPartirDe = new QLabel(QStringLiteral("A partir da equipe"));
    dblcAPartirDe = new QComboBox;
    dblcAPartirDe->setObjectName(QStringLiteral("dblcAPartirDe"));
    chklstbxUsuariosDoGrupo = new QListWidget;
    chklstbxUsuariosDoGrupo->setObjectName(QStringLiteral("chklstbxUsuariosDoGrupo"));

    btbtnPermissoesDoGrupo = new QPushButton(kAltera);
    btbtnPermissoesDoGrupo->setObjectName(QStringLiteral("btbtnPermissoesDoGrupo"));
    btbtnPermissoesDoGrupo->setToolTip(QStringLiteral("Altera permissões do grupo"));
    btbtnCancelaPermissoes = new QPushButton(QStringLiteral("Cancela"));
    btbtnCancelaPermissoes->setObjectName(QStringLiteral("btbtnCancelaPermissoes"));
    btbtnCancelaPermissoes->setToolTip(QStringLiteral("Cancela alterações realizadas"));
    btbtnUsuariosDoGrupo = new QPushButton(kAltera);
    btbtnUsuariosDoGrupo->setObjectName(QStringLiteral("btbtnUsuariosDoGrupo"));
    btbtnCancelaUsuariosNoGrupo = new QPushButton(QStringLiteral("Cancela"));
    btbtnCancelaUsuariosNoGrupo->setObjectName(QStringLiteral("btbtnCancelaUsuariosNoGrupo"));
    btbtnCancelaUsuariosNoGrupo->setToolTip(QStringLiteral("Cancela alterações realizadas"));
    btnMarcaTodas = new QPushButton(QStringLiteral("Marca todas as permissões"));
    btnDesmarcaTodas = new QPushButton(QStringLiteral("Desmrca todas as permissões"));
    // The cancel buttons are shown only while their list is being edited, and the team box only
    // for a hierarchical permission.
    btbtnCancelaPermissoes->hide();
    btbtnCancelaUsuariosNoGrupo->hide();
    lblAPartirDe->hide();
    dblcAPartirDe->hide();
    // The teams are read once, when the window is built. The code goes along as item data, which
    // mostraLookupEquipe searches for and dblcAPartirDeCloseUp reads back.
    for (const TdmPermissoesDoGrupo::Equipe &e : m_permissoes->EquipesIncluindoOutras())
        dblcAPartirDe->addItem(e.Nome, e.Codigo);
    pumMarcaGrupos = new QMenu(this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome"), dbeNomeGrupo);
    form->addRow(QStringLiteral("Descrição"), dbmmDescGrupo);

    auto *permissoes = new QGroupBox(QStringLiteral("Permissões"));
    auto *pl = new QVBoxLayout(permissoes);
    pl->addWidget(chklstbxPermissoes, 1);
    auto *equipe = new QHBoxLayout;
    equipe->addWidget(lblAPartirDe);
    equipe->addWidget(dblcAPartirDe, 1);
    pl->addLayout(equipe);
    auto *pb = new QHBoxLayout;
    for (QPushButton *b : {btbtnPermissoesDoGrupo, btbtnCancelaPermissoes, btnMarcaTodas, btnDesmarcaTodas})
        pb->addWidget(b);
    pl->addLayout(pb);

    auto *membros = new QGroupBox(QStringLiteral("Usuários do grupo"));
    auto *ml = new QVBoxLayout(membros);
    ml->addWidget(chklstbxUsuariosDoGrupo, 1);
    auto *mb = new QHBoxLayout;
    mb->addWidget(btbtnUsuariosDoGrupo);
    mb->addWidget(btbtnCancelaUsuariosNoGrupo);
    ml->addLayout(mb);

    auto *listas = new QHBoxLayout;
    // Extra width is shared three to two: of 500 spare pixels, 300 go to the permissions and 200
    // to the members.
    listas->addWidget(permissoes, 3);
    listas->addWidget(membros, 2);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(listas, 1);

    connect(btbtnPermissoesDoGrupo, &QPushButton::clicked, this, &TfrmSegurancaQUORVELLE::btbtnPermissoesDoGrupoClick);
    connect(btbtnUsuariosDoGrupo, &QPushButton::clicked, this, &TfrmSegurancaQUORVELLE::btbtnUsuariosDoGrupoClick);
    connect(btbtnCancelaPermissoes, &QPushButton::clicked, this,
            &TfrmSegurancaQUORVELLE::btbtnCancelaPermissoesClick);
    connect(btbtnCancelaUsuariosNoGrupo, &QPushButton::clicked, this,
            &TfrmSegurancaQUORVELLE::btbtnCancelaUsuariosNoGrupoClick);
    connect(btnMarcaTodas, &QPushButton::clicked, this, [this] { m_permissoes->MarcaTodas(true); });
    connect(btnDesmarcaTodas, &QPushButton::clicked, this, [this] { m_permissoes->MarcaTodas(false); });
    // itemChanged comes for changes made by code as well as for clicks. That is why filling a list
    // sets m_preenchendo, and why undoing a tick blocks the list's signals.
    connect(chklstbxPermissoes, &QListWidget::itemChanged, this,
            &TfrmSegurancaQUORVELLE::chklstbxPermissoesClickCheck);
    connect(chklstbxUsuariosDoGrupo, &QListWidget::itemChanged, this,
            &TfrmSegurancaQUORVELLE::chklstbxUsuariosDoGrupoClickCheck);
    // The module is told which permission is current before the team box is set for it. Row -1,
    // sent when the list is emptied, is no choice and is left out.
    connect(chklstbxPermissoes, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_preenchendo && row >= 0) {
            m_permissoes->SelecionaPermissao(row);
            mostraLookupEquipe();
        }
    });
    connect(chklstbxPermissoes, &QWidget::customContextMenuRequested, this,
            &TfrmSegurancaQUORVELLE::chklstbxPermissoesMouseDown);
    // activated comes only when the user picks an entry. mostraLookupEquipe can therefore set the
    // box from the record without the value being written back as a new choice.
    connect(dblcAPartirDe, &QComboBox::activated, this, &TfrmSegurancaQUORVELLE::dblcAPartirDeCloseUp);
    return page;
}

QWidget *TfrmSegurancaQUORVELLE::criaPaginaUsuarios()
{
    auto *page = new QGroupBox(QStringLiteral("Usuários cadastrados"));
    grdUsuarios = criaGrade({QStringLiteral("User Name"), QStringLiteral("Nome"), QStringLiteral("SMTP"),
                             QStringLiteral("Login"), QStringLiteral("E-Mail"), QStringLiteral("Nome de Origem"),
                             QStringLiteral("Autentica(S/N)")},
                            {80, 189, 201, 129, 171, 182});
    (new QVBoxLayout(page))->addWidget(grdUsuarios);
    return page;
}

QWidget *TfrmSegurancaQUORVELLE::criaPaginaUsuario()
{
    auto *page = new QGroupBox(QStringLiteral("Informações do usuário"));
    dblcParticipante = new QComboBox;
    dblcParticipante->setObjectName(QStringLiteral("dblcParticipante"));
    dbedtUserName = new QLineEdit;
    dbedtUserName->setObjectName(QStringLiteral("dbedtUserName"));
    dbedtUserName->setMaxLength(10);
    // textEdited comes only for the user's own edits, so the setText inside does not call this
    // again. setText also moves the cursor to the end, hence the restore: typing "A" into "mria"
    // after the "m" gives "mAria" with the cursor at 2, and it stays at 2 in "maria" instead of
    // jumping to 5.
    connect(dbedtUserName, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int cursor = dbedtUserName->cursorPosition();
        dbedtUserName->setText(text.toLower());
        dbedtUserName->setCursorPosition(cursor);
    });
    auto *atualiza = new QPushButton(QStringLiteral("Atualiza lista de nomes"));
    // The same routine that the page uses reads the persons again, so the button follows the rules
    // of the current state on who may be offered.
    connect(atualiza, &QPushButton::clicked, this, &TfrmSegurancaQUORVELLE::carregaListaParticipantes);
    edtSMTP = new QLineEdit;
    edtSMTP->setMaxLength(50);
    edtEMail = new QLineEdit;
    edtEMail->setMaxLength(50);
    edtLogin = new QLineEdit;
    edtLogin->setMaxLength(40);
    edtNomeOrigem = new QLineEdit;
    edtNomeOrigem->setMaxLength(50);
    chkAutentica = new QCheckBox(QStringLiteral("Requer autenticação"));
    chkBloqueado = new QCheckBox(QStringLiteral("Bloqueado"));
    chkBloqueado->setObjectName(QStringLiteral("chkBloqueado"));

    auto *pessoa = new QHBoxLayout;
    pessoa->addWidget(dblcParticipante, 1);
    pessoa->addWidget(atualiza);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome"), pessoa);
    form->addRow(QStringLiteral("User name"), dbedtUserName);
    auto *correio = new QGroupBox(QStringLiteral(" Correio eletrônico "));
    auto *cf = new QFormLayout(correio);
    cf->addRow(QStringLiteral("Servidor SMTP"), edtSMTP);
    cf->addRow(QStringLiteral("Endereço para resposta"), edtEMail);
    cf->addRow(QStringLiteral("Login"), edtLogin);
    cf->addRow(QStringLiteral("Nome da origem"), edtNomeOrigem);
    cf->addRow(chkAutentica);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(correio);
    layout->addWidget(chkBloqueado);
    layout->addStretch(1);
    return page;
}

QWidget *TfrmSegurancaQUORVELLE::criaPaginaAuditoria()
{
    auto *page = new QGroupBox(QStringLiteral("Auditoria"));
    auto *log = new QGroupBox(QStringLiteral(" Visualizar log de "));
    auto *ll = new QVBoxLayout(log);
    rgVisualizarLog = new QButtonGroup(this);
    const QStringList itens{QStringLiteral("Módulo financeiro"), QStringLiteral("Criação de usuários"),
                            QStringLiteral("Inclusão de usuários em grupos"),
                            QStringLiteral("Permissões concedidas ao grupo"),
                            QStringLiteral("Permissões revogadas do grupo")};
    // Each button's id is its position in itens, and btnAuditoriaConsultarClick uses that id as an
    // index into kTipos. The two lists must keep the same order and length.
    for (int i = 0; i < itens.size(); ++i) {
        auto *radio = new QRadioButton(itens.at(i));
        rgVisualizarLog->addButton(radio, i);
        ll->addWidget(radio);
    }
    // The choice starts at item 1 because item 0 has no audit query behind it and gives an empty
    // grid.
    rgVisualizarLog->button(1)->setChecked(true);

    auto *periodo = new QGroupBox(QStringLiteral(" Período "));
    chkFiltraPeriodo = new QCheckBox(QStringLiteral("Filtra"));
    // The period starts as the whole month of the session's date: in a leap year, any day of
    // February gives the 1st to the 29th. It is worked out once, when the window is built.
    const QDate hoje = m_dm.sessao().DataHoraSistema().date();
    dtpInicial = new QDateEdit(QDate(hoje.year(), hoje.month(), 1));
    dtpFinal = new QDateEdit(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    for (QDateEdit *d : {dtpInicial, dtpFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        // The dates start disabled to match the unticked "Filtra" box; the toggled connections
        // below keep them in step afterwards. A disabled date keeps its value but is not used in
        // the query.
        d->setEnabled(false);
    }
    auto *pf = new QFormLayout(periodo);
    pf->addRow(chkFiltraPeriodo);
    pf->addRow(QStringLiteral("Data Inicial:"), dtpInicial);
    pf->addRow(QStringLiteral("Data Final:"), dtpFinal);
    connect(chkFiltraPeriodo, &QCheckBox::toggled, dtpInicial, &QWidget::setEnabled);
    connect(chkFiltraPeriodo, &QCheckBox::toggled, dtpFinal, &QWidget::setEnabled);

    auto *usuario = new QGroupBox(QStringLiteral(" Usuário "));
    chkFiltraUsuario = new QCheckBox(QStringLiteral("Filtra"));
    dblcUsuario = new QComboBox;
    dblcUsuario->setEnabled(false);
    auto *uf = new QFormLayout(usuario);
    uf->addRow(chkFiltraUsuario);
    uf->addRow(QStringLiteral("Usuário:"), dblcUsuario);
    connect(chkFiltraUsuario, &QCheckBox::toggled, dblcUsuario, &QWidget::setEnabled);

    auto *consultar = new QPushButton(QStringLiteral("Consultar"));
    consultar->setObjectName(QStringLiteral("btnAuditoriaConsultar"));
    connect(consultar, &QPushButton::clicked, this, &TfrmSegurancaQUORVELLE::btnAuditoriaConsultarClick);
    grdAuditoria = criaGrade({QStringLiteral("Data"), QStringLiteral("User name"), QStringLiteral("Ação"),
                              QStringLiteral("Nome do usuário")},
                             {110, 110, 350, 350});
    grdAuditoria->setObjectName(QStringLiteral("grdAuditoria"));

    auto *filtros = new QHBoxLayout;
    filtros->addWidget(log);
    filtros->addWidget(periodo);
    filtros->addWidget(usuario);
    filtros->addWidget(consultar, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(filtros);
    layout->addWidget(grdAuditoria, 1);
    return page;
}

// The message has no timeout, so it stays until the next call. An empty text clears it, which is
// how the actions mark the end of an operation.
void TfrmSegurancaQUORVELLE::status(const QString &texto)
{
    StatusBar1->showMessage(texto);
}

// ---- tree and pages ----

void TfrmSegurancaQUORVELLE::tvSegurancaCurrentChanged()
{
    // With no valid current index the item is null, and the module is asked all the same.
    QStandardItem *item = m_dm.Arvore()->itemFromIndex(tvSeguranca->currentIndex());
    if (!m_dm.SelecionaNo(item))
        tvSegurancaChange();  // refused: the tree goes back to the node under way
}

// Makes the whole window follow the module's selected node: the tree first, then the page's
// contents, then the actions. It changes nothing in the module's records, so refused moves and
// cancelled edits call it to bring back what the module holds. Showing a node's page here is also
// what leaves the audit page.
void TfrmSegurancaQUORVELLE::tvSegurancaChange()
{
    // With no node selected there is nothing to follow, and the window stays as it is.
    QStandardItem *selecionado = m_dm.NoSelecionado();
    if (!selecionado)
        return;
    {
        // The tree follows the module here; that is no choice of the user's.
        const QSignalBlocker blocker(tvSeguranca->selectionModel());
        // The blocker silences only the selection model. The expanded signal comes from the view
        // itself, so this flag is what keeps the expand below from being taken as the user
        // choosing the parent node.
        m_sincronizando = true;
        if (selecionado->parent())
            tvSeguranca->expand(selecionado->parent()->index());
        tvSeguranca->setCurrentIndex(selecionado->index());
        m_sincronizando = false;
    }
    // Override cursors are stacked, so each one set needs its restore. There must be no early
    // return between here and the end of the method.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Hidden for all nodes first; mostraLookupEquipe shows them again when a group's current
    // permission is hierarchical.
    lblAPartirDe->hide();
    dblcAPartirDe->hide();
    // The page is filled before it is brought to the front, so the previous node's data is not
    // shown on it. Node types without a case of their own fall to the user page.
    switch (m_dm.TipoNoSelecionado()) {
    case ntRaizGrupos:
        preencheGrupos();
        pcSeguranca->setCurrentWidget(tsGrupos);
        break;
    case ntGrupo:
        mostraGrupo();
        pcSeguranca->setCurrentWidget(tsGrupo);
        break;
    case ntRaizUsuarios:
        preencheUsuarios();
        pcSeguranca->setCurrentWidget(tsUsuarios);
        break;
    default:
        mostraUsuario();
        pcSeguranca->setCurrentWidget(tsUsuario);
    }
    // Runs after the page is filled because HabilitaAcoes reads the user name from its field to
    // decide whether the user may be deleted.
    atualizaEdicao();
    QApplication::restoreOverrideCursor();
}

// Setting the row count first adds the rows that preencheLinha needs and drops those left from a
// longer list.
void TfrmSegurancaQUORVELLE::preencheGrupos()
{
    const QVector<TdmUsuariosGrupos::Grupo> grupos = m_dm.Grupos();
    grdGrupos->setRowCount(int(grupos.size()));
    for (int i = 0; i < grupos.size(); ++i)
        preencheLinha(grdGrupos, i, {grupos.at(i).Nome, TdmUsuariosGrupos::DescResumida(grupos.at(i).Descricao)});
}

// Here too the values must follow the column titles set in criaPaginaUsuarios.
void TfrmSegurancaQUORVELLE::preencheUsuarios()
{
    const QVector<TdmUsuariosGrupos::Usuario> usuarios = m_dm.Usuarios();
    grdUsuarios->setRowCount(int(usuarios.size()));
    for (int i = 0; i < usuarios.size(); ++i) {
        const TdmUsuariosGrupos::Usuario &u = usuarios.at(i);
        preencheLinha(grdUsuarios, i, {u.UserName, u.NomePartic, u.SMTP, u.Login, u.EMail, u.NomeOrigem, u.Autentica});
    }
}

// Writes the two fields directly but leaves the lists to m_permissoes: after its load, the lists
// are filled by preenchePermissoes and preencheUsuariosDoGrupo.
void TfrmSegurancaQUORVELLE::mostraGrupo()
{
    const TdmUsuariosGrupos::Grupo grupo = m_dm.GrupoAtual();
    dbeNomeGrupo->setText(grupo.Nome);
    dbmmDescGrupo->setPlainText(grupo.Descricao);
    // A node without a code has no grants or members to read. Its lists are emptied so that those
    // of the group shown before do not remain.
    if (m_dm.CodigoNoSelecionado() == kCodigoNenhum) {
        chklstbxPermissoes->clear();
        chklstbxUsuariosDoGrupo->clear();
        return;
    }
    m_permissoes->CarregaPermissoes(m_dm.CodigoNoSelecionado());
    m_permissoes->CarregaUsuarios(m_dm.CodigoNoSelecionado());
}

// Shows the record the module holds. Text typed and not saved is overwritten, which is what
// cancelling relies on.
void TfrmSegurancaQUORVELLE::mostraUsuario()
{
    const TdmUsuariosGrupos::Usuario u = m_dm.UsuarioAtual();
    // The box must be filled before the person is looked up in it. A code that is not in the list
    // gives index -1, and the box shows nobody.
    carregaListaParticipantes();
    dblcParticipante->setCurrentIndex(dblcParticipante->findData(u.CodParticipante));
    dbedtUserName->setText(u.UserName);
    edtSMTP->setText(u.SMTP);
    edtEMail->setText(u.EMail);
    edtLogin->setText(u.Login);
    edtNomeOrigem->setText(u.NomeOrigem);
    chkAutentica->setChecked(u.Autentica == QStringLiteral("S"));
    chkBloqueado->setChecked(u.Bloqueado == QStringLiteral("S"));
}

void TfrmSegurancaQUORVELLE::carregaListaParticipantes()
{
    // While inserting, only persons that have no user yet are offered; while
    // the person cannot be changed, the box holds the user's own alone, so a
    // church of 50,000 is not read again for each user shown.
    const bool inserindo = m_dm.EstadoUsuarios() == TdmUsuariosGrupos::Estado::Inserindo;
    // Computed once for the whole method, since on a user being changed the answer takes a look at
    // the log.
    const bool escolhe = pessoaEditavel();
    // Taken before clear() empties the box. Where the person may change, the choice now in the box
    // is kept across the refresh; otherwise the module's record decides.
    const QVariant atual = escolhe ? dblcParticipante->currentData() : QVariant(m_dm.UsuarioAtual().CodParticipante);
    dblcParticipante->clear();
    for (const TdmUsuariosGrupos::Pessoa &p : inserindo ? m_dm.ParticipantesSemUsuario()
                                              : escolhe ? m_dm.Participantes()
                                                        : m_dm.ParticipanteDoUsuario())
        dblcParticipante->addItem(p.Nome, p.Codigo);
    // A new user starts with nobody chosen, and each refresh while inserting returns to that. In
    // the other states the earlier person is found again by code, or the box goes to -1 if she is
    // no longer listed.
    dblcParticipante->setCurrentIndex(inserindo ? -1 : dblcParticipante->findData(atual));
}

// The user's person and login are chosen on a new user, and changed only
// while nothing of the user is in the log.
bool TfrmSegurancaQUORVELLE::pessoaEditavel() const
{
    // The log is consulted only for a user being changed: inserting answers true at once, and
    // browsing answers false without reaching the second test.
    const TdmUsuariosGrupos::Estado estado = m_dm.EstadoUsuarios();
    return estado == TdmUsuariosGrupos::Estado::Inserindo
           || (estado == TdmUsuariosGrupos::Estado::Alterando && !m_dm.JaPossuiRegistrosNoLog());
}

// Turns the module's state into what may be edited. It runs on every estadoAlterado and after each
// change of page, so it must give the right result from any earlier state of the widgets.
void TfrmSegurancaQUORVELLE::atualizaEdicao()
{
    const bool editaGrupo = m_dm.EstadoGrupos() != TdmUsuariosGrupos::Estado::Navegando;
    dbeNomeGrupo->setReadOnly(!editaGrupo);
    dbmmDescGrupo->setReadOnly(!editaGrupo);
    const TdmUsuariosGrupos::Estado estado = m_dm.EstadoUsuarios();
    // Who may be offered depends on the state, so the box is loaded again when an edit starts or
    // ends, not only when another user is shown.
    if (m_dm.TipoNoSelecionado() == ntUsuario)
        carregaListaParticipantes();
    const bool editaUsuario = estado != TdmUsuariosGrupos::Estado::Navegando;
    // The person and the user name have a stricter rule than the other fields: with rows in the
    // log, a user being changed can still get a new SMTP server or be blocked, but keeps both of
    // these.
    const bool identidade = pessoaEditavel();
    dblcParticipante->setEnabled(identidade);
    dbedtUserName->setEnabled(identidade);
    dbedtUserName->setReadOnly(estado != TdmUsuariosGrupos::Estado::Inserindo && !identidade);
    for (QLineEdit *e : {edtSMTP, edtEMail, edtLogin, edtNomeOrigem})
        e->setReadOnly(!editaUsuario);
    chkAutentica->setEnabled(editaUsuario);
    chkBloqueado->setEnabled(editaUsuario);
    HabilitaAcoes();
}

// Derives every action from the module's state at the moment of the call. Nothing is remembered
// between calls, so it must run again after each change of state, selection or button caption.
// New, change and delete need a status of 0 and no edit under way on their own side; save and
// cancel need just the opposite of browsing.
void TfrmSegurancaQUORVELLE::HabilitaAcoes()
{
    const quint8 s = m_dm.StatusFormSeguranca();
    const bool g = m_dm.TipoNoSelecionado() == ntGrupo;
    const bool u = m_dm.TipoNoSelecionado() == ntUsuario;
    const bool grupos = m_dm.EstadoGrupos() == TdmUsuariosGrupos::Estado::Navegando;
    const bool usuarios = m_dm.EstadoUsuarios() == TdmUsuariosGrupos::Estado::Navegando;
    actGrupoNovo->setEnabled(grupos && s == 0);
    actGrupoAltera->setEnabled(grupos && s == 0 && g);
    actGrupoExclui->setEnabled(grupos && s == 0 && g);
    actGrupoSalva->setEnabled(!grupos);
    actGrupoCancela->setEnabled(!grupos);
    actUsuarioNovo->setEnabled(usuarios && s == 0);
    actUsuarioAltera->setEnabled(usuarios && s == 0 && u);
    // The user named "master" is not offered for deletion. The test reads the field on the page
    // and is exact about case, so the field has to hold the selected user by now.
    actUsuarioExclui->setEnabled(usuarios && s == 0 && u && dbedtUserName->text() != QStringLiteral("master"));
    actUsuarioSalva->setEnabled(!usuarios);
    actUsuarioCancela->setEnabled(!usuarios);
    actAlteraSenha->setEnabled(u && s == 0);
    actAuditoria->setEnabled(s == 0);
    const bool podeAlterar = s == 0 && g && grupos && m_dm.CodigoNoSelecionado() != kCodigoNenhum;
    // A button that reads "Grava" stays enabled whatever the status, or the edit could not be
    // saved. With permissions being edited the status is 10 and podeAlterar is false: the
    // permissions button stays on because of its caption, while the members button, still reading
    // "Altera", goes off.
    for (QPushButton *b : {btbtnPermissoesDoGrupo, btbtnUsuariosDoGrupo})
        b->setEnabled(b->text() != kAltera || podeAlterar);
    // Marking all or none makes sense only while grants are being edited, so these follow the
    // permissions module and not the form status.
    const bool marcando = m_permissoes->EditandoPermissoes();
    btnMarcaTodas->setEnabled(marcando);
    btnDesmarcaTodas->setEnabled(marcando);
}

// A right click selects the node before the menu opens, because the actions work on the module's
// selected node. A click on empty space, or a selection the module refuses, gives no menu.
void TfrmSegurancaQUORVELLE::tvSegurancaMouseDown(const QPoint &pos)
{
    QStandardItem *item = m_dm.Arvore()->itemFromIndex(tvSeguranca->indexAt(pos));
    if (!item || !m_dm.SelecionaNo(item))
        return;
    const bool raiz = !item->parent();
    // The side is found from the root: a root is compared itself, any other node through its
    // parent. The tree has only these two levels.
    const bool deGrupos = (raiz ? item : item->parent()) == m_dm.RaizGrupos();
    const bool navegando = (deGrupos ? m_dm.EstadoGrupos() : m_dm.EstadoUsuarios())
                           == TdmUsuariosGrupos::Estado::Navegando;
    // The order counts, since the menu picks by position: 0 is new, 1 and 2 are change and delete,
    // 3 and 4 are save and cancel.
    const QList<QAction *> acoes = deGrupos ? QList<QAction *>{actGrupoNovo, actGrupoAltera, actGrupoExclui,
                                                               actGrupoSalva, actGrupoCancela}
                                            : QList<QAction *>{actUsuarioNovo, actUsuarioAltera, actUsuarioExclui,
                                                               actUsuarioSalva, actUsuarioCancela};
    QMenu menu;
    if (raiz && navegando)
        menu.addAction(acoes.at(0));
    // mid(1, 2) takes change and delete while browsing, and mid(3, 2) takes save and cancel during
    // an edit.
    if (!raiz)
        menu.addActions(navegando ? acoes.mid(1, 2) : acoes.mid(3, 2));
    // A root clicked while its side is being edited has nothing to offer, and no empty menu is
    // opened. exec waits for the choice, so the local menu lives long enough.
    if (!menu.isEmpty())
        menu.exec(tvSeguranca->viewport()->mapToGlobal(pos));
}

// ---- actions ----

void TfrmSegurancaQUORVELLE::actGrupoNovoClick()
{
    // The text is shown before the module is asked, and is cleared again when it refuses.
    status(QStringLiteral("Incluindo grupo..."));
    if (!m_dm.NovoGrupo())
        status(QString());
    dbeNomeGrupo->setFocus();
}

void TfrmSegurancaQUORVELLE::actGrupoAlteraClick()
{
    // Here the text waits for the module's consent, so a refusal leaves the status bar as it was.
    if (m_dm.AlteraGrupo()) {
        status(QStringLiteral("Alterando grupo..."));
        dbeNomeGrupo->setFocus();
    }
}

void TfrmSegurancaQUORVELLE::actGrupoExcluiClick()
{
    // The status text ends with the call, whether the group was deleted or not. The tree and page
    // follow from the module's signals, not from a result used here.
    status(QStringLiteral("Excluindo grupo..."));
    m_dm.ExcluiGrupo();
    status(QString());
}

void TfrmSegurancaQUORVELLE::actGrupoSalvaClick()
{
    // Only the edited fields are filled in. Codigo keeps its default of -9999, so it must not be
    // read as the code of the group being saved; the module knows that from its own node.
    TdmUsuariosGrupos::Grupo grupo;
    grupo.Nome = dbeNomeGrupo->text();
    grupo.Descricao = dbmmDescGrupo->toPlainText();
    // On a refusal the edit and the status text both go on, and campoInvalido may have moved the
    // focus to the field at fault.
    if (m_dm.SalvaGrupo(grupo))
        status(QString());
}

void TfrmSegurancaQUORVELLE::actGrupoCancelaClick()
{
    m_dm.CancelaGrupo();
    status(QString());
    // The module's record is shown again over whatever was typed.
    tvSegurancaChange();
}

void TfrmSegurancaQUORVELLE::actUsuarioNovoClick()
{
    status(QStringLiteral("Incluindo usuário..."));
    if (!m_dm.NovoUsuario())
        status(QString());
    dbedtUserName->setFocus();
}

void TfrmSegurancaQUORVELLE::actUsuarioAlteraClick()
{
    if (m_dm.AlteraUsuario())
        status(QStringLiteral("Alterando usuário..."));
}

void TfrmSegurancaQUORVELLE::actUsuarioExcluiClick()
{
    status(QStringLiteral("Excluindo usuário..."));
    m_dm.ExcluiUsuario();
    status(QString());
}

void TfrmSegurancaQUORVELLE::actUsuarioSalvaClick()
{
    // NomePartic, UserNameCriador and DataCriacao are not on the page and go out with their
    // defaults; the module must not take them as values entered by the user.
    TdmUsuariosGrupos::Usuario u;
    // With nothing chosen, currentData() is invalid and toInt() would give 0, which could pass for
    // a code. kCodigoNenhum says plainly that there is no person.
    u.CodParticipante = dblcParticipante->currentIndex() < 0 ? kCodigoNenhum : dblcParticipante->currentData().toInt();
    u.UserName = dbedtUserName->text();
    u.SMTP = edtSMTP->text();
    u.EMail = edtEMail->text();
    u.Login = edtLogin->text();
    u.NomeOrigem = edtNomeOrigem->text();
    u.Autentica = sn(chkAutentica->isChecked());
    u.Bloqueado = sn(chkBloqueado->isChecked());
    if (m_dm.SalvaUsuario(u))
        status(QString());
}

void TfrmSegurancaQUORVELLE::actUsuarioCancelaClick()
{
    m_dm.CancelaUsuario();
    status(QString());
    tvSegurancaChange();
}

void TfrmSegurancaQUORVELLE::actAlteraSenhaClick()
{
    // The permission is asked first, even when no password dialog has been set; without one
    // nothing more happens. The user name comes from the field, which holds the selected user
    // because the action is enabled only on a user node.
    if (m_dm.PodeAlterarSenha() && m_alteraSenha)
        m_alteraSenha->Execute(dbedtUserName->text());
}

void TfrmSegurancaQUORVELLE::actAuditoriaClick()
{
    if (!m_dm.PodeAuditar())
        return;
    // The users are read again at each opening, so those created since the last one can be chosen
    // as a filter.
    m_auditoria->AtualizaLkpUsuarios();
    dblcUsuario->clear();
    for (const TdmAuditoria::Usuario &u : m_auditoria->LkpUsuarios())
        dblcUsuario->addItem(u.UserName_Nome(), u.CodParticipante);
    // Only the page changes. The tree and the module keep their selected node, and the window
    // returns to it through tvSegurancaChange.
    pcSeguranca->setCurrentWidget(tsAuditoria);
}

void TfrmSegurancaQUORVELLE::btnAuditoriaConsultarClick()
{
    // Indexed by the id of the checked radio button: id 3 gives "PermissaoConcedidaGrupo". The
    // empty first entry only keeps the positions aligned, since id 0 never reaches the query.
    static const char *const kTipos[] = {"", "CriacaoUsuario", "UsuarioGrupo", "PermissaoConcedidaGrupo",
                                         "PermissaoRevogadaGrupo"};
    const int item = rgVisualizarLog->checkedId();
    const bool periodo = chkFiltraPeriodo->isChecked();
    // The code is 0 when the filter is off, and also when it is on with nobody chosen.
    const int usuario = chkFiltraUsuario->isChecked() && dblcUsuario->currentIndex() >= 0
                            ? dblcUsuario->currentData().toInt()
                            : 0;
    // Without an audit type, or with no button checked (id -1), the result is empty and the grid
    // is cleared. An unticked period is passed as two invalid dates, whatever the disabled fields
    // show.
    const QVector<TdmAuditoria::Linha> linhas =
        item <= 0 ? QVector<TdmAuditoria::Linha>{}
                  : m_auditoria->ConsultarAuditoria(QString::fromLatin1(kTipos[item]), usuario,
                                                    periodo ? dtpInicial->date() : QDate(),
                                                    periodo ? dtpFinal->date() : QDate());
    grdAuditoria->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const TdmAuditoria::Linha &l = linhas.at(i);
        preencheLinha(grdAuditoria, i,
                      {l.Data.toString(QStringLiteral("dd/MM/yyyy  HH:mm")), l.UserName, l.Acao, l.NomeParticipante});
    }
}

// ---- members and grants ----

void TfrmSegurancaQUORVELLE::preenchePermissoes()
{
    // Clearing the list, ticking its items and setting the row all raise the signals that serve
    // the user's clicks. The flag makes those handlers ignore them, so showing the grants does not
    // mark them again.
    m_preenchendo = true;
    // Read before clear(), which drops the current row. This keeps the user's place when the list
    // is rebuilt after a mark.
    const int atual = chklstbxPermissoes->currentRow();
    chklstbxPermissoes->clear();
    // Row i of the list is entry i of Permissoes(), and the handlers pass rows to the module as
    // indexes. Sorting or filtering the list here would break that.
    for (const TPermissaoDoGrupo &p : m_permissoes->Permissoes()) {
        auto *item = new QListWidgetItem(p.Nome, chklstbxPermissoes);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(p.PermiteNew ? Qt::Checked : Qt::Unchecked);
    }
    // The old row is held within the new list: row 7 becomes row 4 when only five items are left,
    // and an empty list gives -1, no row.
    chklstbxPermissoes->setCurrentRow(qMin(atual, chklstbxPermissoes->count() - 1));
    m_preenchendo = false;
    // The row handler was silenced during the refill, so the team box has to be set here.
    mostraLookupEquipe();
}

void TfrmSegurancaQUORVELLE::preencheUsuariosDoGrupo()
{
    // The same guard as for the permissions. The rows again follow Usuarios(), because
    // MarcaUsuario gets the row as its index.
    m_preenchendo = true;
    chklstbxUsuariosDoGrupo->clear();
    for (const TUsuarioDoGrupo &u : m_permissoes->Usuarios()) {
        auto *item = new QListWidgetItem(u.Nome, chklstbxUsuariosDoGrupo);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(u.PertenceNew ? Qt::Checked : Qt::Unchecked);
    }
    m_preenchendo = false;
}

// Sets the team box for the current permission. It is called after anything that can change the
// row, the tick or the editing state, and it writes nothing to the module.
void TfrmSegurancaQUORVELLE::mostraLookupEquipe()
{
    const int row = chklstbxPermissoes->currentRow();
    // The row is checked against the module's list as well, so a row with no entry there hides the
    // box instead of reading past the end.
    const bool hierarquica = row >= 0 && row < m_permissoes->Permissoes().size()
                             && m_permissoes->Permissoes().at(row).Hierarquica();
    lblAPartirDe->setVisible(hierarquica);
    dblcAPartirDe->setVisible(hierarquica);
    const bool editando = m_permissoes->EditandoPermissoes();
    lblAPartirDe->setEnabled(editando);
    dblcAPartirDe->setEnabled(editando);
    if (!hierarquica)
        return;
    const TPermissaoDoGrupo &p = m_permissoes->Permissoes().at(row);
    // A permission not granted shows no team. A granted one whose team code is not in the box also
    // gets -1 from findData.
    dblcAPartirDe->setCurrentIndex(p.PermiteNew ? dblcAPartirDe->findData(p.APartirDeNew) : -1);
}

// Carries a click on a tick to the module. By the time this runs the list already shows the new
// state, so a refusal has to put the old one back.
void TfrmSegurancaQUORVELLE::chklstbxPermissoesClickCheck(QListWidgetItem *item)
{
    if (m_preenchendo)
        return;
    const int row = chklstbxPermissoes->row(item);
    const bool marcada = item->checkState() == Qt::Checked;
    if (!m_permissoes->MarcaPermissao(row, marcada)) {
        // Outside editing a click is undone at once.
        const QSignalBlocker blocker(chklstbxPermissoes);
        // Setting the tick raises itemChanged again; without the blocker this handler would call
        // itself for its own correction.
        item->setCheckState(marcada ? Qt::Unchecked : Qt::Checked);
        return;
    }
    // A tick can be clicked on a row that is not the current one. The row is made current so that
    // the team box, and the team then chosen in it, belong to the permission just ticked.
    chklstbxPermissoes->setCurrentRow(row);
    mostraLookupEquipe();
}

void TfrmSegurancaQUORVELLE::chklstbxUsuariosDoGrupoClickCheck(QListWidgetItem *item)
{
    if (m_preenchendo)
        return;
    const bool marcado = item->checkState() == Qt::Checked;
    // Refused ticks are put back as in the permissions list, with the signals blocked for the same
    // reason.
    if (!m_permissoes->MarcaUsuario(chklstbxUsuariosDoGrupo->row(item), marcado)) {
        const QSignalBlocker blocker(chklstbxUsuariosDoGrupo);
        item->setCheckState(marcado ? Qt::Unchecked : Qt::Checked);
    }
}

// The team goes to the current row of the list, not to a row kept from when the box was opened. No
// entry chosen is passed on as kNenhum.
void TfrmSegurancaQUORVELLE::dblcAPartirDeCloseUp(int index)
{
    m_permissoes->DefineEquipe(chklstbxPermissoes->currentRow(),
                               index < 0 ? TdmPermissoesDoGrupo::kNenhum : dblcAPartirDe->itemData(index).toInt());
}

// Brings the user to a permission that still lacks its team. The box is set explicitly because the
// row may already be current, and then no row signal comes. Only afterwards is it cleared and
// focused, since a hidden or disabled widget would not take the focus.
void TfrmSegurancaQUORVELLE::itemSemEquipe(int index)
{
    chklstbxPermissoes->setCurrentRow(index);
    mostraLookupEquipe();
    dblcAPartirDe->setCurrentIndex(-1);
    dblcAPartirDe->setFocus();
}

void TfrmSegurancaQUORVELLE::chklstbxPermissoesMouseDown(const QPoint &pos)
{
    QListWidgetItem *item = chklstbxPermissoes->itemAt(pos);
    if (item)
        chklstbxPermissoes->setCurrentItem(item);
    const bool editando = m_permissoes->EditandoPermissoes();
    // The menu is rebuilt at each click because its last two entries depend on the item under the
    // mouse.
    pumMarcaGrupos->clear();
    // Outside editing the entries are shown but disabled, like the two buttons below the list.
    pumMarcaGrupos->addAction(QStringLiteral("Marca Todas"), this, [this] { m_permissoes->MarcaTodas(true); })
        ->setEnabled(editando);
    pumMarcaGrupos->addAction(QStringLiteral("Desmarca Todas"), this, [this] { m_permissoes->MarcaTodas(false); })
        ->setEnabled(editando);
    // A click below the last item has no area, so only the two general entries are offered. The
    // area is captured by value because the actions run after this method has returned.
    if (item) {
        const QString area = TdmPermissoesDoGrupo::AreaDe(item->text());
        pumMarcaGrupos->addSeparator()->setEnabled(editando);
        pumMarcaGrupos
            ->addAction(QStringLiteral("Marca Todos do Tipo \"%1\"").arg(area), this,
                        [this, area] { m_permissoes->MarcaArea(area, true); })
            ->setEnabled(editando);
        pumMarcaGrupos
            ->addAction(QStringLiteral("Desmarca Todos do Tipo \"%1\"").arg(area), this,
                        [this, area] { m_permissoes->MarcaArea(area, false); })
            ->setEnabled(editando);
    }
    // popup returns at once, unlike exec, so the menu has to be a member that outlives the call.
    pumMarcaGrupos->popup(chklstbxPermissoes->viewport()->mapToGlobal(pos));
}

// One button, two jobs: with "Altera" it starts the editing, with "Grava" it saves. The caption
// changes only once the module has accepted, so the two cannot part ways on a refusal.
void TfrmSegurancaQUORVELLE::btbtnPermissoesDoGrupoClick()
{
    if (btbtnPermissoesDoGrupo->text() == kAltera) {
        // With no row current the first one is taken, so the team box has a permission to refer to
        // from the start of the edit.
        if (chklstbxPermissoes->currentRow() < 0 && chklstbxPermissoes->count() > 0)
            chklstbxPermissoes->setCurrentRow(0);
        if (!m_permissoes->AlteraPermissoes())
            return;
        btbtnPermissoesDoGrupo->setText(kGrava);
        btbtnCancelaPermissoes->show();
        mostraLookupEquipe();
        // Must follow the new caption: HabilitaAcoes keeps this button enabled only because it no
        // longer reads "Altera".
        HabilitaAcoes();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_permissoes->GravaPermissoes();
    QApplication::restoreOverrideCursor();
    // Success is read from the module's state. If it is still editing after the save, the button
    // keeps "Grava" and the cancel button stays, so the user can correct and try again.
    if (!m_permissoes->EditandoPermissoes()) {
        btbtnPermissoesDoGrupo->setText(kAltera);
        btbtnCancelaPermissoes->hide();
    }
    mostraLookupEquipe();
    HabilitaAcoes();
}

// Works like the permissions button, without the team box. The caption again waits for the
// module's consent, both on starting and on saving.
void TfrmSegurancaQUORVELLE::btbtnUsuariosDoGrupoClick()
{
    if (btbtnUsuariosDoGrupo->text() == kAltera) {
        if (!m_permissoes->AlteraUsuarios())
            return;
        btbtnUsuariosDoGrupo->setText(kGrava);
        btbtnCancelaUsuariosNoGrupo->show();
        HabilitaAcoes();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_permissoes->GravaUsuarios();
    QApplication::restoreOverrideCursor();
    // Still editing means that the save did not go through, and the ticks stay open for another
    // try.
    if (!m_permissoes->EditandoUsuarios()) {
        btbtnUsuariosDoGrupo->setText(kAltera);
        btbtnCancelaUsuariosNoGrupo->hide();
    }
    HabilitaAcoes();
}

void TfrmSegurancaQUORVELLE::btbtnCancelaPermissoesClick()
{
    // The caption goes back before the actions are set, so the button is judged as an "Altera"
    // button again, and the last two calls see the module after the cancel.
    btbtnPermissoesDoGrupo->setText(kAltera);
    btbtnCancelaPermissoes->hide();
    m_permissoes->CancelaPermissoes();
    mostraLookupEquipe();
    HabilitaAcoes();
}

void TfrmSegurancaQUORVELLE::btbtnCancelaUsuariosNoGrupoClick()
{
    // The same order as for the permissions: caption, module, then actions.
    btbtnUsuariosDoGrupo->setText(kAltera);
    btbtnCancelaUsuariosNoGrupo->hide();
    m_permissoes->CancelaUsuarios();
    HabilitaAcoes();
}

// ---- closing and help ----

void TfrmSegurancaQUORVELLE::reject()
{
    // Any status other than 0 means something is under way, and the user is asked first. If she
    // declines, nothing has been touched yet and the window stays open with its edit.
    if (m_dm.StatusFormSeguranca() != 0
        && !ConfirmaFecharComOperacaoEmAndamento(m_messages))
        return;
    // All four edits are cancelled without asking which one was open. The module was handed in
    // from outside and may outlive this window, so no edit may be left open in it.
    m_dm.CancelaUsuario();
    m_dm.CancelaGrupo();
    m_permissoes->CancelaPermissoes();
    m_permissoes->CancelaUsuarios();
    // The captions must match the cancelled edits, or the next click would try to save instead of
    // starting an edit.
    btbtnPermissoesDoGrupo->setText(kAltera);
    btbtnUsuariosDoGrupo->setText(kAltera);
    m_dm.SetStatusFormSeguranca(0);
    QDialog::reject();
}

// F1 opens the help when a process service is set. Other keys go on to QDialog, which needs them
// for Escape and Enter, and so does F1 without the service.
void TfrmSegurancaQUORVELLE::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F1 || !m_processes) {
        QDialog::keyPressEvent(event);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The path starts from the program's own folder, so the help is found whatever the working
    // directory is. An empty result means that the document was opened.
    const QString erro = m_processes->OpenDocument(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help/ModuloSeguranca.htm")));
    // Restored before the message, so an error is not shown under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!erro.isEmpty())
        m_messages.ShowMessage(erro);
}
