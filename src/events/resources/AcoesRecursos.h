#pragma once

#include "music/EdicaoNaArvore.h"

#include <QString>

class ArvoreRecursos;
class NavigationHost;
class NavTreeModel;
class NavTreeNode;
class RecordStateProtocol;
class TBasicNode;
class TdmRecursosTecnicos;
class TSessao;

// The context actions of the inventory: new, change, delete, save and
// cancel of resource types, resources and reservations, the search by asset
// number and the last asset number. They decide what may be done and in
// which order; the data module does the record's work and the tree node
// follows each step.
class AcoesRecursos
{
public:
    static constexpr const char *kPaginaTipo = "TipoRecursoTecnico";
    static constexpr const char *kPaginaRecurso = "RecursoTecnico";
    static constexpr const char *kPaginaReserva = "ReservaRecurso";

    AcoesRecursos(TdmRecursosTecnicos &dm, TSessao &sessao, RecordStateProtocol &estado, NavigationHost &host);

    void actTipoRecursoTecnicoNovo();
    void actTipoRecursoTecnicoAltera();
    void actTipoRecursoTecnicoExclui();
    void actTipoRecursoTecnicoSalva();
    void actTipoRecursoTecnicoCancela();
    void actRecursoTecnicoNovo();
    void actRecursoTecnicoAltera();
    void actRecursoTecnicoExclui();
    void actRecursoTecnicoSalva();
    void actRecursoTecnicoCancela();
    void actRecursoReservadoNovo();
    void actRecursoReservadoAltera();
    void actRecursoReservadoExclui();
    void actRecursoReservadoSalva();
    void actRecursoReservadoCancela();
    void actLocalizarItem();
    void actUltNoPat();

    bool HabilitadaTipoNovo() const;
    bool HabilitadaTipoAlteraExclui() const;
    bool HabilitadaTipoSalvaCancela() const;
    bool HabilitadaRecursoNovo() const;
    bool HabilitadaRecursoAlteraExclui() const;
    bool HabilitadaRecursoSalvaCancela() const;
    bool HabilitadaReservaNova() const;
    bool HabilitadaReservaAltera() const;
    bool HabilitadaReservaExclui() const;
    bool HabilitadaReservaSalvaCancela() const;
    bool HabilitadaLocalizar() const;

    // Loads the record of a selected node.
    void PosicionaTipo(NavTreeNode *node);
    void PosicionaRecurso(NavTreeNode *node);
    void PosicionaReserva(NavTreeNode *node);

private:
    bool confirma(const QString &texto);
    void releNo(NavTreeNode *node);
    void descartaAlteracao();
    NavTreeModel *arvore() const;
    NavTreeNode *selecionado() const;
    bool selecionadoNavegando(quint8 kind) const;
    bool naArvoreDeRecursos() const;
    void novoNo(const QString &legenda, int imagem, quint8 kind);
    void comecaAlteracao(const QString &status, const char *pagina);
    void terminaCancelamento(bool incluindo);
    void terminaGravacao(NavTreeNode *node, const QString &legenda, std::unique_ptr<TBasicNode> dado);

    TdmRecursosTecnicos &m_dm;
    TSessao &m_sessao;
    RecordStateProtocol &m_estado;
    NavigationHost &m_host;
    EdicaoNaArvore m_edicao;
};
