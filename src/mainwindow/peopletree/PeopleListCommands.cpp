/*
 * Switches the people list between everybody, the people filter's choice and nobody. Each command
 * first writes the statements, their values and the FiltragemParticipantes mode into the shared
 * tree and navigation objects, and only then shows the result, because PeopleTree reads that state
 * when it builds the nodes and the list. The filter window is a callback that may be absent, and
 * then the commands fall back to the list of everybody.
 */
#include "mainwindow/peopletree/PeopleListCommands.h"

#include "mainwindow/peopletree/ColunasPessoa.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "core/helpers/HourglassCursor.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/popups/dtmPopUps.h"

#include <tuple>

namespace {

// The people nodes of the plain list read every person.
const QString kTodosOsParticipantes = QStringLiteral(
    "SELECT Codigo, Obs, Nome, Tel, EnderecoCompleto, EMail100, Sexo, CodVinculo, TipoPessoa, "
    "DataNasc, DataFalec FROM Participantes ORDER BY Nome");

} // namespace

// Only references are kept, so the three objects must outlive this one.
PeopleListCommands::PeopleListCommands(PeopleTree &pessoas, U_ChangeNode &nav,
                                       const TMainSettings &settings)
    : m_pessoas(pessoas), m_nav(nav), m_settings(settings)
{
}

// The registered callbacks capture this object, so it must live as long as the menus can call
// them. The check mark is read from the tree's state on each request, not stored in the menu.
void PeopleListCommands::Registra(TdmPopUps &popups)
{
    popups.RegistraAcao(QString::fromLatin1(kFiltra),
                        {QString::fromLatin1(kFiltra), QString(), [this] { Filtra1Click(); }, {}});
    popups.RegistraMarcacao(QString::fromLatin1(kFiltra), [this] { return m_pessoas.FiltraMarcado; });
    popups.RegistraAcao(QString::fromLatin1(kMudaFiltro), {QString::fromLatin1(kMudaFiltro), QString(),
                                                          [this] { MudaFiltroClick(); },
                                                          [this] { return m_filtragem && m_pessoas.FiltraMarcado; }});
    popups.RegistraAcao(QString::fromLatin1(kLimpaRegistros),
                        {QString::fromLatin1(kLimpaRegistros), QString(),
                         [this] { LimpaRegistros1Click(); }, {}});
    popups.RegistraAcao(QString::fromLatin1(kListaTodos),
                        {QString::fromLatin1(kListaTodos), QString(), [this] { ListaTodos(); }, {}});
}

void PeopleListCommands::ListaTodos()
{
    // The check goes off before the nodes are built, because PeopleTree applies its extra row test
    // only while it is on.
    m_pessoas.FiltraMarcado = false;
    FiltraPessoas();
}

void PeopleListCommands::selecionaRaiz()
{
    NavTreeModel &tree = m_nav.Arvore(TreeId::tvParticipantes);
    if (NavTreeNode *raiz = tree.FirstNode())
        tree.Select(raiz);
}

void PeopleListCommands::Filtra1Click()
{
    // Without the people filter form the item cannot stay checked.
    m_pessoas.FiltraMarcado = m_filtragem && !m_pessoas.FiltraMarcado;
    // Reached when the item was already checked or when there is no filter window; both end in the
    // full list.
    if (!m_pessoas.FiltraMarcado) {
        ListaTodos();
        return;
    }
    // Switched on: a cancel of the window switches it off again.
    m_nav.FiltragemParticipantes = 1;
    m_filtragem();
    selecionaRaiz();
}

void PeopleListCommands::MudaFiltroClick()
{
    if (!m_filtragem || !m_pessoas.FiltraMarcado)
        return;
    m_filtragem();
    selecionaRaiz();
}

// Prepares two statements, one for the tree and one for the list beside it, and drops any range
// left by the filter.
void PeopleListCommands::FiltraPessoas()
{
    {
        HourglassCursor ampulheta;
        m_nav.FiltroPessoas.FiltraFaixaFiltro = false;
        m_nav.FiltroPessoas.FiltraPeriodoFiltro = false;
        m_pessoas.SQLParticipantesFiltrados = kTodosOsParticipantes;
        m_pessoas.ParametrosParticipantesFiltrados.clear();
        if (m_listaSimples) {
            // Statement and values are replaced together, since the old values may not fit the new
            // statement.
            std::tie(m_pessoas.SQLFiltraPessoas, m_pessoas.ParametrosFiltraPessoas) = m_listaSimples();
        } else {
            m_pessoas.SQLFiltraPessoas = ColunasPessoa::SQLCabecalho(m_settings, false)
                                         + QStringLiteral(" FROM Participantes ORDER BY Participantes.Nome");
            m_pessoas.ParametrosFiltraPessoas = ColunasPessoa::Parametros(m_settings);
        }
        // Mode 2 means everybody and must be set before MostraLista, which builds both nodes and
        // list title from it.
        m_nav.FiltragemParticipantes = 2;
    }
    MostraLista();
}

void PeopleListCommands::MostraLista()
{
    {
        HourglassCursor ampulheta;
        // Selecting the root first matters: CriaNosParticipantes keeps the old children while a
        // team node is selected.
        selecionaRaiz();
        NavTreeModel &tree = m_nav.Arvore(TreeId::tvParticipantes);
        if (NavTreeNode *raiz = tree.FirstNode())
            m_pessoas.ExpandeRaiz(tree, raiz);
    }
    // An empty statement means that the list should go on showing what it has.
    if (const auto lista = m_pessoas.ListaDaRaiz(); lista && !lista->sql.isEmpty())
        m_nav.AtualizaLstVwRegistros(*lista);
}

void PeopleListCommands::LimpaRegistros1Click()
{
    m_nav.FiltragemParticipantes = 4;
    m_pessoas.FiltraMarcado = false;
    // The statement in force is kept aside before the empty one replaces it; PeopleTree clears
    // this copy when everybody is listed again.
    m_pessoas.SQLFiltraPessoasAnterior = m_pessoas.SQLFiltraPessoas;
    // The list keeps the people columns and shows no one.
    m_pessoas.SQLFiltraPessoas = ColunasPessoa::SQLCabecalho(m_settings, false)
                                 + QStringLiteral(" FROM Participantes WHERE False");
    // The values are needed even though no row can match, because the head still names its
    // parameters.
    m_pessoas.ParametrosFiltraPessoas = ColunasPessoa::Parametros(m_settings);
    selecionaRaiz();
    NavTreeModel &tree = m_nav.Arvore(TreeId::tvParticipantes);
    NavTreeNode *raiz = tree.FirstNode();
    if (!raiz)
        return;
    tree.DeleteChildren(raiz);
    // Also takes away the root's mark of having children, so it does not look expandable after
    // being emptied.
    tree.SetHasChildren(raiz, false);
    m_nav.ChangeNtbPrincipalPage(raiz->Kind());
}
