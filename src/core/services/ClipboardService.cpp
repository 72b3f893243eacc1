/*
 * Forwards text and images to the desktop clipboard owned by QGuiApplication, so the application
 * object must exist before any call.
 */
#include "core/services/ClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>

void SystemClipboard::SetText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::Text() const
{
    return QGuiApplication::clipboard()->text();
}

void SystemClipboard::SetImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}
