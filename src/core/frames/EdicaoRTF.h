#pragma once

#include "core/richtext/RtfReadResult.h"

#include <QTextEdit>

class QImage;

// The rich edit of the formatted texts. Whatever is pasted or dropped into
// it, from this program or another, keeps only the formats the RTF layer
// writes, so that a saved text reads back the same as it was shown.
class EdicaoRTF : public QTextEdit
{
    Q_OBJECT

public:
    explicit EdicaoRTF(QWidget *parent = nullptr);

    // The text as RTF, and a text given as RTF or plain text (read as far as
    // it can be; the result says what was wrong).
    QByteArray Rtf() const;
    RtfReadResult SetRtf(const QByteArray &rtf);
    // Inserts at the caret what a paste or a drop brings, cleaned as above.
    void InsereLimpo(const QMimeData *source);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void insereImagem(const QImage &imagem);
};
