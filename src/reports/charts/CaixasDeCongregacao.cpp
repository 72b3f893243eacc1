/*
 * Applies the ticks of the congregation boxes straight to the filter's state, held by reference,
 * and tells the window how to refill its list. Marca sets the ticked box first and then adjusts
 * the others, so that ticking one of the two boxes that show the list clears the other.
 */
#include "reports/charts/CaixasDeCongregacao.h"

namespace {

// The field of a box, in a state that may be read-only.
template<class Estado>
auto &campo(Estado &e, CaixasDeCongregacao::Caixa c)
{
    using Caixa = CaixasDeCongregacao::Caixa;
    switch (c) {
    case Caixa::Todos: return e.todos;
    case Caixa::Localmente: return e.localmente;
    case Caixa::NenhumLocal: return e.nenhumLocal;
    case Caixa::EmQualquer: return e.emQualquer;
    case Caixa::NaIgreja: return e.naIgreja;
    case Caixa::NaCongregacao: break;
    }
    // Stands after the switch so that every path returns a reference.
    return e.naCongregacao;
}

} // namespace

bool CaixasDeCongregacao::Marcada(Caixa c) const
{
    return campo(m_estado, c);
}

CaixasDeCongregacao::Lista CaixasDeCongregacao::Marca(Caixa c, bool marcada)
{
    campo(m_estado, c) = marcada;
    FiltrosDoGrafico::Congregacao &e = m_estado;
    switch (c) {
    case Caixa::Todos:
        // Ticking this box also ticks localmente, and unticking it unticks that one too; the other
        // four are cleared both ways.
        e.localmente = marcada;
        e.nenhumLocal = e.emQualquer = e.naIgreja = e.naCongregacao = false;
        e.codIgreja = 0;
        return Lista::Mantem;
    case Caixa::NaCongregacao:
    case Caixa::NenhumLocal:
        if (!marcada)
            return Lista::Mantem;
        // These two boxes may stand together, but neither with naIgreja or emQualquer. The chosen
        // code is dropped because the list gets other entries.
        e.naIgreja = false;
        e.emQualquer = false;
        e.codIgreja = 0;
        return Lista::Congregacoes;
    case Caixa::NaIgreja:
        if (!marcada)
            return Lista::Mantem;
        e.naCongregacao = false;
        e.codIgreja = 0;
        return Lista::Igrejas;
    case Caixa::EmQualquer:
        if (marcada)
            e.naCongregacao = false;
        [[fallthrough]];
    case Caixa::Localmente:
        // The code is kept only while a box that shows the list is ticked. With naCongregacao
        // ticked and code 7, ticking emQualquer clears both; with naIgreja ticked, the 7 stays.
        if (!e.naIgreja && !e.naCongregacao)
            e.codIgreja = 0;
        return Lista::Mantem;
    }
    return Lista::Mantem;
}
