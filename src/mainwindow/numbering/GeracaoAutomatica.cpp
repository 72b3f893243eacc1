/*
 * Gives new sequential numbers to people, contributors and material resources across the whole
 * database. Each command checks the permission, asks the user, and rewrites the numbers inside one
 * transaction. Only after that succeeds does it have the open lists read again and record the run
 * in the settings and the shared file. The context's message service must be set before a command
 * runs, since the questions and the error messages go through it.
 */
#include "mainwindow/numbering/GeracaoAutomatica.h"

#include "core/db/DbError.h"
#include "core/db/JetCommand.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/helpers/HourglassCursor.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SharedSettings.h"

bool GeracaoAutomatica::Habilitado(bool navegando, const QString &tipoEstacao)
{
    // Both conditions must hold, and the station type has to be exactly "P".
    return navegando && tipoEstacao == QLatin1String("P");
}

bool GeracaoAutomatica::pergunta(const QString &text) const
{
    // Only an explicit Yes counts; whatever else the dialog returns is taken as a No.
    return m_ctx.messages->MessageDlg(text, MessageService::DlgType::Confirmation,
                                      MessageService::mbYes | MessageService::mbNo)
           == MessageService::mrYes;
}

// Who may change every record's number, the question, then the work in one
// transaction; a database error undoes all of it and is shown.
bool GeracaoAutomatica::executa(const QString &permissao, const QString &confirmacao,
                                const std::function<void()> &work)
{
    // The permission comes first, so a user without it is never asked the question.
    if (!m_ctx.sessao.Permissoes().PodeAcessarProcesso(permissao) || !pergunta(confirmacao))
        return false;
    HourglassCursor hourglass;
    try {
        // The catch stands outside the transaction, so a database error has already left it when
        // the message is shown.
        JetTransaction::Run(m_ctx.sessao.Conexao(), work);
    } catch (const DbError &error) {
        m_ctx.messages->ShowMessage(error.message());
        return false;
    }
    return true;
}

// Runs the update once per kept row, numbering from 1 in the order of the rows. Column 0 of the
// rows must be the record's code, and the update must use :numero and :codigo. An empty skip keeps
// every row.
void GeracaoAutomatica::numera(const JetRecordset &rows, const QString &update, int width,
                               const std::function<bool(int row)> &skip)
{
    // One command serves all rows; its values are given by position, so they must follow this
    // order: number, then code.
    JetCommand command(m_ctx.sessao.Conexao(), update, {QStringLiteral("numero"), QStringLiteral("codigo")});
    int next = 0;
    for (int r = 0; r < rows.RecordCount(); ++r) {
        // A skipped row uses up no number: of three rows with the second skipped, the first gets 1
        // and the third gets 2.
        if (skip && skip(r))
            continue;
        // The number is stored as text filled with zeros on the left: with a width of 5, the third
        // kept row gets 00003.
        command.Execute({U_OV_VarConversion::CompletaComZerosAEsquerda(QString::number(++next), width), rows.value(r, 0)});
    }
}

// The property follows the run even when the file cannot be written; the
// user is told so.
void GeracaoAutomatica::gravaFeito(void (TMainSettings::*property)(const bool &), const BoolKey &key)
{
    (m_ctx.settings.*property)(true);
    SharedSettings shared(m_ctx.sharedIniPath, ProgramFolder(m_ctx.settings.PastaDoExecutavel()));
    // Without a path or an existing file only the property in memory is set; no shared file is
    // created here.
    if (m_ctx.sharedIniPath.isEmpty() || !shared.exists())
        return;
    try {
        shared.Write(key, true);
    } catch (const IniFileError &error) {
        m_ctx.messages->ShowMessage(error.message());
    }
}

bool GeracaoAutomatica::actGeraNumIdExecute()
{
    const bool ok = executa(
        QStringLiteral("Pessoas - Alterar pessoas"),
        QStringLiteral("Ao realizar este processo, caso você já possua o Nº identificador preenchido, ele será "
                       "modificado e os relatórios que já foram impressos que possuem os números identificadores "
                       "antigos, poderão não fazer mais sentido para a sua igreja. Deseja continuar mesmo assim?"),
        [this] {
            // Ordering by code makes the result repeatable: the lowest code gets number 1, and
            // gaps left by deleted people are closed.
            numera(m_ctx.sessao.Conexao().Query(QStringLiteral("SELECT Codigo FROM Participantes ORDER BY Codigo")),
                   QStringLiteral("UPDATE Participantes SET NumID = :numero WHERE Codigo = :codigo"),
                   m_ctx.settings.NumDigitosNumId(), {});
        });
    // After a refusal or a database error the lists are not read again and the run is not
    // recorded.
    if (!ok)
        return false;
    // The callback is optional; it runs after the transaction so that the lists read the new
    // numbers.
    if (m_ctx.releDadosPessoas)
        m_ctx.releDadosPessoas();
    gravaFeito(&TMainSettings::SetJaGerouNumId, SharedKeys::GeracaoAutomaticaNumId);
    return true;
}

bool GeracaoAutomatica::actGeraCodContribExecute()
{
    const bool ok = executa(
        QStringLiteral("Pessoas - Cadastrar contribuinte"),
        QStringLiteral("Ao realizar este processo, apenas serão preenchidos os códigos de contribuintes para as pessoas "
                       "que possuem ao menos 1 contribuição cadastrada. As que não possuem terão esta informação "
                       "excluída. A partir deste momento, no momento da inclusão da 1ª contribuição, este campo será "
                       "automaticamente preenchido. Caso você já possua o Código de Contribuinte preenchido em algum "
                       "registro, ele será modificado ou limpo e os relatórios que já foram impressos que possuem os "
                       "códigos  de contribuintes antigos, poderão não fazer mais sentido para a sua igreja. Deseja "
                       "continuar mesmo assim?"),
        [this] {
            // Clearing everyone first is what leaves people without a contribution with no code.
            // It shares the transaction with the numbering, so a failure brings the old codes
            // back.
            m_ctx.sessao.Conexao().Execute(QStringLiteral("UPDATE Participantes SET CodContribuinte = Null"));
            // The IN test yields each person once, so someone with three contributions still takes
            // a single code. TipoOrigem must be 'P' because CodOrigem alone does not tell that the
            // origin is a person.
            numera(m_ctx.sessao.Conexao().Query(
                       QStringLiteral("SELECT Codigo FROM Participantes WHERE Codigo IN (SELECT CodOrigem FROM "
                                      "Movimento WHERE TipoOrigem = 'P') ORDER BY Codigo")),
                   QStringLiteral("UPDATE Participantes SET CodContribuinte = :numero WHERE Codigo = :codigo"),
                   m_ctx.settings.NumDigitosCodContrib(), {});
        });
    if (!ok)
        return false;
    if (m_ctx.releDadosPessoas)
        m_ctx.releDadosPessoas();
    gravaFeito(&TMainSettings::SetJaGerouCodContrib, SharedKeys::GeracaoAutomaticaCodContrib);
    return true;
}

bool GeracaoAutomatica::actGeraNumPatrimExecute()
{
    // The steps of executa are written out here because two more questions come between the
    // confirmation and the work.
    if (!m_ctx.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Recursos Materiais - Alterar recurso material")))
        return false;
    const QString confirmacao = QStringLiteral(
        "Ao realizar este processo, caso você já possua o Nº de patrimônio preenchido em algum item, ele será "
        "modificado e os relatórios que já foram impressos, que possuem os números antigos, poderão não fazer mais "
        "sentido para a sua igreja. Deseja continuar mesmo assim?");
    if (!pergunta(confirmacao))
        return false;
    // A No to this question or the next leaves that group out of the numbering; it does not cancel
    // the run.
    const bool espaco = pergunta(
        QStringLiteral("Deseja também incluir um nº de patrimônio nos recursos do grupo \"Espaço Físico\"?"));
    const bool imoveis =
        pergunta(QStringLiteral("Deseja também incluir um nº de patrimônio nos recursos do grupo \"Imóveis\"?"));
    HourglassCursor hourglass;
    try {
        JetTransaction::Run(m_ctx.sessao.Conexao(), [&] {
            JetConnection &db = m_ctx.sessao.Conexao();
            // Every asset number is cleared, so the resources of a group left out end with none
            // instead of keeping an old one that could repeat a new one.
            db.Execute(QStringLiteral("UPDATE RecursosTecnicos SET NumPat = Null"));
            // The left joins keep resources that have no type or group. Numbers follow the
            // resource names, not their codes.
            const JetRecordset groups = db.Query(QStringLiteral(
                "SELECT r.Codigo, g.Nome FROM (RecursosTecnicos r LEFT JOIN TiposRecursoTecnico t ON t.Codigo = r.CodTipo) "
                "LEFT JOIN GruposRecursoTecnico g ON g.Codigo = t.CodGrupoRecurso ORDER BY r.Nome"));
            numera(groups,
                   QStringLiteral("UPDATE RecursosTecnicos SET NumPat = :numero WHERE Codigo = :codigo"),
                   m_ctx.settings.NumDigitosNumPat(), [&](int row) {
                       // A resource without a group gives an empty text here, matches neither name
                       // and is therefore numbered.
                       const QString group = groups.value(row, 1).toString();
                       return (!espaco && group == QStringLiteral("Espaço Físico"))
                              || (!imoveis && group == QStringLiteral("Imóveis"));
                   });
        });
    } catch (const DbError &error) {
        m_ctx.messages->ShowMessage(error.message());
        return false;
    }
    if (m_ctx.releDadosRecursos)
        m_ctx.releDadosRecursos();
    gravaFeito(&TMainSettings::SetJaGerouNumPat, SharedKeys::GeracaoAutomaticaNumPat);
    return true;
}
