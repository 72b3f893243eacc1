/*
 * Keeps a person's sex and type as single characters and builds the caption on demand. The
 * constructors reduce the strings to codes and store the caption's settings; Legenda() later packs
 * these with the current name and passes them to the static overload, which can also be called
 * without a node. Letra turns a code back into text.
 */
#include "mainwindow/nodes/TParticipante.h"

#include "mainwindow/nodes/TNodeType.h"

#include <array>
#include <charconv>

// Default settings show neither age nor bond, so the caption is the name alone.
TParticipante::TParticipante(quint8 nodeType, const QString &nome, const QString &sexo, const QString &tipoPessoa,
                             int codigo)
    : TParticipante(nodeType, nome, sexo, tipoPessoa, codigo, FormaDaLegenda())
{
}

TParticipante::TParticipante(quint8 nodeType, const QString &nome, const QString &sexo, const QString &tipoPessoa,
                             int codigo, FormaDaLegenda forma)
    : TBasicNode(nodeType, nome, codigo), m_Sexo(TParticipante::codigoDe(sexo)),
      m_TipoPessoa(TParticipante::codigoDe(tipoPessoa)), m_ComIdade(forma.comIdade), m_ComVinculo(forma.comVinculo),
      m_Idade(forma.idade), m_Vinculo(std::move(forma.vinculo))
{
}

QString TParticipante::Letra(char16_t codigo)
{
    static const std::array<QString, 128> letras = [] {
        // Slot 0 stays an empty string because the loop starts at 1; a string made from character
        // 0 would have length one and no longer mean "none".
        std::array<QString, 128> todas;
        for (char16_t c = 1; c < 128; ++c)
            todas[c] = QString(QChar(c));
        return todas;
    }();
    return codigo < 128 ? letras[codigo] : QString(QChar(codigo));
}

// Sex and type are one-letter columns: the letter, or 0 for none.
char16_t TParticipante::codigoDe(const QString &letra)
{
    // Only the first character survives: "Membro" would be stored as M.
    return letra.isEmpty() ? u'\0' : letra.front().unicode();
}

QString TParticipante::Legenda() const
{
    // The braces follow the field order of FormaDaLegenda, which differs from the order of the
    // members here.
    return Legenda(Nome(), {m_ComIdade, m_Idade, m_ComVinculo, m_Vinculo});
}

QString TParticipante::Legenda(const QString &nome, const FormaDaLegenda &forma)
{
    if (!forma.comIdade && !forma.comVinculo)
        return nome;
    QString legenda;
    // Twelve covers both pairs of brackets with their spaces (6) and six digits. "Ana", 42 and
    // "Membro" reserve 3 + 6 + 12 = 21 for the 17 characters of "Ana (42) [Membro]".
    legenda.reserve(nome.size() + forma.vinculo.size() + 12);
    legenda += nome;
    // Tested before the digits are written, or an unknown age would appear as (-9999). Age 0 is a
    // known age and gives " (0)".
    if (forma.comIdade && forma.idade == NodeKind::kCodigoNenhum) {
        legenda += QLatin1String(" (?)");
    } else if (forma.comIdade) {
        char digitos[16];
        // to_chars writes no terminating zero, so the end pointer sets the length.
        const auto fim = std::to_chars(digitos, digitos + sizeof digitos, forma.idade).ptr;
        legenda += QLatin1String(" (");
        legenda += QLatin1String(digitos, fim);
        legenda += QLatin1Char(')');
    }
    if (forma.comVinculo) {
        legenda += QLatin1String(" [");
        legenda += forma.vinculo;
        legenda += QLatin1Char(']');
    }
    return legenda;
}
