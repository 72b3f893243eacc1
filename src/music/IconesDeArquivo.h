#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

class IconRegistry;

// The picture of a song file in the trees, by its extension (case ignored):
// the program's own index for the kinds it knows (.TXT 40, .DOC 37, .RTF 34,
// .MID 39, .MP3 38, .PPT 75, .PDF 76); for any other extension the desktop
// theme's icon of the file's type, added once per extension to the trees'
// pictures; the document picture (37) when the theme has none. The program's
// own indexes, where nothing else drew them, are given the theme's icons of
// their types, or the style's picture of a file where the theme has none.
class IconesDeArquivo
{
public:
    static constexpr int kDocumento = 37;

    explicit IconesDeArquivo(IconRegistry &registro);

    int Indice(const QString &caminho);
    // The theme's icon of the file's type (by its extension); null when the
    // type is unknown or the theme has no icon for it.
    static QIcon IconeDoTipo(const QString &caminho);

private:
    IconRegistry &m_registro;
    QHash<QString, int> m_porExtensao;
};
