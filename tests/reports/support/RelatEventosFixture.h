#pragma once

#include "BancoDeTeste.h"

#include <QDateTime>

// A small database for the event, team, song and agenda reports: event
// types and events (with sub-events and registered days), their programme,
// teams with members and functions, people, songs and resources.
class RelatEventosFixture : public BancoDeTeste
{
public:
    RelatEventosFixture();

    static QDateTime em(int ano, int mes, int dia, int hora = 0, int minuto = 0);

    int addTipoEvento(const QString &nome);
    struct Evento
    {
        QString nome;
        int tipo = 0;
        QDateTime inicio;
        QDateTime fim;  // invalid: two hours after the start
        int pai = 0;
        QString nomeAgenda;  // empty: the name
        QString externo = QStringLiteral("N");
        int local = 0;
        int equipeOrg = 0;
        QString naAgenda = QStringLiteral("S");
        QString obs;
    };
    int addEvento(const Evento &e);
    void addDia(int evento, const QDate &dia, const QTime &hora);
    int addPessoa(const QString &nome, const QString &vinculo = QStringLiteral("M"));
    int addEquipe(const QString &nome, int pai, const QString &tipo = QStringLiteral("M"), int lider = 0);
    int addFuncao(const QString &nome, int tipoFuncao);
    // A member of a team, with a function or (0) without.
    void addMembro(int equipe, int pessoa, int funcao = 0);
    int addMusica(const QString &nome, const QString &tipo = QStringLiteral("C"));
    // A programme item of the event, with a song or (0) without.
    int addItem(int evento, int ordem, int musica);
    void addEquipeNoEvento(int evento, int equipe);
    void addEquipeNaMusica(int item, int equipe);
    void addParticipanteNoEvento(int evento, int pessoa, int funcao);
    void addParticipanteNaMusica(int item, int pessoa, int funcao);
    int addRecurso(const QString &nome);
    void addReserva(int recurso, int evento);
    void addTema(int musica, const QString &tema);
    // A column of a song (its hymnal, number, credits).
    void alteraMusica(int musica, const QString &coluna, const QVariant &valor);
    void addArquivo(int musica, const QString &tipo, const QString &caminho, const QString &tom, const QString &descricao);
    // A performer's sound notes for one of his functions.
    void addNotasDeSom(int pessoa, int funcao, const QString &mesa, const QString &palco);
};
