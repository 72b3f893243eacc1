#include "mail/formEscolheTipoMensagem.h"

#include "core/db/JetDataset.h"
#include "mail/dtmEmails.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolheTipoMensagem::TfrmEscolheTipoMensagem(TdmEmails &emails, QWidget *parent)
    : QDialog(parent), m_lista(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Escolha de Tipo de Mensagem "));
    auto *grupo = new QGroupBox(QStringLiteral("Tipo de mensagem "), this);
    auto *grupoLayout = new QVBoxLayout(grupo);
    m_lista->setObjectName(QStringLiteral("dblcTipoMsg"));
    m_lista->setEditable(true);
    m_lista->setInsertPolicy(QComboBox::NoInsert);
    const JetDataset &tipos = emails.cdsFormatoMensagens();
    const int codigo = tipos.fieldIndex(QStringLiteral("Codigo"));
    const int nome = tipos.fieldIndex(QStringLiteral("Nome"));
    for (int r = 0; r < tipos.RecordCount(); ++r)
        m_lista->addItem(tipos.value(r, nome).toString(), tipos.value(r, codigo));
    m_lista->setCurrentIndex(-1);
    grupoLayout->addWidget(m_lista);
    auto *botoes = new QDialogButtonBox(this);
    m_ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto habilita = [this] { m_ok->setEnabled(CodigoEscolhido() != 0); };
    connect(m_lista, &QComboBox::currentIndexChanged, this, habilita);
    connect(m_lista, &QComboBox::currentTextChanged, this, habilita);
    habilita();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(botoes);
    resize(380, 130);
}

int TfrmEscolheTipoMensagem::CodigoEscolhido() const
{
    const int indice = m_lista->findText(m_lista->currentText(), Qt::MatchFixedString);
    return indice < 0 || m_lista->currentText().isEmpty() ? 0 : m_lista->itemData(indice).toInt();
}
