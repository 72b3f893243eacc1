/*
 * Picks a person's small-icon index: a legal person by scanning a table of bond codes and names, a
 * physical one by sex and death; both give 0 when nothing matches.
 */
#include "mainwindow/peopletree/PersonIcons.h"

#include <array>

namespace PersonIcons {

namespace {

struct IconeVinculo
{
    const char *codigo;
    const char *nome;
    int imagem;
};

constexpr std::array<IconeVinculo, 12> kIcones = {{
    {"A", "Associação", 99},
    {"G", "Congregação", 96},
    {"R", "Fornecedor", 55},
    {"I", "Igreja", 53},
    {"X", "Convenção", 98},
    {"S", "Seminário", 97},
    {"W", "Missão", 104},
    {"P", "Ponto de Pregação", 102},
    {"Z", "Órgão Executivo", 103},
    {"Y", "Órgão Auxiliar", 101},
    {"K", "Escola", 105},
    {"H", "Outros", 92},
}};

} // namespace

int RetornaIconePessoaJuridica(const QString &codigoOuNome)
{
    // Code and name are tried together, case-sensitively, so "K" and "Escola" both give 105 while
    // "k" gives 0. The names are UTF-8 because of their accents.
    for (const auto &i : kIcones)
        if (codigoOuNome == QLatin1String(i.codigo) || QAnyStringView::equal(codigoOuNome, QUtf8StringView(i.nome)))
            return i.imagem;
    return 0;
}

int IconePessoaFisica(QAnyStringView sexo, bool falecido)
{
    if (sexo == QLatin1String("M") || sexo == QLatin1String("Masculino"))
        return falecido ? 94 : 7;
    if (sexo == QLatin1String("F") || sexo == QLatin1String("Feminino"))
        return falecido ? 95 : 89;
    return 0;
}

} // namespace PersonIcons
