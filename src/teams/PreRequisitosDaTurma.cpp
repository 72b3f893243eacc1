/*
 * Keeps the list of courses required by a class group, one row per class group and course in
 * PreRequisitosTurma. Both listings go through one helper that turns a two-column result into code
 * and name pairs. Writing refuses a duplicate before it touches the table, and deleting asks the
 * user first.
 */
#include "teams/PreRequisitosDaTurma.h"

#include "core/db/JetConnection.h"

PreRequisitosDaTurma::PreRequisitosDaTurma(JetConnection &db, MessageService &messages)
    : m_db(db), m_mensagens(messages)
{
}

// The query must select the code first and the name second, as the columns are read by position.
QVector<PreRequisitosDaTurma::Curso> PreRequisitosDaTurma::cursos(const QString &sql, const QVariantMap &params) const
{
    const JetRecordset rs = m_db.Query(sql, params);
    QVector<Curso> lista;
    for (int i = 0; i < rs.RecordCount(); ++i)
        lista.append({rs.value(i, 0).toInt(), rs.text(i, 1)});
    return lista;
}

QVector<PreRequisitosDaTurma::Curso> PreRequisitosDaTurma::Lista(int turma) const
{
    return cursos(QStringLiteral("SELECT Equipes.Codigo, Equipes.Nome FROM PreRequisitosTurma INNER JOIN Equipes "
                                 "ON Equipes.Codigo = PreRequisitosTurma.ClassePreRequisito "
                                 "WHERE PreRequisitosTurma.CodTurma = :t ORDER BY Equipes.Nome"),
                  {{QStringLiteral("t"), turma}});
}

QVector<PreRequisitosDaTurma::Curso> PreRequisitosDaTurma::Cursos() const
{
    return cursos(QStringLiteral("SELECT Codigo, Nome FROM Equipes WHERE TipoEquipe = 'A' ORDER BY Nome"), {});
}

bool PreRequisitosDaTurma::Grava(int turma, const QString &nomeTurma, const Curso &curso, std::optional<int> original)
{
    // Putting a course in place of itself is accepted without a write. Without this exit the count
    // below would find the row being edited and report it as a duplicate.
    if (original && *original == curso.codigo)
        return true;
    const QVariantMap p{{QStringLiteral("t"), turma}, {QStringLiteral("c"), curso.codigo},
                        {QStringLiteral("c0"), original.value_or(0)}};
    // Covers adding and replacing alike: with courses 7 and 9 listed, changing 7 to 9 finds one
    // row for 9 and is refused, while changing 7 to 8 finds none and goes on.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM PreRequisitosTurma WHERE CodTurma = :t AND ClassePreRequisito = :c"), p)
            .toInt()
        > 0) {
        m_mensagens.Mostra(QStringLiteral("A classe \"%1\" já foi incluída como pré-requisito da turma \"%2\"")
                               .arg(curso.nome, nomeTurma));
        return false;
    }
    if (original)
        m_db.Execute(QStringLiteral("UPDATE PreRequisitosTurma SET ClassePreRequisito = :c "
                                    "WHERE CodTurma = :t AND ClassePreRequisito = :c0"),
                     p);
    else
        m_db.Execute(QStringLiteral("INSERT INTO PreRequisitosTurma (CodTurma, ClassePreRequisito) VALUES (:t, :c)"), p);
    return true;
}

bool PreRequisitosDaTurma::Exclui(int turma, int curso)
{
    if (!m_mensagens.Confirma(QStringLiteral("Confirma a exclusão do pré-requisito selecionado?")))
        return false;
    m_db.Execute(QStringLiteral("DELETE FROM PreRequisitosTurma WHERE CodTurma = :t AND ClassePreRequisito = :c"),
                 {{QStringLiteral("t"), turma}, {QStringLiteral("c"), curso}});
    return true;
}
