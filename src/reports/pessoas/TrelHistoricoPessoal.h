#pragma once

#include "reports/engine/VisualizacaoDeRelatorio.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

class JetConnection;
class QWidget;
class Relatorio;
class TMainSettings;
class TSessao;

// The personal history of one person: the history items and the membership
// movements merged by date, each with its type, its complements (or the
// church and the pastor of a movement) and its details; a line of the
// report grows with what the item has and leaves out what it has not.
class TrelHistoricoPessoal
{
public:
    TrelHistoricoPessoal(JetConnection &db, const TMainSettings &settings) : m_db(db), m_settings(settings) {}

    // The rows of the person: items first, then movements, kept in that order on the same date.
    void Abre(int pessoa);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }

    Relatorio Layout(const QString &nome) const;

    // The history previewed, or the user told that the person has none.
    static void MontaHistoricoPessoal(TSessao &sessao, const TMainSettings &settings, int pessoa, const QString &nome,
                                      QWidget *pai, const VisualizacaoDeRelatorio::Executor &executa);

private:
    void acrescenta(const QString &sql, int pessoa);

    JetConnection &m_db;
    const TMainSettings &m_settings;
    QVector<QVariantMap> m_linhas;
};
