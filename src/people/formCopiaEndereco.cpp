#include "people/formCopiaEndereco.h"

#include "core/frames/U_OV_ComboBoxesQUORVELLE.h"
#include "people/dtmParticipantes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The captions of the boxes, in the order of the address columns.
const char *const kRotulos[] = {"Logradouro", "Nº", "Complemento", "Bairro", "Cidade",
                                "UF", "País", "CEP", "Referência", "Região"};

} // namespace

TfrmCopiaEndereco::TfrmCopiaEndereco(TdmParticipantes &dm, QWidget *parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("frmCopiaEndereco"));
    setMinimumWidth(460);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Escolha a origem do endereço!"), this));
    auto *form = new QFormLayout;
    m_origem = new QComboBox(this);
    m_origem->setObjectName(QStringLiteral("dblcOrigem"));
    // Every person of the church: never measured against every name.
    U_OV_ComboBoxesQUORVELLE::DimensionaPorLetras(m_origem);
    form->addRow(QStringLiteral("Origem"), m_origem);
    for (const char *rotulo : kRotulos) {
        auto *caixa = new QLineEdit(this);
        caixa->setReadOnly(true);
        m_caixas.append(caixa);
        form->addRow(QString::fromUtf8(rotulo), caixa);
    }
    layout->addLayout(form);
    auto *botoes = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    // Enter chooses in the origin list; copying is a click of its own.
    for (QPushButton *b : {m_ok, cancela})
        b->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);
    connect(m_origem, &QComboBox::currentIndexChanged, this, [this] { mostraOrigem(); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_dm.CopiaEndereco(codigoEscolhido());
        accept();
    });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCopiaEndereco::Atualiza()
{
    m_origem->blockSignals(true);
    m_origem->clear();
    m_origem->addItem(QString(), 0);
    for (const auto &[codigo, nome] : m_dm.OutrasPessoas())
        m_origem->addItem(nome, codigo);
    m_origem->setCurrentIndex(0);
    m_origem->blockSignals(false);
    mostraOrigem();
}

int TfrmCopiaEndereco::codigoEscolhido() const
{
    return m_origem->currentData().toInt();
}

void TfrmCopiaEndereco::mostraOrigem()
{
    // Until an origin is chosen the boxes stay empty and nothing can be copied.
    const int codigo = codigoEscolhido();
    const QVariantList endereco = codigo ? m_dm.EnderecoDe(codigo) : QVariantList(m_caixas.size());
    for (int i = 0; i < m_caixas.size(); ++i)
        m_caixas.at(i)->setText(endereco.value(i).toString());
    m_ok->setEnabled(codigo != 0);
}

void TfrmCopiaEndereco::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The origin is what the user chooses first.
    QTimer::singleShot(0, m_origem, [this] { m_origem->showPopup(); });
}
