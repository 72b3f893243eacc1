#pragma once

#include "events/EdicaoDiaEvento.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The day rows of the event page: the grid of the event's days with their
// hours, the boxes of the row being added and its four buttons, and the
// warning of a multi-day event whose days are not all programmed.
class QuadroDiasEvento : public QWidget
{
    Q_OBJECT

public:
    QuadroDiasEvento(TSessao &sessao, RecordStateProtocol &estado, QWidget *parent = nullptr);

    // The rows of a saved event (a code of 0 or less shows none).
    void Mostra(int codEvento, const QDateTime &inicio, const QDateTime &fim);
    const EdicaoDiaEvento &Edicao() const { return m_edicao; }

signals:
    // The rows leave the event's days uncovered: the page shows this tab.
    void avisou();

private:
    QPushButton *botao(const QString &nome, const QString &legenda, const QString &dica);
    void recarrega(bool avisa);
    void habilita();
    void inclui();
    void salva();
    void cancela();
    void exclui();

    EdicaoDiaEvento m_edicao;
    QTableWidget *m_grade = nullptr;
    QLineEdit *m_dia = nullptr, *m_horaInicial = nullptr, *m_horaFinal = nullptr;
    QPushButton *m_inclui = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr;
    QLabel *m_aviso = nullptr;
    int m_codMostrado = 0;
};
