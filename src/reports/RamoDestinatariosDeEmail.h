#pragma once

#include "core/interfaces/EscolhaDeDestinatarios.h"

class RamosDeRelatorio;
struct CriteriosDePessoas;
struct ParametrosDosRelatorios;

// "Destinatários de e-mail": the people panel and the team frame choose the
// registered recipients of an e-mail. "OK" keeps the statement of the
// chosen people (every value bound) and closes the window; the age band and
// the birthday period, which no statement tests, travel beside it as a test
// of each row's birth date.
class RamoDestinatariosDeEmail
{
public:
    static constexpr quint8 kTipo = 29;

    static void Registra(RamosDeRelatorio &ramos, ParametrosDosRelatorios &parametros);
    // The people of the criteria, with the columns the composer reads.
    static EscolhaDeDestinatarios::Consulta Sql(const CriteriosDePessoas &c);
    // The age band and birthday period published at the last "OK".
    static std::function<bool(const QDate &nascimento)> Aceita(const ParametrosDosRelatorios &p);
};
