/*
 * Keeps a list widget and the candidates behind it in step: row i of m_lista shows
 * m_candidatos[i], from the constructor on and through removals. Derived windows place the list in
 * their layout and call retira after a successful insert.
 */
#include "mainwindow/imports/JanelaDeImportacao.h"

#include "core/services/MessageService.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

JanelaDeImportacao::JanelaDeImportacao(ImportacaoDeListas &importacao, const ImportacaoDeListas::Definicao &definicao,
                                       const QList<ImportacaoDeListas::Candidato> &candidatos,
                                       MessageService &messages, QWidget *parent)
    : QDialog(parent), m_importacao(importacao), m_definicao(definicao), m_candidatos(candidatos), m_messages(messages)
{
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lstbxItens"));
    for (const ImportacaoDeListas::Candidato &c : m_candidatos)
        m_lista->addItem(c.nome);
}

bool JanelaDeImportacao::retira(QList<int> rows)
{
    // Sorting the reversed range puts the highest row first, so a removal never shifts a row still
    // to come: for 1 and 3, row 3 goes before row 1. Rows must be valid and distinct.
    std::sort(rows.rbegin(), rows.rend());
    {
        // The list moves its current row while items go; the windows follow afterwards.
        const QSignalBlocker quieto(m_lista);
        for (int row : rows) {
            // takeItem hands the item over to the caller, so it has to be deleted here.
            delete m_lista->takeItem(row);
            m_candidatos.removeAt(row);
        }
    }
    if (!m_candidatos.isEmpty())
        return false;
    m_messages.ShowMessage(QStringLiteral("Não existe mais nenhum item a ser inserido!"));
    accept();
    return true;
}
