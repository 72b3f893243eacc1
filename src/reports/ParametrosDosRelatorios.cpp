/*
 * Resets the report parameters from one timestamp, so DataHoraAtual, ParamDataInic and
 * ParamDataFim start out equal and the listed codes become kNenhum.
 */
#include "reports/ParametrosDosRelatorios.h"

void ParametrosDosRelatorios::ResetaParamsRelat(const QDateTime &agora)
{
    DataHoraAtual = agora;
    for (int *codigo : {&ParamCodParticipante, &ParamCodEquipe, &ParamCodFuncao, &ParamCodEvento, &ParamCodTipoEvento,
                        &ParamCodRecTecnico, &ParamCodTipoRecTec, &ParamCodMusica})
        *codigo = kNenhum;
    ParamTema.clear();
    ParamDataInic = agora;
    ParamDataFim = agora;
}
