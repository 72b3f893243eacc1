#pragma once

#include <QString>
#include <QStringList>

// What the completion of liturgy terms offers while the user types: the word
// being typed (PalavraDigitada, kept between editors for the whole run) and
// the registered terms that begin with it, exactly (case and accents
// included), in name order.
class CompletaTermos
{
public:
    // The terms in name order, as the terms table gives them.
    void SetTermos(const QStringList &termos) { m_termos = termos; }
    const QStringList &Termos() const { return m_termos; }

    static const QString &PalavraDigitada() { return s_palavraDigitada; }
    static void SetPalavraDigitada(const QString &palavra) { s_palavraDigitada = palavra; }

    // The terms the filter accepts for the word now typed.
    QStringList Aceitos() const;

    // A key typed at the caret (line and column before the key takes
    // effect): the character, or an empty text for Backspace. Returns
    // whether the list is to be filled (false: hidden).
    bool Digitado(const QString &linha, int coluna, const QString &tecla);

private:
    static QString s_palavraDigitada;
    QStringList m_termos;
};
