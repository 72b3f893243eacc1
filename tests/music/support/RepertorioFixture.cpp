/*
 * Builds repertoire data for tests: hymnals, songs, readings, files and themes. Rows are added
 * parents first, since a reading needs its hymnal's code and a file its song's, both returned by
 * earlier calls.
 */
#include "RepertorioFixture.h"

RepertorioFixture::RepertorioFixture()
{
    Cria({"Musicas", "Hinarios", "LeiturasBiblicas", "Autores", "Temas", "PalavrasChave", "TemaXPalavraChave",
          "MusicasXTemas", "LeiturasXTemas", "TemasEstudados", "ArquivosMusicais", "MusicasXArquivos", "LivrosBiblicos",
          "Naipes", "TiposAcompanhamento", "TiposOrquestracao", "TiposCoro"});
}

int RepertorioFixture::addHinario(const QString &nome)
{
    exec("INSERT INTO Hinarios (Nome, Importado) VALUES (:n, 'N')", {{"n", nome}});
    return int(db().LastInsertCode());
}

int RepertorioFixture::addMusica(const QString &nome, const QVariant &codHinario, const QString &numHino)
{
    // Tipo follows from the hymnal: addMusica("Santo", 1, "12") stores 'H' with number 12, while
    // addMusica("Santo") stores 'C' with CodHinario and NumHino both NULL.
    exec("INSERT INTO Musicas (Nome, Tipo, CodHinario, NumHino, Importada, TonalModal, MaiorMenor) "
         "VALUES (:n, :t, :h, :num, 'N', 'T', 'M')",
         {{"n", nome}, {"t", codHinario.isNull() ? "C" : "H"}, {"h", codHinario},
          {"num", numHino.isEmpty() ? QVariant() : QVariant(numHino)}});
    return int(db().LastInsertCode());
}

int RepertorioFixture::addLeitura(int codHinario, const QString &numero, const QString &nome)
{
    exec("INSERT INTO LeiturasBiblicas (Numero, Nome, CodHinario, Texto, Origem, Importada) "
         "VALUES (:num, :n, :h, 'texto', 'Sl 23', 'N')",
         {{"num", numero}, {"n", nome}, {"h", codHinario}});
    return int(db().LastInsertCode());
}

int RepertorioFixture::addArquivo(int codMusica, const QString &caminho, const QString &tipo, const QString &importado)
{
    exec("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado) VALUES (:p, :t, :i)",
         {{"p", caminho}, {"t", tipo}, {"i", importado}});
    // Kept now because the link insert below comes after it and the caller needs the file's code.
    const int codigo = int(db().LastInsertCode());
    exec("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)", {{"m", codMusica}, {"a", codigo}});
    return codigo;
}

void RepertorioFixture::addTema(const QString &tema, const QStringList &palavras)
{
    // The theme is inserted without a check, unlike its keywords, so each call is meant for a new
    // theme.
    exec("INSERT INTO Temas (Tema) VALUES (:t)", {{"t", tema}});
    for (const QString &p : palavras) {
        // Themes may share a keyword: "Natal" with {"paz"}, then "Louvor" with {"paz", "glória"},
        // leaves two keywords and three links.
        if (count("SELECT Count(*) FROM PalavrasChave WHERE PalavraChave = :p", {{"p", p}}) == 0)
            exec("INSERT INTO PalavrasChave (PalavraChave) VALUES (:p)", {{"p", p}});
        exec("INSERT INTO TemaXPalavraChave (Tema, PalavraChave) VALUES (:t, :p)", {{"t", tema}, {"p", p}});
    }
}
