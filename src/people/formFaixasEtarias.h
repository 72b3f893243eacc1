#pragma once

#include "people/FaixasEtarias.h"
#include "people/formCadastroSimples.h"

class QLineEdit;

// The age bands editor: the bands in a grid, one band's name, start and end,
// "Novo", "Altera", "Exclui", "Salva", "Cancela" and "Sair".
class TfrmFaixasEtarias : public TfrmCadastroSimples
{
    Q_OBJECT

public:
    TfrmFaixasEtarias(FaixasEtarias &faixas, MessageService &messages, const QString &titulo, QWidget *parent = nullptr);

    QLineEdit *Inicio() const { return m_inicio; }
    QLineEdit *Fim() const { return m_fim; }

    void done(int resultado) override;

private:
    void recarrega(int codigo) override;
    void carrega(int linha) override;
    void atualizaEstados() override;
    int grava() override;
    bool apaga() override;

    FaixasEtarias &m_faixas;
    QVector<FaixasEtarias::Faixa> m_lista;
    QLineEdit *m_inicio = nullptr, *m_fim = nullptr;
};
