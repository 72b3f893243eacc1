#include "reports/ParametrosDosRelatorios.h"

void ParametrosDosRelatorios::ResetaParamsRelat(const QDateTime &agora)
{
    DataHoraAtual = agora;
    for (int *codigo : {&ParamCodParticipante, &ParamCodEvento, &ParamCodTipoEvento, &ParamCodRecTecnico,
                        &ParamCodTipoRecTec})
        *codigo = kNenhum;
    ParamDataInic = agora;
    ParamDataFim = agora;
}
