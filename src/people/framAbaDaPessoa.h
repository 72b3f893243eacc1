#pragma once

#include <QWidget>

class QShowEvent;

// A tab of the person page that lists the person's own rows. It reads them
// only when the tab shows, so choosing people in the tree reads nothing, and
// never while a row of the tab is being edited.
class TfraAbaDaPessoa : public QWidget
{
    Q_OBJECT

public:
    enum Estado { Navegando = 0, Incluindo = 1, Alterando = 3 };

    void SetPessoa(int codigo);
    Estado EstadoAtual() const { return m_estado; }

protected:
    explicit TfraAbaDaPessoa(QWidget *parent) : QWidget(parent) {}

    void showEvent(QShowEvent *evento) override;
    // Reads the person's rows again and selects the one with that code.
    virtual void recarrega(int codigoSelecionado) = 0;

    int m_pessoa = 0;
    bool m_desatualizada = false;
    Estado m_estado = Navegando;
};
