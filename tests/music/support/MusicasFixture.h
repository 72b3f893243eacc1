#pragma once

#include "BancoDeTeste.h"

// A small database with the song tables and every table that refers to a
// song or a song file, and the session of the logged user.
class MusicasFixture : public BancoDeTeste
{
public:
    MusicasFixture();

    int addHinario(const QString &nome);
    int addMusica(const QString &nome, const QString &tipo = QStringLiteral("C"), const QVariant &codHinario = QVariant(),
                  const QString &numHino = QString(), const QString &importada = QStringLiteral("N"));
    int addArquivo(int codMusica, const QString &caminho, const QString &tipo, const QString &tom = QString());
};
