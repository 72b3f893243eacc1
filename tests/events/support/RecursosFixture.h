#pragma once

#include "BancoDeTeste.h"

#include <QDateTime>

// A small database with the inventory tables (types and their groups,
// resources, loan periods, reservations and their reasons) and the events
// and people a reservation names.
class RecursosFixture : public BancoDeTeste
{
public:
    RecursosFixture();

    static QDateTime em(int dia, int hora = 0, int minuto = 0);  // in March 2026

    int addTipo(const QString &nome, int grupo = 1);
    // Acquisition "C", "T", "D", "E" or "A".
    int addRecurso(const QString &nome, const QString &forma = QStringLiteral("C"), const QString &numPat = QString());
    void addPeriodo(int codRecurso, const QDateTime &inicio, const QDateTime &fim);
    int addReserva(int codRecurso, const QDateTime &inicio, const QDateTime &fim, int codEvento = 0);
    int addEvento(const QString &nome, const QDateTime &inicio, const QDateTime &fim, bool externo = false,
                  int codTipoEvento = 1);
    int addTipoEvento(const QString &nome);
    // The person joins the team of that name (made when missing).
    void addMembro(const QString &equipe, int codPessoa);
    int addMotivo(const QString &nome);
    int addPessoa(const QString &nome);
};
