/*
 * Moves partner-hymnal texts between their zip archives and the editor frame by way of the
 * temporary folder. To show a text, the frame is cleared and given the path, then filled from a
 * copy extracted under one fixed name, or from the file itself when it is not imported. To store a
 * text, the bytes are first written to a temporary file that then replaces the archive entry. The
 * import folder is asked for at each operation.
 */
#include "music/TextoImportado.h"

#include "core/frames/framRTFQuorvelle.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/services/MessageService.h"
#include "music/EdicaoZip.h"
#include "music/ExtratorZip.h"
#include "music/TabelaHinariosImp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool ETexto(const QString &caminho)
{
    // The suffix is what follows the last dot, in upper case: "012.b.Rtf" gives "RTF" and passes.
    const QString extensao = QFileInfo(caminho).suffix().toUpper();
    return extensao == QLatin1String("RTF") || extensao == QLatin1String("TXT");
}

} // namespace

TextoImportado::TextoImportado(MessageService &mensagens, std::function<QString()> pastaImportacao,
                               QString pastaTemporaria)
    : m_mensagens(mensagens), m_pastaImportacao(std::move(pastaImportacao)), m_pastaTemporaria(std::move(pastaTemporaria))
{
}

QString TextoImportado::ExtraiCopia(const QString &caminho) const
{
    // Another kind of file returns empty without a message, unlike a failed extraction below.
    if (!ETexto(caminho))
        return QString();
    ExtratorZip extrator;
    const QString copia = extrator.ExtraiComo(QFileInfo(caminho).fileName(),
                                              m_pastaImportacao() + TabelaHinariosImp::RetornaZipDoRTF(caminho),
                                              m_pastaTemporaria, NomeDaCopia());
    if (copia.isEmpty())
        m_mensagens.ShowMessage(
            QStringLiteral("Não foi possível extrair o arquivo \"%1\"!").arg(QDir::toNativeSeparators(caminho)));
    return copia;
}

bool TextoImportado::GuardaNoArquivo(const QString &nome, const QByteArray &texto, QString *erro) const
{
    // Only the file name of nome is kept, so the temporary file carries the entry's own name and
    // not that of the copy on show.
    const QString arquivo = QDir(m_pastaTemporaria).filePath(QFileInfo(nome).fileName());
    const QString zip = m_pastaImportacao() + TabelaHinariosImp::RetornaZipDoRTF(nome);
    bool ok = AtomicFileWriter::WriteFile(arquivo, texto, erro);
    if (ok && !EdicaoZip::SubstituiArquivo(arquivo, zip)) {
        ok = false;
        if (erro)
            *erro = QStringLiteral("o arquivo \"%1\" não aceitou a gravação").arg(QDir::toNativeSeparators(zip));
    }
    // The temporary file goes whether or not the archive took it.
    QFile::remove(arquivo);
    return ok;
}

QString TextoImportado::CarregaArquivoParaEditorRTF(const QString &caminho, TfraRTFQuorvelle &frame, bool importado) const
{
    // The frame is reset before anything is read, so a failed load does not leave the previous
    // text under the new path.
    frame.SetArquivoImportado(importado);
    frame.Limpa();
    frame.SetCaminho(caminho);
    if (importado) {
        const QString copia = ExtraiCopia(caminho);
        return !copia.isEmpty() && mostra(copia, frame) ? copia : QString();
    }
    // A folder of that name also counts as missing, since isFile is false for it.
    if (!QFileInfo(caminho).isFile()) {
        m_mensagens.ShowMessage(QStringLiteral("O arquivo \"%1\" não existe!").arg(QDir::toNativeSeparators(caminho)));
        return QString();
    }
    // Other kinds of file keep the frame empty; their size and dates still show.
    if (ETexto(caminho) && !mostra(caminho, frame))
        return QString();
    return caminho;
}

bool TextoImportado::mostra(const QString &arquivo, TfraRTFQuorvelle &frame) const
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        m_mensagens.ShowMessage(QStringLiteral("Não foi possível ler o arquivo \"%1\"!").arg(QDir::toNativeSeparators(arquivo)));
        return false;
    }
    frame.SetMudouDimensoes(true);  // the edit grows to the text loaded
    frame.MostraTexto(f.readAll());
    return true;
}
