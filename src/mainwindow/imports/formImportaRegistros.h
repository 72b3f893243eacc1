#pragma once

#include "mainwindow/imports/JanelaDeImportacao.h"

// The window of an import: the new entries of the file, of which the user
// inserts the ones he selects.
class TfrmImportaRegistros : public JanelaDeImportacao
{
    Q_OBJECT

public:
    TfrmImportaRegistros(ImportacaoDeListas &importacao, const ImportacaoDeListas::Definicao &definicao,
                         const QList<ImportacaoDeListas::Candidato> &candidatos, MessageService &messages,
                         QWidget *parent = nullptr);

    void SelecionaTodos();
    void Seleciona(int index);
    void Inserir();
};
