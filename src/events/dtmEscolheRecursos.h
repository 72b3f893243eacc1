#pragma once

#include "events/TParticFuncaoNaMusica.h"
#include "events/resources/ReservasDeRecursos.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

class JetConnection;
class MessageService;

// The resource allocation tool's rules: the needs of an event's performers
// still open (each function of a performer in a song needs one resource of
// each type the function requires; a shareable type one resource for all
// his functions in the song), the resources free for the event, and each
// choice turned into a reservation bound to the event, the song, the
// performer and the function. What is free and what may be written are the
// booking rules of ReservasDeRecursos: a resource is free when no other
// event holds it in a window touching or overlapping the event's and, when
// it is borrowed or rented, when one of its loan or rental periods contains
// the whole event; each allocation is checked again inside the transaction
// that writes it, so a resource is never allocated outside its period, over
// another event's holding, twice in one song, nor to a need already met,
// whatever changed meanwhile.
class TdmEscolheRecursos : public QObject
{
    Q_OBJECT

public:
    struct Evento
    {
        int codigo = 0;
        QString nome;  // the event node's caption
        QDateTime inicio, fim;
        bool externo = false;
    };
    struct Utilizado
    {
        int codParticipante = 0;
        QString nomeParticipante;
        int codRecurso = 0;
        int codTipo = 0;
        QString nomeRecurso;
        int codFuncao = 0;  // 0: none (a shareable type)
        QString nomeTipoRecurso;
        int codMusica = 0;
        QString nomeMusica;
    };
    struct Disponivel
    {
        int codigo = 0;
        QString nome;
        int codTipo = 0;
        QString numPat, foraDeUso, motivoDesuso, obs;
    };
    // The orderings of the used list, by their sort keys.
    enum class Ordem {
        ParticipanteRecursoMusica,
        ParticipanteMusicaRecurso,
        MusicaRecursoParticipante,
        MusicaParticipanteRecurso,
        RecursoMusicaParticipante,
        RecursoParticipanteMusica
    };

    TdmEscolheRecursos(JetConnection &db, MessageService &mensagens, QObject *parent = nullptr);

    void Carrega(const Evento &evento);
    const Evento &EventoAtual() const { return m_evento; }
    const QVector<TParticFuncaoNaMusica> &Necessidades() const { return m_necessidades; }
    const QVector<Utilizado> &Utilizados() const { return m_utilizados; }
    const QVector<Disponivel> &Disponiveis() const { return m_disponiveis; }
    QVector<Disponivel> DisponiveisDoTipo(int codTipo) const;

    // Why a need may not join the selection of the last selected one (same
    // performer and same type text); empty when it may.
    QString RecusaSelecao(int ultimaSelecionada, int nova) const;
    // The chosen resource for each of these needs, in list order; each need
    // that got it leaves the list. Each refusal or failure is told and the
    // others go on.
    void Adiciona(QVector<int> necessidades, int codRecurso);
    // The allocation of that row of the used list is deleted and its need is open again.
    bool Remove(int utilizado);
    QString ListaPendencias() const;
    // "LstPendencias_" and the event's caption, as a file name: the
    // caption's characters that a path would read as folders or that a
    // file name may not hold become "-".
    QString NomeDoArquivoDePendencias() const;
    // The pending list written as a text file; a failure is told.
    bool SalvaListaPendencias(const QString &caminho);
    void SetOrdem(Ordem ordem);
    Ordem OrdemAtual() const { return m_ordem; }

    static QString Legenda(const QString &nomeTipo, bool compartilhavel, const QVariant &nomeFuncao);

private:
    void carregaUtilizados();
    void carregaNecessidades();
    void carregaDisponiveis();
    void ordena();
    bool foiAlocado(const TParticFuncaoNaMusica &n);
    void aloca(const TParticFuncaoNaMusica &n, const Disponivel &recurso);
    static QString mensagemDaRecusa(ReservasDeRecursos::Recusa recusa, const TParticFuncaoNaMusica &n,
                                    const Disponivel &recurso);

    JetConnection &m_db;
    MessageService &m_mensagens;
    Evento m_evento;
    QVector<TParticFuncaoNaMusica> m_necessidades;
    QVector<Utilizado> m_utilizados;
    QVector<Disponivel> m_disponiveis;
    Ordem m_ordem = Ordem::ParticipanteRecursoMusica;
};
