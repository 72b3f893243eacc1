#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class HistoricoParticipante;
class MovimentacaoParticipante;
class QTextDocument;

// The personal history of a person: the history items and the membership
// movements merged in date order, each with its details, as a document the
// user reads, prints or copies into other documents.
class HistoricoPessoal
{
public:
    struct Linha
    {
        QDate data;
        QString titulo;
        QStringList detalhes;  // "Rótulo: texto", only those filled
    };

    // admissao/demissao: the configured words of the two directions.
    HistoricoPessoal(HistoricoParticipante &historico, MovimentacaoParticipante &movimentacao,
                     const QString &admissao, const QString &demissao);

    // Items and movements by date; on the same day the items come first.
    QVector<Linha> Linhas(int pessoa);
    // "Histórico pessoal", the person's name, then one paragraph a line.
    void Monta(int pessoa, const QString &nome, QTextDocument &documento);

private:
    HistoricoParticipante &m_historico;
    MovimentacaoParticipante &m_movimentacao;
    QString m_admissao;
    QString m_demissao;
};
