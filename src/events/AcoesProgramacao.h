#pragma once

#include "events/MusicasDoEvento.h"
#include "events/ParticipantesDoEvento.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class EscolhaDeEquipes;
class InformacoesDaPessoa;
class NavTreeModel;
class NavTreeNode;
class PaginaProgramacao;
class ProcessService;
class QDialog;
class QWidget;

// The programming of an event in the agenda's menus: its songs (new,
// change, delete, save, cancel and the sequencer), the people with
// functions and the teams of the event, of one song or of every song, and
// the single removals. The songs' order stays gapless: the songs module
// renumbers every change in its transaction, and the song nodes are built
// again from what is stored.
class AcoesProgramacao
{
public:
    static constexpr const char *kPagina = "ProgramacaoDiaria";
    // Shows a modal window and answers its result.
    using Executor = std::function<int(QDialog &)>;
    // The plain text of an event's order of service (empty without one).
    using TextoDaOrdem = std::function<QString(int codEvento)>;

    AcoesProgramacao(RegistrationPoints &pontos, ProcessService &processos, TextoDaOrdem texto);

    void Registra();
    void SetEscolhaDeEquipes(EscolhaDeEquipes *escolha) { m_escolhaEquipes = escolha; }
    // Tests answer the song sequencer instead of showing it.
    void SetExecutor(Executor executa) { m_executa = std::move(executa); }
    void SetInformacoesDaPessoa(InformacoesDaPessoa *informacoes) { m_informacoes = informacoes; }
    MusicasDoEvento &Musicas() { return m_musicas; }
    ParticipantesDoEvento &Participantes() { return m_participantes; }

    void actMusicaExecutadaNova();
    void actMusicaExecutadaAltera();
    void actMusicaExecutadaExclui();
    void actMusicaExecutadaSalva();
    void actMusicaExecutadaCancela();
    void actSequenciaMusicas();
    // Run once the event is saved: when songs joined or left it since, the
    // user is offered the sequencer to put them in the order of service's
    // order (a new song always comes after the others).
    void OfereceSequenciamento(int codEvento);
    // The allocation dialog for the event (0), the selected song (1) or every song (2).
    void actAlocaParticipantes(int modo);
    void actAlocacaoDeEquipes();
    void actEquipeAdicionaNaMusica();
    void actParticFuncaoDoEventoRemove();
    void actMusicaExecutadaRemoveParticipante();
    void actEquipeDoEventoRemove();
    void actEquipeRemoveDaMusica();
    // The resource allocation tool for the selected event.
    void actMusicaExecutadaAlocaRecursos();

    bool EditandoMusica() const { return m_edicao.ativa; }
    // The song the page shows as chosen.
    void SetMusicaEscolhida(int codMusica, const QString &nome);

private:
    struct Edicao
    {
        bool ativa = false;
        bool incluindo = false;
        int codEvento = 0;
        int codAgenda = 0;
        int codMusica = 0;
        QString nome;
        QString nomeAnterior;
    };

    void registraAcoes();
    void registraPagina();
    NavTreeModel *arvore() const;
    NavTreeNode *selecionado() const;
    bool selecionadoNavegando(quint8 kind) const;
    bool pode(const QString &permissao);
    bool confirma(const QString &texto);
    // F1 on the dialog opens this page of the program folder's help.
    void instalaAjuda(QWidget &dialogo, const QString &pagina);
    void mostraPagina();
    bool verificaOrdemDeCulto();
    // The sequencer over the event's songs: empty when the event has none,
    // else whether its "OK" renumbered them.
    void ofereceSequenciamentoAposExclusao(int codEvento, int numOrdem, NavTreeNode *grupo);
    std::optional<bool> sequencia(int codEvento);
    void terminaEdicao();
    void releGrupo(NavTreeNode *grupo);
    NavTreeNode *grupoDeMusicas(NavTreeNode *node) const;
    // The code of the record above a group (the event, or the song's row).
    static int codigoDoPai(const NavTreeNode *grupo);

    RegistrationPoints m_pontos;  // its references outlive the registration; the struct does not
    ProcessService &m_processos;
    TextoDaOrdem m_texto;
    MusicasDoEvento m_musicas;
    ParticipantesDoEvento m_participantes;
    EscolhaDeEquipes *m_escolhaEquipes = nullptr;
    Executor m_executa;
    InformacoesDaPessoa *m_informacoes = nullptr;
    QPointer<PaginaProgramacao> m_pagina;
    Edicao m_edicao;
};
