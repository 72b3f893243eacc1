#pragma once

#include "core/services/AppServices.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class TMainSettings;
class TSessao;

// The backup set of the church: a dated folder under the backup location
// with a copy of the database, of both settings files and an archive of the
// document folders, and the log of the run beside the program's documents.
// It knows no widget: the main window shows the log, the status text and
// the page through the callbacks of its context.
class BackUpQuorvelle
{
public:
    struct Contexto
    {
        Contexto(TSessao &s, TMainSettings &settings) : sessao(s), settings(settings) {}

        TSessao &sessao;
        TMainSettings &settings;
        AppServices services;
        QString localIniPath;   // the program folder's "Quorvelle.ini"
        QString sharedIniPath;  // the shared settings file located at start-up
        std::function<void(const QString &)> linhaDoLog;  // a line added to the on-screen log
        std::function<void()> logLimpo;                   // the on-screen log was cleared
        std::function<void(const QString &)> status;      // the status bar's text (empty clears it)
        std::function<void()> mostraPagina;               // shows the page of the log
        std::function<void()> processaEventos;            // lets pending window work run
    };

    explicit BackUpQuorvelle(Contexto contexto);

    // Database, a line of hyphens, then the files, and the log saved.
    void BackUpAmbos();
    // True only when the database copy was written and its date recorded.
    bool BackUpBD();
    // True only when the archive was written.
    bool BackUpArquivos();
    void SalvaLogBackUp();
    void LimpaLog();

    const QStringList &Log() const { return m_log; }
    // The dated folder of this run ("<LocalBackUp>/2026-12-31 14-05"),
    // named at the first backup and kept until the program ends.
    QString PastaDoBackUp();
    // The archive component's report: code 0 is one archived file.
    void ZipMaster1Message(int code, const QString &text);
    int ArquivosIncluidos() const { return m_arquivosIncluidos; }

    // Where the log file of a chord-chart folder goes.
    static QString CaminhoDoLog(const QString &pastaHarmonia);
    static QString NomeDaPastaDoBackUp(const QDateTime &when);

private:
    bool testaUnidade(const QString &b);
    bool copiaIni(const QString &source, const QString &folder, const QString &name);
    bool copiaBanco(const QString &s);
    bool excluiAntigo(const QString &d);
    bool gravaDataDoBackUp(const QDateTime &stamp);
    void terminaBackUpBD();
    bool compactaArquivos(const QString &root, const QString &zipFile);
    void L(const QString &line);
    void S(const QString &text);
    void M(const QString &text);

    Contexto m_ctx;
    QStringList m_log;
    QString m_pastaDoBackUp;
    int m_arquivosIncluidos = 0;
};
