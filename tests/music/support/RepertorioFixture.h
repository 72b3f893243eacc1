#pragma once

#include "BancoDeTeste.h"

// The repertoire's tables: hymnals with their readings, authors, themes and
// keywords with their links, and the songs with their files.
class RepertorioFixture : public BancoDeTeste
{
public:
    RepertorioFixture();

    int addHinario(const QString &nome);
    int addMusica(const QString &nome, const QVariant &codHinario = QVariant(), const QString &numHino = QString());
    int addLeitura(int codHinario, const QString &numero, const QString &nome);
    int addArquivo(int codMusica, const QString &caminho, const QString &tipo, const QString &importado = "N");
    void addTema(const QString &tema, const QStringList &palavras = {});
};
