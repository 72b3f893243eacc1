#pragma once

#include "mainwindow/support/PeopleFixture.h"
#include "mainwindow/support/TestDatabase.h"
#include "mainwindow/support/TestSession.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/registry/Subsystem.h"
#include "mainwindow/widgets/NavigationModule.h"

#include <QStackedWidget>

// The navigation of the main window with its two notebooks and the home
// page, the editor pages the subsystems register put into the notebook as
// the window does, over a database with the people tables.
struct NavigationFixture
{
    NavigationFixture()
    {
        PeopleFixture::CriaTabelas(t.db);
        NavigationModule::Contexto contexto(*sessao);
        contexto.clock = &clock;
        contexto.settings = &settings;
        nav = std::make_unique<NavigationModule>(contexto);
        auto *home = new QWidget;
        home->setObjectName(QStringLiteral("Quorvelle"));
        principal.addWidget(home);
        for (int i = 0; i < 16; ++i)
            arvores.addWidget(new QWidget);
        nav->SetNotebooks(&principal, &arvores, {});
        nav->Paginas().SetDestino([this](const QString &nome, QWidget *pagina, QWidget *anterior) {
            PoePagina(principal, nome, pagina, anterior);
        });
    }

    // Puts a page into a notebook under its name, in the place of the page it replaces.
    static void PoePagina(QStackedWidget &notebook, const QString &nome, QWidget *pagina, QWidget *anterior)
    {
        pagina->setObjectName(nome);
        const int index = anterior ? notebook.indexOf(anterior) : notebook.count();
        notebook.insertWidget(index, pagina);
        if (anterior) {
            notebook.removeWidget(anterior);
            delete anterior;
        }
    }

    void Instala(std::initializer_list<Subsystem *> subsistemas)
    {
        for (Subsystem *s : subsistemas)
            nav->Instala(*s);
    }

    TestDatabase t;
    ScriptedMessageService messages;
    TestSession sessao{t.db, messages};
    FixedClock clock;
    TMainSettings settings;
    QStackedWidget principal;
    QStackedWidget arvores;
    std::unique_ptr<NavigationModule> nav;
};
