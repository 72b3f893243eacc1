#pragma once

#include <QString>
#include <QWidget>

// The control a widget test names on a window; a missing one stops the run
// with its name, so a renamed control is found at once instead of crashing.
template <typename T>
T *filho(QWidget &tela, const char *nome)
{
    T *w = tela.findChild<T *>(QString::fromLatin1(nome));
    if (!w)
        qFatal("missing %s", nome);
    return w;
}
