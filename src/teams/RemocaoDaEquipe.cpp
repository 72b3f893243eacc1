/*
 * Removes a person's membership of a team, either in one function or without a function. Remove
 * first runs its checks and questions, each of which can end it with nothing written, then
 * collects an optional history item, and only then opens the transaction that does the writing.
 * The graded-student check is static and takes its own connection, so other code can apply the
 * same rule without building this object.
 */
#include "teams/RemocaoDaEquipe.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

#include <exception>
#include <optional>

const QString RemocaoDaEquipe::kAlunoAvaliado = QStringLiteral(
    "Você não pode remover este aluno porque ele possui informações sobre a sua avaliação registradas nesta turma!");

RemocaoDaEquipe::RemocaoDaEquipe(TSessao &sessao, HistoricoDeEquipes *historico)
    : m_sessao(sessao), m_db(sessao.Conexao()), m_messages(sessao.Mensagens()), m_historico(historico)
{
}

bool RemocaoDaEquipe::pergunta(const QString &texto)
{
    return m_messages.MessageDlg(texto, MessageService::DlgType::Confirmation,
                                 MessageService::mbYes | MessageService::mbNo)
           == MessageService::mrYes;
}

bool RemocaoDaEquipe::AlunoAvaliado(JetConnection &db, int equipe, int pessoa)
{
    // Grades are looked for only on the person's rows without a function, in a team of type 'U'
    // with Avaliacao 'S'. Remove does not pass its function here, so one graded row also blocks
    // the removal of the same person's other rows in that team.
    return db.Scalar(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes X INNER JOIN Equipes E ON E.Codigo = X.CodEquipe "
                                    "WHERE X.CodEquipe = :e AND X.CodParticipante = :p AND E.TipoEquipe = 'U' "
                                    "AND E.Avaliacao = 'S' AND (X.CodFuncao IS NULL OR X.CodFuncao = 0) "
                                    "AND (X.Aprovado IS NOT NULL OR X.Nota IS NOT NULL OR X.Obs IS NOT NULL)"),
                     {{QStringLiteral("e"), equipe}, {QStringLiteral("p"), pessoa}})
               .toInt()
           > 0;
}

bool RemocaoDaEquipe::Remove(int equipe, int pessoa, int funcao, const QString &nomePessoa, const QString &nomeFuncao,
                             const QString &legenda)
{
    if (AlunoAvaliado(m_db, equipe, pessoa)) {
        m_messages.ShowMessage(kAlunoAvaliado);
        return false;
    }
    if (!pergunta(QStringLiteral("Confirma a exclusão do registro participante/função selecionado?")))
        return false;
    const QVariantMap chave{{QStringLiteral("e"), equipe}, {QStringLiteral("p"), pessoa}, {QStringLiteral("f"), funcao}};
    const JetRecordset equipeRs =
        m_db.Query(QStringLiteral("SELECT Nome, TipoEquipe, CodLider FROM Equipes WHERE Codigo = :e"), chave);
    const QString nomeEquipe = equipeRs.IsEmpty() ? QString() : equipeRs.text(0, 0);
    const QString tipoEquipe = equipeRs.IsEmpty() ? QString() : equipeRs.text(0, 1);
    // The null test matters because a null CodLider would convert to 0 and could be taken for a
    // person's code.
    const bool ehLider = !equipeRs.IsEmpty() && !equipeRs.isNull(0, 2) && equipeRs.value(0, 2).toInt() == pessoa;
    const int linhas = m_db.Scalar(
        QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e AND CodParticipante = :p"), chave).toInt();
    // Counts the person's rows in this team under any function. A leader with two rows keeps the
    // leadership when one is removed; with a single row left, the extra question is asked and
    // CodLider is cleared.
    const bool liberaLider = ehLider && linhas < 2;
    if (liberaLider
        && !pergunta(QStringLiteral("Este participante é o líder da equipe. Se ele for removido, a equipe ficará sem líder e "
                                    "você poderá escolher outra pessoa pertencente a ela para liderá-la. Confrma a exclusão "
                                    "do participante líder da equipe?")))
        return false;

    // Stays empty when there is no history object or the user answers No, and the removal then
    // goes on without a history entry.
    std::optional<HistoricoDeEquipes::Item> item;
    const bool comFuncao = funcao > 0;
    if (m_historico
        && pergunta(comFuncao ? QStringLiteral("Deseja incluir no histórico de \"%1\" sua saída desta função?").arg(nomePessoa)
                              : QStringLiteral("Deseja incluir no histórico de \"%1\" a sua saída do(a) \"%2\"?")
                                    .arg(legenda, nomeEquipe)))
        item = m_historico->Escolhe(nomePessoa, tipoEquipe, false, comFuncao, nomeEquipe,
                                    comFuncao ? nomeFuncao : QString());
    // All dialogs are finished by now, so the transaction does not stay open waiting for an
    // answer.
    try {
        JetTransaction transacao(m_db);
        if (item)
            m_historico->Inclui(pessoa, *item);
        if (liberaLider)
            m_db.Execute(QStringLiteral("UPDATE Equipes SET CodLider = Null WHERE Codigo = :e"), chave);
        // Function 0 needs its own condition: in SQL a null CodFuncao does not equal 0, so
        // comparing with :f alone would miss those rows.
        m_db.Execute(QStringLiteral("DELETE FROM EquipesXParticipantes WHERE CodEquipe = :e AND CodParticipante = :p AND ")
                         + (comFuncao ? QStringLiteral("CodFuncao = :f") : QStringLiteral("(CodFuncao IS NULL OR CodFuncao = 0)")),
                     chave);
        transacao.Commit();
    } catch (const std::exception &erro) {
        // An exception skips the Commit; the user sees its text and the caller gets false, the
        // same result as a No.
        m_messages.ShowMessage(QString::fromStdString(erro.what()));
        return false;
    }
    return true;
}
