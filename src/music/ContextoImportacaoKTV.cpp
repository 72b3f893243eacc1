/*
 * Passes log lines, status and progress to whichever callbacks the window has set, and questions
 * and warnings to the message service. A callback left empty is skipped, so a step can run without
 * a window.
 */
#include "music/ContextoImportacaoKTV.h"

#include "core/services/MessageService.h"

const QString ContextoImportacaoKTV::kAlgunsErros = QStringLiteral(
    "Alguns erros foram encontrados durante a importação. Veja o arquivo de log e, se necessitar entre em contato "
    "com a Orvix para suporte, enviando o conteúdo deste arquivo.");

void ContextoImportacaoKTV::Log(const QString &linha) const
{
    if (aoRegistrar)
        aoRegistrar(linha);
}

void ContextoImportacaoKTV::Status(const QString &texto) const
{
    if (aoMudarStatus)
        aoMudarStatus(texto);
}

void ContextoImportacaoKTV::Progresso(int feitos, int total) const
{
    if (aoProgredir)
        aoProgredir(feitos, total);
}

// The log is opened after the message, which refers the user to it.
void ContextoImportacaoKTV::AvisaErrosNoLog() const
{
    mensagens.ShowMessage(kAlgunsErros);
    if (aoMostrarLog)
        aoMostrarLog();
}

// Any answer other than Yes counts as No.
bool ContextoImportacaoKTV::Pergunta(const QString &texto) const
{
    return mensagens.MessageDlg(texto, MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
           == MessageService::mrYes;
}
