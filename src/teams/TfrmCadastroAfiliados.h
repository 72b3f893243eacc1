#pragma once

#include <QDialog>
#include <QList>

class AcoesRede;
class NavTreeModel;
class NavTreeNode;
class QCheckBox;
class QListWidget;

// Affiliates organisations under the selected one of the network: the
// organisations of the bonds ticked are listed (all at first); "Insere"
// affiliates the rows selected, in the order they were selected.
class TfrmCadastroAfiliados : public QDialog
{
    Q_OBJECT

public:
    TfrmCadastroAfiliados(AcoesRede &rede, NavTreeModel &tree, NavTreeNode *node, QWidget *parent = nullptr);

    void Atualiza();
    void Insere();

private:
    void marca(bool marcada);

    AcoesRede &m_rede;
    NavTreeModel &m_tree;
    NavTreeNode *m_node;
    QListWidget *m_entidades = nullptr;
    QList<QCheckBox *> m_vinculos;
};
