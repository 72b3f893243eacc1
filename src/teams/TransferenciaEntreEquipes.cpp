/*
 * Lists teams and their member rows, then copies, moves or removes a selection of those rows as
 * one run. Executa drives it: valida checks the input, the permissions, the user's confirmation
 * and the history groups, then a first loop turns the selected rows into a list of actions,
 * dropping those that can't be handled. A second loop writes these actions and their history items
 * in one transaction. The summary lines are prepared with the actions but reach the caller's list
 * only after the commit.
 */
#include "teams/TransferenciaEntreEquipes.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "teams/PermissaoMembros.h"
#include "teams/RemocaoDaEquipe.h"

#include <exception>

namespace {

// Null and 0 both mean no function. The outer parentheses keep the OR from escaping the AND it is
// appended to, and each query using it must give EquipesXParticipantes the alias X.
const QString kSemFuncao = QStringLiteral("(X.CodFuncao IS NULL OR X.CodFuncao = 0)");

QString entreAspas(const QString &texto)
{
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

} // namespace

const QString TransferenciaEntreEquipes::kCabecalhoResumo = QStringLiteral(
    "------------------------------------------ Participantes Movimentados ------------------------------------------");

TransferenciaEntreEquipes::TransferenciaEntreEquipes(TSessao &sessao, HistoricoDeEquipes *historico)
    : m_sessao(sessao), m_db(sessao.Conexao()), m_messages(sessao.Mensagens()), m_historico(historico)
{
}

QVector<TransferenciaEntreEquipes::Equipe> TransferenciaEntreEquipes::Equipes() const
{
    // The root is the team whose CodEquipePai is 0. A null parent also fails the <> 0 test, so
    // such a team isn't listed either.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Codigo, Nome, TipoEquipe FROM Equipes WHERE CodEquipePai <> 0 ORDER BY Nome"));
    QVector<Equipe> equipes;
    for (int r = 0; r < rs.RecordCount(); ++r)
        equipes.append({rs.value(r, 0).toInt(), rs.text(r, 1), rs.text(r, 2)});
    return equipes;
}

QVector<TransferenciaEntreEquipes::Linha> TransferenciaEntreEquipes::Membros(int equipe, bool comQualificacao) const
{
    // Both queries return the same five columns in the same order, so one loop reads either. The
    // inner join with Funcoes drops rows without a function, which the second query picks up. A
    // person with two functions gives two rows, each with its own key.
    const JetRecordset rs = m_db.Query(
        comQualificacao
            ? QStringLiteral("SELECT X.CodEquipesXParticipantes, P.Codigo, P.Nome, F.Codigo, F.Nome "
                             "FROM (EquipesXParticipantes X INNER JOIN Participantes P ON P.Codigo = X.CodParticipante) "
                             "INNER JOIN Funcoes F ON F.Codigo = X.CodFuncao WHERE X.CodEquipe = :e ORDER BY P.Nome, F.Nome")
            : QStringLiteral("SELECT X.CodEquipesXParticipantes, P.Codigo, P.Nome, 0, '' "
                             "FROM EquipesXParticipantes X INNER JOIN Participantes P ON P.Codigo = X.CodParticipante "
                             "WHERE X.CodEquipe = :e AND ")
                  + kSemFuncao + QStringLiteral(" ORDER BY P.Nome"),
        {{QStringLiteral("e"), equipe}});
    QVector<Linha> linhas;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        Linha l{rs.value(r, 0).toInt(), rs.value(r, 1).toInt(), rs.text(r, 2), rs.value(r, 3).toInt(), rs.text(r, 4)};
        // The function becomes part of nome, so messages and summary lines later show "Ana /
        // Piano" too. The bare function name stays in nomeFuncao for the history.
        if (comQualificacao)
            l.nome += QStringLiteral(" / ") + l.nomeFuncao;
        linhas.append(l);
    }
    return linhas;
}

QString TransferenciaEntreEquipes::nomeEquipe(int equipe) const
{
    return m_db.Scalar(QStringLiteral("SELECT Nome FROM Equipes WHERE Codigo = :e"), {{QStringLiteral("e"), equipe}})
        .toString();
}

int TransferenciaEntreEquipes::lider(int equipe) const
{
    return m_db.Scalar(QStringLiteral("SELECT CodLider FROM Equipes WHERE Codigo = :e"), {{QStringLiteral("e"), equipe}})
        .toInt();
}

bool TransferenciaEntreEquipes::jaNoDestino(int destino, const Linha &l) const
{
    // The match is on person and function together: someone in the destination with function 3
    // doesn't block a row of the same person with function 5. A row without a function matches
    // only a destination row that has none either.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes X WHERE X.CodEquipe = :e AND "
                                      "X.CodParticipante = :p AND ")
                           + (l.funcao > 0 ? QStringLiteral("X.CodFuncao = :f") : kSemFuncao),
                       {{QStringLiteral("e"), destino}, {QStringLiteral("p"), l.pessoa}, {QStringLiteral("f"), l.funcao}})
               .toInt()
           > 0;
}

bool TransferenciaEntreEquipes::recusa(const QString &texto, Foco qual, Foco *foco)
{
    // The result is always false, so a check can show its message, set the focus and leave in one
    // return statement. The caller may pass a null foco.
    m_messages.ShowMessage(texto);
    if (foco)
        *foco = qual;
    return false;
}

bool TransferenciaEntreEquipes::grupoCompleto(const GrupoHistorico &g, bool ehSaida, Foco *foco)
{
    // An unticked group passes whatever its other fields hold. A ticked one needs a date, a type
    // above 0 and a complement that isn't just blanks, and the first one lacking decides the
    // message and the focus.
    if (!g.incluir)
        return true;
    const QString inicio = ehSaida ? QStringLiteral("Para incluir no histórico a saída de uma equipe ")
                                   : QStringLiteral("Para incluir no histórico a entrada em uma equipe ");
    if (!g.data.isValid())
        return recusa(inicio + QStringLiteral("a data deverá estar preenchida!"), ehSaida ? Foco::DataSaida : Foco::DataEntrada,
                      foco);
    if (g.tipo <= 0)
        return recusa(inicio + QStringLiteral("o tipo de histórico deverá estar preenchido!"),
                      ehSaida ? Foco::TipoSaida : Foco::TipoEntrada, foco);
    if (g.complemento.trimmed().isEmpty())
        return recusa(inicio + QStringLiteral("o campo ") + entreAspas(g.rotuloComplemento)
                          + QStringLiteral(" deverá estar preenchido!"),
                      ehSaida ? Foco::ComplementoSaida : Foco::ComplementoEntrada, foco);
    return true;
}

bool TransferenciaEntreEquipes::valida(Operacao op, int origem, int destino, const QVector<Linha> &selecionadas,
                                       int linhasNaOrigem, const GrupoHistorico &saida, const GrupoHistorico &entrada,
                                       Foco *foco)
{
    if (origem <= 0)
        return recusa(QStringLiteral("A equipe origem não foi selecionada!"), Foco::Origem, foco);
    // A removal has no destination, so neither destination check applies to it and destino may be
    // 0.
    if (op != Operacao::Remover) {
        if (destino <= 0)
            return recusa(QStringLiteral("A equipe destino não foi selecionada!"), Foco::Destino, foco);
        if (destino == origem)
            return recusa(QStringLiteral("A equipe origem não pode ser igual a equipe destino!"), Foco::Destino, foco);
    }
    if (linhasNaOrigem == 0)
        return recusa(QStringLiteral("Não existem pessoas na equipe origem!"), Foco::Nenhum, foco);
    if (selecionadas.isEmpty())
        return recusa(QStringLiteral("Não existem pessoas selecionadas na equipe origem!"), Foco::Nenhum, foco);
    // A refused permission adds no message here and leaves foco as Executa set it, at Nenhum.
    if (!permite(op, origem, destino))
        return false;
    const QString o = entreAspas(nomeEquipe(origem));
    const QString d = entreAspas(nomeEquipe(destino));
    const QString pergunta =
        op == Operacao::Copiar   ? QStringLiteral("Confirma a inclusão dos participantes selecionados da equipe ") + o
                                     + QStringLiteral(" na equipe ") + d + QLatin1Char('?')
        : op == Operacao::Mover ? QStringLiteral("Confirma a transferência dos participantes selecionados da equipe ") + o
                                      + QStringLiteral(" para a equipe ") + d + QLatin1Char('?')
                                : QStringLiteral("Confirma a remoção dos participantes selecionados da equipe ") + o
                                      + QLatin1Char('?');
    if (m_messages.MessageDlg(pergunta, MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    // The history groups are checked after the user has said yes, the exit group first. On a
    // removal the entry group is ignored even when it is ticked, matching the write loop, which
    // adds no entry item then.
    return grupoCompleto(saida, true, foco) && (op == Operacao::Remover || grupoCompleto(entrada, false, foco));
}

bool TransferenciaEntreEquipes::permite(Operacao op, int origem, int destino)
{
    // A copy needs the right to add in the destination, a removal the right to remove in the
    // origin, and a move needs both. For a move the destination is asked first, and a refusal
    // there ends the check.
    if (op != Operacao::Remover && !PermissaoMembros::Verifica(m_sessao, PermissaoMembros::kAdicionar, destino))
        return false;
    return op == Operacao::Copiar || PermissaoMembros::Verifica(m_sessao, PermissaoMembros::kRemover, origem);
}

bool TransferenciaEntreEquipes::Executa(Operacao op, int origem, int destino, const QVector<Linha> &selecionadas,
                                        int linhasNaOrigem, const GrupoHistorico &saida, const GrupoHistorico &entrada,
                                        QStringList &resumo, Foco *foco)
{
    // Cleared first, so a caller that reuses the variable doesn't see the focus of an earlier run.
    if (foco)
        *foco = Foco::Nenhum;
    if (!valida(op, origem, destino, selecionadas, linhasNaOrigem, saida, entrada, foco))
        return false;
    const QString nomeOrigem = nomeEquipe(origem);
    const QString nomeDestino = nomeEquipe(destino);
    const int codLider = lider(origem);

    // Who is handled, with every message shown before the write begins.
    QVector<Acao> acoes;
    for (const Linha &l : selecionadas) {
        // A row already in the destination is passed over without a message. In a move it also
        // stays in the origin: with five rows selected and two already there, three are moved.
        if (op != Operacao::Remover && jaNoDestino(destino, l))
            continue;
        // A copy leaves the origin as it is, so only a move or a removal would take the leader out
        // of the team. The row is skipped and the rest of the run goes on.
        if (op != Operacao::Copiar && l.pessoa == codLider) {
            m_messages.ShowMessage(
                entreAspas(l.nome) + QStringLiteral(" é líder da equipe ") + entreAspas(nomeOrigem)
                + (op == Operacao::Mover
                       ? QStringLiteral("! Para movê-lo, você primeiro deverá retirá-lo da liderança desta equipe. Se quiser "
                                        "mantê-lo, ao invés de movê-lo, deverá copiá-lo para a equipe ")
                             + entreAspas(nomeDestino) + QLatin1Char('.')
                       : QStringLiteral("! Para removê-lo, você primeiro deverá retirá-lo da liderança desta equipe.")));
            continue;
        }
        // This check belongs to removal alone; a move doesn't ask it.
        if (op == Operacao::Remover && RemocaoDaEquipe::AlunoAvaliado(m_db, origem, l.pessoa)) {
            m_messages.ShowMessage(entreAspas(l.nome) + QStringLiteral(": ") + RemocaoDaEquipe::kAlunoAvaliado);
            continue;
        }
        // The names go through a single arg call, which replaces all markers in one pass, so a
        // "%2" inside a name is kept as text.
        const QString texto =
            op == Operacao::Copiar ? QStringLiteral(" - %1 foi copiado de \"%2\" para \"%3\"").arg(l.nome, nomeOrigem, nomeDestino)
            : op == Operacao::Mover ? QStringLiteral(" - %1 foi movido de \"%2\" para \"%3\"").arg(l.nome, nomeOrigem, nomeDestino)
                                    : QStringLiteral(" - %1 foi removido de \"%2\"").arg(l.nome, nomeOrigem);
        acoes.append({l, texto});
    }

    // A list that already holds lines from earlier runs keeps its one header. It is added before
    // the write so that an error line also stands beneath it.
    if (resumo.isEmpty())
        resumo << kCabecalhoResumo << QString();
    try {
        // An exception from any statement below leaves this block before Commit, so the rows are
        // written together or not at all.
        JetTransaction transacao(m_db);
        for (const Acao &a : acoes) {
            const Linha &l = a.linha;
            // Function 0 is stored as null, one of the two forms kSemFuncao recognises.
            const QVariant funcao = l.funcao > 0 ? QVariant(l.funcao) : QVariant();
            // A copy inserts a new row, while a move only changes the team of the existing one,
            // which keeps its key and function. Move and removal go by the row's key, so the same
            // person's rows with other functions stay untouched.
            if (op == Operacao::Copiar)
                m_db.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) "
                                            "VALUES (:e, :p, :f)"),
                             {{QStringLiteral("e"), destino}, {QStringLiteral("p"), l.pessoa}, {QStringLiteral("f"), funcao}});
            else if (op == Operacao::Mover)
                m_db.Execute(QStringLiteral("UPDATE EquipesXParticipantes SET CodEquipe = :e WHERE CodEquipesXParticipantes = :k"),
                             {{QStringLiteral("e"), destino}, {QStringLiteral("k"), l.chave}});
            else
                m_db.Execute(QStringLiteral("DELETE FROM EquipesXParticipantes WHERE CodEquipesXParticipantes = :k"),
                             {{QStringLiteral("k"), l.chave}});
            // The items are added per row, before the commit: a person selected with two functions
            // gets two, and a failure here abandons the run.
            if (saida.incluir && m_historico)
                m_historico->Inclui(l.pessoa, {saida.tipo, saida.data, saida.complemento, l.nomeFuncao});
            if (entrada.incluir && m_historico && op != Operacao::Remover)
                m_historico->Inclui(l.pessoa, {entrada.tipo, entrada.data, entrada.complemento, l.nomeFuncao});
        }
        transacao.Commit();
    } catch (const std::exception &erro) {
        // The error goes both to the user and to the summary. None of the prepared action lines
        // are added, since none of them took effect.
        const QString texto = QString::fromStdString(erro.what());
        m_messages.ShowMessage(texto);
        resumo << QStringLiteral("   ") + texto;
        return false;
    }
    // Reached only after the commit, so the summary lists what was written. A run whose rows were
    // all skipped also ends here and returns true, with no action lines.
    for (const Acao &a : acoes)
        resumo << QStringLiteral("   ") + a.texto;
    m_messages.ShowMessage(QStringLiteral("Caso não veja as alterações de participantes nas equipes origem/destino utilizadas, "
                                          "clique com o botão direito do mouse no nome da equipe e clique em \"Atualiza\""));
    return true;
}
