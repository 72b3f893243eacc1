/*
 * Digitado updates the shared typed word from each key, and Aceitos then filters the terms by that
 * word as a prefix.
 */
#include "core/richtext/CompletaTermos.h"

#include "core/richtext/U_OV_RichText.h"

QString CompletaTermos::s_palavraDigitada;

QStringList CompletaTermos::Aceitos() const
{
    QStringList aceitos;
    if (s_palavraDigitada.trimmed().isEmpty())
        return aceitos;
    for (const QString &termo : m_termos) {
        if (termo.startsWith(s_palavraDigitada, Qt::CaseSensitive))
            aceitos << termo;
    }
    return aceitos;
}

bool CompletaTermos::Digitado(const QString &linha, int coluna, const QString &tecla)
{
    const bool branco = tecla == QLatin1String(" ");
    // At column 0 nothing precedes the caret, so Backspace empties the word, while a space is
    // stored yet still returns false.
    if (coluna == 0)
        s_palavraDigitada = tecla;
    else if (!branco)
        s_palavraDigitada = U_OV_RichText::PalavraAntesDoCursor(linha, coluna) + tecla;
    return !s_palavraDigitada.isEmpty() && !branco;
}
