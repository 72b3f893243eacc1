#pragma once

// A church's documents folder as the backup meets it: half lyrics and chord
// charts (text, which the archive deflates), half photographs (random bytes,
// which it stores), 2 MB each, in five subfolders of each kind, and an empty
// folder of chord charts.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>

inline void CriaDocumentosDaIgreja(const QString &root, qint64 total)
{
    const qint64 each = 2 * 1024 * 1024;
    QRandomGenerator random(42);
    for (qint64 written = 0, n = 0; written < total; written += each, ++n) {
        const bool photo = n % 2 == 1;
        const QString path = root + (photo ? QStringLiteral("Fotos/%1/foto%2.png") : QStringLiteral("Letras/%1/letra%2.txt"))
                                        .arg(n % 5).arg(n);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray data(int(each), Qt::Uninitialized);
        if (photo) {
            random.fillRange(reinterpret_cast<quint32 *>(data.data()), int(each / 4));
        } else {
            const QByteArray line = QStringLiteral("Santo, santo, santo, Deus onipotente %1\n").arg(n).toUtf8();
            for (int i = 0; i < data.size(); ++i)
                data[i] = line.at(i % line.size());
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(data);
    }
    QDir().mkpath(root + "Harmonias");
}
