#pragma once

#include "core/db/JetRecordset.h"
#include "teams/HierarquiaEquipes.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

class JetConnection;

// What the admission tests of a class group know of its candidates, read for
// a whole batch in a few statements (one per kind of fact, the codes bound,
// never written into the text), so that a class of hundreds of students is
// decided in memory instead of by several statements per person.
class FichasDeAdmissao
{
public:
    struct Movimento
    {
        QVariant tipo;
        QString sentido;
        QVariant data;  // null when never typed
        bool interno = false;  // `Externo` "N" or empty
    };
    struct Ficha
    {
        QVector<int> equipes;  // every team the person holds a place in
        // By date (undated last), then by entry order.
        QVector<Movimento> movimentos;
        QSet<int> cursosAprovados;  // courses of the class groups she was approved in
        JetRecordset linhas;  // the batch's rows of people, shared
        int linha = -1;  // hers; -1 when she has none

        bool existe() const { return linha >= 0; }
        QVariant falecimento() const { return valor(QStringLiteral("DataFalec")); }
        QString sexo() const { return valor(QStringLiteral("Sexo")).toString().trimmed(); }
        int estadoCivil() const { return valor(QStringLiteral("EstadoCivil")).toInt(); }
        QVariant nascimento() const { return valor(QStringLiteral("DataNasc")); }
        QString vinculo() const { return valor(QStringLiteral("CodVinculo")).toString(); }

    private:
        QVariant valor(const QString &coluna) const;
    };
    struct Curso
    {
        QVariant codigo;
        QString nome;
    };

    // The person's columns read besides her death date and sex; a column not
    // read gives an empty value.
    enum Coluna { EstadoCivil = 1, Nascimento = 2, Vinculo = 4, Todas = 7 };

    // `turma` 0: no prerequisite courses are read.
    FichasDeAdmissao(JetConnection &db, int turma, const QVector<int> &pessoas, int colunas = Todas);

    const Ficha &De(int pessoa) const;
    // The prerequisite courses of the class, by name.
    const QVector<Curso> &Cursos() const { return m_cursos; }
    // The "Batismo" movement type; invalid when there is none.
    const QVariant &TipoBatismo() const { return m_tipoBatismo; }
    // The ages of a band; nothing when the band has no row or an open end.
    std::optional<QPair<int, int>> Faixa(int faixa) const;
    const HierarquiaEquipes &Hierarquia() const;

private:
    template <typename Linha>
    void comOsEscolhidos(const QString &sql, Linha &&linha);
    void lePessoas(int colunas);
    void leEquipes();
    void leMovimentos();
    void leCursos(int turma);

    JetConnection &m_db;
    QVector<int> m_pessoas;
    QHash<int, Ficha> m_fichas;
    QVector<Curso> m_cursos;
    QVariant m_tipoBatismo;
    mutable QHash<int, std::optional<QPair<int, int>>> m_faixas;
    mutable std::optional<HierarquiaEquipes> m_hierarquia;
};
