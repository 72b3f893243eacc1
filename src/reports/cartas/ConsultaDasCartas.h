#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class JetRecordset;
struct CriteriosDePessoas;
struct ParametrosDosRelatorios;

// The people of a run of letters: one person type (physical when the
// window's "Pessoa Física" is ticked, legal otherwise), the members of the
// team chosen, the conditions of the people panel, by name, every value
// bound; then the age band and birthday period the statement cannot test.
class ConsultaDasCartas
{
public:
    struct Sql
    {
        QString texto;
        QVariantMap valores;
    };

    // cabecalho: the person statement up to its conditions (Participantes as "P").
    static Sql Monta(const QString &cabecalho, const CriteriosDePessoas &c);
    // The rows of the result that the age band and birthday period published
    // at the last "OK" accept, in their order.
    static QList<int> Aceitas(const JetRecordset &pessoas, const ParametrosDosRelatorios &p);
};
