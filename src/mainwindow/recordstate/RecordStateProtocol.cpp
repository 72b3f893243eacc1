/*
 * Holds the one form status that the editors set, and answers from it whether trees and views may
 * move. Changes go out as signals, so the window follows without being called directly. The
 * outlook bar has a flag of its own, fed by dataset states instead of the form status.
 */
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include "core/db/JetDataset.h"

#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "core/services/MessageService.h"

RecordStateProtocol::RecordStateProtocol(MessageService &messages, QObject *parent)
    : QObject(parent), m_messages(messages)
{
}

// The status is stored before any signal goes out, so a directly connected slot that asks for it
// reads the new value.
void RecordStateProtocol::SetFormStatus(quint8 status)
{
    m_formStatus = status;
    emit menusHabilitados(status == stNavegando);
    if (status == stNavegando)
        SetStatusText(QString());
    emit formStatusChanged(status);
}

// stExcluindo is not counted, so PermiteExpandir stays true during a deletion.
bool RecordStateProtocol::EditandoRegistro() const
{
    return m_formStatus == stIncluindo || m_formStatus == stCriandoNo
           || m_formStatus == stAlterando;
}

void RecordStateProtocol::ChangeDBState(DataSetState state)
{
    const bool enabled = state == DataSetState::dsInactive || state == DataSetState::dsBrowse;
    // Signals on a change of the flag alone: going from dsEdit to dsInsert keeps it false and
    // emits nothing.
    if (enabled == m_outlookEnabled)
        return;
    m_outlookEnabled = enabled;
    emit outlookBarHabilitadoChanged(enabled);
}

void RecordStateProtocol::AcompanhaDataset(JetDataset &dataset)
{
    // With this object as context, Qt drops the connection when either side is destroyed.
    connect(&dataset, &JetDataset::stateChanged, this, [this](JetDataset::State state) {
        switch (state) {
        case JetDataset::State::Inactive: ChangeDBState(DataSetState::dsInactive); break;
        case JetDataset::State::Browse: ChangeDBState(DataSetState::dsBrowse); break;
        case JetDataset::State::Edit: ChangeDBState(DataSetState::dsEdit); break;
        case JetDataset::State::Insert: ChangeDBState(DataSetState::dsInsert); break;
        }
    });
}

void RecordStateProtocol::SetStatusText(const QString &text)
{
    m_statusText = text;
    emit statusTextChanged(text);
}

bool RecordStateProtocol::PermiteMudarNo(TreeId tree) const
{
    // State 2 lets a "Novo" action select the provisional node it adds.
    const bool estadoPermite = m_formStatus == stNavegando || m_formStatus == stCriandoNo;
    switch (tree) {
    case TreeId::tvParticipantes:
    case TreeId::tvRede:
        return estadoPermite && !SubRegistroEmEdicao();
    case TreeId::tvEquipes:
        // The hook runs whenever the teams tree asks, even if the answer is no, and the answer was
        // worked out before it ran.
        if (m_antesDeMudarEquipe)
            m_antesDeMudarEquipe();
        return estadoPermite;
    default:
        return estadoPermite;
    }
}

bool RecordStateProtocol::PermiteRecolher(TreeId tree) const
{
    // The tvRede tree may be collapsed in any state.
    return tree == TreeId::tvRede || m_formStatus == stNavegando;
}

// True means refused and the user has been told; both callers return the opposite.
bool RecordStateProtocol::recusaVisao(const QString &mensagem) const
{
    if (m_formStatus == stNavegando && !SubRegistroEmEdicao())
        return false;
    m_messages.ShowMessage(mensagem);
    return true;
}

bool RecordStateProtocol::PermiteSairDaVisao() const
{
    return !recusaVisao(QStringLiteral("Você só poderá sair desta visão após salvar ou cancelar a "
                                       "inclusão/alteração do registro corrente!"));
}

bool RecordStateProtocol::PermiteMudarDeVisao() const
{
    return !recusaVisao(QStringLiteral("Você só poderá mudar de visão após salvar ou cancelar a "
                                       "inclusão/alteração do registro corrente!"));
}

// Takes the selected node to be the provisional one, so call it while that node is still selected.
void RecordStateProtocol::CancelaInclusaoNo(NavigationHost &host)
{
    NavTreeModel *tree = host.TreeViewAtual();
    NavTreeNode *provisorio = tree ? tree->Selected() : nullptr;
    if (!provisorio) {
        SetFormStatus(stNavegando);
        return;
    }
    // Read before the node is deleted, then used to choose the next selection and page.
    NavTreeNode *pai = provisorio->Parent();
    tree->Delete(provisorio);
    // Has to precede selecting the parent, since PermiteMudarNo refuses a move under stIncluindo.
    SetFormStatus(stNavegando);
    if (!pai)
        return;
    tree->Select(pai);
    host.ChangeNtbPrincipalPage(pai->Kind());
}
