#include "music/PaginaHinario.h"

#include "music/AcoesRepertorio.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

PaginaHinario::PaginaHinario(AcoesRepertorio &acoes, QWidget *parent) : QWidget(parent), m_acoes(acoes)
{
    setObjectName(QStringLiteral("Hinario"));
    auto *caixa = new QGroupBox(QStringLiteral(" Hinário/Cancioneiro/Coletânea/Cantata "), this);
    auto *form = new QFormLayout(caixa);
    m_nome = new QLineEdit(caixa);
    m_nome->setObjectName(QStringLiteral("edtNomeHinario"));
    m_nome->setMaxLength(50);
    form->addRow(QStringLiteral("Nome:"), m_nome);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caixa);
    layout->addStretch();
    connect(m_nome, &QLineEdit::textEdited, this, [this](const QString &texto) {
        if (m_acoes.Hinario().ativa)
            m_acoes.Hinario().hinario.Nome = texto;
    });
    connect(&m_acoes, &AcoesRepertorio::hinarioMudou, this, &PaginaHinario::Mostra);
}

void PaginaHinario::Mostra()
{
    const AcoesRepertorio::EdicaoHinario &e = m_acoes.Hinario();
    m_nome->setText(e.hinario.Nome);
    m_nome->setReadOnly(!e.ativa);
    if (e.ativa)
        m_nome->setFocus();
}
