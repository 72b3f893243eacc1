/*
 * Holds two fixed tables: the denomination names offered for choice and the words proposed for
 * some of them. Both are built on the first call and kept until the program ends. The name is the
 * link between them: a listed one without a preset, such as "Igreja Metodista Renovada", gives an
 * empty preset, and a preset outside the list is reached by typing its name.
 */
#include "tools/settings/PresetsDeDenominacao.h"

#include <QHash>

namespace {

// The literals carry accents, so they are decoded as UTF-8 here; list and table must decode alike,
// or a chosen name would not match its key.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

const QStringList &PresetsDeDenominacao::Nomes()
{
    static const QStringList nomes{
        u8("Convenção Batista Brasileira"), u8("Convenção Batista Nacional"),
        u8("Comunidade Evangélica Sara Nossa Terra"), u8("Igreja Adventista do Sétimo Dia"),
        u8("Igreja Católica Apostólica Romana"), u8("Igreja do Evangelho Quadrangular"),
        u8("Igreja Episcopal Anglicana do Brasil"), u8("Igreja Evangélica Amisadai"),
        u8("Igreja Evangélica Assembléia de Deus"), u8("Igreja Evangélica Cristo é Vida"),
        u8("Igreja Evangélica Cristo Vive"), u8("Igreja Evangélica Congregacional do Brasil"),
        u8("Igreja Evangélica Cristã Presbiteriana"), u8("Igreja Evangélica Luterana do Brasil"),
        u8("Igreja Evangélica Nova Vida"), u8("Igreja Metodista"), u8("Igreja Metodista Renovada"),
        u8("Igreja Pentecostal Nova Vida"), u8("Igreja Presbiteriana do Brasil"),
        u8("Igreja Universal do Reino de Deus"),
    };
    return nomes;
}

PresetsDeDenominacao::Preset PresetsDeDenominacao::De(const QString &nome)
{
    const QString congregacao = u8("Congregação");
    static const QHash<QString, Preset> presets{
        {u8("Convenção Batista Brasileira"), {u8("Convenção"), u8("Associação"), u8("Microregião"), congregacao, false}},
        {u8("Convenção Batista Nacional"), {u8("Estadual"), u8("Associação"), {}, congregacao, true}},
        {u8("Igreja Presbiteriana do Brasil"), {u8("Sínodo"), u8("Presbitério"), {}, congregacao, false}},
        {u8("Igreja Presbiteriana Renovada do Brasil"), {u8("Sínodo"), u8("Presbitério"), {}, congregacao, true}},
        {u8("Comunidade Evangélica Sara Nossa Terra"), {{}, {}, {}, std::nullopt, true}},
        {u8("Igreja Evangélica Assembléia de Deus"), {{}, {}, {}, u8("Filial"), true}},
        {u8("Igreja Metodista"), {u8("Região eclesiástica"), {}, {}, std::nullopt, true}},
        {u8("Igreja Episcopal Anglicana do Brasil"), {u8("Diocese/Distrito"), {}, {}, std::nullopt, true}},
    };
    // Upper and lower case count: "igreja metodista" finds nothing and gets the empty preset.
    return presets.value(nome, Preset{});
}
