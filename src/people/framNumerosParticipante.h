#pragma once

#include "people/framAbaDaPessoa.h"
#include "people/NumerosPorPeriodo.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TSessao;

// The "Números" tab of the person page: the person's values by kind and
// period, "Visualizar apenas" one kind, and one row's kind, period and value.
class TfraNumerosParticipante : public TfraAbaDaPessoa
{
    Q_OBJECT

public:
    TfraNumerosParticipante(NumerosPorPeriodo &numeros, TSessao &sessao, QWidget *parent = nullptr);

    void SetAoMudarEstado(std::function<void(int)> aviso) { m_aoMudarEstado = std::move(aviso); }
    // The caption of the person's node, for the duplicate message.
    void SetLegendaPessoa(std::function<QString()> legenda) { m_legenda = std::move(legenda); }

    void Novo();
    void Altera();
    void Exclui();
    bool Salva();
    void Cancela();

    QComboBox *VisualizarApenas() const { return m_filtro; }
    QComboBox *Tipo() const { return m_tipo; }
    QComboBox *Periodo() const { return m_periodo; }
    QLineEdit *Valor() const { return m_valor; }
    QTableWidget *Grade() const { return m_grade; }
    QPushButton *EditaTipos() const { return m_editaTipos; }

private:
    void recarrega(int codigoSelecionado) override;
    void carrega(int linha);
    void mudaEstado(Estado estado);
    int filtro() const;

    NumerosPorPeriodo &m_numeros;
    TSessao &m_sessao;
    int m_codigoAtual = 0;
    QVector<NumerosPorPeriodo::Valor> m_lista;
    std::function<void(int)> m_aoMudarEstado;
    std::function<QString()> m_legenda;
    QComboBox *m_filtro = nullptr;
    QComboBox *m_tipo = nullptr;
    QComboBox *m_periodo = nullptr;
    QLineEdit *m_valor = nullptr;
    QTableWidget *m_grade = nullptr;
    QPushButton *m_novo = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr,
                *m_editaTipos = nullptr;
};
