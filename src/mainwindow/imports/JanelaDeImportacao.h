#pragma once

#include "mainwindow/imports/ImportacaoDeListas.h"

#include <QDialog>

class QListWidget;

// What the import windows share: the new entries of the file in a list, and
// what happens once some of them went in.
class JanelaDeImportacao : public QDialog
{
    Q_OBJECT

protected:
    JanelaDeImportacao(ImportacaoDeListas &importacao, const ImportacaoDeListas::Definicao &definicao,
                       const QList<ImportacaoDeListas::Candidato> &candidatos, MessageService &messages,
                       QWidget *parent);

    // The inserted rows leave the list; after the last one the window says so
    // and closes (true).
    bool retira(QList<int> rows);

    ImportacaoDeListas &m_importacao;
    ImportacaoDeListas::Definicao m_definicao;
    QList<ImportacaoDeListas::Candidato> m_candidatos;
    MessageService &m_messages;
    QListWidget *m_lista = nullptr;
};
