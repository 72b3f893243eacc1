/*
 * Edits a text in an enlarged window with a toolbar for the clipboard, undo and dated additions.
 * SetTexto and Texto move the text in and out. Two independent flags, one for a dated log and one
 * for read-only, are combined by atualizaLeitura; under either of them the user cannot type, and
 * on a log AdicionaTextoDatado does the adding.
 */
#include "core/frames/formAmpliaTexto.h"

#include "core/frames/formTextoDatado.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>

TfrmAmpliaTexto::TfrmAmpliaTexto(ClipboardService *clipboard, ClockService *clock, QWidget *parent)
    : QDialog(parent), m_clipboard(clipboard), m_clock(clock), m_memo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmAmpliaTexto"));
    m_memo->setObjectName(QStringLiteral("mmTexto"));
    auto *bar = new QToolBar(this);
    bar->addAction(QStringLiteral("Copiar"), this, &TfrmAmpliaTexto::copia);
    bar->addAction(QStringLiteral("Recortar"), this, &TfrmAmpliaTexto::recorta);
    bar->addAction(QStringLiteral("Colar"), this, &TfrmAmpliaTexto::cola);
    bar->addAction(QStringLiteral("Selecionar Tudo"), m_memo, &QPlainTextEdit::selectAll);
    bar->addAction(QStringLiteral("Desfazer"), m_memo, &QPlainTextEdit::undo);
    bar->addSeparator();
    m_incluiDatado = bar->addAction(QStringLiteral("Adiciona texto"), this, &TfrmAmpliaTexto::AdicionaTextoDatado);
    m_incluiDatado->setObjectName(QStringLiteral("tlbtnIncluiTextoDatado"));
    // The flag is set before accept, so code that runs when the dialog finishes can already tell
    // this way of leaving from the others.
    m_retorna = bar->addAction(QStringLiteral("Retorna para a caixa de texto"), this, [this] {
        m_retornouPeloBotao = true;
        accept();
    });
    m_retorna->setObjectName(QStringLiteral("tlbtnRetorna"));
    // Cancelling gives an empty text, on which AdicionaTextoDatado changes nothing.
    m_perguntaTexto = [this] {
        TfrmTextoDatado dialog(this);
        return dialog.exec() == QDialog::Accepted ? dialog.Texto() : QString();
    };
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(m_memo);
    resize(700, 500);
    atualizaLeitura();
}

void TfrmAmpliaTexto::SetTexto(const QString &text)
{
    m_memo->setPlainText(text);
}

QString TfrmAmpliaTexto::Texto() const
{
    return m_memo->toPlainText();
}

void TfrmAmpliaTexto::SetTextoEDatado(bool dated)
{
    m_datado = dated;
    atualizaLeitura();
}

void TfrmAmpliaTexto::SetSomenteLeitura(bool readOnly)
{
    m_somenteLeitura = readOnly;
    atualizaLeitura();
}

void TfrmAmpliaTexto::atualizaLeitura()
{
    // Either flag is enough to lock the box, so lifting read-only on a log does not let the user
    // type into it.
    m_memo->setReadOnly(m_datado || m_somenteLeitura);
    m_incluiDatado->setVisible(m_datado);
}

void TfrmAmpliaTexto::AdicionaTextoDatado()
{
    const QString typed = m_perguntaTexto();
    if (typed.isEmpty())
        return;
    // setPlainText works on a read-only box but resets its undo history, so Desfazer cannot take
    // back a dated entry.
    m_memo->setPlainText(TfrmTextoDatado::Acrescenta(Texto(), m_clock->Now(), typed));
    m_memo->moveCursor(QTextCursor::End);
}

void TfrmAmpliaTexto::copia()
{
    const QString selected = m_memo->textCursor().selectedText();
    if (m_clipboard && !selected.isEmpty())
        m_clipboard->SetText(QString(selected).replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void TfrmAmpliaTexto::recorta()
{
    // Copying comes first, since the selection is gone once removed; in a read-only box cutting is
    // just copying.
    copia();
    if (!m_memo->isReadOnly())
        m_memo->textCursor().removeSelectedText();
}

void TfrmAmpliaTexto::cola()
{
    if (m_clipboard && !m_memo->isReadOnly())
        m_memo->insertPlainText(m_clipboard->Text());
}
