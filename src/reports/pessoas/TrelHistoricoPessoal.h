#pragma once

#include "reports/RelatorioDeLinhas.h"
#include "reports/engine/VisualizacaoDeRelatorio.h"

class QWidget;
class TSessao;

// The personal history of one person: the history items and the membership
// movements merged by date, each with its type, its complements (or the
// church and the pastor of a movement) and its details; a line of the
// report grows with what the item has and leaves out what it has not.
class TrelHistoricoPessoal : public RelatorioDeLinhas
{
public:
    explicit TrelHistoricoPessoal(JetConnection &db) : RelatorioDeLinhas(db) {}

    // The rows of the person: items first, then movements, kept in that order on the same date.
    void Abre(int pessoa, const QString &nome);
    QString Titulo() const override { return QStringLiteral("Histórico de ") + m_nome; }

    // The history previewed, or the user told that the person has none.
    static void MontaHistoricoPessoal(TSessao &sessao, const TMainSettings &settings, int pessoa, const QString &nome,
                                      QWidget *pai, const VisualizacaoDeRelatorio::Executor &executa);

protected:
    void Monta(Relatorio &relatorio) const override;

private:
    void acrescenta(const QString &sql, int pessoa);

    QString m_nome;
};
