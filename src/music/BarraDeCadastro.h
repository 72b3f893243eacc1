#pragma once

#include <QToolBar>

class QAction;

// The toolbar of a small register window: "&Novo", "&Altera", "&Exclui",
// "&Grava" and "&Cancela", enabled by whether a record is being typed and
// whether one is selected.
class BarraDeCadastro : public QToolBar
{
    Q_OBJECT

public:
    explicit BarraDeCadastro(QWidget *parent = nullptr);

    // The hints of the five actions, in their order.
    void SetDicas(const QStringList &dicas);
    void Ajusta(bool editando, bool selecionado);

    QAction *actNovo() const { return m_novo; }
    QAction *actAltera() const { return m_altera; }
    QAction *actExclui() const { return m_exclui; }
    QAction *actGrava() const { return m_grava; }
    QAction *actCancela() const { return m_cancela; }

private:
    QAction *m_novo;
    QAction *m_altera;
    QAction *m_exclui;
    QAction *m_grava;
    QAction *m_cancela;
};
