#pragma once

#include "core/frames/VisualizadorDeTexto.h"

class QAction;

// Shows a text property read-only, with scroll bars both ways; captioned with
// the program's title when shown.
class TfrmVisualizaMemo : public VisualizadorDeTexto
{
    Q_OBJECT

public:
    TfrmVisualizaMemo(ClipboardService *clipboard, const QString &applicationTitle, QWidget *parent = nullptr);

    void SetTexto(const QString &text) { m_texto = text; }
    const QString &TextoProperty() const { return m_texto; }
    QAction *actCopiar() const { return m_copiar; }
    QAction *actSelecionarTudo() const { return m_selecionarTudo; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_titulo;
    QString m_texto;
    QAction *m_copiar;
    QAction *m_selecionarTudo;
};
