/*
 * Carries out the menu commands on hymnals, Bible readings, themes and keywords for the node
 * selected in the current tree. A command first passes through navegandoEm, which refuses it while
 * a record is being edited, and then in most cases through a permission check. Inserts and changes
 * fill one of four edit records, mark or create the node, open the page and set the form status;
 * the matching save or cancel ends that edit and returns the form to browsing. Hymnals and
 * readings are stored by code, while themes and keywords are known by their text, so their links
 * take the key from node captions.
 */
#include "music/AcoesRepertorio.h"

#include "core/db/DbError.h"
#include "core/helpers/HourglassCursor.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/links/EntidadesFilhas.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/THinario.h"
#include "mainwindow/nodes/TLeitura.h"
#include "mainwindow/nodes/TMusica.h"
#include "mainwindow/nodes/TMusicaEmPotencial.h"
#include "mainwindow/nodes/TMusicasEmPotencial.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TPalavraChave.h"
#include "mainwindow/nodes/TTema.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "music/ArvoreMusicas.h"
#include "music/ArvoreRepertorio.h"
#include "music/dtmMusicas.h"
#include "music/dtmTemas.h"

using namespace NodeKind;
using M = MessageService;

namespace {

// Code given to a node whose record is not stored yet. Themes and keywords keep it even after the
// save, because the calls made for them here go by text.
constexpr int kProvisorio = EdicaoNaArvore::kProvisorio;
constexpr int kImagemHinario = 42;
constexpr int kImagemLeitura = 72;
constexpr int kImagemTema = 3;
constexpr int kImagemPalavraChave = 16;
constexpr int kImagemEncontradas = 48;
constexpr int kImagemEncontrada = 47;

// A missing node or one without data gives 0, so the callers' tests for a code of 0 or less also
// cover an empty selection.
int codigoDe(const NavTreeNode *node) { return node && node->Data() ? node->Data()->Codigo() : 0; }
QString nomeDe(const NavTreeNode *node) { return node && node->Data() ? node->Data()->Nome() : QString(); }

} // namespace

// Everything is held by reference, so the objects passed in must outlive this one. m_edicao is
// built on the same record state and host that the actions use directly, which keeps both sides
// looking at one form status.
AcoesRepertorio::AcoesRepertorio(TdmHinarios &hinarios, TdmTemas &temas, TdmMusicas &musicas,
                                 ArvoreRepertorio &construtor, EntidadesFilhas &filhas, TSessao &sessao,
                                 RecordStateProtocol &estado, NavigationHost &host)
    : m_hinarios(hinarios), m_temas(temas), m_musicas(musicas), m_construtor(construtor), m_filhas(filhas),
      m_sessao(sessao), m_estado(estado), m_host(host), m_edicao(estado, host)
{
}

// The four edits share one form status and one selection, so an edit of one sort blocks the
// commands of the others too: while a reading is being changed, a new hymnal cannot be started.
bool AcoesRepertorio::emEdicao() const { return m_hinario.ativa || m_leitura.ativa || m_tema.ativa || m_palavra.ativa; }

// The common gate of the commands that start from browsing. When it returns true a node is surely
// selected, and callers rely on that to dereference Selecionado() without a test of their own, so
// it must come first in their conditions.
bool AcoesRepertorio::navegandoEm(TreeId tree, quint8 kind) const
{
    const NavTreeModel *t = m_edicao.Arvore();
    const NavTreeNode *node = m_edicao.Selecionado();
    return t && t->Id() == tree && node && node->Kind() == kind && m_estado.Navegando() && !emEdicao();
}

// An insert is undone through the record state, while a change just loses its mark and goes back
// to browsing with its node kept. Themes and keywords pass true each time, since they can be
// inserted but not changed.
void AcoesRepertorio::cancelaInclusao(bool incluindo, NavTreeNode *node)
{
    if (incluindo) {
        m_estado.CancelaInclusaoNo(m_host);
    } else {
        m_edicao.Marca(node, false);
        m_estado.SetFormStatus(stNavegando);
    }
    m_estado.SetStatusText(QString());
}

template <typename Edicao, typename Salva>
bool AcoesRepertorio::gravado(Edicao &edicao, Salva salva)
{
    // Starting from Recusada makes a thrown DbError count as a refused save: the result is false,
    // the edit stays active and the typed values remain for another try.
    TdmHinarios::Gravacao gravacao = TdmHinarios::Gravacao::Recusada;
    try {
        gravacao = salva();
    } catch (const DbError &e) {
        m_sessao.Mensagens().ShowMessage(e.message());
    }
    if (gravacao == TdmHinarios::Gravacao::AlteradaPorOutraEstacao) {
        // The edit ends before the tree is read again, because the Posiciona methods keep the held
        // record while ativa is true and would not show the values from the other station.
        edicao.ativa = false;
        m_edicao.AlteradoPorOutraEstacao(m_edicao.Selecionado());
    }
    return gravacao == TdmHinarios::Gravacao::Gravada;
}

// --- hymnals -------------------------------------------------------------------

bool AcoesRepertorio::HinarioProtegido() const
{
    // The cast gives null for a node that is not a hymnal and for an empty selection, and both
    // answer false: no protection applies where there is no hymnal.
    const auto *h = dynamic_cast<const THinario *>(m_edicao.Selecionado() ? m_edicao.Selecionado()->Data() : nullptr);
    return h && h->Importado() && !m_musicas.UsuarioEditaImportados();
}

void AcoesRepertorio::PosicionaHinario(NavTreeNode *node)
{
    // During an edit the held record contains what the user typed, so showing another node must
    // not replace it. Nodes without a positive code have nothing to load.
    if (m_hinario.ativa || codigoDe(node) <= 0)
        return;
    if (const std::optional<TdmHinarios::Hinario> h = m_hinarios.CarregaHinario(codigoDe(node)))
        m_hinario = {false, false, *h, std::nullopt};
    emit hinarioMudou();
}

bool AcoesRepertorio::HabilitadaHinarioNovo() const { return navegandoEm(TreeId::tvHinarios, ntHinarios); }

bool AcoesRepertorio::HabilitadaHinarioAlteraExclui() const
{
    // The partner hymnal is changed and deleted only by the users allowed to edit imported content.
    const NavTreeNode *node = m_edicao.Selecionado();
    // navegandoEm has to run first, since node is dereferenced below without a null test.
    if (!navegandoEm(TreeId::tvHinarios, ntHinario) || codigoDe(node) <= 0)
        return false;
    // The caption is compared in upper case, so its spelling in capitals or small letters makes no
    // difference. This hymnal is decided by the user's right alone, whatever its Importado flag
    // says.
    if (node->Text().toUpper() == QLatin1String("KANTOVAL"))
        return m_musicas.UsuarioEditaImportados();
    return !HinarioProtegido();
}

void AcoesRepertorio::actHinarioNovo()
{
    // The permission is asked last, so it is not consulted for a command that the selection
    // already rules out.
    if (!HabilitadaHinarioNovo() || !m_edicao.Permite(QStringLiteral("Hinário - Incluir hinário")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo hinário..."));
    // The selected node becomes the parent of the new one. The save later writes its result into
    // whatever node is selected at that time, so the provisional node has to be the selection
    // until the edit is saved or cancelled.
    m_edicao.CriaProvisorio(m_edicao.Selecionado(), QStringLiteral("Novo Hinário"),
                   std::make_unique<THinario>(ntHinario, QString(), kProvisorio, false), kImagemHinario);
    // A new record has no lido, as there is no stored version to compare with. The signal is sent
    // at the end, when the record, page and form status already agree.
    m_hinario = {true, true, {}, std::nullopt};
    m_host.MostraPagina(QStringLiteral("Hinario"));
    m_estado.SetFormStatus(stIncluindo);
    emit hinarioMudou();
}

void AcoesRepertorio::actHinarioAltera()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!navegandoEm(TreeId::tvHinarios, ntHinario))
        return;
    // Tested before HabilitadaHinarioAlteraExclui, which would turn the same hymnal down silently;
    // in this order the user is told why.
    if (HinarioProtegido()) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Você não pode alterar as informações de um hinário importado!"));
        return;
    }
    if (!HabilitadaHinarioAlteraExclui() || !m_edicao.Permite(QStringLiteral("Hinário - Alterar hinário")))
        return;
    const std::optional<TdmHinarios::Hinario> h = m_hinarios.CarregaHinario(codigoDe(node));
    if (!h)
        return;
    m_estado.SetStatusText(QStringLiteral("Alterando hinário..."));
    // Two copies are kept: the page edits the first, and the second stays as read. If the name
    // goes from "A" to "B", hinario.Nome is "B" while lido still has "A", which is what the save
    // compares with the stored record.
    m_hinario = {true, false, *h, *h};
    m_edicao.Marca(node, true);
    m_host.MostraPagina(QStringLiteral("Hinario"));
    m_estado.SetFormStatus(stAlterando);
    emit hinarioMudou();
}

void AcoesRepertorio::actHinarioExclui()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaHinarioAlteraExclui() || !m_edicao.Permite(QStringLiteral("Hinário - Excluir hinário")))
        return;
    m_estado.SetStatusText(QStringLiteral("Excluindo hinário..."));
    // The node leaves the tree only after the record was deleted; if the deletion returns false,
    // the tree stays as it was.
    if (m_hinarios.ExcluiHinario(codigoDe(node), node->Text()))
        m_edicao.ExcluiNo(node);
    m_estado.SetStatusText(QString());
}

void AcoesRepertorio::actHinarioSalva()
{
    NavTreeNode *node = m_edicao.Selecionado();
    // The tests run from left to right, so nothing is sent to the database without an active edit
    // and a node to receive the result. When gravado returns false, the node and the form status
    // are not touched here.
    if (!m_hinario.ativa || !node || !gravado(m_hinario, [this] {
            return m_hinarios.SalvaHinario(m_hinario.hinario, m_hinario.lido);
        }))
        return;
    const TdmHinarios::Hinario &h = m_hinario.hinario;
    // Ended before the node is selected again, so that a PosicionaHinario call from then on can
    // load the record. Since h refers into m_hinario and such a call may replace its contents, h
    // is used up before Select.
    m_hinario.ativa = false;
    NavTreeModel *tree = m_edicao.Arvore();
    tree->SetData(node, std::make_unique<THinario>(ntHinario, h.Nome, h.Codigo, h.Importado == QLatin1String("S")));
    tree->SetText(node, h.Nome);
    m_edicao.Marca(node, false);
    tree->Select(node);
    m_estado.SetFormStatus(stNavegando);
    m_estado.SetStatusText(QString());
    emit hinarioMudou();
}

void AcoesRepertorio::actHinarioCancela()
{
    if (!m_hinario.ativa)
        return;
    // The flag must fall before PosicionaHinario, which does nothing during an edit. That call
    // then reads the stored record of the selected node, and the typed values are dropped.
    m_hinario.ativa = false;
    cancelaInclusao(m_hinario.incluindo, m_edicao.Selecionado());
    PosicionaHinario(m_edicao.Selecionado());
}

// --- Bible readings --------------------------------------------------------------

void AcoesRepertorio::PosicionaLeitura(NavTreeNode *node)
{
    if (m_leitura.ativa || codigoDe(node) <= 0)
        return;
    if (const std::optional<TdmHinarios::Leitura> l = m_hinarios.CarregaLeitura(codigoDe(node)))
        m_leitura = {false, false, *l, std::nullopt};
    emit leituraMudou();
}

bool AcoesRepertorio::HabilitadaLeituraInclui() const
{
    // Like "Nova Música": never in a hymnal that came from the import.
    const auto *h = dynamic_cast<const THinario *>(m_edicao.Selecionado() ? m_edicao.Selecionado()->Data() : nullptr);
    // The hymnal's code becomes the CodHinario of the new reading, so a hymnal without a positive
    // code cannot receive one.
    return navegandoEm(TreeId::tvHinarios, ntHinario) && h && h->Codigo() > 0 && !h->Importado();
}

bool AcoesRepertorio::HabilitadaLeituraAltera() const
{
    const auto *l = dynamic_cast<const TLeitura *>(m_edicao.Selecionado() ? m_edicao.Selecionado()->Data() : nullptr);
    return navegandoEm(TreeId::tvHinarios, ntLeitura) && l && l->Codigo() > 0 && !l->Importada();
}

bool AcoesRepertorio::HabilitadaLeituraExclui() const { return HabilitadaLeituraAltera(); }

void AcoesRepertorio::actLeituraBiblicaInclui()
{
    // Taken before CriaProvisorio, so that CodHinario below comes from the hymnal even if the
    // selection has moved to the new reading.
    NavTreeNode *hinario = m_edicao.Selecionado();
    if (!HabilitadaLeituraInclui() || !m_edicao.Permite(QStringLiteral("Leitura Bíblica - Incluir leitura")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo leitura bíblica..."));
    m_edicao.CriaProvisorio(hinario, QStringLiteral("Nova Leitura Bíblica"),
                   std::make_unique<TLeitura>(ntLeitura, QString(), QString(), kProvisorio, false), kImagemLeitura);
    m_leitura = {true, true, {}, std::nullopt};
    m_leitura.leitura.CodHinario = codigoDe(hinario);
    m_host.MostraPagina(QStringLiteral("LeituraBiblica"));
    m_estado.SetFormStatus(stIncluindo);
    emit leituraMudou();
}

void AcoesRepertorio::actLeituraBiblicaAltera()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaLeituraAltera() || !m_edicao.Permite(QStringLiteral("Leitura Bíblica - Alterar leitura")))
        return;
    const std::optional<TdmHinarios::Leitura> l = m_hinarios.CarregaLeitura(codigoDe(node));
    if (!l)
        return;
    m_estado.SetStatusText(QStringLiteral("Alterando leitura bíblica..."));
    m_leitura = {true, false, *l, *l};
    m_edicao.Marca(node, true);
    m_host.MostraPagina(QStringLiteral("LeituraBiblica"));
    m_estado.SetFormStatus(stAlterando);
    emit leituraMudou();
}

void AcoesRepertorio::actLeituraBiblicaExclui()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaLeituraExclui() || !m_edicao.Permite(QStringLiteral("Leitura Bíblica - Excluir leitura")))
        return;
    m_estado.SetStatusText(QStringLiteral("Excluindo leitura bíblica..."));
    if (m_hinarios.ExcluiLeitura(codigoDe(node)))
        m_edicao.ExcluiNo(node);
    m_estado.SetStatusText(QString());
}

void AcoesRepertorio::actLeituraBiblicaSalva()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!m_leitura.ativa || !node || !gravado(m_leitura, [this] {
            return m_hinarios.SalvaLeitura(m_leitura.leitura, m_leitura.lido);
        }))
        return;
    const TdmHinarios::Leitura &l = m_leitura.leitura;
    m_leitura.ativa = false;
    NavTreeModel *tree = m_edicao.Arvore();
    // The data holds the number prepared for a width of 6, while the caption is built separately
    // by LegendaDaLeitura. The imported flag can be a plain false: imported readings cannot be
    // changed, and new ones cannot be added to an imported hymnal.
    tree->SetData(node, std::make_unique<TLeitura>(ntLeitura, l.Nome, TdmMusicas::CompletaComZerosAEsquerda(l.Numero, 6),
                                                   l.Codigo, false));
    tree->SetText(node, TdmHinarios::LegendaDaLeitura(l));
    m_edicao.Marca(node, false);
    tree->SetHasChildren(node, true);
    tree->Select(node);
    m_estado.SetFormStatus(stNavegando);
    m_estado.SetStatusText(QString());
    emit leituraMudou();
}

void AcoesRepertorio::actLeituraBiblicaCancela()
{
    if (!m_leitura.ativa)
        return;
    m_leitura.ativa = false;
    cancelaInclusao(m_leitura.incluindo, m_edicao.Selecionado());
    PosicionaLeitura(m_edicao.Selecionado());
}

// --- themes and keywords -----------------------------------------------------------

void AcoesRepertorio::PosicionaTema(NavTreeNode *node)
{
    // Nothing is loaded here, because the name in the node is the whole record. A null node gives
    // an empty text, and the signal is sent even during an edit, when the held text is left alone.
    if (!m_tema.ativa)
        m_tema = {false, nomeDe(node)};
    emit temaMudou();
}

void AcoesRepertorio::PosicionaPalavraChave(NavTreeNode *node)
{
    if (!m_palavra.ativa)
        m_palavra = {false, nomeDe(node)};
    emit palavraChaveMudou();
}

bool AcoesRepertorio::HabilitadaTemaNovo() const { return navegandoEm(TreeId::tvTemas, ntTemas); }

bool AcoesRepertorio::HabilitadaTemaExclui() const
{
    const NavTreeNode *node = m_edicao.Selecionado();
    // The parent test limits deletion to themes directly under the root group of the tree.
    return navegandoEm(TreeId::tvTemas, ntTema) && node->Parent() && node->Parent()->Kind() == ntTemas;
}

bool AcoesRepertorio::HabilitadaPalavraChaveNova() const { return navegandoEm(TreeId::tvPalavrasChave, ntPalavrasChave); }

bool AcoesRepertorio::HabilitadaPalavraChaveExclui() const
{
    const NavTreeNode *node = m_edicao.Selecionado();
    // Deleting a keyword is for the keyword tree. The same kind of node also appears under a theme
    // in the theme tree, where actPalavraChaveRemoveDoTema removes just the link.
    return navegandoEm(TreeId::tvPalavrasChave, ntPalavraChave) && node->Parent()
        && node->Parent()->Kind() == ntPalavrasChave;
}

void AcoesRepertorio::actTemaNovo()
{
    if (!HabilitadaTemaNovo() || !m_edicao.Permite(QStringLiteral("Tema - Incluir tema")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo tema..."));
    m_edicao.CriaProvisorio(m_edicao.Selecionado(), QStringLiteral("Novo Tema"), std::make_unique<TTema>(ntTema, QString(), kProvisorio),
                   kImagemTema);
    m_tema = {true, QString()};
    // This flag outlives the save: perguntaOutra reads it to decide whether to offer another
    // insert, and a "no" there or a cancel clears it.
    m_estado.SetIncluindoTema(true);
    m_host.MostraPagina(QStringLiteral("Tema"));
    m_estado.SetFormStatus(stIncluindo);
    emit temaMudou();
}

void AcoesRepertorio::actPalavraChaveNova()
{
    if (!HabilitadaPalavraChaveNova() || !m_edicao.Permite(QStringLiteral("Palavra-Chave - Incluir")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo palavra-chave..."));
    m_edicao.CriaProvisorio(m_edicao.Selecionado(), QStringLiteral("Nova Palavra-Chave"),
                   std::make_unique<TPalavraChave>(ntPalavraChave, QString(), kProvisorio), kImagemPalavraChave);
    m_palavra = {true, QString()};
    m_estado.SetIncluindoPalavraChave(true);
    m_host.MostraPagina(QStringLiteral("PalavraChave"));
    m_estado.SetFormStatus(stIncluindo);
    emit palavraChaveMudou();
}

// Shared by themes and keywords. It returns true once the text is stored and the node updated; on
// a refusal or database error it returns false with the edit still active, so the user can correct
// the text and save again.
bool AcoesRepertorio::salvaChave(EdicaoChave &edicao, bool palavra)
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!edicao.ativa || !node)
        return false;
    // Blanks at both ends are dropped before storing, so "  Natal " is saved as "Natal". The same
    // trimmed text then goes to the edit record and the caption, which later serves as the key.
    const QString texto = edicao.texto.trimmed();
    try {
        if (!(palavra ? m_temas.SalvaPalavraChave(texto) : m_temas.SalvaTema(texto)))
            return false;
    } catch (const DbError &e) {
        m_sessao.Mensagens().ShowMessage(e.message());
        return false;
    }
    edicao = {false, texto};
    NavTreeModel *tree = m_edicao.Arvore();
    if (palavra)
        tree->SetData(node, std::make_unique<TPalavraChave>(ntPalavraChave, texto, kProvisorio));
    else
        tree->SetData(node, std::make_unique<TTema>(ntTema, texto, kProvisorio));
    tree->SetText(node, texto);
    m_edicao.Marca(node, false);
    // A new theme opens into its three groups; a new keyword belongs to no theme yet.
    tree->SetHasChildren(node, !palavra);
    tree->Select(node);
    m_estado.SetFormStatus(stNavegando);
    m_estado.SetStatusText(QString());
    return true;
}

// Must run after a successful salvaChave: the insert actions called below need the edit ended and
// the form browsing, or navegandoEm would refuse them.
void AcoesRepertorio::perguntaOutra(bool palavra)
{
    const RecordStateProtocol::Insercao insercao =
        palavra ? RecordStateProtocol::Insercao::PalavraChave : RecordStateProtocol::Insercao::Tema;
    if (!m_estado.Incluindo(insercao))
        return;
    const QString pergunta =
        palavra ? QStringLiteral("Deseja cadastrar uma nova palavra-chave?") : QStringLiteral("Deseja cadastrar um novo tema?");
    if (m_sessao.Mensagens().MessageDlg(pergunta, M::DlgType::Confirmation, M::mbYes | M::mbNo) == M::mrYes) {
        // After the save the new node is selected, but an insert starts from the root group.
        // Moving to the first node of the tree makes the insert action available again.
        m_edicao.Arvore()->Select(m_edicao.Arvore()->FirstNode());
        palavra ? actPalavraChaveNova() : actTemaNovo();
    } else {
        m_estado.SetIncluindo(insercao, false);
    }
}

void AcoesRepertorio::actTemaSalva()
{
    if (!salvaChave(m_tema, false))
        return;
    // Sent before the question, because a "yes" starts a new insert that empties m_tema.
    emit temaMudou();
    perguntaOutra(false);
}

void AcoesRepertorio::actPalavraChaveSalva()
{
    if (!salvaChave(m_palavra, true))
        return;
    emit palavraChaveMudou();
    perguntaOutra(true);
}

void AcoesRepertorio::actTemaCancela()
{
    if (!m_tema.ativa)
        return;
    m_tema.ativa = false;
    m_estado.SetIncluindoTema(false);
    cancelaInclusao(true, m_edicao.Selecionado());
}

void AcoesRepertorio::actPalavraChaveCancela()
{
    if (!m_palavra.ativa)
        return;
    m_palavra.ativa = false;
    m_estado.SetIncluindoPalavraChave(false);
    cancelaInclusao(true, m_edicao.Selecionado());
}

// The callers have checked that the command is enabled, so the node is not tested here. The record
// is found by the node's caption.
void AcoesRepertorio::excluiChave(bool palavra)
{
    NavTreeNode *node = m_edicao.Selecionado();
    m_estado.SetStatusText(palavra ? QStringLiteral("Excluindo palavra-chave...") : QStringLiteral("Excluindo tema..."));
    if (palavra ? m_temas.ExcluiPalavraChave(node->Text()) : m_temas.ExcluiTema(node->Text()))
        m_edicao.ExcluiNo(node);
    m_estado.SetStatusText(QString());
}

void AcoesRepertorio::actTemaExclui()
{
    if (HabilitadaTemaExclui() && m_edicao.Permite(QStringLiteral("Tema - Excluir tema")))
        excluiChave(false);
}

void AcoesRepertorio::actPalavraChaveExclui()
{
    if (HabilitadaPalavraChaveExclui() && m_edicao.Permite(QStringLiteral("Palavra-Chave - Remove")))
        excluiChave(true);
}

// --- links of a theme ----------------------------------------------------------------

bool AcoesRepertorio::HabilitadaNoTema(quint8 kind) const { return navegandoEm(TreeId::tvTemas, kind); }

namespace {

using Chave = EntidadesFilhas::TipoChave;

// A theme's link table and the column of the linked record; the theme is the parent key, by its text.
EntidadesFilhas::Ligacao ligacaoDoTema(const char *tabela, const char *coluna, Chave tipo = Chave::Inteiro)
{
    // For ("LeiturasXTemas", "CodLeitura") this describes a link whose CodLeitura is an integer
    // key and whose Tema is a text key. Keywords pass Chave::Texto, since both sides of their link
    // are texts.
    return {QString::fromLatin1(tabela), QString::fromLatin1(coluna), QStringLiteral("Tema"), tipo, Chave::Texto};
}

} // namespace

// The selection is a group such as the songs of a theme, and the theme is its parent. Callers
// describe the link and the candidates, and the theme's text is added here, on a copy of their
// description.
bool AcoesRepertorio::adicionaAoTema(quint8 kind, const EntidadesFilhas::Inclusao &inclusao, const QString &status)
{
    NavTreeNode *grupo = m_edicao.Selecionado();
    if (!HabilitadaNoTema(kind) || !grupo->Parent() || !m_edicao.Permite(QStringLiteral("Música - Adiciona ao tema")))
        return false;
    m_estado.SetStatusText(status);
    EntidadesFilhas::Inclusao i = inclusao;
    i.chavePai = grupo->Parent()->Text();
    const bool incluida = m_filhas.IncluiEntidadeFilha(*m_edicao.Arvore(), i);
    if (incluida && kind == ntLeiturasDoTema) {
        // The readings of the theme are read again, in their order.
        m_construtor.CriaNosLeiturasDoTema(*m_edicao.Arvore(), grupo);
        m_edicao.Arvore()->Expand(grupo);
    }
    m_host.ChangeNtbPrincipalPage(grupo->Kind());
    m_estado.SetStatusText(QString());
    return incluida;
}

void AcoesRepertorio::actMusicaIncluiNoTema()
{
    EntidadesFilhas::Inclusao inclusao;
    inclusao.ligacao = ligacaoDoTema("MusicasXTemas", "CodMusica");
    inclusao.duplicada = QStringLiteral("Você escolheu uma música que já foi incluída no tema selecionado!");
    inclusao.sqlCandidatos = QStringLiteral("SELECT Codigo, Nome FROM Musicas ORDER BY Nome");
    inclusao.titulo = QStringLiteral(" Músicas ");
    adicionaAoTema(ntMusicas, inclusao, QStringLiteral("Adicionando música ao tema..."));
}

void AcoesRepertorio::actLeituraBiblicaIncluiNoTema()
{
    EntidadesFilhas::Inclusao inclusao;
    inclusao.ligacao = ligacaoDoTema("LeiturasXTemas", "CodLeitura");
    inclusao.duplicada = QStringLiteral("Você escolheu uma leitura que já foi incluída no tema selecionado!");
    inclusao.sqlCandidatos = QStringLiteral("SELECT Codigo, Nome FROM LeiturasBiblicas ORDER BY Nome");
    inclusao.titulo = QStringLiteral(" Leituras ");
    adicionaAoTema(ntLeiturasDoTema, inclusao, QStringLiteral("Adicionando leitura ao tema..."));
}

void AcoesRepertorio::actTemaNovaPalavraChave()
{
    NavTreeNode *grupo = m_edicao.Selecionado();
    // The picker is optional, and calling an empty std::function throws, so it is tested before
    // use.
    if (!HabilitadaNoTema(ntPalavrasChave) || !grupo->Parent() || !m_escolhePalavras
        || !m_edicao.Permite(QStringLiteral("Palavra-Chave - adiciona ao tema")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo palavras-chave no tema..."));
    const QStringList escolhidas = m_escolhePalavras(m_temas.PalavrasChave());
    if (!escolhidas.isEmpty()) {
        // The wait cursor begins after the user has chosen, so it does not cover the time spent in
        // the picker.
        HourglassCursor ampulheta;
        m_temas.AdicionaPalavrasChave(grupo->Parent()->Text(), escolhidas);
        // The group shows the theme's links as they are now.
        m_construtor.CriaNosPalavrasChaveDoTema(*m_edicao.Arvore(), grupo);
        m_edicao.Arvore()->Expand(grupo);
    }
    m_host.ChangeNtbPrincipalPage(grupo->Kind());
    m_estado.SetStatusText(QString());
}

// Works on a linked node, one level deeper than adicionaAoTema: the node's parent is the group,
// and the parent of that is the theme whose text is the other half of the link. Both levels are
// tested before use.
void AcoesRepertorio::removeDoTema(quint8 kind, const QString &permissao, const QString &status,
                                   const EntidadesFilhas::Ligacao &ligacao, const QVariant &chave)
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaNoTema(kind) || !node->Parent() || !node->Parent()->Parent() || !m_edicao.Permite(permissao))
        return;
    m_estado.SetStatusText(status);
    m_filhas.RemoveEntidadeFilha(*m_edicao.Arvore(), ligacao, chave, node->Parent()->Parent()->Text());
    m_estado.SetStatusText(QString());
}

void AcoesRepertorio::actMusicaRemoveDoTema()
{
    // The key is worked out before removeDoTema checks the selection, which is fine because
    // codigoDe accepts a null node.
    removeDoTema(ntMusica, QStringLiteral("Música - Remove do tema"), QStringLiteral("Removendo música do tema..."),
                 ligacaoDoTema("MusicasXTemas", "CodMusica"), codigoDe(m_edicao.Selecionado()));
}

void AcoesRepertorio::actLeituraBiblicaRemoveDoTema()
{
    removeDoTema(ntLeitura, QStringLiteral("Música - Remove do tema"), QStringLiteral("Removendo leitura do tema..."),
                 ligacaoDoTema("LeiturasXTemas", "CodLeitura"), codigoDe(m_edicao.Selecionado()));
}

void AcoesRepertorio::actPalavraChaveRemoveDoTema()
{
    const NavTreeNode *node = m_edicao.Selecionado();
    // The node's own text is the key here, as keywords are linked by text and not by code. The
    // null test is needed because this argument is evaluated before the checks in removeDoTema.
    removeDoTema(ntPalavraChave, QStringLiteral("Palavra-Chave - Remove do Tema"),
                 QStringLiteral("Removendo palavra-chave do tema..."),
                 ligacaoDoTema("TemaXPalavraChave", "PalavraChave", Chave::Texto), node ? node->Text() : QString());
}

// --- the theme song search ---------------------------------------------------------

bool AcoesRepertorio::HabilitadaBuscaMusicas() const
{
    // A search needs at least one keyword to look for. The first test also guarantees a selected
    // node, so the order of the two matters.
    return HabilitadaTemaExclui() && !m_temas.PalavrasChaveDoTema(m_edicao.Selecionado()->Text()).isEmpty();
}

void AcoesRepertorio::actTemaBuscaMusicas()
{
    NavTreeNode *tema = m_edicao.Selecionado();
    if (!HabilitadaBuscaMusicas())
        return;
    NavTreeModel *tree = m_edicao.Arvore();
    QVector<TdmTemas::MusicaEmPotencial> achados;
    {
        // The inner block gives the cursor back before the message about an empty result is shown.
        HourglassCursor ampulheta;
        m_estado.SetStatusText(QStringLiteral("Buscando músicas para o tema..."));
        try {
            achados = m_temas.BuscaMusicas(tema->Text());
        } catch (const DbError &e) {
            m_sessao.Mensagens().ShowMessage(e.message());
        }
        m_estado.SetStatusText(QString());
    }
    if (achados.isEmpty()) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral(
            "Não foi encontrada nenhuma letra nem harmonia cadastrada para esta música no formato .txt ou .rtf entre os "
            "arquivos que não foram importados, que possua alguma das palavras-chave cadastradas para este tema!"));
        return;
    }
    // Expanded first so that the theme's three groups take positions 0 to 2 and the result group
    // lands at 3. The check below depends on that place to find an earlier result.
    tree->Expand(tema);
    // The result of an earlier search of this theme gives way to this one.
    if (tema->Count() > 3 && tema->Item(3)->Kind() == ntMusicasEncontradas)
        tree->Delete(tema->Item(3));
    auto dado = std::make_unique<TMusicasEmPotencial>();
    std::vector<NavTreeModel::NovoNo> nos;
    for (const TdmTemas::MusicaEmPotencial &a : achados) {
        // The group's data lists a name once, but the tree gets one node for each find: a song
        // found in two files gives one name and two nodes.
        if (!dado->Musicas().contains(a.Musica))
            dado->Musicas() << a.Musica;
        nos.push_back({a.Musica, std::make_unique<TMusicaEmPotencial>(a.Musica, a.CaminhoArquivo, a.CodMusica, a.CodArquivo),
                       kImagemEncontrada, kImagemEncontrada, false});
    }
    // The data is moved into the new node, so the list of names must be complete by now.
    NavTreeNode *grupo = tree->Add(tema, {QStringLiteral("Musicas Encontradas"), std::move(dado), kImagemEncontradas,
                                          kImagemEncontradas, true});
    tree->AddMany(grupo, std::move(nos));
    tree->Expand(grupo);
    tree->Select(grupo);
    m_host.ChangeNtbPrincipalPage(ntMusicasEncontradas);
}

void AcoesRepertorio::actMusicasEncontradasLimpa()
{
    NavTreeNode *grupo = m_edicao.Selecionado();
    if (!HabilitadaNoTema(ntMusicasEncontradas))
        return;
    HourglassCursor ampulheta;
    // Read before the deletion, as grupo can no longer be used after it.
    NavTreeNode *tema = grupo->Parent();
    m_edicao.Arvore()->Delete(grupo);
    if (tema)
        m_edicao.Arvore()->Select(tema);
}

QStringList AcoesRepertorio::PalavrasDaMusicaEncontrada(const NavTreeNode *node) const
{
    // A found song sits under the result group, which sits under the theme. If either level is
    // missing the list is empty.
    const NavTreeNode *tema = node && node->Parent() ? node->Parent()->Parent() : nullptr;
    return tema ? m_temas.PalavrasChaveDoTema(tema->Text()) : QStringList();
}

// Links a found song to the theme, makes sure it appears in the theme's song group, then takes it
// out of the results. If the link is not made, the tree stays unchanged.
void AcoesRepertorio::actMusicaCandidataIncluiNoTema()
{
    NavTreeNode *achado = m_edicao.Selecionado();
    if (!HabilitadaNoTema(ntMusicaEmPotencial) || !achado->Parent() || !achado->Parent()->Parent())
        return;
    NavTreeNode *grupo = achado->Parent();
    NavTreeNode *tema = grupo->Parent();
    m_estado.SetStatusText(QStringLiteral("Incluindo música no tema..."));
    const int codigo = codigoDe(achado);
    if (m_temas.AdicionaMusicaEncontrada(tema->Text(), codigo)) {
        NavTreeModel *tree = m_edicao.Arvore();
        // The song group is taken by position, as the first child of the theme, so the order in
        // which the theme's groups are created matters here.
        NavTreeNode *musicas = tema->Item(0);
        tree->Expand(musicas);
        // The expansion may have read the new link already.
        bool presente = false;
        for (int i = 0; i < musicas->Count(); ++i)
            presente = presente || codigoDe(musicas->Item(i)) == codigo;
        if (!presente) {
            // If the song cannot be loaded, the node still appears, with the caption of the find
            // as its name and marked as not imported.
            const std::optional<TdmMusicas::Musica> m = m_musicas.Carrega(codigo);
            const QString nome = m ? m->Nome : achado->Text();
            tree->Add(musicas, {nome,
                                std::make_unique<TMusica>(ntMusica, nome, codigo, m && m->Importada == QLatin1String("S")),
                                ArvoreMusicas::kImagemMusica, ArvoreMusicas::kImagemMusica, false});
            tree->SetHasChildren(musicas, true);
        }
        tree->Delete(achado);
        // Removing the last find leaves an empty group, which goes too, and the selection moves up
        // to the theme. With two finds, one remains and the group is selected, ready for the next
        // choice.
        if (grupo->Count() == 0) {
            tree->Delete(grupo);
            tree->Select(tema);
        } else {
            tree->Select(grupo);
        }
    }
    m_estado.SetStatusText(QString());
}
