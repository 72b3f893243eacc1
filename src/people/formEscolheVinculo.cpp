/*
 * Asks for the new bond of a person and returns its code. The box shows the names taken from the
 * settings while the codes travel as item data, and both the preset and the answer work on the
 * codes. SetTipoMov is meant to run before the window is shown.
 */
#include "people/formEscolheVinculo.h"

#include "core/mainsettings/TMainSettings.h"
#include "people/MovimentacaoParticipante.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolheVinculo::TfrmEscolheVinculo(const TMainSettings &settings, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QApplication::applicationName());
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_vinculo = new QComboBox(this);
    m_vinculo->setObjectName(QStringLiteral("dblcVinculo"));
    // Filling the box selects its first bond, which stands until SetTipoMov or the user changes
    // it.
    for (const QString &codigo : TMainSettings::CodigosVinculoPessoa())
        m_vinculo->addItem(settings.NomeDoVinculo(codigo), codigo);
    form->addRow(QStringLiteral("Novo vínculo:"), m_vinculo);
    layout->addLayout(form);
    auto *botoes = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    // Keeps Enter on OK: an auto-default button would become the default one while it has the
    // focus.
    cancela->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);
    // A bond must be chosen: OK without one does nothing.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!Escolhido().isEmpty())
            accept();
    });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmEscolheVinculo::SetTipoMov(const QString &sentido)
{
    // If the proposed code is not among the items, findData gives -1 and the box is left with no
    // choice, so OK waits for the user.
    m_vinculo->setCurrentIndex(m_vinculo->findData(MovimentacaoParticipante::VinculoProposto(sentido)));
}

QString TfrmEscolheVinculo::Escolhido() const
{
    return m_vinculo->currentIndex() < 0 ? QString() : m_vinculo->currentData().toString();
}
