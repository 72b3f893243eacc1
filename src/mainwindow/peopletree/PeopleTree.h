#pragma once

#include "mainwindow/dispatch/HomeListRequest.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TParticipante.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ClockService;
class CriaNosTreeViews;
class TSessao;
class JetRow;
class PeopleListFilter;
class RecordStateProtocol;
class TMainSettings;
class U_ChangeNode;

// The people tree: the root "Pessoas" lists the members, everybody, nobody
// (the list cleared) or the people filter's result, each person captioned
// with name, age and bond. The same builder lists the people under a
// function, a team or a song file in the other trees.
class PeopleTree
{
public:
    // Which people a list shows; the code is the function's, team's or song file's.
    enum class Filtro { Todos, Membros, SemRegistros, Equipe, Funcao, Arquivo };

    PeopleTree(CriaNosTreeViews &expansao, U_ChangeNode &nav, RecordStateProtocol &state,
               TSessao &sessao, const TMainSettings &settings, const ClockService *clock);

    // Registers the people tree's guard and root routine.
    void Registra();

    // The expansion of the people root, by the state of the people list.
    void ExpandeRaiz(NavTreeModel &tree, NavTreeNode *raiz);
    // Lists people under a node.
    void CriaNosParticipantes(NavTreeModel &tree, NavTreeNode *node, Filtro filtro, int codigo = 0);
    // Rebuilds the people root from the people filter's statement.
    void CriaNosParticipantesFiltrados(NavTreeModel &tree);

    // The home list of the people root, by the state of the people list.
    std::optional<HomeListRequest> ListaDaRaiz() const;
    // The statement of the people list on the home page (the people filter's).
    QString SQLFiltraPessoas;
    // The values that statement binds (the configured bond names and captions).
    QVariantMap ParametrosFiltraPessoas;
    // The people filter's statement; empty at start.
    QString SQLParticipantesFiltrados;
    QVariantMap ParametrosParticipantesFiltrados;
    QString SQLFiltraPessoasAnterior;
    // The "Filtra..." item of the people menu: the report form's person filter applies.
    bool FiltraMarcado = false;
    // Which people of the list the tree keeps, asked of each row as it is read.
    void SetAceitaParticipante(std::function<bool(const JetRow &)> aceita)
    {
        m_aceita = std::move(aceita);
    }
    // The people filter of the people subsystem, run when the root is expanded.
    void SetFiltraPessoas(std::function<void()> filtra) { m_filtraPessoas = std::move(filtra); }
    // The report form's person-type choice for the filtered list: "F", "J" or empty (by row).
    QString TipoPessoaEscolhido;

    // The statement of a people list; empty for the cleared list.
    QString Statement(Filtro filtro) const;

    // The configured name of a bond code; empty for a code without one.
    QString NomeDoVinculo(const QString &codigo) const;

private:
    // Where a people statement's columns are.
    struct Colunas
    {
        explicit Colunas(const JetRow &row);
        int codigo, nome, sexo, tipo, vinculo, nascimento, falecimento, equipes;
    };
    // The nodes of a people statement's rows, read as the statement steps;
    // room made at once for as many as the list held before (a list shown
    // again grows by no copies of itself).
    std::vector<NavTreeModel::NovoNo> nos(const QString &sql, const QVariantMap &params,
                                          const std::function<bool(const JetRow &)> &aceita,
                                          const QString &tipoLegenda, bool semFilhos, int antes) const;
    NavTreeModel::NovoNo no(const JetRow &row, const Colunas &colunas, const QDate &hoje,
                            const QString &tipoLegenda, bool semFilhos) const;
    // What a person's caption shows after her name, by the type the caption
    // is made for and the bond it shows (a name, or a legal person's code).
    TParticipante::FormaDaLegenda forma(const QString &tipoPessoa, const QString &vinculo, int idade) const;
    bool podeConsultar() const;

    CriaNosTreeViews &m_expansao;
    U_ChangeNode &m_nav;
    RecordStateProtocol &m_state;
    TSessao &m_sessao;
    const TMainSettings &m_settings;
    const ClockService *m_clock;
    std::function<bool(const JetRow &)> m_aceita;
    std::function<void()> m_filtraPessoas;
};
