/*
 * Stands in for the history dialog in tests: Escolhe takes its answers from the respostas queue
 * and logs each request, while Inclui writes real rows through the shared connection. A test fills
 * respostas before the call, then checks pedidos, dialogosEmTransacao and itens.
 */
#include "HistoricoRoteirizado.h"

#include "core/db/DbError.h"

std::optional<HistoricoDeEquipes::Item> HistoricoRoteirizado::Escolhe(const QString &nomePessoa, const QString &, bool entrada,
                                                                      bool, const QString &complemento,
                                                                      const QString &complemento2)
{
    // Logged before the answer is read, so refused dialogs appear too, for example
    // "Ana|Louvor|Voz".
    pedidos << nomePessoa + QLatin1Char('|') + complemento + QLatin1Char('|') + complemento2;
    if (m_db.InTransaction())
        ++dialogosEmTransacao;
    // An empty queue counts as a refusal, so a test must queue one true for each dialog to be
    // accepted.
    if (respostas.isEmpty() || !respostas.dequeue())
        return std::nullopt;
    // 4 and 5 match the entry and exit codes that Tipos returns.
    return Item{entrada ? 4 : 5, QDate(2026, 3, 1), complemento, complemento2};
}

void HistoricoRoteirizado::Inclui(int pessoa, const Item &item)
{
    // Throws before the insert, so this person gets no row, while rows already written are left to
    // the caller's transaction.
    if (pessoa == falhaEm)
        throw DbError(QStringLiteral("O disco está cheio."));
    m_db.Execute(QStringLiteral("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento, Complemento2) "
                                "VALUES (:p, :t, :d, :c, :c2)"),
                 {{QStringLiteral("p"), pessoa}, {QStringLiteral("t"), item.tipo}, {QStringLiteral("d"), item.data},
                  {QStringLiteral("c"), item.complemento}, {QStringLiteral("c2"), item.complemento2}});
}

// An entry type and an exit type whose second complement is hidden.
QVector<HistoricoDeEquipes::Tipo> HistoricoRoteirizado::Tipos()
{
    return {{4, QStringLiteral("Início em equipe"), QStringLiteral("Equipe"), QStringLiteral("Função"), true, true},
            {5, QStringLiteral("Saída de equipe"), QStringLiteral("Equipe"), QString(), true, false}};
}

QStringList HistoricoRoteirizado::Sugestoes(int tipo, int posicao)
{
    return {QStringLiteral("Sugestão %1.%2").arg(tipo).arg(posicao)};
}

int HistoricoRoteirizado::itens() const
{
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Historico")).toInt();
}
