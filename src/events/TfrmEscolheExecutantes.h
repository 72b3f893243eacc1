#pragma once

#include "events/ParticipantesDoEvento.h"

#include <QDialog>

#include <functional>

class InformacoesDaPessoa;
class MessageService;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// "Alocação de Participantes/Funções": a working list of people with their
// functions for the event, for one of its songs or for every song of it.
// "OK" writes it in one transaction: for the event and for a song the list
// becomes their links (what was removed from it is deleted), for every song
// its pairs are added where missing; "Cancela" writes nothing.
class TfrmEscolheExecutantes : public QDialog
{
    Q_OBJECT

public:
    enum IncluiEm { Evento = 0, Musica = 1, TodasAsMusicas = 2 };

    struct Alvo
    {
        IncluiEm modo = Evento;
        int codigo = 0;         // the event, or the song's row of Agenda
        QString legenda;        // the event's or the song's caption
        int pessoaAtual = 0;    // the person to start on, when listed
    };

    // `informacoes` (may be null) gives the chosen person's description as
    // the person list's hint.
    TfrmEscolheExecutantes(ParticipantesDoEvento &participantes, MessageService &mensagens, const Alvo &alvo,
                           std::function<bool()> podeRemover, InformacoesDaPessoa *informacoes = nullptr,
                           QWidget *parent = nullptr);

    QComboBox *Pessoas() const { return m_pessoas; }
    QListWidget *Funcoes() const { return m_funcoes; }
    QCheckBox *DaEquipe() const { return m_daEquipe; }
    QComboBox *Equipes() const { return m_equipes; }
    QTableWidget *Grade() const { return m_grade; }
    QPushButton *BotaoInclui() const { return m_inclui; }
    const QVector<ParticipantesDoEvento::Par> &Lista() const { return m_lista; }

    void Inclui();
    // The row of the grid, after the permission and the user's confirmation.
    void RemoveLinha(int linha);
    void Ok();

private:
    void carregaPessoas();
    void carregaFuncoes();
    int pessoaEscolhida() const;
    void mostraLista();
    void habilita();

    ParticipantesDoEvento &m_participantes;
    MessageService &m_mensagens;
    Alvo m_alvo;
    std::function<bool()> m_podeRemover;
    InformacoesDaPessoa *m_informacoes;
    QVector<ParticipantesDoEvento::Par> m_lista;
    QComboBox *m_pessoas = nullptr;
    int m_escolhida = 0;  // the person chosen last, kept while a team's list lacks him
    QLabel *m_rotuloPessoas = nullptr;
    QListWidget *m_funcoes = nullptr;
    QCheckBox *m_daEquipe = nullptr;
    QComboBox *m_equipes = nullptr;
    QTableWidget *m_grade = nullptr;
    QPushButton *m_inclui = nullptr;
};
