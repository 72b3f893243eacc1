#pragma once

#include "reports/RelatorioDeLinhas.h"
#include "reports/eventos/ParametrosRelatEventos.h"

// What every event, team, song and agenda report holds: the rows its
// choices select.
class RelatorioDeEventos : public RelatorioDeLinhas
{
public:
    virtual void Abre(const ParametrosRelatEventos &parametros) = 0;

protected:
    using RelatorioDeLinhas::RelatorioDeLinhas;

    // A record-filter test: passes when the box is not ticked or the value is the code.
    static bool Igual(bool filtra, const QVariant &valor, int codigo)
    {
        return !filtra || (!valor.isNull() && valor.toInt() == codigo);
    }
    // The performers of each song, and those of the whole event (functions
    // of kinds 1 to 3) under every programme item of it: one selection made
    // over both sources (X the performer, A the item, E the event), united.
    using Selecao = std::function<QString(const QString &de, const QString &condicao)>;
    static QString ParticipantesDasMusicas(const Selecao &selecao);
    // The event-type and event tests, by the row's CodTipoEvento and Codigo.
    static bool DoEventoEscolhido(const QVariantMap &linha, const ParametrosRelatEventos &p)
    {
        return Igual(p.FiltraPorTipoEvento, linha.value(QStringLiteral("CodTipoEvento")), p.ParamCodTipoEvento)
               && Igual(p.FiltraPorEvento, linha.value(QStringLiteral("Codigo")), p.ParamCodEvento);
    }
};
