/*
 * Reads a text file into lines plus the form it had on disk, and writes lines or a rich document
 * back in a chosen form. Le works out the form from the bytes alone, not from the file's name, and
 * a caller that hands the same Conteudo back to Grava keeps an old file in its encoding. Grava and
 * GravaDocumento call each other: RTF ends in GravaDocumento and the plain forms end in Grava, so
 * the calls cannot loop.
 */
#include "music/ArquivoDeTexto.h"

#include "core/helpers/AtomicFileWriter.h"
#include "core/richtext/RtfCodePage.h"
#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTextCharFormat>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Le cuts these three bytes off the text and Grava puts them back for Utf8ComMarca, so the mark is
// not part of texto.
const QByteArray kMarcaUtf8("\xEF\xBB\xBF");

// All or nothing: one character without a Windows-1252 code gives up the whole text, so the caller
// never gets bytes with a gap. An empty text gives an empty array, not nullopt.
std::optional<QByteArray> emWindows1252(const QString &texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (QChar c : texto) {
        const std::optional<char> b = RtfCodePage::EncodeWindows1252(c);
        if (!b)
            return std::nullopt;
        bytes.append(*b);
    }
    return bytes;
}

bool utf8Valido(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder converts lazily: building the QString is what runs it, so hasError says nothing
    // before this line, although texto is not used afterwards.
    const QString texto = decoder(bytes);
    return !decoder.hasError();
}

// A word processor's line break (vertical tab) and page break (form feed),
// saved as plain text, part two lines: kept as they are, a slide or a
// liturgy would join the words around them.
QString comQuebrasDeLinha(QString texto)
{
    texto.replace(QLatin1Char('\v'), QLatin1Char('\n'));
    texto.replace(QLatin1Char('\f'), QLatin1Char('\n'));
    return texto;
}

} // namespace

QString ArquivoDeTexto::Linhas(const QTextDocument &documento)
{
    QString texto = documento.toPlainText();
    texto.replace(QChar::LineSeparator, QLatin1Char('\n'));
    texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return texto;
}

bool ArquivoDeTexto::ERtf(const QString &caminho) { return caminho.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive); }

ArquivoDeTexto::Formato ArquivoDeTexto::FormatoNovo(const QString &caminho)
{
    return ERtf(caminho) ? Formato::Rtf : Formato::Utf8;
}

QString ArquivoDeTexto::FonteDeCifra() { return QStringLiteral("Courier New"); }

std::optional<ArquivoDeTexto::Conteudo> ArquivoDeTexto::Le(const QString &caminho, QString *erro)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(caminho);
        return std::nullopt;
    }
    const QByteArray bytes = arquivo.readAll();
    if (RtfReader::LooksLikeRtf(bytes)) {
        QTextDocument documento;
        RtfReader::Read(bytes, documento);
        return Conteudo{Linhas(documento), Formato::Rtf, bytes};
    }
    if (bytes.startsWith(kMarcaUtf8))
        return Conteudo{comQuebrasDeLinha(QString::fromUtf8(bytes.mid(kMarcaUtf8.size()))), Formato::Utf8ComMarca, {}};
    // Plain ASCII passes this test and counts as UTF-8. A lone 0xE9 before a space fails it and is
    // read below as the Windows-1252 "é".
    if (utf8Valido(bytes))
        return Conteudo{comQuebrasDeLinha(QString::fromUtf8(bytes)), Formato::Utf8, {}};
    return Conteudo{comQuebrasDeLinha(RtfCodePage::Decode(bytes, 1252)), Formato::Windows1252, {}};
}

bool ArquivoDeTexto::Grava(const QString &caminho, const Conteudo &conteudo, QString *erro)
{
    // Only texto is written here: the formats and pictures held in conteudo.rtf do not reach the
    // new file.
    if (conteudo.formato == Formato::Rtf) {
        QTextDocument documento;
        documento.setDefaultFont(QFont(FonteDeCifra(), 10));
        QTextCursor cursor(&documento);
        QTextCharFormat formato;
        formato.setFontFamilies({FonteDeCifra()});
        formato.setFontPointSize(10);
        cursor.insertText(conteudo.texto, formato);
        return GravaDocumento(caminho, documento, Formato::Rtf, erro);
    }
    QByteArray bytes;
    if (conteudo.formato == Formato::Windows1252) {
        if (const std::optional<QByteArray> b = emWindows1252(conteudo.texto))
            bytes = *b;
    }
    // True for both UTF-8 forms and for a Windows-1252 text that could not be encoded. An empty
    // text skips this and gives an empty file, without the mark even for Utf8ComMarca.
    if (bytes.isEmpty() && !conteudo.texto.isEmpty()) {
        bytes = conteudo.texto.toUtf8();
        if (conteudo.formato == Formato::Utf8ComMarca)
            bytes.prepend(kMarcaUtf8);
    }
    return AtomicFileWriter::WriteFile(caminho, bytes, erro);
}

bool ArquivoDeTexto::GravaDocumento(const QString &caminho, const QTextDocument &documento, Formato formato,
                                    QString *erro)
{
    if (formato == Formato::Rtf)
        return AtomicFileWriter::WriteFile(caminho, RtfWriter::Write(documento), erro);
    return Grava(caminho, {Linhas(documento), formato, {}}, erro);
}
