#pragma once

#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

// A text of one page per name: each name after the first starts a new page.
inline void UmaPaginaPorNome(QTextDocument &texto, const QStringList &nomes)
{
    QTextCursor cursor(&texto);
    for (int i = 0; i < nomes.size(); ++i) {
        if (i > 0) {
            QTextBlockFormat quebra;
            quebra.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(quebra);
        }
        cursor.insertText(nomes.at(i));
    }
}
