#pragma once

#include "teams/ContribuicoesDaEquipe.h"

#include <QWidget>

class MessageService;
class QTableWidget;

// The grid of the team page's "Contribuições" tab: the team's movements in
// the finance tables, listed and never written.
class TfraContribuicoesEquipe : public QWidget
{
    Q_OBJECT

public:
    TfraContribuicoesEquipe(JetConnection &db, MessageService &messages, QWidget *parent = nullptr);

    // The team's lines; 0 empties the grid.
    void Mostra(int equipe);
    QTableWidget *Grade() const { return m_grade; }

private:
    ContribuicoesDaEquipe m_contribuicoes;
    MessageService &m_messages;
    QTableWidget *m_grade = nullptr;
};
