#pragma once

#include <QDate>
#include <QString>

// What choosing a status does to a task's percentage done and to its actual
// start and end: a task not started, put off or rejected has done nothing, a
// finished one all of it; starting it dates its start today, finishing it its
// end. The actual dates are never typed: only the status sets them.
class ProgressoTarefa
{
public:
    struct Progresso
    {
        int percentual = 0;
        QDate inicioEfetivo;
        QDate fimEfetivo;
    };

    static Progresso AoEscolherStatus(const QString &status, const Progresso &atual, const QDate &hoje);
    // The percentage as a task keeps it: 0 to 100, in steps of 10.
    static int PercentualValido(int valor);
};
