/*
 * Carries out the commands that create, change, delete, save and cancel events and event types,
 * keeping the data module's record, the selected tree node and the form status in step. The
 * Habilitada methods decide what is possible from the selection, the status and the module's edit
 * state, and the commands that open or delete a record repeat those tests before asking for
 * permission. Starting an edit marks the node, and saving or cancelling later works on whatever
 * node is selected, so the selection must stay on the edited node meanwhile. After a save the node
 * is refilled from the record, or the agenda is rebuilt when the event's day is new to it.
 */
#include "events/AcoesEvento.h"

#include "core/db/JetConnection.h"
#include "core/frames/U_OV_Arquivos.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "events/ArvoreEventos.h"
#include "events/LegendasArquivosEvento.h"
#include "events/dtmProgramacao.h"
#include "mainwindow/icons/IconRegistry.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TEvento.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TTipoEvento.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/recordstate/TFormStatus.h"

using namespace NodeKind;

namespace {

// State index that takes the editing mark off a node, the counterpart of
// IconRegistry::kMarcaEmEdicao.
constexpr int kSemMarca = -1;
constexpr int kImagemEvento = 15;
constexpr int kImagemTipo = 14;

// Field dates go through this one conversion, so the days compared in actEventoSalva and the dates
// kept in the nodes are read the same way.
QDateTime data(const QVariant &v)
{
    return StoredDate::wallClock(v);
}

} // namespace

AcoesEvento::AcoesEvento(TdmProgramacao &dm, ArvoreEventos &arvore, TSessao &sessao, RecordStateProtocol &estado,
                         NavigationHost &host, ProcessService &processos)
    : m_dm(dm), m_arvore(arvore), m_sessao(sessao), m_estado(estado), m_host(host), m_processos(processos)
{
}

// Asked of the host at each call, never kept, because the current tree can change. Null is handled
// by selecionado and naArvore; the other methods use the result only when a node is already known
// to be selected.
NavTreeModel *AcoesEvento::arvore() const
{
    return m_host.TreeViewAtual();
}

NavTreeNode *AcoesEvento::selecionado() const
{
    NavTreeModel *tree = arvore();
    return tree ? tree->Selected() : nullptr;
}

bool AcoesEvento::naArvore(int tree) const
{
    const NavTreeModel *t = arvore();
    return t && int(t->Id()) == tree;
}

void AcoesEvento::PosicionaEvento(NavTreeNode *node)
{
    // Loading only while browsing keeps a move of the selection during an edit from replacing the
    // record being edited. Nodes with a code of zero or less have no record to open.
    if (node && node->Kind() == ntEvento && m_estado.Navegando() && node->Data()->Codigo() > 0)
        m_dm.AbreEvento(node->Data()->Codigo());
}

void AcoesEvento::PosicionaTipo(NavTreeNode *node)
{
    if (node && node->Kind() == ntTipoEvento && m_estado.Navegando() && node->Data()->Codigo() > 0)
        m_dm.AbreTipo(node->Data()->Codigo());
}

// The node kind alone does not decide: the current tree must also be the programme's and no edit
// may be under way. Of the three kinds, ntSubeventos is the one that makes actEventoNovo create a
// child event.
bool AcoesEvento::HabilitadaEventoNovo() const
{
    const NavTreeNode *node = selecionado();
    if (!node || !naArvore(int(TreeId::tvProgramacao)) || !m_estado.Navegando())
        return false;
    return node->Kind() == ntEventos || node->Kind() == ntAgenda || node->Kind() == ntSubeventos;
}

// Shared by the conditions that depend on the kind of node. They all turn false once a command
// takes the form out of browsing, and come back when the edit ends.
bool AcoesEvento::selecionadoNavegando(quint8 kind) const
{
    const NavTreeNode *node = selecionado();
    return node && node->Kind() == kind && m_estado.Navegando();
}

bool AcoesEvento::HabilitadaEventoAlteraExclui() const
{
    return selecionadoNavegando(ntEvento) && !m_dm.EditandoEvento();
}

// Saving and cancelling depend on the module's open edit alone, not on the selected node or the
// form status.
bool AcoesEvento::HabilitadaEventoSalvaCancela() const
{
    return m_dm.EditandoEvento();
}

bool AcoesEvento::HabilitadaAbreArquivo(int qual) const
{
    // A qual of 1 means the liturgy path and any other value the bulletin path. The field is read
    // from the record the module has open, and a path made only of blanks counts as no document.
    const QString campo = qual == 1 ? QStringLiteral("CaminhoArquivoLiturgia") : QStringLiteral("CaminhoArquivoBoletim");
    return selecionadoNavegando(ntEvento) && !m_dm.CampoEvento(campo).toString().trimmed().isEmpty();
}

bool AcoesEvento::HabilitadaTipoNovo() const
{
    return selecionadoNavegando(ntTiposEvento);
}

bool AcoesEvento::HabilitadaTipoAlteraExclui() const
{
    return selecionadoNavegando(ntTipoEvento) && !m_dm.EditandoTipo();
}

bool AcoesEvento::HabilitadaTipoSalvaCancela() const
{
    return m_dm.EditandoTipo();
}

// The event type can name its documents itself. Only the name asked for is queried and passed on,
// the other going empty: with qual 1 the text of NomeArquivo1 is the third argument and
// abreArquivo1 is returned. Without a type code above zero there is no query and both names go
// empty.
QString AcoesEvento::LegendaAbreArquivo(int qual) const
{
    const NavTreeNode *node = selecionado();
    const int tipo = m_dm.CampoEvento(QStringLiteral("CodTipoEvento")).toInt();
    const QString proprio =
        tipo > 0 ? m_sessao.Conexao()
                       .Scalar(qual == 1 ? QStringLiteral("SELECT NomeArquivo1 FROM TiposEvento WHERE Codigo = :t")
                                         : QStringLiteral("SELECT NomeArquivo2 FROM TiposEvento WHERE Codigo = :t"),
                               {{QStringLiteral("t"), tipo}})
                       .toString()
                 : QString();
    const LegendasArquivosEvento::Legendas l =
        LegendasArquivosEvento::Para(node ? node->Text() : QString(), QString(), qual == 1 ? proprio : QString(),
                                     qual == 2 ? proprio : QString());
    return qual == 1 ? l.abreArquivo1 : l.abreArquivo2;
}

void AcoesEvento::novoNo(const QString &legenda, int imagem, quint8 kind)
{
    NavTreeModel *tree = arvore();
    NavTreeNode *pai = selecionado();
    tree->Expand(pai);
    // The status leaves browsing before the node is added and selected, so that PosicionaEvento or
    // PosicionaTipo, if called for the new selection, does not load a record over the one about to
    // be created.
    m_estado.SetFormStatus(stCriandoNo);
    std::unique_ptr<TBasicNode> dado;
    // The arguments follow the order used in atualizaNoEvento: name, notes, external flag, event
    // code, type code, start and end. Both codes are provisional until a save replaces the whole
    // data object.
    if (kind == ntEvento)
        dado = std::make_unique<TEvento>(ntEvento, QString(), QString(), QStringLiteral("N"),
                                         TdmProgramacao::kCodProvisorio, TdmProgramacao::kCodProvisorio, QDateTime(),
                                         QDateTime());
    else
        dado = std::make_unique<TTipoEvento>(ntTipoEvento, QString(), TdmProgramacao::kCodProvisorio);
    NavTreeNode *novo = tree->Add(pai, {legenda, std::move(dado), imagem, imagem, false});
    // The new node has to be the selected one, since save and cancel find the node to work on
    // through selecionado.
    tree->Select(novo);
    tree->SetStateIndex(novo, IconRegistry::kMarcaEmEdicao);
}

void AcoesEvento::actEventoNovo()
{
    // Taken before novoNo moves the selection to the new node.
    NavTreeNode *pai = selecionado();
    if (!HabilitadaEventoNovo() || !m_host.PodeAcessarProcesso(QStringLiteral("Eventos - Incluir eventos")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo evento..."));
    // Under ntSubeventos the group's parent is the main event, whose period and code are handed to
    // the new one. A parent running from 10 to 12 March gives NovoEvento those two dates as the
    // period.
    if (pai->Kind() == ntSubeventos) {
        const NavTreeNode *evento = pai->Parent();
        // The main event is opened and its dates copied first, because CampoEvento reads the open
        // record and NovoEvento then starts another.
        m_dm.AbreEvento(evento->Data()->Codigo());
        const TdmProgramacao::Periodo periodo{data(m_dm.CampoEvento(QStringLiteral("DataInicial"))),
                                              data(m_dm.CampoEvento(QStringLiteral("DataFinal")))};
        novoNo(QStringLiteral("Novo Evento"), kImagemEvento, ntEvento);
        m_dm.NovoEvento(periodo, evento->Data()->Codigo());
    } else {
        novoNo(QStringLiteral("Novo Evento"), kImagemEvento, ntEvento);
        m_dm.NovoEvento();
    }
    m_host.MostraPagina(QString::fromLatin1(kPaginaEvento));
    // Set last, once the node, the record and the page are all in place.
    m_estado.SetFormStatus(stIncluindo);
}

void AcoesEvento::actEventoAltera()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaEventoAlteraExclui() || !m_host.PodeAcessarProcesso(QStringLiteral("Eventos - Alterar eventos")))
        return;
    // Loads the selected node's record again so that the edit opens on it. This has to happen
    // while still browsing, as PosicionaEvento does nothing otherwise.
    PosicionaEvento(node);
    m_dm.AlteraEvento();
    comecaAlteracao(QStringLiteral("Alterando evento..."), kPaginaEvento);
}

// Closing half of both change commands, called once the module has its record in edit. The
// selected node gets the mark and the status leaves browsing only at the end.
void AcoesEvento::comecaAlteracao(const QString &status, const char *pagina)
{
    m_estado.SetStatusText(status);
    arvore()->SetStateIndex(selecionado(), IconRegistry::kMarcaEmEdicao);
    m_host.MostraPagina(QString::fromLatin1(pagina));
    m_estado.SetFormStatus(stAlterando);
}

void AcoesEvento::removeNo(NavTreeNode *node)
{
    // The parent is fetched first, since the node is gone after Delete.
    NavTreeNode *pai = node->Parent();
    arvore()->Delete(node);
    if (pai)
        arvore()->Select(pai);
}

// A new record's provisional node goes; a changed one loses its mark.
void AcoesEvento::terminaCancelamento(bool incluindo)
{
    // Callers read incluindo before telling the module to cancel, because afterwards the module
    // can no longer tell an inclusion from a change.
    if (incluindo) {
        m_estado.CancelaInclusaoNo(m_host);
    } else {
        if (NavTreeNode *node = selecionado())
            arvore()->SetStateIndex(node, kSemMarca);
        m_estado.SetFormStatus(stNavegando);
    }
    m_estado.SetStatusText(QString());
}

// Another station changed or deleted the record being saved: the change is
// gone, and the node's parent is read again to show what is stored now.
void AcoesEvento::mostraOQueEstaGravado(NavTreeNode *node)
{
    NavTreeModel *tree = arvore();
    tree->SetStateIndex(node, kSemMarca);
    m_estado.SetFormStatus(stNavegando);
    if (NavTreeNode *pai = node->Parent()) {
        // AtualizaNoArvore takes no node and works on the selection, so the parent is selected
        // first. The reread can replace the children, and callers return without using node again.
        tree->Select(pai);
        m_host.AtualizaNoArvore();
    }
}

void AcoesEvento::actEventoExclui()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaEventoAlteraExclui() || !m_host.PodeAcessarProcesso(QStringLiteral("Eventos - Excluir eventos")))
        return;
    PosicionaEvento(node);
    m_estado.SetStatusText(QStringLiteral("Excluindo evento..."));
    // A false result leaves the node where it is. On success the removal, with its move of the
    // selection to the parent, runs under stExcluindo, and browsing resumes right after.
    if (m_dm.ExcluiEvento(node->Text())) {
        m_estado.SetFormStatus(stExcluindo);
        removeNo(node);
        m_estado.SetFormStatus(stNavegando);
    }
    m_estado.SetStatusText(QString());
}

// Replaces the node's data as a whole with values of the stored record, which is how a new node
// exchanges its provisional codes for the real ones. The mark goes too, and the node is declared
// to have children so that it can be opened.
void AcoesEvento::atualizaNoEvento(NavTreeNode *node)
{
    NavTreeModel *tree = arvore();
    const QString nome = m_dm.CampoEvento(QStringLiteral("Nome")).toString();
    tree->SetData(node, std::make_unique<TEvento>(ntEvento, nome, m_dm.CampoEvento(QStringLiteral("Obs")).toString(),
                                                  m_dm.CampoEvento(QStringLiteral("Externo")).toString(),
                                                  m_dm.CampoEvento(QStringLiteral("Codigo")).toInt(),
                                                  m_dm.CampoEvento(QStringLiteral("CodTipoEvento")).toInt(),
                                                  data(m_dm.CampoEvento(QStringLiteral("DataInicial"))),
                                                  data(m_dm.CampoEvento(QStringLiteral("DataFinal")))));
    tree->SetText(node, nome);
    tree->SetStateIndex(node, kSemMarca);
    tree->SetHasChildren(node, true);
}

NavTreeNode *AcoesEvento::LocalizaNaAgenda(NavTreeModel &tree, int codigo, const QDateTime &inicio)
{
    NavTreeNode *node = tree.FirstNode();
    const QDate d = inicio.date();
    // Group codes are the date's parts run together. A start on 9 March 2024 looks for 2024, then
    // 202403, then 20240309, each among the children of the group found before, beginning at the
    // tree's first node. Each group is expanded before its children are read.
    for (const int grupo : {d.year(), d.year() * 100 + d.month(), d.year() * 10000 + d.month() * 100 + d.day()}) {
        if (!node)
            return nullptr;
        tree.Expand(node);
        NavTreeNode *achado = nullptr;
        for (int i = 0; i < node->Count() && !achado; ++i)
            if (node->Item(i)->Kind() == ntAgenda && node->Item(i)->Data()->Codigo() == grupo)
                achado = node->Item(i);
        node = achado;
    }
    // The loop tests the root, year and month on its way; this catches a day group that was not
    // found.
    if (!node)
        return nullptr;
    tree.Expand(node);
    for (int i = 0; i < node->Count(); ++i)
        if (node->Item(i)->Data()->Codigo() == codigo)
            return node->Item(i);
    return nullptr;
}

// A top-level event whose start day is new to its node goes where the agenda
// lists that day; a sub-event stays in its parent's group.
void AcoesEvento::colocaNaAgenda(NavTreeNode *node, bool mudouDeData)
{
    NavTreeModel *tree = arvore();
    const bool agenda = tree->Id() == TreeId::tvProgramacao && node->Parent()
        && node->Parent()->Kind() != ntSubeventos;
    // Outside the agenda, for a sub-event, or when the day is unchanged, the node is in its right
    // place and is only refilled.
    if (!agenda || !mudouDeData) {
        atualizaNoEvento(node);
        tree->Select(node);
        return;
    }
    const int codigo = m_dm.CampoEvento(QStringLiteral("Codigo")).toInt();
    const QDateTime inicio = data(m_dm.CampoEvento(QStringLiteral("DataInicial")));
    // Emptying the agenda takes its nodes away, so the code and start were copied from the record
    // beforehand and node is not used from here on. If the event cannot be found again, the root
    // is selected.
    NavTreeNode *raiz = ArvoreEventos::EsvaziaAgenda(*tree);
    NavTreeNode *lugar = LocalizaNaAgenda(*tree, codigo, inicio);
    tree->Select(lugar ? lugar : raiz);
}

void AcoesEvento::actEventoSalva()
{
    NavTreeNode *node = selecionado();
    if (!node || !m_dm.EditandoEvento())
        return;
    // Read before GravaEvento, which ends the edit and with it this information.
    const bool incluindo = m_dm.IncluindoEvento();
    const QDate diaAntes = data(m_dm.CampoEvento(QStringLiteral("DataInicial"))).date();
    const auto *antes = dynamic_cast<const TEvento *>(node->Data());
    // The field may already hold the date typed by the user, so the node's own date is preferred
    // as the old day. With a node on 10 March and the field changed to 12 March, diaAntes is
    // already the 12th; only diaDoNo still says the 10th and shows that the event moved.
    const QDate diaDoNo = antes && antes->DataInicial().isValid() ? antes->DataInicial().date() : diaAntes;
    // After a failed save an edit that is still open stays with the user for correction. An edit
    // that is closed means the change is lost, and the tree is read again.
    if (!m_dm.GravaEvento()) {
        if (!m_dm.EditandoEvento())
            mostraOQueEstaGravado(node);
        return;
    }
    m_estado.SetFormStatus(stNavegando);
    const QDate diaAgora = data(m_dm.CampoEvento(QStringLiteral("DataInicial"))).date();
    // A new event always has to be placed, even when its day equals the one the node started with.
    colocaNaAgenda(node, incluindo || diaDoNo != diaAgora);
    m_estado.SetStatusText(QString());
    // Runs last, with browsing restored and the tree settled. The code is read now because a new
    // event had only a provisional one before.
    if (m_aposGravar)
        m_aposGravar(m_dm.CampoEvento(QStringLiteral("Codigo")).toInt());
}

void AcoesEvento::actEventoCancela()
{
    if (!m_dm.EditandoEvento())
        return;
    // Asked before CancelaEvento, which ends the edit that the answer describes.
    const bool incluindo = m_dm.IncluindoEvento();
    m_dm.CancelaEvento();
    terminaCancelamento(incluindo);
}

void AcoesEvento::actEventoAbreArquivo(int qual)
{
    if (!HabilitadaAbreArquivo(qual) || !m_host.PodeAcessarProcesso(QStringLiteral("Eventos - Consultar")))
        return;
    const QString campo = qual == 1 ? QStringLiteral("CaminhoArquivoLiturgia") : QStringLiteral("CaminhoArquivoBoletim");
    QString erro;
    if (!U_OV_Arquivos::ExecFile(m_processos, m_dm.CampoEvento(campo).toString(), erro))
        m_sessao.Mensagens().ShowMessage(erro);
}

void AcoesEvento::actTipoEventoNovo()
{
    if (!HabilitadaTipoNovo() || !m_host.PodeAcessarProcesso(QStringLiteral("Eventos - Incluir tipos de eventos")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo tipo de evento..."));
    novoNo(QStringLiteral("Novo Tipo de Evento"), kImagemTipo, ntTipoEvento);
    m_dm.NovoTipo();
    // Stays set through a run of consecutive inclusions, until the user declines another type or
    // cancels.
    m_estado.SetIncluindoTipoEvento(true);
    m_host.MostraPagina(QString::fromLatin1(kPaginaTipoEvento));
    m_estado.SetFormStatus(stIncluindo);
}

void AcoesEvento::actTipoEventoAltera()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaTipoAlteraExclui()
        || !m_host.PodeAcessarProcesso(QStringLiteral("Eventos - Alterar tipos de eventos")))
        return;
    PosicionaTipo(node);
    m_dm.AlteraTipo();
    comecaAlteracao(QStringLiteral("Alterando tipo de evento..."), kPaginaTipoEvento);
}

void AcoesEvento::actTipoEventoExclui()
{
    NavTreeNode *node = selecionado();
    if (!HabilitadaTipoAlteraExclui()
        || !m_host.PodeAcessarProcesso(QStringLiteral("Eventos - Excluir tipos de eventos")))
        return;
    PosicionaTipo(node);
    m_estado.SetStatusText(QStringLiteral("Excluindo tipo de evento..."));
    if (m_dm.ExcluiTipo(node->Text()))
        removeNo(node);
    m_estado.SetStatusText(QString());
}

void AcoesEvento::actTipoEventoSalva()
{
    NavTreeNode *node = selecionado();
    if (!node || !m_dm.EditandoTipo())
        return;
    const bool incluindo = m_dm.IncluindoTipo();
    if (!m_dm.GravaTipo()) {
        if (!m_dm.EditandoTipo())
            mostraOQueEstaGravado(node);
        return;
    }
    m_estado.SetFormStatus(stNavegando);
    NavTreeModel *tree = arvore();
    const QString nome = m_dm.CampoTipo(QStringLiteral("Nome")).toString();
    auto tipo = std::make_unique<TTipoEvento>(ntTipoEvento, nome, m_dm.CampoTipo(QStringLiteral("Codigo")).toInt());
    // Only the time of day is kept from the stored value: a date and time ending in 19:30 gives
    // 19:30, whatever its date.
    tipo->SetHorPadrao(data(m_dm.CampoTipo(QStringLiteral("HorarioPadrao"))).time());
    tipo->SetDuracaoPadrao(m_dm.CampoTipo(QStringLiteral("DuracaoPadrao")).toString());
    tree->SetData(node, std::move(tipo));
    tree->SetText(node, nome);
    tree->SetStateIndex(node, kSemMarca);
    tree->SetHasChildren(node, true);
    tree->Select(node);
    m_estado.SetStatusText(QString());
    if (!incluindo)
        return;
    if (m_sessao.Mensagens().MessageDlg(QStringLiteral("Deseja cadastrar um novo tipo de evento?"),
                                        MessageService::DlgType::Confirmation,
                                        MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes) {
        // HabilitadaTipoNovo needs the ntTiposEvento node selected, and the type just saved is
        // selected now, so the selection returns to the first node before the next inclusion
        // starts.
        tree->Select(tree->FirstNode());
        actTipoEventoNovo();
    } else {
        m_estado.SetIncluindoTipoEvento(false);
    }
}

void AcoesEvento::actTipoEventoCancela()
{
    if (!m_dm.EditandoTipo())
        return;
    const bool incluindo = m_dm.IncluindoTipo();
    m_dm.CancelaTipo();
    // Ends a run of inclusions, so the flag does not outlive the edit that set it.
    m_estado.SetIncluindoTipoEvento(false);
    terminaCancelamento(incluindo);
}
