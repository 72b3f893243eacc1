#pragma once

#include "mainwindow/imports/ImportacaoDeListas.h"

#include <QDialog>

class QListWidget;

// The window of an import: the new entries of the file, of which the user
// inserts the ones he selects.
class TfrmImportaRegistros : public QDialog
{
    Q_OBJECT

public:
    TfrmImportaRegistros(ImportacaoDeListas &importacao, const ImportacaoDeListas::Definicao &definicao,
                         const QList<ImportacaoDeListas::Candidato> &candidatos, MessageService &messages,
                         QWidget *parent = nullptr);

    void SelecionaTodos();
    void Seleciona(int index);
    void Inserir();

private:
    ImportacaoDeListas &m_importacao;
    ImportacaoDeListas::Definicao m_definicao;
    QList<ImportacaoDeListas::Candidato> m_candidatos;
    MessageService &m_messages;
    QListWidget *m_lista = nullptr;
};
