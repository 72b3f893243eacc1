#pragma once

#include <QDate>

struct ParametrosDosRelatorios;

// The record test of the letters' recipients (cdsFiltraCartas), driven by
// what the dispatcher publishes: the age band and the birthday period of
// the report-parameter window's last run.
class FiltroDeCartas
{
public:
    static constexpr int kSemIdade = -9999;

    // The age in whole years on the given day; kSemIdade without a birth date.
    static int Idade(const QDate &nascimento, const QDate &hoje);
    static bool Aceita(const ParametrosDosRelatorios &p, const QDate &nascimento, int idade);
};
