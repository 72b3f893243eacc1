/*
 * Runs the two halves of a backup, database and document files, into one dated folder, and gathers
 * a log that can be saved beside the documents. The database half is a chain in which the first
 * failing step stops the rest: test the location, copy both settings files, copy the database,
 * remove an old file, record the date. The files half asks for a target name and hands the listed
 * files to the archive. Both halves share the log, the context and the cached folder name, so a
 * second backup by the same object goes to the same folder.
 */
#include "mainwindow/backup/BackUpQuorvelle.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/helpers/HourglassCursor.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/security/TSessao.h"
#include "core/services/ClockService.h"
#include "core/services/MessageService.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SharedSettings.h"
#include "mainwindow/backup/ArquivoZip.h"
#include "mainwindow/backup/ArquivosDoBackUp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kTeste = QStringLiteral("TesteBackup.txt");
const QString kCopiaDoBanco = QStringLiteral("QuorvelleBkp.mdb");
const QString kLog = QStringLiteral("BackUpQuorvelle.log");

QString junta(const QString &folder, const QString &name)
{
    // cleanPath folds the double slash left by a folder that already ends in one: "D:/bkp/" with
    // "TesteBackup.txt" gives "D:/bkp/TesteBackup.txt".
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

QString q(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool gravaTexto(const QString &path, const QStringList &lines)
{
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + '\n';
    return AtomicFileWriter::WriteFile(path, text);
}

const QString kMensagemProtegido = QStringLiteral(
    " O local escolhido para backup pode estar protegido contra gravação, sem CD/disquete no drive ou "
    "inacessível devido a algum critério de segurança.");

} // namespace

BackUpQuorvelle::BackUpQuorvelle(Contexto contexto) : m_ctx(std::move(contexto)) {}

// Keeps the line for the saved log and also passes it to the screen, if a callback is set.
// Messages shown through M do not pass here, so a failure that must appear in both places calls L
// and M.
void BackUpQuorvelle::L(const QString &line)
{
    m_log << line;
    if (m_ctx.linhaDoLog)
        m_ctx.linhaDoLog(line);
}

// Besides setting the status text it lets the window process pending events, which is how the text
// gets painted during long work on the same thread.
void BackUpQuorvelle::S(const QString &text)
{
    if (m_ctx.status)
        m_ctx.status(text);
    if (m_ctx.processaEventos)
        m_ctx.processaEventos();
}

void BackUpQuorvelle::M(const QString &text)
{
    m_ctx.services.messages->ShowMessage(text);
}

void BackUpQuorvelle::LimpaLog()
{
    m_log.clear();
    if (m_ctx.logLimpo)
        m_ctx.logLimpo();
}

QString BackUpQuorvelle::NomeDaPastaDoBackUp(const QDateTime &when)
{
    // The name has no seconds and no colon, which Windows forbids in file names: 31 December 2026,
    // 14:05:09 becomes "2026-12-31 14-05".
    return when.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
}

QString BackUpQuorvelle::PastaDoBackUp()
{
    // The name is fixed at the first call, so a run that crosses a minute still ends in one
    // folder. mkpath runs at every call, because the folder may have vanished or the medium may
    // have been changed since.
    if (m_pastaDoBackUp.isEmpty())
        m_pastaDoBackUp = junta(m_ctx.settings.LocalBackUp(), NomeDaPastaDoBackUp(m_ctx.services.clock->Now()));
    QDir().mkpath(m_pastaDoBackUp);
    return m_pastaDoBackUp;
}

QString BackUpQuorvelle::CaminhoDoLog(const QString &pastaHarmonia)
{
    // Cuts the path at the first "Arquivos", so "C:/Quorvelle/Arquivos/Harmonias" gives
    // "C:/Quorvelle/BackUpQuorvelle.log". Without that word the bare file name is returned, which
    // is then relative to the current directory.
    const int at = pastaHarmonia.indexOf(QLatin1String("Arquivos"));
    return at < 0 ? kLog : pastaHarmonia.left(at) + kLog;
}

// ------------------------------------------------------------ the whole set

void BackUpQuorvelle::BackUpAmbos()
{
    LimpaLog();
    if (m_ctx.processaEventos)
        m_ctx.processaEventos();
    // The result is not looked at: the files are backed up even when the database half failed or
    // was cancelled. BackUpBD clears the log itself, so whatever must survive in the saved log has
    // to be written after it; BackUpArquivos appends without clearing.
    BackUpBD();
    L(QString());
    L(QString(147, QLatin1Char('-')));
    L(QString());
    M(QStringLiteral("Agora será iniciado o backup dos arquivos."));
    BackUpArquivos();
    SalvaLogBackUp();
}

void BackUpQuorvelle::SalvaLogBackUp()
{
    // Without a chord-chart folder there is no place to derive the log's path from, so nothing is
    // written and nothing is shown.
    if (m_ctx.settings.PastaHarmonia().isEmpty())
        return;
    const QString target = CaminhoDoLog(m_ctx.settings.PastaHarmonia());
    QFile::remove(target);
    if (!gravaTexto(target, m_log)) {
        M(QStringLiteral("Não foi possível gravar o log de backup em %1.").arg(q(target)));
        return;
    }
    M(QStringLiteral("O log de backup foi gravado em %1.").arg(q(target)));
}

// --------------------------------------------------------------- database

bool BackUpQuorvelle::BackUpBD()
{
    const QString b = m_ctx.settings.LocalBackUp();
    const QString s = PastaDoBackUp();
    if (m_ctx.mostraPagina)
        m_ctx.mostraPagina();
    LimpaLog();
    // Taken once, at the start: the same moment is shown in the log and, at the end, recorded as
    // the date of the last backup. The recorded date is therefore when the backup began, not when
    // it finished.
    const QDateTime stamp = m_ctx.sessao.DataHoraSistema();
    const QString testing = QStringLiteral("Testando unidade de backup %1 em %2...")
                                .arg(q(b), stamp.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    S(testing);
    L(testing);
    // The && chain fixes the order and stops at the first failure. Each step logs and shows its
    // own error, so nothing more is reported here.
    bool ok = testaUnidade(b)
              && copiaIni(m_ctx.sharedIniPath, s, ProgramFolder::SharedSettingsFileName())
              && copiaIni(m_ctx.localIniPath, s, ProgramFolder::LocalSettingsFileName())
              && copiaBanco(s);
    // The old file beside the database is removed only after the new copy exists, and the date is
    // recorded last, so a run that failed earlier leaves the previous date in place.
    if (ok) {
        const QString d = QFileInfo(m_ctx.sessao.Conexao().path()).absolutePath();
        ok = excluiAntigo(d) && gravaDataDoBackUp(stamp);
    }
    // Runs after success and failure alike, as it clears the status text and checks that the
    // database file is still there.
    terminaBackUpBD();
    return ok;
}

// The location is tested by deleting and writing a small file before
// anything else is touched.
bool BackUpQuorvelle::testaUnidade(const QString &b)
{
    // The test file goes into the backup location itself, not into the dated folder.
    const QString teste = junta(b, kTeste);
    if (QFile::exists(teste)) {
        L(QStringLiteral("Arquivo %1 encontrado.").arg(q(teste)));
        S(QStringLiteral("Excluindo arquivo %1...").arg(q(teste)));
        if (!QFile::remove(teste)) {
            L(QStringLiteral("Impossível excluir o arquivo %1!").arg(q(teste)));
            M(QStringLiteral("Erro ao tentar excluir o arquivo existente %1!").arg(q(teste)) + kMensagemProtegido);
            return false;
        }
    }
    S(QStringLiteral("Gravando arquivo \"%1...").arg(teste));
    // A missing folder may just mean that no medium is inserted, so the user gets a chance to
    // insert one instead of an immediate failure.
    if (!QFileInfo(b).isDir()) {
        M(QStringLiteral("O local escolhido para backup não existe ou o driver escolhido pode estar sem disquete, "
                         "CD ou outro tipo de mídia!"));
        if (m_ctx.services.messages->MessageDlg(
                QStringLiteral("Insira a mídia no driver e clique em \"Sim\"(ou \"Yes\") para continuar. Caso deseje "
                               "cancelar clique em \"Não\"(ou \"No\")."),
                MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
            != MessageService::mrYes) {
            L(QStringLiteral("Backup do banco de dados interrompido pelo usuário."));
            return false;
        }
        // The earlier attempt to create the dated folder had no medium to work on; this repeats it
        // under the same name. Whether the location now works is decided by the write below.
        PastaDoBackUp();
    }
    // The log so far serves as the test content. The file stays in the location afterwards and is
    // deleted by the next run's test.
    if (!gravaTexto(teste, m_log) || !QFile::exists(teste)) {
        L(QStringLiteral("Não foi possível gravar o arquivo %1!").arg(q(teste)));
        M(QStringLiteral("Erro ao tentar gravar o arquivo %1!").arg(q(teste)) + kMensagemProtegido);
        return false;
    }
    L(QStringLiteral("Arquivo %1 gravado.").arg(q(teste)));
    return true;
}

bool BackUpQuorvelle::copiaIni(const QString &source, const QString &folder, const QString &name)
{
    const QString target = junta(folder, name);
    S(QStringLiteral("Salvando arquivo %1...").arg(name));
    if (QFile::exists(target) && !QFile::remove(target)) {
        L(QStringLiteral("Não foi possível excluir o arquivo \"%1!").arg(target));
        M(QStringLiteral("Erro ao tentar gravar o arquivo \"%1!").arg(target));
        return false;
    }
    // An empty source path, a source that is no regular file and a failed copy end in the same
    // message, since the user lacks the backup file in any of these cases.
    if (source.isEmpty() || !QFileInfo(source).isFile() || !AtomicFileWriter::CopyFile(source, target)) {
        L(QStringLiteral("Não foi possível copiar o arquivo %1 para %2!").arg(q(source), q(target)));
        M(QStringLiteral("Erro ao tentar gravar o arquivo \"%1!").arg(target));
        return false;
    }
    L(QStringLiteral("Backup arquivo %1 realizado com sucesso!").arg(name));
    return true;
}

// The copy is the database layer's online backup: one consistent moment of
// the database while other stations go on working, written to a temporary
// file that takes the copy's name only when it is whole. So the connection
// stays open and no intermediate copy is made beside the database.
bool BackUpQuorvelle::copiaBanco(const QString &s)
{
    JetConnection &db = m_ctx.sessao.Conexao();
    const QString f = db.path();
    const QString target = junta(s, kCopiaDoBanco);
    S(QStringLiteral("Criando cópia backup: de %1 para %2...").arg(q(f), q(target)));
    try {
        db.BackupTo(target);
    } catch (const DbError &error) {
        // The database layer's own reason goes to the log, while the message box carries just the
        // two paths.
        L(QStringLiteral("Erro ao tentar copiar o arquivo %1  copiado para %2!").arg(q(f), q(target)));
        L(error.message());
        M(QStringLiteral("Impossível copiar o arquivo %1 para o caminho %2! Processo de backup incompleto!")
              .arg(q(f), q(target)));
        return false;
    }
    L(QStringLiteral("Banco de dados copiado."));
    L(QStringLiteral("Arquivo %1  copiado para %2.").arg(q(f), q(target)));
    return true;
}

bool BackUpQuorvelle::excluiAntigo(const QString &d)
{
    const QString old = junta(d, QStringLiteral("QuorvelleOld.mdb"));
    // Having no old file is the normal case and counts as success.
    if (!QFile::exists(old))
        return true;
    L(QStringLiteral("Procurando o arquivo antigo %1...").arg(q(old)));
    S(QStringLiteral("Excluindo o arquivo antigo %1...").arg(q(old)));
    if (!QFile::remove(old)) {
        const QString text = QStringLiteral("Não foi possível excluir o arquivo antigo %1!").arg(q(old));
        L(text);
        M(text);
        return false;
    }
    L(QStringLiteral("Excluído o arquivo antigo %1!").arg(q(old)));
    return true;
}

// A copy whose date cannot be recorded is kept, and the window stays open:
// the user is told what failed and the reminder keeps the older date.
bool BackUpQuorvelle::gravaDataDoBackUp(const QDateTime &stamp)
{
    S(QStringLiteral("Salvando a data/hora do último backup..."));
    SharedSettings shared(m_ctx.sharedIniPath, ProgramFolder(m_ctx.settings.PastaDoExecutavel()));
    // The settings file must exist already: a missing one is reported, not created with nothing
    // but a date in it.
    if (m_ctx.sharedIniPath.isEmpty() || !shared.exists()) {
        L(QStringLiteral("A data/hora do backup não foi gravada: arquivo %1 não encontrado.").arg(q(m_ctx.sharedIniPath)));
        M(QStringLiteral("Arquivo de inicialização não encontrado!"));
        return false;
    }
    try {
        shared.WriteUltimoBackUp(stamp);
    } catch (const IniFileError &error) {
        L(QStringLiteral("A data/hora do backup não foi gravada: ") + error.message());
        M(QStringLiteral("Falha ao carregar arquivo de inicialização!"));
        return false;
    }
    // The value in memory changes only after the file was written, so the two do not disagree when
    // WriteUltimoBackUp throws.
    m_ctx.settings.SetUltimoBackUp(stamp);
    L(QStringLiteral("Data/hora do backup gravada."));
    L(QStringLiteral("Processo de backup concluído com sucesso!"));
    M(QStringLiteral("Processo de backup do banco de dados concluído com sucesso!"));
    return true;
}

void BackUpQuorvelle::terminaBackUpBD()
{
    S(QString());
    const QString f = m_ctx.sessao.Conexao().path();
    // Normally the database is still in place and the method ends here. Otherwise the user is told
    // to rename the copy in the backup folder.
    if (QFile::exists(f))
        return;
    M(QStringLiteral("O arquivo de banco de dados %1, indicado na configuração, não existe mais com este nome. "
                     "O QUORVELLE deverá ser fechado. Dê ao arquivo \"%2\" da pasta do backup o nome do arquivo "
                     "de banco de dados e, caso tenha algum problema, entre em contato com o suporte.")
          .arg(q(f), kCopiaDoBanco));
}

// ------------------------------------------------------------------ files

bool BackUpQuorvelle::BackUpArquivos()
{
    // Reset before any early return, so a cancelled run does not show the count of the previous
    // one.
    m_arquivosIncluidos = 0;
    const QString harmonias = m_ctx.settings.PastaHarmonia();
    if (!harmonias.contains(QLatin1String("Arquivos"))) {
        M(QStringLiteral("Impossível encontrar a pasta \"..\\Quorvelle\"! Não foi possível concluir o backup dos arquivos."));
        return false;
    }
    if (!harmonias.contains(QLatin1String("Harmonias"))) {
        M(QStringLiteral("Impossível encontrar a pasta \"..\\Arquivos\"! Não foi possível concluir o backup dos arquivos."));
        return false;
    }
    // Everything before "Harmonias" is the document root: "C:/Quorvelle/Arquivos/Harmonias" gives
    // "C:/Quorvelle/Arquivos/". The two checks above guarantee that indexOf finds the word.
    const QString root = harmonias.left(harmonias.indexOf(QLatin1String("Harmonias")));
    const QString folder = PastaDoBackUp();
    const QString zipFile = m_ctx.services.messages->SaveFileName(
        QStringLiteral("Salvar o backup dos arquivos em"), junta(folder, QStringLiteral("Arquivos.zip")),
        QStringLiteral("ZIP Files (*.ZIP *.zip)"));
    if (zipFile.isEmpty()) {
        L(QStringLiteral("Backup dos arquivos interrompido pelo usuário."));
        return false;
    }
    // An extension is added only when the chosen name has none: "Arquivos" becomes "Arquivos.Zip",
    // while "copia.bak" is kept as typed.
    const QString target = QFileInfo(zipFile).suffix().isEmpty() ? zipFile + QStringLiteral(".Zip") : zipFile;
    HourglassCursor hourglass;
    if (m_ctx.mostraPagina)
        m_ctx.mostraPagina();
    S(QStringLiteral("Compactando arquivos..."));
    L(QStringLiteral("Início do processo de backup dos arquivos contidos na pasta %1.").arg(q(root)));
    const bool ok = compactaArquivos(root, target);
    if (ok) {
        L(QStringLiteral("%1 arquivo(s) incluído(s) em %2.").arg(m_arquivosIncluidos).arg(q(target)));
        L(QStringLiteral("Fim do processo de backup dos arquivos."));
        M(QStringLiteral("Pasta %1 compactada com sucesso.").arg(q(root)));
    } else {
        const QString text = QStringLiteral("Erro na adição dos arquivos; o backup dos arquivos não foi concluído!");
        L(text);
        M(text);
    }
    S(QString());
    return ok;
}

// The archive replaces an older one of the same name only once it is whole.
bool BackUpQuorvelle::compactaArquivos(const QString &root, const QString &zipFile)
{
    ArquivoZip zip;
    const auto fail = [&] {
        // Code 0 means one archived file to ZipMaster1Message, so a failure that carries no code
        // is passed as -1; otherwise it would be counted as a file.
        ZipMaster1Message(zip.CodigoErro() ? zip.CodigoErro() : -1, zip.Erro());
        return false;
    };
    if (!zip.Abre(zipFile))
        return fail();
    QStringList recusadas;
    // The archive's own path is passed as the exclusion, because the user may save it inside a
    // folder that is being archived.
    const QList<ArquivosDoBackUp::Entrada> entries = ArquivosDoBackUp::Lista(root, zipFile, &recusadas);
    // A refused name is logged and the backup goes on without that file; it does not make the
    // result false.
    for (const QString &nome : recusadas)
        L(QStringLiteral("  não incluído: \"%1\" (um nome com \"\\\" ou com unidade de disco seria extraído fora da "
                         "sua pasta; renomeie o arquivo)")
              .arg(nome));
    for (const ArquivosDoBackUp::Entrada &entry : entries) {
        if (!zip.AdicionaArquivo(entry.arquivo, entry.entrada))
            return fail();
        ZipMaster1Message(0, QStringLiteral("  adicionando: ") + entry.entrada);
    }
    // Starts below any real percentage so that 0% is shown too. Fractions 0.251 and 0.258 both
    // give 25, and the second is skipped, which spares a status update and a round of event
    // processing.
    int shown = -1;
    const bool closed = zip.Fecha([&](double fraction) {
        const int percent = int(fraction * 100);
        if (percent == shown)
            return;
        shown = percent;
        S(QStringLiteral("Compactando arquivos... %1%").arg(percent));
    });
    if (!closed) {
        // The files were counted as they were added, but the archive is written on closing; when
        // that fails, none of them is in a finished archive.
        m_arquivosIncluidos = 0;
        return fail();
    }
    return true;
}

void BackUpQuorvelle::ZipMaster1Message(int code, const QString &text)
{
    L(text);
    if (code == 0)
        ++m_arquivosIncluidos;
    else
        M(QStringLiteral("%1  %2").arg(code).arg(text));
}
