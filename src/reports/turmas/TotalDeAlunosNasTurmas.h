#pragma once

#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;

// The tree of teams below a chosen one with the number of students of each
// active class (members without a function who are alive) and, for every
// team above them, the sum of its classes; teams and classes without
// students are left out.
class TotalDeAlunosNasTurmas
{
public:
    explicit TotalDeAlunosNasTurmas(JetConnection &db) : m_db(db) {}

    void Abre(int codEquipeInicial);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }
    Relatorio Layout(const TMainSettings &settings) const;

private:
    // Appends the team's row and its children's; answers its total.
    int incluiAlunos(int codigo, const QString &nome, int nivel, int pai);
    int retornaNumAlunosTurmaOuCelula(int codigo) const;
    void incluiTotalAlunos(int codigo, const QString &nome, int nivel, int pai, int alunos, bool turma);

    JetConnection &m_db;
    QVector<QVariantMap> m_linhas;
};
