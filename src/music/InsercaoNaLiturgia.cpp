/*
 * Builds the heading of a hymn or song and writes it, with or without lyrics, at a cursor. The
 * name form edits the destination directly, while the other forms are assembled and given their
 * font in a scratch document, then inserted as one fragment. The caller obtains the line and the
 * font first and passes both to the insertion.
 */
#include "music/InsercaoNaLiturgia.h"

#include "core/mainsettings/TMainSettings.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The lyrics up to their last line with text: the empty lines a file ends
// with would only push the rest of the order of service down.
QTextDocumentFragment semLinhasVaziasNoFim(const QTextDocument &letra)
{
    QTextBlock ultimo = letra.lastBlock();
    // A document with no text at all walks back past its first block, which leaves an invalid
    // block and gives an empty fragment.
    while (ultimo.isValid() && ultimo.text().trimmed().isEmpty())
        ultimo = ultimo.previous();
    if (!ultimo.isValid())
        return {};
    QTextCursor c(letra.firstBlock());
    // A block's length counts its separator, so the 1 is taken off: "abc" at position 6 has length
    // 4 and the selection ends at 9.
    c.setPosition(ultimo.position() + ultimo.length() - 1, QTextCursor::KeepAnchor);
    return c.selection();
}

} // namespace

std::optional<int> InsercaoNaLiturgia::NumeroDoHino(const QString &numHino)
{
    bool ok = false;
    const int numero = numHino.trimmed().toInt(&ok);
    if (!ok || numero <= 0)
        return std::nullopt;
    return numero;
}

QString InsercaoNaLiturgia::PrimeiraLinha(Forma forma, bool hino, const QString &nome, const QString &numHino)
{
    const std::optional<int> numero = NumeroDoHino(numHino);
    if (hino && ComNumero(forma) && numero)
        return QStringLiteral("Hino Nº%1 - %2").arg(*numero).arg(nome);
    return (hino ? QStringLiteral("Hino: ") : QStringLiteral("Cântico: ")) + nome;
}

QTextCharFormat InsercaoNaLiturgia::SoAFonte(const QString &nome, int tamanho, FontStyles estilo)
{
    QTextCharFormat fonte;
    fonte.setFont(MontaFonte(nome, tamanho, estilo), QTextCharFormat::FontPropertiesSpecifiedOnly);
    return fonte;
}

QTextCharFormat InsercaoNaLiturgia::FonteDaLiturgia(const TMainSettings &settings)
{
    return SoAFonte(settings.FonteLetraLiturgia(), settings.TamFonteLetraLiturgia(), settings.EstiloLetraLiturgia());
}

void InsercaoNaLiturgia::Insere(QTextCursor &destino, Forma forma, const QString &primeiraLinha,
                                const QTextDocument &letra, const QTextCharFormat &fonte)
{
    if (forma == Forma::Nome) {
        destino.beginEditBlock();
        destino.removeSelectedText();
        // Taken after the removal, when the cursor stands where the old selection began.
        const int inicio = destino.position();
        destino.insertText(primeiraLinha);
        destino.setPosition(inicio, QTextCursor::KeepAnchor);
        destino.mergeCharFormat(fonte);
        destino.endEditBlock();
        return;
    }
    QTextDocument preparo;
    QTextCursor c(&preparo);
    c.insertText(primeiraLinha);
    if (ComLetra(forma)) {
        // The first block ends the heading's line and the second leaves the empty line before the
        // lyrics.
        c.insertBlock();
        c.insertBlock();
        c.insertFragment(semLinhasVaziasNoFim(letra));
    }
    c.select(QTextCursor::Document);
    c.mergeCharFormat(fonte);
    destino.insertFragment(QTextDocumentFragment(&preparo));
}
