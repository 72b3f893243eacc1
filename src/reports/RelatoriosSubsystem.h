#pragma once

#include "core/interfaces/EscolhaDeDestinatarios.h"
#include "core/interfaces/FiltragemDeTarefas.h"
#include "core/interfaces/ImpressaoDoHistoricoPessoal.h"
#include "core/services/ClipboardService.h"
#include "mainwindow/registry/Subsystem.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"

#include <functional>
#include <memory>

class GeracaoAutomaticaDeDocumentos;
class PeopleTreeModule;
class ProcessService;
class VariaveisDasCartas;
class QDialog;
class QMenu;
class RamoFiltragemDePessoas;
class TfrmRelatParamVertical;
class TMainSettings;
class TSessao;

// The reports in the main window: the items of the "Relatórios" menu, each
// checking its permission and opening the one report-parameter window for
// its kind; the dispatcher's branches of every report family; and the task
// editor's filter, which the same window chooses as "Filtragem de Tarefas",
// and the e-mail composer's registered recipients ("Destinatários de e-mail").
class RelatoriosSubsystem : public Subsystem,
                            public FiltragemDeTarefas,
                            public EscolhaDeDestinatarios,
                            public ImpressaoDoHistoricoPessoal
{
    Q_OBJECT

public:
    // How a help page under the program folder is opened.
    explicit RelatoriosSubsystem(std::function<void(const QString &pagina)> abreAjuda);
    ~RelatoriosSubsystem() override;

    void Registra(RegistrationPoints &pontos) override;
    // The people tree whose "Filtra..." and "Muda Filtro..." the people filter answers.
    void SetArvoreDePessoas(PeopleTreeModule *arvore) { m_arvoreDePessoas = arvore; }
    // How the spreadsheets the reports write are opened.
    void SetProcessos(ProcessService *processos) { m_processos = processos; }
    // The template variables the letters fill ("Geração Automática de
    // Documentos..." is offered once they are set, with the opening of their
    // working folder through the processes set before).
    void SetCartas(std::function<VariaveisDasCartas *()> variaveis) { m_variaveisDasCartas = std::move(variaveis); }
    // Null until SetCartas and Prepara.
    GeracaoAutomaticaDeDocumentos *Cartas() const { return m_cartas.get(); }
    // The session the window works in, the settings that name its words, and
    // the subsystem's own branch (the task filter).
    void Prepara(TSessao &sessao, const TMainSettings *settings = nullptr);
    // The items of the built reports in their submenus of the main window's
    // "Relatórios" and "Mala Direta".
    void ColocaMenus(QMenu &relatorios, QMenu *malaDireta = nullptr);
    // What a report item does: its permission, then the window for its kind.
    void Lanca(quint8 tipo);

    // The launch of a report kind: the window (made on first use and kept)
    // laid out for the kind, with the report's title on its sheet.
    void MostraParametros(quint8 tipo, const QString &titulo);
    std::optional<CondicoesDeTarefas> EscolheCondicoes(bool naPaginaDoEvento, QWidget *pai) override;
    std::optional<Consulta> EscolheDestinatarios(QWidget *pai) override;
    // The personal history previewed as a report.
    void MontaHistoricoPessoal(int pessoa, const QString &nome) override;

    ParametrosDosRelatorios &Parametros() { return m_parametros; }
    RamosDeRelatorio &Ramos() { return m_ramos; }
    // Null before Prepara.
    TfrmRelatParamVertical *Formulario();
    // How the window is shown modally (tests answer it in place).
    void SetExecutor(std::function<int(QDialog &)> executor) { m_executor = std::move(executor); }

private:
    QMenu *submenu(QMenu &raiz, const QStringList &caminho);
    void colocaItensDiretos(QMenu &relatorios);
    void preparaLegendasDeEstatistica(quint8 tipo);
    bool permite(quint8 tipo) const;
    void registraCartas();
    void mostra(const QString &titulo);

    std::function<void(const QString &)> m_abreAjuda;
    std::function<int(QDialog &)> m_executor;
    TSessao *m_sessao = nullptr;
    const TMainSettings *m_settings = nullptr;
    ParametrosDosRelatorios m_parametros;
    RamosDeRelatorio m_ramos;
    SystemClipboard m_areaDeTransferencia;
    std::unique_ptr<TfrmRelatParamVertical> m_form;
    PeopleTreeModule *m_arvoreDePessoas = nullptr;
    ProcessService *m_processos = nullptr;
    std::unique_ptr<RamoFiltragemDePessoas> m_filtragemDePessoas;
    std::function<VariaveisDasCartas *()> m_variaveisDasCartas;
    std::unique_ptr<GeracaoAutomaticaDeDocumentos> m_cartas;
    std::optional<CondicoesDeTarefas> m_condicoes;
};
