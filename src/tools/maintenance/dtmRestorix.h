#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class AtomicFileWriter;
class MessageService;

// What Restorix does, without a window: it puts back the database copy or
// the documents archive of a backup set made by the main program, keeps the
// lines of its log and saves them in "Restore.log". The live database goes
// back only while no station holds it open and only from a copy that passes
// SQLite's integrity check; the former file is always kept beside it as
// "QuorvelleBad.mdb". The archive is extracted without leaving its target.
class TdmRestorix
{
public:
    struct Contexto
    {
        MessageService *messages = nullptr;
        QString programFolder;                            // ends with "/"
        std::function<void(const QString &)> linhaDoLog;  // a line added to the log pane
        std::function<void()> logLimpo;                   // the log pane was emptied
        std::function<void(const QString &)> status;      // the status bar's text (empty clears it)
        std::function<void()> processaEventos;            // lets the window repaint
    };

    explicit TdmRestorix(Contexto contexto);

    // Reads the settings; false, after its message, when the settings file
    // cannot be used (the window then closes).
    bool FormCreate();

    void actRestoreBDExecute();
    void actRestoreArquivosExecute();
    void RestauraBD();
    void RestauraArquivos();
    // The archive's report of one entry: code 0 counts one extracted file,
    // any other code is shown as an error.
    void ZipMaster1Message(int code, const QString &text);

    const QStringList &Log() const { return m_log; }
    const QString &BancoDeDados() const { return m_caminho; }
    int ArquivosExtraidos() const { return m_extraidos; }

    // The folder of "Restore.log": the chord-chart folder up to its first
    // "Arquivos" (empty, the current folder, when it holds none).
    static QString PastaDoLog(const QString &pastaHarmonias);
    // The folder the documents archive names its entries under: the one that
    // holds the chord-chart folder, as the backup writes it.
    static QString PastaDosDocumentos(const QString &pastaHarmonias);
    // "1 arquivo foi extraído!", "3 arquivos foram extraídos!".
    static QString TextoDaContagem(int arquivos);

private:
    bool restauraBanco(const QString &copia);
    bool bancoLivre();
    bool copiaParaTemporario(const QString &copia, AtomicFileWriter &destino);
    bool guardaAnterior(const QString &anterior);
    bool interrompe(const QString &texto, bool mostra = true);
    QString escolhePastaDeDestino(const QString &arquivoZip);
    void extrai(const QString &arquivoZip, const QString &destino, bool sobrescreve);
    void SalvaLog();
    void LimpaLog();
    void L(const QString &line);
    void S(const QString &text);
    void M(const QString &text);

    Contexto m_ctx;
    QString m_pastaHarmonias;
    QString m_localBackUp;
    QString m_caminho;
    QStringList m_log;
    int m_extraidos = 0;
};
