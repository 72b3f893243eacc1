/*
 * Makes a slide presentation from a lyrics file and shows existing presentations in a window. The
 * export resolves the lyrics' path, asks where to save, lets TPowerPointViewer write the slides
 * and opens the result with the system's program. Viewing checks the permission, gets a readable
 * file from apresentacao and hands it to a TfrmPPT. On both paths an imported item is first
 * extracted from its archive, and an empty path from that step ends the action.
 */
#include "music/DatashowDaLetra.h"
#include "music/TextoImportado.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "core/helpers/HourglassCursor.h"
#include "mainwindow/nodes/TArqMusical.h"
#include "music/ExtratorZip.h"
#include "music/TPowerPointViewer.h"
#include "music/formPPT.h"

#include <QApplication>

#include <QDir>
#include <QFileInfo>

namespace {
const QString kExtensao = QStringLiteral(".pptx");
} // namespace

// Only the extension counts, in any case: "Santo.TXT" is accepted, "Santo.doc" and a null node are
// not.
bool DatashowDaLetra::Habilitada(const TArqMusical *no)
{
    if (!no)
        return false;
    const QString sufixo = QFileInfo(no->Caminho()).suffix();
    return sufixo.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0
        || sufixo.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

// With a .ppt or .pptx template, "Santo.rtf" and the folder "/letras" give "/letras/Santo.pptx".
// With any other template only the folder is returned, so the dialog gets no file name.
QString DatashowDaLetra::NomeProposto(const QString &letra, const QString &modelo, const QString &pasta)
{
    const QString tipoDoModelo = QFileInfo(modelo).suffix();
    if (tipoDoModelo.compare(QLatin1String("ppt"), Qt::CaseInsensitive) != 0
        && tipoDoModelo.compare(QLatin1String("pptx"), Qt::CaseInsensitive) != 0)
        return pasta;
    return QDir(pasta).filePath(QFileInfo(letra).completeBaseName() + kExtensao);
}

void DatashowDaLetra::actLetraExportaParaPPTExecute(const TArqMusical &no)
{
    if (!Habilitada(&no))
        return;
    // The partner hymnal's lyrics are read from their copy out of the archive.
    QString letra = no.Caminho();
    if (no.Importado()) {
        letra = TextoImportado(m_ctx.sessao.Mensagens(), m_ctx.pastaImportacao, m_ctx.pastaTemporaria)
                    .ExtraiCopia(no.Caminho());
        if (letra.isEmpty())
            return;
    }
    const TMainSettings &s = m_ctx.settings;
    // The proposed name comes from the node's own path, not from the extracted copy, whose name
    // may differ.
    QString saida = m_ctx.sessao.Mensagens().SaveFileName(
        QStringLiteral("Cria Arquivo para Datashow"), NomeProposto(no.Caminho(), s.CaminhoModeloDatashow(), s.PastaLetra()),
        QStringLiteral("Apresentação do PowerPoint 2007 (*.pptx)"));
    if (saida.isEmpty())
        return;
    // The slides are written as .pptx whatever is typed: "Santo" becomes "Santo.pptx" and
    // "Santo.ppt" becomes "Santo.ppt.pptx".
    if (!saida.endsWith(kExtensao, Qt::CaseInsensitive))
        saida += kExtensao;
    TPowerPointViewer slides;
    {
        const HourglassCursor ampulheta;
        // The setting is a plain number, so it is checked before the cast: 0 to 2 are taken as
        // they are, anything else falls back to Direita.
        const int alinhamento = s.AlinhamentoLetraParaDatashow();
        if (!slides.CreateSlides({s.FonteLetraParaDatashow(), s.TamFonteLetraParaDatashow(), s.CorFonteLetraParaDatashow()},
                                 alinhamento >= 0 && alinhamento <= 2 ? TPowerPointViewer::Alinhamento(alinhamento)
                                                                      : TPowerPointViewer::Alinhamento::Direita,
                                 s.CaminhoModeloDatashow(), saida, letra, kLinhasPorSlide)) {
            m_ctx.sessao.Mensagens().ShowMessage(slides.Erro());
            return;
        }
    }
    // A notice does not stop the export: the presentation was created and is still opened.
    if (!slides.Aviso().isEmpty())
        m_ctx.sessao.Mensagens().ShowMessage(slides.Aviso());
    abre(saida);
}

// The whole path is searched in upper case, so .ppt and .pptx both match however they are written.
bool DatashowDaLetra::HabilitadaVisualiza(const TArqMusical *no)
{
    return no && no->Caminho().toUpper().contains(QLatin1String("PPT"));
}

// Returns the window already shown, or null when the node does not qualify, the permission is
// missing or no file could be obtained. The window does not block the caller.
TfrmPPT *DatashowDaLetra::actLetraAbrePPTExecute(const TArqMusical &no)
{
    if (!HabilitadaVisualiza(&no)
        || !m_ctx.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Arquivos Musicais - abrir")))
        return nullptr;
    const QString copia = apresentacao(no);
    if (copia.isEmpty())
        return nullptr;
    auto *janela = new TfrmPPT(m_ctx.sessao.Mensagens(), QApplication::activeWindow());
    janela->SetArquivoPPT(copia, m_ctx.pastaTemporaria);
    janela->show();
    return janela;
}

// The partner hymnal's presentation out of its archive; the user's own file as it is.
QString DatashowDaLetra::apresentacao(const TArqMusical &no) const
{
    if (!no.Importado()) {
        if (QFileInfo::exists(no.Caminho()))
            return no.Caminho();
        m_ctx.sessao.Mensagens().ShowMessage(QStringLiteral("O caminho \"%1\" não existe!").arg(no.Caminho()));
        return {};
    }
    ExtratorZip extrator;
    // The archive is searched by the bare file name, without the node's folders, and the copy goes
    // to the temporary folder under the name NomeDaCopiaPPT gives.
    const QString copia = extrator.ExtraiComo(QFileInfo(no.Caminho()).fileName(),
                                              m_ctx.pastaImportacao() + QStringLiteral("LETPPT.zip"),
                                              m_ctx.pastaTemporaria, NomeDaCopiaPPT());
    if (copia.isEmpty())
        m_ctx.sessao.Mensagens().ShowMessage(QStringLiteral("Não foi possível extrair o arquivo \"%1\"!").arg(no.Caminho()));
    return copia;
}

// OpenDocument returns an error text, empty on success.
void DatashowDaLetra::abre(const QString &arquivo)
{
    const QString erro = m_ctx.processos().OpenDocument(arquivo);
    if (!erro.isEmpty())
        m_ctx.sessao.Mensagens().ShowMessage(erro);
}
