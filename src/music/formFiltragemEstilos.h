#pragma once

#include <QDialog>
#include <QVector>

class FiltroDeEstilos;
class QCheckBox;

// The choice of the style categories the song page's style list shows. One
// window for the whole run: the boxes keep their state between uses.
class TfrmFiltragemDeEstilos : public QDialog
{
    Q_OBJECT

public:
    TfrmFiltragemDeEstilos(FiltroDeEstilos &filtro, QWidget *parent = nullptr);

    QCheckBox *Caixa(int categoria) const { return m_caixas.value(categoria); }

private:
    FiltroDeEstilos &m_filtro;
    QVector<QCheckBox *> m_caixas;
};
