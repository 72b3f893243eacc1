/*
 * Fills a text document with the lyrics of one song file. Carrega picks the path by the file's
 * type: charts go through TransformaHarmoniaEmLetra, everything else straight to CarregaArquivo.
 * Both paths first get a readable local file from copiaLocal, which shows its own message on
 * failure, so callers only pass the false on. A chart is loaded into a scratch document, filtered
 * as plain text and rebuilt in the lyrics font.
 */
#include "music/LetraParaLiturgia.h"

#include "core/mainsettings/FontStyles.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/richtext/RtfReader.h"
#include "core/services/MessageService.h"
#include "music/ArquivoDeTexto.h"
#include "music/InsercaoNaLiturgia.h"
#include "music/ExtratorZip.h"
#include "music/TabelaHinariosImp.h"
#include "music/dtmArquivosMusicais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

bool LetraParaLiturgia::Carrega(const MusicasDaLiturgia::Arquivo &arquivo, QTextDocument &destino) const
{
    if (arquivo.Tipo == QLatin1Char('H'))
        return TransformaHarmoniaEmLetra(arquivo.Caminho, arquivo.Importado, destino);
    return CarregaArquivo(arquivo.Caminho, arquivo.Importado, destino);
}

// The file to read: an imported one taken out of its archive, a file of the
// user's folders as it is; empty after the message when there is none.
QString LetraParaLiturgia::copiaLocal(const QString &caminho, bool importado) const
{
    if (importado) {
        ExtratorZip extrator;
        // The archive path is a plain concatenation, so pastaImportacao must already end with its
        // separator. Each extraction asks for the same working name: read the returned file before
        // the next import is taken out.
        const QString copia = extrator.ExtraiComo(QFileInfo(caminho).fileName(),
                                                  m_ctx.pastaImportacao + TabelaHinariosImp::RetornaZipDoRTF(caminho),
                                                  m_ctx.pastaTemporaria, NomeDaCopia());
        if (copia.isEmpty())
            m_ctx.mensagens.ShowMessage(QStringLiteral("Não foi possível extrair o arquivo\"%1\"!").arg(caminho));
        return copia;
    }
    if (!QFileInfo::exists(caminho)) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("O arquivo \"%1\" não existe!").arg(QDir::toNativeSeparators(caminho)));
        return QString();
    }
    return caminho;
}

bool LetraParaLiturgia::CarregaArquivo(const QString &caminho, bool importado, QTextDocument &destino) const
{
    destino.clear();
    const QString local = copiaLocal(caminho, importado);
    if (local.isEmpty())
        return false;
    QFile arquivo(local);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(caminho));
        return false;
    }
    const QByteArray bytes = arquivo.readAll();
    // The content decides, not the extension, since the working copy is named .rtf whatever it
    // holds.
    if (RtfReader::LooksLikeRtf(bytes)) {
        RtfReader::Read(bytes, destino);
        return true;
    }
    const std::optional<ArquivoDeTexto::Conteudo> texto = ArquivoDeTexto::Le(local);
    destino.setPlainText(texto ? texto->texto : QString());
    return true;
}

bool LetraParaLiturgia::TransformaHarmoniaEmLetra(const QString &caminho, bool importado, QTextDocument &destino) const
{
    // The chart's own formatting stays behind in this scratch document; only its plain text goes
    // on.
    QTextDocument cifra;
    if (!CarregaArquivo(caminho, importado, cifra))
        return false;
    const TMainSettings &s = m_ctx.settings;
    QStringList letra;
    for (const QString &linha : TdmArquivosMusicais::Linhas(cifra.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n')))) {
        // Only chord lines are left out here; a line naming the key or the introduction stays in
        // the lyrics unless it also passes for a chord line.
        if (!TdmArquivosMusicais::ELinhaDeHarmonia(linha))
            letra << (s.Maiusculas() ? linha.toUpper() : linha);
    }
    destino.clear();
    QTextCharFormat fonte = InsercaoNaLiturgia::SoAFonte(s.FonteLetra(), s.TamFonteLetra(), s.EstiloLetra());
    fonte.setForeground(CorDeColorRef(s.CorFonteLetra()));
    QTextBlockFormat paragrafo;
    paragrafo.setBottomMargin(s.Separacao());
    QTextCursor c(&destino);
    // A cleared document still has one empty block, which takes these formats and receives the
    // first line. New blocks are therefore inserted only from the second line on, so three lines
    // give three paragraphs and no blank one at the top.
    c.setBlockFormat(paragrafo);
    c.setBlockCharFormat(fonte);
    for (int i = 0; i < letra.size(); ++i) {
        if (i > 0)
            c.insertBlock(paragrafo, fonte);
        c.insertText(letra.at(i), fonte);
    }
    return true;
}
