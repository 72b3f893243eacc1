/*
 * Builds the backup and restore submenus and checks the user's permission before acting on a
 * click. Backup actions go straight to the backup object, which reports its own results. Restore
 * actions share one path that asks for confirmation, starts a separate recovery program and then
 * asks the window to close. The created actions are remembered so that they can be enabled or
 * disabled together.
 */
#include "mainwindow/backup/MenuBackUp.h"

#include "core/security/TPermissoes.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "mainwindow/backup/BackUpQuorvelle.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>

namespace {

const QString kProcessoBackUp = QStringLiteral("Utilitários - Realizar backup");
const QString kProcessoRestauracao = QStringLiteral("Utilitários - Restaurar dados");

} // namespace

MenuBackUp::MenuBackUp(Contexto contexto, QMenu *utilitarios, QToolBar *toolBar, QObject *parent)
    : QObject(parent), m_ctx(std::move(contexto))
{
    QMenu *backUp = utilitarios->addMenu(QStringLiteral("BackUp"));
    backUp->setObjectName(QStringLiteral("mnuBackUp"));
    acao(backUp, "actBackUpBD", QStringLiteral("Banco de Dados"), &MenuBackUp::actBackUpBDExecute);
    acao(backUp, "actBackUpArquivos", QStringLiteral("Arquivos"), &MenuBackUp::actBackUpArquivosExecute);
    QAction *ambos = acao(backUp, "actBackUpAmbos", QStringLiteral("Banco de Dados e Arquivos"),
                          &MenuBackUp::actBackUpAmbosExecute);
    ambos->setToolTip(QStringLiteral("Realiza o backup do banco de dados e dos arquivos"));
    ambos->setIconText(QStringLiteral("BackUp"));
    QMenu *restore = utilitarios->addMenu(QStringLiteral("Restauração"));
    restore->setObjectName(QStringLiteral("mnuRestauracao"));
    acao(restore, "actRestoreBD", QStringLiteral("Banco de Dados"), &MenuBackUp::actRestoreBDExecute);
    acao(restore, "actRestoreArquivos", QStringLiteral("Arquivos"), &MenuBackUp::actRestoreArquivosExecute);
    // The toolbar is optional. Its button shares the menu's action, so enabling, disabling and
    // clicking act the same in both places; the icon text set above gives it the shorter caption
    // "BackUp".
    if (toolBar) {
        toolBar->addAction(ambos);
        if (QWidget *button = toolBar->widgetForAction(ambos))
            button->setObjectName(QStringLiteral("tlbtnBackUp"));
    }
}

QAction *MenuBackUp::acao(QMenu *menu, const char *name, const QString &caption, void (MenuBackUp::*slot)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // With this object as the connection's context, Qt drops the connection when the object is
    // destroyed, even if the menu lives on.
    connect(action, &QAction::triggered, this, slot);
    // The list is what SetNavegando walks; an action created without this helper would not follow
    // the browsing state. The menu owns the action.
    m_acoes << action;
    return action;
}

void MenuBackUp::SetNavegando(bool browsing)
{
    for (QAction *action : m_acoes)
        action->setEnabled(browsing);
}

bool MenuBackUp::podeFazerBackUp()
{
    return m_ctx.permissoes->PodeAcessarProcesso(kProcessoBackUp);
}

void MenuBackUp::actBackUpBDExecute()
{
    if (!podeFazerBackUp())
        return;
    // BackUpArquivos does not clear the log itself, so without this call the saved file would
    // repeat the lines of an earlier run.
    m_ctx.backUp->LimpaLog();
    m_ctx.backUp->BackUpBD();
    m_ctx.backUp->SalvaLogBackUp();
}

void MenuBackUp::actBackUpArquivosExecute()
{
    if (!podeFazerBackUp())
        return;
    m_ctx.backUp->LimpaLog();
    m_ctx.backUp->BackUpArquivos();
    m_ctx.backUp->SalvaLogBackUp();
}

void MenuBackUp::actBackUpAmbosExecute()
{
    // No clearing or saving here, unlike the two single backups: BackUpAmbos does both, and saves
    // one log for the two halves.
    if (podeFazerBackUp())
        m_ctx.backUp->BackUpAmbos();
}

QString MenuBackUp::ProgramaDeRecuperacao() const
{
    // Plain concatenation, so programFolder has to end with a separator: "C:/Quorvelle/" gives
    // "C:/Quorvelle/Restorix".
    return m_ctx.programFolder + QStringLiteral("Restorix");
}

void MenuBackUp::actRestoreBDExecute()
{
    iniciaRecuperacao(QStringLiteral("Para recuperar o banco de dados, o Quorvelle deverá ser fechado. Deseja fechar "
                                     "o Quorvelle e chamar o programa de recuperação?"));
}

void MenuBackUp::actRestoreArquivosExecute()
{
    iniciaRecuperacao(QStringLiteral("Para recuperar os arquivos, o Quorvelle deverá ser fechado. Deseja fechar o "
                                     "Quorvelle e chamar o programa de recuperação?"));
}

// The restore is another program: the main window closes only once it runs.
void MenuBackUp::iniciaRecuperacao(const QString &question)
{
    if (!m_ctx.permissoes->PodeAcessarProcesso(kProcessoRestauracao))
        return;
    if (m_ctx.messages->MessageDlg(question, MessageService::DlgType::Confirmation,
                                   MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return;
    const QString program = ProgramaDeRecuperacao();
    // Checked ahead of the start so that a missing program gets its own message, distinct from one
    // that is there but fails to run.
    if (!QFileInfo(program).isExecutable()) {
        m_ctx.messages->ShowMessage(
            QStringLiteral("O programa de recuperação \"%1\" não foi encontrado na pasta do QUORVELLE. A recuperação "
                           "ainda não pode ser feita por esta instalação.")
                .arg(program));
        return;
    }
    // The program folder is also passed as the last argument, with an empty argument list. A
    // failed start returns before the close request, so the user keeps a working window.
    if (!m_ctx.processes->Start(program, {}, m_ctx.programFolder)) {
        m_ctx.messages->ShowMessage(
            QStringLiteral("Não foi possível executar o programa de recuperação \"%1\"!").arg(program));
        return;
    }
    if (m_ctx.fechaJanela)
        m_ctx.fechaJanela();
}
