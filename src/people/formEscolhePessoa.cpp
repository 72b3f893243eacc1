/*
 * Offers the people of the database in a combo box and hands back the code of the one picked. The
 * constructor reads the names once, so a window kept open does not see later changes. The caller
 * shows it modally and asks Escolhida after it is accepted.
 */
#include "people/formEscolhePessoa.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolhePessoa::TfrmEscolhePessoa(JetConnection &db, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Escolha de Pessoas"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // Every person of the church is offered: the box is sized by its width,
    // never by measuring each name, and each name is read as it is listed.
    m_destino = new QComboBox(this);
    m_destino->setMinimumWidth(280);
    m_destino->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto *vista = new QListView(m_destino);
    vista->setUniformItemSizes(true);
    m_destino->setView(vista);
    // The code travels as the item's data, so people with the same name remain distinct choices.
    db.QueryEach(QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"), {},
                 [this](const JetRow &row) { m_destino->addItem(row.text(1), row.value(0)); });
    // Adding the first item to an empty combo box selects it; this undoes that, so nobody is
    // chosen by default.
    m_destino->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Destino"), m_destino);
    layout->addLayout(form);
    auto *botoes = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancel"), this);
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);
    // OK closes the window even with nobody chosen, so the caller must be ready for 0 from
    // Escolhida.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmEscolhePessoa::Escolhida() const
{
    return m_destino->currentIndex() < 0 ? 0 : m_destino->currentData().toInt();
}
