#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class ArvoreEventos;
class NavigationHost;
class NavTreeModel;
class NavTreeNode;
class ProcessService;
class RecordStateProtocol;
class TdmProgramacao;
class TSessao;

// The context actions of the agenda and of the event-types tree: new event
// (or sub-event), change, delete, save and cancel of events and event types,
// and the opening of an event's two documents. They decide what may be done
// and in which order; the events data module does the record's work and the
// tree node follows each step. A saved event takes its place in the agenda
// under the year, month and day it starts.
class AcoesEvento
{
public:
    static constexpr const char *kPaginaEvento = "Evento";
    static constexpr const char *kPaginaTipoEvento = "TipoDeEvento";

    AcoesEvento(TdmProgramacao &dm, ArvoreEventos &arvore, TSessao &sessao, RecordStateProtocol &estado,
                NavigationHost &host, ProcessService &processos);

    void actEventoNovo();
    void actEventoAltera();
    void actEventoExclui();
    void actEventoSalva();
    // Run with the event's code once an event is saved.
    void SetAposGravarEvento(std::function<void(int codEvento)> apos) { m_aposGravar = std::move(apos); }
    void actEventoCancela();
    // Opens the event's first or second document with the desktop's program.
    void actEventoAbreArquivo(int qual);

    void actTipoEventoNovo();
    void actTipoEventoAltera();
    void actTipoEventoExclui();
    void actTipoEventoSalva();
    void actTipoEventoCancela();

    bool HabilitadaEventoNovo() const;
    bool HabilitadaEventoAlteraExclui() const;
    bool HabilitadaEventoSalvaCancela() const;
    bool HabilitadaAbreArquivo(int qual) const;
    bool HabilitadaTipoNovo() const;
    bool HabilitadaTipoAlteraExclui() const;
    bool HabilitadaTipoSalvaCancela() const;
    // "Abre <name>" of the two document items.
    QString LegendaAbreArquivo(int qual) const;

    // Loads the record of a selected event or type node.
    void PosicionaEvento(NavTreeNode *node);
    void PosicionaTipo(NavTreeNode *node);
    // The node of an event in the agenda, its groups opened on the way; null when not listed.
    NavTreeNode *LocalizaNaAgenda(NavTreeModel &tree, int codigo, const QDateTime &inicio);

private:
    NavTreeModel *arvore() const;
    NavTreeNode *selecionado() const;
    bool naArvore(int tree) const;
    bool selecionadoNavegando(quint8 kind) const;
    void comecaAlteracao(const QString &status, const char *pagina);
    void terminaCancelamento(bool incluindo);
    void mostraOQueEstaGravado(NavTreeNode *node);
    void removeNo(NavTreeNode *node);
    void atualizaNoEvento(NavTreeNode *node);
    void colocaNaAgenda(NavTreeNode *node, bool mudouDeData);
    void novoNo(const QString &legenda, int imagem, quint8 kind);

    TdmProgramacao &m_dm;
    ArvoreEventos &m_arvore;
    TSessao &m_sessao;
    RecordStateProtocol &m_estado;
    NavigationHost &m_host;
    ProcessService &m_processos;
    std::function<void(int codEvento)> m_aposGravar;
};
