#pragma once

#include <functional>

class ClockService;
class CriaNosTreeViews;
class IconRegistry;
class NavigationHooks;
class PageRegistry;
class RecordStateProtocol;
class TdmPopUps;
class TMainSettings;
class TSessao;
class U_ChangeNode;

// Everything a subsystem plugs into the main window through, handed to its
// Registra at start-up:
// - arvores: the tree builders by tree and node kind (Registry()) and a tree's guard (SetGuarda);
// - navegacao: the home-list content by tree and node kind (RegistraLista), the positioning of an
//   editor page by node kind (RegistraPosicionamento) and the roots of an empty tree (RegistraRaiz);
// - menus: the actions by name (RegistraAcao, RegistraMarcacao) and the menu of a tree's node kind
//   (RegistraMenu);
// - paginas: the editor pages by name, placeholders and their replacement;
// - ganchos: the hooks of every dispatch, of entering a tree page and of an editor page change;
// - icones: the pictures of the trees and lists (a subsystem's own, and the icons of files);
// - releImportacaoMusicas: the settings are read-only here; after the partner hymnal's import
//   or removal changed the shared file's flags, this reads them into the settings again.
// A second registration of one key throws DuplicateRegistration.
struct RegistrationPoints
{
    TSessao &sessao;
    const TMainSettings &settings;
    const ClockService *clock;
    RecordStateProtocol &estado;
    CriaNosTreeViews &arvores;
    U_ChangeNode &navegacao;
    TdmPopUps &menus;
    PageRegistry &paginas;
    NavigationHooks &ganchos;
    IconRegistry &icones;
    std::function<void()> releImportacaoMusicas;
};
