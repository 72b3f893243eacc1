/*
 * Reads and writes the songs programmed for an event, kept as rows of Agenda, and keeps their
 * running numbers in order. Reading goes through one shared SELECT. The writes that choose or
 * change numbers run in a JetTransaction and read the rows inside it, so the numbers they work
 * from are current. Move and Sequencia both end in renumera, which rewrites the numbers from 1.
 * Failures of the database reach the user through falhou, and the listener in m_aoMudar hears of
 * songs added or removed after the commit.
 */
#include "events/MusicasDoEvento.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/services/MessageService.h"

namespace {

// The LEFT JOIN keeps an Agenda row in the list even when its song is not found in Musicas; its
// name and type are then null. The text ends in a space so that each caller can append its WHERE.
const QString kColunas = QStringLiteral(
    "SELECT a.Codigo, a.CodMusica, m.Nome, a.NumOrdem, m.Tipo FROM Agenda a LEFT JOIN Musicas m ON m.Codigo = a.CodMusica ");

MusicasDoEvento::Musica musica(const JetRecordset &rs, int i)
{
    // The values go by position: the column order of kColunas must match the field order of
    // Musica, so a change to one needs the same change in the other.
    return {rs.value(i, 0).toInt(), rs.value(i, 1).toInt(), rs.text(i, 2), rs.value(i, 3).toInt(), rs.text(i, 4)};
}

} // namespace

MusicasDoEvento::MusicasDoEvento(JetConnection &db, MessageService &mensagens) : m_db(db), m_mensagens(mensagens) {}

QVector<MusicasDoEvento::Musica> MusicasDoEvento::DoEvento(int codEvento)
{
    // Codigo breaks ties between equal numbers, which gives renumera a stable order to start from.
    const JetRecordset rs = m_db.Query(kColunas + QStringLiteral("WHERE a.CodEvento = :e ORDER BY a.NumOrdem, a.Codigo"),
                                       {{QStringLiteral("e"), codEvento}});
    QVector<Musica> musicas;
    for (int i = 0; i < rs.RecordCount(); ++i)
        musicas.append(musica(rs, i));
    return musicas;
}

std::optional<MusicasDoEvento::Musica> MusicasDoEvento::Le(int codAgenda)
{
    const JetRecordset rs = m_db.Query(kColunas + QStringLiteral("WHERE a.Codigo = :c"), {{QStringLiteral("c"), codAgenda}});
    if (rs.IsEmpty())
        return std::nullopt;
    return musica(rs, 0);
}

int MusicasDoEvento::ProximoNumOrdem(int codEvento)
{
    // Max over an event without songs is null, which toInt makes 0, so the first song gets 1. With
    // songs 1, 2 and 5 the answer is 6: gaps are not filled.
    return m_db.Scalar(QStringLiteral("SELECT Max(NumOrdem) FROM Agenda WHERE CodEvento = :e"),
                       {{QStringLiteral("e"), codEvento}})
               .toInt()
        + 1;
}

bool MusicasDoEvento::MusicaJaEstaNoEvento(int codEvento, int codMusica, int excetoCodAgenda)
{
    // The row excetoCodAgenda is left out of the count, so that a row being changed does not find
    // its own song.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Agenda WHERE CodEvento = :e AND CodMusica = :m AND Codigo <> :c"),
                       {{QStringLiteral("e"), codEvento}, {QStringLiteral("m"), codMusica},
                        {QStringLiteral("c"), excetoCodAgenda}})
               .toInt()
        > 0;
}

bool MusicasDoEvento::PossuiParticipantes(int codAgenda)
{
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM ParticipantesXFuncoesNaMusica WHERE CodAgenda = :c"),
                       {{QStringLiteral("c"), codAgenda}})
               .toInt()
        > 0;
}

bool MusicasDoEvento::falhou(const QString &mensagem)
{
    // Always returns false, so that a bool method can tell the user and fail in one statement.
    m_mensagens.ShowMessage(mensagem);
    return false;
}

int MusicasDoEvento::codEventoDe(int codAgenda)
{
    return m_db.Scalar(QStringLiteral("SELECT CodEvento FROM Agenda WHERE Codigo = :c"), {{QStringLiteral("c"), codAgenda}})
        .toInt();
}

std::optional<int> MusicasDoEvento::Adiciona(int codEvento, int codMusica)
{
    return adiciona(codEvento, codMusica, false);
}

bool MusicasDoEvento::AdicionaSeAusente(int codEvento, int codMusica)
{
    return adiciona(codEvento, codMusica, true).has_value();
}

// The number is taken inside the write transaction, so another station
// adding a song to the same event waits and then takes the next one; the
// song's presence is asked there too.
std::optional<int> MusicasDoEvento::adiciona(int codEvento, int codMusica, bool seAusente)
{
    try {
        JetTransaction transacao(m_db);
        // Leaves without a commit and without a message: a song already there is no error.
        // AdicionaSeAusente gives false here and also after a failed write, so its false alone
        // does not tell the two apart.
        if (seAusente && MusicaJaEstaNoEvento(codEvento, codMusica))
            return std::nullopt;
        m_db.Execute(QStringLiteral("INSERT INTO Agenda (CodEvento, CodMusica, NumOrdem) VALUES (:e, :m, :n)"),
                     {{QStringLiteral("e"), codEvento}, {QStringLiteral("m"), codMusica},
                      {QStringLiteral("n"), ProximoNumOrdem(codEvento)}});
        // Read right after the INSERT, before anything else is written through this connection.
        const int codigo = int(m_db.LastInsertCode());
        transacao.Commit();
        // Told after the commit, so a listener that reads the event finds the new song.
        if (m_aoMudar)
            m_aoMudar(codEvento);
        return codigo;
    } catch (const DbError &e) {
        // The result of falhou must not be returned here: false would convert to a filled optional
        // holding 0, which callers would take for a row's code.
        falhou(e.message());
        return std::nullopt;
    }
}

bool MusicasDoEvento::Troca(int codAgenda, int codMusica)
{
    try {
        // No row updated means the programmed song is gone, which is told to the user as a change
        // by someone else. The number stays as it was, since only CodMusica is written.
        if (m_db.Execute(QStringLiteral("UPDATE Agenda SET CodMusica = :m WHERE Codigo = :c"),
                         {{QStringLiteral("m"), codMusica}, {QStringLiteral("c"), codAgenda}})
            == 0)
            return falhou(QStringLiteral("A execução desta música dentro deste evento foi alterada ou excluída por outro usuário!"));
    } catch (const DbError &e) {
        return falhou(e.message());
    }
    return true;
}

// Each song of the event takes its place in the list as its number (codes
// no longer in the event are passed over); only changed rows are written.
void MusicasDoEvento::renumera(int codEvento, const QVector<int> &ordem)
{
    // Both the read and the updates below count on the caller's transaction; this method opens
    // none.
    const QVector<Musica> atuais = DoEvento(codEvento);
    QVector<int> final;
    for (const int c : ordem)
        for (const Musica &m : atuais)
            if (m.codAgenda == c && !final.contains(c))
                final.append(c);
    // With rows 10, 11, 12 and a list of 12, 10, the loop above gives 12, 10 and this one adds 11,
    // so the numbers become 12=1, 10=2, 11=3. A code repeated in the list counts at its first
    // place.
    for (const Musica &m : atuais)
        if (!final.contains(m.codAgenda))
            final.append(m.codAgenda);
    for (const Musica &m : atuais) {
        const int numero = int(final.indexOf(m.codAgenda)) + 1;
        if (m.numOrdem != numero)
            m_db.Execute(QStringLiteral("UPDATE Agenda SET NumOrdem = :n WHERE Codigo = :c"),
                         {{QStringLiteral("n"), numero}, {QStringLiteral("c"), m.codAgenda}});
    }
}

// A refusal is told once the transaction is over, so that no other station
// waits on the user's reading it.
bool MusicasDoEvento::Remove(int codAgenda)
{
    QString recusa;
    int codEvento = 0;
    try {
        JetTransaction transacao(m_db);
        // Read before the DELETE, because afterwards the row can no longer say which event it
        // belonged to.
        codEvento = codEventoDe(codAgenda);
        const QVariantMap p{{QStringLiteral("c"), codAgenda}};
        if (PossuiParticipantes(codAgenda)) {
            recusa = QStringLiteral("Você não pode excluir esta música porque ela possui registros de "
                                    "participantes/funções relacionados!");
        } else {
            // The team links go before the row they point to. If that row turns out to be gone,
            // Commit is not reached, so this deletion is not kept by itself.
            m_db.Execute(QStringLiteral("DELETE FROM EquipesNaMusica WHERE CodAgenda = :c"), p);
            if (m_db.Execute(QStringLiteral("DELETE FROM Agenda WHERE Codigo = :c"), p) == 0)
                recusa = QStringLiteral("A execução desta música dentro deste evento foi alterada ou excluída por outro usuário!");
            else
                transacao.Commit();
        }
    } catch (const DbError &e) {
        recusa = e.message();
    }
    if (!recusa.isEmpty())
        return falhou(recusa);
    if (m_aoMudar)
        m_aoMudar(codEvento);
    return true;
}

bool MusicasDoEvento::DeixouLacuna(int codEvento, int numOrdemRemovido)
{
    const QVector<Musica> restantes = DoEvento(codEvento);
    // Expects the song to be removed already. Of 1, 2, 3, losing 3 leaves 2 as the last and 2 + 1
    // = 3, so no gap; losing 2 leaves 3 as the last and 4 differs from 2, so there is one.
    return restantes.size() >= 2 && numOrdemRemovido != restantes.constLast().numOrdem + 1;
}

bool MusicasDoEvento::Move(int codAgenda, int deslocamento)
{
    try {
        JetTransaction transacao(m_db);
        const int codEvento = codEventoDe(codAgenda);
        QVector<int> ordem;
        for (const Musica &m : DoEvento(codEvento))
            ordem.append(m.codAgenda);
        // A row no longer in the event gives -1, which the test below refuses together with a step
        // past either end. That refusal shows no message.
        const int de = int(ordem.indexOf(codAgenda));
        const int para = de + deslocamento;
        if (de < 0 || para < 0 || para >= ordem.size())
            return false;
        // With 10, 11, 12, moving 11 by -1 gives 11, 10, 12; renumera then writes two rows and
        // leaves 12 with its number 3.
        ordem.move(de, para);
        renumera(codEvento, ordem);
        transacao.Commit();
    } catch (const DbError &e) {
        return falhou(e.message());
    }
    return true;
}

bool MusicasDoEvento::Sequencia(int codEvento, const QVector<int> &codAgendas)
{
    try {
        JetTransaction transacao(m_db);
        renumera(codEvento, codAgendas);
        transacao.Commit();
    } catch (const DbError &e) {
        return falhou(e.message());
    }
    return true;
}
