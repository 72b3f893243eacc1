#pragma once

#include <QSet>
#include <QString>
#include <QVector>

// Which tabs and controls the team page shows for a team, and what they are
// called: the shape follows the team's type (a class group, a cell, a course,
// a ministry or department, any other team), whether it is external, graded,
// being edited, and whether the user may see its contributions. It knows no
// widget: the page shows and names its controls by these names.
class FormaPaginaEquipe
{
public:
    struct Entrada
    {
        QString tipo;               // TipoEquipe
        bool externa = false;
        bool avaliacao = false;     // the class group's students are graded
        bool navegando = true;      // the record is browsed, not edited nor inserted
        bool contribuicoes = false; // "Equipes - Consultar contribuições" for the team
        QString nomeCelula = QStringLiteral("Pequeno Grupo");
    };

    struct Aba
    {
        QString nome;     // tsEquipe, tsCelula ...
        QString caption;
        bool operator==(const Aba &o) const { return nome == o.nome && caption == o.caption; }
    };

    struct Forma
    {
        QVector<Aba> abas;       // the visible tabs, in the page's order
        QSet<QString> controles; // the visible controls of the "Equipe" and cell tabs
        QString paginaNotebook;  // "Ministerio", "Turma", or empty when the notebook is hidden
        bool liderDeTodos = false; // the leader box lists every person, not only the members

        bool Mostra(const QString &controle) const { return controles.contains(controle); }
        QStringList NomesDasAbas() const;
    };

    static Forma Para(const Entrada &e);
};
