#pragma once

#include "tools/maintenance/DownloadHttps.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class MessageService;
class ProcessService;

// What Upfetcher does, without a window: it decides whether a newer version
// exists (on the principal station's folder for a secondary station, on the
// download server otherwise), fetches it, checks its signature against the
// release key, runs its setup program, records the new version, and
// otherwise starts the main program. Nothing is run unless its signature
// checks out; every run ends, with the main program started where it can be.
class TdmAtualizar
{
public:
    struct Contexto
    {
        MessageService *messages = nullptr;
        ProcessService *processes = nullptr;
        QString programFolder;                                 // ends with "/"
        QString pastaTemporaria;                               // empty: the system's
        std::function<void(bool)> mostraJanela;                // the window with its cancel button, for the download
        std::function<void(const QString &)> status;           // the status bar's text
        std::function<void(qint64, qint64)> progresso;         // the gauge: received of total
        std::function<void(bool)> animacao;                    // the busy picture on or off
    };

    explicit TdmAtualizar(Contexto contexto);
    ~TdmAtualizar();

    // The whole run; returns once it has ended.
    void FormCreate();
    void AtualizaPelaMaquinaPrincipal();
    void VerificaVersaoNoSite(const QString &remota);
    void InstalaAtualizacao(const QString &pacote);
    // "Cancelar atualização".
    void btnAbortarClick();

    // "1,50 MB de 50,00 MB", "512 bytes de 900 bytes".
    static QString TextoDoProgresso(qint64 recebidos, qint64 total);

    // The names of the update set and of the programs it starts.
    static QString Principal() { return QStringLiteral("quorvelle"); }
    static QString Financeiro() { return QStringLiteral("Fintrova"); }
    static QString Instalador() { return QStringLiteral("SetupQUORVELLE3"); }
    static QString TextoDaVersao() { return QStringLiteral("SetupQUORVELLE3.ini"); }
    static QString Pacote() { return QStringLiteral("SetupQUORVELLE3.zip"); }

private:
    void lePreferencias();
    void caminhoDaWeb();
    bool conectado();
    bool baixaPacote(const QString &pacote);
    bool falhaAoBaixar(const DownloadHttps::Retorno &r, const QString &url, bool comoNaoEncontrado);
    bool extraiInstalador(const QString &pacote);
    bool copiaVerificada(const QString &instalador, const QString &copia);
    QString pastaTemporaria() const;
    void gravaVersaoInstalada(const QString &versao, bool comPastaPrincipal);
    bool estacaoPrincipal() const;
    QString enderecoDe(const QString &arquivo) const;
    QString naPasta(const QString &arquivo) const { return m_ctx.programFolder + arquivo; }
    void iniciaPrincipal();
    void perguntaSeInicia(const QString &texto);
    void S(const QString &texto);

    Contexto m_ctx;
    std::unique_ptr<DownloadHttps> m_download;
    QString m_config;
    QString m_tipoEstacao;
    QString m_forma;
    QString m_caminhoPastaMaqPrincipal;
    QString m_iniRemoto;
    QString m_servidor;
    QStringList m_sitesDeConexao;
    QString m_chavePublica;
    // The folder keys as they stood at start, written back after the setup
    // program ran (it may have replaced the file); a missing key stays missing.
    QMap<QString, QString> m_pastas;
    QString m_versaoRemota;
    bool m_cancelou = false;
};
