/*
 * Feeds a string list model from the caller's function and lets QCompleter match its names against
 * the box.
 */
#include "people/CompletaNomes.h"

#include <QLineEdit>
#include <QStringListModel>

CompletaNomes::CompletaNomes(QLineEdit *caixa, Leitor leNomes)
    : QCompleter(caixa), m_leNomes(std::move(leNomes)), m_nomes(new QStringListModel(this))
{
    setModel(m_nomes);
    setCaseSensitivity(Qt::CaseInsensitive);
    caixa->setCompleter(this);
    // The box tells what was typed before it asks the completer for the names.
    connect(caixa, &QLineEdit::textEdited, this, &CompletaNomes::aoDigitar);
}

void CompletaNomes::Esquece()
{
    // With m_lido empty the shortcut in aoDigitar cannot apply, so the next non-empty text is read
    // afresh.
    m_lido.clear();
    m_nomes->setStringList({});
}

void CompletaNomes::aoDigitar(const QString &texto)
{
    if (texto.isEmpty() || (!m_lido.isEmpty() && texto.startsWith(m_lido, Qt::CaseInsensitive)))
        return;
    m_lido = texto;
    m_nomes->setStringList(m_leNomes(texto));
}
