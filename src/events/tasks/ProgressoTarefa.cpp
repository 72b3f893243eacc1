/*
 * Works out a task's percentage and actual dates from its status, and rounds percentages to tens.
 */
#include "events/tasks/ProgressoTarefa.h"

#include <QtGlobal>

ProgressoTarefa::Progresso ProgressoTarefa::AoEscolherStatus(const QString &status, const Progresso &atual,
                                                             const QDate &hoje)
{
    Progresso p = atual;
    // An empty or unlisted status leaves the progress as it was.
    const QChar c = status.isEmpty() ? QChar() : status.at(0);
    if (c == QLatin1Char('N') || c == QLatin1Char('R')) {
        p.percentual = 0;
        p.inicioEfetivo = QDate();
        p.fimEfetivo = QDate();
    } else if (c == QLatin1Char('A')) {
        p.inicioEfetivo = hoje;
        p.fimEfetivo = QDate();
    } else if (c == QLatin1Char('D')) {
        p.percentual = 0;
        p.fimEfetivo = QDate();
    } else if (c == QLatin1Char('C')) {
        p.percentual = 100;
        p.fimEfetivo = hoje;
    }
    return p;
}

int ProgressoTarefa::PercentualValido(int valor)
{
    // Rounds half up before limiting: 44 gives 40, 45 gives 50, and 130 is held at 100.
    return qBound(0, (valor + 5) / 10 * 10, 100);
}
