#pragma once

#include "core/frames/VisualizadorDeTexto.h"

// Shows a text read-only, with a vertical scroll bar.
class TfrmMostraTexto : public VisualizadorDeTexto
{
    Q_OBJECT

public:
    explicit TfrmMostraTexto(ClipboardService *clipboard, QWidget *parent = nullptr);

    void SetTexto(const QString &text) { mostraTexto(text); }
};
