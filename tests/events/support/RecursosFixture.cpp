/*
 * Sets up a database for testing the inventory of resources, their loan periods and their
 * reservations. The constructor makes the tables and seeds four resource groups with fixed codes,
 * which the types added later refer to. From there a test adds a type, a resource, and then its
 * periods and reservations, handing each returned code to the next call. Several columns are
 * filled with constants, notably type 1 for both resources and reservations, so a test that needs
 * other values must update the row afterwards.
 */
#include "RecursosFixture.h"

#include "core/db/StoredDate.h"

RecursosFixture::RecursosFixture()
{
    Cria({QStringLiteral("TiposRecursoTecnico"), QStringLiteral("GruposRecursoTecnico"), QStringLiteral("RecursosTecnicos"),
          QStringLiteral("AluguelEmprestimo"), QStringLiteral("RecursosReservados"), QStringLiteral("MotivoReserva"),
          QStringLiteral("FuncoesXTiposRecurso"), QStringLiteral("Eventos"), QStringLiteral("Participantes"),
          QStringLiteral("DatasHorasEventos"), QStringLiteral("TiposEvento"), QStringLiteral("Equipes"),
          QStringLiteral("EquipesXParticipantes")},
         [](JetConnection &db) {
             // Each std::pair deduces const char * for its name whatever the length, which gives
             // the four elements the single type the list needs. The names hold accented letters
             // and are decoded as UTF-8; reading them as Latin-1 would garble "Espaço Físico".
             for (const auto &[codigo, nome] : {std::pair{1, "Recursos de Palco"}, std::pair{8, "Espaço Físico"},
                                                std::pair{12, "Equipamentos de Projeção"}, std::pair{26, "Imóveis"}})
                 db.Execute(QStringLiteral("INSERT INTO GruposRecursoTecnico (Codigo, Nome) VALUES (:c, :n)"),
                            {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), QString::fromUtf8(nome)}});
         });
}

QDateTime RecursosFixture::em(int dia, int hora, int minuto)
{
    // Day, hour and minute vary within one fixed month: em(31, 23, 30) is 31/03/2026 at 23:30.
    return StoredDate::wallClock(QDate(2026, 3, dia), QTime(hora, minuto));
}

int RecursosFixture::addTipo(const QString &nome, int grupo)
{
    // The default group, 1, is the seeded "Recursos de Palco"; another group must be one of the
    // seeded codes or be inserted by the test.
    exec(QStringLiteral("INSERT INTO TiposRecursoTecnico (Nome, Compartilhavel, CodGrupoRecurso) VALUES (:n, 'N', :g)"),
         {{QStringLiteral("n"), nome}, {QStringLiteral("g"), grupo}});
    return int(db().LastInsertCode());
}

int RecursosFixture::addRecurso(const QString &nome, const QString &forma, const QString &numPat)
{
    // Every resource made here has type 1, whatever types the test has added. An empty asset
    // number is stored as NULL, so resources without one do not share an empty text.
    exec(QStringLiteral("INSERT INTO RecursosTecnicos (Nome, CodTipo, FormaAquisicao, NumPat, ForaDeUso, "
                        "NecessitaManutencao) VALUES (:n, 1, :f, :p, 'N', 'N')"),
         {{QStringLiteral("n"), nome},
          {QStringLiteral("f"), forma},
          {QStringLiteral("p"), numPat.isEmpty() ? QVariant() : QVariant(numPat)}});
    return int(db().LastInsertCode());
}

void RecursosFixture::addPeriodo(int codRecurso, const QDateTime &inicio, const QDateTime &fim)
{
    exec(QStringLiteral("INSERT INTO AluguelEmprestimo (CodRecTecnico, DataHoraInicial, DataHoraFinal) VALUES (:r, :i, :f)"),
         {{QStringLiteral("r"), codRecurso}, {QStringLiteral("i"), inicio}, {QStringLiteral("f"), fim}});
}

int RecursosFixture::addReserva(int codRecurso, const QDateTime &inicio, const QDateTime &fim, int codEvento)
{
    // The type is the same constant 1 that addRecurso writes, which keeps reservation and resource
    // in agreement. Without an event the column is NULL, so the reservation belongs to none.
    exec(QStringLiteral("INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, DataHoraInicio, DataHoraFim, "
                        "CodEvento, CodMusica) VALUES (:r, 1, :i, :f, :e, -9999)"),
         {{QStringLiteral("r"), codRecurso},
          {QStringLiteral("i"), inicio},
          {QStringLiteral("f"), fim},
          {QStringLiteral("e"), codEvento > 0 ? QVariant(codEvento) : QVariant()}});
    return int(db().LastInsertCode());
}

int RecursosFixture::addEvento(const QString &nome, const QDateTime &inicio, const QDateTime &fim, bool externo,
                               int codTipoEvento)
{
    // The event type is written unchecked, and its default of 1 needs a row from addTipoEvento if
    // the test joins the two tables.
    exec(QStringLiteral("INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago) "
                        "VALUES (:n, :t, :i, :f, :x, 'N')"),
         {{QStringLiteral("n"), nome},
          {QStringLiteral("t"), codTipoEvento},
          {QStringLiteral("i"), inicio},
          {QStringLiteral("f"), fim},
          {QStringLiteral("x"), externo ? QStringLiteral("S") : QStringLiteral("N")}});
    return int(db().LastInsertCode());
}

int RecursosFixture::addMotivo(const QString &nome)
{
    exec(QStringLiteral("INSERT INTO MotivoReserva (Nome) VALUES (:n)"), {{QStringLiteral("n"), nome}});
    return int(db().LastInsertCode());
}

int RecursosFixture::addPessoa(const QString &nome)
{
    // Max without grouping yields one row even when the table is empty, so the select still
    // inserts someone: the first person gets 1, and after a highest code of 4 the next gets 5.
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) SELECT IIf(Max(Codigo) Is Null, 1, Max(Codigo) + 1), "
                        ":n FROM Participantes"),
         {{QStringLiteral("n"), nome}});
    return int(db().LastInsertCode());
}

int RecursosFixture::addTipoEvento(const QString &nome)
{
    exec(QStringLiteral("INSERT INTO TiposEvento (Nome) VALUES (:n)"), {{QStringLiteral("n"), nome}});
    return int(db().LastInsertCode());
}

void RecursosFixture::addMembro(const QString &equipe, int codPessoa)
{
    // No team of that name gives an empty value, which toInt turns into 0; that 0 is the sign to
    // create the team.
    int codigo = db().Scalar(QStringLiteral("SELECT Codigo FROM Equipes WHERE Nome = :n"), {{QStringLiteral("n"), equipe}}).toInt();
    if (codigo == 0) {
        exec(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai) VALUES (:n, 0)"), {{QStringLiteral("n"), equipe}});
        codigo = int(db().LastInsertCode());
    }
    // Two people added to "Louvor" share one team with two membership rows. Adding the same person
    // twice is not prevented and writes a second row.
    exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (:e, :p)"),
         {{QStringLiteral("e"), codigo}, {QStringLiteral("p"), codPessoa}});
}
