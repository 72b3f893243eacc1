/*
 * Undoes an import of the partner hymnal in three stages: the database rows, then the archives on
 * disk, then the import flags in the settings. Desinstala asks the user first and runs the stages
 * in that order; a DbError in the first ends the run before a file or flag is touched. A file that
 * cannot be deleted is only logged, while a flag that cannot be written makes the result false
 * although the rows are gone by then. Database, messages, log and progress are all reached through
 * the context, which is held by reference and must outlive the object.
 */
#include "music/DesinstalacaoKTV.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/services/MessageService.h"
#include "core/settings/IniFile.h"
#include "core/settings/SharedSettings.h"
#include "music/ImportacaoKTV.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Spliced into larger statements through %1; the :h inside it is bound only when the finished
// statement runs. It finds songs by reading Musicas, so statements using it must run while those
// rows still exist.
const QString kImportadas = QStringLiteral("SELECT Codigo FROM Musicas WHERE CodHinario = :h AND Importada = 'S'");
const QString kArquivosImportados = QStringLiteral("SELECT Codigo FROM ArquivosMusicais WHERE Importado = 'S' AND CodHinarioImp = :h");

// The table name only feeds the status line and the log; sql alone decides what is deleted.
struct Exclusao
{
    const char *tabela;
    QString sql;
};

// In this order: links before the rows they name.
QList<Exclusao> exclusoes()
{
    // Later entries empty the tables that earlier subqueries read. With ArquivosMusicais deleted
    // first, the two statements that find files through it would match nothing and leave their
    // links behind. Musicas follows its link tables because its NOT IN tests spare a song that is
    // still linked: an imported song with a file marked Importado = 'N' keeps that link and
    // therefore stays. The Agenda subquery leaves out NULL because NOT IN against a set holding a
    // NULL is never true, so one event without a song would keep every song.
    return {
        {"LeiturasXTemas", QStringLiteral("DELETE FROM LeiturasXTemas WHERE CodLeitura IN (SELECT Codigo FROM "
                                          "LeiturasBiblicas WHERE CodHinario = :h AND Importada = 'S')")},
        {"LeiturasBiblicas", QStringLiteral("DELETE FROM LeiturasBiblicas WHERE CodHinario = :h AND Importada = 'S'")},
        {"MusicasXTemas", QStringLiteral("DELETE FROM MusicasXTemas WHERE CodMusica IN (%1)").arg(kImportadas)},
        // Files the users gave the imported hymns themselves keep their links; links of any song to the
        // imported files go with the files.
        {"MusicasXArquivos", QStringLiteral("DELETE FROM MusicasXArquivos WHERE (CodMusica IN (%1) AND CodArquivo NOT IN "
                                            "(SELECT Codigo FROM ArquivosMusicais WHERE Importado = 'N')) OR CodArquivo IN (%2)")
                                 .arg(kImportadas, kArquivosImportados)},
        {"ArquivosXUsuarios", QStringLiteral("DELETE FROM ArquivosXUsuarios WHERE CodArquivo IN (%1)").arg(kArquivosImportados)},
        {"ArquivosMusicais", QStringLiteral("DELETE FROM ArquivosMusicais WHERE Importado = 'S' AND CodHinarioImp = :h")},
        {"Musicas", QStringLiteral("DELETE FROM Musicas WHERE CodHinario = :h AND Importada = 'S' "
                                   "AND Codigo NOT IN (SELECT CodMusica FROM Agenda WHERE CodMusica IS NOT NULL) "
                                   "AND Codigo NOT IN (SELECT CodMusica FROM MusicasXArquivos) "
                                   "AND Codigo NOT IN (SELECT CodMusica FROM MusicasXTemas)")},
        {"ComparaCongXFAC", QStringLiteral("DELETE FROM ComparaCongXFAC")},
        {"ComparaKTVXCC", QStringLiteral("DELETE FROM ComparaKTVXCC")},
        {"Autores", QStringLiteral("DELETE FROM Autores WHERE IDHinario <> 0")},
    };
}

} // namespace

const QStringList &DesinstalacaoKTV::ArquivosRemovidos()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The names are bare; excluiArquivos turns each into a path through the context.
    static const QStringList arquivos = {
        QStringLiteral("LETRTF.zip"), QStringLiteral("CIFPDF.zip"), QStringLiteral("LETPPT.zip"),
        QStringLiteral("CONPDF.zip"), QStringLiteral("FACPDF.zip"), QStringLiteral("CONMID.zip"),
        QStringLiteral("FACMID.zip"), QStringLiteral("LCFRTF.zip"), QStringLiteral("KTV.mdb.zip"),
        QStringLiteral("KTV.ldb")};
    return arquivos;
}

bool DesinstalacaoKTV::Desinstala()
{
    if (!m_ctx.Pergunta(QStringLiteral("Este comando só deve ser utilizado em caso de erro de importação. Ao realizá-lo, estará "
                           "excluindo todas as informações e arquivos do KTV que foram importados, mesmo que já tenha "
                           "cadastrado anteriormente alguma informação sobre o KTV. Deseja continuar o processo de "
                           "desinstalação do KTV Digital?")))
        return false;
    const int codHinario = ImportacaoKTV::LocalizaHinario(m_ctx.db);
    // -9999 means that no hymnal was found. The run must end here, because some of the deletes do
    // not depend on the code and would empty their tables anyway.
    if (codHinario == -9999) {
        m_ctx.mensagens.ShowMessage(QStringLiteral("Não foi possível localizar o \"Kantoval\" na sua lista de hinários! "
                                                   "O processo de desinstalação será terminado."));
        return false;
    }
    m_ctx.Log(QStringLiteral("--------- Desinstalando o KTV Digital  ---------"));
    try {
        // Commits before it returns. An exception therefore means the commit was not completed,
        // which is what the message below relies on when it says nothing was deleted.
        excluiRegistros(codHinario);
    } catch (const DbError &e) {
        m_ctx.Status(QString());
        m_ctx.mensagens.ShowMessage(QStringLiteral("Não foi possível desinstalar o KTV Digital: %1 Nenhuma informação "
                                                   "foi excluída.").arg(e.message()));
        m_ctx.Log(QStringLiteral("Erro na desinstalação do KTV Digital: %1").arg(e.message()));
        return false;
    }
    // Runs only after the commit, since a deleted file could not be brought back by a rollback.
    excluiArquivos();
    m_ctx.Status(QStringLiteral("Atualizando tabelas..."));
    try {
        // One flag for each import step; false lets the next import run that step again. The first
        // IniFileError ends the loop, so the flags after it are not written.
        for (const BoolKey &flag : {SharedKeys::ImportouTemasKTV, SharedKeys::ImportouInfoMusicasKTV,
                                    SharedKeys::ImportouArquivosMusicaisKTV, SharedKeys::ImportouLeiturasKTV,
                                    SharedKeys::CopiouArquivosCD, SharedKeys::ImportouAutoresKTV,
                                    SharedKeys::ImportouComparativoKTVXCC, SharedKeys::ImportouComparativoCongXFac})
            m_ctx.flags.Write(flag, false);
    } catch (const IniFileError &e) {
        // The rows are gone already: the user must know that the next import would skip steps.
        m_ctx.Status(QString());
        m_ctx.mensagens.ShowMessage(QStringLiteral("As informações do KTV Digital foram excluídas, mas as marcas da "
                                                   "importação não puderam ser apagadas: %1").arg(e.message()));
        return false;
    }
    m_ctx.Log(QStringLiteral("Processo de desinstalação do KTV Digital concluído com sucesso."));
    m_ctx.Status(QString());
    m_ctx.mensagens.ShowMessage(QStringLiteral("Desinstalação do KTV Digital concluída!"));
    return true;
}

void DesinstalacaoKTV::excluiRegistros(int codHinario)
{
    const QVariantMap hinario{{QStringLiteral("h"), codHinario}};
    const QList<Exclusao> lista = exclusoes();
    // An exception from a statement below leaves the method without reaching Commit, so the
    // deletes already made are not kept.
    JetTransaction transacao(m_ctx.db);
    int feitos = 0;
    for (const Exclusao &e : lista) {
        const QString tabela = QString::fromLatin1(e.tabela);
        m_ctx.Status(QStringLiteral("Excluindo %1...").arg(tabela));
        // The parameter is passed only to statements that name it. ComparaCongXFAC, ComparaKTVXCC
        // and Autores have no :h and get an empty map.
        m_ctx.db.Execute(e.sql, e.sql.contains(QLatin1String(":h")) ? hinario : QVariantMap());
        m_ctx.Log(QStringLiteral("Excluiu registros da tabela %1 com sucesso.").arg(tabela));
        // The total is the ten deletes plus the update of Hinarios, so the sixth delete reports 6
        // of 11.
        m_ctx.Progresso(++feitos, int(lista.size()) + 1);
    }
    m_ctx.Status(QStringLiteral("Excluindo informações importadas do registro do KTV..."));
    // The hymnal's own row stays, because songs that were spared still carry its code in
    // CodHinario; only the imported texts and the mark are cleared.
    m_ctx.db.Execute(QStringLiteral("UPDATE Hinarios SET Importado = 'N', CodEditora = NULL, Apresentacao = NULL, "
                                    "Comissao = NULL, Agradecimentos = NULL, Instrucoes = NULL, Prefacio = NULL, "
                                    "AssessoriaTecnica = NULL, Conteudo = NULL WHERE Codigo = :h"), hinario);
    // The last progress step comes after the commit, so 11 of 11 is reported only once the changes
    // are stored.
    transacao.Commit();
    m_ctx.Progresso(++feitos, int(lista.size()) + 1);
    m_ctx.Log(QStringLiteral("Excluiu informações importadas do registro do KTV com sucesso."));
}

void DesinstalacaoKTV::excluiArquivos()
{
    for (const QString &nome : ArquivosRemovidos()) {
        const QString caminho = m_ctx.Arquivo(nome);
        m_ctx.Status(QStringLiteral("Excluindo arquivo %1...").arg(caminho));
        // A missing archive is no failure: it gets its own log line and the loop goes on to the
        // next name.
        if (!QFileInfo::exists(caminho)) {
            m_ctx.Log(QStringLiteral("Arquivo %1 inexistente.").arg(caminho));
            continue;
        }
        // Windows refuses to delete a read-only file, so write permission is given first. The
        // result is not checked, as the removal below shows whether it worked.
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
        if (QFile::remove(caminho))
            m_ctx.Log(QStringLiteral("Excluiu arquivo %1 com sucesso.").arg(caminho));
        else
            m_ctx.Log(QStringLiteral("Impossível excluir o arquivo %1.").arg(caminho));
    }
}
