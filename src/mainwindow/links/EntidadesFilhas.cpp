/*
 * Creates and removes rows of link tables for the node selected in a tree, and keeps the tree in
 * step with the database. Inclusion runs from a candidate query through the chooser callback to a
 * duplicate check, the insert and, for two kinds of group, a new child node. Removal asks a
 * question worded from the node's place in the tree, deletes the row, and only then deletes the
 * node and changes the form status. The last choice stays in m_escolha, which both the insert and
 * the new node read.
 */
#include "mainwindow/links/EntidadesFilhas.h"

#include "core/db/CheckedNames.h"
#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TMusica.h"
#include "mainwindow/nodes/TTipoRecursoTecnico.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

using namespace NodeKind;

namespace {

constexpr int kIconeMusica = 18;
constexpr int kIconeTipoRecurso = 29;

QString entreAspas(const NavTreeNode *node)
{
    return QStringLiteral("\"") + (node ? node->Text() : QString()) + QStringLiteral("\"");
}

// A null node yields 255, so PerguntaDeRemocao can compare the kinds of a missing parent or
// grandparent without testing each pointer first.
quint8 tipoDe(const NavTreeNode *node)
{
    return node ? node->Kind() : quint8(255);
}

} // namespace

EntidadesFilhas::EntidadesFilhas(TSessao &sessao, RecordStateProtocol &estado, MostraEscolha mostra)
    : m_sessao(sessao), m_estado(estado), m_mostra(std::move(mostra))
{
}

// Binds the two keys under the fixed names filho and pai, which the SQL uses whatever the real
// columns are called. Each value is converted to its declared key type: the text "12" for an
// Inteiro key is bound as the number 12, and the number 12 for a Texto key as "12". Text that is
// not a number becomes 0 for an Inteiro key.
QVariantMap EntidadesFilhas::parametros(const Ligacao &ligacao, const QVariant &filho, const QVariant &pai) const
{
    const auto valor = [](TipoChave tipo, const QVariant &v) {
        return tipo == TipoChave::Inteiro ? QVariant(v.toInt()) : QVariant(v.toString());
    };
    return {{QStringLiteral("filho"), valor(ligacao.tipoFilho, filho)},
            {QStringLiteral("pai"), valor(ligacao.tipoPai, pai)}};
}

void EntidadesFilhas::expande(NavTreeModel &tree, NavTreeNode *node)
{
    if (node && !node->Expanded())
        tree.Expand(node);
}

bool EntidadesFilhas::IncluiEntidadeFilha(NavTreeModel &tree, const Inclusao &inclusao)
{
    NavTreeNode *node = tree.Selected();
    JetConnection &db = m_sessao.Conexao();
    const Ligacao &l = inclusao.ligacao;
    // Table and column names cannot be bound as parameters, so they go through CheckedNames before
    // being placed in the SQL text.
    const QString tabela = CheckedNames::BracketedTable(db, l.tabela);
    const QString filho = CheckedNames::BracketedColumn(db, l.tabela, l.colunaFilho);
    const QString pai = CheckedNames::BracketedColumn(db, l.tabela, l.colunaPai);

    // Cleared before the query, so that a failure there or in the chooser does not leave an
    // earlier choice visible through Escolhida().
    m_escolha = Escolha();
    const JetRecordset candidatos = db.Query(inclusao.sqlCandidatos);
    m_escolha = m_mostra(candidatos, inclusao.campoChave, inclusao.campoNome, inclusao.titulo);
    if (!m_escolha.escolheu) {
        expande(tree, node);
        return false;
    }
    // An Inteiro child key takes the chosen code, a Texto one the chosen name.
    const QVariant escolhido =
        l.tipoFilho == TipoChave::Inteiro ? QVariant(m_escolha.codigo) : QVariant(m_escolha.nome);
    const QVariantMap params = parametros(l, escolhido, inclusao.chavePai);
    // Only the exact pair counts as a duplicate: child 7 under parent 3 does not prevent child 7
    // under parent 4. After a duplicate, Escolhida() still reports the choice, so the return value
    // is what tells whether a link was made.
    if (db.Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = :pai AND %3 = :filho").arg(tabela, pai, filho),
                  params).toInt() > 0) {
        m_sessao.Mensagens().ShowMessage(inclusao.duplicada);
        expande(tree, node);
        return false;
    }
    db.Execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:pai, :filho)").arg(tabela, pai, filho), params);
    // The child goes in before the expansion because Expand() opens a node only if it has children
    // once the expanding handler has run.
    acrescentaNo(tree, node);
    expande(tree, node);
    return true;
}

// The linked record as a child of the node, for the groups that show it at
// once; other groups are rebuilt by their caller.
void EntidadesFilhas::acrescentaNo(NavTreeModel &tree, NavTreeNode *node)
{
    const int codigo = m_escolha.codigo;
    if (tipoDe(node) == ntMusicas) {
        const JetRecordset musica = m_sessao.Conexao().Query(
            QStringLiteral("SELECT Nome, Importada FROM Musicas WHERE Codigo = :codigo"), {{"codigo", codigo}});
        // With no song row there is no name to show, so the tree is left alone; the link itself
        // has already been inserted by then.
        if (musica.IsEmpty())
            return;
        const QString nome = musica.value(0, 0).toString();
        tree.Add(node, {nome, std::make_unique<TMusica>(ntMusica, nome, codigo, musica.value(0, 1).toString() == "S"),
                        kIconeMusica, kIconeMusica, false});
    } else if (tipoDe(node) == ntTiposRecursoTecnico) {
        const QString &nome = m_escolha.nome;
        tree.Add(node, {nome, std::make_unique<TTipoRecursoTecnico>(ntTipoRecursoTecnico, nome, codigo),
                        kIconeTipoRecurso, kIconeTipoRecurso, false});
    }
}

// Chooses the wording from the kinds of three levels: the node, its group and the entity that owns
// the group. A song "A" in the songs group of theme "B" gives: Confirma exclusão da música "A"
// para o tema "B"? The group in the middle is not mentioned.
QString EntidadesFilhas::PerguntaDeRemocao(const NavTreeNode *s)
{
    const NavTreeNode *p = s ? s->Parent() : nullptr;
    const NavTreeNode *g = p ? p->Parent() : nullptr;
    const quint8 ks = tipoDe(s), kp = tipoDe(p), kg = tipoDe(g);
    if (ks == ntTipoRecursoTecnico && kp == ntTiposRecursoTecnico && kg == ntFuncao)
        return QStringLiteral("Confirma exclusão do tipo de recurso material ") + entreAspas(s)
               + QStringLiteral(" da função ") + entreAspas(g) + QLatin1Char('?');
    if (ks == ntPalavraChave && kp == ntPalavrasChave && kg == ntTema)
        return QStringLiteral("Confirma exclusão da palavra-chave ") + entreAspas(s) + QStringLiteral(" do tema ")
               + entreAspas(g) + QLatin1Char('?');
    // Qualification groups share one kind, so the group's caption selects the wording. Changing
    // that caption in the tree therefore affects this lookup.
    if (ks == ntFuncao && kp == ntGrupoFuncional && kg == ntParticipante) {
        const TiposDeQualificacao::Grupo *grupo = TiposDeQualificacao::GrupoDaLegenda(p->Text());
        // Sports and pastimes have no words of their own: the question is empty.
        if (!grupo || !grupo->confirmaRemocao)
            return QString();
        return QString::fromUtf8(grupo->confirmaRemocao) + entreAspas(s) + QStringLiteral(" de ") + entreAspas(g)
               + QLatin1Char('?');
    }
    if (ks == ntMusica && kp == ntMusicas && kg == ntTema)
        return QStringLiteral("Confirma exclusão da música ") + entreAspas(s) + QStringLiteral(" para o tema ")
               + entreAspas(g) + QLatin1Char('?');
    // Any other combination names the node and its direct parent, not the grandparent.
    return QStringLiteral("Confirma exclusão do relacionamento entre ") + entreAspas(s) + QStringLiteral(" e ")
           + entreAspas(p) + QLatin1Char('?');
}

bool EntidadesFilhas::RemoveEntidadeFilha(NavTreeModel &tree, const Ligacao &l, const QVariant &chaveFilho,
                                          const QVariant &chavePai)
{
    NavTreeNode *node = tree.Selected();
    MessageService &mensagens = m_sessao.Mensagens();
    if (!node
        || mensagens.MessageDlg(PerguntaDeRemocao(node), MessageService::DlgType::Confirmation,
                                MessageService::mbYes | MessageService::mbNo)
               != MessageService::mrYes)
        return false;
    JetConnection &db = m_sessao.Conexao();
    try {
        // The SQL is also assembled inside the try, so a DbError raised while checking the names
        // is shown to the user just like one from the DELETE.
        JetTransaction::Run(db, [&] {
            db.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = :filho AND %3 = :pai")
                           .arg(CheckedNames::BracketedTable(db, l.tabela),
                                CheckedNames::BracketedColumn(db, l.tabela, l.colunaFilho),
                                CheckedNames::BracketedColumn(db, l.tabela, l.colunaPai)),
                       parametros(l, chaveFilho, chavePai));
        });
    } catch (const DbError &e) {
        mensagens.ShowMessage(e.message());
        return false;
    }
    // Reached only after the transaction has succeeded, so a failed delete keeps the node. The
    // node is destroyed here and must not be used afterwards.
    tree.Delete(node);
    m_estado.SetFormStatus(stNavegando);
    return true;
}
