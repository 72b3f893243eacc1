#pragma once

#include "mainwindow/recordstate/EditableRecord.h"
#include "mainwindow/recordstate/EntityRules.h"

class MessageService;
class NavigationHost;
class NavTreeNode;
class RecordStateProtocol;

// The steps every editor page follows for its entity: new, change, save,
// cancel, delete and the conflict with another station. The record's node
// in the active tree follows each step: a provisional node while a record
// is inserted, an edit marker while it is changed.
class EntityEditor
{
public:
    EntityEditor(RecordStateProtocol &state, NavigationHost &host, MessageService &messages,
                 EditableRecord &record, EntityRules rules);

    const EntityRules &Rules() const { return m_rules; }

    // "Novo": adds the provisional node under the selected node.
    void Novo();
    // "Altera": the selected node's record is being changed.
    void Altera();
    // "Salva": false when a check or the database refused the save.
    bool Salva();
    void Cancela();
    // "Exclui": false when the user or a dependant refused the deletion.
    bool Exclui();

private:
    NavTreeNode *selecionado() const;
    bool aplica(NavTreeNode *node);
    void concluiAplicacao(NavTreeNode *node);
    void conflito();
    void falhaAoAplicar(NavTreeNode *node, const QString &mensagem);
    void desfazNo(NavTreeNode *node);
    bool possuiDependentes(const TBasicNode &data);
    void perguntaOutro();

    RecordStateProtocol &m_state;
    NavigationHost &m_host;
    MessageService &m_messages;
    EditableRecord &m_record;
    EntityRules m_rules;
};
