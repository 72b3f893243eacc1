#pragma once

#include "teams/FichasDeAdmissao.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class JetConnection;
class TSessao;

// The tests a candidate passes to become a student of a class group. Given a
// person's code, a test reads her rows afresh (nothing is kept between
// calls); given the facts of a batch, it decides in memory by the same
// rules, so that one set of reads serves a whole batch. A test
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

    // The same tests over the facts read for a batch (`fichas` holds `ficha`).
    bool TestaEstaEmEquipe(const FichasDeAdmissao &fichas, const FichasDeAdmissao::Ficha &ficha, int equipe,
                           QString &motivo, bool filhas) const;
    bool TestaFaixaEtaria(const FichasDeAdmissao &fichas, const FichasDeAdmissao::Ficha &ficha, int faixa,
                          QString &motivo) const;
    bool TestaTempoBatismo(const FichasDeAdmissao &fichas, const FichasDeAdmissao::Ficha &ficha, int meses,
                           QString &motivo) const;
    bool TestaEMembro(const FichasDeAdmissao::Ficha &ficha, QString &motivo) const;
    bool TestaSexo(const FichasDeAdmissao::Ficha &ficha, const QString &sexos, QString &motivo) const;
    bool TestaTempoMembro(const FichasDeAdmissao::Ficha &ficha, int meses, QString &motivo) const;
    bool PossuiClassesPreRequisito(const FichasDeAdmissao &fichas, const FichasDeAdmissao::Ficha &ficha,
                                   QString &motivo) const;

    // Whole months between two moments: days apart / 30.4375, truncated.
    static int MesesEntre(const QDateTime &de, const QDateTime &ate);

private:
    QDateTime agora() const;
    QDate hoje() const { return agora().date(); }
    static bool recusa(QString &motivo, const QString &linha);
    FichasDeAdmissao fichas(int turma, int pessoa) const { return FichasDeAdmissao(m_db, turma, {pessoa}); }

    TSessao &m_sessao;
    JetConnection &m_db;
};
