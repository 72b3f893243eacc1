/*
 * Import window for entries that need no editing: the rows selected in the list are mapped to
 * candidates by position, passed to Insere together, and taken off the list by retira only if that
 * succeeded.
 */
#include "mainwindow/imports/formImportaRegistros.h"

#include "mainwindow/widgets/LinhaDeBotoes.h"

#include <QListWidget>
#include <QVBoxLayout>

TfrmImportaRegistros::TfrmImportaRegistros(ImportacaoDeListas &importacao,
                                           const ImportacaoDeListas::Definicao &definicao,
                                           const QList<ImportacaoDeListas::Candidato> &candidatos,
                                           MessageService &messages, QWidget *parent)
    : JanelaDeImportacao(importacao, definicao, candidatos, messages, parent)
{
    setObjectName(QStringLiteral("frmImportaRegistros"));
    auto *layout = new QVBoxLayout(this);
    // The base constructor has already made and filled the list; this window adds multiple
    // selection and the buttons.
    m_lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_lista, 1);
    auto *row = new LinhaDeBotoes(this);
    row->Adiciona(QStringLiteral("Seleciona todos"), [this] { SelecionaTodos(); });
    row->Adiciona(QStringLiteral("Inserir"), [this] { Inserir(); });
    row->Adiciona(QStringLiteral("Sair"), [this] { reject(); });
    layout->addLayout(row);
    resize(480, 420);
}

void TfrmImportaRegistros::SelecionaTodos()
{
    m_lista->selectAll();
}

// Adds the row to the selection without clearing the others. The index must exist, since item()
// returns null outside the list.
void TfrmImportaRegistros::Seleciona(int index)
{
    m_lista->item(index)->setSelected(true);
}

// The chosen entries go in together; on a failure all stay listed.
void TfrmImportaRegistros::Inserir()
{
    QList<int> rows;
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->isSelected())
            rows << i;
    // With nothing selected this stays empty, and Insere answers with the message to mark
    // something first.
    QList<ImportacaoDeListas::Candidato> chosen;
    for (int row : rows)
        chosen << m_candidatos.at(row);
    if (m_importacao.Insere(m_definicao, chosen))
        retira(rows);
}
