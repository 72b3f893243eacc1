#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class CriaNosTreeViews;
class JetConnection;
class MessageService;
class NavTreeModel;
class NavTreeNode;
class ProcessService;
class RecordStateProtocol;
class TPermissoes;

// The actions of the affiliates network: affiliating organisations under
// the selected one, removing a person's function in an organisation, and
// the network written to a text file. Each checks the change permission of
// people first.
class AcoesRede
{
public:
    static constexpr int kAfiliacao = 12;  // the relationship type of an affiliation

    AcoesRede(JetConnection &db, MessageService &messages, TPermissoes &permissoes, CriaNosTreeViews &arvores,
              RecordStateProtocol &estado);
    ~AcoesRede();

    // Where the printed network is opened (the desktop's programs unless set).
    void SetProcessos(ProcessService &processos) { m_processos = &processos; }

    // The organisations of the given bonds ("X", "A", "I"...), (code, name) by name.
    QVector<QPair<int, QString>> Afiliaveis(const QStringList &vinculos) const;
    // Affiliates the organisations under the node, in order; each one the
    // node itself or an organisation above it is refused with its message,
    // one already affiliated is skipped. The number affiliated.
    int Afilia(NavTreeModel &tree, NavTreeNode *node, const QVector<int> &codigos);
    // Removes the person's row (with its function, or the rows without one)
    // from the parent organisation, the status bar telling so meanwhile.
    bool RemovePessoaFuncao(NavTreeModel &tree, NavTreeNode *node);
    // Writes the network below the root, one node a line, to the RTF file the user picks, and opens it.
    bool ImprimeRede(NavTreeModel &tree);

private:
    bool permite();
    bool confirma(const QString &texto);
    void reconstroi(NavTreeModel &tree, NavTreeNode *node);

    JetConnection &m_db;
    MessageService &m_messages;
    TPermissoes &m_permissoes;
    CriaNosTreeViews &m_arvores;
    RecordStateProtocol &m_estado;
    std::unique_ptr<ProcessService> m_processosProprios;
    ProcessService *m_processos = nullptr;
};
