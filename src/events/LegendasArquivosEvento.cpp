/*
 * Works out six captions from a node's caption and the names an event type may carry. Para picks
 * one row of the keyword table, or the fallback row, and then lets each non-blank name replace the
 * row's caption for it.
 */
#include "events/LegendasArquivosEvento.h"

namespace {

// keyword; text, first and second file of the event page; template of the
// type page; the two document items of the event's menu.
struct Linha
{
    const char *palavra, *texto, *arquivo1, *arquivo2, *modelo, *abre1, *abre2;
};

// Order decides when a caption holds two keywords: "Culto de Batismo" stops at CULTO and gets
// "Arquivo final da ordem de culto", not the list of candidates. Accents count as well, so
// "Reuniao" does not match REUNIÃO.
const Linha kLinhas[] = {
    {"ASSEMBL", "Ata", "Arquivo 1", "Arquivo 2", "Modelo de Ata", "Abre Arquivo 1", "Abre arquivo 2"},
    {"REUNIÃO", "Pauta", "Lista de Ações", "Arquivo 2", "Modelo de Pauta", "Abre lista de ações", "Abre arquivo 2"},
    {"CULTO", "Ordem de culto", "Arquivo final da ordem de culto", "Boletim", "Modelo de Ordem de culto",
     "Abre arquivo final da ordem de culto", "Abre boletim"},
    {"CONGRESSO", "Programa", "Lista de Tarefas", "Folheto", "Modelo de Programa", "Abre lista de tarefas",
     "Abre folheto"},
    {"BATISMO", "Ordem de culto", "Lista de candidatos ao batismo", "Boletim", "Modelo de Ordem de culto",
     "Abre lista de candidatos ao batismo", "Abre boletim"},
    {"ENSAIO", "Lista de músicas", "Letras", "Cifras", "Roteiro do Ensaio", "Abre arquivo com letras",
     "Abre arquivo com cifras"},
    {"ESCOLA BÍBLICA DOMINICAL", "Lição", "Arquivo 1", "Arquivo 2", "Modelo de Lição", "Abre arquivo 1",
     "Abre arquivo 2"},
    {"ESCOLA DOMINICAL", "Lição", "Arquivo 1", "Arquivo 2", "Modelo de Lição", "Abre arquivo 1", "Abre arquivo 2"},
    {"ESCOLA BÍBLICA DE FÉRIAS", "Roteiro", "Arquivo 1", "Arquivo 2", "Roteiro Base", "Abre arquivo 1",
     "Abre arquivo 2"},
};
// Kept out of the table, so it serves only when no keyword was found.
const Linha kNenhuma{"", "Roteiro", "Arquivo 1", "Arquivo 2", "Roteiro Base", "Abre arquivo 1", "Abre arquivo 2"};

QString ou(const QString &proprio, const char *padrao)
{
    return proprio.trimmed().isEmpty() ? QString::fromUtf8(padrao) : proprio;
}

// The table's captions already contain the verb, so it is added only to the type's own name:
// "Letras" becomes "Abre Letras".
QString abre(const QString &proprio, const char *padrao)
{
    return proprio.trimmed().isEmpty() ? QString::fromUtf8(padrao) : QStringLiteral("Abre ") + proprio;
}

} // namespace

LegendasArquivosEvento::Legendas LegendasArquivosEvento::Para(const QString &legendaDoNo, const QString &nomeTexto,
                                                              const QString &nomeArquivo1, const QString &nomeArquivo2)
{
    // The keywords are in capitals and contains() is case-sensitive.
    const QString maiusculas = legendaDoNo.toUpper();
    const Linha *linha = &kNenhuma;
    for (const Linha &l : kLinhas) {
        if (maiusculas.contains(QString::fromUtf8(l.palavra))) {
            linha = &l;
            break;
        }
    }
    // The values follow the field order of Legendas. The template caption comes from the row even
    // when nomeTexto is given.
    return {ou(nomeTexto, linha->texto),       ou(nomeArquivo1, linha->arquivo1), ou(nomeArquivo2, linha->arquivo2),
            QString::fromUtf8(linha->modelo), abre(nomeArquivo1, linha->abre1),  abre(nomeArquivo2, linha->abre2)};
}
