/*
 * Reads and writes the kinship rows of Relacionamentos, each linking an origin to a destination
 * under a type code. entreOsDois builds the condition for one orientation or both, and par
 * supplies the values it binds. Adding a link tests for it first, while counting and removing look
 * both ways whatever the type. Familiares reads a person's rows from both ends, then drops
 * repeated symmetric links and sorts in memory. Database errors are not caught here, so callers
 * must handle them.
 */
#include "people/dtmFamilias.h"

#include "core/db/JetConnection.h"
#include "core/helpers/TextoPtBr.h"

#include <QSet>

#include <algorithm>

namespace {

// The keys must match the parameter names in entreOsDois and in the INSERT of IncluiRelacao.
QVariantMap par(int origem, int destino, int tipo)
{
    return {{QStringLiteral("origem"), origem}, {QStringLiteral("destino"), destino}, {QStringLiteral("tipo"), tipo}};
}

// The rows of one type between two people: one orientation, or both.
QString entreOsDois(bool ambas)
{
    const QString uma = QStringLiteral("(CodOrigem = :origem AND CodDestino = :destino)");
    // The outer parentheses keep the type condition over both orientations; without them AND would
    // bind before OR, and the reversed pair would match under any type.
    return QStringLiteral(" WHERE CodTipoRelacionamento = :tipo AND ")
           + (ambas ? QStringLiteral("(") + uma + QStringLiteral(" OR (CodOrigem = :destino AND CodDestino = :origem))")
                    : uma);
}

} // namespace

bool TdmFamilias::Simetrico(int tipo)
{
    // ExisteRelacao and Familiares both rely on this list, so a change here alters what counts as
    // a duplicate as well as what is shown.
    return tipo == 3 || tipo == 5 || tipo == 6 || tipo == kTipoConjuge;
}

// Expects the code in column 0 and the name in column 1.
QVector<TdmFamilias::Pessoa> TdmFamilias::pessoas(const JetRecordset &rs)
{
    QVector<Pessoa> lista;
    lista.reserve(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r)
        lista.append({rs.value(r, 0).toInt(), rs.value(r, 1).toString()});
    return lista;
}

QVector<TdmFamilias::Pessoa> TdmFamilias::Participantes()
{
    return pessoas(m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'F' ORDER BY Nome")));
}

bool TdmFamilias::ExisteFamiliar(int codigo)
{
    return m_db.Scalar(QStringLiteral("SELECT Count(*) AS NumRec FROM Relacionamentos "
                                      "WHERE CodOrigem = :CodPartic1 OR CodDestino = :CodPartic2"),
                       {{QStringLiteral("CodPartic1"), codigo}, {QStringLiteral("CodPartic2"), codigo}})
               .toInt()
           > 0;
}

int TdmFamilias::RetornaCodConjuge(int codigo)
{
    // Each half returns the other person of the link: for person 5, rows (5, 9) and (9, 5) both
    // give 9. Partners 9 and 12 would give two rows, and the result is then kSemConjuge, just as
    // with no partner.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT CodDestino AS Conjuge FROM Relacionamentos WHERE CodTipoRelacionamento = 8 "
                       "AND CodOrigem = :pessoa UNION SELECT CodOrigem AS Conjuge FROM Relacionamentos "
                       "WHERE CodTipoRelacionamento = 8 AND CodDestino = :pessoa"),
        {{QStringLiteral("pessoa"), codigo}});
    // UNION keeps one row of a link stored both ways.
    return rs.RecordCount() == 1 ? rs.value(0, 0).toInt() : kSemConjuge;
}

QString TdmFamilias::RetornaNomeConjuge(int codigo)
{
    const int conjuge = RetornaCodConjuge(codigo);
    // A partner whose name comes back invalid or null also reads as "Inexistente".
    const QVariant nome = conjuge == kSemConjuge
                              ? QVariant()
                              : m_db.Scalar(QStringLiteral("SELECT Nome FROM Participantes WHERE Codigo = :c"),
                                            {{QStringLiteral("c"), conjuge}});
    return nome.isValid() && !nome.isNull() ? nome.toString() : QStringLiteral("Inexistente");
}

QVector<TdmFamilias::Pessoa> TdmFamilias::Filhos(int codigo)
{
    return pessoas(m_db.Query(QStringLiteral("SELECT P.Codigo, P.Nome FROM Relacionamentos R INNER JOIN Participantes P "
                                             "ON P.Codigo = R.CodDestino WHERE R.CodOrigem = :pessoa "
                                             "AND R.CodTipoRelacionamento = 1 ORDER BY P.Nome"),
                              {{QStringLiteral("pessoa"), codigo}}));
}

bool TdmFamilias::ExisteRelacao(int origem, int destino, int tipo)
{
    // For a symmetric type a stored row (9, 5) answers a question about (5, 9). For the others it
    // does not, since swapping the two people changes the meaning.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Relacionamentos") + entreOsDois(Simetrico(tipo)),
                       par(origem, destino, tipo))
               .toInt()
           > 0;
}

void TdmFamilias::IncluiRelacao(int origem, int destino, int tipo)
{
    if (ExisteRelacao(origem, destino, tipo))
        return;
    m_db.Execute(QStringLiteral("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) "
                                "VALUES (:origem, :destino, :tipo)"),
                 par(origem, destino, tipo));
}

int TdmFamilias::ContaRelacoes(int pessoa, int parente, int tipo)
{
    // Rows are counted, not links: a spouse link stored as (5, 9) and (9, 5) gives 2, though
    // Familiares shows it once.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Relacionamentos") + entreOsDois(true), par(pessoa, parente, tipo))
        .toInt();
}

void TdmFamilias::ExcluiRelacoes(int pessoa, int parente, int tipo)
{
    // Uses the same condition as ContaRelacoes, so it removes the rows that one counts.
    m_db.Execute(QStringLiteral("DELETE FROM Relacionamentos") + entreOsDois(true), par(pessoa, parente, tipo));
}

QVector<TdmFamilias::Familiar> TdmFamilias::Familiares(int codigo, const QString &sexo)
{
    // The sex picks the column of the type's names; it is a value, never text of the statement.
    const QString campos = QStringLiteral(
        "P.Codigo, P.Nome, P.Email100, P.Sexo, P.Obs, P.EnderecoCompleto, P.Tel, P.TipoPessoa, P.DataNasc, "
        "P.DataFalec, T.NumSeq FROM (Relacionamentos R INNER JOIN TiposRelacionamento T "
        "ON T.Codigo = R.CodTipoRelacionamento) INNER JOIN Participantes P ON P.Codigo = ");
    // campos stops at "P.Codigo = " and each half completes it with the other person's column:
    // CodDestino when the given person is the origin, CodOrigem when the destination. The caption
    // columns follow the given person's side too. Comparing the sex with S.Sexo leaves both halves
    // empty if sexo differs from the one recorded for the person.
    const QString sql =
        QStringLiteral("SELECT R.CodTipoRelacionamento, 'É ' & IIf(:sexoO = 'F', T.OrigemF, T.OrigemM) & ' de' AS Relacao, "
                       "'O' AS Direcao, ")
        + campos
        + QStringLiteral("R.CodDestino WHERE R.CodOrigem = :pessoaO AND :sexoO2 = (SELECT S.Sexo FROM Participantes S "
                         "WHERE S.Codigo = :pessoaO2) UNION ALL SELECT R.CodTipoRelacionamento, 'É ' & "
                         "IIf(:sexoD = 'F', T.DestinoF, T.DestinoM) & ' de' AS Relacao, 'D' AS Direcao, ")
        + campos
        + QStringLiteral("R.CodOrigem WHERE R.CodDestino = :pessoaD AND :sexoD2 = (SELECT S.Sexo FROM Participantes S "
                         "WHERE S.Codigo = :pessoaD2)");
    const JetRecordset rs = m_db.Query(sql, {{QStringLiteral("sexoO"), sexo}, {QStringLiteral("sexoO2"), sexo},
                                             {QStringLiteral("sexoD"), sexo}, {QStringLiteral("sexoD2"), sexo},
                                             {QStringLiteral("pessoaO"), codigo}, {QStringLiteral("pessoaO2"), codigo},
                                             {QStringLiteral("pessoaD"), codigo}, {QStringLiteral("pessoaD2"), codigo}});
    QVector<Familiar> lista;
    QSet<QPair<int, int>> simetricos;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const auto v = [&](int c) { return rs.value(r, c); };
        // Columns 0 to 2 are type, caption and direction; campos fills 3 (P.Codigo) to 13
        // (T.NumSeq). The two dates stay QVariant, so an empty date remains distinguishable.
        Familiar f{v(0).toInt(), v(1).toString(), v(2).toString(), v(3).toInt(), v(4).toString(), v(5).toString(),
                   v(6).toString(), v(7).toString(), v(8).toString(), v(9).toString(), v(10).toString(),
                   v(11), v(12), v(13).toInt()};
        if (Simetrico(f.tipo)) {
            // UNION ALL returns a link stored both ways twice, once from each half. With person 9
            // as spouse both rows give the key (8, 9), and the second is skipped. The type is part
            // of the key, so another kind of link with the same person stays.
            const QPair<int, int> chave{f.tipo, f.codigo};
            if (simetricos.contains(chave))
                continue;
            simetricos.insert(chave);
        }
        lista.append(f);
    }
    // Sorted here and not in the statement so that captions and names follow TextoPtBr::Compara.
    std::stable_sort(lista.begin(), lista.end(), [](const Familiar &a, const Familiar &b) {
        if (a.numSeq != b.numSeq)
            return a.numSeq < b.numSeq;
        if (a.relacao != b.relacao)
            return TextoPtBr::Compara(a.relacao, b.relacao) < 0;
        return TextoPtBr::Compara(a.nome, b.nome) < 0;
    });
    return lista;
}
