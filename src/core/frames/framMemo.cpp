/*
 * Edits a field's plain text in a small memo, with a button that opens the same text in a larger
 * editor. The field's signals reach carrega and atualizaLeitura, while typing goes to the field
 * through the memo's textChanged handler. Amplia copies the text into the editor, runs it, and
 * hands the result to grava. The flag m_carregando marks changes that come from the field, so that
 * they are not written back to it.
 */
#include "core/frames/framMemo.h"

#include "core/frames/DataFieldLink.h"
#include "core/frames/formAmpliaTexto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFrame1::TFrame1(ClipboardService *clipboard, ClockService *clock, QWidget *parent)
    : QWidget(parent), m_clipboard(clipboard), m_clock(clock), m_caption(new QLabel(this)),
      m_memo(new QPlainTextEdit(this)), m_amplia(new QToolButton(this)),
      m_exec([](QDialog &dialog) { return dialog.exec(); })
{
    setObjectName(QStringLiteral("Frame1"));
    m_memo->setObjectName(QStringLiteral("dbmmTexto"));
    m_amplia->setObjectName(QStringLiteral("btnAmplia"));
    m_amplia->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    m_amplia->setToolTip(QStringLiteral("Amplia o texto para visualização e edição"));
    connect(m_amplia, &QToolButton::clicked, this, &TFrame1::Amplia);
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        // Only a change made during editing, and not by carrega, reaches the field.
        if (!m_carregando && m_field && m_field->IsEditing())
            m_field->SetValue(m_memo->toPlainText());
    });

    auto *top = new QHBoxLayout;
    top->addWidget(m_caption, 1);
    top->addWidget(m_amplia);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_memo, 1);
    atualizaLeitura();
}

void TFrame1::SetCaption(const QString &caption)
{
    m_caption->setText(caption);
}

void TFrame1::SetDataField(DataFieldLink *field)
{
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    m_field = field;
    if (m_field) {
        connect(m_field, &DataFieldLink::ValueChanged, this, &TFrame1::carrega);
        connect(m_field, &DataFieldLink::StateChanged, this, &TFrame1::atualizaLeitura);
    }
    // Loads the new field's text and state at once; with null the memo ends up empty and
    // read-only.
    carrega();
    atualizaLeitura();
}

void TFrame1::SetTextoEDatado(bool dated)
{
    m_datado = dated;
}

void TFrame1::carrega()
{
    const QString value = m_field && m_field->IsOpen() ? m_field->Value().toString() : QString();
    // Typing comes back here if the field reports its new value. The texts are then equal, and
    // skipping setPlainText keeps the cursor position and the undo history.
    if (value == m_memo->toPlainText())
        return;
    m_carregando = true;
    m_memo->setPlainText(value);
    m_carregando = false;
}

void TFrame1::atualizaLeitura()
{
    m_memo->setReadOnly(!m_field || !m_field->IsEditing());
}

void TFrame1::grava(const QString &text)
{
    // An unchanged text stops here, so closing the editor without a change does not touch the
    // field.
    if (text == m_memo->toPlainText())
        return;
    // Read-only stops the user, not this call. While the field is edited, the textChanged handler
    // writes the text to it, and the direct write below is skipped.
    m_memo->setPlainText(text);
    // A read-only memo does not write to its field by itself.
    if (m_field && !m_field->IsEditing() && m_field->IsOpen())
        m_field->SetValue(text);
}

void TFrame1::Amplia()
{
    // The editor lives only for this call, so m_exec must not return before the user is done; the
    // default runs it modally. Its result is ignored, and RetornouPeloBotao decides instead.
    TfrmAmpliaTexto editor(m_clipboard, m_clock, this);
    editor.setWindowTitle(m_caption->text());
    editor.SetTexto(m_memo->toPlainText());
    editor.SetTextoEDatado(m_datado);
    // The editor follows the memo's present state: read-only here means read-only there.
    editor.SetSomenteLeitura(m_memo->isReadOnly());
    m_exec(editor);
    // The button opens even a read-only memo for this one replacement;
    // closing the editor otherwise hands the text back only where it may change.
    if (editor.RetornouPeloBotao() || !m_memo->isReadOnly())
        grava(editor.Texto());
}
