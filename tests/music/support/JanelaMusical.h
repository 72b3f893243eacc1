#pragma once

#include "core/db/JetConnection.h"
#include "core/security/TSessao.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/formQuorvellePrincipal.h"
#include "mainwindow/navigation/TreeId.h"
#include "music/MusicSubsystem.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class AcoesMusica;
class NavTreeModel;
class NavTreeNode;
class U_ChangeNode;

// The main window over a database with the repertoire's tables, its song
// folders in a folder of the test's own, and one tree page on show (the
// songs tree unless another is chosen).
struct JanelaMusical
{
    explicit JanelaMusical(int paginaArvore = 5);

    U_ChangeNode &nav();
    NavTreeModel &arvore();
    NavTreeModel &arvore(TreeId id);
    AcoesMusica &acoes();
    QString pasta(const char *sub) const;
    int conta(const QString &sql);
    // The child of a node with this kind (the first), or null.
    static NavTreeNode *filho(NavTreeNode *node, quint8 kind);
    // Opens the node and selects it, showing its page.
    void seleciona(NavTreeNode *node);
    // Shows another tree page and selects its root.
    void mostraArvore(int paginaArvore);

    QTemporaryDir dir;
    ScriptedMessageService mensagens;
    RecordingProcessService processos;
    JetConnection db;
    std::unique_ptr<TSessao> sessao;
    // The help pages asked for, as "Help/..." of the program folder.
    QStringList paginasDeAjuda;
    MusicSubsystem musica{[this](const QString &pagina) { paginasDeAjuda << pagina; }};
    std::unique_ptr<TfrmQuorvellePrincipal> janela;
    TreeId atual = TreeId::tvMusicas;
};
