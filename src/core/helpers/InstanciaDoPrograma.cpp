/*
 * Turns a program name and its folder into one lock path in the temporary directory, then uses a
 * QLockFile there to claim the place or to probe for another holder. m_trava is set only after a
 * successful lock, so a non-null pointer means this object holds it. Destroying the object
 * releases the lock.
 */
#include "core/helpers/InstanciaDoPrograma.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// Only a dead process leaves a lock free: a program may run for days.
std::unique_ptr<QLockFile> novaTrava(const QString &caminho)
{
    auto trava = std::make_unique<QLockFile>(caminho);
    trava->setStaleLockTime(0);
    return trava;
}

} // namespace

InstanciaDoPrograma::InstanciaDoPrograma(const QString &programa, const QString &pastaDoPrograma)
{
    const QFileInfo pasta(pastaDoPrograma);
    // canonicalFilePath is empty for a folder that does not exist, hence the absolute path
    // instead; resolving links gives one folder one mark.
    const QString canonica = pasta.canonicalFilePath().isEmpty() ? pasta.absoluteFilePath() : pasta.canonicalFilePath();
    const QByteArray marca =
        QCryptographicHash::hash(QFile::encodeName(canonica), QCryptographicHash::Sha256).toHex().left(16);
    m_caminho = QDir(QDir::tempPath())
                    .filePath(QStringLiteral("quorvelle-%1-%2.lock").arg(programa, QString::fromLatin1(marca)));
}

InstanciaDoPrograma::~InstanciaDoPrograma() = default;

bool InstanciaDoPrograma::Trava()
{
    if (m_trava)
        return true;
    auto trava = novaTrava(m_caminho);
    if (!trava->tryLock(0))
        return false;
    m_trava = std::move(trava);
    return true;
}

bool InstanciaDoPrograma::EmExecucao() const
{
    if (m_trava)
        return false;
    auto sonda = novaTrava(m_caminho);
    if (sonda->tryLock(0)) {
        sonda->unlock();
        return false;
    }
    // Only a lock held elsewhere counts as running; a permission or other error gives false.
    return sonda->error() == QLockFile::LockFailedError;
}
