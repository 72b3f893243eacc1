#pragma once

#include <QString>

// The navigation trees of the main window, one per tree page.
enum class TreeId {
    tvEquipes,
    tvFuncoes,
    tvParticipantes,
    tvTemas,
    tvPalavrasChave,
    tvMusicas,
    tvHinarios,
    tvTiposEvento,
    tvProgramacao,
    tvRecursosTecnicos,
    tvFornecedores,
    tvRede,
};

constexpr int kNumArvores = int(TreeId::tvRede) + 1;

// The tree's component name ("tvEquipes" ...), as help pages and logs name it.
QString NomeDaArvore(TreeId tree);
