#pragma once

#include <QDialog>

class QRadioButton;

// "Opções de Mala Direta": the order of the labels, kept between runs.
class TfrmOrdenaMalaDireta : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmOrdenaMalaDireta(QWidget *parent = nullptr);

    // 0 CEP, 1 Cidade, 2 Nome.
    int Ordem() const;
    void SetOrdem(int ordem);

private:
    QRadioButton *m_opcoes[3];
};
