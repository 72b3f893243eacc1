#pragma once

#include <QString>

class JetConnection;

// The leaders block of a team's attendance sheets and its board: one line a
// label ("Presidente:", "Professor(es):", ...) with the names that hold a
// function whose name begins with one of the label's prefixes, joined by
// " / ". The leaders of a month are who led its lessons or meetings; the
// current leaders are the members with a function.
class LideresDaEquipe
{
public:
    // The month's leaders when the team met that month, else the current ones.
    static QString Bloco(JetConnection &db, int codEquipe, int mes, int ano);
    static QString TodosOsLideresDoMes(JetConnection &db, int codEquipe, int mes, int ano);
    static QString TodosOsLideresAtuais(JetConnection &db, int codEquipe);
    // The teachers' names joined by " / " (functions beginning with PROF), empty when none.
    static QString ProfessoresDaTurmaSimplificada(JetConnection &db, int codEquipe);

private:
    static QString monta(JetConnection &db, const QString &sql, const QVariantMap &valores, bool doMes);
    static QString rotulo(const QString &funcao, bool doMes);
};
