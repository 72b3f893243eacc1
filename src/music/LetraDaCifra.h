#pragma once

#include "music/dtmArquivosMusicais.h"

#include <QString>
#include <QStringList>

// The lyrics of a chord chart: the chart without its chord lines and without
// the lines that name the key or the introduction (whatever the search
// settings say), blank lines kept so the stanzas stay apart.
class LetraDaCifra
{
public:
    // The local settings of section "Letras" that shape the lyrics' lines.
    struct Opcoes
    {
        bool IncluiTitulo = false;  // the song's name, in capitals, first
        bool Maiusculas = true;     // every kept line in capitals
        QString FormatoTom = QStringLiteral("Tom: ");
        QString FormatoIntroducao = QStringLiteral("Introducao: ");
    };

    static QStringList Cria(const QString &cifra, const QString &nomeMusica, const Opcoes &opcoes);
};
