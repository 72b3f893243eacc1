#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class JetConnection;

// Moves an event to a new period together with what hangs on its dates: its
// day rows keep their place among the event's days and its reservations take
// the whole new period. It all happens in one transaction: a reservation
// whose resource is taken in the new period by another reservation undoes
// the whole move, and the event, its days and its reservations stay as they
// were. One resource the allocation tool gave to several songs of the event
// moves with all of them.
class MovimentoEvento
{
public:
    struct Resultado
    {
        bool movido = false;
        QString recusa;       // why nothing moved (empty when it did)
        QStringList linhas;   // what happened to each reservation
    };

    explicit MovimentoEvento(JetConnection &db) : m_db(db) {}

    int Reservas(int codEvento) const;
    // With `moveReservas` false the reservations keep their windows.
    Resultado Move(int codEvento, const QDateTime &inicio, const QDateTime &fim, bool moveReservas);

    // The text shown (and copied) after a move that changed reservations.
    static QString Relatorio(const QStringList &linhas);

private:
    struct Movida
    {
        int codReserva = 0, codRecurso = 0, codEvento = 0;
        bool alocacao = false;  // made by the allocation tool for a song
        QString nomeRecurso;
    };
    // Why the reservation cannot take the new window (empty when it can).
    QString motivoDaRecusa(const Movida &movida, const QDateTime &inicio, const QDateTime &fim) const;

    JetConnection &m_db;
};
