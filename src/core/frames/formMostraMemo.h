#pragma once

#include "core/frames/VisualizadorDeTexto.h"

#include <QStringList>

// Shows a text read-only from the top-left corner of the screen.
class TfrmMostraMemo : public VisualizadorDeTexto
{
    Q_OBJECT

public:
    explicit TfrmMostraMemo(ClipboardService *clipboard, QWidget *parent = nullptr);

    void SetLinhas(const QStringList &lines);
};
