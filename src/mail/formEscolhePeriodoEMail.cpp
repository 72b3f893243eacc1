#include "mail/formEscolhePeriodoEMail.h"

#include "core/db/StoredDate.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolhePeriodoEMail::TfrmEscolhePeriodoEMail(const QDate &hoje, QWidget *parent)
    : QDialog(parent), m_inicio(new QDateEdit(hoje, this)), m_fim(new QDateEdit(hoje.addDays(30), this))
{
    setWindowTitle(QStringLiteral("Escolha de Período"));
    auto *grupo = new QGroupBox(QStringLiteral(" Período "), this);
    auto *campos = new QFormLayout(grupo);
    for (QDateEdit *data : {m_inicio, m_fim}) {
        data->setCalendarPopup(true);
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    campos->addRow(QStringLiteral("Início:"), m_inicio);
    campos->addRow(QStringLiteral("Fim:"), m_fim);
    auto *botoes = new QDialogButtonBox(this);
    botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(botoes);
}

QDateTime TfrmEscolhePeriodoEMail::Inicio() const
{
    return StoredDate::wallClock(m_inicio->date());
}

QDateTime TfrmEscolhePeriodoEMail::Fim() const
{
    return StoredDate::wallClock(m_fim->date(), QTime(23, 59, 59));
}
