#pragma once

#include <QDialog>

class QDoubleSpinBox;

// The amount a message's currency variables write.
class TfrmValor : public QDialog
{
    Q_OBJECT

public:
    TfrmValor(double valor, QWidget *parent = nullptr);

    double Valor() const;
    QDoubleSpinBox *edtValor() const { return m_valor; }

private:
    QDoubleSpinBox *m_valor;
};
