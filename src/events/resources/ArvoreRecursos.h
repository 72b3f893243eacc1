#pragma once

#include <QString>

class JetConnection;
class NavTreeModel;
class NavTreeNode;
class TdmRecursosTecnicos;
class TPermissoes;
class TreeBuilderRegistry;

// What expanding a node of the inventory builds: under the root the resource
// types in name order, under a type its resources with their asset numbers,
// under a resource its reservations, latest first. In the agenda an event's
// "Recursos do Evento" lists the event's reservations by resource name.
class ArvoreRecursos
{
public:
    static constexpr int kImagemTipo = 29;
    static constexpr int kImagemRecurso = 31;
    static constexpr int kImagemReserva = 50;

    ArvoreRecursos(JetConnection &db, TPermissoes &permissoes, const TdmRecursosTecnicos &dm);

    void Registra(TreeBuilderRegistry &registry);

    void CriaNosTiposRecursoTecnico(NavTreeModel &tree, NavTreeNode *node);
    void CriaNosRecursosTecnicos(NavTreeModel &tree, NavTreeNode *node);
    void CriaNosReservasRecursosTecnicos(NavTreeModel &tree, NavTreeNode *node);
    void CriaNosReservasDoEvento(NavTreeModel &tree, NavTreeNode *node);

    // "<name> (Nº Pat.: <number>)".
    static QString LegendaRecurso(const QString &nome, const QString &numPat);

private:
    JetConnection &m_db;
    TPermissoes &m_permissoes;
    const TdmRecursosTecnicos &m_dm;
};
