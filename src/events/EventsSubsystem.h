#pragma once

#include "core/interfaces/InclusaoDeMusicaNoEvento.h"
#include "events/PopUpLiturgia.h"
#include "mainwindow/registry/Subsystem.h"

#include <functional>
#include <memory>

class AcoesEvento;
class AcoesProgramacao;
class ArrasteEvento;
class ArvoreEventos;
class DesktopProcessService;
class EscolhaDeEquipes;
class FiltragemDeTarefas;
class InformacoesDaPessoa;
class ProcessService;
class RegistroTarefas;
class TdmProgramacao;
class TfraRTFQuorvelle;
class TfrmEditorRTF;
class TMainSettings;

// The events subsystem in the main window: the agenda and the event-types
// tree with their builders and home lists, the event and event-type actions
// of their menus, the event and event-type pages, and the agenda's filters
// beside its period pickers; an event dragged in the agenda changes parent;
// the songs, people and teams of an event; the tasks of events and event
// types, and the projects and tasks registers. Songs inserted into an order
// of service join the event's songs through it.
class EventsSubsystem : public Subsystem, public InclusaoDeMusicaNoEvento
{
    Q_OBJECT

public:
    EventsSubsystem();
    ~EventsSubsystem() override;

    void Registra(RegistrationPoints &pontos) override;
    // Who opens an event's documents; the desktop's opener when none is set.
    void SetProcessos(ProcessService *processos) { m_processos = processos; }

    // What the editor opened from an order of service or a template gets
    // (the liturgy terms, their font, the save folder of the node's kind).
    using PreparaEditor = std::function<void(TfrmEditorRTF &editor, int tipoDeNo)>;
    void SetPreparaEditor(PreparaEditor prepara) { m_preparaEditor = std::move(prepara); }

    // The teams subsystem's chooser, for the teams of an event and of its songs.
    void SetEscolhaDeEquipes(EscolhaDeEquipes *escolha) { m_escolhaEquipes = escolha; }
    // The reports subsystem's task filter, for "Filtra" of the task editors.
    void SetFiltragemDeTarefas(FiltragemDeTarefas *filtragem) { m_filtragemDeTarefas = filtragem; }
    // The people subsystem: who the performers dialog starts on, and the hint of its people.
    void SetInformacoesDaPessoa(InformacoesDaPessoa *informacoes) { m_informacoes = informacoes; }
    // The hymn and song insertion the order of service's liturgy menu opens;
    // without it the menu is not offered.
    void SetInsereMusica(PopUpLiturgia::InsereMusica insere) { m_insereMusica = std::move(insere); }

    // Nothing joins an event before the subsystem is registered.
    bool MusicaJaEstaNoEvento(int codEvento, int codMusica) override;
    bool InsereMusicaNoEvento(int codEvento, int codMusica) override;

    // Present once registered.
    TdmProgramacao *Programacao() const { return m_dm.get(); }
    ArvoreEventos *Arvore() const { return m_arvore.get(); }
    AcoesEvento *Acoes() const { return m_acoes.get(); }
    AcoesProgramacao *AcoesDaProgramacao() const { return m_programacao.get(); }

private:
    void registraAcoes(RegistrationPoints &pontos);
    void registraListas(RegistrationPoints &pontos);
    void registraPaginas(RegistrationPoints &pontos);
    void registraFiltros(RegistrationPoints &pontos);
    void preparaEditorDe(TfraRTFQuorvelle &frame, int tipoDeNo, const TMainSettings &settings);

    std::unique_ptr<DesktopProcessService> m_desktop;
    ProcessService *m_processos = nullptr;
    std::unique_ptr<TdmProgramacao> m_dm;
    std::unique_ptr<ArvoreEventos> m_arvore;
    std::unique_ptr<AcoesEvento> m_acoes;
    std::unique_ptr<ArrasteEvento> m_arraste;
    std::unique_ptr<AcoesProgramacao> m_programacao;
    EscolhaDeEquipes *m_escolhaEquipes = nullptr;
    FiltragemDeTarefas *m_filtragemDeTarefas = nullptr;
    InformacoesDaPessoa *m_informacoes = nullptr;
    std::unique_ptr<RegistroTarefas> m_tarefas;
    PreparaEditor m_preparaEditor;
    PopUpLiturgia::InsereMusica m_insereMusica;
};
