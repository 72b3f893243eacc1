#pragma once

#include "core/db/JetRecordset.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/cartas/GeracaoDeCartas.h"
#include "reports/cartas/ModeloDeCarta.h"

#include <QPagedPaintDevice>

#include <functional>
#include <memory>
#include <optional>

class ClipboardService;
class ProcessService;
class TfrmRelatParamVertical;
class TMainSettings;
class TSessao;
class VariaveisDasCartas;
struct ParametrosDosRelatorios;

// "Mala Direta > Geração Automática de Documentos...": a template chosen,
// its variables checked and their questions asked, the people filtered on
// the report-parameter window (kind 55), then one letter per person made,
// saved in the working folder and/or printed, with the progress shown and
// the missing values listed. The launcher checks the kind's permission
// first: letters show a person's private data.
class GeracaoAutomaticaDeDocumentos
{
public:
    static constexpr quint8 kTipo = TiposDeRelatorio::kCartas;

    struct Contexto
    {
        TSessao &sessao;
        // Where the template chooser starts (none: the current folder).
        const TMainSettings *settings;
        ParametrosDosRelatorios &parametros;
        std::function<VariaveisDasCartas *()> variaveis;
        // The report-parameter window on kind 55, shown modally.
        std::function<void()> mostraParametros;
        ProcessService *processos = nullptr;
        ClipboardService *clipboard = nullptr;
        QString tituloDoPrograma;
    };

    // The printer of a run (null: the user cancelled); how the missing-values
    // list and the progress are shown (tests look at them in place).
    using EscolheImpressora = std::function<std::unique_ptr<QPagedPaintDevice>()>;
    using MostraFaltantes = std::function<void(const QString &texto)>;

    explicit GeracaoAutomaticaDeDocumentos(Contexto contexto);

    void SetEscolheImpressora(EscolheImpressora escolhe) { m_escolheImpressora = std::move(escolhe); }
    void SetMostraFaltantes(MostraFaltantes mostra) { m_mostraFaltantes = std::move(mostra); }
    void SetProgresso(std::function<bool(int, int, const QString &)> progresso) { m_progresso = std::move(progresso); }

    // The menu item.
    void Cartas1Click();
    // Kind 55's branch on "OK": the people read (none: the user is told and
    // the window stays) and kept with the options, the window closed.
    void Executa(TfrmRelatParamVertical &form);

    // The refused variables, and what the user is told of each.
    static const QStringList &Recusadas();
    static QString MensagemDeRecusa(const QString &variavel);
    // The last run's outcome (tests).
    const GeracaoDeCartas::Resultado &UltimoResultado() const { return m_resultado; }

private:
    struct Pedido
    {
        JetRecordset pessoas;
        QList<int> linhas;
        GeracaoDeCartas::Opcoes opcoes;
        bool abrirPasta = false;
    };

    bool abreModelo(const QString &caminho, VariaveisDasCartas &variaveis);
    void gera(VariaveisDasCartas &variaveis, Pedido pedido);
    std::unique_ptr<QPagedPaintDevice> impressora();
    void mostraFaltantes(const QStringList &faltantes);
    void abrePasta(const QString &pasta);

    Contexto m_ctx;
    EscolheImpressora m_escolheImpressora;
    MostraFaltantes m_mostraFaltantes;
    std::function<bool(int, int, const QString &)> m_progresso;
    QString m_caminhoDoModelo;
    ModeloDeCarta m_modelo;
    std::optional<Pedido> m_pedido;
    GeracaoDeCartas::Resultado m_resultado;
};
