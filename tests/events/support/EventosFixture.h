#pragma once

#include "BancoDeTeste.h"

#include <QDateTime>
#include <QTemporaryDir>

// A small database with the event tables and every table that refers to an
// event, the event-texts and templates folders in a temporary folder, and
// the session of the logged user at a fixed file-server time; the day rows
// take their codes from the table's counter.
class EventosFixture : public BancoDeTeste
{
public:
    EventosFixture();

    static QDateTime em(int ano, int mes, int dia, int hora = 0, int minuto = 0);

    int addTipo(const QString &nome, const QString &duracao = QStringLiteral("002:00"), const QTime &horario = QTime(19, 0));
    int addEvento(const QString &nome, int codTipo, const QDateTime &inicio, const QDateTime &fim, int codPai = 0);
    int addRecurso(const QString &nome);
    int addReserva(int codRecurso, int codEvento, const QDateTime &inicio, const QDateTime &fim);
    void addDia(int codEvento, const QDate &dia, const QTime &inicial, const QTime &final);
    QDateTime lido(const QString &sql, int codigo);

    QTemporaryDir pastas;
};
