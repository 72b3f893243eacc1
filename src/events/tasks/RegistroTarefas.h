#pragma once

#include <QPointer>

#include <memory>

class FiltragemDeTarefas;
class PaginaEvento;
class PaginaTipoEvento;
class ProcessService;
class RecordStateProtocol;
class TdmProgramacao;
class TdmProjetos;
class TfrmCadastroTarefas;
class TSessao;
struct RegistrationPoints;

// Tasks and projects in the main window: the task editor in the "Lista de
// Tarefas" tab of the event page, the standard tasks in that of the
// event-type page, and the "Arquivo" entries of the projects, tasks, task
// types and task groups registers.
class RegistroTarefas
{
public:
    RegistroTarefas(TSessao &sessao, TdmProgramacao &programacao, RecordStateProtocol &estado, ProcessService &processos);
    ~RegistroTarefas();

    void Registra(RegistrationPoints &pontos);
    void NaPaginaEvento(PaginaEvento &pagina);
    void NaPaginaTipoEvento(PaginaTipoEvento &pagina);

    TdmProjetos &Projetos() const { return *m_dm; }
    // Where the task editors' "Filtra" chooses its conditions.
    void SetFiltragem(FiltragemDeTarefas *filtragem) { m_filtragem = filtragem; }

private:
    void cadastroProjetos();
    void cadastroTarefas();
    void cadastroTiposTarefa();
    void cadastroGruposTarefa();
    void mostraTarefasDoEvento();

    TSessao &m_sessao;
    TdmProgramacao &m_programacao;
    RecordStateProtocol &m_estado;
    ProcessService &m_processos;
    std::unique_ptr<TdmProjetos> m_dm;
    QPointer<TfrmCadastroTarefas> m_embutido;
    FiltragemDeTarefas *m_filtragem = nullptr;
};
