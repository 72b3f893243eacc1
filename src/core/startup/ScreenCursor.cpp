/*
 * Drives Qt's override cursor stack: the hourglass replaces the top entry or adds the first one,
 * and the default clears the stack.
 */
#include "core/startup/ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

void ScreenCursor::SetHourglass()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ScreenCursor::SetDefault()
{
    // Each restore pops one entry, so entries pushed elsewhere go too.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool ScreenCursor::IsHourglass()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}
