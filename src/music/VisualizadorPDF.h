#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TabelaHinariosImp;
class TArqMusical;
class TocadorMIDIPrincipal;
class TSessao;

// "Abre no Visualizador PDF": shows a score in the PDF viewer library, loaded
// by its file name from the program folder for as long as its window is
// open. A score of the partner hymnal is taken out of its archive first,
// with the hymn's MIDI arrangement loaded in the viewer's player; the main
// window's player stops so that only the viewer's sounds.
class VisualizadorPDF
{
public:
    struct Contexto
    {
        TSessao &sessao;
        const TabelaHinariosImp &hinariosImp;
        // The folder of the partner hymnal's archives, ending with "/".
        std::function<QString()> pastaImportacao;
        QString pastaTemporaria;
        // The folder the viewer libraries are in (the program folder).
        std::function<QString()> pastaBibliotecas;
        // The viewer version of the local settings.
        std::function<int()> versaoPDF;
        TocadorMIDIPrincipal &tocador;
    };

    static QString NomeDaCopiaPDF() { return QStringLiteral("~QVX9368.pdf"); }

    explicit VisualizadorPDF(Contexto contexto);

    // The libraries tried, in order, for a viewer version: "6" the older build
    // then the newer one, "7" and "8" the newer one, any other none.
    static QStringList Bibliotecas(int versaoPDF);

    // A score that is a PDF file.
    static bool Habilitada(const TArqMusical *no);
    void actPartituraAbrePDFExecute(const TArqMusical &no);
    const QString &ArquivoPDFSelecionado() const { return m_arquivoPDFSelecionado; }

private:
    QString partituraImportada(const TArqMusical &no);
    QString arranjoImportado(const TArqMusical &no);
    void mostra(const QString &pdf, const QString &midi, bool carregaMIDI);
    // Loads one library, calls its export and frees it; false when it did not load.
    bool chama(const QString &biblioteca, const QString &pdf, const QString &midi, bool carregaMIDI);

    Contexto m_ctx;
    QString m_arquivoPDFSelecionado;
};
