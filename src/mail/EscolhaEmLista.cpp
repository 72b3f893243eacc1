/*
 * Builds a dialog around an editable combo box and ties its OK button to the text shown. Each
 * change of text or selection looks the text up again, enables OK only when a code is found, and
 * emits Mudou.
 */
#include "mail/EscolhaEmLista.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

EscolhaEmLista::EscolhaEmLista(const QString &titulo, const QString &grupo, const QString &nomeDaLista, QWidget *parent)
    : QDialog(parent), m_lista(new QComboBox(this))
{
    setWindowTitle(titulo);
    auto *caixa = new QGroupBox(grupo, this);
    auto *caixaLayout = new QVBoxLayout(caixa);
    m_lista->setObjectName(nomeDaLista);
    m_lista->setEditable(true);
    m_lista->setInsertPolicy(QComboBox::NoInsert);
    caixaLayout->addWidget(m_lista);
    auto *botoes = new QDialogButtonBox(this);
    m_ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Choosing an item can change both index and text, so Mudou may be emitted twice for one
    // choice.
    const auto mudou = [this] {
        m_ok->setEnabled(CodigoMostrado().isValid());
        emit Mudou();
    };
    connect(m_lista, &QComboBox::currentIndexChanged, this, mudou);
    connect(m_lista, &QComboBox::currentTextChanged, this, mudou);
    m_ok->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caixa);
    layout->addWidget(botoes);
    resize(380, 130);
}

void EscolhaEmLista::Inclui(const QString &nome, const QVariant &codigo)
{
    m_lista->addItem(nome, codigo);
    // A combo box selects the first item it is given; this puts it back to nothing chosen, so fill
    // the list before preselecting.
    m_lista->setCurrentIndex(-1);
}

QVariant EscolhaEmLista::CodigoMostrado() const
{
    if (m_lista->currentText().isEmpty())
        return QVariant();
    // The text decides, not the current index, which can lag behind typing. Case is ignored, and
    // of two equal names the first one's code is returned.
    const int indice = m_lista->findText(m_lista->currentText(), Qt::MatchFixedString);
    return indice < 0 ? QVariant() : m_lista->itemData(indice);
}
