#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class QWidget;

// Conditions on the columns of Tarefas, written with named statement
// parameters whose values travel beside them: no chosen value is ever part
// of the text. The names start with "f" so they never meet the list's own.
struct CondicoesDeTarefas
{
    QString sql;
    QVariantMap valores;
};

// "Filtra" of the task editor: the reports subsystem's parameter window as
// "Filtragem de Tarefas" chooses the conditions, the editor re-reads its
// list with them. The program body hands the reports subsystem's one to the
// events subsystem.
class FiltragemDeTarefas
{
public:
    virtual ~FiltragemDeTarefas() = default;

    // Shows the window modally; the conditions chosen on "OK", none when
    // cancelled. On the event page the event is the page's, so the window
    // offers no event of its own.
    virtual std::optional<CondicoesDeTarefas> EscolheCondicoes(bool naPaginaDoEvento, QWidget *pai) = 0;
};
