/*
 * Decides when a tab reads its rows: SetPessoa marks them stale, and recarrega runs at once if the
 * tab is visible or else from showEvent. The derived recarrega must clear m_desatualizada, or each
 * showing reads again.
 */
#include "people/framAbaDaPessoa.h"

#include <QPushButton>
#include <QShowEvent>

void TfraAbaDaPessoa::SetPessoa(int codigo)
{
    if (m_estado != Navegando)
        return;
    m_pessoa = codigo;
    m_desatualizada = true;
    if (isVisible())
        recarrega(0);
}

void TfraAbaDaPessoa::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (m_desatualizada && m_estado == Navegando)
        recarrega(0);
}

QPushButton *TfraAbaDaPessoa::criaEditaTipos(const QString &nome, const QString &dica)
{
    auto *botao = new QPushButton(QStringLiteral("..."), this);
    botao->setObjectName(nome);
    botao->setToolTip(dica);
    botao->setAutoDefault(false);
    botao->setFixedWidth(botao->fontMetrics().horizontalAdvance(botao->text()) + 20);
    // The callback is looked up at click time, so it can be set after the button is created.
    connect(botao, &QPushButton::clicked, this, [this] {
        if (m_aoEditarTipos)
            m_aoEditarTipos();
    });
    return botao;
}
