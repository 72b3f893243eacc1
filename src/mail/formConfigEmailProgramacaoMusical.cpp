/*
 * Runs the composer window, with one page for writing and sending e-mails and one for editing
 * message types. The message, its recipients and its status live in m_composicao, the attachments
 * and types in the data module, and the widgets are redrawn from them by atualizaDestinatarios,
 * mostraAnexos and atualizaEstado. Choosing a type loads its text, asks for the values it needs,
 * and selecting a recipient shows the text with variables replaced. Sending goes through
 * m_remessa, which reports back by signals. A change of status has to pass through
 * SetFrmEmailStatus, or the controls stay out of step.
 */
#include "mail/formConfigEmailProgramacaoMusical.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/frames/formIncluiFilho.h"
#include "core/frames/formMostraTexto.h"
#include "core/frames/formVisualizaMemo.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/interfaces/EscolhaDeDestinatarios.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/richtext/RtfPlainText.h"
#include "core/security/TSessao.h"
#include "core/services/ClockService.h"
#include "core/services/MessageService.h"
#include "mail/CatalogoDeVariaveis.h"
#include "mail/ComandosDeEdicao.h"
#include "mail/dtmEmails.h"
#include "mail/formDestinatario.h"
#include "mail/formEscolheEquipeEMail.h"
#include "mail/formEscolhePeriodoEMail.h"
#include "mail/formEscolheTipoMensagem.h"
#include "mail/formValor.h"
#include "mail/RemessaDeEmails.h"
#include "mail/formAutenticaEmail.h"
#include "mail/formEmailsNaoEnviados.h"
#include "core/security/TPermissoes.h"
#include "mainwindow/recordstate/SilentAbort.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using Janela = TfrmConfigEmailProgramacaoMusical;

// The liturgy is looked for by event code: event 12 reads Liturgia12.rtf in the configured folder.
// A file that is missing or cannot be opened gives an empty text and no message, so an event
// without a liturgy is a normal case.
QString liturgiaDoEvento(const TMainSettings &settings, int codEvento)
{
    QFile arquivo(QDir(settings.PastaLiturgia()).filePath(QStringLiteral("Liturgia%1.rtf").arg(codEvento)));
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    return RtfPlainText::FromStored(arquivo.readAll());
}

} // namespace

// The default executor runs a dialog with exec; executa goes through it. The pages and menus have
// to be complete before the first SetFrmEmailStatus, because atualizaEstado touches widgets of
// both pages and two of the menus.
Janela::TfrmConfigEmailProgramacaoMusical(Contexto contexto, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(std::move(contexto)),
      m_composicao(m_ctx.emails, m_ctx.sessao.Conexao(), m_ctx.settings, m_ctx.sessao.Mensagens(), m_ctx.clock),
      m_executor([](QDialog &d) { return d.exec(); })
{
    setObjectName(QStringLiteral("frmConfigEmailProgramacaoMusical"));
    m_remessa = std::make_unique<RemessaDeEmails>(m_composicao, m_ctx.emails.cdsArquivosDoParticipante(),
                                                  m_ctx.sessao.Conexao(), m_ctx.clock);
    m_remessa->SetIntervalo(m_ctx.intervaloEnvioMs);
    m_remessa->SetConfirmacaoDeLeitura(m_ctx.confirmacaoDeLeitura);
    // The sender reports through these signals only. When the recipients change, the visible list
    // is rebuilt with the first row selected; with no recipients left, atualizaDestinatarios finds
    // row 0 out of range and selects nothing.
    connect(m_remessa.get(), &RemessaDeEmails::Enviado, this, &Janela::aoEnviar);
    connect(m_remessa.get(), &RemessaDeEmails::SerieTerminou, this, &Janela::aoTerminarSerie);
    connect(m_remessa.get(), &RemessaDeEmails::SemTls, this, &Janela::aoSemTls);
    connect(m_remessa.get(), &RemessaDeEmails::DestinatariosMudaram, this, [this] { atualizaDestinatarios(0); });
    connect(m_remessa.get(), &RemessaDeEmails::Progresso, this, [this](int feitos, int total) {
        // With 3 done out of 10 the label reads "3 de 10".
        m_progresso->setText(QStringLiteral("%1 de %2").arg(feitos).arg(total));
    });
    setWindowTitle(m_ctx.tituloDoPrograma + QStringLiteral(" - Criação/Envio de E-Mails"));
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("pcEmails"));
    m_paginas->addTab(criaPaginaEmails(), QStringLiteral("&E-mails"));
    m_paginas->addTab(criaPaginaTipos(), QStringLiteral("&Tipos de Mensagens"));
    // Connected only after both tabs exist: adding the first tab already emits currentChanged, and
    // atualizaEstado would then reach for widgets and menus not yet created.
    connect(m_paginas, &QTabWidget::currentChanged, this, &Janela::atualizaEstado);
    auto *layout = new QVBoxLayout(this);
    criaMenus(*layout);
    layout->addWidget(m_paginas);
    m_ctx.emails.AbreTipos();
    // The attachment store belongs to the data module and not to this window, so it is emptied
    // here to start without files of an earlier message.
    m_ctx.emails.cdsArquivosDoParticipante().Esvazia();
    preencheLocaliza();
    SetFrmEmailStatus(ComposicaoDeEmail::Ocioso);
    resize(900, 640);
}

Janela::~TfrmConfigEmailProgramacaoMusical() = default;

// ------------------------------------------------------------------ layout

QPushButton *Janela::botao(const QString &caption, const QString &nome, void (Janela::*acao)())
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, acao);
    return b;
}

// A button that acts only through its drop-down; a click on the button itself says so.
QToolButton *Janela::botaoComSeta(const QString &caption, const QString &aviso,
                                  const QList<std::pair<QString, void (Janela::*)()>> &itens)
{
    auto *b = new QToolButton(this);
    b->setText(caption);
    // This mode separates the arrow from the button face. The arrow opens the menu, and a click on
    // the face still emits clicked, which shows the notice.
    b->setPopupMode(QToolButton::MenuButtonPopup);
    auto *menu = new QMenu(b);
    for (const auto &[texto, acao] : itens)
        menu->addAction(texto, this, acao);
    b->setMenu(menu);
    connect(b, &QToolButton::clicked, this, [this, aviso] { m_ctx.sessao.Mensagens().ShowMessage(aviso); });
    return b;
}

// The menu entries call the same methods as the buttons. Only the recipients and types menus are
// kept as members, because atualizaEstado switches them on and off. The attachment and sending
// menus stay enabled, so methods such as AnexoParaTodos and EnviaTodos check the state themselves.
void Janela::criaMenus(QVBoxLayout &layout)
{
    auto *barra = new QMenuBar(this);
    barra->addMenu(QStringLiteral("Ar&quivo"))->addAction(QStringLiteral("&Sair"), this, &QWidget::close);
    // Every other letter of "Edição" is a command of the window already.
    new ComandosDeEdicao(*barra->addMenu(QStringLiteral("Edi&ção")));
    m_mnuDestinatarios = barra->addMenu(QStringLiteral("&Destinatários"));
    m_mnuDestinatarios->addAction(QStringLiteral("&Participante(s) Cadastrado(s)..."), this, &Janela::AdicionaCadastrados);
    m_mnuDestinatarios->addAction(QStringLiteral("Participantes do &Evento"), this, &Janela::AdicionaParticipantesDoEvento);
    m_mnuDestinatarios->addAction(QStringLiteral("Pessoa &Não Cadastrada..."), this, &Janela::AdicionaOutros);
    m_mnuDestinatarios->addSeparator();
    m_mnuDestinatarios->addAction(QStringLiteral("Remove o &Selecionado"), this, &Janela::RemoveSelecionado);
    m_mnuDestinatarios->addAction(QStringLiteral("Remove &Todos"), this, &Janela::RemoveTodos);
    m_mnuDestinatarios->addAction(QStringLiteral("&Visualiza"), this, &Janela::Visualiza);
    QMenu *anexos = barra->addMenu(QStringLiteral("Anex&os"));
    anexos->addAction(QStringLiteral("Para o &selecionado..."), this, &Janela::AnexoParaSelecionado);
    anexos->addAction(QStringLiteral("Para &todos..."), this, &Janela::AnexoParaTodos);
    anexos->addAction(QStringLiteral("&Remove"), this, &Janela::RemoveAnexo);
    anexos->addAction(QStringLiteral("Remove T&odos"), this, &Janela::RemoveTodosAnexos);
    anexos->addAction(QStringLiteral("Total (&bytes)"), this, &Janela::MostraSomaAnexos);
    QMenu *envia = barra->addMenu(QStringLiteral("Env&ia"));
    envia->addAction(QStringLiteral("&Selecionado"), this, &Janela::EnviaSelecionado);
    envia->addAction(QStringLiteral("&Todos"), this, &Janela::EnviaTodos);
    envia->addAction(QStringLiteral("&Para o envio"), this, &Janela::ParaEnvio);
    m_mnuTipos = barra->addMenu(QStringLiteral("Tipo de mensa&gens"));
    m_mnuTipos->addAction(QStringLiteral("&Novo Tipo de Mensagem"), this, &Janela::NovoTipoDeMensagem);
    m_mnuTipos->addAction(QStringLiteral("&Altera"), this, &Janela::AlteraTipoDeMensagem);
    m_mnuTipos->addAction(QStringLiteral("&Exclui"), this, &Janela::ExcluiTipoDeMensagem);
    m_mnuTipos->addAction(QStringLiteral("&Salva"), this, &Janela::SalvaTipoDeMensagem);
    m_mnuTipos->addAction(QStringLiteral("&Cancela"), this, &Janela::CancelaTipoDeMensagem);
    m_mnuTipos->addSeparator();
    m_mnuTipos->addAction(QStringLiteral("Inclui no Corpo da Mensagem"), this, &Janela::IncluiVariavelNoCorpo);
    m_mnuTipos->addAction(QStringLiteral("Inclui no Assunto"), this, &Janela::IncluiVariavelNoAssunto);
    layout.setMenuBar(barra);
}

QWidget *Janela::criaPaginaEmails()
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("tsEmails"));
    m_assuntoMsg = new QLineEdit(pagina);
    m_assuntoMsg->setObjectName(QStringLiteral("lbledtAssuntoMsg"));
    m_evento = new QLineEdit(pagina);
    m_evento->setObjectName(QStringLiteral("lbledtNomeEvento"));
    // The event is chosen through EscolheEvento, which fills several values at once; typing a name
    // here would leave the others behind.
    m_evento->setReadOnly(true);
    m_escolheEvento = botao(QStringLiteral("..."), QStringLiteral("btbtnEscolheEvento"), &Janela::EscolheEvento);
    m_troca = botao(QStringLiteral("T&roca..."), QStringLiteral("btnTroca"), &Janela::TrocaTipo);
    m_corpoEmail = new QPlainTextEdit(pagina);
    m_corpoEmail->setObjectName(QStringLiteral("mmEmail"));
    m_legendaDestinatarios = new QLabel(QStringLiteral("Destinatários"), pagina);
    m_destinatarios = new QTreeWidget(pagina);
    m_destinatarios->setObjectName(QStringLiteral("lstvwParticipantes"));
    m_destinatarios->setHeaderLabels({QStringLiteral("Nome"), QStringLiteral("E-mail")});
    m_destinatarios->setRootIsDecorated(false);
    // Several rows can be marked, but the commands act on the current row only, because
    // selecionado reads the current item.
    m_destinatarios->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_destinatarios->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Moving to another recipient is what triggers the preview and the attachment list.
    connect(m_destinatarios, &QTreeWidget::currentItemChanged, this, &Janela::aoMudarDeDestinatario);
    m_adiciona = botaoComSeta(QStringLiteral("&Adiciona"),
                              QStringLiteral("Use a seta ao lado do controle para escolher o tipo envio (destinatário "
                                             "selecionado ou todos)"),
                              {{QStringLiteral("Participante(s) Cadastrado(s)..."), &Janela::AdicionaCadastrados},
                               {QStringLiteral("Pessoa Não Cadastrada..."), &Janela::AdicionaOutros}});
    m_remove = botaoComSeta(QStringLiteral("Re&move"),
                            QStringLiteral("Use a seta ao lado do controle para escolher o tipo de remoção (apenas o "
                                           "destinatário selecionado ou todos os destinatários)."),
                            {{QStringLiteral("Selecionado"), &Janela::RemoveSelecionado},
                             {QStringLiteral("Todos"), &Janela::RemoveTodos}});
    m_visualiza = botao(QStringLiteral("&Visualiza"), QStringLiteral("btnVisualiza"), &Janela::Visualiza);
    m_anexos = new QTreeWidget(pagina);
    m_anexos->setObjectName(QStringLiteral("lstvwAnexos"));
    m_anexos->setHeaderLabels({QStringLiteral("Caminho"), QStringLiteral("Tamanho (Bytes)")});
    m_anexos->setRootIsDecorated(false);
    m_anexos->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    const QString avisoDaSeta = QStringLiteral("Use a seta ao lado do controle para escolher o tipo envio (destinatário "
                                               "selecionado ou todos)");
    m_botaoAnexos = botaoComSeta(QStringLiteral("Anexos"), avisoDaSeta,
                                 {{QStringLiteral("Para o selecionado..."), &Janela::AnexoParaSelecionado},
                                  {QStringLiteral("Para todos..."), &Janela::AnexoParaTodos},
                                  {QStringLiteral("Remove"), &Janela::RemoveAnexo},
                                  {QStringLiteral("Remove Todos"), &Janela::RemoveTodosAnexos},
                                  {QStringLiteral("Total (bytes)"), &Janela::MostraSomaAnexos}});
    m_envia = botaoComSeta(QStringLiteral("Envia"), avisoDaSeta,
                           {{QStringLiteral("Selecionado"), &Janela::EnviaSelecionado},
                            {QStringLiteral("Todos"), &Janela::EnviaTodos}});
    m_para = botao(QStringLiteral("Para"), QStringLiteral("btnPara"), &Janela::ParaEnvio);
    m_progresso = new QLabel(pagina);
    m_progresso->setObjectName(QStringLiteral("lblProgresso"));

    auto *comandos = new QHBoxLayout;
    comandos->addWidget(botao(QStringLiteral("&Novo E-mail..."), QStringLiteral("btnNovoEmail"), &Janela::NovoEmail));
    comandos->addWidget(m_troca);
    comandos->addStretch();
    auto *topo = new QGridLayout;
    topo->addWidget(new QLabel(QStringLiteral("Assunto"), pagina), 0, 0);
    topo->addWidget(m_assuntoMsg, 0, 1, 1, 2);
    topo->addWidget(new QLabel(QStringLiteral("Evento relacionado à mensagem"), pagina), 1, 0);
    topo->addWidget(m_evento, 1, 1);
    topo->addWidget(m_escolheEvento, 1, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_adiciona);
    botoes->addWidget(m_remove);
    botoes->addWidget(m_visualiza);
    botoes->addWidget(m_botaoAnexos);
    botoes->addStretch();
    botoes->addWidget(m_progresso);
    botoes->addWidget(m_envia);
    botoes->addWidget(m_para);
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(comandos);
    layout->addLayout(topo);
    const QString corpo = QStringLiteral("Corpo do e-mail");
    m_corpoEmail->setAccessibleName(corpo);  // what its label says, for screen readers too
    layout->addWidget(new QLabel(corpo, pagina));
    // Spare height is shared three to two between the body and the row holding the two lists.
    layout->addWidget(m_corpoEmail, 3);
    layout->addWidget(m_legendaDestinatarios);
    auto *listas = new QHBoxLayout;
    listas->addWidget(m_destinatarios, 3);
    listas->addWidget(m_anexos, 2);
    layout->addLayout(listas, 2);
    layout->addLayout(botoes);
    return pagina;
}

QWidget *Janela::criaPaginaTipos()
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("tsFormatoMsg"));
    m_localiza = new QComboBox(pagina);
    m_localiza->setObjectName(QStringLiteral("dbcbNomeTipoMsg"));
    m_localiza->setPlaceholderText(QStringLiteral("Escolha o tipo de mensagem"));
    // Three cases are ignored. A negative index comes from clearing the list; during an edit the
    // dataset must stay on its pending row; and a name already shown means that mostraTipoAtual
    // itself moved the combo. Without that last test, showing a type would locate and show it
    // again.
    connect(m_localiza, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice < 0 || m_ctx.emails.EditandoTipo() || m_localiza->itemText(indice) == m_nomeTipo->text())
            return;
        m_ctx.emails.LocalizaTipo(m_localiza->itemText(indice));
        mostraTipoAtual();
    });
    m_nomeTipo = new QLineEdit(pagina);
    m_nomeTipo->setObjectName(QStringLiteral("dbedtNomeTipoMsg"));
    m_assuntoTipo = new QLineEdit(pagina);
    m_assuntoTipo->setObjectName(QStringLiteral("dbedtAssuntoTipoMsg"));
    m_corpoTipo = new QPlainTextEdit(pagina);
    m_corpoTipo->setObjectName(QStringLiteral("dbmmCorpoMensagem"));
    // The Tab key writes a tab into the body instead of moving to the next field.
    m_corpoTipo->setTabChangesFocus(false);
    m_variaveis = new QComboBox(pagina);
    m_variaveis->setObjectName(QStringLiteral("cbVariaveis"));
    // The names offered are inserted in the text exactly as listed, so they come from the same
    // catalogue that defines the variables.
    m_variaveis->addItems(CatalogoDeVariaveis::Nomes());
    m_variaveis->setCurrentText(CatalogoDeVariaveis::Padrao());
    m_variavel = botaoComSeta(QStringLiteral("Var&iável"),
                              QStringLiteral("Use a seta ao lado do controle para escolher o destino da variável (corpo do "
                                             "e-mail ou assunto)"),
                              {{QStringLiteral("Inclui no Corpo da Mensagem"), &Janela::IncluiVariavelNoCorpo},
                               {QStringLiteral("Inclui no Assunto"), &Janela::IncluiVariavelNoAssunto}});
    m_variavel->setObjectName(QStringLiteral("JvArwBtnVariavel"));
    m_novoTipo = botao(QStringLiteral("&Novo Tipo de Mensagem"), QStringLiteral("actTipoDeMensagemNovo"),
                       &Janela::NovoTipoDeMensagem);
    m_alteraTipo = botao(QStringLiteral("A&ltera"), QStringLiteral("actTipoDeMensagemAltera"), &Janela::AlteraTipoDeMensagem);
    m_excluiTipo = botao(QStringLiteral("E&xclui"), QStringLiteral("actTipoDeMensagemExclui"), &Janela::ExcluiTipoDeMensagem);
    m_salvaTipo = botao(QStringLiteral("&Salva"), QStringLiteral("actTipoDeMensagemSalva"), &Janela::SalvaTipoDeMensagem);
    m_cancelaTipo = botao(QStringLiteral("&Cancela"), QStringLiteral("actTipoDeMensagemCancela"),
                          &Janela::CancelaTipoDeMensagem);

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {m_novoTipo, m_alteraTipo, m_excluiTipo, m_salvaTipo, m_cancelaTipo})
        botoes->addWidget(b);
    botoes->addStretch();
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Locali&za"), m_localiza);
    campos->addRow(QStringLiteral("Nome do tipo de mensagem"), m_nomeTipo);
    campos->addRow(QStringLiteral("Assunto"), m_assuntoTipo);
    auto *variavel = new QHBoxLayout;
    variavel->addWidget(m_variaveis, 1);
    variavel->addWidget(m_variavel);
    campos->addRow(QStringLiteral("Variáveis"), variavel);
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(botoes);
    layout->addLayout(campos);
    layout->addWidget(new QLabel(QStringLiteral("Corpo da Mensagem"), pagina));
    layout->addWidget(m_corpoTipo, 1);
    return pagina;
}

// ------------------------------------------------------------------ state

int Janela::executa(QDialog &dialogo)
{
    // The dialogs created by this class are run here, so replacing m_executor changes how they are
    // all answered. The value returned is compared with QDialog::Accepted by the callers.
    return m_executor(dialogo);
}

// The status is stored in the composition first, because atualizaEstado reads it from there.
void Janela::SetFrmEmailStatus(quint8 status)
{
    m_composicao.SetFrmEmailStatus(status);
    atualizaEstado();
}

// Works out every control from four facts: the status, the pending type edit, the current page and
// whether a series is running. It keeps no state of its own and can be called at any time after
// construction. Composing on the first page with two recipients enables the send button; once
// sending starts that button goes off and the stop button comes on.
void Janela::atualizaEstado()
{
    const bool compondo = m_composicao.FrmEmailStatus() == ComposicaoDeEmail::Compondo && m_paginas->currentIndex() == 0;
    const bool editandoTipo = m_ctx.emails.EditandoTipo();
    const bool naPaginaDosTipos = m_paginas->currentIndex() == 1;
    m_adiciona->setEnabled(m_composicao.FrmEmailStatus() == ComposicaoDeEmail::Compondo);
    m_escolheEvento->setEnabled(m_composicao.FrmEmailStatus() == ComposicaoDeEmail::Compondo);
    m_assuntoMsg->setReadOnly(m_composicao.FrmEmailStatus() != ComposicaoDeEmail::Compondo);
    m_troca->setEnabled(compondo);
    m_remove->setEnabled(!m_composicao.Destinatarios().isEmpty());
    // The preview needs a current row, whatever the status is.
    m_visualiza->setEnabled(selecionado() >= 0);
    const bool enviando = m_remessa->EmAndamento();
    m_envia->setEnabled(compondo && !enviando && !m_composicao.Destinatarios().isEmpty());
    m_para->setEnabled(enviando);
    m_botaoAnexos->setEnabled(compondo && !enviando);
    // While a type is inserted or changed the page cannot change.
    m_paginas->setTabEnabled(0, !editandoTipo);
    // Picking another type would move the dataset away from the row being edited, so the search
    // combo is locked as well.
    m_localiza->setEnabled(!editandoTipo);
    m_nomeTipo->setReadOnly(!editandoTipo);
    m_assuntoTipo->setReadOnly(!editandoTipo);
    m_corpoTipo->setReadOnly(!editandoTipo);
    m_variavel->setEnabled(editandoTipo);
    m_salvaTipo->setEnabled(editandoTipo);
    m_cancelaTipo->setEnabled(editandoTipo);
    // Creating, changing and deleting need the types page in front and no edit pending; saving and
    // cancelling are the exact opposite on the second point.
    for (QPushButton *b : {m_novoTipo, m_alteraTipo, m_excluiTipo})
        b->setEnabled(!editandoTipo && naPaginaDosTipos);
    m_mnuDestinatarios->setEnabled(m_composicao.FrmEmailStatus() == ComposicaoDeEmail::Compondo && !enviando);
    m_mnuTipos->setEnabled(naPaginaDosTipos);
}

// ------------------------------------------------------------------ e-mails

void Janela::NovoEmail()
{
    // The list holds the recipients still to be served, so the question appears only when some
    // remain. Any answer but yes keeps the current message as it is.
    if (!m_composicao.Destinatarios().isEmpty()
        && m_ctx.sessao.Mensagens().MessageDlg(
               QStringLiteral("Ainda existem destinatário(s) para o(s) qual(is) este e-mail ainda não foi enviado. Deseja "
                              "assim mesmo iniciar um novo e-mail?"),
               MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
               != MessageService::mrYes)
        return;
    m_composicao.NovoEmail();
    m_corpoEmail->clear();
    m_assuntoMsg->clear();
    m_evento->clear();
    atualizaDestinatarios(-1);
    // The status changes before the type is chosen: EscolheEvento offers the performers only while
    // composing, and escolheTipo itself goes back to idle when the user gives up with an empty
    // body.
    SetFrmEmailStatus(ComposicaoDeEmail::Compondo);
    escolheTipo();
    // A message to the program's support goes to the support mailbox by itself.
    const int suporte = m_composicao.IncluiSuporte(m_assuntoMsg->text());
    // A negative result means there is no support recipient to select. The check needs the
    // subject, which escolheTipo has just filled in.
    if (suporte >= 0)
        atualizaDestinatarios(suporte);
}

// The recipients stay. Only the text is replaced, and escolheTipo draws the preview again for the
// first of them.
void Janela::TrocaTipo()
{
    escolheTipo();
}

// Shared by a new e-mail and by a change of type. It returns true only when a type was loaded into
// the editors. The values are asked for at the end, from the text the editor then shows.
bool Janela::escolheTipo()
{
    TfrmEscolheTipoMensagem dialogo(m_ctx.emails, this);
    if (executa(dialogo) != QDialog::Accepted || dialogo.CodigoEscolhido() == 0) {
        // Giving up with a blank body means nothing was being written, so the window goes idle.
        // With text present this was a change of type, and the message goes on unchanged.
        if (m_corpoEmail->toPlainText().trimmed().isEmpty())
            SetFrmEmailStatus(ComposicaoDeEmail::Ocioso);
        return false;
    }
    m_corpoEmail->clear();
    if (!m_composicao.EscolheTipo(dialogo.CodigoEscolhido()))
        return false;
    m_assuntoMsg->setText(m_composicao.Assunto());
    m_corpoEmail->setPlainText(m_composicao.Corpo());
    m_corpoEmail->setReadOnly(false);
    // Selecting the first recipient replaces the raw template just shown with that person's
    // version.
    if (!m_composicao.Destinatarios().isEmpty())
        atualizaDestinatarios(0);
    pedeValoresDoCorpo();
    m_corpoEmail->moveCursor(QTextCursor::Start);
    return true;
}

// The dialogs the body, as it now shows, asks for: the event, the amount,
// the team and its period.
void Janela::pedeValoresDoCorpo()
{
    // A window opened from the tree already has its event, so the event dialog is skipped. That
    // dialog would also have offered the performers of a music programme, which is why the other
    // branch makes the offer directly. If the tree's event was not found its code is still 0, and
    // the dialog opens as usual.
    const ComposicaoDeEmail::Pedidos pedidos = ComposicaoDeEmail::DialogosDoCorpo(m_corpoEmail->toPlainText());
    // An e-mail opened on an event of the tree is about that event already.
    if (pedidos.evento && !(m_origemArvore && m_composicao.Valores().codEvento > 0))
        EscolheEvento();
    else if (m_origemArvore && m_composicao.TipoEmail() == TdmEmails::ProgramacaoMusical)
        programaMusical();
    pedeValorEEscala(pedidos);
}

// Serves the letters, whose text comes from outside the window. The answers go into the same
// values as for an e-mail, and the event is asked for whenever the text needs one, even if one was
// chosen before.
void Janela::PedeValoresDaCarta(const QString &texto)
{
    const ComposicaoDeEmail::Pedidos pedidos = ComposicaoDeEmail::DialogosDoCorpo(texto);
    if (pedidos.evento)
        EscolheEvento();
    pedeValorEEscala(pedidos);
}

// The amount dialog opens with the present value, and cancelling it keeps that value. The schedule
// questions come afterwards and do not depend on the answer.
void Janela::pedeValorEEscala(const ComposicaoDeEmail::Pedidos &pedidos)
{
    if (pedidos.valor) {
        TfrmValor valor(m_composicao.Valores().valorMoeda, this);
        if (executa(valor) == QDialog::Accepted)
            m_composicao.Valores().valorMoeda = valor.Valor();
    }
    if (pedidos.escala)
        escolheEscala();
}

void Janela::escolheEscala()
{
    ValoresDaMensagem &valores = m_composicao.Valores();
    TfrmEscolheEquipeEMail equipe(m_ctx.emails.Equipes(), this);
    const int resposta = executa(equipe);
    // The team chosen stays even when the dialog is cancelled; its name only on "OK".
    if (equipe.CodigoEscolhido() != -9999)
        valores.codEquipe = equipe.CodigoEscolhido();
    if (resposta == QDialog::Accepted)
        valores.nomeDaEquipe = equipe.NomeEscolhido();
    // The period is asked for even when the team dialog was cancelled. Both ends change together,
    // or neither does.
    TfrmEscolhePeriodoEMail periodo(m_ctx.clock.Today(), this);
    if (executa(periodo) == QDialog::Accepted) {
        valores.inicioDaEscala = periodo.Inicio();
        valores.fimDaEscala = periodo.Fim();
    }
}

// Repeats until an event is chosen or the user agrees to do it later. The events are read once,
// before the loop, so each round shows the same list.
void Janela::EscolheEvento()
{
    const JetRecordset eventos = m_ctx.emails.Eventos();
    for (;;) {
        // A fresh settings object only carries the chooser's answer back. Creating it in each
        // round prevents an earlier answer from counting again, and the program's own settings in
        // m_ctx are not touched.
        TMainSettings escolha;
        TfrmIncluiFilho chooser(escolha, m_ctx.tituloDoPrograma, this);
        chooser.SetTituloEntidade(QStringLiteral(" Escolha o evento "));
        chooser.SetLista(eventos, QStringLiteral("Codigo"), QStringLiteral("Nome"));
        executa(chooser);
        // The choice is read from the settings object and not from the dialog's result.
        if (escolha.EscolheuEntidade()) {
            escolheEventoPeloCodigo(eventos, escolha.CodEntidadeFilha());
            // The preview is redrawn only if the body uses event variables. The comparison is in
            // capitals, so <...DoEvento> becomes <...DOEVENTO> and matches "EVENTO>" however it
            // was typed.
            if (!m_composicao.Destinatarios().isEmpty() && m_composicao.Corpo().toUpper().contains(QStringLiteral("EVENTO>")))
                atualizaDestinatarios(0);
            // The status test matters for letters, which can ask for an event while no e-mail is
            // being written; no recipients are offered then.
            if (m_composicao.FrmEmailStatus() == ComposicaoDeEmail::Compondo
                && m_composicao.TipoEmail() == TdmEmails::ProgramacaoMusical)
                programaMusical();
            return;
        }
        // Yes means "later" and leaves without an event; any other answer opens the chooser again.
        if (m_ctx.sessao.Mensagens().MessageDlg(
                QStringLiteral("Se esta mensagem contiver alguma variável relacionada com algum evento (do tipo "
                               "<...DoEvento>), você deverá escolher algum evento para ela possa ser substituída, na "
                               "montagem do e-mail por sua informações. Você poderá fazer isto agora ou posteriormente, "
                               "apertando o botão \"...\" ao lado da caixa de texto com o título \"Evento relacionado à "
                               "mensagem\". Deseja fazê-lo posteriormente?"),
                MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
            == MessageService::mrYes)
            return;
    }
}

// Copies the event's data into the composer's values and shows its name. A code that is not in the
// list changes nothing, so the former event stays. The fixed columns are those of
// TdmEmails::Eventos: 1 name, 2 agenda name, 3 type and 4 start.
void Janela::escolheEventoPeloCodigo(const JetRecordset &eventos, int codigo)
{
    for (int r = 0; r < eventos.RecordCount(); ++r) {
        if (eventos.value(r, 0).toInt() != codigo)
            continue;
        ValoresDaMensagem &v = m_composicao.Valores();
        const QDateTime inicio = StoredDate::wallClock(eventos.value(r, 4));
        v.codEvento = codigo;
        v.nomeDoEvento = eventos.text(r, 1);
        v.nomeDoEventoParaAgenda = eventos.text(r, 2);
        v.nomeDoTipoDeEvento = eventos.text(r, 3);
        v.localDoEvento = m_ctx.emails.LocalDoEvento(codigo);
        v.dataDoEventoDateTime = inicio;
        // Capital MM is the month, lower case would be minutes. A start on 24 December 2023 at
        // 19:30 gives "24/12/2023" here and "19:30" in the next field.
        v.dataDoEvento = inicio.date().toString(QStringLiteral("dd/MM/yyyy"));
        v.horaDoEvento = U_OV_VarConversion::TimeToStrHour5(inicio);
        v.liturgiaDoEvento = liturgiaDoEvento(m_ctx.settings, codigo);
        m_evento->setText(v.nomeDoEvento);
    }
}

// Runs in fixed stages: the event must be known, a chooser supplies a query, its rows become
// recipients, refused addresses are listed, and finally the user may check for missing data. An
// empty query means the user cancelled and ends it before anything changes.
void Janela::AdicionaCadastrados()
{
    if (m_composicao.FrmEmailStatus() != ComposicaoDeEmail::Compondo)
        return;
    MessageService &mensagens = m_ctx.sessao.Mensagens();
    // The test uses the text on the screen and the event field, because the preview that follows
    // an inclusion needs the event's values.
    if (m_composicao.FaltaEvento(m_corpoEmail->toPlainText(), m_evento->text())) {
        mensagens.ShowMessage(QStringLiteral("Antes de adicionar qualquer participante você precisa escolher o evento!"));
        return;
    }
    std::optional<EscolhaDeDestinatarios::Consulta> consulta;
    // A chooser supplied from outside brings its own statement, values and acceptance filter.
    // Without one, a plain list picks a single person and the query is built here by code, with an
    // empty filter.
    if (m_ctx.destinatarios) {
        consulta = m_ctx.destinatarios->EscolheDestinatarios(this);
    } else {
        TMainSettings escolha;
        TfrmIncluiFilho chooser(escolha, m_ctx.tituloDoPrograma, this);
        chooser.SetTituloEntidade(QStringLiteral(" Escolha a pessoa "));
        chooser.SetLista(m_ctx.emails.PessoasComEmail(), QStringLiteral("Codigo"), QStringLiteral("Nome"));
        executa(chooser);
        if (escolha.EscolheuEntidade())
            consulta = EscolhaDeDestinatarios::Consulta{TdmEmails::SQLDestinatariosEmail(QStringLiteral("Codigo = :codigo")),
                                                        {{QStringLiteral("codigo"), escolha.CodEntidadeFilha()}}, {}};
    }
    if (!consulta)
        return;
    QStringList avisos;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // While the rows are taken in, aoMudarDeDestinatario draws no preview. The flag is
        // released before atualizaDestinatarios, whose selection of the first row has to draw one.
        m_semPrevia = true;
        avisos = m_composicao.IncluiCadastrados(m_ctx.emails.DestinatariosEmail(consulta->sql, consulta->valores),
                                                consulta->aceita);
        m_semPrevia = false;
        QApplication::restoreOverrideCursor();
    }
    // The list starts with two lines, a title and a blank, so a size above 2 means at least one
    // refused address: two refusals make four lines.
    QStringList invalidos{QStringLiteral("Participante(s) com e-mail(s) inexistente(s) ou inválido(s):"), QString()};
    for (const QString &aviso : avisos) {
        // The indented dash marks a refused address. Those are gathered into one dialog, while
        // other notices are shown one by one.
        if (aviso.startsWith(QStringLiteral("   - ")))
            invalidos << aviso;
        else
            mensagens.ShowMessage(aviso);
    }
    atualizaDestinatarios(m_composicao.Destinatarios().isEmpty() ? -1 : 0);
    if (invalidos.size() > 2) {
        TfrmMostraTexto lista(nullptr, this);
        lista.SetTexto(invalidos.join(u'\n'));
        executa(lista);
    }
    if (mensagens.MessageDlg(
            QStringLiteral("Você poderá agora verificar se existe alguma informação não cadastrada que não aparecerá no "
                           "corpo do e-mail. Com base nesta informação, você deverá completar as informações não "
                           "existentes antes de enviar os e-mails ou excluir os destinatários com ausência de alguma "
                           "informação existente no e-mail da lista de destinatários. Deseja realizar esta verificação "
                           "neste momento?"),
            MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return;
    const QStringList faltantes = m_composicao.Verifica();
    mostraPrevia(selecionado());
    // Up to two lines are taken as nothing missing; only a longer report brings the warning and
    // the full list.
    if (faltantes.size() <= 2)
        return;
    mensagens.ShowMessage(
        QStringLiteral("Algumas informações não puderam ser substituídas por falta de sua presença no cadastro de "
                       "pessoas. Você verá a lista completa em seguida. A não ser que esteja enviando algum e-mail com "
                       "informações que deverão ser enviadas para seus usuários para que sejam alteradas ou completadas "
                       "com finalidades como recadastramento, não deixe de verificar esta lista pois você poderá estar "
                       "enviando documentos incompletos para seus destinatários."));
    TfrmVisualizaMemo memo(nullptr, m_ctx.tituloDoPrograma, this);
    memo.SetTexto(faltantes.join(u'\n'));
    executa(memo);
}

// Adds a person who is not in the registry, from a typed name and address. The same event test
// applies as for registered people, because selecting the first row afterwards draws a preview.
void Janela::AdicionaOutros()
{
    if (m_composicao.FaltaEvento(m_corpoEmail->toPlainText(), m_evento->text())) {
        m_ctx.sessao.Mensagens().ShowMessage(
            QStringLiteral("Antes de adicionar qualquer participante você precisa escolher o evento!"));
        return;
    }
    TfrmDestinatario dialogo(this);
    if (executa(dialogo) != QDialog::Accepted)
        return;
    ComposicaoDeEmail::Destinatario d;
    d.nome = dialogo.Nome();
    m_composicao.IncluiDestinatario(d, dialogo.Email());
    atualizaDestinatarios(0);
}

void Janela::RemoveSelecionado()
{
    const int indice = selecionado();
    if (indice < 0 || m_composicao.FrmEmailStatus() != ComposicaoDeEmail::Compondo)
        return;
    // The composition is changed first and the visible list is then rebuilt from it. Removing
    // index 2 selects row 1, while removing index 0 selects the new row 0.
    m_composicao.RemoveDestinatario(indice);
    // The row before the removed one (the first when the first went).
    atualizaDestinatarios(m_composicao.Destinatarios().isEmpty() ? -1 : std::max(0, indice - 1));
}

// Selecting -1 leaves no current row and empties the attachment view. The subject, the body and
// the status stay, so new recipients can be added to the same message.
void Janela::RemoveTodos()
{
    m_composicao.RemoveTodos();
    atualizaDestinatarios(-1);
}

// Draws the preview even when the row has not changed, a case aoMudarDeDestinatario skips. That
// shows the effect of text typed or values chosen since.
void Janela::Visualiza()
{
    mostraPrevia(selecionado());
}

void Janela::aoMudarDeDestinatario()
{
    const int indice = selecionado();
    // The last index shown is remembered, so a signal for the same row does not draw again. While
    // m_semPrevia is set nothing is drawn or remembered, but the controls are still brought up to
    // date.
    if (!m_semPrevia && indice != m_ultimoMostrado) {
        m_ultimoMostrado = indice;
        mostraPrevia(indice);
        mostraAnexos(indice);
    }
    atualizaEstado();
}

// The row number is used directly as an index into the composition's recipients. That holds
// because atualizaDestinatarios fills the list in the same order; sorting the view would break it.
// With no current row the result is -1.
int Janela::selecionado() const
{
    QTreeWidgetItem *item = m_destinatarios->currentItem();
    return item ? m_destinatarios->indexOfTopLevelItem(item) : -1;
}

// Rebuilds the visible list from the composition and selects the given row; -1 or a row out of
// range selects none. Call it after each change to the recipients, because other methods turn rows
// into recipient indexes.
void Janela::atualizaDestinatarios(int selecionar)
{
    // No row has index -2, so the next selection always counts as new. Without the reset, a
    // different person now standing in row 0 would keep the former preview.
    m_ultimoMostrado = -2;
    m_semPrevia = true;
    m_destinatarios->clear();
    for (const ComposicaoDeEmail::Destinatario &d : m_composicao.Destinatarios())
        m_destinatarios->addTopLevelItem(new QTreeWidgetItem({d.nome, d.email}));
    m_legendaDestinatarios->setText(m_composicao.LegendaDestinatarios());
    // Previews are allowed again just before the selection, whose change signal then shows the
    // text and the attachments of the chosen row.
    m_semPrevia = false;
    if (selecionar >= 0 && selecionar < m_destinatarios->topLevelItemCount())
        m_destinatarios->setCurrentItem(m_destinatarios->topLevelItem(selecionar));
    else
        m_anexos->clear();
    atualizaEstado();
}

// Needs a recipient and a chosen type. Subject and body are worked out together for that
// recipient, and a database error is shown as a message, leaving the editors as they were.
void Janela::mostraPrevia(int indice)
{
    if (indice < 0 || m_composicao.CodTipoEmail() == 0)
        return;
    // In a blank type the body typed by the user is itself the model. It is stored before the
    // replacement and not overwritten afterwards, so its variables stay visible. For the other
    // kinds the editor receives the replaced text.
    if (m_composicao.TipoEmail() == TdmEmails::EmBranco)
        m_composicao.SetCorpoDigitado(m_corpoEmail->toPlainText());
    try {
        const SubstituicaoDeVariaveis::Texto texto = m_composicao.SubstituiVariaveis(indice);
        m_assuntoMsg->setText(texto.assunto);
        if (m_composicao.TipoEmail() != TdmEmails::EmBranco)
            m_corpoEmail->setPlainText(texto.corpo);
        m_corpoEmail->moveCursor(QTextCursor::Start);
    } catch (const DbError &e) {
        m_ctx.sessao.Mensagens().ShowMessage(e.message());
    }
}

// ------------------------------------------------------------------ message types

void Janela::preencheLocaliza()
{
    m_localiza->clear();
    m_localiza->addItems(m_ctx.emails.NomesDosTipos());
    // No type is chosen after a refill, so the placeholder shows; the combo's handler ignores the
    // negative index.
    m_localiza->setCurrentIndex(-1);
}

// The name field is filled before the combo moves, because the combo's handler compares with it to
// see that nothing needs loading. An empty table gives blank fields and no selection.
void Janela::mostraTipoAtual()
{
    const TdmEmails::TipoDeMensagem tipo = m_ctx.emails.TipoAtual();
    m_nomeTipo->setText(tipo.nome);
    m_assuntoTipo->setText(tipo.assunto);
    m_corpoTipo->setPlainText(tipo.corpo);
    if (!m_ctx.emails.EditandoTipo())
        m_localiza->setCurrentIndex(m_localiza->findText(tipo.nome));
}

// The present status is remembered before it is replaced, so an e-mail being composed can go on
// when the edit ends. The types page comes to the front before the status update locks the other
// tab.
void Janela::comecaEdicaoDeTipo(bool inserindo)
{
    m_composicao.LembraStatus();
    m_composicao.SetEstavaCriandoEmail(m_composicao.FrmEmailStatus() == ComposicaoDeEmail::Compondo);
    m_paginas->setCurrentIndex(1);
    // The fields may still show the type looked at before, so a new one starts with them cleared.
    if (inserindo) {
        m_nomeTipo->clear();
        m_assuntoTipo->clear();
        m_corpoTipo->clear();
    }
    SetFrmEmailStatus(inserindo ? ComposicaoDeEmail::InserindoTipo : ComposicaoDeEmail::EditandoTipo);
    m_nomeTipo->setFocus();
}

// Goes back to the status stored by comecaEdicaoDeTipo: composing if a message was open, idle
// otherwise.
void Janela::terminaEdicaoDeTipo()
{
    SetFrmEmailStatus(m_composicao.FrmEmailStatusAnterior());
}

// The pending edit is tested first, so a second command cannot start another insertion over it. If
// the data module refuses, the page does not change.
void Janela::NovoTipoDeMensagem()
{
    if (!m_ctx.emails.EditandoTipo() && m_ctx.emails.NovoTipo())
        comecaEdicaoDeTipo(true);
}

// Protected types are refused inside the data module, which also tells the user; the page enters
// edit mode only after it agrees.
void Janela::AlteraTipoDeMensagem()
{
    if (!m_ctx.emails.EditandoTipo() && m_ctx.emails.AlteraTipo())
        comecaEdicaoDeTipo(false);
}

// A refusal, a "no" to the confirmation and a failed deletion all end here without touching the
// page. After a success the dataset has been read again, so both the names and the fields are
// refreshed.
void Janela::ExcluiTipoDeMensagem()
{
    if (m_ctx.emails.EditandoTipo() || !m_ctx.emails.ExcluiTipo())
        return;
    preencheLocaliza();
    mostraTipoAtual();
    atualizaEstado();
}

// The edit ends only after a successful save. A blank field or a repeated name returns early, with
// the typed text still in the fields for correction.
void Janela::SalvaTipoDeMensagem()
{
    if (!m_ctx.emails.EditandoTipo())
        return;
    // Builds an action that brings the types page forward before focusing the field. The data
    // module runs it when it refuses that field.
    const auto foca = [this](QWidget *campo) {
        return [this, campo] {
            m_paginas->setCurrentIndex(1);
            campo->setFocus();
        };
    };
    // Members are filled by position: here name, subject, body, but the focus actions below go as
    // name, body, subject. The code and Sistema stay empty because SalvaTipo does not read them.
    const TdmEmails::TipoDeMensagem digitado{0, m_nomeTipo->text(), m_assuntoTipo->text(), m_corpoTipo->toPlainText(),
                                             QString()};
    try {
        if (!m_ctx.emails.SalvaTipo(digitado, {foca(m_nomeTipo), foca(m_corpoTipo), foca(m_assuntoTipo)}))
            return;
    } catch (const SilentAbort &) {
        return;
    }
    // A new or changed name alters the list and its order, so the combo is refilled before the
    // saved type is shown in it.
    preencheLocaliza();
    mostraTipoAtual();
    terminaEdicaoDeTipo();
}

// The e-mail being written when the type was opened stays being written.
void Janela::CancelaTipoDeMensagem()
{
    if (!m_ctx.emails.EditandoTipo())
        return;
    // The dataset leaves its edit state first; only then does mostraTipoAtual read the stored
    // values and move the combo.
    m_ctx.emails.CancelaTipo();
    mostraTipoAtual();
    terminaEdicaoDeTipo();
}

// The name goes in at the cursor and replaces a selection. The test is needed because the types
// menu stays enabled on its page even when the fields are read-only.
void Janela::IncluiVariavelNoCorpo()
{
    if (m_ctx.emails.EditandoTipo())
        m_corpoTipo->insertPlainText(m_variaveis->currentText());
}

// Same rule as for the body, but at the cursor of the subject line.
void Janela::IncluiVariavelNoAssunto()
{
    if (m_ctx.emails.EditandoTipo())
        m_assuntoTipo->insert(m_variaveis->currentText());
}

// ------------------------------------------------------------------ window

void Janela::closeEvent(QCloseEvent *event)
{
    // Both questions come before anything is changed, so refusing the second one also leaves a
    // pending type edit intact. Ignoring the event keeps the window open.
    MessageService &mensagens = m_ctx.sessao.Mensagens();
    const auto pergunta = [&mensagens](const QString &texto) {
        return mensagens.MessageDlg(texto, MessageService::DlgType::Confirmation,
                                    MessageService::mbYes | MessageService::mbNo)
               == MessageService::mrYes;
    };
    if (m_ctx.emails.EditandoTipo()
        && !pergunta(QStringLiteral("Existem um tipo de mensagem em estado de edição. Caso feche esta tela agora perderá "
                                    "as informações digitadas. Deseja sair assim mesmo?"))) {
        event->ignore();
        return;
    }
    if (!m_composicao.Destinatarios().isEmpty()
        && !pergunta(QStringLiteral("Ainda existem destinatário(s) para o(s) qual(is) o e-mail corrente ainda não foi "
                                    "enviado. Deseja sair assim mesmo?"))) {
        event->ignore();
        return;
    }
    // The dataset belongs to the data module, so the pending row is cancelled here rather than
    // left in edit state after the window closes.
    if (m_ctx.emails.EditandoTipo())
        CancelaTipoDeMensagem();
    // A series on its way stops; the connection closes with the window.
    m_remessa->Para();
    m_remessa->Fecha();
    event->accept();
}

void Janela::keyPressEvent(QKeyEvent *event)
{
    // F1 is taken only when a help action was supplied; otherwise it follows the normal path of
    // the base class like any other key.
    if (event->key() == Qt::Key_F1 && m_ctx.abreAjuda) {
        m_ctx.abreAjuda();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ------------------------------------------------------------------ event performers

void Janela::UsaEvento(int codEvento)
{
    // Called when the window is opened for an event of the tree. The flag makes pedeValoresDoCorpo
    // skip the event dialog, provided that the event is found and its code stored.
    m_origemArvore = true;
    escolheEventoPeloCodigo(m_ctx.emails.Eventos(), codEvento);
}

// Does nothing until an event is chosen, since code 0 means none. Unlike programaMusical it adds
// only the people, without their song files and without asking first.
void Janela::AdicionaParticipantesDoEvento()
{
    if (m_composicao.Valores().codEvento <= 0)
        return;
    if (m_composicao.FaltaEvento(m_corpoEmail->toPlainText(), m_evento->text())) {
        m_ctx.sessao.Mensagens().ShowMessage(
            QStringLiteral("Antes de adicionar qualquer participante você precisa escolher o evento!"));
        return;
    }
    m_semPrevia = true;
    const QStringList avisos =
        m_composicao.IncluiParticipantesDoEvento(m_ctx.emails.ParticipantesLocaisDoEvento(m_composicao.Valores().codEvento));
    // Previews come back on before the list is rebuilt, so the first recipient's text is drawn
    // once, after the inclusion is complete.
    m_semPrevia = false;
    for (const QString &aviso : avisos)
        m_ctx.sessao.Mensagens().ShowMessage(aviso);
    atualizaDestinatarios(m_composicao.Destinatarios().isEmpty() ? -1 : 0);
}

// The music programme: the event's performers as recipients, each with his song files.
void Janela::programaMusical()
{
    MessageService &mensagens = m_ctx.sessao.Mensagens();
    if (mensagens.MessageDlg(QStringLiteral("Deseja incluir os participantes que executarão as músicas neste evento na "
                                            "lista de destinatários?"),
                             MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // One reading of the performers serves both steps, so the files are attached for the same
    // people who were just included.
    const JetRecordset participantes = m_ctx.emails.ParticipantesLocaisDoEvento(m_composicao.Valores().codEvento);
    m_semPrevia = true;
    QStringList avisos = m_composicao.IncluiParticipantesDoEvento(participantes);
    avisos << m_composicao.AnexaProgramacao(participantes);
    m_semPrevia = false;
    // The wait cursor is taken off before the notices, which wait for the user.
    QApplication::restoreOverrideCursor();
    for (const QString &aviso : avisos)
        mensagens.ShowMessage(aviso);
    atualizaDestinatarios(m_composicao.Destinatarios().isEmpty() ? -1 : 0);
    // Selecting the first recipient has already filled the attachment view, so its first file can
    // become the current one.
    if (m_anexos->topLevelItemCount() > 0)
        m_anexos->setCurrentItem(m_anexos->topLevelItem(0));
}

// ------------------------------------------------------------------ attachments

void Janela::mostraAnexos(int indice)
{
    // Rebuilds the view from the store for one recipient, matched by name and address together. A
    // negative or outdated index only clears it.
    m_anexos->clear();
    if (indice < 0 || indice >= m_composicao.Destinatarios().size())
        return;
    const ComposicaoDeEmail::Destinatario &d = m_composicao.Destinatarios().at(indice);
    for (const ArquivosDoParticipante::Anexo &a : m_ctx.emails.cdsArquivosDoParticipante().DoDestinatario(d.nome, d.email)) {
        const QFileInfo arquivo(a.caminhoArquivo);
        // A file that has been moved or deleted since it was attached is reported and left out of
        // the view.
        if (!arquivo.exists()) {
            m_ctx.sessao.Mensagens().ShowMessage(
                QStringLiteral("O arquivo \"%1\" não foi encontrado, tendo sido movido ou excluído. Desta forma não pôde "
                               "ser adicionado aos anexos de \"%2\".")
                    .arg(a.caminhoArquivo, d.nome));
            continue;
        }
        m_anexos->addTopLevelItem(new QTreeWidgetItem({a.caminhoArquivo, QString::number(arquivo.size())}));
    }
}

// Attaches one chosen file to the current recipient. Cancelling the file dialog gives an empty
// path and changes nothing. The same path for the same name and address is refused with a message,
// so a recipient has a file at most once through this command.
void Janela::AnexoParaSelecionado()
{
    const int indice = selecionado();
    if (indice < 0 || m_composicao.FrmEmailStatus() != ComposicaoDeEmail::Compondo)
        return;
    const QString caminho =
        m_ctx.sessao.Mensagens().OpenFileName(QStringLiteral("Quorvelle - Escolha de arquivo anexo"), QString(), QString());
    if (caminho.isEmpty())
        return;
    const ComposicaoDeEmail::Destinatario &d = m_composicao.Destinatarios().at(indice);
    ArquivosDoParticipante &store = m_ctx.emails.cdsArquivosDoParticipante();
    if (store.JaTem(d.nome, d.email, caminho)) {
        m_ctx.sessao.Mensagens().ShowMessage(
            QStringLiteral("O arquivo \"%1\" já foi adicionado para o participante \"%2\"!").arg(caminho, d.nome));
        return;
    }
    store.Inclui({-9999, caminho, d.codigo, d.nome, d.email});
    // The view is filled again from the store, not extended by hand, so it also shows the file's
    // size as found on disk.
    mostraAnexos(indice);
    m_anexos->setCurrentItem(m_anexos->topLevelItem(m_anexos->topLevelItemCount() - 1));
}

// The file is chosen once and given to each recipient who lacks it. With three recipients, one of
// whom already has it, two entries are added and no message is shown for the third.
void Janela::AnexoParaTodos()
{
    if (m_composicao.Destinatarios().isEmpty() || m_composicao.FrmEmailStatus() != ComposicaoDeEmail::Compondo)
        return;
    const QString caminho =
        m_ctx.sessao.Mensagens().OpenFileName(QStringLiteral("Quorvelle - Escolha de arquivo anexo"), QString(), QString());
    if (caminho.isEmpty())
        return;
    ArquivosDoParticipante &store = m_ctx.emails.cdsArquivosDoParticipante();
    for (const ComposicaoDeEmail::Destinatario &d : m_composicao.Destinatarios()) {
        if (!store.JaTem(d.nome, d.email, caminho))
            store.Inclui({-9999, caminho, d.codigo, d.nome, d.email});
    }
    mostraAnexos(selecionado());
}

// Name, address and path must all match, so the same file stays attached for the other recipients.
// The file on disk is not touched.
void Janela::RemoveAnexo()
{
    const int indice = selecionado();
    QTreeWidgetItem *item = m_anexos->currentItem();
    if (indice < 0 || !item)
        return;
    const ComposicaoDeEmail::Destinatario d = m_composicao.Destinatarios().at(indice);
    const QString caminho = item->text(0);
    m_ctx.emails.cdsArquivosDoParticipante().Remove([&](const ArquivosDoParticipante::Anexo &a) {
        return a.nomeParticipante == d.nome && a.emailParticipante == d.email && a.caminhoArquivo == caminho;
    });
    mostraAnexos(indice);
    if (m_anexos->topLevelItemCount() > 0)
        m_anexos->setCurrentItem(m_anexos->topLevelItem(m_anexos->topLevelItemCount() - 1));
}

// "All" means all files of the current recipient: the condition leaves out the path but keeps name
// and address, so the others keep theirs.
void Janela::RemoveTodosAnexos()
{
    const int indice = selecionado();
    if (indice < 0)
        return;
    const ComposicaoDeEmail::Destinatario d = m_composicao.Destinatarios().at(indice);
    m_ctx.emails.cdsArquivosDoParticipante().Remove([&](const ArquivosDoParticipante::Anexo &a) {
        return a.nomeParticipante == d.nome && a.emailParticipante == d.email;
    });
    m_anexos->clear();
}

// Adds up the files in the view, that is, those of the current recipient. Sizes are read from disk
// at this moment, and a file that has disappeared counts as 0. The 64-bit total also holds sums
// above 2 GB.
void Janela::MostraSomaAnexos()
{
    qint64 total = 0;
    for (int i = 0; i < m_anexos->topLevelItemCount(); ++i)
        total += QFileInfo(m_anexos->topLevelItem(i)->text(0)).size();
    m_ctx.sessao.Mensagens().ShowMessage(QStringLiteral("O tamanho total dos anexos é de %1 Bytes").arg(total));
}

// ------------------------------------------------------------------ sending

// The permission, the account of the logged user and, once per run, his password.
bool Janela::preparaEnvio()
{
    // Runs before each send and returns false when the permission is missing or the password
    // dialog is cancelled. The account is read from the database every time, so changes to it take
    // effect on the next send.
    if (!m_ctx.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Comunicação - Enviar e-mails")))
        return false;
    const TdmEmails::ContaDoUsuario conta = m_ctx.emails.LeConta(m_ctx.sessao.UserNameLogado());
    // Used when no shared credentials were supplied. Being static, it outlives the call and the
    // window, so the password is still asked only once per run.
    static CredenciaisDoEmail semDono;
    CredenciaisDoEmail &credenciais = m_ctx.credenciais ? *m_ctx.credenciais : semDono;
    // An account without login never opens the dialog. For the others the flag is set on
    // acceptance, and later sends reuse the stored password.
    if (conta.autentica && !credenciais.jaAutenticou) {
        TfrmAutenticaEmail senha(this);
        if (executa(senha) != QDialog::Accepted)
            return false;
        credenciais.senha = senha.Senha();
        credenciais.jaAutenticou = true;
    }
    ConexaoSmtp::Conta smtp;
    // The server text is "host" or "host:port". "mail.example:587" gives that host and port 587,
    // while a text without a colon gives port 25. Port 465 selects SMTPS, where TLS starts with
    // the connection.
    smtp.servidor = conta.smtp.section(u':', 0, 0).trimmed();
    smtp.porta = conta.smtp.contains(u':') ? conta.smtp.section(u':', 1).toInt() : 25;
    smtp.smtps = smtp.porta == 465;
    smtp.autentica = conta.autentica;
    smtp.usuario = conta.login;
    // The password is handed over only when the account asks for a login.
    smtp.senha = conta.autentica ? credenciais.senha : QString();
    // The names are kept in lower case, so the user's earlier consent is found however the server
    // is written in the account.
    smtp.semTlsPermitido = credenciais.servidoresSemTls.contains(smtp.servidor.toLower());
    m_remessa->SetConta(smtp, conta.email, conta.nomeOrigem);
    return true;
}

// The conditions are tested in order, with preparaEnvio last because it may open the password
// dialog; nobody is asked for a password when there is nothing to send.
void Janela::EnviaSelecionado()
{
    const int indice = selecionado();
    if (indice < 0 || m_composicao.FrmEmailStatus() != ComposicaoDeEmail::Compondo || m_remessa->EmAndamento()
        || !preparaEnvio())
        return;
    // Tells aoSemTls which command to repeat if the user accepts a connection without TLS.
    m_repeteTodos = false;
    // Set only after the dialogs of preparaEnvio are over. It is taken off again by aoEnviar or
    // aoSemTls.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_remessa->EnviaSelecionado(indice);
    atualizaEstado();
}

// Starts the series at the first recipient, under the same conditions as a single send. No wait
// cursor is set, and atualizaEstado turns on the stop button while the series runs.
void Janela::EnviaTodos()
{
    if (m_composicao.Destinatarios().isEmpty() || m_composicao.FrmEmailStatus() != ComposicaoDeEmail::Compondo
        || m_remessa->EmAndamento() || !preparaEnvio())
        return;
    m_repeteTodos = true;
    m_remessa->EnviaTodos(0);
    atualizaEstado();
}

// Only passes on the request to stop; the closing messages come from aoTerminarSerie when the
// sender reports the end.
void Janela::ParaEnvio()
{
    m_remessa->Para();
}

void Janela::aoEnviar(int indice, bool enviado, const QString &motivo)
{
    // The test avoids removing a cursor that was never set, since only the single send sets one
    // here. It comes before the messages, which wait for the user.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    atualizaEstado();
    if (!enviado) {
        // A failure without a reason is passed over silently, with the recipients untouched.
        if (!motivo.isEmpty())
            m_ctx.sessao.Mensagens().ShowMessage(motivo);
        return;
    }
    Q_UNUSED(indice);
    // The name comes from the composer's values and not from the index received.
    m_ctx.sessao.Mensagens().ShowMessage(QStringLiteral("Email para \"%1\" enviado com sucesso.")
                                             .arg(m_composicao.Valores().destinatarioEmail));
    limpaSeVazio();
}

// The recipients are shown afresh before the result is told. Failures take priority over the
// success message, and a series that was stopped without failures ends with no message.
void Janela::aoTerminarSerie(bool parada)
{
    atualizaEstado();
    atualizaDestinatarios(m_composicao.Destinatarios().isEmpty() ? -1 : 0);
    MessageService &mensagens = m_ctx.sessao.Mensagens();
    if (!m_remessa->Falhas().isEmpty()) {
        mensagens.ShowMessage(QStringLiteral("Alguns e-mails não foram enviados. Veja a seguir os erros ocorridos."));
        TfrmEmailsNaoEnviados falhas(m_remessa->Falhas(), m_ctx.clipboard, this);
        executa(falhas);
    } else if (!parada) {
        mensagens.ShowMessage(QStringLiteral("E-mails enviados com sucesso!"));
    }
    // Comes last because it may clear the editors and go idle; by then the failures have been
    // shown.
    limpaSeVazio();
}

// Called when the server offers no TLS. The wait cursor of a single send is removed before the
// question, and any answer but yes leaves the permission unchanged and sends nothing again.
void Janela::aoSemTls(const QString &servidor)
{
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (m_ctx.sessao.Mensagens().MessageDlg(
            QStringLiteral("O servidor smtp %1 não oferece conexão segura (TLS): a sua senha iria sem criptografia e "
                           "poderia ser lida no caminho. Deseja enviar a senha assim mesmo para este servidor? (Vale até o "
                           "programa ser fechado.)")
                .arg(servidor),
            MessageService::DlgType::Warning, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return;
    // The repeated command builds a new account in preparaEnvio, which looks the consent up in
    // this set, so it has to be recorded before the repeat.
    if (m_ctx.credenciais)
        m_ctx.credenciais->servidoresSemTls.insert(servidor.toLower());
    // The command is then queued instead of called, so it starts from the event loop after this
    // handler has returned to the sender. m_repeteTodos decides between the series and the single
    // send.
    m_remessa->Conta().semTlsPermitido = true;
    // The message that waited for this answer goes now.
    QMetaObject::invokeMethod(this, m_repeteTodos ? &Janela::EnviaTodos : &Janela::EnviaSelecionado, Qt::QueuedConnection);
}

// After the last recipient the composer is idle again.
void Janela::limpaSeVazio()
{
    // While recipients remain the message stays open, so a single send can be followed by others.
    // Once none remain, the editors, the attachment view and the progress text are emptied before
    // the status turns idle.
    if (!m_composicao.Destinatarios().isEmpty())
        return;
    m_anexos->clear();
    m_corpoEmail->clear();
    m_evento->clear();
    m_assuntoMsg->clear();
    m_progresso->clear();
    m_composicao.SetEstavaCriandoEmail(false);
    SetFrmEmailStatus(ComposicaoDeEmail::Ocioso);
}
