#pragma once

#include <QObject>
#include <QString>

#include <functional>

class BackUpQuorvelle;
class MessageService;
class ProcessService;
class QAction;
class QMenu;
class QToolBar;
class TPermissoes;

// The backup and restore commands of the utilities menu and the tool bar.
// Each asks its permission first and is usable only while browsing.
class MenuBackUp : public QObject
{
    Q_OBJECT

public:
    struct Contexto
    {
        BackUpQuorvelle *backUp = nullptr;
        TPermissoes *permissoes = nullptr;
        MessageService *messages = nullptr;
        ProcessService *processes = nullptr;
        QString programFolder;           // ends with "/"
        std::function<void()> fechaJanela; // the main window's normal close
    };

    MenuBackUp(Contexto contexto, QMenu *utilitarios, QToolBar *toolBar, QObject *parent = nullptr);

    void SetNavegando(bool browsing);

    void actBackUpBDExecute();
    void actBackUpArquivosExecute();
    void actBackUpAmbosExecute();
    void actRestoreBDExecute();
    void actRestoreArquivosExecute();

    // The restore program in the program folder.
    QString ProgramaDeRecuperacao() const;

private:
    QAction *acao(QMenu *menu, const char *name, const QString &caption, void (MenuBackUp::*slot)());
    bool podeFazerBackUp();
    void iniciaRecuperacao(const QString &question);

    Contexto m_ctx;
    QList<QAction *> m_acoes;
};
