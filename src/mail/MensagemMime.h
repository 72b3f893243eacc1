#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// One e-mail as it goes over the wire: UTF-8 throughout, the sender's name
// and the subject as encoded words, the text quoted-printable, each
// attachment in base64 with its file name, lines ended by CR LF.
class MensagemMime
{
public:
    QString enderecoOrigem;
    QString nomeOrigem;
    QStringList para;
    QString assunto;
    QString corpo;
    QStringList anexos;  // paths of the files to attach
    // "Disposition-Notification-To" the sender, only when asked for.
    bool confirmacaoDeLeitura = false;

    // The whole message; false, with the reason, when an attachment cannot be read.
    bool Monta(const QDateTime &agora, QByteArray &saida, QString &erro) const;

    // A header value: as it stands when it is plain ASCII, otherwise encoded
    // words of UTF-8 in base64, folded so that no line passes 76 characters.
    static QByteArray CodificaCabecalho(const QString &texto);
    // A mailbox: the encoded name and the address in angle brackets.
    static QByteArray Caixa(const QString &nome, const QString &endereco);
    static QByteArray QuotedPrintable(const QByteArray &utf8);
    // Base64 in lines of 76 characters, each ended by CR LF.
    static QByteArray Base64EmLinhas(const QByteArray &dados);
};
