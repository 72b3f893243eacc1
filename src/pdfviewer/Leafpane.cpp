// The viewer library's one export. The main program loads the library by its
// file name, calls VisualizaPDF and frees the library when it returns.

#include "core/services/QtMessageService.h"
#include "pdfviewer/formPDF.h"

#include <QApplication>

#include <memory>

// The PDF path and the MIDI path (may be empty) are zero-terminated 8-bit
// texts the caller owns; the library keeps no reference after returning.
extern "C" Q_DECL_EXPORT void VisualizaPDF(const char *pdf, const char *midi, bool carregaMIDI)
{
    QtMessageService mensagens;
    const auto janela = std::make_unique<TfrmPDF>(mensagens, QApplication::activeWindow());
    janela->SetArquivos(QString::fromLocal8Bit(pdf ? pdf : ""), QString::fromLocal8Bit(midi ? midi : ""), carregaMIDI);
    janela->exec();
}
