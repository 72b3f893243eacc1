#include "events/LegendasArquivosEvento.h"

namespace {

struct Linha
{
    const char *palavra, *texto, *arquivo1, *arquivo2;
};

const Linha kLinhas[] = {
    {"ASSEMBL", "Ata", "Arquivo 1", "Arquivo 2"},
    {"REUNIÃO", "Pauta", "Lista de Ações", "Arquivo 2"},
    {"CULTO", "Ordem de culto", "Arquivo final da ordem de culto", "Boletim"},
    {"CONGRESSO", "Programa", "Lista de Tarefas", "Folheto"},
    {"BATISMO", "Ordem de culto", "Lista de candidatos ao batismo", "Boletim"},
    {"ENSAIO", "Lista de músicas", "Letras", "Cifras"},
    {"ESCOLA BÍBLICA DOMINICAL", "Lição", "Arquivo 1", "Arquivo 2"},
    {"ESCOLA DOMINICAL", "Lição", "Arquivo 1", "Arquivo 2"},
    {"ESCOLA BÍBLICA DE FÉRIAS", "Roteiro", "Arquivo 1", "Arquivo 2"},
};
const Linha kNenhuma{"", "Roteiro", "Arquivo 1", "Arquivo 2"};

QString ou(const QString &proprio, const char *padrao)
{
    return proprio.trimmed().isEmpty() ? QString::fromUtf8(padrao) : proprio;
}

} // namespace

LegendasArquivosEvento::Legendas LegendasArquivosEvento::Para(const QString &legendaDoNo, const QString &nomeTexto,
                                                              const QString &nomeArquivo1, const QString &nomeArquivo2)
{
    const QString maiusculas = legendaDoNo.toUpper();
    const Linha *linha = &kNenhuma;
    for (const Linha &l : kLinhas) {
        if (maiusculas.contains(QString::fromUtf8(l.palavra))) {
            linha = &l;
            break;
        }
    }
    return {ou(nomeTexto, linha->texto), ou(nomeArquivo1, linha->arquivo1), ou(nomeArquivo2, linha->arquivo2)};
}
