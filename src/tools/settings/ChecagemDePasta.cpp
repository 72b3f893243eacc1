/*
 * Decides whether a typed folder path is accepted, resolving a relative one against the program
 * folder and giving the refusal text or an empty string.
 */
#include "tools/settings/ChecagemDePasta.h"

#include <QDir>
#include <QFileInfo>

QString ChecagemDePasta::Verifica(const QString &rotulo, const QString &texto, const ProgramFolder &pasta)
{
    if (texto.trimmed().isEmpty())
        return {};
    const QString caminho = QDir::isAbsolutePath(texto) ? texto : pasta.filePath(texto);
    if (QFileInfo(caminho).isDir())
        return {};
    return QStringLiteral("A pasta contida em ") + rotulo + QLatin1Char('(') + texto + QStringLiteral(") não existe!");
}
