#pragma once

#include "teams/HistoricoMultiplicacao.h"

#include <QWidget>

class CaixaDePessoa;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The "Histórico de multiplicação" tab of a cell: its multiplications, one
// row edited at a time with the toolbar "Novo", "Altera", "Exclui", "Salva",
// " Cancela ".
class TfraHistoricoCelula : public QWidget
{
    Q_OBJECT

public:
    TfraHistoricoCelula(TSessao &sessao, const TMainSettings &settings, QWidget *parent = nullptr);

    void Mostra(int celula);
    HistoricoMultiplicacao &Historico() { return m_historico; }

private:
    void carrega();
    void mostraLinha(int linha);
    void novo();
    void salva();
    void exclui();
    void habilita();

    TSessao &m_sessao;
    HistoricoMultiplicacao m_historico;
    int m_celula = 0;
    QVector<HistoricoMultiplicacao::Registro> m_lista;
    int m_editando = -2;  // -2 browsing, -1 a new row, else the row edited
    QTableWidget *m_grade = nullptr;
    QDateTimeEdit *m_data = nullptr;
    QComboBox *m_filha = nullptr;
    CaixaDePessoa *m_lider = nullptr;
    QLineEdit *m_membros = nullptr, *m_membrosNova = nullptr;
    QPushButton *m_novo = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr;
};
