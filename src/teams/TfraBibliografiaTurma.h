#pragma once

#include "teams/BibliografiasDaTurma.h"
#include "teams/CadastrosDaTurma.h"
#include "teams/TfraListaDaTurma.h"

class QComboBox;

// The "Bibliografia" tab: the materials a class group or cell uses.
class TfraBibliografiaTurma : public TfraListaDaTurma
{
    Q_OBJECT

public:
    // "Inserir" opens the register of materials through abreCadastro.
    TfraBibliografiaTurma(JetConnection &db, MessageService &messages, CadastrosDaTurma::Abre abreCadastro = {},
                          QWidget *parent = nullptr);
    // The register of materials changed elsewhere: the box offers them again.
    void AtualizaMateriais();

signals:
    // The team's materials changed: the topics offer them again.
    void alterada();

private:
    void carrega() override;
    void mostraLinha(int linha) override;
    bool grava() override;
    bool exclui(int linha) override;

    CadastrosDaTurma::Abre m_abreCadastro;
    BibliografiasDaTurma m_bib;
    QVector<BibliografiasDaTurma::Bibliografia> m_lista;
    QComboBox *m_material = nullptr;
};
