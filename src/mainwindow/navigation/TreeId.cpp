/*
 * Turns a tree's enum value into its name by position in a fixed table.
 */
#include "mainwindow/navigation/TreeId.h"

#include <array>

QString NomeDaArvore(TreeId tree)
{
    // Must follow the order of TreeId. A name too many does not compile, but one too few does and
    // leaves a null entry at the end.
    static const std::array<const char *, kNumArvores> nomes = {
        "tvEquipes", "tvFuncoes", "tvParticipantes", "tvTemas", "tvPalavrasChave", "tvMusicas",
        "tvHinarios", "tvTiposEvento", "tvProgramacao", "tvRecursosTecnicos", "tvFornecedores", "tvRede",
    };
    return QString::fromLatin1(nomes.at(size_t(tree)));
}
