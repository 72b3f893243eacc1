/*
 * Takes each inventory command through the data module, the navigation tree and the form state in
 * step. New, change and delete go on only if the matching Habilitada method and the process
 * permission both agree; save and cancel depend on the data module having an edit of that kind
 * open. A new record sits on a provisional node until a save gives it the stored data and caption
 * or a cancel drops it. Records are loaded by the Posiciona methods, which act only while
 * browsing, so loading comes before the switch to stAlterando. A signal from the data module can
 * end a change from outside.
 */
#include "events/resources/AcoesRecursos.h"

#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "events/resources/ArvoreRecursos.h"
#include "events/resources/TdmRecursosTecnicos.h"
#include "events/resources/TfrmCadVariosRecursosMateriais.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TRecursoReservado.h"
#include "mainwindow/nodes/TRecursoTecnico.h"
#include "mainwindow/nodes/TTipoRecursoTecnico.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/recordstate/TFormStatus.h"

using namespace NodeKind;

namespace {

// Event code given to a reservation node whose CodEvento is null. ArvoreRecursos.cpp holds a
// constant with the same value; the two must stay equal, or a node just saved would differ from
// the same node read from the database.
constexpr int kSemEvento = -9999;
const QString kTitulo = QStringLiteral("QUORVELLE 3.0");

QDateTime data(const QVariant &v)
{
    return StoredDate::wallClock(v);
}

} // namespace

// The four collaborators are held by reference and not owned, so they must outlive this object.
AcoesRecursos::AcoesRecursos(TdmRecursosTecnicos &dm, TSessao &sessao, RecordStateProtocol &estado,
                             NavigationHost &host)
    : m_dm(dm), m_sessao(sessao), m_estado(estado), m_host(host), m_edicao(estado, host)
{
    QObject::connect(&m_dm, &TdmRecursosTecnicos::alteradoPorOutraEstacao, [this] { descartaAlteracao(); });
}

bool AcoesRecursos::confirma(const QString &texto)
{
    return m_sessao.Mensagens().MessageDlg(texto, MessageService::DlgType::Confirmation,
                                           MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
}

// The node's children are built again from what the database holds.
void AcoesRecursos::releNo(NavTreeNode *node)
{
    NavTreeModel *tree = arvore();
    // Selecting the parent first moves the selection off any child that is about to be deleted.
    tree->Select(node);
    tree->Collapse(node);
    // The tree builders return at once when a node already has children, so without this deletion
    // the expansion below would keep the old ones. The has-children mark lets an emptied node be
    // expanded again; the builder then sets it from what it finds.
    tree->DeleteChildren(node);
    tree->SetHasChildren(node, true);
    tree->Expand(node);
}

// Another station changed or deleted the record being changed: the change
// is given up and the record's parent is read again.
void AcoesRecursos::descartaAlteracao()
{
    NavTreeNode *node = selecionado();
    m_edicao.Marca(node, false);
    m_estado.SetFormStatus(stNavegando);
    m_estado.SetStatusText(QString());
    // The re-read deletes the parent's children, this node among them, so node must not be used
    // afterwards. A node with no parent only loses its mark.
    if (node && node->Parent())
        releNo(node->Parent());
}

NavTreeModel *AcoesRecursos::arvore() const
{
    return m_edicao.Arvore();
}

NavTreeNode *AcoesRecursos::selecionado() const
{
    return m_edicao.Selecionado();
}

bool AcoesRecursos::naArvoreDeRecursos() const
{
    // There may be no current tree; that counts as not being in the inventory.
    const NavTreeModel *t = arvore();
    return t && t->Id() == TreeId::tvRecursosTecnicos;
}

bool AcoesRecursos::selecionadoNavegando(quint8 kind) const
{
    const NavTreeNode *node = selecionado();
    return node && node->Kind() == kind && m_estado.Navegando();
}

// The three Posiciona methods do nothing, without an error, for a null node, a node of another
// kind, a code of zero or below, or a form that is not browsing. Callers can therefore pass the
// selection unchecked, but must call before the form status changes.
void AcoesRecursos::PosicionaTipo(NavTreeNode *node)
{
    if (node && node->Kind() == ntTipoRecursoTecnico && m_estado.Navegando() && node->Data()->Codigo() > 0)
        m_dm.AbreTipo(node->Data()->Codigo());
}

void AcoesRecursos::PosicionaRecurso(NavTreeNode *node)
{
    if (node && node->Kind() == ntRecursoTecnico && m_estado.Navegando() && node->Data()->Codigo() > 0)
        m_dm.AbreRecurso(node->Data()->Codigo());
}

void AcoesRecursos::PosicionaReserva(NavTreeNode *node)
{
    if (node && node->Kind() == ntRecursoReservado && m_estado.Navegando() && node->Data()->Codigo() > 0)
        m_dm.AbreReserva(node->Data()->Codigo());
}

bool AcoesRecursos::HabilitadaTipoNovo() const
{
    return naArvoreDeRecursos() && selecionadoNavegando(ntTiposRecursoTecnico);
}

bool AcoesRecursos::HabilitadaTipoAlteraExclui() const
{
    // Looks at the node kind and not at which tree is current, unlike the condition for a new
    // type.
    return selecionadoNavegando(ntTipoRecursoTecnico) && !m_dm.EditandoTipo();
}

bool AcoesRecursos::HabilitadaTipoSalvaCancela() const
{
    return m_dm.EditandoTipo();
}

bool AcoesRecursos::HabilitadaRecursoNovo() const
{
    return selecionadoNavegando(ntTipoRecursoTecnico) && !m_dm.EditandoTipo() && !m_dm.EditandoRecurso();
}

bool AcoesRecursos::HabilitadaRecursoAlteraExclui() const
{
    return selecionadoNavegando(ntRecursoTecnico) && !m_dm.EditandoRecurso();
}

bool AcoesRecursos::HabilitadaRecursoSalvaCancela() const
{
    return m_dm.EditandoRecurso();
}

bool AcoesRecursos::HabilitadaReservaNova() const
{
    // Needs the inventory tree, because the new reservation is hung under the selected resource
    // node.
    return naArvoreDeRecursos() && selecionadoNavegando(ntRecursoTecnico) && !m_dm.EditandoRecurso()
        && !m_dm.EditandoReserva();
}

bool AcoesRecursos::HabilitadaReservaAltera() const
{
    // There is no test of the tree here or in the delete condition: reservation nodes are also
    // built under an event in the agenda, and they pass too.
    return selecionadoNavegando(ntRecursoReservado) && !m_dm.EditandoReserva() && !m_dm.ReservaDeMusica();
}

bool AcoesRecursos::HabilitadaReservaExclui() const
{
    // Leaves out the ReservaDeMusica test, so a reservation that cannot be changed for that reason
    // can still be deleted.
    return selecionadoNavegando(ntRecursoReservado) && !m_dm.EditandoReserva();
}

bool AcoesRecursos::HabilitadaReservaSalvaCancela() const
{
    return m_dm.EditandoReserva();
}

bool AcoesRecursos::HabilitadaLocalizar() const
{
    return naArvoreDeRecursos() && m_estado.Navegando();
}

// Builds the placeholder data for a record not yet stored and hangs it under the selected node.
// The caller must still have the intended parent selected, since a new resource also takes its
// type code from that node.
void AcoesRecursos::novoNo(const QString &legenda, int imagem, quint8 kind)
{
    std::unique_ptr<TBasicNode> dado;
    const int provisorio = TdmRecursosTecnicos::kCodProvisorio;
    // A resource starts with "N" as ForaDeUso, "C" as FormaAquisicao and zero for warranty and
    // cost. Any kind other than type or resource falls to the last branch, where the provisional
    // code fills the record, reason and event codes alike.
    if (kind == ntTipoRecursoTecnico)
        dado = std::make_unique<TTipoRecursoTecnico>(ntTipoRecursoTecnico, legenda, provisorio);
    else if (kind == ntRecursoTecnico)
        dado = std::make_unique<TRecursoTecnico>(ntRecursoTecnico, legenda, QString(), QStringLiteral("N"), QString(),
                                                 QString(), QStringLiteral("C"), QString(), provisorio,
                                                 selecionado()->Data()->Codigo(), 0, 0, QDateTime());
    else
        dado = std::make_unique<TRecursoReservado>(ntRecursoReservado, provisorio, provisorio, provisorio, legenda,
                                                   QString(), QDateTime(), QDateTime());
    m_edicao.CriaProvisorio(selecionado(), legenda, std::move(dado), imagem);
}

// Shared end of the three change commands. The record must already be loaded and put in edit,
// because once the status is stAlterando the Posiciona methods no longer load anything.
void AcoesRecursos::comecaAlteracao(const QString &status, const char *pagina)
{
    m_estado.SetStatusText(status);
    m_edicao.Marca(selecionado(), true);
    m_host.MostraPagina(QString::fromLatin1(pagina));
    m_estado.SetFormStatus(stAlterando);
}

// A new record's provisional node goes; a changed one loses its mark.
void AcoesRecursos::terminaCancelamento(bool incluindo)
{
    // The caller passes in whether the record was new, having asked the data module before
    // cancelling there.
    if (incluindo) {
        m_estado.CancelaInclusaoNo(m_host);
    } else {
        m_edicao.Marca(selecionado(), false);
        m_estado.SetFormStatus(stNavegando);
    }
    m_estado.SetStatusText(QString());
}

// Turns the node into the stored record after a successful save, for new and changed records
// alike. The tree takes over dado, and the node pointer itself stays the same.
void AcoesRecursos::terminaGravacao(NavTreeNode *node, const QString &legenda, std::unique_ptr<TBasicNode> dado)
{
    // Browsing is restored before the Select below, so code that loads the selected record only
    // while browsing can act on the finished node.
    m_estado.SetFormStatus(stNavegando);
    NavTreeModel *tree = arvore();
    tree->SetData(node, std::move(dado));
    tree->SetText(node, legenda);
    m_edicao.Marca(node, false);
    tree->Select(node);
    m_estado.SetStatusText(QString());
}

// ---- types ----

void AcoesRecursos::actTipoRecursoTecnicoNovo()
{
    // The enabled state is tested again here, so a command called by another route than its menu
    // item obeys the same rule. The permission is asked only when that test passes.
    if (!HabilitadaTipoNovo()
        || !m_host.PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Incluir tipo de recurso material")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo tipo de recurso material..."));
    // The provisional node is created while the root is still selected, as novoNo uses the
    // selection as the parent.
    novoNo(QStringLiteral("Novo Tipo de Recurso"), ArvoreRecursos::kImagemTipo, ntTipoRecursoTecnico);
    m_dm.NovoTipo();
    m_estado.SetIncluindoTipoRecurso(true);
    m_host.MostraPagina(QString::fromLatin1(kPaginaTipo));
    m_estado.SetFormStatus(stIncluindo);
}

void AcoesRecursos::actTipoRecursoTecnicoAltera()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaTipoAlteraExclui()
        || !m_host.PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Alterar tipo de recurso material")))
        return;
    // Brings the data module to this node's record before the edit opens, so that the edit applies
    // to what the user selected.
    PosicionaTipo(node);
    m_dm.AlteraTipo();
    comecaAlteracao(QStringLiteral("Alterando tipo de recurso material..."), kPaginaTipo);
}

void AcoesRecursos::actTipoRecursoTecnicoExclui()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaTipoAlteraExclui()
        || !m_host.PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Excluir tipo de recurso material")))
        return;
    PosicionaTipo(node);
    m_estado.SetStatusText(QStringLiteral("Excluindo tipo de recurso material..."));
    // The node goes only when the data module reports the deletion as done. Otherwise it stays,
    // and the status text is cleared in both cases.
    if (m_dm.ExcluiTipo(node->Text()))
        m_edicao.ExcluiNo(node);
    m_estado.SetStatusText(QString());
}

void AcoesRecursos::actTipoRecursoTecnicoSalva()
{
    NavTreeNode *node = selecionado();
    if (!node || !m_dm.EditandoTipo())
        return;
    // Asked before the save, while the edit is still open; the answer is needed afterwards to
    // decide whether to offer another new type.
    const bool incluindo = m_dm.IncluindoTipo();
    const std::optional<int> codigo = m_dm.GravaTipo();
    // With no code returned, the method leaves the node, its mark and the form status as they
    // were, so the user is still in the edit.
    if (!codigo)
        return;
    // The caption comes from the data module's field and not from the node, which may still show
    // the placeholder text.
    const QString nome = m_dm.CampoTipo(QStringLiteral("Nome")).toString();
    terminaGravacao(node, nome, std::make_unique<TTipoRecursoTecnico>(ntTipoRecursoTecnico, nome, *codigo));
    if (!incluindo)
        return;
    if (confirma(QStringLiteral("Deseja cadastrar uma novo tipo de recurso material?"))) {
        // A new type is allowed only with the root selected, and the selection is now on the type
        // just saved. The call then starts the whole inclusion again, permission check included.
        arvore()->Select(arvore()->FirstNode());
        actTipoRecursoTecnicoNovo();
    } else {
        m_estado.SetIncluindoTipoRecurso(false);
    }
}

void AcoesRecursos::actTipoRecursoTecnicoCancela()
{
    if (!m_dm.EditandoTipo())
        return;
    // Read before the cancel, which closes the edit the question is about.
    const bool incluindo = m_dm.IncluindoTipo();
    m_dm.CancelaTipo();
    m_estado.SetIncluindoTipoRecurso(false);
    terminaCancelamento(incluindo);
}

// ---- resources ----

void AcoesRecursos::actRecursoTecnicoNovo()
{
    NavTreeNode *tipo = selecionado();
    if (!HabilitadaRecursoNovo()
        || !m_host.PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Incluir recurso material")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo recurso material..."));
    // Taken from the type node now, before a provisional node is made under it.
    const int codTipo = tipo->Data()->Codigo();
    // Answering yes leaves the single-record path altogether: no provisional node is created and
    // the form status stays as it was.
    if (confirma(QStringLiteral("Deseja cadastrar mais de um item do mesmo tipo?"))) {
        TfrmCadVariosRecursosMateriais varios(m_dm, codTipo, tipo->Text());
        varios.exec();
        // The type is read again whatever the dialog returned, so items stored before it was
        // closed show up.
        releNo(tipo);
        m_estado.SetStatusText(QString());
        return;
    }
    novoNo(QStringLiteral("Novo Recurso Material"), ArvoreRecursos::kImagemRecurso, ntRecursoTecnico);
    m_dm.NovoRecurso(codTipo);
    m_host.MostraPagina(QString::fromLatin1(kPaginaRecurso));
    m_estado.SetFormStatus(stIncluindo);
}

void AcoesRecursos::actRecursoTecnicoAltera()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaRecursoAlteraExclui()
        || !m_host.PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Alterar recurso material")))
        return;
    // Must run before comecaAlteracao, since it loads only while browsing.
    PosicionaRecurso(node);
    m_dm.AlteraRecurso();
    comecaAlteracao(QStringLiteral("Alterando recurso material..."), kPaginaRecurso);
}

void AcoesRecursos::actRecursoTecnicoExclui()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaRecursoAlteraExclui()
        || !m_host.PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Excluir recurso material")))
        return;
    PosicionaRecurso(node);
    m_estado.SetStatusText(QStringLiteral("Excluindo recurso material..."));
    // The name is taken from the record because the node's text also carries the asset number, as
    // in "Projetor (Nº Pat.: 123)".
    if (m_dm.ExcluiRecurso(m_dm.CampoRecurso(QStringLiteral("Nome")).toString()))
        m_edicao.ExcluiNo(node);
    m_estado.SetStatusText(QString());
}

void AcoesRecursos::actRecursoTecnicoSalva()
{
    NavTreeNode *node = selecionado();
    if (!node || !m_dm.EditandoRecurso())
        return;
    // An empty result keeps the edit open with nothing changed in the tree.
    const std::optional<int> codigo = m_dm.GravaRecurso();
    if (!codigo)
        return;
    auto campo = [this](const char *nome) { return m_dm.CampoRecurso(QString::fromLatin1(nome)); };
    const QString nome = campo("Nome").toString();
    // The argument order must match the TRecursoTecnico constructor and the one used when the tree
    // is built. The cost is kept as an integer in ten-thousandths: 12.5 becomes 125000. Caption
    // and data both come from the record as it stands after the save.
    terminaGravacao(node, ArvoreRecursos::LegendaRecurso(nome, campo("NumPat").toString()),
                    std::make_unique<TRecursoTecnico>(
                        ntRecursoTecnico, nome, campo("NumPat").toString(), campo("ForaDeUso").toString(),
                        campo("MotivoDesuso").toString(), campo("Obs").toString(), campo("FormaAquisicao").toString(),
                        campo("LocalCompra").toString(), *codigo, campo("CodTipo").toInt(),
                        campo("PrazoGarantia").toInt(), qint64(campo("Custo").toDouble() * 10000),
                        data(campo("DataAquisicao"))));
    // Resource and reservation saves also ask for the page of their kind; the type save does not.
    m_host.ChangeNtbPrincipalPage(ntRecursoTecnico);
}

void AcoesRecursos::actRecursoTecnicoCancela()
{
    if (!m_dm.EditandoRecurso())
        return;
    const bool incluindo = m_dm.IncluindoRecurso();
    m_dm.CancelaRecurso();
    terminaCancelamento(incluindo);
}

// ---- reservations ----

void AcoesRecursos::actRecursoReservadoNovo()
{
    NavTreeNode *recurso = selecionado();
    if (!HabilitadaReservaNova() || !m_host.PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Incluir reserva")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo reserva de recurso material..."));
    // The resource's code is read before novoNo, while the resource is certain to be the selected
    // node.
    const int codRecurso = recurso->Data()->Codigo();
    novoNo(QStringLiteral("Nova Reserva de Recurso"), ArvoreRecursos::kImagemReserva, ntRecursoReservado);
    m_dm.NovaReserva(codRecurso);
    m_host.MostraPagina(QString::fromLatin1(kPaginaReserva));
    m_estado.SetFormStatus(stIncluindo);
}

void AcoesRecursos::actRecursoReservadoAltera()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaReservaAltera() || !m_host.PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Alterar reserva")))
        return;
    PosicionaReserva(node);
    // The data module can refuse to open the edit. The node then stays unmarked and the form goes
    // on browsing.
    if (m_dm.AlteraReserva())
        comecaAlteracao(QStringLiteral("Alterando reserva de recurso material..."), kPaginaReserva);
}

void AcoesRecursos::actRecursoReservadoExclui()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaReservaExclui() || !m_host.PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Excluir reserva")))
        return;
    PosicionaReserva(node);
    m_estado.SetStatusText(QStringLiteral("Excluindo reserva de recurso material..."));
    // The parent's name is passed along with the reservation's caption; a node without a parent
    // gives an empty name.
    const QString recurso = node->Parent() ? node->Parent()->Data()->Nome() : QString();
    if (m_dm.ExcluiReserva(node->Text(), recurso))
        m_edicao.ExcluiNo(node);
    m_estado.SetStatusText(QString());
}

void AcoesRecursos::actRecursoReservadoSalva()
{
    NavTreeNode *node = selecionado();
    if (!node || !m_dm.EditandoReserva())
        return;
    const std::optional<int> codigo = m_dm.GravaReserva();
    if (!codigo)
        return;
    auto campo = [this](const char *nome) { return m_dm.CampoReserva(QString::fromLatin1(nome)); };
    // The same two converted values serve the caption and the node data, so the two cannot
    // disagree.
    const QDateTime inicio = data(campo("DataHoraInicio")), fim = data(campo("DataHoraFim"));
    const QString legenda = m_dm.LegendaReserva(campo("CodMotivo").toInt(), inicio, fim);
    // A null CodEvento must become kSemEvento, because toInt() on a null value would give 0, which
    // would read as an event code.
    terminaGravacao(node, legenda,
                    std::make_unique<TRecursoReservado>(
                        ntRecursoReservado, *codigo, campo("CodMotivo").toInt(),
                        campo("CodEvento").isNull() ? kSemEvento : campo("CodEvento").toInt(), legenda,
                        campo("ObsMotivo").toString(), inicio, fim));
    m_host.ChangeNtbPrincipalPage(ntRecursoReservado);
}

void AcoesRecursos::actRecursoReservadoCancela()
{
    if (!m_dm.EditandoReserva())
        return;
    const bool incluindo = m_dm.IncluindoReserva();
    m_dm.CancelaReserva();
    terminaCancelamento(incluindo);
}

// ---- asset numbers ----

void AcoesRecursos::actLocalizarItem()
{
    if (!HabilitadaLocalizar())
        return;
    QString numero;
    // A false result means the input was dismissed, and the search ends without a message.
    if (!m_sessao.Mensagens().InputQuery(kTitulo, QStringLiteral("Entre com o Nºde Patrimônio: "), numero))
        return;
    // The result pairs the resource's code (first) with its type's code (second). Blanks around
    // the typed number are ignored.
    const auto achado = m_dm.LocalizaNumPatrimonio(numero.trimmed());
    if (!achado) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Nº de patrimônio não encontrado!"));
        return;
    }
    NavTreeModel *tree = arvore();
    NavTreeNode *raiz = tree->FirstNode();
    // Rebuilds the type level, so a type added since the tree was last read is found too. Node
    // pointers below the root are taken only after this.
    releNo(raiz);
    for (int i = 0; i < raiz->Count(); ++i) {
        NavTreeNode *tipo = raiz->Item(i);
        if (tipo->Data()->Codigo() != achado->second)
            continue;
        // A type's resources exist as nodes only once it has been expanded, so Count() is
        // meaningful only after this call.
        tree->Expand(tipo);
        for (int j = 0; j < tipo->Count(); ++j)
            if (tipo->Item(j)->Data()->Codigo() == achado->first) {
                tree->Select(tipo->Item(j));
                return;
            }
    }
    // Reached when the number exists in the database but no node shows it, for example when the
    // user lacks the permission to consult resources and the type expands to nothing. The wording
    // differs from the message above for that reason.
    m_sessao.Mensagens().ShowMessage(QStringLiteral("Nº de patrimônio não localizado!"));
}

void AcoesRecursos::actUltNoPat()
{
    m_sessao.Mensagens().ShowMessage(m_dm.UltimoNumPatrimonio());
}
