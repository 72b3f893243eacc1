/*
 * Turns the window's choices into the shared parameters: Executa reduces the age band and the
 * period to texts, lets mudou compare them with the remembered ones, then publishes bounds and
 * flags.
 */
#include "reports/PrologoDoDespacho.h"

#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"
#include "reports/ParametrosDosRelatorios.h"

bool PrologoDoDespacho::mudou(bool marcado, const QString &texto, QString &guardado, bool &estavaMarcado)
{
    // Unticking counts as a change once. From an empty memory, "18/30" ticked at three runs gives
    // true, true, false; unticked at the next two it gives true, then false.
    bool mudou = estavaMarcado;
    if (marcado) {
        // A box ticked only now is a change even with the old text; the
        // text is compared (and kept) from the second ticked "OK" on.
        mudou = true;
        if (estavaMarcado) {
            mudou = texto != guardado;
            guardado = texto;
        }
    }
    estavaMarcado = marcado;
    return mudou;
}

void PrologoDoDespacho::Executa(ParametrosDosRelatorios &p, const Escolhas &e, const QDateTime &agora)
{
    const QString faixa = QString::number(e.idadeInicial) + QLatin1Char('/') + QString::number(e.idadeFinal);
    p.MudouFaixaEtariaAniv = mudou(e.faixaMarcada, faixa, p.FaixaEtariaAniv, p.FaixaEtariaAnivChecked);
    const QString periodo = PeriodoDeAniversario::Texto(e.inicio, e.fim);
    p.MudouPeriodoAniv = mudou(e.periodoMarcado, periodo, p.PeriodoAniv, p.PeriodoAnivChecked);

    const QDateTime inicio = StoredDate::wallClock(e.inicio);
    const QDateTime fim = PeriodoDeAniversario::FimDoDia(e.fim);
    // An unticked box leaves the last ticked period in DataInicial and DataFinal, while the
    // birthday bounds below are replaced on each run.
    if (e.periodoMarcado) {
        p.DataInicial = inicio;
        p.DataFinal = fim;
    }
    p.DataHoraAtual = agora;
    p.DataInicialAniv = inicio;
    p.DataFinalAniv = fim;
    p.IdadeInicialFiltro = e.idadeInicial;
    p.IdadeFinalFiltro = e.idadeFinal;
    p.FiltraFaixaFiltro = e.faixaMarcada;
    p.FiltraPeriodoFiltro = e.periodoMarcado && e.periodoNaFolha;
}
