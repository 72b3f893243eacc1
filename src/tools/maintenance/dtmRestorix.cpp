/*
 * Restores from a backup set either the database file or the documents archive. Each menu action
 * empties the log and asks for the source, and the work then leaves its lines in m_log, which
 * SalvaLog writes to disk at the end. FormCreate has to succeed first, because it fills the
 * folders and the database path that the other methods read. The window is reached only through
 * the callbacks of the context and the message service. A step of the database restore that fails
 * ends in interrompe, which logs the reason and hands back the false that stops the sequence.
 */
#include "tools/maintenance/dtmRestorix.h"

#include "core/db/JetLockFile.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/helpers/HourglassCursor.h"
#include "core/services/MessageService.h"
#include "core/settings/LocalSettings.h"
#include "tools/maintenance/ExtracaoSegura.h"
#include "tools/maintenance/VerificacaoDoBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

const QString kAnterior = QStringLiteral("QuorvelleBad.mdb");
const QString kLog = QStringLiteral("Restore.log");
const QString kInterrompida = QStringLiteral("Restauração interrompida!");

QString q(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// An empty folder gives the bare name, which is then relative to the current directory. Otherwise
// cleanPath folds the doubled slash, so "/q/" and "Restore.log" give "/q/Restore.log".
QString junta(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : QDir::cleanPath(folder + QLatin1Char('/') + name);
}

} // namespace

TdmRestorix::TdmRestorix(Contexto contexto) : m_ctx(std::move(contexto)) {}

// The line is kept in m_log even when no callback is set, since SalvaLog writes the file from that
// list and not from the pane.
void TdmRestorix::L(const QString &line)
{
    m_log << line;
    if (m_ctx.linhaDoLog)
        m_ctx.linhaDoLog(line);
}

void TdmRestorix::S(const QString &text)
{
    if (m_ctx.status)
        m_ctx.status(text);
    // The restore runs without returning to the event loop, so the new text would not be painted
    // until the end if events were not processed here.
    if (m_ctx.processaEventos)
        m_ctx.processaEventos();
}

void TdmRestorix::M(const QString &text)
{
    m_ctx.messages->ShowMessage(text);
}

void TdmRestorix::LimpaLog()
{
    m_log.clear();
    if (m_ctx.logLimpo)
        m_ctx.logLimpo();
}

// The file is tested before LocalSettings is built, so that a missing file and an unreadable one
// get different messages. On false the three paths stay as they were, empty at the first call.
bool TdmRestorix::FormCreate()
{
    const ProgramFolder folder(m_ctx.programFolder);
    const QFileInfo arquivo(folder.LocalSettingsPath());
    if (!arquivo.isFile()) {
        M(QStringLiteral("Arquivo de inicialização não encontrado!"));
        return false;
    }
    if (!arquivo.isReadable()) {
        M(QStringLiteral("Falha ao carregar arquivo de inicialização!"));
        return false;
    }
    const LocalSettings local(folder, SettingsReader::Restorix);
    m_pastaHarmonias = local.Harmonias();
    m_localBackUp = local.LocalBackUp();
    m_caminho = local.Caminho();
    return true;
}

QString TdmRestorix::PastaDoLog(const QString &pastaHarmonias)
{
    // The search is case-sensitive and the slash before the match is kept: "/q/Arquivos/Harmonias"
    // gives "/q/".
    const int at = pastaHarmonias.indexOf(QLatin1String("Arquivos"));
    return at < 0 ? QString() : pastaHarmonias.left(at);
}

QString TdmRestorix::PastaDosDocumentos(const QString &pastaHarmonias)
{
    // With "/q/Arquivos/Harmonias" this gives "/q/Arquivos/". The result is empty both when the
    // name is absent and when the path begins with it, and RestauraArquivos refuses to go on in
    // either case.
    const int at = pastaHarmonias.indexOf(QLatin1String("Harmonias"));
    return at < 0 ? QString() : pastaHarmonias.left(at);
}

QString TdmRestorix::TextoDaContagem(int arquivos)
{
    return QString::number(arquivos)
           + (arquivos == 1 ? QStringLiteral(" arquivo foi extraído!") : QStringLiteral(" arquivos foram extraídos!"));
}

// Whether the file was written is told only in a message and not in the log, whose lines have
// already been joined by then. The status text is cleared last, once the user has closed that
// message.
void TdmRestorix::SalvaLog()
{
    const QString target = junta(PastaDoLog(m_pastaHarmonias), kLog);
    QFile::remove(target);
    QByteArray text;
    for (const QString &line : std::as_const(m_log))
        text += line.toUtf8() + '\n';
    if (AtomicFileWriter::WriteFile(target, text))
        M(QStringLiteral("O log de restauração foi gravado em %1.").arg(q(target)));
    else
        M(QStringLiteral("Não foi possível gravar o log de restauração em %1.").arg(q(target)));
    S(QString());
}

// The result is always false, so that a caller can log, show and leave in one return statement.
// The text enters the log whether or not it is shown, and the closing line follows it after the
// message.
bool TdmRestorix::interrompe(const QString &texto, bool mostra)
{
    L(texto);
    if (mostra)
        M(texto);
    L(kInterrompida);
    return false;
}

// ------------------------------------------------------------ database

void TdmRestorix::actRestoreBDExecute()
{
    LimpaLog();
    RestauraBD();
}

void TdmRestorix::RestauraBD()
{
    const QString copia = m_ctx.messages->OpenFileName(QStringLiteral("Procurando arquivo QuorvelleBkp.mdb"),
                                                       junta(m_localBackUp, QStringLiteral("QuorvelleBkp.mdb")),
                                                       QStringLiteral("MDB Files (*.MDB *.mdb)"));
    // A cancelled dialog ends here, before any status text, and no log file is written.
    if (copia.isEmpty())
        return;
    {
        // The inner block destroys the hourglass before SalvaLog shows its message.
        HourglassCursor hourglass;
        S(QStringLiteral("Recuperando o banco de dados..."));
        // The result is not needed here: on each path restauraBanco has already logged how it
        // ended, and the log is saved for failures as well.
        restauraBanco(copia);
    }
    SalvaLog();
}

// The copy is checked before anything is touched and goes in by a rename
// over the live file, so a failure at any step leaves the live file as it was.
bool TdmRestorix::restauraBanco(const QString &copia)
{
    if (!bancoLivre())
        return false;
    AtomicFileWriter novo(m_caminho);
    S(QStringLiteral("Copiando arquivo %1 copiado para %2...").arg(q(copia), q(m_caminho)));
    // Built once because two steps can fail with it, the copy to the temporary file and the final
    // commit; each adds the writer's own error text.
    const QString naoCopiou = QStringLiteral("Não foi possível copiar o arquivo %1 para %2.").arg(q(copia), q(m_caminho));
    if (!copiaParaTemporario(copia, novo))
        return interrompe(naoCopiou + QLatin1Char(' ') + novo.ErrorString());
    S(QStringLiteral("Verificando a cópia %1...").arg(q(copia)));
    // The check reads the temporary file and not the one the user picked, so what is checked is
    // the file that Commit puts in place, including any damage done while copying.
    if (const QString problema = VerificacaoDoBanco::Problema(novo.TemporaryPath()); !problema.isEmpty())
        return interrompe(QStringLiteral("O arquivo %1 não foi restaurado: %2. O banco de dados %3 não foi alterado.")
                              .arg(q(copia), problema, q(m_caminho)));
    const QString anterior = junta(QFileInfo(m_caminho).absolutePath(), kAnterior);
    // With no database at the live path there is nothing to keep and the step is skipped. It comes
    // after the check so that a rejected copy does not cost the user the "QuorvelleBad.mdb" of an
    // earlier restore.
    if (QFileInfo::exists(m_caminho) && !guardaAnterior(anterior))
        return false;
    if (!novo.Commit())
        return interrompe(naoCopiou + QLatin1Char(' ') + novo.ErrorString());
    L(QStringLiteral("Arquivo %1 copiado para %2.").arg(q(copia), q(m_caminho)));
    L(QStringLiteral("Restauração concluída com sucesso!"));
    return true;
}

// No station may have the database open while its file is replaced: the
// lock file beside it names the stations that hold it now.
bool TdmRestorix::bancoLivre()
{
    const QVector<JetLockFile::Holder> estacoes = JetLockFile(m_caminho).Holders();
    if (estacoes.isEmpty())
        return true;
    QStringList nomes;
    // The names are joined for the message, for example "PC1 (ana), PC2 (rui)".
    for (const JetLockFile::Holder &estacao : estacoes)
        nomes << QStringLiteral("%1 (%2)").arg(estacao.host, estacao.user);
    return interrompe(QStringLiteral("O banco de dados %1 está aberto nas estações: %2. Feche o QUORVELLE em todas "
                                     "as estações e tente novamente; o banco de dados não foi alterado.")
                          .arg(q(m_caminho), nomes.join(QStringLiteral(", "))));
}

// Copies in blocks of 1 << 20 = 1,048,576 bytes, so that memory use does not grow with the size of
// the database. An empty temporary path is taken as a writer that has no file to write to, and
// nothing is read then.
bool TdmRestorix::copiaParaTemporario(const QString &copia, AtomicFileWriter &destino)
{
    QFile origem(copia);
    if (destino.TemporaryPath().isEmpty() || !origem.open(QIODevice::ReadOnly))
        return false;
    while (!origem.atEnd()) {
        const QByteArray bloco = origem.read(1 << 20);
        // An empty block alone does not tell a failed read from one that had nothing to give; the
        // error state of the file does.
        if (bloco.isEmpty() && origem.error() != QFile::NoError)
            return false;
        if (!destino.Write(bloco))
            return false;
    }
    return true;
}

// The former file stays beside the database as "QuorvelleBad.mdb" (with the
// journal of an interrupted write, which belongs to it), while the live name
// keeps it until the new copy takes its place.
bool TdmRestorix::guardaAnterior(const QString &anterior)
{
    S(QStringLiteral("Renomeando arquivo %1 para %2...").arg(q(m_caminho), q(anterior)));
    // The name must be free before the next step, because link() fails when its target exists. If
    // the old file cannot be removed, the restore stops with the live file still in place.
    if (QFileInfo::exists(anterior) && !QFile::remove(anterior))
        return interrompe(QStringLiteral("Não foi possível excluir o arquivo %1!").arg(q(anterior)));
    // A hard link gives the same file a second name without copying its data, so when Commit later
    // renames the new copy over the live name, the former content is still reached through this
    // one. Where the link cannot be made, for example on a file system without hard links, a real
    // copy is written instead.
    const bool guardou = ::link(QFile::encodeName(m_caminho).constData(), QFile::encodeName(anterior).constData()) == 0
                         || AtomicFileWriter::CopyFile(m_caminho, anterior);
    if (!guardou)
        return interrompe(QStringLiteral("Não foi possível renomear o arquivo %1 para %2!").arg(q(m_caminho), q(anterior)));
    // SQLite looks for a rollback journal by the database's name plus "-journal". One left under
    // the live name could be rolled back into the restored file, to which its pages do not belong;
    // beside the former file it can still complete that file's recovery.
    const QString diario = m_caminho + QStringLiteral("-journal");
    if (QFileInfo::exists(diario)) {
        // QFile::rename does not overwrite, so a journal left by an earlier restore has to go
        // first.
        QFile::remove(anterior + QStringLiteral("-journal"));
        QFile::rename(diario, anterior + QStringLiteral("-journal"));
    }
    L(QStringLiteral("Arquivo %1 renomeado para %2!").arg(q(m_caminho), q(anterior)));
    return true;
}

// --------------------------------------------------------------- files

void TdmRestorix::actRestoreArquivosExecute()
{
    LimpaLog();
    RestauraArquivos();
}

void TdmRestorix::RestauraArquivos()
{
    if (!m_pastaHarmonias.contains(QLatin1String("Arquivos"))) {
        M(QStringLiteral("Impossível encontrar a pasta \"..\\Quorvelle\"! Não foi possível concluir a restauração dos arquivos."));
        return;
    }
    // Reached with a path that holds "Arquivos" but no "Harmonias", or that begins with
    // "Harmonias".
    if (PastaDosDocumentos(m_pastaHarmonias).isEmpty()) {
        M(QStringLiteral("Impossível encontrar a pasta \"..\\Arquivos\"! Não foi possível concluir a restauração dos arquivos."));
        return;
    }
    // ZipMaster1Message adds to this count for each extracted file and extrai reports it, so
    // without the reset a second restore would include the files of the first.
    m_extraidos = 0;
    const QString arquivoZip = m_ctx.messages->OpenFileName(QStringLiteral("Procurando arquivo Arquivos.zip"),
                                                            junta(m_localBackUp, QStringLiteral("Arquivos.zip")),
                                                            QStringLiteral("ZIP Files (*.ZIP *.zip)"));
    if (arquivoZip.isEmpty())
        return;
    const QString padrao = PastaDosDocumentos(m_pastaHarmonias);
    // Empty means that the user gave up in the question or in the folder dialog, and the method
    // then ends without saving a log.
    const QString destino = escolhePastaDeDestino(arquivoZip);
    if (destino.isEmpty())
        return;
    // Over the current files only when the user kept the documents' own folder.
    extrai(arquivoZip, destino, QDir(destino) == QDir(padrao));
    SalvaLog();
}

// The documents' folder, another folder the user chooses, or empty to stop.
QString TdmRestorix::escolhePastaDeDestino(const QString &arquivoZip)
{
    const QString padrao = PastaDosDocumentos(m_pastaHarmonias);
    const int resposta = m_ctx.messages->MessageDlg(
        QStringLiteral("A pasta padrão para a extração do arquivo %1 é %2. Os arquivos foram zipados mantendo o caminho "
                       "atual das pastas, de acordo com a sua configuração. Isto significa que eles serão extraídos "
                       "por cima dos arquivos atuais. Se quiser, você poderá extrair este "
                       "arquivo em uma pasta a sua escolha, caso não queira que os arquivos existentes "
                       "sejam sobreescritos. Deseja escolher uma nova pasta?")
            .arg(q(arquivoZip), q(padrao)),
        MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo | MessageService::mbCancel);
    // The question is whether to choose another folder, so "No" is the answer that goes on with
    // the default one. It is created here in case it does not exist yet.
    if (resposta == MessageService::mrNo) {
        QDir().mkpath(padrao);
        return padrao;
    }
    if (resposta != MessageService::mrYes)
        return QString();
    return m_ctx.messages->ExistingFolder(QStringLiteral("Escolha a pasta"), padrao);
}

void TdmRestorix::extrai(const QString &arquivoZip, const QString &destino, bool sobrescreve)
{
    HourglassCursor hourglass;
    // RestauraArquivos can also be called without the action that empties the log, so it is
    // emptied here too and starts with this extraction.
    LimpaLog();
    L(QStringLiteral("Início do processo de extração dos arquivos contidos em %1.").arg(q(destino)));
    S(QStringLiteral("Extraindo arquivos..."));
    ExtracaoSegura::Opcoes opcoes;
    opcoes.sobrescreve = sobrescreve;
    // Extracted entries go through ZipMaster1Message with code 0, which logs and counts them.
    // Other events are only logged, and errors are left out because the result reports the failure
    // once, after the call.
    opcoes.aviso = [this](ExtracaoSegura::Evento evento, const QString &texto) {
        if (evento == ExtracaoSegura::Evento::Extraido)
            ZipMaster1Message(0, texto);
        else if (evento != ExtracaoSegura::Evento::Erro)
            L(texto);
    };
    opcoes.progresso = [this](double fracao) {
        // The percentage is cut, not rounded: 0.256 shows as 25%. S also processes events, which
        // keeps the window painted during the extraction.
        S(QStringLiteral("Extraindo arquivos... %1%").arg(int(fracao * 100)));
    };
    const ExtracaoSegura::Resultado resultado = ExtracaoSegura::Extrai(arquivoZip, destino, opcoes);
    if (!resultado.ok())
        ZipMaster1Message(resultado.codigoErro, resultado.erro);
    const QString contagem = TextoDaContagem(m_extraidos);
    L(contagem);
    if (resultado.mantidos > 0)
        L(QStringLiteral("%1 arquivo(s) existente(s) mantido(s) na pasta %2.").arg(resultado.mantidos).arg(q(destino)));
    // Three endings are possible: success needs a good result and no refused entry; a good result
    // with refused entries ends "com erros"; a failed result ends as interrupted. The last two
    // share the same error message.
    if (resultado.ok() && resultado.recusados == 0) {
        L(QStringLiteral("Restauração concluída com sucesso!"));
        L(QStringLiteral("Fim do processo de extração dos arquivos."));
        S(QStringLiteral("Extração finalizada!"));
        M(QStringLiteral("Arquivos extraídos com sucesso! ") + contagem);
        return;
    }
    if (resultado.recusados > 0)
        L(QStringLiteral("%1 entrada(s) do arquivo compactado recusada(s): apontavam para fora da pasta de destino.")
              .arg(resultado.recusados));
    L(resultado.ok() ? QStringLiteral("Restauração concluída com erros!") : kInterrompida);
    S(QStringLiteral("Extração finalizada!"));
    M(QStringLiteral("Erro na extração!"));
}

// Code 0 with "a.txt" logs the name and takes the count from 2 to 3. Code 12 logs the text too,
// shows it as "12  text" and leaves the count alone.
void TdmRestorix::ZipMaster1Message(int code, const QString &text)
{
    L(text);
    if (code == 0)
        ++m_extraidos;
    else
        M(QStringLiteral("%1  %2").arg(code).arg(text));
}
