#include "reports/engine/VisualizacaoDeRelatorio.h"

#include "core/startup/QuorvelleVersion.h"
#include "reports/engine/ImpressaoDeRelatorio.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

QString VisualizacaoDeRelatorio::TituloDaJanela(const QString &titulo)
{
    return QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - ") + titulo;
}

void VisualizacaoDeRelatorio::Previa(const Relatorio &relatorio, QWidget *parent, const Executor &executa,
                                     const QString &nomeDaJanela)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(relatorio.titulo);
    relatorio.ConfiguraDispositivo(impressora);
    QPrintPreviewDialog previa(&impressora, parent);
    previa.setObjectName(nomeDaJanela);
    previa.setWindowTitle(TituloDaJanela(relatorio.titulo));
    previa.setWindowState(previa.windowState() | Qt::WindowMaximized);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&relatorio](QPrinter *destino) { ImpressaoDeRelatorio::Desenha(relatorio, *destino); });
    if (auto *paginas = previa.findChild<QPrintPreviewWidget *>())
        paginas->setZoomFactor(1.0);
    executa(previa);
}
