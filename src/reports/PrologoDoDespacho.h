#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

struct ParametrosDosRelatorios;

// What every "OK" of the report-parameter window does before the report's
// own branch: it remembers whether the age band and the period changed since
// the last "OK" (the people list and tree re-filter only then), sets the
// period's bounds and publishes the values the record filters read.
class PrologoDoDespacho
{
public:
    // The window's choices at "OK".
    struct Escolhas
    {
        bool faixaMarcada = false;
        int idadeInicial = 0;
        int idadeFinal = 0;
        bool periodoMarcado = false;
        bool periodoNaFolha = false;
        QDate inicio;
        QDate fim;
    };

    static void Executa(ParametrosDosRelatorios &p, const Escolhas &e, const QDateTime &agora);

private:
    // One memory (the age band or the period): whether it changed, given the
    // box and the text now; the stored text changes only on a second tick.
    static bool mudou(bool marcado, const QString &texto, QString &guardado, bool &estavaMarcado);
};
