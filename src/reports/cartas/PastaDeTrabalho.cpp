/*
 * Finds or makes the folder for the letters, builds a file name from the template, the person and
 * the time, and claims a free file under that name. The usual order is Garante, NomeDaCopia,
 * Reserva; the last takes the folder and the name that the first two give. The class keeps no
 * state: what is taken is known only from the files on disk.
 */
#include "reports/cartas/PastaDeTrabalho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Names stay well inside what a file system allows (255 bytes).
constexpr int kMaximoDoNome = 80;

} // namespace

QString PastaDeTrabalho::Garante(const QString &modelo, QString *erro)
{
    const QString pasta = QFileInfo(modelo).absolutePath() + QStringLiteral("/Temp");
    if (QFileInfo(pasta).isDir() || QDir().mkpath(pasta))
        return pasta;
    if (erro)
        *erro = QStringLiteral("Não foi possível criar a pasta de trabalho \"%1\".").arg(QDir::toNativeSeparators(pasta));
    return QString();
}

QString PastaDeTrabalho::NomeSeguro(const QString &texto)
{
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    QString nome;
    nome.reserve(texto.size());
    // Replacing comes before trimming, so a tab at an end becomes "_" and stays, while spaces and
    // dots there are removed: " .a/b. " gives "a_b".
    for (const QChar c : texto)
        nome += c.unicode() < 0x20 || c.unicode() == 0x7f || proibidos.contains(c) ? QChar(u'_') : c;
    while (!nome.isEmpty() && (nome.front() == u'.' || nome.front().isSpace()))
        nome.remove(0, 1);
    while (!nome.isEmpty() && (nome.back() == u'.' || nome.back().isSpace()))
        nome.chop(1);
    return nome.isEmpty() ? QStringLiteral("_") : nome;
}

QString PastaDeTrabalho::NomeDaCopia(const QString &modelo, const QString &nome, const QDateTime &quando)
{
    QString base = QFileInfo(modelo).fileName();
    if (base.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        base.chop(4);
    const QString momento = quando.toString(QStringLiteral("d-M-yyyy H-m-s"));
    // Each name is cut to 80 characters before it is cleaned, so a space or dot left at the end by
    // the cut is trimmed too. With a four-digit year the result has at most 185 characters.
    return NomeSeguro(base.left(kMaximoDoNome)) + u'_' + NomeSeguro(nome.left(kMaximoDoNome)) + u'_' + momento
           + QStringLiteral(".rtf");
}

QString PastaDeTrabalho::Reserva(const QString &pasta, const QString &nome, QString *erro)
{
    // The name must end in a four-character extension, as NomeDaCopia's do.
    const QString base = nome.chopped(4);
    for (int n = 1; n < 10000; ++n) {
        const QString caminho =
            pasta + u'/' + (n == 1 ? nome : base + QStringLiteral(" (%1).rtf").arg(n));
        QFile arquivo(caminho);
        // NewOnly makes the check and the creation one step: of two runs asking for the same name,
        // one gets it and the other goes on to the next number. The file is closed on return and
        // stays there, empty.
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return caminho;
        // A failure with the file present means the name is taken, so the next is tried. With no
        // file there, the folder itself refuses, and other numbers would not help.
        if (!arquivo.exists()) {
            if (erro)
                *erro = QStringLiteral("Não foi possível criar o documento \"%1\". Verifique se a pasta existe e "
                                       "permite gravação.")
                            .arg(QDir::toNativeSeparators(caminho));
            return QString();
        }
    }
    if (erro)
        *erro = QStringLiteral("Não foi possível criar o documento \"%1\".").arg(nome);
    return QString();
}
