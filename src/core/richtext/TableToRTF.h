#pragma once

#include "core/richtext/RtfReadResult.h"

#include <QString>

class QTextDocument;

// Shows a memo column's text in a rich-text control's document: an empty
// text, or "NULL" in any case, clears it; a formatted (RTF) text is shown
// formatted; any other text is shown as plain lines.
RtfReadResult TableToRTF(const QString &text, QTextDocument &document);
