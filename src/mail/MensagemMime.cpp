/*
 * Turns one message into the bytes of a MIME e-mail. Monta writes the headers first and then the
 * text, alone when nothing is attached, or as the first part of a multipart body with one base64
 * part per file. The static encoders do the work line by line and keep no state, so they can be
 * used without a message object. The result is built in a local buffer and handed over only on
 * success.
 */
#include "mail/MensagemMime.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

namespace {

const QByteArray kCrlf = "\r\n";

// Plain here means printable ASCII plus the tab. CR and LF fail the test, so a subject holding a
// line break goes out as base64 instead of breaking its header line.
bool soAscii(const QString &texto)
{
    for (QChar c : texto) {
        if (c.unicode() > 126 || (c.unicode() < 32 && c != u'\t'))
            return false;
    }
    return true;
}

// "Wed, 03 Mar 2026 09:30:00 +0000", in English whatever the locale.
QByteArray dataRfc(const QDateTime &agora)
{
    const QLocale c = QLocale::c();
    // The offset is kept in minutes and its sign written apart, since both digits groups use
    // absolute values: -10800 seconds gives -180 and then "-0300".
    const int offset = agora.offsetFromUtc() / 60;
    return (c.toString(agora, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + (offset < 0 ? u'-' : u'+')
            + QStringLiteral("%1%2").arg(std::abs(offset) / 60, 2, 10, QChar(u'0')).arg(std::abs(offset) % 60, 2, 10, QChar(u'0')))
        .toLatin1();
}

// The file name parameter: quoted when plain ASCII, else in the form for any
// character set (name*=UTF-8''...).
QByteArray parametroDeNome(const char *parametro, const QString &caminho)
{
    const QString nome = QFileInfo(caminho).fileName();
    // A quote or a backslash in the name also takes the encoded form, so the quoted form needs no
    // escaping. "Ação.pdf" becomes A%C3%A7%C3%A3o.pdf.
    if (soAscii(nome) && !nome.contains(u'"') && !nome.contains(u'\\'))
        return QByteArray(parametro) + "=\"" + nome.toLatin1() + '"';
    return QByteArray(parametro) + "*=UTF-8''" + nome.toUtf8().toPercentEncoding();
}

} // namespace

QByteArray MensagemMime::CodificaCabecalho(const QString &texto)
{
    if (soAscii(texto))
        return texto.toLatin1();
    // Encoded words of at most 45 bytes of UTF-8 each, never cutting a character.
    QByteArray saida;
    QByteArray pedaco;
    // Closes the pending chunk as one encoded word. Words after the first start on a folded line,
    // and readers drop that white space between neighbouring words, so the text joins up again. An
    // empty chunk writes nothing.
    const auto fecha = [&] {
        if (pedaco.isEmpty())
            return;
        if (!saida.isEmpty())
            saida += kCrlf + ' ';
        // 45 bytes give 60 base64 characters, 72 with the markers, within the 75 that an encoded
        // word may have.
        saida += "=?UTF-8?B?" + pedaco.toBase64() + "?=";
        pedaco.clear();
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A surrogate pair is converted as one unit; half of it alone has no valid UTF-8 form.
        const qsizetype tamanho = texto.at(i).isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        const QByteArray caractere = texto.mid(i, tamanho).toUtf8();
        i += tamanho - 1;
        // Tested before appending: with 44 bytes pending, a two-byte "ã" would make 46, so it
        // opens the next word.
        if (pedaco.size() + caractere.size() > 45)
            fecha();
        pedaco += caractere;
    }
    fecha();
    return saida;
}

QByteArray MensagemMime::Caixa(const QString &nome, const QString &endereco)
{
    const QByteArray caixa = '<' + endereco.trimmed().toUtf8() + '>';
    if (nome.trimmed().isEmpty())
        return caixa;
    QString limpo = nome.trimmed();
    if (soAscii(limpo)) {
        // Backslashes go first; in the other order the ones added before the quotes would be
        // doubled.
        limpo.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        return '"' + limpo.toLatin1() + "\" " + caixa;
    }
    return CodificaCabecalho(limpo) + ' ' + caixa;
}

QByteArray MensagemMime::QuotedPrintable(const QByteArray &utf8)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray saida;
    int coluna = 0;
    const auto poe = [&](const QByteArray &pedaco) {
        // A soft break keeps every line within 76 characters.
        if (coluna + pedaco.size() > 75) {
            saida += "=" + kCrlf;
            coluna = 0;
        }
        saida += pedaco;
        coluna += int(pedaco.size());
    };
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8.at(i));
        // The CR of a CR LF pair is dropped and the LF writes both, so LF and CR LF input come out
        // alike. A lone CR is encoded as =0D.
        if (c == '\r' && i + 1 < utf8.size() && utf8.at(i + 1) == '\n')
            continue;
        if (c == '\n') {
            saida += kCrlf;
            coluna = 0;
            continue;
        }
        // A space or tab at the end of a line is encoded, because mail transport may strip
        // trailing white space.
        const bool fimDeLinha = i + 1 == utf8.size() || utf8.at(i + 1) == '\n' || utf8.at(i + 1) == '\r';
        const bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !fimDeLinha);
        // A dot that would begin a line is encoded, so no line of the text is a lone ".".
        if (literal && !(c == '.' && coluna == 0))
            poe(QByteArray(1, char(c)));
        else
            poe(QByteArray("=") + hex[c >> 4] + hex[c & 15]);
    }
    return saida;
}

QByteArray MensagemMime::Base64EmLinhas(const QByteArray &dados)
{
    const QByteArray b64 = dados.toBase64();
    QByteArray saida;
    for (qsizetype i = 0; i < b64.size(); i += 76)
        saida += b64.mid(i, 76) + kCrlf;
    return saida;
}

bool MensagemMime::Monta(const QDateTime &agora, QByteArray &saida, QString &erro) const
{
    QByteArray paraCabecalho;
    for (const QString &endereco : para)
        paraCabecalho += (paraCabecalho.isEmpty() ? QByteArray() : QByteArray(", ")) + '<' + endereco.trimmed().toUtf8() + '>';
    // The Message-ID takes its domain from the sender's address, with a fixed word when there is
    // no "@".
    const QByteArray dominio = enderecoOrigem.contains(u'@') ? enderecoOrigem.section(u'@', 1).toUtf8() : "localhost";
    QByteArray m;
    m += "From: " + Caixa(nomeOrigem, enderecoOrigem) + kCrlf;
    m += "To: " + paraCabecalho + kCrlf;
    m += "Subject: " + CodificaCabecalho(assunto) + kCrlf;
    m += "Date: " + dataRfc(agora) + kCrlf;
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' + dominio + '>' + kCrlf;
    m += "MIME-Version: 1.0" + kCrlf;
    m += "X-Mailer: QUORVELLE" + kCrlf;
    if (confirmacaoDeLeitura)
        m += "Disposition-Notification-To: " + Caixa(nomeOrigem, enderecoOrigem) + kCrlf;
    // These content headers complete the main header when there are no attachments, and otherwise
    // head the first part. The empty line after them separates headers from text.
    const QByteArray texto = "Content-Type: text/plain; charset=UTF-8" + kCrlf
                             + "Content-Transfer-Encoding: quoted-printable" + kCrlf + kCrlf
                             + QuotedPrintable(corpo.toUtf8()) + kCrlf;
    if (anexos.isEmpty()) {
        saida = m + texto;
        return true;
    }
    // "=_" cannot occur in the encoded parts: in quoted-printable an "=" is followed by hex digits
    // or a line break, and base64 has no underscore. The boundary is therefore not mistaken for
    // content.
    const QByteArray fronteira = "=_quorvelle_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    m += "Content-Type: multipart/mixed; boundary=\"" + fronteira + '"' + kCrlf + kCrlf;
    m += "--" + fronteira + kCrlf + texto;
    for (const QString &caminho : anexos) {
        QFile arquivo(caminho);
        // One unreadable file gives up the whole message; saida keeps what the caller had in it.
        if (!arquivo.open(QIODevice::ReadOnly)) {
            erro = QStringLiteral("Não foi possível ler o arquivo anexo \"%1\": %2").arg(caminho, arquivo.errorString());
            return false;
        }
        m += "--" + fronteira + kCrlf;
        m += "Content-Type: application/octet-stream; " + parametroDeNome("name", caminho) + kCrlf;
        m += "Content-Transfer-Encoding: base64" + kCrlf;
        m += "Content-Disposition: attachment; " + parametroDeNome("filename", caminho) + kCrlf + kCrlf;
        m += Base64EmLinhas(arquivo.readAll());
    }
    // The extra "--" marks the end of the last part.
    m += "--" + fronteira + "--" + kCrlf;
    saida = m;
    return true;
}
