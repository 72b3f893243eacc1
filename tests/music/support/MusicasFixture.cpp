/*
 * Fills a test database with songs and the rows around them. The constructor names the tables
 * first, then each helper inserts with bound values and returns the new row's code for use in
 * later calls.
 */
#include "MusicasFixture.h"

MusicasFixture::MusicasFixture()
{
    Cria({"Musicas", "Hinarios", "ArquivosMusicais", "MusicasXArquivos", "ArquivosXUsuarios", "MusicasXTemas",
          "RecursosReservados", "Agenda", "Estilos", "Formas", "Andamentos", "GrausDeDificuldade", "Compassos",
          "LivrosBiblicos", "Autores"});
}

int MusicasFixture::addHinario(const QString &nome)
{
    exec("INSERT INTO Hinarios (Nome, Importado) VALUES (:n, 'N')", {{"n", nome}});
    return int(db().LastInsertCode());
}

int MusicasFixture::addMusica(const QString &nome, const QString &tipo, const QVariant &codHinario,
                              const QString &numHino, const QString &importada)
{
    // An empty numHino is stored as NULL, not as an empty string. Tipo and CodHinario are taken as
    // given, so a caller adding a hymn passes both.
    exec("INSERT INTO Musicas (Nome, Tipo, CodHinario, NumHino, Importada, TonalModal, MaiorMenor) "
         "VALUES (:n, :t, :h, :num, :i, 'T', 'M')",
         {{"n", nome}, {"t", tipo}, {"h", codHinario}, {"num", numHino.isEmpty() ? QVariant() : QVariant(numHino)},
          {"i", importada}});
    return int(db().LastInsertCode());
}

int MusicasFixture::addArquivo(int codMusica, const QString &caminho, const QString &tipo, const QString &tom)
{
    exec("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Tom, Importado) VALUES (:p, :t, :tom, 'N')",
         {{"p", caminho}, {"t", tipo}, {"tom", tom.isEmpty() ? QVariant() : QVariant(tom)}});
    // Taken before the link is inserted, so that the file's code is returned and not one from
    // MusicasXArquivos.
    const int codigo = int(db().LastInsertCode());
    exec("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)", {{"m", codMusica}, {"a", codigo}});
    return codigo;
}
