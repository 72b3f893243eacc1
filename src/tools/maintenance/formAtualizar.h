#pragma once

#include "tools/maintenance/dtmAtualizar.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

// Upfetcher's window, shown only while the new version downloads: the busy
// picture, the status bar with its progress gauge and "Cancelar atualização".
class TFrmAtualizar : public QDialog
{
    Q_OBJECT

public:
    TFrmAtualizar(MessageService &messages, ProcessService &processes, const QString &programFolder,
                  QWidget *parent = nullptr);

    // The whole run of Upfetcher; returns once it has ended.
    void FormCreate() { m_dm.FormCreate(); }
    TdmAtualizar &dm() { return m_dm; }

protected:
    void reject() override;

private:
    TdmAtualizar::Contexto contexto(MessageService &messages, ProcessService &processes, const QString &programFolder);

    QProgressBar *m_animacao;
    QStatusBar *m_status;
    QLabel *m_texto;
    QProgressBar *m_gauge;
    QPushButton *m_btnAbortar;
    TdmAtualizar m_dm;
};
