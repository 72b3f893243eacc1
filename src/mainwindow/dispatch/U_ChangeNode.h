#pragma once

#include "mainwindow/dispatch/HomeListRequest.h"
#include "mainwindow/homelist/PeopleListFilter.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/registry/NavigationHooks.h"

#include <QHash>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ClockService;
class CriaNosTreeViews;
class HomeListModel;
class TSessao;
class MainPages;
class RecordStateProtocol;

// The page dispatch of the main window: which tree is active, which editor
// page shows the selected node (or the home list for a group node), the
// view switch and the outlook bar. Owns the twelve navigation trees.
class U_ChangeNode : public QObject, public NavigationHost
{
    Q_OBJECT

public:
    static constexpr const char *kPaginaInicial = "Quorvelle";

    // The home list of a group node, or nothing when it lists nothing.
    using ListaDoNo = std::function<std::optional<HomeListRequest>(NavTreeNode *node)>;
    // Positions an entity's data module on the node's record.
    using Posiciona = std::function<void(NavTreeNode *node)>;
    // Creates the root nodes of an empty tree.
    using CriaRaiz = std::function<void(NavTreeModel &tree)>;

    U_ChangeNode(RecordStateProtocol &state, CriaNosTreeViews &expansao, TSessao &sessao,
                 MainPages &pages, HomeListModel &lista, const ClockService *clock,
                 QObject *parent = nullptr);
    ~U_ChangeNode() override;

    NavTreeModel &Arvore(TreeId tree) { return *m_arvores.at(size_t(tree)); }

    // Registries of the subsystems; a second registration of one key throws
    // DuplicateRegistration.
    void RegistraLista(TreeId tree, quint8 kind, ListaDoNo lista);
    void RegistraPosicionamento(quint8 kind, Posiciona posiciona);
    void RegistraRaiz(TreeId tree, CriaRaiz cria);
    void SetAtualizaNo(std::function<void()> atualiza) { m_atualiza = std::move(atualiza); }
    NavigationHooks &Ganchos() { return m_ganchos; }

    // The page a node kind shows: the home page, an editor page, or nothing
    // (the page stays as it was).
    static QString PaginaDoTipo(TreeId tree, const NavTreeNode *node);

    // A page of either notebook changed; the trees notebook is on `paginaArvore`.
    void MudouPagina(int paginaArvore);
    const QString &UltimaPaginaArvore() const { return m_ultimaPagina; }
    void SetUltimaPaginaArvore(const QString &nome) { m_ultimaPagina = nome; }

    // Outlook bar and the "Visões" menu.
    bool jvolbrPrincipalPageChange(int visao);
    bool jvolbrPrincipalButtonClick(int botao);
    bool VisaoDoMenu(int tag);
    void AtualizaRegistrosLstView();
    int OffsetDaVisao() const { return m_offset; }

    // Fills the home list, unless it already shows the selected node.
    void AtualizaLstVwRegistros(const HomeListRequest &request);
    // The data behind the pages changed (a renumbering, an import): the
    // selected node's list runs again, or its module reads its record again.
    void ReleNoSelecionado();

    // NavigationHost
    NavTreeModel *TreeViewAtual() override { return m_atual; }
    void ChangeNtbPrincipalPage(quint8 kind) override;
    void MostraPagina(const QString &page) override;
    void AtualizaNoArvore() override;
    bool PossuiFilhos(const QString &sql, const QVariantMap &params) override;
    bool PodeAcessarProcesso(const QString &processo) override;

    void SetTreeViewAtual(TreeId tree) { m_atual = &Arvore(tree); }

    // Session state of the people list and of the song bands.
    quint8 FiltragemParticipantes = 4;
    quint8 UltimaFiltragemParticipantes = 4;
    bool MudouPeriodoAniv = false;
    bool MudouFaixaEtariaAniv = false;
    bool CarregandoTodasAsMusicas = false;
    bool CarregandoMusicasDoTema = false;
    bool CarregandoMusicasDoEvento = false;
    PeopleListFilter FiltroPessoas;
    // Set while the organisation chart is printed: nothing is dispatched.
    bool ImprimindoOrganograma = false;

private:
    struct Marcador
    {
        const NavTreeModel *tree = nullptr;
        int absoluteIndex = -1;
        int kind = -1;
    };

    Marcador marcadorAtual() const;
    bool mostraOMesmo() const;
    void despacha(NavTreeNode *node);
    void mostraPaginaInicial(NavTreeNode *node);
    void criaRaizes(int pagina);
    void mostraPaginaArvore(int pagina);
    bool filtraPessoas() const;

    RecordStateProtocol &m_state;
    CriaNosTreeViews &m_expansao;
    TSessao &m_sessao;
    MainPages &m_pages;
    HomeListModel &m_lista;
    const ClockService *m_clock;
    std::array<std::unique_ptr<NavTreeModel>, kNumArvores> m_arvores;
    NavTreeModel *m_atual = nullptr;
    QString m_ultimaPagina;
    Marcador m_marcador;
    int m_offset = 0;
    QHash<int, ListaDoNo> m_listas;
    QHash<int, Posiciona> m_posicionamentos;
    QHash<int, CriaRaiz> m_raizes;
    std::function<void()> m_atualiza;
    NavigationHooks m_ganchos;
};
