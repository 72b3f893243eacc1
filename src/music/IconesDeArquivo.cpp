/*
 * Maps a file's extension to a picture index in the trees' registry. The constructor fills the
 * fixed indexes that are still empty, and Indice adds pictures for other extensions as they turn
 * up, remembering each answer in m_porExtensao.
 */
#include "music/IconesDeArquivo.h"

#include "mainwindow/icons/IconRegistry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QMimeType>
#include <QStyle>

namespace {

struct Proprio
{
    const char *extensao;
    int indice;
};

const Proprio kProprios[] = {{"TXT", 40}, {"DOC", IconesDeArquivo::kDocumento}, {"RTF", 34}, {"MID", 39},
                             {"MP3", 38}, {"PPT", 75}, {"PDF", 76}};

QString extensao(const QString &caminho) { return QFileInfo(caminho).suffix().toUpper(); }

// The style's picture of a file, which every platform draws; null without widgets.
QIcon iconeDoEstilo()
{
    // Styles exist only under a QApplication; a QGuiApplication alone has none.
    return qobject_cast<QApplication *>(QCoreApplication::instance())
        ? QApplication::style()->standardIcon(QStyle::SP_FileIcon)
        : QIcon();
}

} // namespace

IconesDeArquivo::IconesDeArquivo(IconRegistry &registro) : m_registro(registro)
{
    const QIcon arquivo = iconeDoEstilo();
    for (const Proprio &p : kProprios) {
        // A picture already registered under the index is kept.
        if (m_registro.Contem(p.indice))
            continue;
        // The name is made up, such as "arquivo.mp3"; only its extension matters and no such file
        // has to exist.
        const QIcon doTema = IconeDoTipo(QStringLiteral("arquivo.") + QString::fromLatin1(p.extensao).toLower());
        const QIcon icone = doTema.isNull() ? arquivo : doTema;
        if (!icone.isNull())
            m_registro.Registra(p.indice, icone);
    }
}

QIcon IconesDeArquivo::IconeDoTipo(const QString &caminho)
{
    // Icons need the GUI; without it (headless work) every file has the document picture.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    // Matching by extension does not open the file, so a path to a missing file works too.
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(caminho, QMimeDatabase::MatchExtension);
    if (!tipo.isValid() || tipo.isDefault())
        return {};
    const QIcon icone = QIcon::fromTheme(tipo.iconName());
    return icone.isNull() ? QIcon::fromTheme(tipo.genericIconName()) : icone;
}

int IconesDeArquivo::Indice(const QString &caminho)
{
    const QString ext = extensao(caminho);
    for (const Proprio &p : kProprios)
        if (ext == QLatin1String(p.extensao))
            return p.indice;
    // The key is in upper case, so "a.ogg" and "b.OGG" share one picture. The fallback to
    // kDocumento is remembered as well, which saves asking the theme again.
    if (const auto it = m_porExtensao.constFind(ext); it != m_porExtensao.constEnd())
        return it.value();
    const QIcon icone = ext.isEmpty() ? QIcon() : IconeDoTipo(caminho);
    const int indice = icone.isNull() ? kDocumento : m_registro.Adiciona(icone);
    m_porExtensao.insert(ext, indice);
    return indice;
}
