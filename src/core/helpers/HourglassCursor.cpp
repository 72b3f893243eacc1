/*
 * Pushes a wait cursor on Qt's override stack and pops it on destruction, so nested objects each
 * undo their own.
 */
#include "core/helpers/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>

HourglassCursor::HourglassCursor()
    : m_active(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
{
    if (m_active)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassCursor::~HourglassCursor()
{
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}
