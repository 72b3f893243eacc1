#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class JetConnection;

// Moves an event to a new period together with what hangs on its dates: its
// day rows keep their place among the event's days and its reservations take
// the whole new period, each decided on its own. A reservation whose
// resource is taken in the new period by another booking, or a borrowed or
// rented resource that would leave its loan period, is first found by
// Conflitos so the user can be asked outside the write; Move then deletes the
// ones the user gave up, keeps the others in their old window and moves the
// rest, checking each again since another station may have booked meanwhile.
// One resource the allocation tool gave to several songs of the event moves
// with all of them.
class MovimentoEvento
{
public:
    struct Conflito
    {
        int codReserva = 0;
        QString nomeRecurso;
    };

    explicit MovimentoEvento(JetConnection &db) : m_db(db) {}

    int Reservas(int codEvento) const;
    // The event's reservations that cannot take the new period, by resource name.
    QVector<Conflito> Conflitos(int codEvento, const QDateTime &inicio, const QDateTime &fim) const;
    // Moves the event; with `moveReservas` false the reservations keep their
    // windows. `excluir` holds the user's answer for each conflict: true
    // deletes that reservation, false keeps it in its old window. Returns what
    // happened to each reservation, in the order of the resources' names.
    QStringList Move(int codEvento, const QDateTime &inicio, const QDateTime &fim, bool moveReservas,
                     const QHash<int, bool> &excluir = {});

    // The question asked for a reservation that cannot take the new period.
    static QString Pergunta(const QString &nomeRecurso);
    // The text shown (and copied) after a move that changed reservations.
    static QString Relatorio(const QStringList &linhas);

private:
    struct Movida
    {
        int codReserva = 0, codRecurso = 0, codEvento = 0;
        bool alocacao = false;  // made by the allocation tool for a song
        QString nomeRecurso;
    };
    QVector<Movida> reservasDoEvento(int codEvento) const;
    bool conflita(const Movida &movida, const QDateTime &inicio, const QDateTime &fim) const;
    void moveDias(int codEvento, const QDateTime &inicio, const QDateTime &fim);

    JetConnection &m_db;
};
