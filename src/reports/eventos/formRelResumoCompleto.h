#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QListWidget;

// The sections of the complete event summary: eight ticks (all at first)
// and the page break per sub-event; both keep their values for the whole run.
class TfrmRelResumoCompleto : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRelResumoCompleto(QWidget *parent = nullptr);

    // In the list's order: "Ordem de Culto/Roteiro" first.
    std::array<bool, 8> Secoes() const;
    bool QuebraPorSubevento() const;
    QListWidget *chklstbxVisualiza() const { return m_lista; }
    QCheckBox *chkQuebraPagina() const { return m_quebra; }

private:
    QListWidget *m_lista = nullptr;
    QCheckBox *m_quebra = nullptr;
};
