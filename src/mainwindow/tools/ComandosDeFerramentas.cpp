/*
 * Carries out the tool commands with the session, the services and the program folder held in
 * m_ctx. The program starters share iniciaPrograma, which tells the user why a start failed. The
 * rewriting commands ask pode before they touch the connection, then work inside
 * JetTransaction::Run and catch DbError around it, so a failure leaves the transaction before it
 * is shown.
 */
#include "mainwindow/tools/ComandosDeFerramentas.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/frames/U_OV_Arquivos.h"
#include "core/schema/CpfCnpjRevalidation.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"

#include <QFile>
#include <QFileInfo>

namespace {

// These texts are the keys passed to PodeAcessarProcesso, so a changed accent or space asks for a
// different process.
const QString kPermissaoFinanceiro = QStringLiteral("Financeiro - Acessar módulo para consulta");
// Both rewrites change records of their area as a change by hand would.
const QString kPermissaoCPF = QStringLiteral("Pessoas - Alterar pessoas");
const QString kPermissaoLeituras = QStringLiteral("Leitura Bíblica - Alterar leitura");

} // namespace

bool ComandosDeFerramentas::pode(const QString &processo) const
{
    return m_ctx.sessao.Permissoes().PodeAcessarProcesso(processo);
}

// Tells two failures apart: a missing file gets the caller's text, a file that is there but does
// not start gets the general one. A folder of that name counts as missing. The context's processes
// must be set.
bool ComandosDeFerramentas::iniciaPrograma(const char *nome, const QString &ausente)
{
    const QString programa = m_ctx.programFolder + QString::fromLatin1(nome);
    if (!QFileInfo(programa).isFile()) {
        m_ctx.sessao.Mensagens().ShowMessage(ausente);
        return false;
    }
    if (m_ctx.processes->Start(programa, {}, m_ctx.programFolder))
        return true;
    m_ctx.sessao.Mensagens().ShowMessage(QStringLiteral("Não foi possível iniciar o programa \"%1\".").arg(programa));
    return false;
}

// False stands for a refused permission as well as for a failed start.
bool ComandosDeFerramentas::actControlePagtosExecute()
{
    if (!pode(kPermissaoFinanceiro))
        return false;
    return iniciaPrograma(kFintrova, QStringLiteral("O arquivo %1 foi movido ou removido.").arg(QLatin1String(kFintrova)));
}

bool ComandosDeFerramentas::SolicitarAssistenciaRemota()
{
    return iniciaPrograma(kAssistenciaRemota, QStringLiteral("O arquivo especificado não foi encontrado."));
}

bool ComandosDeFerramentas::AbrePasta(const QString &pasta)
{
    QString erro;
    return U_OV_Arquivos::ExecFile(*m_ctx.processes, pasta, erro);
}

bool ComandosDeFerramentas::CPFseCNPJs()
{
    if (!pode(kPermissaoCPF))
        return false;
    JetConnection &db = m_ctx.sessao.Conexao();
    try {
        // The error has to leave the lambda: caught inside, it would let Run take the work as
        // finished.
        JetTransaction::Run(db, [&] { CpfCnpjRevalidation::VerificaCPFeCNPJ(db, m_ctx.sessao.Mensagens(), m_ctx.clipboard); });
        return true;
    } catch (const DbError &e) {
        m_ctx.sessao.Mensagens().ShowMessage(QStringLiteral("Erro na validação dos CPFs e CNPJs: ") + e.message());
        return false;
    }
}

// 0 and -1 differ: 0 means the import ran but no reading had a usable file, -1 covers a refused
// permission, a cancelled file dialog and a database error.
int ComandosDeFerramentas::ImportaTextosDasLeituras()
{
    if (!pode(kPermissaoLeituras))
        return -1;
    MessageService &mensagens = m_ctx.sessao.Mensagens();
    const QString escolhido = mensagens.OpenFileName(QStringLiteral("Abrir"), QString(), QStringLiteral("Todos (*.*)"));
    if (escolhido.isEmpty())
        return -1;
    // The picked file only tells the folder; its own name does not matter.
    const QString pasta = QFileInfo(escolhido).absolutePath() + QLatin1Char('/');
    JetConnection &db = m_ctx.sessao.Conexao();
    int lidas = 0;
    try {
        JetTransaction::Run(db, [&] {
            const JetRecordset leituras = db.Query(QStringLiteral("SELECT Codigo, Numero FROM LeiturasBiblicas ORDER BY Numero"));
            for (const QVector<QVariant> &l : leituras.rows()) {
                // A reading with Numero 12 looks for "KTV12.rtf".
                QFile arquivo(pasta + QStringLiteral("KTV") + U_OV_Arquivos::RetiraZerosAEsquerda(l.at(1).toString())
                              + QStringLiteral(".rtf"));
                // A reading without a file keeps the text it has.
                if (!arquivo.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray rtf = arquivo.readAll();
                // A file that is not rich text is skipped like a missing one.
                if (!rtf.startsWith("{\\rtf"))
                    continue;
                // Latin-1 maps each byte to one character, so no byte of the file is lost on the
                // way to the text column.
                db.Execute(QStringLiteral("UPDATE LeiturasBiblicas SET Texto = :texto WHERE Codigo = :codigo"),
                           {{QStringLiteral("texto"), QString::fromLatin1(rtf)}, {QStringLiteral("codigo"), l.at(0)}});
                ++lidas;
            }
        });
    } catch (const DbError &e) {
        mensagens.ShowMessage(e.message());
        // The count is dropped on purpose: if the fifth update fails, lidas is 4, but the four
        // belong to the failed transaction.
        return -1;
    }
    return lidas;
}
