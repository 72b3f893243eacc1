/*
 * Reads, checks and writes the topics studied by one class on one lesson date, in the
 * TemasEstudados table. Lista gives the day's rows and Grava takes one back, where code 0 decides
 * between inserting and updating. Both use DiaInteiro as a pair: Condicao puts the day test into
 * the SQL and Limites supplies its parameters, so neither works without the other. No topic is
 * kept here between calls, so a change shows once the list is read again.
 */
#include "teams/TemasEstudadosDaTurma.h"

#include "core/db/JetConnection.h"
#include "core/security/TSessao.h"
#include "teams/DiaInteiro.h"

TemasEstudadosDaTurma::TemasEstudadosDaTurma(TSessao &sessao) : m_sessao(sessao), m_mensagens(sessao.Mensagens()) {}

QVector<TemasEstudadosDaTurma::Tema> TemasEstudadosDaTurma::Lista(int equipe, const QDate &data) const
{
    // The LEFT JOIN keeps topics that have no material. Their CodBibliografia is Null and turns
    // into 0, the value that stands for none in Tema.
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT TemasEstudados.Codigo, TemasEstudados.Tema, TemasEstudados.CodBibliografia, "
                       "Bibliografias.Nome, TemasEstudados.Detalhamento FROM TemasEstudados LEFT JOIN Bibliografias "
                       "ON Bibliografias.Codigo = TemasEstudados.CodBibliografia WHERE TemasEstudados.CodEquipe = :e AND ")
            + DiaInteiro::Condicao(QStringLiteral("TemasEstudados.Data"))
            + QStringLiteral(" ORDER BY TemasEstudados.Tema, Bibliografias.Nome"),
        DiaInteiro::Limites(data, {{QStringLiteral("e"), equipe}}));
    QVector<Tema> temas;
    for (int i = 0; i < rs.RecordCount(); ++i)
        temas.append({rs.value(i, 0).toInt(), rs.text(i, 1), rs.value(i, 2).toInt(), rs.text(i, 3), rs.text(i, 4)});
    return temas;
}

QStringList TemasEstudadosDaTurma::textos(const QString &sql) const
{
    const JetRecordset rs = m_sessao.Conexao().Query(sql);
    QStringList lista;
    for (int i = 0; i < rs.RecordCount(); ++i)
        lista << rs.text(i, 0);
    return lista;
}

QStringList TemasEstudadosDaTurma::Temas() const
{
    return textos(QStringLiteral("SELECT Tema FROM Temas ORDER BY Tema"));
}

QStringList TemasEstudadosDaTurma::Detalhamentos() const
{
    // Details come from the topics already written, whatever their class, so DISTINCT folds the
    // repeats.
    return textos(QStringLiteral("SELECT DISTINCT Detalhamento FROM TemasEstudados WHERE Detalhamento IS NOT NULL "
                                 "ORDER BY Detalhamento"));
}

bool TemasEstudadosDaTurma::Grava(int equipe, const QDate &data, Tema &tema)
{
    JetConnection &db = m_sessao.Conexao();
    // No material is stored as Null, not as 0. The duplicate test below therefore wraps both sides
    // in Nz, since a plain comparison with Null would never match.
    const QVariant bibliografia = tema.bibliografia > 0 ? QVariant(tema.bibliografia) : QVariant();
    QVariantMap p = DiaInteiro::Limites(data, {{QStringLiteral("e"), equipe}, {QStringLiteral("t"), tema.tema.trimmed()},
                                               {QStringLiteral("b"), bibliografia}});
    // A new topic is refused when the same class, date, theme and material are already there. A
    // changed topic skips this test, because its own row would count as the duplicate.
    if (tema.codigo == 0
        && db.Scalar(QStringLiteral("SELECT Count(*) FROM TemasEstudados WHERE CodEquipe = :e AND Tema = :t "
                                    "AND Nz(CodBibliografia, 0) = Nz(:b, 0) AND ")
                         + DiaInteiro::Condicao(QStringLiteral("Data")),
                     p)
                .toInt()
            > 0) {
        m_mensagens.Mostra(QStringLiteral("Este tema/bibliografia já foi cadastrado para esta turma nesta data!"));
        return false;
    }
    if (tema.tema.trimmed().isEmpty()) {
        m_mensagens.Mostra(QStringLiteral("O tema não pode estar vazio!"));
        return false;
    }
    // A blank detail goes in as Null, which keeps it out of Detalhamentos.
    p.insert(QStringLiteral("d"), tema.detalhamento.trimmed().isEmpty() ? QVariant() : QVariant(tema.detalhamento.trimmed()));
    p.insert(QStringLiteral("data"), data);
    if (tema.codigo == 0) {
        const int codigo = m_sessao.RetornaValorChave(QStringLiteral("TemasEstudados"));
        p.insert(QStringLiteral("c"), codigo);
        db.Execute(QStringLiteral("INSERT INTO TemasEstudados (Codigo, CodEquipe, Data, Tema, CodBibliografia, Detalhamento) "
                                  "VALUES (:c, :e, :data, :t, :b, :d)"),
                   p);
        // The caller's topic takes its code after the insert has run, so a failure on the way
        // leaves it at 0, still a new topic.
        tema.codigo = codigo;
        return true;
    }
    p.insert(QStringLiteral("c"), tema.codigo);
    // The class and the date of an existing topic stay as they were, whatever was passed in.
    db.Execute(QStringLiteral("UPDATE TemasEstudados SET Tema = :t, CodBibliografia = :b, Detalhamento = :d WHERE Codigo = :c"), p);
    return true;
}

bool TemasEstudadosDaTurma::Exclui(const Tema &tema)
{
    if (!m_mensagens.Confirma(QStringLiteral("Confirma a exclusão do tema estudado selecionado?")))
        return false;
    m_sessao.Conexao().Execute(QStringLiteral("DELETE FROM TemasEstudados WHERE Codigo = :c"),
                               {{QStringLiteral("c"), tema.codigo}});
    return true;
}
