/*
 * Offers the kinds of participant as radio buttons and returns the code of the checked one through
 * Tipo. The button id is the index in m_opcoes, which ties the buttons to the codes.
 */
#include "teams/TfrmAlteraTipoAluno.h"

#include "core/startup/QuorvelleVersion.h"
#include "teams/TfrmEscolheItens.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmAlteraTipoAluno::TfrmAlteraTipoAluno(const TiposDeAluno &tipos, const QString &atual, QWidget *parent)
    : QDialog(parent), m_grupo(new QButtonGroup(this)), m_opcoes(tipos.Opcoes())
{
    setObjectName(QStringLiteral("frmAlteraTipoAluno"));
    setWindowTitle(QuorvelleVersion::ApplicationTitle());
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Tipo de Presença "), this);
    grupo->setObjectName(QStringLiteral("rdgrpTipoAluno"));
    auto *radios = new QVBoxLayout(grupo);
    for (int i = 0; i < m_opcoes.size(); ++i) {
        auto *r = new QRadioButton(m_opcoes.at(i).legenda, grupo);
        r->setObjectName(QStringLiteral("rdbtn") + m_opcoes.at(i).tipo);
        m_grupo->addButton(r, i);
        radios->addWidget(r);
    }
    // Stays at 0, the first option, when no option matches atual; with a match at index 2, the
    // third button is checked.
    int marcado = 0;
    for (int i = 0; i < m_opcoes.size(); ++i)
        if (m_opcoes.at(i).tipo == atual)
            marcado = i;
    m_grupo->button(marcado)->setChecked(true);
    layout->addWidget(grupo);
    layout->addWidget(TfrmEscolheItens::BotoesOkCancela(this));
}

QString TfrmAlteraTipoAluno::Tipo() const
{
    // checkedId is -1 when nothing is checked, and value() then gives a default option instead of
    // reading outside the vector.
    return m_opcoes.value(m_grupo->checkedId()).tipo;
}
