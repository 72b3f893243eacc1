#pragma once

#include <QString>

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

private:
    void selecionaRaiz();

    PeopleTree &m_pessoas;
    U_ChangeNode &m_nav;
    const TMainSettings &m_settings;
};
