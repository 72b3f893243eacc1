#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Whether a program of this installation is running on this computer: each
// program holds a lock file of its own for as long as it runs, named after
// the program and its program folder. The lock of a program that died is
// recognised as stale (its process is gone), so it never counts as running.
class InstanciaDoPrograma
{
public:
    InstanciaDoPrograma(const QString &programa, const QString &pastaDoPrograma);
    ~InstanciaDoPrograma();
    InstanciaDoPrograma(const InstanciaDoPrograma &) = delete;
    InstanciaDoPrograma &operator=(const InstanciaDoPrograma &) = delete;

    // Takes the lock for the rest of this process; false when another
    // process of the same program holds it.
    bool Trava();
    // True when another process holds the lock now.
    bool EmExecucao() const;

    const QString &CaminhoDaTrava() const { return m_caminho; }

    // The names the programs take their locks under.
    static QString Quorvelle() { return QStringLiteral("Quorvelle"); }
    static QString Locsetter() { return QStringLiteral("Locsetter"); }

private:
    QString m_caminho;
    std::unique_ptr<QLockFile> m_trava;
};
