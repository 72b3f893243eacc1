#pragma once

#include <QStringList>
#include <QVector>

class JetConnection;

// What the finance program booked for a team (money movements whose origin
// is the team), newest entry first, as the lines of the team page's
// "Contribuições" grid: value in reais, entry date, competence, account and
// designation. Read only: this program never writes a movement.
class ContribuicoesDaEquipe
{
public:
    explicit ContribuicoesDaEquipe(JetConnection &db) : m_db(db) {}

    static QStringList Titulos();
    QVector<QStringList> Linhas(int equipe) const;

private:
    JetConnection &m_db;
};
