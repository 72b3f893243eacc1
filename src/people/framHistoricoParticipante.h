/*
 * Declares the history tab, whose person, state and reload come through its base class. The tab
 * keeps its own copy of the items and types last read, and the code of the item shown links the
 * grid, the boxes and the operations.
 */
#pragma once

#include "people/framAbaDaPessoa.h"
#include "people/ComplementosHistoricoUi.h"
#include "people/HistoricoParticipante.h"

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TSessao;

// The history tab of the person page: the person's items in a grid, the
// item's type, date, complements and detail, and "Novo", "Altera",
// "Exclui", "Salva", "Cancela" and "Copiar".
class TfraHistoricoParticipante : public TfraAbaDaPessoa
{
    Q_OBJECT

public:
    using Executor = std::function<int(QDialog &)>;

    // historico and sessao are held by reference and must outlive the tab.
    TfraHistoricoParticipante(HistoricoParticipante &historico, TSessao &sessao, QWidget *parent = nullptr);

    // Told whenever the state changes (the main window's FormStatus follows it).
    void SetAoMudarEstado(std::function<void(int)> aviso) { m_aoMudarEstado = std::move(aviso); }
    // The function must return the dialog's result, since Copia goes on only with
    // QDialog::Accepted.
    void SetExecuta(Executor executa) { m_executa = std::move(executa); }
    // What "Histórico" shows: the person's personal history.
    void SetAoMostrarHistorico(std::function<void(int pessoa)> mostra) { m_aoMostrarHistorico = std::move(mostra); }

    void Novo();
    void Altera();
    void Exclui();
    // False when nothing was being edited or the item was refused.
    bool Salva();
    void Cancela();
    void Copia();

    QTableWidget *Grade() const { return m_grade; }
    QComboBox *TipoHistorico() const { return m_tipo; }
    QDateEdit *DataHistorico() const { return m_data; }
    // Position 2 gives the second box and any other number the first.
    QComboBox *Complemento(int posicao) const { return posicao == 2 ? m_comp2 : m_comp1; }
    QPlainTextEdit *Detalhamento() const { return m_detalhe; }

private:
    void carrega(int linha);
    void escolheTipo();
    void mudaEstado(Estado estado);
    void recarrega(int codigoSelecionado) override;
    HistoricoParticipante::TipoHistorico tipoEscolhido() const;
    HistoricoParticipante::Item itemDaTela() const;

    HistoricoParticipante &m_historico;
    TSessao &m_sessao;
    // In the order of the grid's rows, so a row number is also an index here.
    QVector<HistoricoParticipante::Item> m_itens;
    QVector<HistoricoParticipante::TipoHistorico> m_tipos;
    // Code of the item in the boxes; 0 while a new one is being entered, which blocks Altera,
    // Exclui and Copia.
    int m_codigoAtual = 0;
    std::function<void(int)> m_aoMudarEstado;
    std::function<void(int)> m_aoMostrarHistorico;
    Executor m_executa;
    QTableWidget *m_grade = nullptr;
    QComboBox *m_tipo = nullptr;
    QDateEdit *m_data = nullptr;
    QComboBox *m_comp1 = nullptr;
    QComboBox *m_comp2 = nullptr;
    QPlainTextEdit *m_detalhe = nullptr;
    // Works on the two complement boxes and their labels, so it is created after them in the
    // constructor.
    std::unique_ptr<ComplementosHistoricoUi> m_ui;
    QPushButton *m_novo = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr,
                *m_copia = nullptr, *m_editaTipos = nullptr, *m_historicoPessoal = nullptr;
};
