#include "mail/formDestinatario.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDestinatario::TfrmDestinatario(QWidget *parent)
    : QDialog(parent), m_nome(new QLineEdit(this)), m_email(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Escolha de Destinatário"));
    auto *grupo = new QGroupBox(QStringLiteral(" Destinatário "), this);
    auto *campos = new QFormLayout(grupo);
    campos->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_nome->setObjectName(QStringLiteral("edtNome"));
    m_email->setObjectName(QStringLiteral("edtEmail"));
    campos->addRow(QStringLiteral("Nome"), m_nome);
    campos->addRow(QStringLiteral("E-mail (havendo mais de um, separar usando ponto e vírgula)"), m_email);
    auto *botoes = new QDialogButtonBox(this);
    m_ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setAutoDefault(false);
    botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole)->setAutoDefault(false);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto habilita = [this] { m_ok->setEnabled(!Nome().isEmpty() && !Email().isEmpty()); };
    connect(m_nome, &QLineEdit::textChanged, this, habilita);
    connect(m_email, &QLineEdit::textChanged, this, habilita);
    // Enter goes on to the next field; on the last one it confirms.
    connect(m_nome, &QLineEdit::returnPressed, m_email, qOverload<>(&QWidget::setFocus));
    connect(m_email, &QLineEdit::returnPressed, this, [this] {
        if (m_ok->isEnabled())
            accept();
        else
            m_nome->setFocus();
    });
    habilita();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(botoes);
    resize(420, 170);
}

QString TfrmDestinatario::Nome() const
{
    return m_nome->text().trimmed();
}

QString TfrmDestinatario::Email() const
{
    return m_email->text().trimmed();
}
