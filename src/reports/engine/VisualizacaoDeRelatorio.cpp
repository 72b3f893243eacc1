/*
 * Sets up a high-resolution printer with the report's page, opens a preview dialog on it and
 * leaves running the dialog to the caller's executor. Pages are drawn only when the dialog asks
 * for them.
 */
#include "reports/engine/VisualizacaoDeRelatorio.h"

#include "core/startup/QuorvelleVersion.h"
#include "reports/engine/ImpressaoDeRelatorio.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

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
    // Without a window manager to maximise it, the window takes the screen itself.
    if (const QScreen *tela = parent ? parent->screen() : QGuiApplication::primaryScreen())
        previa.setGeometry(tela->availableGeometry());
    previa.setWindowState(previa.windowState() | Qt::WindowMaximized);
    // Each request paginates afresh for the printer's current paper. The report is held by
    // reference, so executa must finish with the dialog before it returns.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&relatorio](QPrinter *destino) { ImpressaoDeRelatorio::Desenha(relatorio, *destino); });
    // The dialog offers no access to its preview widget, so it is looked up among the children;
    // 1.0 is 100 %.
    if (auto *paginas = previa.findChild<QPrintPreviewWidget *>())
        paginas->setZoomFactor(1.0);
    executa(previa);
}
