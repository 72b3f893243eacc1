#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <utility>

class PeopleTree;
class TdmPopUps;
class TMainSettings;
class U_ChangeNode;

// The commands of the people root's menu that choose what the people list
// shows: everybody ("Filtra..." unchecked), the people filter's choice
// ("Filtra..." checked, "Muda Filtro...") or nobody ("Limpa Registros").
// The people filter is the reports' own window: without it, "Filtra..."
// lists everybody and stays unchecked.
class PeopleListCommands
{
public:
    static constexpr const char *kFiltra = "Filtra...";
    static constexpr const char *kMudaFiltro = "Muda Filtro...";
    static constexpr const char *kLimpaRegistros = "Limpa Registros";
    // No item of a menu: the plain list of everybody, for a search to find a person in.
    static constexpr const char *kListaTodos = "ListaTodasAsPessoas";

    PeopleListCommands(PeopleTree &pessoas, U_ChangeNode &nav, const TMainSettings &settings);

    // Adds the two commands to the people menu.
    void Registra(TdmPopUps &popups);

    void Filtra1Click();
    void MudaFiltroClick();
    void LimpaRegistros1Click();
    // Everybody, "Filtra..." unchecked, without the people filter's window.
    void ListaTodos();
    // Builds and shows the people list by the check of "Filtra...".
    void FiltraPessoas();
    // The statement and values of the plain list of everybody, when the
    // people subsystem gives its own; the standard columns otherwise.
    using ListaSimples = std::function<std::pair<QString, QVariantMap>()>;
    void SetListaSimples(ListaSimples lista) { m_listaSimples = std::move(lista); }
    // The same list of one kind of person ("F" or "J"), its statement ending
    // in its own condition on Participantes P, for the people filter to narrow.
    using ListaDoTipo = std::function<std::pair<QString, QVariantMap>(const QString &tipoPessoa)>;
    void SetListaDoTipo(ListaDoTipo lista) { m_listaDoTipo = std::move(lista); }
    const ListaDoTipo &Lista() const { return m_listaDoTipo; }
    // The people filter's window, shown by a checked "Filtra..." and "Muda Filtro...".
    void SetFiltragem(std::function<void()> filtragem) { m_filtragem = std::move(filtragem); }
    // Lists the people of the tree's and the list's statements again.
    void MostraLista();

private:
    void selecionaRaiz();

    PeopleTree &m_pessoas;
    U_ChangeNode &m_nav;
    const TMainSettings &m_settings;
    ListaSimples m_listaSimples;
    ListaDoTipo m_listaDoTipo;
    std::function<void()> m_filtragem;
};
