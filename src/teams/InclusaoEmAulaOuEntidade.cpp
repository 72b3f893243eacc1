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
    return inclui({QStringLiteral("SELECT Count(*) FROM EntidadesXFuncoes WHERE CodPessoaJur = :d AND "
                                  "CodParticipante = :p AND ")
                       + mesmaFuncao(QStringLiteral("CodFuncao")),
                   QStringLiteral("INSERT INTO EntidadesXFuncoes (CodPessoaJur, CodParticipante, CodFuncao) "
                                  "VALUES (:d, :p, :fn)")},
                  pessoaJuridica, escolhidos, false, incluidos);
}

bool InclusaoEmAulaOuEntidade::inclui(const Destino &destino, int codigo,
                                      const QVector<InclusaoNaEquipe::Escolhido> &escolhidos, bool avisaRepetidos,
                                      int *incluidos)
{
    if (incluidos)
        *incluidos = 0;
    QVector<QVariantMap> novos;
    QSet<QPair<int, int>> vistos;
    for (const InclusaoNaEquipe::Escolhido &e : escolhidos) {
        const int funcao = qMax(e.funcao, 0);
        // :fn is the function or null, for the tables whose rows without one hold null.
        const QVariantMap chave{{QStringLiteral("d"), codigo},
                                {QStringLiteral("p"), e.pessoa},
                                {QStringLiteral("f"), funcao},
                                {QStringLiteral("fn"), funcao > 0 ? QVariant(funcao) : QVariant()}};
        if (vistos.contains({e.pessoa, funcao}))
            continue;
        vistos.insert({e.pessoa, funcao});
        if (m_db.Scalar(destino.contagem, chave).toInt() > 0) {
            if (avisaRepetidos)
                m_messages.ShowMessage(QStringLiteral("O líder \"%1\" já foi incluído com a função \"%2\" para esta aula!")
                                           .arg(e.nomePessoa, e.nomeFuncao));
            continue;
        }
        novos.append(chave);
    }
    try {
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
