#pragma once

#include <QDateTime>
#include <QString>

// The blackboard between the report-parameter window and the reports: the
// kind being launched, the codes, flags and dates the window's frames chose,
// the memory of the age band and period of the last "OK", and the values the
// dispatcher publishes for the record filters. -9999 means no choice.
struct ParametrosDosRelatorios
{
    static constexpr int kNenhum = -9999;

    quint8 TipoRelatChamado = 0;

    int ParamCodParticipante = kNenhum;
    int ParamCodEvento = kNenhum;
    int ParamCodTipoEvento = kNenhum;
    int ParamCodRecTecnico = kNenhum;
    int ParamCodTipoRecTec = kNenhum;
    int ParamCodGrupoRecTec = kNenhum;
    QDateTime ParamDataInic;
    QDateTime ParamDataFim;

    bool FiltraPorParticipante = false;
    bool FiltraPorTipoEvento = false;
    bool FiltraPorPeriodo = false;
    bool FiltraPorGrupoRecTec = false;
    bool FiltraPorTipoRecTec = false;
    bool FiltraPorRecTec = false;

    // The age band and the period at the last "OK", and whether they changed then.
    QString FaixaEtariaAniv;
    bool FaixaEtariaAnivChecked = false;
    bool MudouFaixaEtariaAniv = false;
    QString PeriodoAniv;
    bool PeriodoAnivChecked = false;
    bool MudouPeriodoAniv = false;
    QDateTime DataInicialAniv;
    QDateTime DataFinalAniv;

    // The window's period at the last "OK" with its box ticked: the start
    // day at 00:00 and the end day at its last instant.
    QDateTime DataInicial;
    QDateTime DataFinal;

    // Published by the dispatcher for the record filters elsewhere.
    int IdadeInicialFiltro = 0;
    int IdadeFinalFiltro = 0;
    bool FiltraFaixaFiltro = false;
    bool FiltraPeriodoFiltro = false;
    QDateTime DataHoraAtual;

    // At every show of the window: the codes of the last run are forgotten,
    // the period parameters start at the current time. The resource group
    // and the flags keep their values (unticking the frames clears the flags).
    void ResetaParamsRelat(const QDateTime &agora);
};
