/*
 * Fills the team box anew at each show, with nothing selected, and hands the selected code, or no
 * value, to the reactivation object, whose answer decides whether the dialog closes. That object
 * is held by reference and must outlive the dialog.
 */
#include "teams/TfrmReativaEquipe.h"

#include "core/startup/QuorvelleVersion.h"
#include "teams/ReativacaoEquipes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmReativaEquipe::TfrmReativaEquipe(ReativacaoEquipes &reativacao, QWidget *parent)
    : QDialog(parent), m_reativacao(reativacao), m_rotulo(new QLabel(this)), m_equipes(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmReativaEquipe"));
    setWindowTitle(QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Reativação de Equipes"));
    m_equipes->setObjectName(QStringLiteral("dblkpcmbEquipe"));
    m_equipes->setMinimumWidth(320);
    m_rotulo->setBuddy(m_equipes);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_rotulo);
    layout->addWidget(m_equipes);
    auto *botoes = new QDialogButtonBox(this);
    QPushButton *reativar = botoes->addButton(QStringLiteral("&Reativar"), QDialogButtonBox::AcceptRole);
    reativar->setObjectName(QStringLiteral("btnReativar"));
    QPushButton *cancela = botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    cancela->setObjectName(QStringLiteral("btnCancela"));
    layout->addWidget(botoes);
    // The click goes to Reativar and the button box's accepted signal stays unconnected, so the
    // dialog closes only through the accept() there.
    connect(reativar, &QPushButton::clicked, this, &TfrmReativaEquipe::Reativar);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmReativaEquipe::SetRotulo(const QString &texto)
{
    m_rotulo->setText(texto);
}

void TfrmReativaEquipe::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_equipes->clear();
    for (const auto &[codigo, nome] : m_reativacao.EquipesInativas())
        m_equipes->addItem(nome, codigo);
    // The first item added to an empty box becomes current, so this leaves the choice to the user.
    m_equipes->setCurrentIndex(-1);
}

void TfrmReativaEquipe::Reativar()
{
    const QVariant codigo = m_equipes->currentData();
    // With no current item currentData() is invalid and becomes nullopt, so no code has to stand
    // for "none".
    if (!m_reativacao.Reativa(codigo.isValid() ? std::optional<int>(codigo.toInt()) : std::nullopt)) {
        m_equipes->setFocus();
        m_equipes->showPopup();
        return;
    }
    accept();
}
