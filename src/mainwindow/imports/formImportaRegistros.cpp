#include "mainwindow/imports/formImportaRegistros.h"

#include "core/services/MessageService.h"

#include "mainwindow/widgets/LinhaDeBotoes.h"

#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

TfrmImportaRegistros::TfrmImportaRegistros(ImportacaoDeListas &importacao,
                                           const ImportacaoDeListas::Definicao &definicao,
                                           const QList<ImportacaoDeListas::Candidato> &candidatos,
                                           MessageService &messages, QWidget *parent)
    : QDialog(parent), m_importacao(importacao), m_definicao(definicao), m_candidatos(candidatos), m_messages(messages)
{
    setObjectName(QStringLiteral("frmImportaRegistros"));
    auto *layout = new QVBoxLayout(this);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lstbxItens"));
    m_lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const ImportacaoDeListas::Candidato &c : m_candidatos)
        m_lista->addItem(c.nome);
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
    QList<ImportacaoDeListas::Candidato> chosen;
    for (int row : rows)
        chosen << m_candidatos.at(row);
    if (!m_importacao.Insere(m_definicao, chosen))
        return;
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows) {
        delete m_lista->takeItem(row);
        m_candidatos.removeAt(row);
    }
    if (m_candidatos.isEmpty()) {
        m_messages.ShowMessage(QStringLiteral("Não existe mais nenhum item a ser inserido!"));
        accept();
    }
}
