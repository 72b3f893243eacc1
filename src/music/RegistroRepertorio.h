#pragma once

#include <QString>

#include <functional>
#include <memory>

class AcoesRepertorio;
class ArvoreRepertorio;
class EntidadesFilhas;
class TdmHinarios;
class TdmMusicas;
class TdmTemas;
struct RegistrationPoints;

// The hymnals, themes and keywords in the main window: the actions of their
// trees' menus, the hymnal, reading, theme, keyword and found-song pages
// with their positioning, and the home list of a search's finds.
class RegistroRepertorio
{
public:
    using AbreAjuda = std::function<void(const QString &pagina)>;
    RegistroRepertorio(TdmHinarios &hinarios, TdmMusicas &musicas, ArvoreRepertorio &arvore, AbreAjuda abreAjuda = {});
    ~RegistroRepertorio();

    void Registra(RegistrationPoints &pontos);
    AcoesRepertorio *Acoes() const { return m_acoes.get(); }

private:
    void registraAcoes(RegistrationPoints &pontos);
    void registraPaginas(RegistrationPoints &pontos);

    TdmHinarios &m_hinarios;
    TdmMusicas &m_musicas;
    ArvoreRepertorio &m_arvore;
    AbreAjuda m_ajuda;
    std::unique_ptr<TdmTemas> m_temas;
    std::unique_ptr<EntidadesFilhas> m_filhas;
    std::unique_ptr<AcoesRepertorio> m_acoes;
};
