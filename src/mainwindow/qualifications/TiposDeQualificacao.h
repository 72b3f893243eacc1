#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The kinds of qualification item (functions exercised, spiritual gifts,
// languages ...) and the ten qualification groups they fall into: one table
// for every list, tree and menu that shows them.
class TiposDeQualificacao
{
public:
    // The three lists that show the kinds, each with captions of its own in
    // an order of its own.
    enum class Lista {
        Escolha,   // the item chooser of a person
        Filtro,    // the kind filter of the qualification dialogs and the team dialog
        Inclusao,  // a new item and the "Funcao" page
    };

    struct Tipo
    {
        int codigo;
        const char *legenda[3];  // by Lista
        int posicao[3];          // by Lista
    };

    struct Grupo
    {
        const char *legenda;       // "Dons Espirituais"
        int tipo;                  // the kind it stands for; 0 for the kinds below 21
        int icone;
        const char *provisoria;    // the caption of a new item under it
        int grupoFuncional;        // GruposFuncionais.Codigo
        const char *adiciona;      // the add entry of a person's group
        const char *remove;        // the prefix of the remove entry of a person's item
        const char *confirmaRemocao;  // the question before a person loses an item
    };

    static constexpr int kPrimeiroTipoNaoExercido = 21;
    static constexpr int kNumTipos = 29;

    static const QVector<Tipo> &Tipos();
    // In the order the trees add them.
    static const QVector<Grupo> &Grupos();
    static const Grupo *GrupoDaLegenda(const QString &legenda);
    static const Grupo &GrupoDoTipo(int tipo);
    // The kinds a group holds: its own, or every kind of the functions exercised.
    static QSet<int> TiposDoGrupo(const Grupo &grupo);
    // The kind a group's caption stands for; 0 for "Funções Exercidas" and any other caption.
    static int CodTipoFuncaoPai(const QString &legenda);
    // The functional group of a group's caption; 0 for any other caption.
    static int RetornaCodGrupoFuncao(const QString &legenda);
    // The condition on Funcoes.TipoFuncao for a group: a fixed text of ours,
    // "TipoFuncao = 21" or "TipoFuncao < 21".
    static QString CondicaoDoGrupo(const Grupo &grupo, const QString &coluna = QStringLiteral("TipoFuncao"));

    // A list's captions, position 0 first.
    static QStringList Legendas(Lista lista);
    // The kind at a position of a list; 0 for a position outside it.
    static int TipoNaPosicao(Lista lista, int posicao);
    // The position of a kind in a list; -1 for an unknown kind.
    static int PosicaoDoTipo(Lista lista, int tipo);
    static bool Musical(int tipo) { return tipo >= 1 && tipo <= 4; }
};
