#pragma once

#include <QDateTime>
#include <QDialog>

class QDateEdit;

// The period of a team schedule: from today to 30 days later unless changed;
// "OK" gives the start from 00:00 and the end until 23:59:59.
class TfrmEscolhePeriodoEMail : public QDialog
{
    Q_OBJECT

public:
    TfrmEscolhePeriodoEMail(const QDate &hoje, QWidget *parent = nullptr);

    QDateTime Inicio() const;
    QDateTime Fim() const;
    QDateEdit *dtInicio() const { return m_inicio; }
    QDateEdit *dtFim() const { return m_fim; }

private:
    QDateEdit *m_inicio;
    QDateEdit *m_fim;
};
