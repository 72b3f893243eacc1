/*
 * Shows the progress of an update whose steps are run by m_dm. The data module drives the dialog
 * through the callbacks built in contexto, which show or hide it, set its text and move its gauge.
 * In the other direction, the button and the Escape key both lead to btnAbortarClick, so the
 * window never decides by itself to stop.
 */
#include "tools/maintenance/formAtualizar.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrmAtualizar::TFrmAtualizar(MessageService &messages, ProcessService &processes, const QString &programFolder,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_animacao(new QProgressBar),
      m_status(new QStatusBar), m_texto(new QLabel), m_gauge(new QProgressBar), m_btnAbortar(new QPushButton),
      m_dm(contexto(messages, processes, programFolder))
{
    setObjectName(QStringLiteral("FrmAtualizar"));
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Gerenciador de Atualizações do Sistema"));
    // A range of 0 to 0 turns the bar into Qt's busy indicator, which moves without a known total.
    m_animacao->setRange(0, 0);
    m_animacao->setTextVisible(false);
    m_animacao->setVisible(false);
    m_gauge->setTextVisible(false);
    m_gauge->setContentsMargins(1, 1, 1, 1);
    m_status->setSizeGripEnabled(false);
    m_status->addWidget(m_texto, 1);
    m_status->addPermanentWidget(m_gauge, 1);
    m_btnAbortar->setObjectName(QStringLiteral("btnAbortar"));
    m_btnAbortar->setText(QStringLiteral("Cancelar atualização"));
    connect(m_btnAbortar, &QPushButton::clicked, this, [this] { m_dm.btnAbortarClick(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Versão 1.03")));
    layout->addWidget(m_animacao);
    layout->addWidget(m_btnAbortar, 0, Qt::AlignHCenter);
    layout->addWidget(m_status);
    resize(520, 150);
}

TdmAtualizar::Contexto TFrmAtualizar::contexto(MessageService &messages, ProcessService &processes,
                                               const QString &programFolder)
{
    TdmAtualizar::Contexto c;
    c.messages = &messages;
    c.processes = &processes;
    c.programFolder = programFolder;
    c.mostraJanela = [this](bool visivel) {
        setVisible(visivel);
        if (visivel)
            m_btnAbortar->setFocus();
    };
    c.status = [this](const QString &texto) { m_texto->setText(texto); };
    c.progresso = [this](qint64 recebidos, qint64 total) {
        // The gauge counts in KB, so that a large package stays within an int.
        m_gauge->setMaximum(int(qMax<qint64>(total / 1024, 1)));
        // For 10,485,760 bytes with 5,242,880 received the maximum is 10240 and the value 5120.
        // With a total of 0 the maximum is 1 and the value stays 0, which avoids an empty range
        // that would look busy.
        m_gauge->setValue(int(qMin(recebidos, qMax<qint64>(total, 1)) / 1024));
    };
    c.animacao = [this](bool ligada) { m_animacao->setVisible(ligada); };
    return c;
}

// Escape asks, as the button does.
void TFrmAtualizar::reject()
{
    m_dm.btnAbortarClick();
}
