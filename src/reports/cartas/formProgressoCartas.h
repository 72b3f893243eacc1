#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a run of letters: how many are done, whose letter was the
// last, and "Parar", which ends the run once the letter being made is done.
class TfrmProgressoCartas : public QDialog
{
    Q_OBJECT

public:
    TfrmProgressoCartas(const QString &titulo, int total, QWidget *parent = nullptr);

    // After each letter: the count and the name shown, the window's events
    // handled; false once "Parar" was pressed.
    bool Avanca(int feitas, int total, const QString &nome);
    bool Parou() const { return m_parou; }
    QPushButton *btnParar() const { return m_parar; }
    QLabel *lblSituacao() const { return m_situacao; }

protected:
    void reject() override;

private:
    QLabel *m_situacao;
    QProgressBar *m_barra;
    QPushButton *m_parar;
    bool m_parou = false;
};
