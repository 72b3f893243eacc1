/*
 * Reads and changes the links between a team and its study materials in BibliografiasUtilizadas.
 * Both listings go through lista, which turns a two-column query into items. Inclui and Exclui
 * count rows first and write only when the count is zero, telling the user otherwise; false means
 * nothing was written.
 */
#include "teams/BibliografiasDaTurma.h"

#include "core/db/JetConnection.h"

BibliografiasDaTurma::BibliografiasDaTurma(JetConnection &db, MessageService &messages)
    : m_db(db), m_mensagens(messages)
{
}

// The query must select the code first and the name second, as the columns are read by position;
// no rows give an empty list.
QVector<BibliografiasDaTurma::Bibliografia> BibliografiasDaTurma::lista(const QString &sql, const QVariantMap &params) const
{
    const JetRecordset rs = m_db.Query(sql, params);
    QVector<Bibliografia> itens;
    for (int i = 0; i < rs.RecordCount(); ++i)
        itens.append({rs.value(i, 0).toInt(), rs.text(i, 1)});
    return itens;
}

QVector<BibliografiasDaTurma::Bibliografia> BibliografiasDaTurma::Lista(int turma) const
{
    // The inner join drops a link whose material is not in Bibliografias.
    return lista(QStringLiteral("SELECT Bibliografias.Codigo, Bibliografias.Nome FROM BibliografiasUtilizadas "
                                "INNER JOIN Bibliografias ON BibliografiasUtilizadas.CodBibliografia = Bibliografias.Codigo "
                                "WHERE BibliografiasUtilizadas.CodTurma = :t ORDER BY Bibliografias.Nome"),
                 {{QStringLiteral("t"), turma}});
}

QVector<BibliografiasDaTurma::Bibliografia> BibliografiasDaTurma::Todas() const
{
    return lista(QStringLiteral("SELECT Codigo, Nome FROM Bibliografias ORDER BY Nome"), {});
}

bool BibliografiasDaTurma::Inclui(int turma, int bibliografia)
{
    // One set of values serves the check and the insert, so both concern the same pair.
    const QVariantMap p{{QStringLiteral("t"), turma}, {QStringLiteral("b"), bibliografia}};
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM BibliografiasUtilizadas WHERE CodTurma = :t AND CodBibliografia = :b"), p)
            .toInt()
        > 0) {
        m_mensagens.Mostra(QStringLiteral("A bibliografia escolhida já foi cadastrada para esta turma!"));
        return false;
    }
    m_db.Execute(QStringLiteral("INSERT INTO BibliografiasUtilizadas (CodTurma, CodBibliografia) VALUES (:t, :b)"), p);
    return true;
}

bool BibliografiasDaTurma::Exclui(int turma, int bibliografia)
{
    if (!m_mensagens.Confirma(QStringLiteral("Confirma a exclusão da bibliografia selecionada?")))
        return false;
    const QVariantMap p{{QStringLiteral("t"), turma}, {QStringLiteral("b"), bibliografia}};
    // TemasEstudados holds the team's code in CodEquipe, the links hold it in CodTurma; use of the
    // material by another team does not block the removal.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM TemasEstudados WHERE CodEquipe = :t AND CodBibliografia = :b"), p)
            .toInt()
        > 0) {
        m_mensagens.Mostra(QStringLiteral("Esta bibliografia não pode ser excluída porque já foi utilizada em uma ou "
                                          "mais aulas nesta turma!"));
        return false;
    }
    m_db.Execute(QStringLiteral("DELETE FROM BibliografiasUtilizadas WHERE CodTurma = :t AND CodBibliografia = :b"), p);
    return true;
}
