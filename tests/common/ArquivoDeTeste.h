#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// Files a test writes and reads back whole, byte for byte.
namespace ArquivoDeTeste {

// Writes the bytes; a file that cannot be written fails the test.
inline void Grava(const QString &caminho, const QByteArray &conteudo)
{
    QFile arquivo(caminho);
    QVERIFY2(arquivo.open(QIODevice::WriteOnly), qPrintable(caminho));
    QCOMPARE(arquivo.write(conteudo), qint64(conteudo.size()));
}

// The file's bytes; empty when it cannot be read.
inline QByteArray Le(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace ArquivoDeTeste
