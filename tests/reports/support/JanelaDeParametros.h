#pragma once

#include "core/security/TSessao.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/formRelatParamVertical.h"

#include <memory>

// The report-parameter window of a branch test: the branches registered on
// `ramos` before Cria, the window shown for one kind at a time.
struct JanelaDeParametros
{
    ParametrosDosRelatorios parametros;
    RamosDeRelatorio ramos;
    std::unique_ptr<TfrmRelatParamVertical> form;

    void Cria(TSessao &sessao)
    {
        form = std::make_unique<TfrmRelatParamVertical>(
            TfrmRelatParamVertical::Contexto{sessao, parametros, ramos, QStringLiteral("QUORVELLE"), {}});
    }

    void Mostra(quint8 tipo)
    {
        parametros.TipoRelatChamado = tipo;
        form->SetTitulo(TiposDeRelatorio::DoTipo(tipo)->titulo);
        form->FormShow();
        form->show();
    }
};
