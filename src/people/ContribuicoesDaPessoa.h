#pragma once

#include <QDate>
#include <QString>
#include <QVector>

class JetConnection;

// A person's contributions as the finance program booked them: the money
// movements whose origin is the person, under the accounts that the finance
// program shows in its contributions sheet. Read only: this program never
// writes a movement.
class ContribuicoesDaPessoa
{
public:
    struct Contribuicao
    {
        double valor = 0;
        QDate entrada;
        QString competencia;  // "YYYY/MM"
        QString conta;
        QString designacao;
    };

    explicit ContribuicoesDaPessoa(JetConnection &db) : m_db(db) {}

    // Newest entry first.
    QVector<Contribuicao> Lista(int pessoa) const;
    // The grid's columns and the text of each cell, in Brazilian money and dates.
    static QStringList Titulos();
    static QStringList Linha(const Contribuicao &c);

private:
    JetConnection &m_db;
};
