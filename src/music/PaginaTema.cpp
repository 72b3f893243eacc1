/*
 * Edits the text of a new theme or keyword, with one class serving both by a flag fixed at
 * construction. Typing goes straight into the edit state held by AcoesRepertorio, and that
 * object's change signal brings the state back through Mostra.
 */
#include "music/PaginaTema.h"

#include "music/AcoesRepertorio.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

PaginaTema::PaginaTema(AcoesRepertorio &acoes, bool palavraChave, QWidget *parent)
    : QWidget(parent), m_acoes(acoes), m_palavraChave(palavraChave)
{
    setObjectName(palavraChave ? QStringLiteral("PalavraChave") : QStringLiteral("Tema"));
    auto *caixa = new QGroupBox(palavraChave ? QStringLiteral(" Palavra-Chave ") : QStringLiteral(" Tema "), this);
    auto *form = new QFormLayout(caixa);
    m_texto = new QLineEdit(caixa);
    m_texto->setObjectName(palavraChave ? QStringLiteral("edtPalavraChave") : QStringLiteral("edtTema"));
    m_texto->setMaxLength(50);
    form->addRow(palavraChave ? QStringLiteral("Palavra-Chave:") : QStringLiteral("Tema:"), m_texto);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caixa);
    layout->addStretch();
    // textEdited fires for typing but not for setText, so Mostra can fill the box without writing
    // back.
    connect(m_texto, &QLineEdit::textEdited, this, [this](const QString &texto) {
        AcoesRepertorio::EdicaoChave &e = m_palavraChave ? m_acoes.PalavraChave() : m_acoes.Tema();
        if (e.ativa)
            e.texto = texto;
    });
    connect(&m_acoes, m_palavraChave ? &AcoesRepertorio::palavraChaveMudou : &AcoesRepertorio::temaMudou, this,
            &PaginaTema::Mostra);
}

void PaginaTema::Mostra()
{
    // Fetched on each call, so text, read-only state and focus come from the current edit.
    const AcoesRepertorio::EdicaoChave &e = m_palavraChave ? m_acoes.PalavraChave() : m_acoes.Tema();
    m_texto->setText(e.texto);
    m_texto->setReadOnly(!e.ativa);
    if (e.ativa)
        m_texto->setFocus();
}
