/*
 * Builds a modal-style chooser with one combo box and OK and Cancela buttons, then hands the
 * chosen entry back through Escolhido. The combo has a blank row ahead of the types, so its
 * indexes run one higher than those of m_tipos.
 */
#include "events/resources/TfrmEscolheTipoEvento.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolheTipoEvento::TfrmEscolheTipoEvento(const QVector<TdmRecursosTecnicos::Item> &tipos, QWidget *parent)
    : QDialog(parent), m_tipos(tipos), m_lista(new QComboBox(this)), m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmEscolheTipoEvento"));
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Escolha de Tipo de Evento "));
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Tipo de evento "), this);
    auto *lg = new QVBoxLayout(grupo);
    m_lista->setObjectName(QStringLiteral("dblcTipoEvento"));
    // Row 0 stays blank so that nothing is chosen at the start; type k of m_tipos therefore sits
    // in row k + 1.
    m_lista->addItem(QString());
    for (const TdmRecursosTecnicos::Item &t : m_tipos)
        m_lista->addItem(t.nome, t.codigo);
    lg->addWidget(m_lista);
    layout->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setEnabled(false);
    m_ok->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("btnCancela"));
    botoes->addWidget(m_ok);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);
    // A type whose name is blank keeps OK disabled too, even though its row is above 0.
    connect(m_lista, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_ok->setEnabled(i > 0 && !m_lista->itemText(i).trimmed().isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<TdmRecursosTecnicos::Item> TfrmEscolheTipoEvento::Escolhido() const
{
    const int i = m_lista->currentIndex();
    if (result() != QDialog::Accepted || i <= 0)
        return std::nullopt;
    // Takes off the blank row: combo row 3 is m_tipos.at(2).
    return m_tipos.at(i - 1);
}
