#pragma once

#include <QString>

class JetConnection;

// The board of a team as text: its members grouped by the kind of their
// function (president, vice-president, treasurers, teachers, facilitators,
// secretaries, leaders), one line per kind, "<rótulo> <nome> / <nome>".
class QuadroDaEquipe
{
public:
    static QString FuncoesDaEquipe(JetConnection &db, int codEquipe);
    // The teachers of a class group, with their label and without.
    static QString ProfessoresDaTurma(JetConnection &db, int codEquipe);
    static QString ProfessoresDaTurmaSimplificada(JetConnection &db, int codEquipe);
};
