/*
 * Supplies the permission rows that successive steps add, together with the names step 30 renames
 * and those it deletes. The code only returns constant lists and touches no database, so applying
 * them is up to the caller. The lists depend on each other through their texts: a name added by
 * one can be the old name in a rename. Each list is built on the first call of its accessor and
 * lives until the program ends.
 */
#include "core/schema/SeedPermissoesAfterLogin.h"

#include <QStringList>

// These three texts appear again as old names in Step30Renames(), which moves them from
// "Participantes" to "Pessoas". A rename that looks for the old name finds its row only while both
// spellings agree, accents included, so change them together.
const QVector<SeedPermissoesAfterLogin::Row> &SeedPermissoesAfterLogin::Step250()
{
    static const QVector<Row> rows{
        {162, QStringLiteral("Participantes - Cadastrar contribuinte"), false},
        {163, QStringLiteral("Participantes - Visualizar necessidades de oração"), false},
        {164, QStringLiteral("Participantes - Cadastrar necessidades de oração"), false},
    };
    return rows;
}

// The numbers continue from the 164 that ends Step250() and run to 173, where Step303() goes on
// with 174 and Step307() with 175. A new row needs a number outside 162 to 175 to stay distinct
// from these lists.
const QVector<SeedPermissoesAfterLogin::Row> &SeedPermissoesAfterLogin::Step30()
{
    static const QVector<Row> rows{
        {165, QStringLiteral("Equipes - Reativar equipes"), false},
        {166, QStringLiteral("Pequenos Grupos - Cadastrar histórico de multiplicação"), true},
        {167, QStringLiteral("Treinamentos - Avaliar alunos"), true},
        {168, QStringLiteral("Equipes - Consultar contribuições"), true},
        {169, QStringLiteral("Financeiro - Acessar relatórios de planilha de contribuições"), false},
        {170, QStringLiteral("Pessoas - Visualizar testemunho"), false},
        {171, QStringLiteral("Pessoas - Cadastrar testemunho"), false},
        {172, QStringLiteral("Treinamentos - Aprovar inclusão de alunos sem pré-requisitos"), true},
        {173, QStringLiteral("Financeiro - Acessar todos os relatórios"), false},
    };
    return rows;
}

const QVector<SeedPermissoesAfterLogin::Row> &SeedPermissoesAfterLogin::Step303()
{
    static const QVector<Row> rows{
        {174, QStringLiteral("Consultar Informações Via SQL"), false},
    };
    return rows;
}

const QVector<SeedPermissoesAfterLogin::Row> &SeedPermissoesAfterLogin::Step307()
{
    static const QVector<Row> rows{
        {175, QStringLiteral("Financeiro - Realizar transferências entre centros de custo"), false},
    };
    return rows;
}

// Each entry gives the old name first and the new name second. No new name is also an old name in
// this list, since the old ones begin with "EBD" or "Participantes" and the new ones with
// "Treinamentos" or "Pessoas". The result is therefore the same in whatever order the entries are
// applied.
const QVector<SeedPermissoesAfterLogin::Rename> &SeedPermissoesAfterLogin::Step30Renames()
{
    // Both names are written out because the new one is not always the old one with another
    // prefix: "Participantes - Alterar anotações" becomes "Pessoas - Cadastrar anotações". Old
    // names must be compared whole, as "Participantes - Consultar" is also the beginning of
    // "Participantes - Consultar relatórios".
    static const QVector<Rename> renames{
        {QStringLiteral("EBD - Cadastrar presença"), QStringLiteral("Treinamentos - Cadastrar presença"), true},
        {QStringLiteral("EBD - Consultar relatórios"), QStringLiteral("Treinamentos - Consultar relatórios"), true},
        {QStringLiteral("Participantes - Consultar relatórios"), QStringLiteral("Pessoas - Consultar relatórios"), false},
        {QStringLiteral("Participantes - Consultar relatórios de configuração de som"),
         QStringLiteral("Pessoas - Consultar relatórios de configuração de som"), false},
        {QStringLiteral("Participantes - Consultar"), QStringLiteral("Pessoas - Consultar"), false},
        {QStringLiteral("Participantes - Alterar a configuração do som"),
         QStringLiteral("Pessoas - Alterar a configuração do som"), false},
        {QStringLiteral("Participantes - Incluir participantes"), QStringLiteral("Pessoas - Incluir pessoas"), false},
        {QStringLiteral("Participantes - Alterar participantes"), QStringLiteral("Pessoas - Alterar pessoas"), false},
        {QStringLiteral("Participantes - Excluir participantes"), QStringLiteral("Pessoas - Excluir participantes"), false},
        {QStringLiteral("Participantes - Alterar anotações"), QStringLiteral("Pessoas - Cadastrar anotações"), false},
        {QStringLiteral("Participantes - Incluir movimentação"), QStringLiteral("Pessoas - Incluir movimentação"), false},
        {QStringLiteral("Participantes - Alterar movimentação"), QStringLiteral("Pessoas - Alterar movimentação"), false},
        {QStringLiteral("Participantes - Excluir movimentação"), QStringLiteral("Pessoas - Excluir movimentação"), false},
        {QStringLiteral("Participantes - Adicionar participante em equipe (Organograma)"),
         QStringLiteral("Pessoas - Adicionar participante em equipe (Organograma)"), false},
        {QStringLiteral("Participantes - Remover participante de equipe (Organograma)"),
         QStringLiteral("Pessoas - Remover participante de equipe (Organograma)"), false},
        {QStringLiteral("Participantes - Atribuir função a/de participante"),
         QStringLiteral("Pessoas - Atribuir função a pessoa"), false},
        {QStringLiteral("Participantes - Remover função a/de participante"), QStringLiteral("Pessoas - Remover função"), false},
        {QStringLiteral("Participantes - Cadastrar tipo de item do histórico"),
         QStringLiteral("Pessoas - Cadastrar tipo de item do histórico"), false},
        {QStringLiteral("Participantes - Incluir item do histórico"), QStringLiteral("Pessoas - Incluir item do histórico"), false},
        {QStringLiteral("Participantes - Excluir item do histórico"), QStringLiteral("Pessoas - Excluir item do histórico"), false},
        {QStringLiteral("Participantes - Consultar contribuições"), QStringLiteral("Pessoas - Consultar contribuições"), false},
        {QStringLiteral("Participantes - Consultar anotações"), QStringLiteral("Pessoas - Consultar anotações"), false},
        {QStringLiteral("Participantes - Adicionar participante em equipe (Outras Equipes)"),
         QStringLiteral("Pessoas - Adicionar participante em equipe (Outras Equipes)"), false},
        {QStringLiteral("Participantes - Remover participante de equipe (Outras Equipes)"),
         QStringLiteral("Pessoas - Remover participante de equipe (Outras Equipes)"), false},
        {QStringLiteral("Participantes - Cadastrar contribuinte"), QStringLiteral("Pessoas - Cadastrar contribuinte"), false},
        {QStringLiteral("Participantes - Visualizar necessidades de oração"),
         QStringLiteral("Pessoas - Visualizar necessidades de oração"), false},
        {QStringLiteral("Participantes - Cadastrar necessidades de oração"),
         QStringLiteral("Pessoas - Cadastrar necessidades de oração"), false},
    };
    return renames;
}

// None of these names occurs in Step30Renames(), so no entry is both renamed and deleted, and
// neither list has to be applied before the other.
const QStringList &SeedPermissoesAfterLogin::Step30Deleted()
{
    // The names carry the old "Participantes" prefix because no rename touches them. Related
    // entries survive under "Pessoas": "Cadastrar tipo de item do histórico" remains beside the
    // deleted "Excluir" and "Alterar" forms, and "Cadastrar anotações" remains where "Incluir
    // anotações" goes.
    static const QStringList names{
        QStringLiteral("Participantes - Excluir tipo de item do histórico"),
        QStringLiteral("Participantes - Alterar tipo de item do histórico"),
        QStringLiteral("Participantes - Incluir anotações"),
    };
    return names;
}
