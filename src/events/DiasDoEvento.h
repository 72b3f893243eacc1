#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

class JetConnection;

// The days of an event's period and its day rows (`DatasHorasEventos`): a
// row's window is its day with the time of day of each of its two hours, and
// must lie inside the event's period, both ends included.
class DiasDoEvento
{
public:
    // The first and the last instant of a day; the last is 23:59:59.999, so
    // nothing of the day's last second is left out.
    static QDateTime InicioDoDia(const QDate &dia);
    static QDateTime FimDoDia(const QDate &dia);
    // Every calendar day from the start's to the end's, both included.
    static QVector<QDate> Dias(const QDateTime &inicio, const QDateTime &fim);
    // A row's window: its day at the time of day of the hour.
    static QDateTime Janela(const QVariant &dia, const QVariant &hora);

    // Empty when the window lies inside the period, else why not.
    static QString ValidaDiaEvento(const QDateTime &inicioEvento, const QDateTime &fimEvento,
                                   const QDateTime &inicioJanela, const QDateTime &fimJanela);
    // The warning of a multi-day event whose distinct days with rows do not
    // match its calendar days; empty when there is nothing to warn about.
    static QString AvisoDias(const QDateTime &inicio, const QDateTime &fim, int diasComHorario);

    // One day row as the grid shows it.
    struct Linha
    {
        int codigo = 0;
        QDate dia;
        QTime horaInicial, horaFinal;
    };

    explicit DiasDoEvento(JetConnection &db) : m_db(db) {}

    // The event's rows, by day and start hour.
    QVector<Linha> Linhas(int codEvento) const;

    // The first row of the event outside the period refuses it (empty: all
    // inside). The rows are taken `deslocamento` days later: where a move of
    // the event will put them.
    // How many days the rows move with a new period: an event moved whole
    // (start and end by the same days) takes its rows along; a period only
    // widened or narrowed keeps every row on its day.
    static qint64 Deslocamento(const QDateTime &inicioAntigo, const QDateTime &fimAntigo, const QDateTime &inicio,
                               const QDateTime &fim);
    QString ValidaPeriodoEvento(int codEvento, const QDateTime &inicio, const QDateTime &fim,
                                qint64 deslocamento = 0) const;
    int DiasComHorario(int codEvento) const;
    QString ValidaDiasPeriodoEvento(int codEvento, const QDateTime &inicio, const QDateTime &fim) const;
    // Writes one row with the code given (the table's counter).
    void IncluiDia(int codigo, int codEvento, const QDate &dia, const QTime &horaInicial, const QTime &horaFinal);
    void ExcluiDia(int codigo);

private:
    JetConnection &m_db;
};
