#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class JetConnection;
class MessageService;
class TdmFamilias;

// What the kinship dialog does without a window: the relationship choices by
// the person's sex, and "OK": its refusals in order, the offers that complete
// the family through the spouses and the children, and the link itself. The
// accepted offers and the link are written in one transaction, after the
// last duplicate test: a refused or failed link leaves nothing behind.
class CadastroFamiliar
{
public:
    // One choice of the " Parentesco " group: P is the person of the family
    // group, R the chosen relative; direction "O" stores P as the origin, "D" R.
    struct Escolha
    {
        const char *masculino;
        const char *feminino;
        int tipo;
        char direcao;
    };
    enum class Resultado { Incluido, SemParente, MesmaPessoa, SemParentesco, JaCasado, JaExiste, Falhou };
    // The person whose family is shown.
    struct Pessoa
    {
        int codigo = 0;
        QString legenda;   // the caption of the person in the tree
    };

    static constexpr int kIndiceConjuge = 13;

    CadastroFamiliar(TdmFamilias &familias, JetConnection &db, MessageService &messages);

    static const QVector<Escolha> &Escolhas();
    // The captions of the group for a sex; empty for a sex neither "M" nor "F".
    static QStringList Legendas(const QString &sexo);
    // The type and direction of a choice; 0 and empty outside the table.
    static int RetornaCodParentesco(int indice);
    static QString RetornaDirecaoParentesco(int indice);

    // "OK" with a relative (code 0 for none, its name as the list shows it)
    // and a choice (-1 for none). Every refusal has been told to the user.
    Resultado Confirma(const Pessoa &pessoa, int parente, const QString &nomeParente, int indice);

    // Removes the link of the type between the person and the relative, in
    // both orientations, after the questions; true when it was removed.
    bool ExcluiFamiliar(const Pessoa &pessoa, int parente, const QString &legendaParente, int tipo);

    // The offer the save of a person makes for the father and the mother:
    // asked only while the row does not exist; Yes stores it.
    void IncluiParentescoSeNaoIncluido(int origem, int destino, const QString &papel, const QString &nomePessoa,
                                       const QString &nomeParente, int tipo);

private:
    struct Vinculo
    {
        int origem, destino, tipo;
    };
    bool pergunta(const QString &texto);
    bool casado(int codigo, const QString &nome);
    bool oferece(const QString &primeiro, const QString &papel, const QString &segundo, const Vinculo &vinculo);
    QVector<Vinculo> ofertas(const Pessoa &pessoa, int parente, const QString &nomeParente, int indice);
    QString nomeDe(int codigo);

    TdmFamilias &m_familias;
    JetConnection &m_db;
    MessageService &m_messages;
};
