/*
 * Lists the teams marked inactive and marks a chosen one active again, working straight on the
 * Equipes table and keeping no list of its own between the two steps.
 */
#include "teams/ReativacaoEquipes.h"

#include "core/db/JetConnection.h"
#include "core/services/MessageService.h"

ReativacaoEquipes::ReativacaoEquipes(JetConnection &db, MessageService &messages) : m_db(db), m_messages(messages) {}

QVector<QPair<int, QString>> ReativacaoEquipes::EquipesInativas() const
{
    QVector<QPair<int, QString>> equipes;
    // Only an exact 'N' counts as inactive; a team whose Ativa is null is not listed.
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Equipes WHERE Ativa = 'N' ORDER BY Nome"));
    for (const QVector<QVariant> &r : rs.rows())
        equipes.append({r.at(0).toInt(), r.at(1).toString()});
    return equipes;
}

bool ReativacaoEquipes::Reativa(std::optional<int> codigo)
{
    if (!codigo) {
        m_messages.ShowMessage(QStringLiteral("Você esqueceu de escolher a equipe!"));
        return false;
    }
    // This notice only informs: it offers no way to cancel, and the update below follows it. The
    // update sets Ativa alone, which is why the extinction date stays filled.
    m_messages.ShowMessage(QStringLiteral(
        "Ao ser reativada, a data de extição da equipe continuará preenchida. Caso queira excluí-la, altere a "
        "equipe, clique dentro da data e clique na tecla Del, salvando em seguida. Para voltar a visualizar a "
        "equipe, deverá clicar com o botão direito do mouse no menu \"Atualiza\" na equipe a qual ela pertencia "
        "antes da desativação."));
    m_db.Execute(QStringLiteral("UPDATE Equipes SET Ativa = 'S' WHERE Codigo = :codigo"),
                 {{QStringLiteral("codigo"), *codigo}});
    return true;
}
