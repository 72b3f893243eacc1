#pragma once

#include "BancoDeTeste.h"

#include <QDateTime>

// A small database for the programming of events: events with their songs,
// people with their functions, teams, and the material resources with
// their types, the functions' needs, loans and reservations.
class ProgramacaoFixture : public BancoDeTeste
{
public:
    ProgramacaoFixture();

    static QDateTime em(int dia, int hora, int minuto = 0);

    int addEvento(const QString &nome, const QDateTime &inicio, const QDateTime &fim, const QString &externo = "N");
    int addMusica(const QString &nome, const QString &tipo = "C");
    int addPessoa(const QString &nome);
    int addFuncao(const QString &nome);
    int addEquipe(const QString &nome, const QString &tipo = "M");
    // The song into the event's order, the next number.
    int programa(int codEvento, int codMusica);
    void addParticipanteNaMusica(int codAgenda, int pessoa, int funcao);
    int addTipoRecurso(const QString &nome, bool compartilhavel = false);
    void necessita(int funcao, int tipo);
    // A resource; "E" (loan) and "A" (rental) are usable only inside their periods.
    int addRecurso(const QString &nome, int tipo, const QString &aquisicao = "C", const QString &foraDeUso = "N");
    void addPeriodo(int recurso, const QDateTime &inicio, const QDateTime &fim);
    int addReserva(int recurso, int evento, const QDateTime &inicio, const QDateTime &fim, int musica = -9999,
                   int pessoa = 0, int funcao = 0);
    int addMotivo(const QString &nome);

    // The event's songs as "number name" in their order.
    QStringList ordem(int codEvento);
};
