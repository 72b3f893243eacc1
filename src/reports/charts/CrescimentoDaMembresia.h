#pragma once

#include "reports/charts/ConstrucaoDoGrafico.h"
#include "reports/charts/FiltrosDoGrafico.h"

class JetConnection;

// The growth of the membership over the window's period, month by month or
// year by year: admissions and dismissals (movements of this church, not
// external ones), their difference, and the running number of members from
// the number the period started with.
class CrescimentoDaMembresia
{
public:
    struct Opcoes
    {
        bool anual = true;
        bool apenasAtivos = false;
        bool admissoes = true;
        bool demissoes = true;
        bool diferenca = true;
        bool crescimento = true;
    };

    struct Series
    {
        int valorInicial = 0;
        QVector<PontoDoGrafico> admissoes, demissoes, diferenca, crescimento;
    };

    // The movements of the period counted by direction, month (or year).
    static ConsultaDoGrafico Movimentos(const FiltrosDoGrafico &f, bool anual);
    // Today's members, less the admissions of the period, plus its dismissals.
    static ConsultaDoGrafico ValorInicial(const FiltrosDoGrafico &f, bool apenasAtivos);

    // From the counted rows (Sentido, Ano, Mes, Valor) to the four series;
    // a month (year) without movements has no point in any of them.
    static Series Monta(const QVector<QVariantList> &movimentos, int valorInicial, bool anual);
    static Series Le(JetConnection &db, const FiltrosDoGrafico &f, const Opcoes &opcoes);

    // " (Valor inicial = n membros)", with one member in the singular and
    // nothing for none.
    static QString SufixoDoTitulo(int valorInicial);
};
