/*
 * Test fixture that builds a whole installation in a temporary folder and opens the main window on
 * it. A test declares the struct, calls abre once and goes on only if it returns true; the helpers
 * below it then read and drive the people tree through the window. The services are scripted,
 * recording, fixed or in-memory ones, shared by the login module and the window.
 */
#pragma once

#include "core/schema/BaseSchema.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepsAfterLogin.h"
#include "core/schema/StepsBeforeLogin.h"
#include "core/security/AbortFlag.h"
#include "core/security/dtmSeguranca.h"
#include "core/security/TSessao.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"
#include "mainwindow/formQuorvellePrincipal.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "mainwindow/widgets/NavigationModule.h"

#include "ShippedFiles.h"

#include <QTemporaryDir>

#include <memory>

// A new installation after its first start (database upgraded, master
// logged in) with the main window open on the people view, the people tree
// and the subsystems a test adds wired in as the program wires them.
struct InstalacaoNova
{
    static inline const QString kMestre = QString::fromUtf8("Maria da Conceição");

    // The order of the members matters. folder is built from dir, and destruction runs backwards:
    // the window goes first, then the module, session and dm it works with, and the temporary
    // folder last.
    QTemporaryDir dir;
    // The final slash is needed, since file names are appended to it directly.
    QString folder = dir.path() + QStringLiteral("/Quorvelle/");
    ScriptedMessageService messages;
    RecordingProcessService processes;
    FixedClock clock;
    MemoryClipboard clipboard;
    SchemaUpgrader upgrades{StepsBeforeLogin(), StepsAfterLogin()};
    std::unique_ptr<TdmSeguranca> dm;
    std::unique_ptr<TSessao> sessao;
    PeopleTreeModule modulo;
    std::unique_ptr<TfrmQuorvellePrincipal> window;

    // The subsystems in mais are passed on as plain pointers, so the caller keeps them alive as
    // long as the window.
    bool abre(const QList<Subsystem *> &mais = {})
    {
        AbortFlag::Clear();
        // Comes first among the file steps because the copy creates the folder that the database
        // and the ini files are then written to.
        CopyShippedFiles(folder);
        const QString database = folder + QStringLiteral("Quorvelle.mdb");
        BaseSchema::CreateDatabase(database);
        IniFile(folder + QStringLiteral("Quorvelle.ini")).WriteString(QStringLiteral("BD"), QStringLiteral("Caminho"), database);
        IniFile(folder + QStringLiteral("QuorvelleRemoto.ini"))
            .WriteString(QStringLiteral("Personalizacao"), QStringLiteral("NomeIgreja"), QStringLiteral("Nome da Igreja"));
        const AppServices services{&messages, &processes, &clock, &clipboard};
        dm = std::make_unique<TdmSeguranca>(folder, services);
        dm->SetUpgradeRunner(&upgrades);
        // Queued before DataModuleCreate, which runs the first start, and in the order of its
        // questions: the installation's name, the master's name, the password twice, then the
        // login name and password. A new question in that sequence needs its answer at the same
        // place here.
        for (const QString &answer : {QStringLiteral("Igreja Batista Central"), kMestre, QStringLiteral("mestre1"),
                                      QStringLiteral("mestre1"), QStringLiteral("master"), QStringLiteral("mestre1")})
            messages.answerInput(answer);
        dm->DataModuleCreate();
        if (dm->Abortou())
            return false;
        sessao = dm->AbreSessao();
        TfrmQuorvellePrincipal::Contexto ctx(*sessao);
        ctx.services = services;
        ctx.subsistemas = QList<Subsystem *>{&modulo} + mais;
        ctx.programFolder = folder;
        ctx.sharedIniPath = folder + QStringLiteral("QuorvelleRemoto.ini");
        ctx.applicationTitle = QStringLiteral("QUORVELLE");
        window = std::make_unique<TfrmQuorvellePrincipal>(ctx);
        if (!window->FormCreate())
            return false;
        window->MostraPaginaArvore(TfrmQuorvellePrincipal::pgParticipantes);
        return true;
    }

    // Needs the window, so it and the helpers below may be called only after abre succeeded.
    NavigationModule &nav() { return window->Navegacao(); }
    NavTreeModel &pessoas() { return nav().Navegacao().Arvore(TreeId::tvParticipantes); }
    NavTreeNode *raiz() { return pessoas().FirstNode(); }
    // Runs an item of the trees' menus, by its name.
    bool executa(const char *item)
    {
        const TdmPopUps::Acao *acao = nav().PopUps().AcaoDeNome(QString::fromLatin1(item));
        if (acao)
            acao->executa();
        return acao != nullptr;
    }
    // The names under the people root.
    QStringList nomes()
    {
        QStringList found;
        // Direct children only; a tree without a root gives an empty list.
        for (int i = 0; raiz() && i < raiz()->Count(); ++i)
            found << raiz()->Item(i)->Data()->Nome();
        return found;
    }
};
