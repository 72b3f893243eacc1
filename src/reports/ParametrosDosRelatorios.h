#pragma once

#include "mainwindow/homelist/PeopleListFilter.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// The report-parameter context: the blackboard between the report-parameter
// window and the reports. It holds the kind being launched, the codes, flags
// and dates the window's frames chose, the memory of the age band and period
// of the last "OK", the values the dispatcher publishes for the record
// filters, the statements of the people and recipient filters and the
// captions of the attendance statistics. One lives for the whole run, owned
// by the reports; -9999 means no choice. The age band and the birthday
// period published for the record filters elsewhere (`IdadeInicialFiltro`,
// `IdadeFinalFiltro`, `FiltraFaixaFiltro`, `FiltraPeriodoFiltro`,
// `DataInicialAniv`, `DataFinalAniv`) are the people list's filter itself.
struct ParametrosDosRelatorios : PeopleListFilter
{
    static constexpr int kNenhum = -9999;

    quint8 TipoRelatChamado = 0;

    int ParamCodParticipante = kNenhum;
    int ParamCodEquipe = kNenhum;
    int ParamCodFuncao = kNenhum;
    int ParamCodTipoFuncao = kNenhum;
    int ParamCodEvento = kNenhum;
    int ParamCodTipoEvento = kNenhum;
    int ParamCodRecTecnico = kNenhum;
    int ParamCodTipoRecTec = kNenhum;
    int ParamCodGrupoRecTec = kNenhum;
    int ParamCodMusica = kNenhum;
    QString ParamTema; // themes are keyed by their text; empty: none
    QDateTime ParamDataInic;
    QDateTime ParamDataFim;
    // The team-type letters ticked (M, L, D, ...), as the team reports read them.
    QString ParamFiltroTiposEquipe;

    bool FiltraPorParticipante = false;
    bool FiltraPorEquipe = false;
    bool FiltraPorFuncao = false;
    bool FiltraPorTipoFuncao = false;
    bool FiltraPorTipoEvento = false;
    bool FiltraPorTema = false;
    bool FiltraPorMusica = false;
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

    // The window's period at the last "OK" with its box ticked: the start
    // day at 00:00 and the end day at its last instant.
    QDateTime DataInicial;
    QDateTime DataFinal;

    // Published by the dispatcher for the record filters elsewhere, with the age band and period.
    QDateTime DataHoraAtual;

    // The statement (and its values) that selects the e-mail recipients.
    QString SQLFiltraDestinatarios;
    QVariantMap ParametrosFiltraDestinatarios;

    // The captions of the attendance statistics, set by its two menu items.
    QString VinculoEquipeRelatEstatPres;
    QString InicioNaEquipeRelatEstatPres;
    QString TotalEventosRelatEstatPres;
    QString TotalEventosNaEquipeRelatEstatPres;

    // At every show of the window: the codes of the last run are forgotten
    // and the period parameters start at the current time. The
    // qualification type, the resource group, the team types and the flags
    // keep their values (unticking the frames clears the flags).
    void ResetaParamsRelat(const QDateTime &agora);
};
