#pragma once

#include "music/ContextoImportacaoKTV.h"

// Takes away what the partner hymnal's import brought: the rows it marked as
// imported and their links, the concordances, the imported authors and the
// hymnal's front matter, all in one transaction (so a failure removes
// nothing), then the import's progress flags and the archives. Songs that
// events or users' own links still name stay.
class DesinstalacaoKTV
{
public:
    explicit DesinstalacaoKTV(const ContextoImportacaoKTV &ctx) : m_ctx(ctx) {}

    // false when the user declined, the hymnal does not exist or nothing could be removed.
    bool Desinstala();

    static const QStringList &ArquivosRemovidos();

private:
    void excluiRegistros(int codHinario);
    void excluiArquivos();

    const ContextoImportacaoKTV &m_ctx;
};
