/*
 * Turns the selected node of the active tree into an editor page or, for a group node, into a
 * query that fills the home list. A change of tree page enters at MudouPagina, which switches the
 * active tree, creates its root if it is empty and dispatches the selection; a change of selection
 * enters through the trees' signal. Subsystems register lists, record positioning and root
 * creators, which must be in place before the node or tree concerned is reached. A marker of the
 * last node handled keeps the same list from being queried twice.
 */
#include "mainwindow/dispatch/U_ChangeNode.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/MainPages.h"
#include "mainwindow/dispatch/TreePages.h"
#include "mainwindow/homelist/HomeListModel.h"
#include "mainwindow/homelist/U_OV_ListView.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/savedsql/ComandoComValores.h"
#include "mainwindow/registry/DuplicateRegistration.h"
#include "core/services/ClockService.h"

using namespace NodeKind;

namespace {

// A kind fits in 8 bits, so multiplying the tree by 256 keeps the pairs apart: tree 2 with kind 10
// gives 522, and no other pair does.
int chave(TreeId tree, quint8 kind) { return int(tree) * 256 + kind; }

QString nomeDaChave(TreeId tree, quint8 kind)
{
    return NomeDaArvore(tree) + QLatin1Char('/') + QString::number(kind);
}

struct RaizColetiva
{
    quint8 kind;
    const char *caption;
    int image;
    bool hasChildren;
};

// The root of the trees whose root is a plain group node, by tree page.
const RaizColetiva *raizColetiva(int pagina)
{
    static const RaizColetiva raizes[] = {
        {ntQualificacao, "Qualificação", 0, true},
        {ntPessoas, "Pessoas", 45, true},
        {ntTemas, "Temas", 27, true},
        {ntPalavrasChave, "Palavras-Chave", 17, true},
        {ntMusicas, "Músicas", 19, false},
        {ntHinarios, "Hinários/Cancioneiros/Coletâneas/Cantatas", 41, true},
        {ntTiposEvento, "Tipos de Evento", 28, true},
        {ntEventos, "Eventos no Período", 13, true},
        {ntTiposRecursoTecnico, "Tipos de Recurso Material", 30, true},
    };
    // The rows follow the page order from page 1, so page 5 takes row 4, the songs. Pages 0, 10
    // and 15 get null and depend on a registered root creator.
    return pagina >= 1 && pagina <= 9 ? &raizes[pagina - 1] : nullptr;
}

// Group kinds that go to the home page in whichever tree and at whatever depth they appear. Kinds
// whose page depends on the tree or the depth are decided in PaginaDoTipo instead.
bool ehListaInicial(quint8 kind)
{
    switch (kind) {
    case ntMusicas: case ntMusicasEncontradas: case ntAlunosMatriculados: case ntLideranca:
    case ntVisitantes: case ntFamilia: case ntFamiliar: case ntTemas: case ntPessoas:
    case ntEquipes: case ntQualificacao: case ntPalavrasChave: case ntAgenda: case ntEventos:
    case ntTiposEvento: case ntHarmonias: case ntLetras: case ntPartituras: case ntArqsMIDI:
    case ntArqsAudio: case ntTiposRecursoTecnico: case ntRecursosTecnicos: case ntHinarios:
    case ntParticipantesDaMusica: case ntEquipesDaMusica: case ntSubeventos:
    case ntParticipantesDoEvento: case ntMusicasDoEvento: case ntEquipesDoEvento:
    case ntRecursosDoEvento: case ntGrupoFuncional:
        return true;
    default:
        return false;
    }
}

// Null means the kind has no page of its own here. ntEquipe is absent because its page varies with
// the tree, which PaginaDoTipo knows and this function does not.
const char *paginaDaEntidade(quint8 kind)
{
    switch (kind) {
    case ntLeitura: return "LeituraBiblica";
    case ntEquipeNaMusica: return "Equipe";
    case ntMusica: return "Musica";
    case ntMusicaEmPotencial: return "MusicaPotencial";
    case ntTema: return "Tema";
    case ntParticipante: case ntParticipanteXFuncao: case ntParticipanteXFuncaoNoEvento:
    case ntParticipanteXFuncaoNaMusica: return "Participante";
    case ntFuncao: return "Funcao";
    case ntPalavraChave: return "PalavraChave";
    case ntProgramacao: return "ProgramacaoDiaria";
    case ntEvento: return "Evento";
    case ntTipoEvento: return "TipoDeEvento";
    case ntHarmonia: return "Harmonia";
    case ntLetra: return "Letra";
    case ntPartitura: return "Partitura";
    case ntArqMIDI: return "ArqMIDI";
    case ntArqAudio: return "ArqAudio";
    case ntTipoRecursoTecnico: return "TipoRecursoTecnico";
    case ntRecursoTecnico: return "RecursoTecnico";
    case ntHinario: return "Hinario";
    case ntRecursoReservado: return "ReservaRecurso";
    default: return nullptr;
    }
}

} // namespace

U_ChangeNode::U_ChangeNode(RecordStateProtocol &state, CriaNosTreeViews &expansao,
                           TSessao &sessao, MainPages &pages, HomeListModel &lista,
                           const ClockService *clock, QObject *parent)
    : QObject(parent), m_state(state), m_expansao(expansao), m_sessao(sessao), m_pages(pages),
      m_lista(lista), m_clock(clock)
{
    for (int t = 0; t < kNumArvores; ++t) {
        // The loop number serves both as array slot and as TreeId, so the enumeration must run
        // from 0 to kNumArvores - 1 without gaps for Arvore to find the right tree.
        m_arvores.at(size_t(t)) = std::make_unique<NavTreeModel>(TreeId(t));
        NavTreeModel &tree = *m_arvores.at(size_t(t));
        m_expansao.Instala(tree);
        // The trees' change event: a provisional node being selected dispatches nothing.
        connect(&tree, &NavTreeModel::changed, this, [this](NavTreeNode *node) {
            // The signal may come from a tree that is not the active one, yet the dispatch works
            // on the selection of m_atual. m_atual is still null while this loop builds the trees,
            // hence the test.
            if (node && m_state.FormStatus() != stCriandoNo && m_atual && m_atual->Selected())
                ChangeNtbPrincipalPage(node->Kind());
        });
    }
    m_atual = &Arvore(TreeId::tvEquipes);
    // The suppliers' root is a team node of its own code.
    RegistraRaiz(TreeId::tvFornecedores, [](NavTreeModel &tree) {
        // A root of kind ntEquipe: PaginaDoTipo sends it to the home page because it has no
        // parent, while teams below it in this tree open "Fornecedores".
        tree.Add(nullptr, {QStringLiteral("Fornecedores"),
                           std::make_unique<TEquipe>(ntEquipe, QStringLiteral("Fornecedores"), QString(),
                                                     QStringLiteral("O"), QStringLiteral("N"),
                                                     QStringLiteral("N"), -9997, 0, 0),
                           56, 56, true});
    });
}

U_ChangeNode::~U_ChangeNode() = default;

void U_ChangeNode::RegistraLista(TreeId tree, quint8 kind, ListaDoNo lista)
{
    DuplicateRegistration::Insere(m_listas, chave(tree, kind), std::move(lista), QStringLiteral("lista inicial"),
                                  nomeDaChave(tree, kind));
}

// Keyed by kind alone, so one function positions the record for that kind in all the trees that
// show it.
void U_ChangeNode::RegistraPosicionamento(quint8 kind, Posiciona posiciona)
{
    DuplicateRegistration::Insere(m_posicionamentos, int(kind), std::move(posiciona),
                                  QStringLiteral("posicionamento"), QString::number(kind));
}

void U_ChangeNode::RegistraRaiz(TreeId tree, CriaRaiz cria)
{
    DuplicateRegistration::Insere(m_raizes, int(tree), std::move(cria), QStringLiteral("raízes"), NomeDaArvore(tree));
}

// The node must not be null. Depth matters for two kinds: a team at the root goes to the home page
// and a deeper one to its editor page, and a participant goes to the home page only as a root of
// the affiliates tree. An empty result makes despacha leave everything as it is.
QString U_ChangeNode::PaginaDoTipo(TreeId tree, const NavTreeNode *node)
{
    const quint8 kind = node->Kind();
    if (ehListaInicial(kind))
        return QString::fromLatin1(kPaginaInicial);
    const bool raiz = node->Parent() == nullptr;
    if (kind == ntEquipe) {
        if (raiz)
            return QString::fromLatin1(kPaginaInicial);
        return QString::fromLatin1(tree == TreeId::tvFornecedores ? "Fornecedores" : "Equipe");
    }
    if (kind == ntParticipante && raiz && tree == TreeId::tvRede)
        return QString::fromLatin1(kPaginaInicial);
    const char *pagina = paginaDaEntidade(kind);
    return pagina ? QString::fromLatin1(pagina) : QString();
}

// Identifies the selection by tree, position and kind; position and kind are -1 when nothing is
// selected.
U_ChangeNode::Marcador U_ChangeNode::marcadorAtual() const
{
    NavTreeNode *sel = m_atual ? m_atual->Selected() : nullptr;
    return {m_atual, sel ? m_atual->AbsoluteIndex(sel) : -1, sel ? int(sel->Kind()) : -1};
}

void U_ChangeNode::ChangeNtbPrincipalPage(quint8)
{
    // The kind the callers pass is the selected node's: the node itself is dispatched.
    if (ImprimindoOrganograma)
        return;
    m_lista.SetColunaNascimento(QStringLiteral("Data Nasc"));
    if (m_state.Navegando() && m_atual && m_atual->Selected()) {
        despacha(m_atual->Selected());
        // The hook runs after the page is shown and the record positioned, so it sees the finished
        // state.
        m_ganchos.Despachou(m_atual->Id(), m_atual->Selected());
    }
    // Updated only after the dispatch, since mostraOMesmo must still compare with the previous
    // node while the list is being decided. It also runs when not browsing, although nothing was
    // dispatched then.
    m_marcador = marcadorAtual();
}

void U_ChangeNode::despacha(NavTreeNode *node)
{
    const QString pagina = PaginaDoTipo(m_atual->Id(), node);
    if (pagina.isEmpty())
        return;
    if (pagina == QLatin1String(kPaginaInicial)) {
        mostraPaginaInicial(node);
        return;
    }
    m_pages.MostraPagina(pagina);
    // A kind without a registered function still shows its page, but no record is positioned.
    if (const auto it = m_posicionamentos.constFind(node->Kind()); it != m_posicionamentos.constEnd())
        it.value()(node);
}

void U_ChangeNode::mostraPaginaInicial(NavTreeNode *node)
{
    m_pages.MostraPagina(QString::fromLatin1(kPaginaInicial));
    const auto it = m_listas.constFind(chave(m_atual->Id(), node->Kind()));
    // Three outcomes follow: a request with a statement fills the list, one without a statement
    // leaves it untouched, and no request at all clears it down to the node's name.
    const std::optional<HomeListRequest> pedido =
        it == m_listas.constEnd() ? std::nullopt : it.value()(node);
    if (pedido && pedido->sql.isEmpty())
        return;  // the list keeps what it shows
    if (pedido)
        AtualizaLstVwRegistros(*pedido);
    else if (!mostraOMesmo())
        m_lista.Limpa(node->Text());  // a group whose list is not built yet shows its name
}

// Compares position and kind, not the data behind them, so changed data needs ReleNoSelecionado to
// force a reload. A people filter of 3 or any one of the flags set makes the answer false, and the
// list is queried again even for the same node.
bool U_ChangeNode::mostraOMesmo() const
{
    const Marcador agora = marcadorAtual();
    return agora.tree == m_marcador.tree && agora.kind == m_marcador.kind
           && agora.absoluteIndex == m_marcador.absoluteIndex
           && FiltragemParticipantes == UltimaFiltragemParticipantes && FiltragemParticipantes != 3
           && !MudouPeriodoAniv && !MudouFaixaEtariaAniv && !CarregandoTodasAsMusicas
           && !CarregandoMusicasDoTema && !CarregandoMusicasDoEvento;
}

// The filter applies only to the people group of the participants tree; other lists ignore it even
// while it is active.
bool U_ChangeNode::filtraPessoas() const
{
    return m_atual && m_atual->Id() == TreeId::tvParticipantes && m_atual->Selected()
           && m_atual->Selected()->Kind() == ntPessoas && FiltroPessoas.Ativo();
}

void U_ChangeNode::AtualizaLstVwRegistros(const HomeListRequest &request)
{
    if (mostraOMesmo())
        return;
    JetRecordset rows = m_sessao.Conexao().Query(request.sql, request.params);
    // Must come before the call to Preenche, which takes rows over by move and leaves nothing to
    // read the fields from.
    QVector<ListField> campos = U_OV_ListView::CamposDoResultado(rows, request.campos);
    const QDate hoje = m_clock ? m_clock->Today() : QDate::currentDate();
    m_lista.SetHoje(hoje);
    // Left empty when no people filter applies, so Preenche receives no test for the rows.
    std::function<bool(const JetRecordset &, int)> filtro;
    if (filtraPessoas()) {
        // A statement without this column gives a negative index, and Aceita then gets a null date
        // for every row. The test captures the index and takes the recordset as an argument,
        // because rows has been moved by the time it runs.
        const int coluna = rows.columnIndex(QStringLiteral("Data Nasc"));
        filtro = [this, coluna, hoje](const JetRecordset &r, int row) {
            const QDate nascimento = coluna < 0 ? QDate() : StoredDate::dateOf(r.value(row, coluna));
            return FiltroPessoas.Aceita(nascimento, hoje);
        };
    }
    m_lista.Preenche(request.titulo, std::move(rows), std::move(campos), request.icone, filtro);
    m_lista.SetComandoSQL(ComandoComValores::Texto(request.sql, request.params));
    // Recorded here as well as after the dispatch, so that a second request for the same node
    // returns at the top without querying.
    m_marcador = marcadorAtual();
    UltimaFiltragemParticipantes = FiltragemParticipantes;
}

void U_ChangeNode::ReleNoSelecionado()
{
    if (!m_atual || !m_atual->Selected())
        return;
    // An empty marker has a null tree and so never matches the active one, which forces the list
    // to load. Calling despacha directly also skips the browsing and printing tests and the
    // Despachou hook of ChangeNtbPrincipalPage.
    m_marcador = {};
    despacha(m_atual->Selected());
}

// Works on m_atual, which MudouPagina must therefore set first. A tree that already has nodes is
// left alone, so returning to a page does not add a second root.
void U_ChangeNode::criaRaizes(int pagina)
{
    NavTreeModel &tree = *m_atual;
    if (!tree.IsEmpty())
        return;
    if (const RaizColetiva *r = raizColetiva(pagina)) {
        CriaNosTreeViews::CriaNoColetivo(tree, r->kind, QString::fromUtf8(r->caption), nullptr,
                                         r->image, r->image, r->hasChildren);
        return;
    }
    if (const auto it = m_raizes.constFind(int(tree.Id())); it != m_raizes.constEnd())
        it.value()(tree);
}

void U_ChangeNode::MudouPagina(int paginaArvore)
{
    const TreePages::Pagina *pagina = TreePages::PaginaDe(paginaArvore);
    // mostraPaginaArvore calls this itself after switching the notebook, so a further call for the
    // same page ends here.
    if (!pagina || pagina->nome == m_ultimaPagina)
        return;  // only the editor page changed
    m_ultimaPagina = pagina->nome;
    // A page without a tree leaves the previous tree active.
    if (!pagina->tree)
        return;
    m_atual = &Arvore(*pagina->tree);
    // Page 12 borrows the songs tree but falls outside this test: it creates no root and keeps the
    // title.
    if (pagina->index <= 10 || pagina->index == TreePages::kPaginaRede) {
        criaRaizes(pagina->index);
        m_pages.SetTituloVisao(pagina->caption);
    }
    // Runs after the roots exist, and also when the tree is still empty.
    m_ganchos.EntrouNaArvore(pagina->index);
    NavTreeModel &tree = *m_atual;
    if (tree.IsEmpty())
        return;
    NavTreeNode *sel = tree.Selected();
    if (tree.Id() == TreeId::tvFornecedores) {
        if (tree.Count() == 1 && sel)
            m_pages.MostraPagina(QString::fromLatin1(kPaginaInicial));
        else if (sel)
            ChangeNtbPrincipalPage(sel->Kind());
        return;
    }
    // On the first node the home page is shown at once; the node is dispatched too only if it
    // carries data. With a lone node and no selection, just the home page appears.
    if ((tree.Count() == 1 || sel == tree.FirstNode()) && m_state.Navegando()) {
        m_pages.MostraPagina(QString::fromLatin1(kPaginaInicial));
        if (sel && sel->Data())
            ChangeNtbPrincipalPage(sel->Kind());
    } else if (sel) {
        ChangeNtbPrincipalPage(sel->Kind());
    }
}

void U_ChangeNode::mostraPaginaArvore(int pagina)
{
    m_pages.MostraPaginaArvore(pagina);
    MudouPagina(pagina);
}

bool U_ChangeNode::jvolbrPrincipalPageChange(int visao)
{
    const auto &visoes = TreePages::Visoes();
    // The index is tested first, so the record state is consulted only for a valid view. A false
    // result means that nothing was changed.
    if (visao < 0 || visao >= visoes.size() || !m_state.PermiteSairDaVisao())
        return false;
    m_offset = visoes.at(visao).offset;
    mostraPaginaArvore(TreePages::PaginaDoBotao(m_offset, 0));
    AtualizaRegistrosLstView();
    return true;
}

bool U_ChangeNode::jvolbrPrincipalButtonClick(int botao)
{
    if (!m_state.PermiteSairDaVisao())
        return false;
    const int pagina = TreePages::PaginaDoBotao(m_offset, botao);
    // MudouPagina returns early when the page is already the last one shown and would not set the
    // tree, so these two pages set it here.
    if (pagina == 0)
        m_atual = &Arvore(TreeId::tvEquipes);
    else if (pagina == 2)
        m_atual = &Arvore(TreeId::tvParticipantes);
    mostraPaginaArvore(pagina);
    AtualizaRegistrosLstView();
    return true;
}

bool U_ChangeNode::VisaoDoMenu(int tag)
{
    if (!m_state.PermiteMudarDeVisao())
        return false;
    // The outlook bar's buttons then stand for the view of the page chosen.
    const int visao = TreePages::VisaoDaPagina(tag == 11 ? TreePages::kPaginaRede : tag);
    // The tag is a page index, not a view index: tag 8 lies in view 2 and sets offset 7. A page
    // without a button, such as 12, keeps the offset.
    if (visao >= 0)
        m_offset = TreePages::Visoes().at(visao).offset;
    mostraPaginaArvore(tag);
    // Tag 11 passes through page 11, which has no tree, and ends on the affiliates page, which
    // activates its own.
    if (tag == 11)
        mostraPaginaArvore(TreePages::kPaginaRede);
    AtualizaRegistrosLstView();
    return true;
}

void U_ChangeNode::AtualizaRegistrosLstView()
{
    // An existing selection is kept; only a filled tree without one gets its first node selected.
    if (m_atual && !m_atual->IsEmpty() && !m_atual->Selected())
        m_atual->Select(m_atual->FirstNode());
}

void U_ChangeNode::MostraPagina(const QString &page) { m_pages.MostraPagina(page); }

void U_ChangeNode::AtualizaNoArvore()
{
    // Does nothing until SetAtualizaNo has supplied a function.
    if (m_atualiza)
        m_atualiza();
}

bool U_ChangeNode::PossuiFilhos(const QString &sql, const QVariantMap &params)
{
    return m_expansao.PossuiFilhos(sql, params);
}

bool U_ChangeNode::PodeAcessarProcesso(const QString &processo)
{
    return m_sessao.Permissoes().PodeAcessarProcesso(processo);
}
