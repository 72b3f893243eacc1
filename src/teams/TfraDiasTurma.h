#pragma once

#include "teams/DiasTurma.h"
#include "teams/TfraListaDaTurma.h"

class QComboBox;

// The "Datas/Horários" tab (for a cell "Dia da reunião"): the timetable.
class TfraDiasTurma : public TfraListaDaTurma
{
    Q_OBJECT

public:
    TfraDiasTurma(JetConnection &db, MessageService &messages, QWidget *parent = nullptr);

private:
    void carrega() override;
    void mostraLinha(int linha) override;
    bool grava() override;
    bool exclui(int linha) override;

    DiasTurma m_dias;
    QVector<DiasTurma::Dia> m_lista;
    QComboBox *m_dia = nullptr, *m_horario = nullptr;
};
