#pragma once

#include "core/security/TSessao.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/formRelatParamVertical.h"

#include <memory>

// The report-parameter window of a branch test: the branches registered on
// `ramos` before Cria, the window shown for one kind at a time as its menu
// item shows it (title, show).
struct JanelaDeParametros
{
    static inline const QString kNadaEncontrado = QStringLiteral(
        "O relatório selecionado não encontrou nenhum registro com os parâmetros escolhidos! Altere os parâmetros ou "
        "retire algum filtro e tente novamente.");

    ParametrosDosRelatorios parametros;
    RamosDeRelatorio ramos;
    std::unique_ptr<TfrmRelatParamVertical> form;

    // With the settings, the window takes the configured words.
    void Cria(TSessao &sessao, const TMainSettings *settings = nullptr)
    {
        form = std::make_unique<TfrmRelatParamVertical>(
            TfrmRelatParamVertical::Contexto{sessao, parametros, ramos, QStringLiteral("QUORVELLE"), {}, settings});
    }

    void Mostra(quint8 tipo)
    {
        parametros.TipoRelatChamado = tipo;
        form->SetTitulo(TiposDeRelatorio::DoTipo(tipo)->titulo);
        form->FormShow();
        form->show();
    }
};
