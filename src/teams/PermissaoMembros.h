#pragma once

#include <QString>

class TSessao;

// The hierarchical check of putting people into a team or taking them out:
// "<acao> (Organograma)" under the church's chart, "<acao> (Outras
// Equipes)" under "Outras Equipes", none elsewhere (supplier groups and a
// chain that ends nowhere). The user is told when refused.
class PermissaoMembros
{
public:
    static const QString kAdicionar;
    static const QString kRemover;

    static bool Verifica(TSessao &sessao, const QString &acao, int equipe);
};
