#pragma once

#include <QDate>
#include <QString>

// What a resource report is asked for: the filter boxes of the parameter
// form, the values chosen in them and the letter sets of the resource
// states. A ticked box with nothing chosen carries -9999, which no row has.
struct ParametrosRelatRecursos
{
    static constexpr int kNenhum = -9999;

    bool FiltraPorPeriodo = false;
    QDate DataInicial;
    QDate DataFinal;

    bool FiltraPorTipoEvento = false;
    int ParamCodTipoEvento = kNenhum;
    bool FiltraPorEvento = false;
    int ParamCodEvento = kNenhum;

    bool FiltraPorGrupoRecTec = false;
    int ParamCodGrupoRecTec = kNenhum;
    bool FiltraPorTipoRecTec = false;
    int ParamCodTipoRecTec = kNenhum;
    bool FiltraPorRecTec = false;
    int ParamCodRecTecnico = kNenhum;

    // "S" for "Fora de uso", "N" for "Em uso"; "S" for "Nec. Manutenção",
    // "N" for "Perfeito". The form keeps at least one letter in each.
    QString EstadosDoRecurso = QStringLiteral("SN");
    QString Manutencao = QStringLiteral("SN");
};
