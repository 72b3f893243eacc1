#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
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
    // Reads the kinds and the person's rows again (after the kinds' editor closed).
    void Atualiza() { SetPessoa(m_pessoa); }
    // What "..." beside the kind box opens (the editor of the kinds).
    void SetAoEditarTipos(std::function<void()> edita) { m_aoEditarTipos = std::move(edita); }

protected:
    explicit TfraAbaDaPessoa(QWidget *parent) : QWidget(parent) {}

    void showEvent(QShowEvent *evento) override;
    // Reads the person's rows again and selects the one with that code.
    virtual void recarrega(int codigoSelecionado) = 0;
    // The "..." button beside the kind box; the tab enables it while browsing.
    QPushButton *criaEditaTipos(const QString &nome, const QString &dica);

    int m_pessoa = 0;
    bool m_desatualizada = false;
    Estado m_estado = Navegando;
    std::function<void()> m_aoEditarTipos;
};
