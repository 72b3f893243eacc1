/*
 * Fills a database for the resource reports one row at a time. The add methods insert a row and
 * hand back its code, which the test passes on to later calls: a group and type first, then a
 * resource, then its reservations, with events, people and songs made before the reservation that
 * names them. Columns that addReserva does not take are set afterwards through altera.
 */
#include "RelatRecursosFixture.h"

#include "core/db/StoredDate.h"

RelatRecursosFixture::RelatRecursosFixture()
{
    Cria({"RecursosReservados", "RecursosTecnicos", "TiposRecursoTecnico", "GruposRecursoTecnico", "MotivoReserva",
          "Eventos", "TiposEvento", "Participantes", "Musicas", "EstadosCivis", "GrausDeInstrucao", "Equipes",
          "EquipesXParticipantes"},
         [](JetConnection &db) {
             // The codes are written explicitly so that the rows match kPalco (1) and kEspaco (8),
             // which tests pass to addTipo.
             db.Execute("INSERT INTO GruposRecursoTecnico (Codigo, Nome) VALUES (:p, 'Recursos de Palco'), "
                        "(:e, 'Espaço Físico')",
                        {{"p", kPalco}, {"e", kEspaco}});
         });
}

QDateTime RelatRecursosFixture::em(int dia, int hora, int minuto, int segundo)
{
    // em(4, 19, 30) is 4 March 2026 at 19:30:00.
    return StoredDate::wallClock(QDate(2026, 3, dia), QTime(hora, minuto, segundo));
}

int RelatRecursosFixture::addTipoEvento(const QString &nome)
{
    exec("INSERT INTO TiposEvento (Nome) VALUES (:n)", {{"n", nome}});
    return int(db().LastInsertCode());
}

int RelatRecursosFixture::addEvento(const QString &nome, int tipo, const QDateTime &inicio, int pai)
{
    // The event ends 7200 seconds, two hours, after its start. A parent of 0 is stored as NULL,
    // which makes it a top-level event.
    exec("INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, CodEventoPai) "
         "VALUES (:n, :t, :i, :f, 'N', 'N', :p)",
         {{"n", nome}, {"t", tipo}, {"i", inicio}, {"f", inicio.addSecs(7200)}, {"p", pai > 0 ? QVariant(pai) : QVariant()}});
    return int(db().LastInsertCode());
}

int RelatRecursosFixture::addTipo(const QString &nome, int grupo)
{
    exec("INSERT INTO TiposRecursoTecnico (Nome, Compartilhavel, CodGrupoRecurso) VALUES (:n, 'N', :g)",
         {{"n", nome}, {"g", grupo}});
    return int(db().LastInsertCode());
}

int RelatRecursosFixture::addRecurso(const QString &nome, int tipo, const QString &foraDeUso, const QString &manutencao)
{
    exec("INSERT INTO RecursosTecnicos (Nome, CodTipo, FormaAquisicao, ForaDeUso, NecessitaManutencao) "
         "VALUES (:n, :t, 'C', :u, :m)",
         {{"n", nome}, {"t", tipo}, {"u", foraDeUso}, {"m", manutencao}});
    return int(db().LastInsertCode());
}

int RelatRecursosFixture::addPessoa(const QString &nome)
{
    // The code is worked out here rather than read back after the insert: one above the highest,
    // and 1 when the table is empty, because Nz turns the NULL maximum into 0.
    const int codigo = count("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes");
    exec("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (:c, :n, 'F')", {{"c", codigo}, {"n", nome}});
    return codigo;
}

int RelatRecursosFixture::addMusica(const QString &nome)
{
    exec("INSERT INTO Musicas (Nome, Tipo) VALUES (:n, 'C')", {{"n", nome}});
    return int(db().LastInsertCode());
}

int RelatRecursosFixture::addMotivo(const QString &nome)
{
    exec("INSERT INTO MotivoReserva (Nome) VALUES (:n)", {{"n", nome}});
    return int(db().LastInsertCode());
}

int RelatRecursosFixture::addReserva(int recurso, const QDateTime &inicio, const QDateTime &fim, int evento, int pessoa,
                                     int musica)
{
    // Code 0 means no event or no person and becomes NULL. The song does not pass through here, so
    // its default of -9999 reaches the column as it is.
    const auto ouNulo = [](int codigo) { return codigo != 0 ? QVariant(codigo) : QVariant(); };
    // The type is looked up from the resource itself, so a reservation cannot disagree with its
    // resource.
    exec("INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, DataHoraInicio, DataHoraFim, CodEvento, "
         "CodParticipante, CodMusica) VALUES (:r, (SELECT CodTipo FROM RecursosTecnicos WHERE Codigo = :r), :i, :f, :e, "
         ":p, :m)",
         {{"r", recurso},
          {"i", inicio},
          {"f", fim.isValid() ? QVariant(fim) : QVariant()},
          {"e", ouNulo(evento)},
          {"p", ouNulo(pessoa)},
          {"m", musica}});
    return int(db().LastInsertCode());
}

void RelatRecursosFixture::altera(int reserva, const QString &coluna, const QVariant &valor)
{
    // A column name cannot be a bound parameter, so it goes into the SQL text; the value and the
    // code are bound.
    exec(QStringLiteral("UPDATE RecursosReservados SET %1 = :v WHERE Codigo = :c").arg(coluna),
         {{"v", valor}, {"c", reserva}});
}
