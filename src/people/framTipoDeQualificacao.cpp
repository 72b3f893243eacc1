/*
 * Builds one radio button per caption of the inclusion list and uses the kind code as the button's
 * group id, so reading, setting and signalling a choice all go through the button group.
 */
#include "people/framTipoDeQualificacao.h"

#include "mainwindow/qualifications/TiposDeQualificacao.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace {
constexpr int kLinhasPorColuna = 10;
} // namespace

TfraTipoDeQualificacao::TfraTipoDeQualificacao(QWidget *parent)
    : QGroupBox(QStringLiteral(" Tipo "), parent), m_tipos(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("dbrdgrpTipoFuncao"));
    auto *grade = new QGridLayout(this);
    using Lista = TiposDeQualificacao::Lista;
    const QStringList legendas = TiposDeQualificacao::Legendas(Lista::Inclusao);
    for (int posicao = 0; posicao < legendas.size(); ++posicao) {
        auto *botao = new QRadioButton(legendas.at(posicao), this);
        m_tipos->addButton(botao, TiposDeQualificacao::TipoNaPosicao(Lista::Inclusao, posicao));
        // Fills downwards, then across: position 9 ends the first column, position 10 lands at row
        // 0, column 1.
        grade->addWidget(botao, posicao % kLinhasPorColuna, posicao / kLinhasPorColuna);
    }
    // idClicked comes from user clicks, not from setChecked, which keeps SetTipo silent.
    connect(m_tipos, &QButtonGroup::idClicked, this, &TfraTipoDeQualificacao::escolhido);
}

int TfraTipoDeQualificacao::Tipo() const
{
    // With no button checked the group returns -1, turned into 0 here.
    return m_tipos->checkedId() > 0 ? m_tipos->checkedId() : 0;
}

void TfraTipoDeQualificacao::SetTipo(int tipo)
{
    // A group that is not exclusive for a moment can hold no choice at all.
    m_tipos->setExclusive(false);
    for (QAbstractButton *b : m_tipos->buttons())
        b->setChecked(m_tipos->id(b) == tipo);
    m_tipos->setExclusive(true);
}

void TfraTipoDeQualificacao::Foca()
{
    // Without a choice the first button takes the focus; value(0) gives null on an empty group.
    QAbstractButton *botao = m_tipos->checkedButton() ? m_tipos->checkedButton() : m_tipos->buttons().value(0);
    if (botao)
        botao->setFocus();
}
