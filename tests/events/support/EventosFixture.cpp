/*
 * Sets up the database the event tests run on and fills it with small helpers that insert rows
 * directly by SQL. The constructor points the two folder settings into the temporary folder, then
 * has the tables made and one counter seeded. Most helpers return the code the database gave the
 * new row, and a test passes it on as the foreign key of the next insert: a type, then an event,
 * then its reservations or days. Dates go in through em and come back through lido, both by way of
 * StoredDate::wallClock, so the two can be compared directly.
 */
#include "EventosFixture.h"

#include "core/db/StoredDate.h"
#include "events/DiasDoEvento.h"

namespace {

// A helper writing to a table outside this list has nowhere to put its row, so a new helper may
// need a new name here.
const QStringList kTabelas = {
    QStringLiteral("Eventos"),          QStringLiteral("TiposEvento"),
    QStringLiteral("DatasHorasEventos"), QStringLiteral("RecursosReservados"),
    QStringLiteral("RecursosTecnicos"), QStringLiteral("Agenda"),
    QStringLiteral("EquipesNoEvento"),  QStringLiteral("ParticipantesXFuncoesNoEvento"),
    QStringLiteral("Tarefas"),          QStringLiteral("Musicas"),
    QStringLiteral("ValoresChave"),     QStringLiteral("Participantes"),
    QStringLiteral("Equipes"),          QStringLiteral("Projetos"),
    QStringLiteral("TiposRecursoTecnico"), QStringLiteral("Funcoes"),
    QStringLiteral("EquipesNaMusica"),  QStringLiteral("ParticipantesXFuncoesNaMusica"),
};

} // namespace

EventosFixture::EventosFixture()
{
    // QTemporaryDir::filePath returns the path with no closing slash and creates nothing on disk;
    // the slash is added so that a file name can follow the setting directly.
    settings.SetPastaLiturgia(pastas.filePath(QStringLiteral("Liturgias")) + QLatin1Char('/'));
    settings.SetPastaModeloLiturgia(pastas.filePath(QStringLiteral("Modelos")) + QLatin1Char('/'));
    // The counter row has to exist before addDia draws its first code from it.
    Cria(kTabelas, [](JetConnection &db) {
        db.Execute(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('DatasHorasEventos', 0)"));
    });
}

QDateTime EventosFixture::em(int ano, int mes, int dia, int hora, int minuto)
{
    return StoredDate::wallClock(QDate(ano, mes, dia), QTime(hora, minuto));
}

int EventosFixture::addTipo(const QString &nome, const QString &duracao, const QTime &horario)
{
    // The usual time is stored as a full date and time on one fixed day, so types differ in the
    // time of day alone.
    exec(QStringLiteral("INSERT INTO TiposEvento (Nome, HorarioPadrao, DuracaoPadrao, Semanal) VALUES (:n, :h, :d, 'N')"),
         {{QStringLiteral("n"), nome},
          {QStringLiteral("h"), StoredDate::wallClock(QDate(1995, 12, 12), horario)},
          {QStringLiteral("d"), duracao}});
    return int(db().LastInsertCode());
}

int EventosFixture::addEvento(const QString &nome, int codTipo, const QDateTime &inicio, const QDateTime &fim, int codPai)
{
    // Without a parent the column is left NULL, not 0: top-level events are told apart by
    // CodEventoPai IS NULL.
    exec(QStringLiteral("INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, CodEventoPai, Externo, Pago) "
                        "VALUES (:n, :t, :i, :f, :p, 'N', 'N')"),
         {{QStringLiteral("n"), nome},
          {QStringLiteral("t"), codTipo},
          {QStringLiteral("i"), inicio},
          {QStringLiteral("f"), fim},
          {QStringLiteral("p"), codPai > 0 ? QVariant(codPai) : QVariant()}});
    return int(db().LastInsertCode());
}

int EventosFixture::addRecurso(const QString &nome)
{
    exec(QStringLiteral("INSERT INTO RecursosTecnicos (Nome) VALUES (:n)"), {{QStringLiteral("n"), nome}});
    return int(db().LastInsertCode());
}

int EventosFixture::addReserva(int codRecurso, int codEvento, const QDateTime &inicio, const QDateTime &fim)
{
    exec(QStringLiteral("INSERT INTO RecursosReservados (CodRecTecnico, CodEvento, DataHoraInicio, DataHoraFim) "
                        "VALUES (:r, :e, :i, :f)"),
         {{QStringLiteral("r"), codRecurso}, {QStringLiteral("e"), codEvento}, {QStringLiteral("i"), inicio},
          {QStringLiteral("f"), fim}});
    return int(db().LastInsertCode());
}

void EventosFixture::addDia(int codEvento, const QDate &dia, const QTime &inicial, const QTime &final)
{
    // The day goes in through DiasDoEvento instead of plain SQL, with its code drawn first from
    // the counter seeded in the constructor.
    DiasDoEvento(db()).IncluiDia(sessao().RetornaValorChave(QStringLiteral("DatasHorasEventos")), codEvento, dia, inicial,
                                 final);
}

QDateTime EventosFixture::lido(const QString &sql, int codigo)
{
    // The query must name its parameter :c and yield a single date value.
    return StoredDate::wallClock(db().Scalar(sql, {{QStringLiteral("c"), codigo}}));
}
