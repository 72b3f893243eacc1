#include "mail/formEscolheEquipeEMail.h"

#include "core/db/JetRecordset.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolheEquipeEMail::TfrmEscolheEquipeEMail(const JetRecordset &equipes, QWidget *parent)
    : QDialog(parent), m_lista(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Escolha de Equipes"));
    auto *grupo = new QGroupBox(QStringLiteral(" Equipes "), this);
    auto *grupoLayout = new QVBoxLayout(grupo);
    m_lista->setObjectName(QStringLiteral("dblcEquipe"));
    m_lista->setEditable(true);
    m_lista->setInsertPolicy(QComboBox::NoInsert);
    for (int r = 0; r < equipes.RecordCount(); ++r)
        m_lista->addItem(equipes.text(r, equipes.columnIndex(QStringLiteral("Nome"))),
                         equipes.value(r, equipes.columnIndex(QStringLiteral("Codigo"))));
    m_lista->setCurrentIndex(-1);
    grupoLayout->addWidget(m_lista);
    auto *botoes = new QDialogButtonBox(this);
    m_ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto escolhe = [this] {
        const int indice = m_lista->findText(m_lista->currentText(), Qt::MatchFixedString);
        if (indice >= 0 && !m_lista->currentText().isEmpty())
            m_codigo = m_lista->itemData(indice).toInt();
        m_ok->setEnabled(indice >= 0 && !m_lista->currentText().isEmpty());
    };
    connect(m_lista, &QComboBox::currentIndexChanged, this, escolhe);
    connect(m_lista, &QComboBox::currentTextChanged, this, escolhe);
    escolhe();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(botoes);
    resize(360, 130);
}

QString TfrmEscolheEquipeEMail::NomeEscolhido() const
{
    return m_lista->currentText();
}
