/*
 * Shows how a run of letters advances and lets the user stop it, while the caller's loop does the
 * work on the same thread. The loop calls Avanca after each letter; the events handled there
 * deliver a click on the button, which sets the flag that Avanca returns inverted. The caller has
 * to end its loop on false, as the window stops nothing by itself.
 */
#include "reports/cartas/formProgressoCartas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmProgressoCartas::TfrmProgressoCartas(const QString &titulo, int total, QWidget *parent)
    : QDialog(parent),
      m_situacao(new QLabel(QStringLiteral("Gerando os documentos..."), this)),
      m_barra(new QProgressBar(this)),
      m_parar(new QPushButton(QStringLiteral("&Parar"), this))
{
    setObjectName(QStringLiteral("frmProgressoCartas"));
    setWindowTitle(titulo + QStringLiteral(" - Geração de Documentos"));
    setModal(true);
    m_situacao->setObjectName(QStringLiteral("lblSituacao"));
    m_situacao->setMinimumWidth(420);
    m_barra->setRange(0, total);
    m_barra->setValue(0);
    m_barra->setFormat(QStringLiteral("%v de %m"));
    m_parar->setObjectName(QStringLiteral("btnParar"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_situacao);
    layout->addWidget(m_barra);
    layout->addWidget(m_parar, 0, Qt::AlignRight);
    connect(m_parar, &QPushButton::clicked, this, [this] {
        m_parou = true;
        m_parar->setEnabled(false);
        m_situacao->setText(QStringLiteral("Parando depois do documento em andamento..."));
    });
}

bool TfrmProgressoCartas::Avanca(int feitas, int total, const QString &nome)
{
    m_barra->setMaximum(total);
    m_barra->setValue(feitas);
    // Once stopping was asked for, its message stays instead of the name of the last letter.
    if (!m_parou)
        m_situacao->setText(QStringLiteral("Documento de \"%1\" gerado.").arg(nome));
    // Lets the window repaint and take clicks during the loop. The flag is read after it, so a
    // click handled here counts at once.
    QCoreApplication::processEvents();
    return !m_parou;
}

// Esc and the close box stop the run as "Parar" does.
void TfrmProgressoCartas::reject()
{
    // The base class is not called, so the dialog stays open until the caller closes it. A second
    // Esc does nothing, because the button is disabled by then.
    m_parar->click();
}
