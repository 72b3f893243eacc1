#include "people/formEscolhePessoa.h"

#include "core/db/JetConnection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolhePessoa::TfrmEscolhePessoa(JetConnection &db, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Escolha de Pessoas"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_destino = new QComboBox(this);
    m_destino->setMinimumWidth(280);
    const JetRecordset rs = db.Query(QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        m_destino->addItem(rs.value(r, 1).toString(), rs.value(r, 0));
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
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmEscolhePessoa::Escolhida() const
{
    return m_destino->currentIndex() < 0 ? 0 : m_destino->currentData().toInt();
}
