/*
 * Sets up a main window with the music subsystem over its own folder and a new database, for tests
 * that work through its trees. The constructor writes the settings, creates the tables, opens the
 * session and builds the window, in that order, then shows the requested tree page. After that
 * atual names the current tree, and arvore() without an argument, seleciona() and mostraArvore()
 * all work on it.
 */
#include "JanelaMusical.h"

#include "ReferenceTables.h"

#include "core/security/TPermissoesFixas.h"
#include "mainwindow/dispatch/TreePages.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/widgets/NavigationModule.h"

#include <QDir>
#include <QFile>

JanelaMusical::JanelaMusical(int paginaArvore)
{
    const QString p = dir.path() + QLatin1Char('/');
    for (const char *sub : {"Harmonias", "Letras", "Partituras", "ArranjosMusicais", "GravacoesDigitalizadas"})
        QDir(p).mkpath(QString::fromLatin1(sub));
    QFile local(p + "Quorvelle.ini");
    if (!local.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings");
    // Each path ends in a slash, the same form pasta() returns.
    local.write(QStringLiteral("[Pastas]\nHarmonias=%1Harmonias/\nLetras=%1Letras/\nPartituras=%1Partituras/\n"
                               "ArranjosMusicais=%1ArranjosMusicais/\nGravacoesDigitalizadas=%1GravacoesDigitalizadas/\n")
                    .arg(p)
                    .toUtf8());
    local.close();
    // Opened and closed at once to leave an empty file, so that the path given as sharedIniPath
    // exists.
    QFile remoto(p + "QuorvelleRemoto.ini");
    if (!remoto.open(QIODevice::WriteOnly))
        qFatal("cannot write the shared settings");
    remoto.close();
    JetConnection::CreateDatabase(p + "Quorvelle.mdb");
    db.Open(p + "Quorvelle.mdb");
    ReferenceTables::Create(db, {"Musicas", "Hinarios", "ArquivosMusicais", "MusicasXArquivos", "ArquivosXUsuarios",
                                 "MusicasXTemas", "RecursosReservados", "Agenda", "Estilos", "Formas", "Participantes",
                                 "Equipes", "LeiturasBiblicas", "LeiturasXTemas", "Temas", "PalavrasChave",
                                 "TemaXPalavraChave", "TemasEstudados", "Autores", "LivrosBiblicos", "Eventos",
                                 "Andamentos", "GrausDeDificuldade", "Compassos"});
    sessao = std::make_unique<TSessao>(
        db, mensagens, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QStringLiteral("Maria da Silva")},
        std::make_unique<TPermissoesFixas>(mensagens, QSet<QString>{}, true));
    musica.Musicas().SetProcessos(&processos);
    TfrmQuorvellePrincipal::Contexto ctx(*sessao);
    ctx.services.messages = &mensagens;
    ctx.programFolder = p;
    ctx.sharedIniPath = p + "QuorvelleRemoto.ini";
    ctx.applicationTitle = QStringLiteral("QUORVELLE");
    ctx.subsistemas = {&musica};
    janela = std::make_unique<TfrmQuorvellePrincipal>(ctx);
    mostraArvore(paginaArvore);
}

U_ChangeNode &JanelaMusical::nav() { return janela->Navegacao().Navegacao(); }
NavTreeModel &JanelaMusical::arvore() { return nav().Arvore(atual); }
NavTreeModel &JanelaMusical::arvore(TreeId id) { return nav().Arvore(id); }
AcoesMusica &JanelaMusical::acoes() { return *musica.Musicas().Acoes(); }

QString JanelaMusical::pasta(const char *sub) const
{
    return dir.path() + QLatin1Char('/') + QLatin1String(sub) + QLatin1Char('/');
}

int JanelaMusical::conta(const QString &sql) { return db.Scalar(sql).toInt(); }

// Searches direct children only and returns the first of that kind. A null node gives null, so
// calls can be nested without a check between them.
NavTreeNode *JanelaMusical::filho(NavTreeNode *node, quint8 kind)
{
    for (int i = 0; node && i < node->Count(); ++i)
        if (node->Item(i)->Kind() == kind)
            return node->Item(i);
    return nullptr;
}

// node must belong to the current tree and not be null. Expanding comes first, so that its
// children have been built by the time the page for its kind is shown.
void JanelaMusical::seleciona(NavTreeNode *node)
{
    arvore().Expand(node);
    arvore().Select(node);
    nav().ChangeNtbPrincipalPage(node->Kind());
}

void JanelaMusical::mostraArvore(int paginaArvore)
{
    // atual must change first, because the last line finds its tree through it. The page has to
    // exist and have a tree, as both are dereferenced here.
    atual = *TreePages::PaginaDe(paginaArvore)->tree;
    nav().MudouPagina(paginaArvore);
    arvore().Select(arvore().FirstNode());
}
