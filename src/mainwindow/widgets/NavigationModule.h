#pragma once

#include "mainwindow/dispatch/MainPages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/homelist/HomeListModel.h"
#include "mainwindow/icons/IconRegistry.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class ClockService;
class TSessao;
class NavTreeView;
class Subsystem;
class QStackedWidget;
class QTableView;
class QWidget;
class TMainSettings;

// The navigation of the main window put together: the record state, the
// trees and their builders, the page dispatch, the home list, the context
// menus and the editor pages, with the registration points the subsystems
// plug into. The window gives it its notebooks; everything else of the
// navigation lives here.
class NavigationModule : public MainPages
{
public:
    struct Contexto
    {
        explicit Contexto(TSessao &s) : sessao(s) {}

        // The connection, the messages and the permission set of the session.
        TSessao &sessao;
        const ClockService *clock = nullptr;
        const TMainSettings *settings = nullptr;
        // The window's editing state, when the window keeps it; else the module's own.
        RecordStateProtocol *state = nullptr;
        // Ends the program (the church's own team is missing).
        std::function<void()> encerra;
        // Reads the partner hymnal's import flags of the shared file into the settings again.
        std::function<void()> releImportacaoMusicas;
    };

    explicit NavigationModule(const Contexto &contexto);
    ~NavigationModule() override;

    RecordStateProtocol &State() { return m_state; }
    CriaNosTreeViews &Expansao() { return m_expansao; }
    U_ChangeNode &Navegacao() { return *m_nav; }
    HomeListModel &Lista() { return m_lista; }
    TdmPopUps &PopUps() { return *m_popups; }
    PageRegistry &Paginas() { return m_paginas; }
    // What the subsystems register through.
    RegistrationPoints Pontos();
    // Lets a subsystem register itself.
    void Instala(Subsystem &subsistema);
    // The pictures of every tree and of the home list.
    IconRegistry &Icones() { return m_icones; }

    // The window's notebooks: the editor pages (found by object name; the
    // home page "Quorvelle"), the tree pages and the view-title setter.
    void SetNotebooks(QStackedWidget *ntbPrincipal, QStackedWidget *ntbTreeView,
                      std::function<void(const QString &)> tituloVisao);
    // The tree widget of a tree (created on first use, owned by `parent`).
    NavTreeView *View(TreeId tree, QWidget *parent);

    // MainPages
    void MostraPagina(const QString &nome) override;
    QString PaginaAtual() const override;
    void MostraPaginaArvore(int pagina) override;
    void SetTituloVisao(const QString &caption) override;

private:
    void criaRaizesDasEquipes(NavTreeModel &tree);
    void criaRaizDaRede(NavTreeModel &tree);
    void registraListasDasRaizes();

    Contexto m_contexto;
    IconRegistry m_icones;
    std::unique_ptr<RecordStateProtocol> m_proprio;
    RecordStateProtocol &m_state;
    CriaNosTreeViews m_expansao;
    HomeListModel m_lista;
    std::unique_ptr<U_ChangeNode> m_nav;
    std::unique_ptr<TdmPopUps> m_popups;
    PageRegistry m_paginas;
    QStackedWidget *m_ntbPrincipal = nullptr;
    QStackedWidget *m_ntbTreeView = nullptr;
    std::function<void(const QString &)> m_tituloVisao;
    std::array<NavTreeView *, kNumArvores> m_views{};
};
