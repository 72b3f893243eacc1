#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <functional>

class JetConnection;
class JetRecordset;
class NavTreeModel;
class NavTreeNode;
class TPermissoes;
class TreeBuilderRegistry;

// What expanding a node of the agenda and of the event-types tree builds.
// The agenda groups the top-level events that pass its filters by the year,
// the month and the day they start; an event opens into its sub-events,
// people, teams, reservations and songs. The event-types tree lists the
// types and, under each, the history of its events.
class ArvoreEventos
{
public:
    // The filters of the agenda: a period (both days included, the last to
    // its last instant), one type, a word of the order of service.
    struct Filtro
    {
        QDate inicio, fim;      // invalid: no period
        int codTipo = 0;        // 0: every type
        QString palavraChave;   // empty: no word
    };
    // The plain text of an event's order of service (empty when it has none).
    using TextoDoEvento = std::function<QString(int codEvento, const QString &caminhoLiturgia)>;

    ArvoreEventos(JetConnection &db, TPermissoes &permissoes, TextoDoEvento texto);

    void Registra(TreeBuilderRegistry &registry);
    void SetFiltro(const Filtro &filtro) { m_filtro = filtro; }
    // Where the agenda's root reads its filter each time it is built (the
    // window's filter controls); without one the filter set stays.
    void SetFonteDoFiltro(std::function<Filtro()> fonte) { m_fonte = std::move(fonte); }
    const Filtro &FiltroAtual() const { return m_filtro; }

    // The agenda's root and its year, month and day groups (rebuilt each time).
    void ExpandeAgenda(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeGrupo(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeEvento(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeSubeventos(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeMusicas(NavTreeModel &tree, NavTreeNode *node);
    // A programmed song opens into its teams and its people with functions.
    void ExpandeMusica(NavTreeModel &tree, NavTreeNode *node);
    void ExpandePessoasDoEvento(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeEquipesDoEvento(NavTreeModel &tree, NavTreeNode *node);
    void ExpandePessoasDaMusica(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeEquipesDaMusica(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeTipos(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeTipo(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeHistorico(NavTreeModel &tree, NavTreeNode *node);

    // The agenda's root closed and emptied, to be built again by the filters
    // now set; null when the tree has no agenda root.
    static NavTreeNode *EsvaziaAgenda(NavTreeModel &tree);
    // The agenda again, opened, after its filters changed.
    void ReconstroiAgenda(NavTreeModel &tree);

    // A group's code: the year (2026), year and month (202603) or the day (20260315).
    static QString LegendaDoGrupo(int codigo);

private:
    JetRecordset eventos(const QDateTime &de, const QDateTime &ate);
    void adicionaEventos(NavTreeModel &tree, NavTreeNode *node, const JetRecordset &rs);
    bool passaPalavra(const JetRecordset &rs, int linha);
    bool podeConsultar();

    JetConnection &m_db;
    TPermissoes &m_permissoes;
    TextoDoEvento m_texto;
    Filtro m_filtro;
    std::function<Filtro()> m_fonte;
};
