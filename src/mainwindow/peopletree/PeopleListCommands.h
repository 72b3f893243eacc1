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
// shows: everybody ("Filtra..." unchecked) or nobody ("Limpa Registros").
// The checked "Filtra..." needs the people filter form, which this program
// does not have yet: until it does, the command always lists everybody and
// the item stays unchecked.
class PeopleListCommands
{
public:
    static constexpr const char *kFiltra = "Filtra...";
    static constexpr const char *kLimpaRegistros = "Limpa Registros";

    PeopleListCommands(PeopleTree &pessoas, U_ChangeNode &nav, const TMainSettings &settings);

    // Adds the two commands to the people menu.
    void Registra(TdmPopUps &popups);

    void Filtra1Click();
    void LimpaRegistros1Click();
    // Builds and shows the people list by the check of "Filtra...".
    void FiltraPessoas();
    // The statement and values of the plain list of everybody, when the
    // people subsystem gives its own; the standard columns otherwise.
    using ListaSimples = std::function<std::pair<QString, QVariantMap>()>;
    void SetListaSimples(ListaSimples lista) { m_listaSimples = std::move(lista); }

private:
    void selecionaRaiz();

    PeopleTree &m_pessoas;
    U_ChangeNode &m_nav;
    const TMainSettings &m_settings;
    ListaSimples m_listaSimples;
};
