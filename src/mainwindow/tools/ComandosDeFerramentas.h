#pragma once

#include <QString>

class ClipboardService;
class ProcessService;
class TSessao;

// The tool commands of the main window's menus that open other programs and
// folders or rewrite stored data. The commands that rewrite data check a
// permission and do all their work in one transaction.
class ComandosDeFerramentas
{
public:
    struct Contexto
    {
        explicit Contexto(TSessao &s) : sessao(s) {}

        TSessao &sessao;
        ProcessService *processes = nullptr;
        ClipboardService *clipboard = nullptr;
        QString programFolder;  // ends with "/"
    };

    static constexpr const char *kFintrova = "Fintrova";
    static constexpr const char *kAssistenciaRemota = "AssistenciaRemotaQUORVELLE";

    explicit ComandosDeFerramentas(Contexto contexto) : m_ctx(std::move(contexto)) {}

    // "Controle Financeiro": starts the finance program of the program folder.
    bool actControlePagtosExecute();
    // "Solicitar Assistência Remota".
    bool SolicitarAssistenciaRemota();
    // "Abrir Pasta de Fotos" and "Abrir Pasta de Modelos de Cartas e
    // Documentos": the folder with the file manager, failures not shown.
    bool AbrePasta(const QString &pasta);
    // "CPFs e CNPJs": re-validates every stored number in one transaction.
    bool CPFseCNPJs();
    // "Leituras": the texts of the readings from "KTV<number>.rtf" files of
    // the folder the user picks, in one transaction. Returns how many
    // readings took a text, -1 when nothing was written.
    int ImportaTextosDasLeituras();

private:
    bool iniciaPrograma(const char *nome, const QString &ausente);
    bool pode(const QString &processo) const;

    Contexto m_ctx;
};
