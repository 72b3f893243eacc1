/*
 * Reads suggestions through the caller's function while the user types and leaves the narrowing
 * down to QCompleter.
 */
#include "people/CompletaAoDigitar.h"

#include <QLineEdit>
#include <QStringListModel>

CompletaAoDigitar::CompletaAoDigitar(QLineEdit *caixa, Leitor le)
    : QCompleter(caixa), m_le(std::move(le)), m_oferta(new QStringListModel(this))
{
    setModel(m_oferta);
    setCaseSensitivity(Qt::CaseInsensitive);
    caixa->setCompleter(this);
    // The box tells what was typed before it asks the completer for its offer.
    connect(caixa, &QLineEdit::textEdited, this, &CompletaAoDigitar::aoDigitar);
}

void CompletaAoDigitar::Esquece()
{
    m_lido.clear();
    m_oferta->setStringList({});
}

void CompletaAoDigitar::aoDigitar(const QString &texto)
{
    // After a read for "Mar", "Maria" is served from the same list, while "Ma" or "Pa" causes a
    // new read; empty text reads nothing.
    if (texto.isEmpty() || (!m_lido.isEmpty() && texto.startsWith(m_lido, Qt::CaseInsensitive)))
        return;
    m_lido = texto;
    m_oferta->setStringList(m_le(texto));
}
