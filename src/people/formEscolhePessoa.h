#pragma once

#include <QDialog>

class QComboBox;
class JetConnection;

// "Escolha de Pessoas": one person among all, by name.
class TfrmEscolhePessoa : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmEscolhePessoa(JetConnection &db, QWidget *parent = nullptr);

    // The chosen person's code, 0 for none.
    int Escolhida() const;
    QComboBox *Destino() const { return m_destino; }

private:
    QComboBox *m_destino = nullptr;
};
