#pragma once

#include "core/security/TSessao.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"

#include <QComboBox>
#include <QTest>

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

    // The frame ticked and its entry beginning with the text chosen, as the user closes its list.
    static void Escolhe(TfraParametro *f, const QString &texto)
    {
        f->SetCarregando(true);
        f->SetFiltra(true);
        f->SetCarregando(false);
        f->dblcParametro()->hidePopup();
        const int i = f->dblcParametro()->findText(texto, Qt::MatchStartsWith);
        QVERIFY2(i >= 0, qPrintable(texto));
        f->dblcParametro()->setCurrentIndex(i);
        emit f->dblcParametro()->activated(i);
    }

    void Mostra(quint8 tipo)
    {
        parametros.TipoRelatChamado = tipo;
        form->SetTitulo(TiposDeRelatorio::DoTipo(tipo)->titulo);
        form->FormShow();
        form->show();
    }
};
