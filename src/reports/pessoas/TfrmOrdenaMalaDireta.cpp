/*
 * Offers three sort orders as radio buttons and translates between the checked button and a
 * number. The position in m_opcoes is that number, so Ordem(), SetOrdem() and the list of captions
 * depend on the same sequence.
 */
#include "reports/pessoas/TfrmOrdenaMalaDireta.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmOrdenaMalaDireta::TfrmOrdenaMalaDireta(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOrdenaMalaDireta"));
    setWindowTitle(QStringLiteral("Opções de Mala Direta"));
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Ordena por "), this);
    grupo->setObjectName(QStringLiteral("rdgrpOrdena"));
    auto *opcoes = new QVBoxLayout(grupo);
    // Reordering these captions would change the meaning of the numbers Ordem() returns.
    const QString nomes[3] = {QStringLiteral("&CEP"), QStringLiteral("C&idade"), QStringLiteral("&Nome")};
    for (int i = 0; i < 3; ++i) {
        // Sharing the group box as parent is what makes the buttons exclude one another.
        m_opcoes[i] = new QRadioButton(nomes[i], grupo);
        opcoes->addWidget(m_opcoes[i]);
    }
    // One button is checked from the start, so Ordem() has an answer before SetOrdem() is called.
    m_opcoes[0]->setChecked(true);
    layout->addWidget(grupo);
    auto *botoes = new QDialogButtonBox(this);
    botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    layout->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int TfrmOrdenaMalaDireta::Ordem() const
{
    for (int i = 0; i < 3; ++i) {
        if (m_opcoes[i]->isChecked())
            return i;
    }
    return 0;
}

void TfrmOrdenaMalaDireta::SetOrdem(int ordem)
{
    // A number out of range goes to the nearest option: -1 selects 0 and 7 selects 2.
    m_opcoes[qBound(0, ordem, 2)]->setChecked(true);
}
