#pragma once

#include "tools/maintenance/dtmRestorix.h"

#include <QMainWindow>

class ProcessService;
class QPlainTextEdit;

// The window of Restorix: the menu "Restauração", the log pane and the
// status bar over its data module; F1 opens its help page.
class TfrmRestorix : public QMainWindow
{
    Q_OBJECT

public:
    TfrmRestorix(MessageService &messages, ProcessService &processes, const QString &programFolder,
                 QWidget *parent = nullptr);

    // Reads the settings; false when the window must close at once.
    bool FormCreate() { return m_dm.FormCreate(); }
    TdmRestorix &dm() { return m_dm; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TdmRestorix::Contexto contexto(MessageService &messages, const QString &programFolder);
    void criaMenu();
    void abreAjuda();

    ProcessService &m_processes;
    QString m_programFolder;
    QPlainTextEdit *m_log;
    TdmRestorix m_dm;
};
