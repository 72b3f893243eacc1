#pragma once

#include "reports/engine/VisualizacaoDeRelatorio.h"
#include "reports/turmas/ParametrosRelatTurmas.h"

#include <QString>
#include <QStringList>
#include <QVector>

class ClipboardService;
class JetConnection;
class MessageService;
class ProcessService;
class RamosDeRelatorio;
class TfraParametro;
class TfrmRelatParamVertical;
class TMainSettings;

// The dispatcher's branches of the class and cell reports: the attendance
// sheets, the attendance crosstab with its export, the statistics, the class
// lists and tree, the Sunday-school, magazine and cell reports. Each checks
// what its report needs (telling the user and opening the frame to choose
// it), reads its rows afresh and previews it, or says there is nothing to print.
class RamosDeTurmas
{
public:
    using Executor = VisualizacaoDeRelatorio::Executor;

    struct Servicos
    {
        Executor executa;
        ClipboardService *clipboard = nullptr;
        ProcessService *processos = nullptr;
        // Where the crosstab's spreadsheets are written.
        QString pastaDasPlanilhas;
    };

    static void Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Servicos servicos);

    // The report items that open no parameter window: the members in no
    // Sunday-school class and the members in no cell.
    struct ItemDireto
    {
        QStringList menu; // the submenus below "Relatórios"
        QString legenda;
        QString nome;
        QString permissao;
        bool celulas = false;
    };
    static QVector<ItemDireto> ItensDiretos(const TMainSettings &settings);
    static void ExecutaItemDireto(const ItemDireto &item, JetConnection &db, MessageService &mensagens,
                                  const TMainSettings &settings, const Executor &executa);
    // The window's choices as these reports read them.
    static ParametrosRelatTurmas Escolhas(const TfrmRelatParamVertical &form);
    // A required choice missing: the message, the frame ticked (unticked
    // first when reabre, so its list is read again), its list enabled and focused.
    static void Falta(TfraParametro &frame, TfrmRelatParamVertical &form, const QString &mensagem, bool reabre = false);

private:
    static void registraListasDePresenca(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s);
    static void registraTabelas(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s);
    static void registraEstatisticasETurmas(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s);
    static void registraEscolaBiblica(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s);
    static void registraCelulas(RamosDeRelatorio &ramos, const TMainSettings &settings, const Servicos &s);
};
