#pragma once

#include "people/FaixasEtarias.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The age bands editor: the bands in a grid, one band's name, start and end,
// "Novo", "Altera", "Exclui", "Salva", "Cancela" and "Sair".
class TfrmFaixasEtarias : public QDialog
{
    Q_OBJECT

public:
    TfrmFaixasEtarias(FaixasEtarias &faixas, MessageService &messages, const QString &titulo, QWidget *parent = nullptr);

    void Novo();
    void Altera();
    void Exclui();
    bool Salva();
    void Cancela();
    bool Editando() const { return m_editando; }

    QTableWidget *Grade() const { return m_grade; }
    QLineEdit *Nome() const { return m_nome; }
    QLineEdit *Inicio() const { return m_inicio; }
    QLineEdit *Fim() const { return m_fim; }

    void done(int resultado) override;

private:
    void recarrega(int codigo);
    void carrega(int linha);
    void atualizaEstados();

    FaixasEtarias &m_faixas;
    MessageService &m_messages;
    QVector<FaixasEtarias::Faixa> m_lista;
    int m_codigoAtual = 0;
    bool m_editando = false;
    QTableWidget *m_grade = nullptr;
    QLineEdit *m_nome = nullptr, *m_inicio = nullptr, *m_fim = nullptr;
    QPushButton *m_novo = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr;
};
