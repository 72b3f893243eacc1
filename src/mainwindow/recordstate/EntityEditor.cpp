/*
 * Carries one entity's record through insertion, change, saving, cancelling and deletion, keeping
 * the record's edit buffer, the selected node of the active tree and the form status in step. Novo
 * and Altera start from browsing and leave the status at stIncluindo or stAlterando, which Salva
 * and Cancela require before they act. Salva and Exclui both write through aplica, whose failure
 * paths read the status to tell a save from a deletion. The status therefore has to stay as it is
 * until the outcome of the write is known.
 */
#include "mainwindow/recordstate/EntityEditor.h"

#include "core/db/DbError.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/recordstate/SilentAbort.h"
#include "core/services/MessageService.h"

namespace {
constexpr int kMarcaEmEdicao = 1;
constexpr int kSemMarca = -1;
} // namespace

EntityEditor::EntityEditor(RecordStateProtocol &state, NavigationHost &host,
                           MessageService &messages, EditableRecord &record, EntityRules rules)
    : m_state(state), m_host(host), m_messages(messages), m_record(record),
      m_rules(std::move(rules))
{
}

NavTreeNode *EntityEditor::selecionado() const
{
    NavTreeModel *tree = m_host.TreeViewAtual();
    return tree ? tree->Selected() : nullptr;
}

// Leaves the tree and the record alone when no node is selected, when the status is not browsing,
// or when the user lacks the permission the entity names. An empty permissaoIncluir skips that
// last check.
void EntityEditor::Novo()
{
    NavTreeModel *tree = m_host.TreeViewAtual();
    NavTreeNode *pai = tree ? tree->Selected() : nullptr;
    if (!pai || !m_state.Navegando())
        return;
    if (!m_rules.permissaoIncluir.isEmpty() && !m_host.PodeAcessarProcesso(m_rules.permissaoIncluir))
        return;
    m_state.SetStatusText(m_rules.statusIncluindo);
    // Expanding comes before the status change because PermiteExpandir answers false once the
    // status is stCriandoNo.
    tree->Expand(pai);
    m_state.SetFormStatus(stCriandoNo);
    m_record.Append();
    if (m_rules.insercao)
        m_state.SetIncluindo(*m_rules.insercao, true);

    // The record has no code until it is saved, so the node starts with kCodigoNenhum and an empty
    // name; concluiAplicacao brings it in line with the saved record.
    NavTreeNode *provisorio = tree->Add(
        pai, {m_rules.legendaProvisoria, m_record.CriaNo(NodeKind::kCodigoNenhum, QString()),
              m_rules.icone, m_rules.icone, false});
    tree->Select(provisorio);  // no dispatch while the node is being created
    tree->SetStateIndex(provisorio, kMarcaEmEdicao);
    m_host.MostraPagina(m_rules.pagina);
    // The selection above must come before this: PermiteMudarNo accepts stCriandoNo but refuses
    // stIncluindo.
    m_state.SetFormStatus(stIncluindo);
}

void EntityEditor::Altera()
{
    NavTreeNode *node = selecionado();
    if (!node || !m_state.Navegando())
        return;
    m_record.Edit();
    m_host.TreeViewAtual()->SetStateIndex(node, kMarcaEmEdicao);
    m_host.MostraPagina(m_rules.pagina);
    m_state.SetFormStatus(stAlterando);
}

bool EntityEditor::Salva()
{
    // Kept from the start, since concluiAplicacao has already returned the status to browsing by
    // the time perguntaOutro is considered.
    const quint8 status = m_state.FormStatus();
    if (status != stIncluindo && status != stAlterando)
        return false;
    try {
        m_record.Valida();
    } catch (const SilentAbort &) {
        return false;
    }
    // An untouched record is cancelled instead of written, which also removes the provisional node
    // of an insertion. The result is true because nothing is left to save.
    if (!m_record.Modified()) {
        Cancela();
        return true;
    }
    NavTreeNode *node = selecionado();
    m_record.Post();
    if (!m_record.HasPendingChanges()) {
        m_host.TreeViewAtual()->SetStateIndex(node, kSemMarca);
        m_state.SetFormStatus(stNavegando);
        return true;
    }
    if (!aplica(node))
        return false;
    concluiAplicacao(node);
    if (status == stIncluindo)
        perguntaOutro();
    return true;
}

// On a conflict or a database error the message, the record and the node have been dealt with
// before false is returned, so callers just stop. After a failed save the record is still in edit;
// after a conflict the status is back to browsing.
bool EntityEditor::aplica(NavTreeNode *node)
{
    try {
        if (m_record.ApplyUpdates() == EditableRecord::ApplyResult::Ok)
            return true;
        conflito();
    } catch (const DbError &e) {
        falhaAoAplicar(node, e.message());
    }
    return false;
}

void EntityEditor::concluiAplicacao(NavTreeNode *node)
{
    NavTreeModel *tree = m_host.TreeViewAtual();
    if (node && node->Data()) {
        m_record.AtualizaNo(*node->Data());
        tree->SetText(node, m_record.Legenda());
        tree->SetStateIndex(node, kSemMarca);
        // The status still tells an insertion from a change here, so it is reset after this test.
        if (m_state.FormStatus() == stIncluindo) {
            tree->SetHasChildren(node, true);
            tree->Select(node);
        }
    }
    m_state.SetFormStatus(stNavegando);
}

// Novo raises the flag and this lowers it before asking, so a No leaves it down. On a Yes the
// first node of the tree is selected, because Novo inserts under the selected node.
void EntityEditor::perguntaOutro()
{
    if (!m_rules.insercao || !m_state.Incluindo(*m_rules.insercao))
        return;
    m_state.SetIncluindo(*m_rules.insercao, false);
    if (m_messages.MessageDlg(m_rules.perguntaOutro, MessageService::DlgType::Confirmation,
                              MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return;
    NavTreeModel *tree = m_host.TreeViewAtual();
    if (tree && tree->FirstNode() && tree->Select(tree->FirstNode()))
        Novo();
}

// Serves both a cancelled edit and a failed deletion. The insertion branch does not use the node
// passed in: CancelaInclusaoNo works on the selected one.
void EntityEditor::desfazNo(NavTreeNode *node)
{
    // The provisional node of an insertion goes; a changed node keeps its place.
    if (m_state.FormStatus() == stIncluindo) {
        m_state.CancelaInclusaoNo(m_host);
    } else {
        if (node)
            m_host.TreeViewAtual()->SetStateIndex(node, kSemMarca);
        m_state.SetFormStatus(stNavegando);
    }
    if (m_rules.insercao)
        m_state.SetIncluindo(*m_rules.insercao, false);
}

void EntityEditor::Cancela()
{
    const quint8 status = m_state.FormStatus();
    if (status != stIncluindo && status != stAlterando)
        return;
    m_record.Cancel();
    desfazNo(selecionado());
}

void EntityEditor::conflito()
{
    m_messages.ShowMessage(m_rules.alteradoPorOutro);
    m_record.CancelUpdates();
    NavTreeModel *tree = m_host.TreeViewAtual();
    NavTreeNode *node = selecionado();
    // Read before the node may be deleted below, when it could no longer be asked for its parent.
    NavTreeNode *pai = node ? node->Parent() : nullptr;
    if (m_state.FormStatus() == stIncluindo)
        tree->Delete(node);
    // Browsing has to be back before the parent is selected, as PermiteMudarNo refuses the move
    // while a record is being inserted, changed or deleted.
    m_state.SetFormStatus(stNavegando);
    if (m_rules.insercao)
        m_state.SetIncluindo(*m_rules.insercao, false);
    // The parent is read again, so the tree shows the database as it is now.
    if (pai && tree->Select(pai))
        m_host.AtualizaNoArvore();
}

void EntityEditor::falhaAoAplicar(NavTreeNode *node, const QString &mensagem)
{
    // A record that could not be saved stays as the user typed it, still
    // being edited: nothing typed is lost to a locked or full database.
    if (m_state.FormStatus() != stExcluindo) {
        m_messages.ShowMessage(QStringLiteral("O registro não foi salvo: ") + mensagem
                               + QStringLiteral("\nO que foi digitado continua na tela: salve novamente ou cancele."));
        // The status and the edit marker are left alone, so Salva or Cancela can run again on the
        // same node.
        m_record.Retoma();
        return;
    }
    m_messages.ShowMessage(mensagem);
    // The deletion is still pending in the record, so it is dropped before the rows are read
    // again.
    m_record.CancelUpdates();
    // The record is found again by its code: the caption may carry an age or
    // a bond and would find nothing, or the wrong namesake.
    const int codigo = node && node->Data() ? node->Data()->Codigo() : NodeKind::kCodigoNenhum;
    m_record.Reabre(codigo);
    desfazNo(node);
}

// Stops at the first dependant found, so the user sees one refusal and the order of the rules
// decides which.
bool EntityEditor::possuiDependentes(const TBasicNode &data)
{
    const QVariantMap params =
        m_rules.parametrosDependentes ? m_rules.parametrosDependentes(data) : QVariantMap();
    for (const auto &dependente : m_rules.dependentes) {
        if (m_host.PossuiFilhos(dependente.sql, params)) {
            m_messages.ShowMessage(dependente.recusa);
            return true;
        }
    }
    return false;
}

bool EntityEditor::Exclui()
{
    NavTreeNode *node = selecionado();
    if (!node || !node->Data() || !m_state.Navegando())
        return false;
    // With confirmaExclusao "Confirma a exclusão do tema" and a node captioned Natal, the question
    // reads: Confirma a exclusão do tema "Natal"?
    const QString pergunta =
        m_rules.confirmaExclusao + QStringLiteral(" \"") + node->Text() + QStringLiteral("\"?");
    // The dependants are counted after a Yes; a No ends the test without a query.
    if (m_messages.MessageDlg(pergunta, MessageService::DlgType::Confirmation,
                              MessageService::mbYes | MessageService::mbNo)
            != MessageService::mrYes
        || possuiDependentes(*node->Data())) {
        m_state.SetStatusText(QString());
        return false;
    }
    // Makes falhaAoAplicar undo the deletion instead of reopening an edit, and keeps conflito from
    // treating the node as provisional.
    m_state.SetFormStatus(stExcluindo);
    m_record.Delete();
    if (!aplica(node))
        return false;
    NavTreeModel *tree = m_host.TreeViewAtual();
    NavTreeNode *pai = node->Parent();
    tree->Delete(node);
    m_state.SetFormStatus(stNavegando);
    if (pai && tree->Select(pai))
        m_host.ChangeNtbPrincipalPage(pai->Kind());
    return true;
}
