#pragma once

#include "teams/PreRequisitosDaTurma.h"
#include "teams/TfraListaDaTurma.h"

#include <functional>

class QComboBox;

// The courses a class group requires, under "Ter concluído os seguintes
// treinamentos (ou classes)" on the "Pré-Requisitos" tab.
class TfraPreRequisitosTurma : public TfraListaDaTurma
{
    Q_OBJECT

public:
    using NomeDaTurma = std::function<QString()>;

    TfraPreRequisitosTurma(JetConnection &db, MessageService &messages, NomeDaTurma nomeDaTurma, QWidget *parent = nullptr);

private:
    void carrega() override;
    void mostraLinha(int linha) override;
    bool grava() override;
    bool exclui(int linha) override;

    PreRequisitosDaTurma m_pre;
    NomeDaTurma m_nomeDaTurma;
    QVector<PreRequisitosDaTurma::Curso> m_lista;
    QComboBox *m_curso = nullptr;
};
