#pragma once

#include "BancoDeTeste.h"

#include <QDateTime>

// A small database for the resource reports: resource groups, types and
// resources, their reservations with reasons, events (with sub-events) and
// their types, people and songs.
class RelatRecursosFixture : public BancoDeTeste
{
public:
    static constexpr int kPalco = 1;   // resource groups made with the file
    static constexpr int kEspaco = 8;

    RelatRecursosFixture();

    static QDateTime em(int dia, int hora = 0, int minuto = 0, int segundo = 0);  // in March 2026

    int addTipoEvento(const QString &nome);
    int addEvento(const QString &nome, int tipo, const QDateTime &inicio, int pai = 0);
    int addTipo(const QString &nome, int grupo = kPalco);
    int addRecurso(const QString &nome, int tipo, const QString &foraDeUso = QStringLiteral("N"),
                   const QString &manutencao = QStringLiteral("N"));
    int addPessoa(const QString &nome);
    int addMusica(const QString &nome);
    int addMotivo(const QString &nome);
    // A reservation of the resource's own type; -9999 as the song marks one
    // made by hand.
    int addReserva(int recurso, const QDateTime &inicio, const QDateTime &fim, int evento = 0, int pessoa = 0,
                   int musica = -9999);
    // The reservation's reason, type or note (a column of RecursosReservados).
    void altera(int reserva, const QString &coluna, const QVariant &valor);
};
