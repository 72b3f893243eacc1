/*
 * Adds people to three kinds of place through one routine. Each public method supplies a pair of
 * statements, one counting a row already there and one inserting it, plus the key values of every
 * row; grava then sifts the rows and writes what remains in one transaction. The statements share
 * the parameter names :d, :p, :f and :fn, so a new destination needs only its own pair of texts.
 */
#include "teams/InclusaoEmAulaOuEntidade.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/services/MessageService.h"

#include <QSet>

#include <exception>

namespace {

// A row without a function: the column empty, 0, or below (older rows).
QString mesmaFuncao(const QString &coluna)
{
    // The single arg call replaces every %1 with the column. With :f = 4 only rows holding 4
    // match; with :f = 0 a null, a 0 and a -1 all match. The parameter must not be negative, or
    // neither branch applies, which is why inclui raises it to 0 first.
    return QStringLiteral("((:f > 0 AND %1 = :f) OR (:f = 0 AND (%1 IS NULL OR %1 <= 0)))").arg(coluna);
}

} // namespace

bool InclusaoEmAulaOuEntidade::IncluiLiderancaAula(int aula, const QVector<InclusaoNaEquipe::Escolhido> &escolhidos,
                                                   int *incluidos)
{
    // The key of a leader's row holds the function: 0 for none.
    return inclui({QStringLiteral("SELECT Count(*) FROM LiderancaAulasEReunioes WHERE CodAulaReuniao = :d AND "
                                  "CodParticipante = :p AND ")
                       + mesmaFuncao(QStringLiteral("CodFuncao")),
                   QStringLiteral("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) "
                                  "VALUES (:d, :p, :f)")},
                  aula, escolhidos, true, incluidos);
}

bool InclusaoEmAulaOuEntidade::IncluiNaPessoaJuridica(int pessoaJuridica,
                                                      const QVector<InclusaoNaEquipe::Escolhido> &escolhidos,
                                                      int *incluidos)
{
    // The insert takes :fn, so a person without a function is stored with null, whereas the
    // lesson's insert stores 0 through :f. Repeats are left out without a message.
    return inclui({QStringLiteral("SELECT Count(*) FROM EntidadesXFuncoes WHERE CodPessoaJur = :d AND "
                                  "CodParticipante = :p AND ")
                       + mesmaFuncao(QStringLiteral("CodFuncao")),
                   QStringLiteral("INSERT INTO EntidadesXFuncoes (CodPessoaJur, CodParticipante, CodFuncao) "
                                  "VALUES (:d, :p, :fn)")},
                  pessoaJuridica, escolhidos, false, incluidos);
}

namespace {

QVariantMap chave(int destino, int pessoa, int funcao)
{
    // :fn is the function or null, for the tables whose rows without one hold null.
    return {{QStringLiteral("d"), destino},
            {QStringLiteral("p"), pessoa},
            {QStringLiteral("f"), funcao},
            {QStringLiteral("fn"), funcao > 0 ? QVariant(funcao) : QVariant()}};
}

} // namespace

// The count looks at team and person only, so someone already in the team under any function is
// passed over. The empty notice keeps that silent.
bool InclusaoEmAulaOuEntidade::IncluiPessoaEmEquipes(int pessoa, const QVector<int> &equipes, int *incluidos)
{
    QVector<Linha> linhas;
    for (const int equipe : equipes)
        linhas.append({chave(equipe, pessoa, 0), QString()});
    return grava({QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :d AND CodParticipante = :p"),
                  QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) "
                                 "VALUES (:d, :p, Null)")},
                 linhas, incluidos);
}

bool InclusaoEmAulaOuEntidade::inclui(const Destino &destino, int codigo,
                                      const QVector<InclusaoNaEquipe::Escolhido> &escolhidos, bool avisaRepetidos,
                                      int *incluidos)
{
    QVector<Linha> linhas;
    // The notice is prepared for every row when avisaRepetidos is set, but grava shows it only if
    // the row turns out to be recorded already.
    for (const InclusaoNaEquipe::Escolhido &e : escolhidos) {
        const int funcao = qMax(e.funcao, 0);
        linhas.append({chave(codigo, e.pessoa, funcao),
                       avisaRepetidos ? QStringLiteral("O líder \"%1\" já foi incluído com a função \"%2\" para esta aula!")
                                            .arg(e.nomePessoa, e.nomeFuncao)
                                      : QString()});
    }
    return grava(destino, linhas, incluidos);
}

bool InclusaoEmAulaOuEntidade::grava(const Destino &destino, const QVector<Linha> &linhas, int *incluidos)
{
    // Set to 0 up front so that a failed write does not leave an old number with the caller.
    if (incluidos)
        *incluidos = 0;
    QVector<QVariantMap> novos;
    QSet<QString> vistos;
    for (const Linha &l : linhas) {
        // The key joins place, person and function, such as "12|7|0". The same person with two
        // functions therefore gives two rows, while an exact repeat within the choice is dropped
        // without a message, even for a lesson.
        const QString linha = QStringLiteral("%1|%2|%3").arg(l.chave.value(QStringLiteral("d")).toInt())
                                  .arg(l.chave.value(QStringLiteral("p")).toInt())
                                  .arg(l.chave.value(QStringLiteral("f")).toInt());
        if (vistos.contains(linha))
            continue;
        vistos.insert(linha);
        // The counts and notices come before the transaction opens, so it is not held while a
        // message waits for the user.
        if (m_db.Scalar(destino.contagem, l.chave).toInt() > 0) {
            if (!l.aviso.isEmpty())
                m_messages.ShowMessage(l.aviso);
            continue;
        }
        novos.append(l.chave);
    }
    try {
        // Leaving the block by an exception skips Commit, so the rows count as written only if all
        // inserts succeed. An empty list still passes through here and returns true with 0 rows.
        JetTransaction transacao(m_db);
        for (const QVariantMap &linha : std::as_const(novos))
            m_db.Execute(destino.insercao, linha);
        transacao.Commit();
    } catch (const std::exception &erro) {
        m_messages.ShowMessage(QString::fromStdString(erro.what()));
        return false;
    }
    if (incluidos)
        *incluidos = int(novos.size());
    return true;
}
