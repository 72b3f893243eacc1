#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class JetConnection;
class TSessao;

// The tests a candidate passes to become a student of a class group. Each
// reads the person's rows afresh (nothing is kept between calls); a test
// that refuses appends exactly one reason line ("  -  ...;") to `motivo`
// and a test that passes leaves it as it was. "Now" is the session's
// file-server time, so that every station counts months and ages alike.
class TestesPreRequisitos
{
public:
    explicit TestesPreRequisitos(TSessao &sessao);

    bool TestaEstadoCivil(int estadoCivil, int requerido, QString &motivo) const;
    // The person holds a place in the team or, with `filhas`, in a team below it.
    bool TestaEstaEmEquipe(int pessoa, int equipe, QString &motivo, bool filhas) const;
    bool TestaFaixaEtaria(int pessoa, int faixa, QString &motivo) const;
    // Counted from the earliest baptism row of the person.
    bool TestaTempoBatismo(int pessoa, int meses, QString &motivo) const;
    bool TestaEMembro(int pessoa, QString &motivo) const;
    bool TestaSexo(int pessoa, const QString &sexos, QString &motivo) const;
    // `atuais` gets the class's students (places without a function, the
    // column empty or 0). Gives no reason: the caller words the refusal.
    bool TestaNumMaxAlunos(int equipe, int aIncluir, int &atuais, int maximo) const;
    // Counted from the last admission after the last dismissal.
    bool TestaTempoMembro(int pessoa, int meses, QString &motivo) const;
    // Every prerequisite course of the class was passed (approved in one of
    // its class groups); the missing courses in one line.
    bool PossuiClassesPreRequisito(int turma, int pessoa, QString &motivo) const;

    // Whole months between two moments: days apart / 30.4375, truncated.
    static int MesesEntre(const QDateTime &de, const QDateTime &ate);

private:
    QDateTime agora() const;
    QDate hoje() const { return agora().date(); }
    static bool recusa(QString &motivo, const QString &linha);

    TSessao &m_sessao;
    JetConnection &m_db;
};
