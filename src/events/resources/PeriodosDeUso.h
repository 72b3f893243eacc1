#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

class JetConnection;

// The loan and rental periods of a borrowed or rented resource. The periods
// of one resource never touch nor overlap; a period is known by its
// resource, start and end (the table has no key of its own). No change to
// the periods may leave a reservation of the resource outside every period:
// a period holding reservations is neither deleted nor narrowed away from
// them. Each change is checked and written in one transaction.
class PeriodosDeUso
{
public:
    struct Periodo
    {
        QDateTime inicio, fim;
        QVariant custo;  // rentals only
        bool operator==(const Periodo &o) const { return inicio == o.inicio && fim == o.fim; }
    };

    enum class Recusa { Nenhuma, InicioVazio, FimVazio, FimAntesDoInicio, Conflito, TemReservas, ReservaFicaFora };

    explicit PeriodosDeUso(JetConnection &db) : m_db(db) {}

    // In order of start.
    QVector<Periodo> DoRecurso(int codRecTecnico) const;
    Recusa Inclui(int codRecTecnico, const Periodo &periodo);
    Recusa Altera(int codRecTecnico, const Periodo &antigo, const Periodo &novo);
    Recusa Exclui(int codRecTecnico, const Periodo &periodo);
    // Reservations of the resource that a change of its acquisition to loan
    // or rental would leave outside every period.
    int ReservasForaDosPeriodos(int codRecTecnico) const;
    // Reservations of the resource inside, across or touching the period.
    int ReservasNoPeriodo(int codRecTecnico, const Periodo &periodo) const;

    static QString Mensagem(Recusa recusa);

private:
    Recusa verifica(int codRecTecnico, const Periodo &periodo, const Periodo *antigo) const;

    JetConnection &m_db;
};
