#pragma once

#include "people/ComplementosHistoricoUi.h"
#include "people/HistoricoParticipante.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;

// The history-entry dialog: the date, the type and its complements for the
// person named; "OK" keeps the choice for the whole run. Made once per run.
class TfrmEscolheDataETipoDeHistorico : public QDialog
{
    Q_OBJECT

public:
    TfrmEscolheDataETipoDeHistorico(HistoricoParticipante &historico, JetConnection &db, const QDate &hoje,
                                    QWidget *parent = nullptr);

    // Prepares a showing: the person's name and the proposed type (0: the last chosen).
    void Prepara(const QString &nomePessoa, int tipoProposto);
    void Confirma();

    QComboBox *TipoHistorico() const { return m_tipo; }
    QDateEdit *DataHistorico() const { return m_data; }
    QComboBox *Complemento(int posicao) const { return posicao == 2 ? m_comp2 : m_comp1; }

private:
    void escolheTipo();

    HistoricoParticipante &m_historico;
    JetConnection &m_db;
    QVector<HistoricoParticipante::TipoHistorico> m_tipos;
    QLabel *m_pessoa = nullptr;
    QDateEdit *m_data = nullptr;
    QComboBox *m_tipo = nullptr;
    QComboBox *m_comp1 = nullptr;
    QComboBox *m_comp2 = nullptr;
    std::unique_ptr<ComplementosHistoricoUi> m_ui;
};
