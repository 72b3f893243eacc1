#pragma once

#include "reports/turmas/ParametrosRelatTurmas.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;

// The simple monthly attendance sheet ("Lista de Presença") of a class or a
// cell: one column per meeting day of the month (four or five), one row per
// person who attended that month or is a member, the name with the bond and
// an "X" under each day the person was present. People are told apart by
// their code, so two namesakes keep their own marks.
class TrelPresencaTurmaEBD
{
public:
    explicit TrelPresencaTurmaEBD(JetConnection &db) : m_db(db) {}

    void Abre(const ParametrosRelatTurmas &parametros, const TMainSettings &settings);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }
    const QVector<QDate> &Dias() const { return m_dias; }
    Relatorio Layout(const TMainSettings &settings) const;

private:
    QVector<QVariantMap> equipes(const ParametrosRelatTurmas &parametros) const;
    void incluiEquipe(const QVariantMap &equipe, const ParametrosRelatTurmas &parametros, const TMainSettings &settings);

    JetConnection &m_db;
    QVector<QVariantMap> m_linhas;
    QVector<QDate> m_dias;
    int m_mes = 1;
    int m_ano = 2005;
};
