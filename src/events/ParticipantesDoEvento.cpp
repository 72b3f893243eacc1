/*
 * Reads and writes the link tables that tie people with functions, and teams, to an event or to
 * one entry of its Agenda. The event and song versions of an operation share one helper that takes
 * the table and its key column. Public writes wrap their work in transacao, which turns a DbError
 * into a message and a false result; the insert helpers open no transaction and rely on the
 * caller's. Reads made directly by a caller do not pass through transacao, so their errors are not
 * caught here.
 */
#include "events/ParticipantesDoEvento.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/services/MessageService.h"

namespace {

// Builds the map of bound values. Keys are written without the colon: "c" fills :c in the SQL. A
// name given twice keeps its last value.
QVariantMap params(std::initializer_list<std::pair<const char *, QVariant>> valores)
{
    QVariantMap p;
    for (const auto &[nome, valor] : valores)
        p.insert(QString::fromLatin1(nome), valor);
    return p;
}

} // namespace

ParticipantesDoEvento::ParticipantesDoEvento(JetConnection &db, MessageService &mensagens)
    : m_db(db), m_mensagens(mensagens)
{
}

QString ParticipantesDoEvento::RecusaRecursoAlocado()
{
    return QStringLiteral(
        "Você não pode remover este registro participante/função porque existe(m) recurso(s) alocados para ele!");
}

// Runs the work as one unit and tells by its result whether it went through. Only DbError is
// caught; another exception passes on to the caller. The template can be defined here because all
// its uses are in this file.
template <typename Work> bool ParticipantesDoEvento::transacao(Work &&work)
{
    try {
        JetTransaction::Run(m_db, std::forward<Work>(work));
    } catch (const DbError &e) {
        m_mensagens.ShowMessage(e.message());
        return false;
    }
    return true;
}

// Table and column names below come from this file only.
QVector<ParticipantesDoEvento::Par> ParticipantesDoEvento::pares(const QString &tabela, const QString &coluna, int codigo)
{
    // Table and column names cannot be bound as values, so they are put into the text, while the
    // code stays a parameter. The inner joins drop a link whose person or function no longer
    // exists.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT p.Codigo, p.Nome, f.Codigo, f.Nome FROM %1 x INNER JOIN Participantes p ON "
                       "p.Codigo = x.CodParticipante INNER JOIN Funcoes f ON f.Codigo = x.CodFuncao WHERE x.%2 = :c "
                       "ORDER BY p.Codigo, f.Nome")
            .arg(tabela, coluna),
        params({{"c", codigo}}));
    QVector<Par> lista;
    for (int i = 0; i < rs.RecordCount(); ++i)
        lista.append({rs.value(i, 0).toInt(), rs.text(i, 1), rs.value(i, 2).toInt(), rs.text(i, 3)});
    return lista;
}

QVector<ParticipantesDoEvento::Par> ParticipantesDoEvento::DoEvento(int codEvento)
{
    return pares(QStringLiteral("ParticipantesXFuncoesNoEvento"), QStringLiteral("CodEvento"), codEvento);
}

QVector<ParticipantesDoEvento::Par> ParticipantesDoEvento::DaMusica(int codAgenda)
{
    // The key is the code of the Agenda row, that is, of a song's place in one event, not the code
    // of the song.
    return pares(QStringLiteral("ParticipantesXFuncoesNaMusica"), QStringLiteral("CodAgenda"), codAgenda);
}

QVector<ParticipantesDoEvento::Item> ParticipantesDoEvento::itens(const QString &sql, const QVariantMap &p)
{
    const JetRecordset rs = m_db.Query(sql, p);
    QVector<Item> lista;
    for (int i = 0; i < rs.RecordCount(); ++i)
        lista.append({rs.value(i, 0).toInt(), rs.text(i, 1)});
    return lista;
}

QVector<ParticipantesDoEvento::Item> ParticipantesDoEvento::PessoasFisicas()
{
    return itens(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'F' ORDER BY Nome"));
}

QVector<ParticipantesDoEvento::Item> ParticipantesDoEvento::PessoasDaEquipe(int codEquipe)
{
    // DISTINCT lists a person once even when several rows tie them to the team.
    return itens(QStringLiteral("SELECT DISTINCT p.Codigo, p.Nome FROM EquipesXParticipantes x INNER JOIN Participantes p "
                                "ON p.Codigo = x.CodParticipante WHERE x.CodEquipe = :e ORDER BY p.Nome"),
                 params({{"e", codEquipe}}));
}

QVector<ParticipantesDoEvento::Item> ParticipantesDoEvento::FuncoesDaPessoa(int pessoa)
{
    return itens(QStringLiteral("SELECT DISTINCT f.Codigo, f.Nome FROM ParticipanteXFuncoes x INNER JOIN Funcoes f ON "
                                "f.Codigo = x.CodFuncao WHERE x.CodParticipante = :p ORDER BY f.Nome"),
                 params({{"p", pessoa}}));
}

QVector<ParticipantesDoEvento::Item> ParticipantesDoEvento::Equipes()
{
    // Beyond inactive teams, this leaves out those whose CodEquipePai is 0 or null, since a
    // comparison with null is not true in SQL.
    return itens(QStringLiteral("SELECT Codigo, Nome FROM Equipes WHERE CodEquipePai <> 0 AND Ativa = 'S' ORDER BY Nome"));
}

// Inserts the pairs that are neither stored already nor repeated in the list. Par compares the two
// codes and ignores the names, so callers may leave names empty. With (3,1) stored and (3,1),
// (4,1), (4,1) asked for, one row is written: (4,1).
void ParticipantesDoEvento::inserePares(const QString &tabela, const QString &coluna, int codigo, const QVector<Par> &novos)
{
    const QVector<Par> atuais = pares(tabela, coluna, codigo);
    QVector<Par> feitos;
    for (const Par &p : novos) {
        if (atuais.contains(p) || feitos.contains(p))
            continue;
        m_db.Execute(QStringLiteral("INSERT INTO %1 (%2, CodParticipante, CodFuncao) VALUES (:c, :p, :f)").arg(tabela, coluna),
                     params({{"c", codigo}, {"p", p.pessoa}, {"f", p.funcao}}));
        feitos.append(p);
    }
}

bool ParticipantesDoEvento::GravaNoEvento(int codEvento, const QVector<Par> &novos)
{
    return transacao([&] {
        // Deleting first makes the result exactly the given list; an empty list therefore removes
        // every pair of the event. The delete and the inserts must share the transaction, or a
        // failed insert would leave the event without its people.
        m_db.Execute(QStringLiteral("DELETE FROM ParticipantesXFuncoesNoEvento WHERE CodEvento = :c"), params({{"c", codEvento}}));
        inserePares(QStringLiteral("ParticipantesXFuncoesNoEvento"), QStringLiteral("CodEvento"), codEvento, novos);
    });
}

bool ParticipantesDoEvento::GravaNaMusica(int codAgenda, const QVector<Par> &novos)
{
    return transacao([&] {
        // Same replacement as in GravaNoEvento, limited to one Agenda row; the event's other songs
        // keep their pairs.
        m_db.Execute(QStringLiteral("DELETE FROM ParticipantesXFuncoesNaMusica WHERE CodAgenda = :c"), params({{"c", codAgenda}}));
        inserePares(QStringLiteral("ParticipantesXFuncoesNaMusica"), QStringLiteral("CodAgenda"), codAgenda, novos);
    });
}

// Gives the Agenda codes of an event in playing order. The list is complete before the callers
// start writing, so no query on Agenda stays in use during their inserts.
QVector<int> ParticipantesDoEvento::agendasDoEvento(int codEvento)
{
    QVector<int> codigos;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo FROM Agenda WHERE CodEvento = :e ORDER BY NumOrdem"),
                                       params({{"e", codEvento}}));
    for (int i = 0; i < rs.RecordCount(); ++i)
        codigos.append(rs.value(i, 0).toInt());
    return codigos;
}

bool ParticipantesDoEvento::AdicionaEmTodasAsMusicas(int codEvento, const QVector<Par> &novos)
{
    // One transaction spans all songs: if the third fails, the first two are undone as well. Each
    // song is compared with its own stored pairs, so a pair missing from just one song is added
    // there alone. An event without songs succeeds with nothing written.
    return transacao([&] {
        for (const int agenda : agendasDoEvento(codEvento))
            inserePares(QStringLiteral("ParticipantesXFuncoesNaMusica"), QStringLiteral("CodAgenda"), agenda, novos);
    });
}

bool ParticipantesDoEvento::PossuiRecursoAlocado(int codAgenda, int pessoa, int funcao)
{
    // Reservations are kept by event and song, not by Agenda code, so the join translates the code
    // into that pair of keys. Person and function must both match: a reservation under another
    // function does not count.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM RecursosReservados r INNER JOIN Agenda a ON "
                                      "a.CodEvento = r.CodEvento AND a.CodMusica = r.CodMusica WHERE a.Codigo = :a "
                                      "AND r.CodParticipante = :p AND r.CodFuncao = :f"),
                       params({{"a", codAgenda}, {"p", pessoa}, {"f", funcao}}))
               .toInt()
        > 0;
}

bool ParticipantesDoEvento::RemoveDoEvento(int codEvento, int pessoa, int funcao)
{
    return transacao([&] {
        m_db.Execute(QStringLiteral("DELETE FROM ParticipantesXFuncoesNoEvento WHERE CodEvento = :e AND "
                                    "CodParticipante = :p AND CodFuncao = :f"),
                     params({{"e", codEvento}, {"p", pessoa}, {"f", funcao}}));
    });
}

bool ParticipantesDoEvento::RemoveDaMusica(int codAgenda, int pessoa, int funcao)
{
    // Set inside the transaction and read after it, which tells a refusal apart from a database
    // error. If the check itself fails it stays false, and the user sees just the error message.
    bool alocado = false;
    const bool ok = transacao([&] {
        // Check and delete share one transaction, so the decision and the removal belong to the
        // same unit of work.
        alocado = PossuiRecursoAlocado(codAgenda, pessoa, funcao);
        if (!alocado)
            m_db.Execute(QStringLiteral("DELETE FROM ParticipantesXFuncoesNaMusica WHERE CodAgenda = :a AND "
                                        "CodParticipante = :p AND CodFuncao = :f"),
                         params({{"a", codAgenda}, {"p", pessoa}, {"f", funcao}}));
    });
    // The message waits until the transaction has ended, so it is not held open while the user
    // reads.
    if (alocado)
        m_mensagens.ShowMessage(RecusaRecursoAlocado());
    // A refusal ends its transaction normally, with ok true, but must still be reported as false
    // because the pair remains.
    return ok && !alocado;
}

// Links teams one by one, counting before each insert. The count also sees rows written earlier in
// the same loop, so the list 4, 4 inserts team 4 once. Both statements use the same two
// parameters.
void ParticipantesDoEvento::insereEquipes(const QString &tabela, const QString &coluna, int codigo, const QList<int> &equipes)
{
    for (const int equipe : equipes) {
        const QVariantMap p = params({{"c", codigo}, {"q", equipe}});
        if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = :c AND CodEquipe = :q").arg(tabela, coluna), p).toInt() == 0)
            m_db.Execute(QStringLiteral("INSERT INTO %1 (%2, CodEquipe) VALUES (:c, :q)").arg(tabela, coluna), p);
    }
}

bool ParticipantesDoEvento::AdicionaEquipesAoEvento(int codEvento, const QList<int> &equipes)
{
    return transacao([&] { insereEquipes(QStringLiteral("EquipesNoEvento"), QStringLiteral("CodEvento"), codEvento, equipes); });
}

bool ParticipantesDoEvento::AdicionaEquipesNaMusica(int codAgenda, const QList<int> &equipes)
{
    return transacao([&] { insereEquipes(QStringLiteral("EquipesNaMusica"), QStringLiteral("CodAgenda"), codAgenda, equipes); });
}

bool ParticipantesDoEvento::AdicionaEquipesEmTodasAsMusicas(int codEvento, const QList<int> &equipes)
{
    // As with the pairs, a failure in one song takes back the teams added to the others.
    return transacao([&] {
        for (const int agenda : agendasDoEvento(codEvento))
            insereEquipes(QStringLiteral("EquipesNaMusica"), QStringLiteral("CodAgenda"), agenda, equipes);
    });
}

bool ParticipantesDoEvento::RemoveEquipeDoEvento(int codEvento, int codEquipe)
{
    return transacao([&] {
        m_db.Execute(QStringLiteral("DELETE FROM EquipesNoEvento WHERE CodEvento = :e AND CodEquipe = :q"),
                     params({{"e", codEvento}, {"q", codEquipe}}));
    });
}

// Takes the key of the link row itself, unlike RemoveEquipeDoEvento, which finds the row by event
// and team.
bool ParticipantesDoEvento::RemoveEquipeDaMusica(int codEquipeNaMusica)
{
    return transacao([&] {
        m_db.Execute(QStringLiteral("DELETE FROM EquipesNaMusica WHERE CodEquipeNaMusica = :c"), params({{"c", codEquipeNaMusica}}));
    });
}
