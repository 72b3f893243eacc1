#pragma once

#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/ProgramFolder.h"

#include <QAbstractButton>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// What the window tests of the settings editors share: a program folder of
// their own with the doubles of the services, and the controls of a window
// found by name or caption.
struct PastaDeEditor
{
    QTemporaryDir dir;
    ScriptedMessageService messages;
    RecordingProcessService processes;
    ProgramFolder folder{dir.path()};

    static void Grava(const QString &path, const QByteArray &text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray Le(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

template <typename W> W *filho(QWidget &w, const QString &nome)
{
    W *achado = w.findChild<W *>(nome);
    if (!achado)
        qFatal("sem %s", qPrintable(nome));
    return achado;
}

// The button (radio, check box) of that caption.
template <typename B> B *botao(QWidget &w, const QString &texto)
{
    for (B *b : w.findChildren<B *>())
        if (b->text() == texto)
            return b;
    qFatal("sem o botão %s", qPrintable(texto));
}

inline void clicaOK(QWidget &w)
{
    filho<QPushButton>(w, QStringLiteral("btnOK"))->click();
}

// The captions of the pages, without their shortcut marks.
inline QStringList paginas(QWidget &w)
{
    auto *t = filho<QTabWidget>(w, QStringLiteral("pgcPaginas"));
    QStringList textos;
    for (int i = 0; i < t->count(); ++i)
        textos << t->tabText(i).remove(QLatin1Char('&'));
    return textos;
}

inline QString paginaAtual(QWidget &w)
{
    return paginas(w).value(filho<QTabWidget>(w, QStringLiteral("pgcPaginas"))->currentIndex());
}
