#pragma once

#include "teams/BibliografiasDaTurma.h"
#include "teams/TfraListaDaTurma.h"

class QComboBox;

// The "Bibliografia" tab: the materials a class group or cell uses.
class TfraBibliografiaTurma : public TfraListaDaTurma
{
    Q_OBJECT

public:
    TfraBibliografiaTurma(JetConnection &db, MessageService &messages, QWidget *parent = nullptr);

signals:
    // The team's materials changed: the topics offer them again.
    void alterada();

private:
    void carrega() override;
    void mostraLinha(int linha) override;
    bool grava() override;
    bool exclui(int linha) override;

    BibliografiasDaTurma m_bib;
    QVector<BibliografiasDaTurma::Bibliografia> m_lista;
    QComboBox *m_material = nullptr;
};
