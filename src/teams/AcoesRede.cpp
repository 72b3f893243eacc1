/*
 * Links organisations in the affiliates network, takes persons out of it and prints it as text.
 * Changes go to the database first and then to the tree, which is rebuilt from the node concerned
 * or loses the single row. Printing switches the shared RedeComPessoas flag for a while and
 * restores it before the tree is shown again.
 */
#include "teams/AcoesRede.h"

#include "core/db/JetConnection.h"
#include "core/security/TPermissoes.h"
#include "core/services/DesktopProcessService.h"
#include "core/services/MessageService.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TParticipanteXFuncao.h"
#include "teams/ArvoreEmTexto.h"
#include "teams/TextoDeStatus.h"

// Members are initialised in order of declaration, so m_processosProprios must be declared before
// m_processos, which takes its pointer.
AcoesRede::AcoesRede(JetConnection &db, MessageService &messages, TPermissoes &permissoes, CriaNosTreeViews &arvores,
                     RecordStateProtocol &estado)
    : m_db(db), m_messages(messages), m_permissoes(permissoes), m_arvores(arvores), m_estado(estado),
      m_processosProprios(std::make_unique<DesktopProcessService>()), m_processos(m_processosProprios.get())
{
}

AcoesRede::~AcoesRede() = default;

// One permission governs both affiliating and removing.
bool AcoesRede::permite()
{
    return m_permissoes.PodeAcessarProcesso(QStringLiteral("Pessoas - Alterar pessoas"));
}

// Anything but Yes counts as a refusal.
bool AcoesRede::confirma(const QString &texto)
{
    return m_messages.MessageDlg(texto, MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
}

// Builds one named parameter per link type, so the values never enter the SQL text: two entries
// give "IN (:v0, :v1)".
QVector<QPair<int, QString>> AcoesRede::Afiliaveis(const QStringList &vinculos) const
{
    QVariantMap valores;
    QStringList nomes;
    for (int i = 0; i < vinculos.size(); ++i) {
        valores.insert(QStringLiteral("v%1").arg(i), vinculos.at(i));
        nomes << QStringLiteral(":v%1").arg(i);
    }
    QVector<QPair<int, QString>> lista;
    // An empty list would produce "IN ()", which is not valid SQL.
    if (nomes.isEmpty())
        return lista;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE CodVinculo IN (")
                                           + nomes.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY Nome"),
                                       valores);
    for (const QVector<QVariant> &r : rs.rows())
        lista.append({r.at(0).toInt(), r.at(1).toString()});
    return lista;
}

// The node is built again and shown open, its new children in sight.
void AcoesRede::reconstroi(NavTreeModel &tree, NavTreeNode *node)
{
    // Closed and emptied first, so that Expand meets a node with no children left from before.
    tree.Collapse(node);
    tree.DeleteChildren(node);
    tree.SetHasChildren(node, true);
    tree.Expand(node);
}

// Every organisation above the node in the network is refused, not only the
// direct parent: affiliating an ancestor below its descendant would make the
// network loop.
int AcoesRede::Afilia(NavTreeModel &tree, NavTreeNode *node, const QVector<int> &codigos)
{
    if (!node || !node->Data() || !permite())
        return 0;
    // Returns only the number of rows inserted. Take node 5, lying under 3 and already linked to
    // 8, with codes 5, 8 and 3: 5 is refused as itself, 8 is passed over silently, 3 is refused as
    // an ancestor, and the result is 0.
    const int origem = node->Data()->Codigo();
    int afiliadas = 0;
    for (int codigo : codigos) {
        const QVariantMap v{{QStringLiteral("o"), origem}, {QStringLiteral("d"), codigo}, {QStringLiteral("t"), kAfiliacao}};
        if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Relacionamentos WHERE CodOrigem = :o AND CodDestino = :d "
                                       "AND CodTipoRelacionamento = :t"), v).toInt() > 0)
            continue;
        if (codigo == origem) {
            m_messages.ShowMessage(QStringLiteral("Você não pode relacionar \"%1\" consigo mesmo!").arg(node->Text()));
            continue;
        }
        bool acima = false;
        // Follows the parents shown in the tree, starting above the node; those without data are
        // stepped over.
        for (NavTreeNode *pai = node->Parent(); pai && !acima; pai = pai->Parent())
            acima = pai->Data() && pai->Data()->Codigo() == codigo;
        if (acima) {
            m_messages.ShowMessage(QStringLiteral("Você não pode relacionar \"%1\" com uma entidade hierarquicamente "
                                                  "posicionada acima dela!").arg(node->Text()));
            continue;
        }
        m_db.Execute(QStringLiteral("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) "
                                    "VALUES (:o, :d, :t)"), v);
        ++afiliadas;
    }
    // Runs even when nothing was inserted, so pointers to the node's children are invalid after a
    // call with codes.
    if (!codigos.isEmpty())
        reconstroi(tree, node);
    return afiliadas;
}

bool AcoesRede::RemovePessoaFuncao(NavTreeModel &tree, NavTreeNode *node)
{
    const auto *pessoa = node ? dynamic_cast<const TParticipanteXFuncao *>(node->Data()) : nullptr;
    if (!pessoa || !node->Parent() || !node->Parent()->Data() || !permite())
        return false;
    const TextoDeStatus status(m_estado, QStringLiteral("Removendo participante/função..."));
    if (!confirma(QStringLiteral("Confirma a exclusão do registro participante/função selecionado?")))
        return false;
    QVariantMap v{{QStringLiteral("p"), pessoa->Codigo()}, {QStringLiteral("e"), node->Parent()->Data()->Codigo()}};
    // 0 and -9999 both mean a row without a function. Code 4 deletes by "CodFuncao = :f"; the
    // other two match Null or 0, as Null never equals 0 in SQL. The value is bound only when the
    // text names it.
    const bool comFuncao = pessoa->CodFuncao() != 0 && pessoa->CodFuncao() != -9999;
    if (comFuncao)
        v.insert(QStringLiteral("f"), pessoa->CodFuncao());
    m_db.Execute(QStringLiteral("DELETE FROM EntidadesXFuncoes WHERE CodParticipante = :p AND CodPessoaJur = :e AND ")
                     + (comFuncao ? QStringLiteral("CodFuncao = :f") : QStringLiteral("(CodFuncao Is Null OR CodFuncao = 0)")),
                 v);
    // The parent is fetched before Delete, since `node` cannot be asked afterwards.
    NavTreeNode *pai = node->Parent();
    tree.Delete(node);
    tree.Select(pai);
    return true;
}

bool AcoesRede::ImprimeRede(NavTreeModel &tree)
{
    if (tree.IsEmpty())
        return false;
    // Answering No does not cancel the printing; it only sets the flag, which must happen before
    // the children are built again below.
    m_arvores.RedeComPessoas =
        confirma(QStringLiteral("Deseja visualizar as pessoas que compõem a estrutura da rede de afiliados?"));
    NavTreeNode *raiz = tree.FirstNode();
    tree.DeleteChildren(raiz);
    tree.SetHasChildren(raiz, true);
    // The text is made from the nodes, so the whole tree has to be opened first.
    ArvoreEmTexto::ExpandeTudo(tree, raiz);
    const bool gravado = ArvoreEmTexto::GravaEAbre(m_messages, *m_processos, QStringLiteral("Rede de Afiliados.rtf"),
                                                   ArvoreEmTexto::Texto(raiz));
    // The flag is shared with the normal view, so it goes back to true before the rebuild, whether
    // or not the file was written. A return placed above this line would leave it changed.
    m_arvores.RedeComPessoas = true;
    reconstroi(tree, raiz);
    return gravado;
}
