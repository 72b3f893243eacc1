#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <QVector>

class JetConnection;

// What the class and cell reports share when they read the database: the
// rows of a statement as maps, a team's meeting weekday, the dates of a
// month on which it meets, the bounds of a period and the topics of a lesson.
class ConsultasDeTurmas
{
public:
    static constexpr const char *kSemDia = "-9999";

    static QVector<QVariantMap> Linhas(JetConnection &db, const QString &sql, const QVariantMap &valores = {});
    // The weekday ("1" Sunday to "7" Saturday) of the team's first class-day
    // row, or "-9999" when it has none.
    static QString DiaDaSemanaDaTurmaOuCelula(JetConnection &db, int codEquipe);
    // The days of the month on the weekday ("1" to "7"), four or five; none for another text.
    static QVector<QDate> DiasDoMes(int ano, int mes, const QString &diaDaSemana);
    // The first day at 00:00 and the day after the last at 00:00, for
    // "Data >= :inicio AND Data < :fimExclusivo", as bound values.
    static QVariantMap Periodo(const QDate &inicio, const QDate &fim);
    // When the user asked for it, " AND <coluna> = :<nome>" with the value
    // bound under that name; nothing otherwise.
    static QString FiltroIgual(bool filtra, const QString &coluna, const QString &nome, const QVariant &valor,
                               QVariantMap &valores);
    static QDateTime Dia(const QDate &dia);
    // The team's code (:equipe) and the bounds of a month, as bound values.
    static QVariantMap DoMes(int codEquipe, int mes, int ano);
    // "Tema/Bibliografia" of each topic of the team's lesson on that day, joined by "; ".
    static QString TemasEstudados(JetConnection &db, int codEquipe, const QDate &dia);
    // What names a person's attendance on a day, in the sheets' lookups:
    // from her code and the day, or from an attendance row.
    static QString ChaveDePresenca(const QString &codParticipante, const QDate &dia);
    static QString ChaveDePresenca(const QVariantMap &presenca);
    // The condition that a history item (the table's alias) concerns the team
    // of :equipe named :nomeEquipe: its first complement names the team, or
    // names no team that exists now (the team's former name) and its person
    // took part in the team.
    static QString HistoricoDaEquipe(const QString &historico);
    // The weekday's name, "Domingo", "2ª feira" ... "Sábado"; empty for another text.
    static QString NomeDoDiaDaSemana(const QString &diaDaSemana);
};
