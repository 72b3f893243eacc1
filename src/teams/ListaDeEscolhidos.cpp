/*
 * Keeps the choices of the team-inclusion dialog and supplies the people it offers. BuscaNomes and
 * Qualificacoes serve a search by name followed by a qualification, while Candidatos lists
 * everyone who passes the filters at once. Adiciona and Remove change m_itens, whose entries have
 * the form InclusaoNaEquipe takes, and ChecaAntesDoOk refuses an empty list. Reading the
 * candidates never changes the choices.
 */
#include "teams/ListaDeEscolhidos.h"

#include "core/db/JetConnection.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/services/MessageService.h"
#include "teams/FiltroCandidatos.h"

#include <QSet>

#include <algorithm>

ListaDeEscolhidos::ListaDeEscolhidos(JetConnection &db, MessageService &messages) : m_db(db), m_messages(messages) {}

QString ListaDeEscolhidos::Legenda(const FiltroCandidatos::Candidato &c, const QDate &hoje)
{
    // An age of -9999 is shown as "(?)" instead of being printed.
    const int idade = U_OV_VarConversion::IdadeN(c.dataNasc, hoje);
    return c.nomeParticipante + (idade == -9999 ? QStringLiteral(" (?)") : QStringLiteral(" (%1)").arg(idade));
}

// Marking no type or every type restricts nothing. Of five types, three marked give true, while
// none or all five give false; without mostrarApenas the marks are ignored.
bool ListaDeEscolhidos::RestringeTipos(const FiltroCandidatos::Opcoes &opcoes)
{
    const auto marcados = std::count(opcoes.marcados.begin(), opcoes.marcados.end(), true);
    return opcoes.mostrarApenas && marcados > 0 && marcados < qsizetype(opcoes.marcados.size());
}

QVector<ListaDeEscolhidos::Pessoa> ListaDeEscolhidos::BuscaNomes(const QString &inicio,
                                                                 const FiltroCandidatos::Opcoes &opcoes,
                                                                 bool comQualificacao, const QDate &hoje) const
{
    const QString texto = inicio.trimmed();
    // A set, as one person may hold several qualifications: a single one of an accepted type is
    // enough to be listed, and the person still appears once.
    QSet<int> qualificados;
    if (comQualificacao)
        for (const auto &par : FiltroCandidatos::Pares(m_db, texto))
            if (!RestringeTipos(opcoes) || FiltroCandidatos::TipoMarcado(par.tipoFuncao, opcoes))
                qualificados.insert(par.codParticipante);
    QVector<Pessoa> achadas;
    for (const auto &c : FiltroCandidatos::Pessoas(m_db, texto)) {
        if (!FiltroCandidatos::PassaPessoa(c, opcoes, hoje))
            continue;
        // Applied only when qualifications are in use; otherwise the set was never filled and
        // would shut everybody out.
        if (comQualificacao && !qualificados.contains(c.codParticipante))
            continue;
        achadas.append({c.codParticipante, Legenda(c, hoje)});
    }
    return achadas;
}

// The person's qualifications by name, as pairs of code and name. It uses the same type rule as
// BuscaNomes, so the two steps of the search must be given the same options to agree.
QVector<QPair<int, QString>> ListaDeEscolhidos::Qualificacoes(int pessoa, const FiltroCandidatos::Opcoes &opcoes) const
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT F.Codigo, F.Nome, F.TipoFuncao FROM ParticipanteXFuncoes X "
                                                      "INNER JOIN Funcoes F ON F.Codigo = X.CodFuncao "
                                                      "WHERE X.CodParticipante = :p ORDER BY F.Nome"),
                                       {{QStringLiteral("p"), pessoa}});
    QVector<QPair<int, QString>> lista;
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (!RestringeTipos(opcoes) || FiltroCandidatos::TipoMarcado(rs.value(r, 2).toInt(), opcoes))
            lista.append({rs.value(r, 0).toInt(), rs.text(r, 1)});
    return lista;
}

QVector<InclusaoNaEquipe::Escolhido> ListaDeEscolhidos::Candidatos(int equipe, const FiltroCandidatos::Opcoes &opcoes,
                                                                   bool comQualificacao, const QDate &hoje) const
{
    QVector<InclusaoNaEquipe::Escolhido> lista;
    if (comQualificacao) {
        // One entry per person and qualification, so a person with two accepted qualifications is
        // listed twice. The caption carries both names, as in "Ana (30) / Professor".
        for (const auto &c : FiltroCandidatos::Pares(m_db))
            if (FiltroCandidatos::PassaPar(c, opcoes, hoje))
                lista.append({c.codParticipante, c.codFuncao, Legenda(c, hoje) + QStringLiteral(" / ") + c.nomeFuncao,
                              c.nomeFuncao});
        return lista;
    }
    // Only membership without a qualification (null or 0) takes a person out of this list; a
    // member who is in the team solely with a qualification is still offered.
    QSet<int> naEquipe;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT CodParticipante FROM EquipesXParticipantes WHERE CodEquipe = :e "
                                                      "AND (CodFuncao IS NULL OR CodFuncao = 0)"),
                                       {{QStringLiteral("e"), equipe}});
    for (int r = 0; r < rs.RecordCount(); ++r)
        naEquipe.insert(rs.value(r, 0).toInt());
    for (const auto &c : FiltroCandidatos::Pessoas(m_db))
        if (!naEquipe.contains(c.codParticipante) && FiltroCandidatos::PassaPessoa(c, opcoes, hoje))
            lista.append({c.codParticipante, 0, Legenda(c, hoje), QString()});
    return lista;
}

bool ListaDeEscolhidos::Adiciona(const Pessoa &pessoa, bool comQualificacao, int funcao, const QString &nomeFuncao)
{
    // Code 0 means nobody was picked: refused without a message.
    if (pessoa.codigo == 0)
        return false;
    // A qualification passed along while that mode is off is dropped, so the entry is stored with
    // 0.
    const int f = comQualificacao ? funcao : 0;
    // With qualifications the pair must be new; without them the person must be. If person 7 is
    // listed with function 3, adding 7 with function 4 is accepted, but adding 7 without a
    // qualification is refused.
    const bool repetida = std::any_of(m_itens.begin(), m_itens.end(), [&](const InclusaoNaEquipe::Escolhido &e) {
        return e.pessoa == pessoa.codigo && (!comQualificacao || e.funcao == f);
    });
    if (repetida) {
        m_messages.ShowMessage(comQualificacao ? QStringLiteral("Pessoa/função já escolhida!") : QStringLiteral("Pessoa já escolhida!"));
        return false;
    }
    // The function's name goes into the caption only for a code above 0, which is also what
    // InclusaoNaEquipe counts as a qualification.
    m_itens.append({pessoa.codigo, f,
                    f > 0 ? pessoa.legenda + QStringLiteral(" / ") + nomeFuncao : pessoa.legenda, f > 0 ? nomeFuncao : QString()});
    return true;
}

bool ListaDeEscolhidos::Remove(int indice)
{
    // Tested before the index, so that an empty list gets its message whatever index comes in. In
    // a filled list an index out of range, such as -1, just returns false.
    if (m_itens.isEmpty()) {
        m_messages.ShowMessage(QStringLiteral("Não há pessoas para excluir!"));
        return false;
    }
    if (indice < 0 || indice >= m_itens.size())
        return false;
    m_itens.remove(indice);
    return true;
}

// Changes nothing in the list; true means there is at least one choice to hand over.
bool ListaDeEscolhidos::ChecaAntesDoOk()
{
    if (!m_itens.isEmpty())
        return true;
    m_messages.ShowMessage(QStringLiteral(
        "Você não escolheu nenhuma pessoa ou pessoa/função para incluir. Utilize o botão com o sinal \"+\" para fazê-lo "
        "antes de clicar no botão \"OK\" ou clique no botão \"Cancela\", caso queira desistir."));
    return false;
}
