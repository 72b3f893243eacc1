#pragma once

#include "people/ContribuicoesDaPessoa.h"
#include "people/framAbaDaPessoa.h"

class QTableWidget;

// The "Contribuições" tab of the person page ("Fornecimentos" for a
// supplier): what the person gave, as the finance program booked it. It
// lists and never writes.
class TfraContribuicoesParticipante : public TfraAbaDaPessoa
{
    Q_OBJECT

public:
    explicit TfraContribuicoesParticipante(JetConnection &db, QWidget *parent = nullptr);

    QTableWidget *Grade() const { return m_grade; }

private:
    void recarrega(int codigoSelecionado) override;

    ContribuicoesDaPessoa m_contribuicoes;
    QTableWidget *m_grade = nullptr;
};
