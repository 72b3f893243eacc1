/*
 * Builds the songs tree level by level from database queries, and lends its song, file and user
 * levels to the themes and hymnals trees. Registra ties a tree and a node kind to a builder, so a
 * level is queried when the registry calls for that node: a song gives groups, a group gives
 * files, a file gives user groups and those give people or teams. The builders take the database
 * code from the node's data or from its parent's, so a group has to hang directly under its song
 * or file.
 */
#include "music/ArvoreMusicas.h"

#include "core/db/JetConnection.h"
#include "core/frames/U_OV_Arquivos.h"
#include "core/services/MessageService.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/navigation/TreeBuilderRegistry.h"
#include "mainwindow/nodes/TArqAudio.h"
#include "music/IconesDeArquivo.h"
#include "mainwindow/nodes/TArqMIDI.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/THarmonia.h"
#include "mainwindow/nodes/TLetra.h"
#include "mainwindow/nodes/TMusica.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/nodes/TPartitura.h"
#include "mainwindow/peopletree/PersonIcons.h"
#include "music/ArquivosMusicais.h"

#include <memory>

using namespace NodeKind;

namespace {

// The kind picks the class of the data object, and one outside the four cases becomes a TArqAudio
// that still carries the kind it was given.
std::unique_ptr<TArqMusical> noDoArquivo(quint8 kind, const QString &nome, const QString &caminho, QChar tipo,
                                         const QString &tom, int codigo, bool importado)
{
    const QString t(tipo);
    switch (kind) {
    case ntHarmonia: return std::make_unique<THarmonia>(kind, nome, caminho, t, tom, codigo, 0, 0, importado);
    case ntLetra: return std::make_unique<TLetra>(kind, nome, caminho, t, tom, codigo, 0, 0, importado);
    case ntPartitura: return std::make_unique<TPartitura>(kind, nome, caminho, t, tom, codigo, 0, 0, importado);
    case ntArqMIDI: return std::make_unique<TArqMIDI>(kind, nome, caminho, t, tom, codigo, 0, 0, importado);
    default: return std::make_unique<TArqAudio>(kind, nome, caminho, t, tom, codigo, 0, 0, importado);
    }
}

// A null node or one without data yields 0, so the queries below run with code 0 instead of
// following a null pointer.
int codigoDe(const NavTreeNode *node) { return node && node->Data() ? node->Data()->Codigo() : 0; }

} // namespace

// The three references are kept, not copied, so the objects behind them must outlive this one.
ArvoreMusicas::ArvoreMusicas(JetConnection &db, CriaNosTreeViews &arvores, IconesDeArquivo &icones)
    : m_db(db), m_arvores(arvores), m_icones(icones)
{
}

int ArvoreMusicas::IconeDoArquivo(const QString &caminho) const { return m_icones.Indice(caminho); }

// The registered functions capture this object's address, so it must stay alive and in place for
// as long as the registry may call them.
void ArvoreMusicas::Registra(TreeBuilderRegistry &registry)
{
    registry.Registra(TreeId::tvMusicas, ntMusica, [this](NavTreeModel &t, NavTreeNode *n) {
        // CriaGruposDaMusica adds groups without looking at what the song already holds; this test
        // keeps a second call from adding them again.
        if (n->Count() == 0)
            CriaGruposDaMusica(t, n);
    });
    // Under a theme a song opens into its files alone; a file opens no further there.
    registry.Registra(TreeId::tvTemas, ntMusica, [this](NavTreeModel &t, NavTreeNode *n) {
        if (n->Count() == 0)
            CriaGruposDeArquivos(t, n);
    });
    // CriaNosArquivos returns by itself when the group has children, so its registrations need no
    // test around them.
    for (const ArquivosMusicais::Tipo &tipo : ArquivosMusicais::Tipos())
        registry.Registra(TreeId::tvTemas, tipo.grupo, [this](NavTreeModel &t, NavTreeNode *n) { CriaNosArquivos(t, n); });
    // A hymn of the hymnals tree opens into the same file groups as a song.
    for (const TreeId arvore : {TreeId::tvMusicas, TreeId::tvHinarios}) {
        for (const ArquivosMusicais::Tipo &tipo : ArquivosMusicais::Tipos()) {
            registry.Registra(arvore, tipo.grupo, [this](NavTreeModel &t, NavTreeNode *n) { CriaNosArquivos(t, n); });
            // File nodes get a builder for these two trees and none for the themes tree, which is
            // why CriaNosArquivos takes the expand mark off them there.
            registry.Registra(arvore, tipo.no, [this](NavTreeModel &t, NavTreeNode *n) {
                if (n->Count() == 0)
                    CriaGruposDoArquivo(t, n);
            });
        }
        // The casts give the braced list one element type, quint8, so that the loop can deduce it.
        // CriaNosUsuarios serves both kinds and tells them apart by the group's own kind.
        for (const quint8 grupo : {quint8(ntPessoas), quint8(ntEquipes)})
            registry.Registra(arvore, grupo, [this](NavTreeModel &t, NavTreeNode *n) { CriaNosUsuarios(t, n); });
    }
}

// The flag comFilhos does not load anything; it becomes the expand mark of the new song nodes,
// whose groups are built later.
void ArvoreMusicas::CriaNosTodasAsMusicas(NavTreeModel &tree, bool comFilhos)
{
    NavTreeNode *raiz = tree.FirstNode();
    // A tree without a root is left untouched and no query is run.
    if (!raiz)
        return;
    // The rows are read before the old children go. Columns are used by position: 0 name, 1 code,
    // 2 the imported flag, which is true for "S" and false for any other value.
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Nome, Codigo, Importada FROM Musicas ORDER BY Nome"));
    tree.BeginUpdate();
    tree.DeleteChildren(raiz);
    std::vector<NavTreeModel::NovoNo> nos;
    for (const QVector<QVariant> &r : rs.rows())
        nos.push_back({r.at(0).toString(),
                       std::make_unique<TMusica>(ntMusica, r.at(0).toString(), r.at(1).toInt(),
                                                 r.at(2).toString() == QLatin1String("S")),
                       kImagemMusica, kImagemMusica, comFilhos});
    tree.AddMany(raiz, std::move(nos));
    tree.SetHasChildren(raiz, raiz->Count() > 0);
    tree.EndUpdate();
    // The mark is set and the update closed before the root is expanded; an empty root is not
    // expanded at all.
    if (raiz->Count() > 0)
        tree.Expand(raiz);
}

// Unlike the full list, this adds to what the root holds. A missing root or an unknown code
// returns false in silence; a name already in the tree returns false with a message.
bool ArvoreMusicas::CriaNoUmaMusica(NavTreeModel &tree, int codigo, MessageService &mensagens)
{
    NavTreeNode *raiz = tree.FirstNode();
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Nome, Importada FROM Musicas WHERE Codigo = :c"),
                                       {{QStringLiteral("c"), codigo}});
    if (!raiz || rs.rows().isEmpty())
        return false;
    const QString nome = rs.rows().first().at(0).toString();
    // The test goes by name and not by code, so a second song with the same name is refused even
    // though its code differs.
    if (CriaNosTreeViews::ExisteNoComONome(tree, nome)) {
        mensagens.ShowMessage(QStringLiteral("A música \"%1\" já foi adicionada!").arg(nome));
        return false;
    }
    tree.Add(raiz, {nome, std::make_unique<TMusica>(ntMusica, nome, codigo, rs.rows().first().at(1).toString() == QLatin1String("S")),
                    kImagemMusica, kImagemMusica, true});
    // The root may have been empty and unmarked until now, so the mark is set before expanding.
    tree.SetHasChildren(raiz, true);
    tree.Expand(raiz);
    return true;
}

namespace {

// nosDasMusicas reads these columns by position, 0 to 4, so their order must not change; a caller
// may append more after them, as NosDasMusicasDoTema does with column 5. In Jet the & operator
// takes Null as empty text, and Trim then drops the space left by a missing Complemento.
const char *const kColunasDaLista =
    "SELECT Musicas.Codigo, Trim(Musicas.Nome & ' ' & Musicas.Complemento) AS NomeDaMusica, Musicas.Tipo, "
    "Musicas.NumHino, Musicas.Importada";

} // namespace

// The join yields one row per Agenda entry. NumOrdem orders the rows whose song name is the same,
// so the list follows names and not the order of the programming.
bool ArvoreMusicas::CriaNosMusicasDoEvento(NavTreeModel &tree, NavTreeNode *node, int codEvento,
                                           const QString &nomeEvento, MessageService &mensagens)
{
    return criaNosMusicas(tree, node,
                          QStringLiteral("INNER JOIN Agenda ON Agenda.CodMusica = Musicas.Codigo WHERE Agenda.CodEvento = :p "
                                         "ORDER BY Musicas.Nome, Agenda.NumOrdem"),
                          codEvento,
                          QStringLiteral("Não existe nenhuma música cadastrada para o evento \"%1\"!").arg(nomeEvento),
                          mensagens);
}

// The comparison of the theme is left to the database here, so links written in another case are
// listed too; NosDasMusicasDoTema filters those out.
bool ArvoreMusicas::CriaNosMusicasDoTema(NavTreeModel &tree, NavTreeNode *node, const QString &tema,
                                         MessageService &mensagens)
{
    return criaNosMusicas(tree, node,
                          QStringLiteral("INNER JOIN MusicasXTemas ON MusicasXTemas.CodMusica = Musicas.Codigo WHERE "
                                         "MusicasXTemas.Tema = :p ORDER BY Musicas.Nome"),
                          tema, QStringLiteral("Não existe nenhuma música cadastrada para o tema \"%1\"!").arg(tema),
                          mensagens);
}

// Gives exactly one node per row, in row order. NosDasMusicasDoTema depends on this to match nodes
// with rows by index.
std::vector<NavTreeModel::NovoNo> ArvoreMusicas::nosDasMusicas(const JetRecordset &rs) const
{
    std::vector<NavTreeModel::NovoNo> nos;
    for (const QVector<QVariant> &r : rs.rows()) {
        const QString nome = r.at(1).toString();
        // Type "H" puts the number before the name: number 12 and name Aleluia give the caption
        // "12 - Aleluia". The data object still gets the plain name.
        const QString legenda = r.at(2).toString() == QLatin1String("H")
                                    ? U_OV_Arquivos::RetiraZerosAEsquerda(r.at(3).toString()) + QStringLiteral(" - ") + nome
                                    : nome;
        nos.push_back({legenda,
                       std::make_unique<TMusica>(ntMusica, nome, r.at(0).toInt(), r.at(4).toString() == QLatin1String("S")),
                       kImagemMusica, kImagemMusica, true});
    }
    return nos;
}

std::vector<NavTreeModel::NovoNo> ArvoreMusicas::NosDasMusicasDoTema(const QString &tema)
{
    // The database compares without regard to case; the theme's songs are those linked to its very text.
    const JetRecordset rs = m_db.Query(
        QString::fromLatin1(kColunasDaLista)
            + QStringLiteral(", MusicasXTemas.Tema FROM Musicas INNER JOIN MusicasXTemas ON MusicasXTemas.CodMusica = "
                             "Musicas.Codigo WHERE MusicasXTemas.Tema = :p ORDER BY Musicas.Nome"),
        {{QStringLiteral("p"), tema}});
    std::vector<NavTreeModel::NovoNo> nos = nosDasMusicas(rs);
    std::vector<NavTreeModel::NovoNo> exatos;
    // Row r produced node r, and column 5 is the theme as the link stores it. Searching for "Paz"
    // over rows "Paz", "PAZ", "Paz" keeps nodes 0 and 2. The nodes own their data through
    // unique_ptr, so they are moved and not copied.
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (rs.value(r, 5).toString() == tema)
            exatos.push_back(std::move(nos.at(size_t(r))));
    return exatos;
}

// The text of juncao is pasted into the SQL after FROM Musicas, so it must hold the join, the
// WHERE with :p and the ORDER BY; the value itself is bound as a parameter. A null node returns
// false without a message.
bool ArvoreMusicas::criaNosMusicas(NavTreeModel &tree, NavTreeNode *node, const QString &juncao, const QVariant &parametro,
                                   const QString &nenhuma, MessageService &mensagens)
{
    if (!node)
        return false;
    std::vector<NavTreeModel::NovoNo> nos =
        nosDasMusicas(m_db.Query(QString::fromLatin1(kColunasDaLista) + QStringLiteral(" FROM Musicas ") + juncao,
                                 {{QStringLiteral("p"), parametro}}));
    tree.BeginUpdate();
    tree.DeleteChildren(node);
    // Emptiness is noted before the move, because a vector that has been moved from no longer
    // tells how many nodes it had.
    const bool algum = !nos.empty();
    tree.AddMany(node, std::move(nos));
    tree.SetHasChildren(node, algum);
    tree.EndUpdate();
    // The message comes after EndUpdate, when the node has already been emptied and unmarked.
    if (!algum) {
        mensagens.ShowMessage(nenhuma);
        return false;
    }
    tree.Expand(node);
    return true;
}

// The themes group goes in first, then the file groups. CriaGruposDeArquivos opens its own update
// inside this one, so each BeginUpdate needs its EndUpdate.
void ArvoreMusicas::CriaGruposDaMusica(NavTreeModel &tree, NavTreeNode *musica)
{
    tree.BeginUpdate();
    CriaNosTreeViews::CriaNoColetivo(
        tree, ntTemas, QStringLiteral("Temas Associados"), musica, 27, 27,
        m_arvores.PossuiFilhos(QStringLiteral("SELECT Count(*) AS NumRec FROM MusicasXTemas WHERE CodMusica = :m"),
                               {{QStringLiteral("m"), codigoDe(musica)}}));
    CriaGruposDeArquivos(tree, musica);
    tree.EndUpdate();
}

void ArvoreMusicas::CriaGruposDeArquivos(NavTreeModel &tree, NavTreeNode *musica)
{
    const QVariantMap p{{QStringLiteral("m"), codigoDe(musica)}};
    tree.BeginUpdate();
    for (const ArquivosMusicais::Tipo &tipo : ArquivosMusicais::Tipos()) {
        // Each type works on a copy of the song's parameters, with its own letter added as :t.
        QVariantMap pt = p;
        pt.insert(QStringLiteral("t"), QString(tipo.codigo));
        // The join and the conditions are the same as in CriaNosArquivos, so the group's mark
        // agrees with the rows that opening it will find. Change both together.
        const bool tem = m_arvores.PossuiFilhos(
            QStringLiteral("SELECT Count(*) AS NumRec FROM MusicasXArquivos INNER JOIN ArquivosMusicais ON "
                           "ArquivosMusicais.Codigo = MusicasXArquivos.CodArquivo WHERE MusicasXArquivos.CodMusica = :m "
                           "AND ArquivosMusicais.TipoArquivo = :t"),
            pt);
        CriaNosTreeViews::CriaNoColetivo(tree, tipo.grupo, QString::fromUtf8(tipo.legenda), musica, tipo.imagem,
                                         tipo.imagem, tem);
    }
    tree.EndUpdate();
    // The groups are added even when they have no files, so the song can be opened whatever the
    // counts were.
    tree.SetHasChildren(musica, true);
}

NavTreeNode *ArvoreMusicas::AdicionaArquivo(NavTreeModel &tree, NavTreeNode *grupo, int codigo, const QString &caminho,
                                            QChar tipo, const QString &tom, bool importado) const
{
    // A type letter that the table does not know gives a null entry, and the node then falls back
    // to the audio kind.
    const ArquivosMusicais::Tipo *t = ArquivosMusicais::TipoDe(tipo);
    const QString nome = ArquivosMusicais::NomeDoNo(caminho);
    // The picture follows the path and not the type letter, so two files of one group may show
    // different pictures.
    const int icone = IconeDoArquivo(caminho);
    return tree.Add(grupo, {nome, noDoArquivo(t ? t->no : quint8(ntArqAudio), nome, caminho, tipo, tom, codigo, importado),
                            icone, icone, true});
}

void ArvoreMusicas::CriaNosArquivos(NavTreeModel &tree, NavTreeNode *grupo)
{
    // A group kind without a file type is left alone, as is a group already filled. The group is
    // dereferenced at once and must not be null.
    const ArquivosMusicais::Tipo *tipo = ArquivosMusicais::TipoDoGrupo(grupo->Kind());
    if (!tipo || grupo->Count() > 0)
        return;
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT ArquivosMusicais.Codigo, CaminhoArquivo, Tom, Importado FROM MusicasXArquivos INNER JOIN "
                       "ArquivosMusicais ON ArquivosMusicais.Codigo = MusicasXArquivos.CodArquivo WHERE "
                       "MusicasXArquivos.CodMusica = :m AND TipoArquivo = :t ORDER BY CaminhoArquivo"),
        {{QStringLiteral("m"), codigoDe(grupo->Parent())}, {QStringLiteral("t"), QString(tipo->codigo)}});
    tree.BeginUpdate();
    for (const QVector<QVariant> &r : rs.rows()) {
        NavTreeNode *arquivo = AdicionaArquivo(tree, grupo, r.at(0).toInt(), r.at(1).toString(), tipo->codigo,
                                               r.at(2).toString(), r.at(3).toString() == QLatin1String("S"));
        // AdicionaArquivo marks each file as expandable; under a theme a file opens no further, so
        // the mark is taken back.
        if (tree.Id() == TreeId::tvTemas)
            tree.SetHasChildren(arquivo, false);
    }
    tree.EndUpdate();
    // The mark is set again from the nodes really added, which corrects it when the query finds no
    // files.
    tree.SetHasChildren(grupo, grupo->Count() > 0);
}

void ArvoreMusicas::CriaGruposDoArquivo(NavTreeModel &tree, NavTreeNode *arquivo)
{
    // The letter selects the kind of user in the link table, "P" for people and "E" for teams, the
    // same letters that CriaNosUsuarios filters by.
    auto conta = [&](const char *tipo) {
        return m_arvores.PossuiFilhos(QStringLiteral("SELECT Count(*) AS NumRec FROM ArquivosXUsuarios WHERE CodArquivo = :a "
                                                     "AND TipoUsuario = :t"),
                                      {{QStringLiteral("a"), codigoDe(arquivo)}, {QStringLiteral("t"), QString::fromLatin1(tipo)}});
    };
    tree.BeginUpdate();
    CriaNosTreeViews::CriaNoColetivo(tree, ntPessoas, QStringLiteral("Participantes Usuários"), arquivo, 45,
                                     45, conta("P"));
    CriaNosTreeViews::CriaNoColetivo(tree, ntEquipes, QStringLiteral("Equipes Usuárias"), arquivo, 46, 46,
                                     conta("E"));
    tree.EndUpdate();
    // Both groups exist even with a count of zero, so a file always has something to open.
    tree.SetHasChildren(arquivo, true);
}

// The group's kind decides what is made: under ntEquipes a team, where sexo and falecido are
// ignored, and under any other kind a person, whose picture depends on both.
NavTreeNode *ArvoreMusicas::AdicionaUsuario(NavTreeModel &tree, NavTreeNode *grupo, int codigo, const QString &nome,
                                            const QString &sexo, bool falecido)
{
    if (grupo->Kind() == ntEquipes)
        return tree.Add(grupo, {nome,
                                std::make_unique<TEquipe>(ntEquipe, nome, QString(), QString(), QString(), QString(),
                                                          codigo, 0, 0),
                                1, 1, false});
    const int icone = PersonIcons::IconePessoaFisica(sexo, falecido);
    return tree.Add(grupo, {nome,
                            std::make_unique<TParticipante>(ntParticipante, nome, sexo, QStringLiteral("F"), codigo),
                            icone, icone, false});
}

void ArvoreMusicas::CriaNosUsuarios(NavTreeModel &tree, NavTreeNode *grupo)
{
    if (grupo->Count() > 0)
        return;
    const bool equipes = grupo->Kind() == ntEquipes;
    // The teams query fills in an empty Sexo and a Null DataFalec so that both queries return the
    // same four columns and one loop reads either. The person's code or the team's code is always
    // column 0.
    const JetRecordset rs = m_db.Query(
        equipes ? QStringLiteral("SELECT Equipes.Codigo, Equipes.Nome, '' AS Sexo, Null AS DataFalec FROM ArquivosXUsuarios "
                                 "INNER JOIN Equipes ON Equipes.Codigo = ArquivosXUsuarios.CodUsuario WHERE "
                                 "ArquivosXUsuarios.CodArquivo = :a AND ArquivosXUsuarios.TipoUsuario = 'E' ORDER BY "
                                 "Equipes.Nome")
                : QStringLiteral("SELECT Participantes.Codigo, Participantes.Nome, Participantes.Sexo, "
                                 "Participantes.DataFalec FROM ArquivosXUsuarios INNER JOIN Participantes ON "
                                 "Participantes.Codigo = ArquivosXUsuarios.CodUsuario WHERE ArquivosXUsuarios.CodArquivo "
                                 "= :a AND ArquivosXUsuarios.TipoUsuario = 'P' ORDER BY Participantes.Nome"),
        {{QStringLiteral("a"), codigoDe(grupo->Parent())}});
    tree.BeginUpdate();
    // Any date in DataFalec counts as deceased and Null as living; for a team the column is always
    // Null, so the flag is false.
    for (const QVector<QVariant> &r : rs.rows())
        AdicionaUsuario(tree, grupo, r.at(0).toInt(), r.at(1).toString(), r.at(2).toString(), !r.at(3).isNull());
    tree.EndUpdate();
    tree.SetHasChildren(grupo, grupo->Count() > 0);
}
