/*
 * Builds the texts and picks the image for a person's node from values passed in, without keeping
 * state. Legenda decides first by tree, then by whether the node joins a person with a function,
 * and last by bond and person type.
 */
#include "people/LegendaParticipante.h"

#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/peopletree/PersonIcons.h"

namespace {

// Must stay equal to the default of Pessoa::idade in the header, or a person without a birth date
// would show the raw number as an age.
constexpr int kSemIdade = -9999;

// " (42)" or "(?)": an unknown age sits right after the name, without a blank.
QString idade(int anos)
{
    return anos == kSemIdade ? QStringLiteral("(?)") : QStringLiteral(" (") + QString::number(anos) + QLatin1Char(')');
}

} // namespace

QString LegendaParticipante::Legenda(const Contexto &contexto, const Pessoa &pessoa, const TMainSettings &settings)
{
    const QString &nome = pessoa.nome;
    // The network tree never shows ages and looks at the selected node's kind, while the other
    // trees look at the kind of the node's object.
    if (contexto.arvoreRede) {
        if (contexto.tipoNoSelecionado == NodeKind::ntParticipanteXFuncao)
            return nome + QStringLiteral(" / ") + contexto.nomeFuncao;
        return nome;
    }
    const bool comIdade = settings.IdadeNoCadastro();
    if (contexto.tipoObjeto == NodeKind::ntParticipanteXFuncao) {
        if (!comIdade)
            return nome + QStringLiteral(" / ") + contexto.nomeFuncao;
        if (pessoa.idade == kSemIdade)
            return nome + QStringLiteral("(?) ") + contexto.nomeFuncao;
        return nome + idade(pessoa.idade) + QStringLiteral(" / ") + contexto.nomeFuncao;
    }
    // With ages switched off the bond in brackets disappears as well. Otherwise a physical person
    // aged 42 reads "Ana (42) [bond name]", and a legal person gets the age without the bond.
    if (pessoa.codVinculo == QLatin1String("R") || !comIdade)
        return nome;
    if (pessoa.tipoPessoa == QLatin1String("F"))
        return nome + idade(pessoa.idade) + QStringLiteral(" [") + settings.NomeDoVinculo(pessoa.codVinculo)
               + QLatin1Char(']');
    if (pessoa.tipoPessoa == QLatin1String("J"))
        return nome + idade(pessoa.idade);
    return nome;
}

int LegendaParticipante::Icone(const QString &tipoPessoa, const QString &sexo, bool falecido,
                               const QString &codVinculo)
{
    // Anything but "F", an empty type included, takes the legal person's image; sex and death play
    // no part there.
    if (tipoPessoa != QLatin1String("F"))
        return PersonIcons::RetornaIconePessoaJuridica(codVinculo);
    // Anything but a woman is drawn as a man, as the record's sex defaults to "M".
    return PersonIcons::IconePessoaFisica(sexo == QLatin1String("F") ? sexo : QStringLiteral("M"), falecido);
}

QString LegendaParticipante::EnderecoCompleto(const QString &endereco, const QString &numero,
                                              const QString &complemento, const TMainSettings &settings)
{
    // Both separators are inserted whatever the parts hold; trimming only removes blanks at the
    // two ends.
    return (endereco + settings.SepNum() + numero + settings.SepComp() + complemento).trimmed();
}
