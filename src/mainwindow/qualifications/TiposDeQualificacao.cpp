/*
 * Keeps two fixed tables, the 29 qualification types and the ten groups of the tree, and
 * translates between captions, type numbers, list positions and SQL conditions. Types below
 * kPrimeiroTipoNaoExercido share one group, whose type is 0; each other group stands for exactly
 * one type. The tables are built on first use and not changed afterwards, so references and
 * pointers into them stay valid while the program runs. Captions work as keys, so changing one
 * affects the lookups as well as the display.
 */
#include "mainwindow/qualifications/TiposDeQualificacao.h"

#include <algorithm>

namespace {

// Shared by the group table and the fallback in GrupoDoTipo, so that the fallback finds its row.
const char *const kExercidas = "Funções Exercidas";

} // namespace

// Each of the three position columns uses every number from 0 to 28 once. Type 24, for example, is
// at 0 in the first list, 3 in the second and 1 in the third. A new type needs a free place in
// each column, which usually means renumbering, and a matching kNumTipos.
const QVector<TiposDeQualificacao::Tipo> &TiposDeQualificacao::Tipos()
{
    // kind, captions (chooser, filter, new item) and their positions
    static const QVector<Tipo> tipos = {
        {1, {"Funções Musicais (Instrumental)", "Musical (Instrumental)", "Função Musical (Instrumental)"}, {18, 20, 18}},
        {2, {"Funções Musicais (Vocal)", "Musical (Vocal)", "Função Musical (Vocal)"}, {20, 22, 20}},
        {3, {"Funções Musicais (Regência)", "Musical (Regência)", "Função Musical (Regência)"}, {19, 21, 19}},
        {4, {"Funções Musicais (Arranjo)", "Musical (Arranjo)", "Função Musical (Arranjo)"}, {16, 18, 16}},
        {5, {"Funções Técnicas(Manutenção)", "Técnica (Manutenção)", "Função Técnica (Manutenção)"}, {22, 26, 22}},
        {6, {"Funções Técnicas (Operacionais)", "Técnica (Operacional)", "Função Técnica (Operacional)"}, {23, 27, 23}},
        {7, {"Funções de Liderança", "Liderança", "Função de Liderança"}, {14, 15, 14}},
        {8, {"Funções Organizacionais", "Organizacional", "Função Organizacional"}, {21, 23, 21}},
        {9, {"Outras Funções", "Outras Funções", "Outras Funções"}, {26, 28, 26}},
        {10, {"Funções de Ensino", "Ensino", "Função de Ensino"}, {10, 8, 10}},
        {11, {"Funções Administrativas", "Administrativa", "Função Administrativa"}, {5, 0, 5}},
        {12, {"Funções Espirituais", "Espiritual", "Função Espiritual"}, {12, 9, 12}},
        {13, {"Funções de Coordenação", "Coordenação", "Função de Coordenação"}, {8, 4, 8}},
        {14, {"Funções de Manut. e Limpeza", "Manut. e Limpeza", "Função de Manut. e Limpeza"}, {15, 17, 15}},
        {15, {"Funções de Alimentação/Cantina", "Alimentação/Cantina", "Função de Alimentação/Cantina"}, {6, 1, 6}},
        {16, {"Funções Financeiras", "Financeira", "Função Financeira"}, {13, 12, 13}},
        {17, {"Funções Musicais (Composição)", "Musical (Composição)", "Função Musical (Composição)"}, {17, 19, 17}},
        {18, {"Funções de Direção", "Direção", "Função de Direção"}, {9, 6, 9}},
        {19, {"Funções de Apoio", "Apoio", "Função de Apoio"}, {7, 2, 7}},
        {20, {"Funções de Evangelismo", "Evangelismo", "Função de Evangelismo"}, {11, 11, 11}},
        {21, {"Dons Espirituais", "Dom Espiritual", "Dom Espiritual"}, {2, 7, 2}},
        {22, {"Profissões", "Profissão", "Profissão"}, {28, 25, 28}},
        {23, {"Línguas", "Língua", "Língua"}, {25, 16, 25}},
        {24, {"Competências", "Competência", "Competência"}, {0, 3, 1}},
        {25, {"Hobbies", "Hobby", "Hobby"}, {24, 14, 24}},
        {26, {"Formação", "Formação", "Formação"}, {4, 13, 4}},
        {27, {"Deseja Atuar em", "Deseja atuar em", "Área de Atuação"}, {1, 5, 0}},
        {28, {"Esportes", "Esporte", "Esporte"}, {3, 10, 3}},
        {29, {"Passatempos", "Passatempo", "Passatempo"}, {27, 24, 27}},
    };
    return tipos;
}

// The order of the rows is the order of the groups in the tree. The row with type 0 matches no
// entry of Tipos(); it stands for all exercised functions together.
const QVector<TiposDeQualificacao::Grupo> &TiposDeQualificacao::Grupos()
{
    static const QVector<Grupo> grupos = {
        {"Competências", 24, 79, "Nova Competência", 3, "Adiciona Competência", "Remove a competência ",
         "Confirma exclusão da competência "},
        {"Deseja Atuar em", 27, 91, "Nova Área de Atuação", 8, "Adiciona Área de Atuação",
         "Remove a área de atuação ", "Confirma exclusão da área de atuação "},
        {"Dons Espirituais", 21, 80, "Novo Dom Espiritual", 1, "Adiciona Dom Espiritual",
         "Remove o dom espiritual ", "Confirma exclusão do dom espiritual "},
        // Sports and pastimes have no words of their own to remove an item.
        {"Esportes", 28, 106, "Novo Esporte", 9, "Adiciona Esporte", "", nullptr},
        {"Formação", 26, 90, "Nova Formação", 7, "Adiciona Formação", "Remove a formação ",
         "Confirma exclusão da formação "},
        {kExercidas, 0, 81, "Nova Função", 2, "Adiciona Função", "Remove a função ",
         "Confirma exclusão da função "},
        {"Hobbies", 25, 84, "Novo Hobby", 6, "Adiciona Hobby", "Remove o hobby ", "Confirma exclusão do hobby "},
        {"Línguas", 23, 82, "Nova Língua", 4, "Adiciona Língua", "Remove a língua ", "Confirma exclusão da língua "},
        {"Passatempos", 29, 107, "Novo Passatempo", 10, "Adiciona Passatempo", "", nullptr},
        {"Profissões", 22, 83, "Nova Profissão", 5, "Adiciona Profissão", "Remove a profissão ",
         "Confirma exclusão da profissão "},
    };
    return grupos;
}

// The match is exact, including case and accents. An unknown caption gives null, which callers
// must check.
const TiposDeQualificacao::Grupo *TiposDeQualificacao::GrupoDaLegenda(const QString &legenda)
{
    for (const Grupo &g : Grupos())
        if (legenda == QString::fromUtf8(g.legenda))
            return &g;
    return nullptr;
}

// "Hobbies" gives the set {25}. The group of type 0 gives every type from 1 up to, but not
// including, kPrimeiroTipoNaoExercido.
QSet<int> TiposDeQualificacao::TiposDoGrupo(const Grupo &grupo)
{
    if (grupo.tipo != 0)
        return {grupo.tipo};
    QSet<int> exercidos;
    for (int tipo = 1; tipo < kPrimeiroTipoNaoExercido; ++tipo)
        exercidos.insert(tipo);
    return exercidos;
}

const TiposDeQualificacao::Grupo &TiposDeQualificacao::GrupoDoTipo(int tipo)
{
    for (const Grupo &g : Grupos())
        if (g.tipo == tipo)
            return g;
    // A type without a row of its own ends here: type 7 matches no group, so it belongs to
    // "Funções Exercidas". A number that is no type at all gets the same answer.
    return *GrupoDaLegenda(QString::fromUtf8(kExercidas));
}

// A result of 0 has two meanings, the group of exercised functions or an unknown caption. Use
// GrupoDaLegenda where the difference matters.
int TiposDeQualificacao::CodTipoFuncaoPai(const QString &legenda)
{
    const Grupo *g = GrupoDaLegenda(legenda);
    return g ? g->tipo : 0;
}

// Unlike the type, this is the group's own number. An unknown caption gives 0.
int TiposDeQualificacao::RetornaCodGrupoFuncao(const QString &legenda)
{
    const Grupo *g = GrupoDaLegenda(legenda);
    return g ? g->grupoFuncional : 0;
}

// Type 25 gives the column name followed by " = 25". The column name is pasted in as it is, so it
// must come from code. The limit is the same constant as in TiposDoGrupo, so the two move
// together. Rows where the column is NULL match neither form.
QString TiposDeQualificacao::CondicaoDoGrupo(const Grupo &grupo, const QString &coluna)
{
    return grupo.tipo == 0 ? coluna + QStringLiteral(" < ") + QString::number(kPrimeiroTipoNaoExercido)
                           : coluna + QStringLiteral(" = ") + QString::number(grupo.tipo);
}

QStringList TiposDeQualificacao::Legendas(Lista lista)
{
    // The value of the enum is the index into legenda and posicao, so the order of Lista must
    // follow the order of the caption columns.
    const int l = int(lista);
    // All places are created first because the types are stored by number, not by position. Each
    // position must be below kNumTipos, or the write falls outside the list.
    QStringList legendas(kNumTipos);
    for (const Tipo &t : Tipos())
        legendas[t.posicao[l]] = QString::fromUtf8(t.legenda[l]);
    return legendas;
}

// The reverse of PosicaoDoTipo: position 0 of the first list gives type 24. A position that no
// type has, such as -1 for no selection, gives 0, which is not a type number.
int TiposDeQualificacao::TipoNaPosicao(Lista lista, int posicao)
{
    const int l = int(lista);
    const auto it = std::find_if(Tipos().begin(), Tipos().end(), [&](const Tipo &t) { return t.posicao[l] == posicao; });
    return it == Tipos().end() ? 0 : it->codigo;
}

// An unknown type gives -1 and not 0, because 0 is a real position in all three lists.
int TiposDeQualificacao::PosicaoDoTipo(Lista lista, int tipo)
{
    const auto it = std::find_if(Tipos().begin(), Tipos().end(), [&](const Tipo &t) { return t.codigo == tipo; });
    return it == Tipos().end() ? -1 : it->posicao[int(lista)];
}
