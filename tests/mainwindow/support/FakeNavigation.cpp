/*
 * Plays the scripted apply: a set falha throws, Ok settles the row, and another result leaves it
 * pending.
 */
#include "support/FakeNavigation.h"

#include "core/db/DbError.h"

EditableRecord::ApplyResult FakeThemeRecord::ApplyUpdates()
{
    passos << "ApplyUpdates";
    if (!falha.isEmpty())
        throw DbError(falha);
    if (resultado == ApplyResult::Ok) {
        pendente = false;
        if (codigo == 0 && !excluindo)
            codigo = proximoCodigo++;
        nomeOriginal = nome;
    }
    return resultado;
}
