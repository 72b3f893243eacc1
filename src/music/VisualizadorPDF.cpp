/*
 * Opens a PDF score in a viewer library loaded at run time. For an imported score, the PDF and its
 * MIDI arrangement are extracted to temporary copies, handed to the viewer by path, and deleted
 * once the call returns. The main player must release its file before the arrangement is
 * extracted, because both use the same copy name. The configured version decides which libraries
 * are tried and in what order.
 */
#include "music/VisualizadorPDF.h"

#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/nodes/TArqMusical.h"
#include "music/ExtratorZip.h"
#include "music/TabelaHinariosImp.h"
#include "music/TocadorMIDIPrincipal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace {

using VisualizaPDF = void (*)(const char *pdf, const char *midi, bool carregaMIDI);

// Both names are compared as well as loaded: mostra and chama treat the newer library as the last
// resort.
const QString kAntiga = QStringLiteral("libleafpane6.so");
const QString kNova = QStringLiteral("libleafpane7.so");

} // namespace

VisualizadorPDF::VisualizadorPDF(Contexto contexto) : m_ctx(std::move(contexto)) {}

QStringList VisualizadorPDF::Bibliotecas(int versaoPDF)
{
    switch (versaoPDF) {
    case 6:
        return {kAntiga, kNova};
    case 7:
    case 8:
        return {kNova};
    default:
        return {};
    }
}

bool VisualizadorPDF::Habilitada(const TArqMusical *no)
{
    // Null gives false, so this can be asked with nothing selected; case is ignored, so "Hino.PDF"
    // passes.
    return no && QFileInfo(no->Caminho()).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

void VisualizadorPDF::actPartituraAbrePDFExecute(const TArqMusical &no)
{
    if (!Habilitada(&no) || !m_ctx.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Arquivos Musicais - abrir")))
        return;
    // Recorded before extraction, so it names the score asked for even if it cannot be shown.
    m_arquivoPDFSelecionado = no.Caminho();
    // The score is extracted before the main player is touched: if that fails, the music goes on.
    const QString pdf = no.Importado() ? partituraImportada(no) : no.Caminho();
    if (pdf.isEmpty())
        return;
    // Only the viewer's player sounds while its window is open; the main
    // player lets its file go before the viewer's copy takes the same name.
    if (m_ctx.tocador.TocandoMIDI() || m_ctx.tocador.Player())
        m_ctx.tocador.Libera();
    // This must follow Libera, which deletes the file of this very name. An empty result does not
    // keep the score from being shown.
    const QString midi = no.Importado() ? arranjoImportado(no) : QString();
    // The viewer has to be finished with the files when this returns, since the copies are deleted
    // right after it.
    mostra(pdf, midi, no.Importado());
    // The copies served only the viewer.
    if (no.Importado())
        ExtratorZip::RemoveArquivo(pdf);
    if (!midi.isEmpty())
        ExtratorZip::RemoveArquivo(midi);
}

QString VisualizadorPDF::partituraImportada(const TArqMusical &no)
{
    ExtratorZip extrator;
    const QString copia = extrator.ExtraiComo(QFileInfo(no.Caminho()).fileName(),
                                              m_ctx.pastaImportacao() + TabelaHinariosImp::RetornaArquivoZipDoPDF(no.Caminho()),
                                              m_ctx.pastaTemporaria, NomeDaCopiaPDF());
    if (copia.isEmpty())
        m_ctx.sessao.Mensagens().ShowMessage(
            QStringLiteral("Não foi possível extrair o arquivo \"%1\"!").arg(no.Caminho()));
    return copia;
}

QString VisualizadorPDF::arranjoImportado(const TArqMusical &no)
{
    // An empty name means there is no arrangement to look for, so nothing is told.
    const QString nome = TabelaHinariosImp::RetornaArquivoMIDIDaPartitura(no.Caminho());
    if (nome.isEmpty())
        return QString();
    ExtratorZip extrator;
    const QString copia = extrator.ExtraiComo(nome,
                                              m_ctx.pastaImportacao() + TabelaHinariosImp::RetornaArquivoZipDoMIDI(no.Caminho()),
                                              m_ctx.pastaTemporaria, TocadorMIDIPrincipal::NomeDaCopia());
    // Extraido() tells the two failures apart: empty when the entry did not come out, filled when
    // it did but could not take the copy's name.
    if (copia.isEmpty() && extrator.Extraido().isEmpty())
        m_ctx.sessao.Mensagens().ShowMessage(QStringLiteral("Não foi possível extrair o arquivo \"%1\"!").arg(nome));
    else if (copia.isEmpty())
        m_ctx.sessao.Mensagens().ShowMessage(
            QStringLiteral("Não foi possível renomear o arquivo \"%1\"!").arg(extrator.Extraido()));
    return copia;
}

void VisualizadorPDF::mostra(const QString &pdf, const QString &midi, bool carregaMIDI)
{
    const QStringList bibliotecas = Bibliotecas(m_ctx.versaoPDF());
    // The first library that chama accepts ends the search; for version 6 the newer one is tried
    // only after the older is refused.
    for (const QString &biblioteca : bibliotecas) {
        if (chama(biblioteca, pdf, midi, carregaMIDI))
            return;
    }
    // The older build falls back on the newer one without a word; only the
    // newer one missing is told.
    if (bibliotecas == QStringList{kNova})
        m_ctx.sessao.Mensagens().ShowMessage(QStringLiteral("Biblioteca não carregada!"));
}

bool VisualizadorPDF::chama(const QString &biblioteca, const QString &pdf, const QString &midi, bool carregaMIDI)
{
    QLibrary leafpane(QDir(m_ctx.pastaBibliotecas()).filePath(biblioteca));
    if (!leafpane.load())
        return false;
    const auto visualiza = reinterpret_cast<VisualizaPDF>(leafpane.resolve("VisualizaPDF"));
    if (visualiza) {
        // The encoded paths are held in named variables because the viewer gets bare pointers into
        // them, which must stay valid for the whole call. An empty midi arrives as an empty
        // string, not as null.
        const QByteArray caminhoPDF = QFile::encodeName(pdf);
        const QByteArray caminhoMIDI = QFile::encodeName(midi);
        visualiza(caminhoPDF.constData(), caminhoMIDI.constData(), carregaMIDI);
    }
    // Unloading makes the function's address unusable; below it is only compared with null.
    leafpane.unload();
    // An older library without the export counts as a failure, so the newer one gets its turn. The
    // newer one counts as handled once loaded, even without the export, so mostra does not report
    // it as not loaded.
    return visualiza != nullptr || biblioteca == kNova;
}
