/*
 * Shows plain text in a read-only box whose content can be selected in full and copied through
 * ClipboardService. The constructor sets up no layout, so a derived dialog has to place the box
 * and the buttons made by botao.
 */
#include "core/frames/VisualizadorDeTexto.h"

#include "core/services/ClipboardService.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

VisualizadorDeTexto::VisualizadorDeTexto(ClipboardService *clipboard, QWidget *parent)
    : QDialog(parent), m_clipboard(clipboard), m_memo(new QTextEdit(this))
{
    m_memo->setReadOnly(true);
    m_memo->setAcceptRichText(false);
}

QString VisualizadorDeTexto::Texto() const
{
    return m_memo->toPlainText();
}

void VisualizadorDeTexto::mostraTexto(const QString &text)
{
    m_memo->setPlainText(text);
    QTextCursor cursor = m_memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    m_memo->setTextCursor(cursor);
}

void VisualizadorDeTexto::SelecionaTudo()
{
    m_memo->selectAll();
}

void VisualizadorDeTexto::CopiaSelecao()
{
    QString selected = m_memo->textCursor().selectedText();
    // selectedText marks line ends with the paragraph separator U+2029, turned here into a
    // newline; an empty selection leaves the clipboard as it was.
    if (m_clipboard && !selected.isEmpty())
        m_clipboard->SetText(selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

QPushButton *VisualizadorDeTexto::botao(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    return button;
}
