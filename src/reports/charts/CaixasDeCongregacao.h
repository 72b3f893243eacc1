#pragma once

#include "reports/charts/FiltrosDoGrafico.h"

// How the congregation boxes of the chart window answer a tick: which boxes
// follow, whether the organisation list shows, and which organisations it
// then offers. The state is the filter's own.
class CaixasDeCongregacao
{
public:
    enum class Caixa { Todos, Localmente, NenhumLocal, EmQualquer, NaIgreja, NaCongregacao };
    // The organisations the list offers.
    enum class Lista { Mantem, Congregacoes, Igrejas };

    explicit CaixasDeCongregacao(FiltrosDoGrafico::Congregacao &estado) : m_estado(estado) {}

    // Applies a tick or untick and tells how the list is to be filled.
    Lista Marca(Caixa caixa, bool marcada);
    bool Marcada(Caixa caixa) const;
    bool CincoHabilitadas() const { return !m_estado.todos; }
    bool ListaVisivel() const { return !m_estado.todos && (m_estado.naIgreja || m_estado.naCongregacao); }

private:
    FiltrosDoGrafico::Congregacao &m_estado;
};
