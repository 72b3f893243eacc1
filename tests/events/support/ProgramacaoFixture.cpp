/*
 * Sets up a database for testing what happens inside an event: its songs in order, who plays what,
 * and which resources are reserved. The constructor makes the tables and seeds no rows, so a test
 * builds up its own data from the bottom: people, functions, songs and resource types first, then
 * events and resources, then the rows that join them by the codes returned. The inserts check
 * nothing themselves, so a test can write overlapping reservations or unusable resources on
 * purpose. Afterwards ordem reads an event's song order back as plain text, ready to compare.
 */
#include "ProgramacaoFixture.h"

#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"

ProgramacaoFixture::ProgramacaoFixture()
{
    Cria({QStringLiteral("Eventos"), QStringLiteral("TiposEvento"), QStringLiteral("DatasHorasEventos"),
          QStringLiteral("Agenda"), QStringLiteral("Musicas"), QStringLiteral("Participantes"), QStringLiteral("Funcoes"),
          QStringLiteral("ParticipanteXFuncoes"), QStringLiteral("Equipes"), QStringLiteral("EquipesXParticipantes"),
          QStringLiteral("EquipesNoEvento"), QStringLiteral("EquipesNaMusica"),
          QStringLiteral("ParticipantesXFuncoesNoEvento"), QStringLiteral("ParticipantesXFuncoesNaMusica"),
          QStringLiteral("RecursosTecnicos"), QStringLiteral("TiposRecursoTecnico"),
          QStringLiteral("FuncoesXTiposRecurso"), QStringLiteral("AluguelEmprestimo"),
          QStringLiteral("RecursosReservados"), QStringLiteral("MotivoReserva")});
}

QDateTime ProgramacaoFixture::em(int dia, int hora, int minuto)
{
    // The month is fixed, so em(15, 19) is 15/03/2026 at 19:00.
    return StoredDate::wallClock(QDate(2026, 3, dia), QTime(hora, minuto));
}

int ProgramacaoFixture::addEvento(const QString &nome, const QDateTime &inicio, const QDateTime &fim, const QString &externo)
{
    // The event type is fixed at 1 and no type row is made here; a test that joins with
    // TiposEvento must insert that row itself.
    exec("INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago) VALUES (:n, 1, :i, :f, :x, 'N')",
         {{"n", nome}, {"i", inicio}, {"f", fim}, {"x", externo}});
    return int(db().LastInsertCode());
}

int ProgramacaoFixture::addMusica(const QString &nome, const QString &tipo)
{
    exec("INSERT INTO Musicas (Nome, Tipo) VALUES (:n, :t)", {{"n", nome}, {"t", tipo}});
    return int(db().LastInsertCode());
}

int ProgramacaoFixture::addPessoa(const QString &nome)
{
    // People get their code by hand, one above the highest. Nz turns the NULL that Max gives on an
    // empty table into 0, so the first person is 1; with 1 and 4 present the next is 5.
    const int codigo = count("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes");
    exec("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (:c, :n, 'F')", {{"c", codigo}, {"n", nome}});
    return codigo;
}

int ProgramacaoFixture::addFuncao(const QString &nome)
{
    exec("INSERT INTO Funcoes (Nome) VALUES (:n)", {{"n", nome}});
    return int(db().LastInsertCode());
}

int ProgramacaoFixture::addEquipe(const QString &nome, const QString &tipo)
{
    exec("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, Ativa) VALUES (:n, 1, :t, 'S')", {{"n", nome}, {"t", tipo}});
    return int(db().LastInsertCode());
}

int ProgramacaoFixture::programa(int codEvento, int codMusica)
{
    // The number is worked out per event within the insert: the first song gets 1, and after 1 and
    // 2 the next gets 3. The code returned is that of the Agenda row, not of the song;
    // addParticipanteNaMusica expects this one, so a song used in two events keeps separate
    // players.
    exec("INSERT INTO Agenda (CodEvento, CodMusica, NumOrdem) VALUES (:e, :m, "
         "(SELECT Nz(Max(NumOrdem), 0) + 1 FROM Agenda WHERE CodEvento = :e))",
         {{"e", codEvento}, {"m", codMusica}});
    return int(db().LastInsertCode());
}

void ProgramacaoFixture::addParticipanteNaMusica(int codAgenda, int pessoa, int funcao)
{
    exec("INSERT INTO ParticipantesXFuncoesNaMusica (CodAgenda, CodParticipante, CodFuncao) VALUES (:a, :p, :f)",
         {{"a", codAgenda}, {"p", pessoa}, {"f", funcao}});
}

int ProgramacaoFixture::addTipoRecurso(const QString &nome, bool compartilhavel)
{
    // Flags are stored as the letters S and N, not as booleans.
    exec("INSERT INTO TiposRecursoTecnico (Nome, Compartilhavel, CodGrupoRecurso) VALUES (:n, :c, 1)",
         {{"n", nome}, {"c", compartilhavel ? "S" : "N"}});
    return int(db().LastInsertCode());
}

void ProgramacaoFixture::necessita(int funcao, int tipo)
{
    exec("INSERT INTO FuncoesXTiposRecurso (CodFuncao, CodTipoRecurso) VALUES (:f, :t)", {{"f", funcao}, {"t", tipo}});
}

int ProgramacaoFixture::addRecurso(const QString &nome, int tipo, const QString &aquisicao, const QString &foraDeUso)
{
    exec("INSERT INTO RecursosTecnicos (Nome, CodTipo, FormaAquisicao, ForaDeUso) VALUES (:n, :t, :a, :f)",
         {{"n", nome}, {"t", tipo}, {"a", aquisicao}, {"f", foraDeUso}});
    return int(db().LastInsertCode());
}

void ProgramacaoFixture::addPeriodo(int recurso, const QDateTime &inicio, const QDateTime &fim)
{
    exec("INSERT INTO AluguelEmprestimo (CodRecTecnico, DataHoraInicial, DataHoraFinal) VALUES (:r, :i, :f)",
         {{"r", recurso}, {"i", inicio}, {"f", fim}});
}

int ProgramacaoFixture::addReserva(int recurso, int evento, const QDateTime &inicio, const QDateTime &fim, int musica,
                                   int pessoa, int funcao)
{
    // The reservation copies its type from the resource, so the resource must be added first;
    // otherwise the subquery finds no row and the type stays NULL. An event, person or function of
    // 0 is also written as NULL, while musica goes in as given, so its default of -9999 does reach
    // the column.
    exec("INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, CodEvento, DataHoraInicio, DataHoraFim, "
         "CodMusica, CodParticipante, CodFuncao) VALUES (:r, (SELECT CodTipo FROM RecursosTecnicos WHERE Codigo = :r), "
         ":e, :i, :f, :m, :p, :fn)",
         {{"r", recurso}, {"e", evento > 0 ? QVariant(evento) : QVariant()}, {"i", inicio}, {"f", fim}, {"m", musica},
          {"p", pessoa > 0 ? QVariant(pessoa) : QVariant()}, {"fn", funcao > 0 ? QVariant(funcao) : QVariant()}});
    return int(db().LastInsertCode());
}

int ProgramacaoFixture::addMotivo(const QString &nome)
{
    exec("INSERT INTO MotivoReserva (Nome) VALUES (:n)", {{"n", nome}});
    return int(db().LastInsertCode());
}

QStringList ProgramacaoFixture::ordem(int codEvento)
{
    // The inner join leaves out an order row whose song is not in Musicas, so the list can be
    // shorter than the event's Agenda rows.
    const JetRecordset rs = db().Query("SELECT a.NumOrdem, m.Nome FROM Agenda a INNER JOIN Musicas m ON m.Codigo = a.CodMusica "
                                       "WHERE a.CodEvento = :e ORDER BY a.NumOrdem",
                                       {{"e", codEvento}});
    QStringList l;
    // Each entry keeps its stored number, as in "1 Castelo Forte", so a gap or a repeated number
    // shows up in the comparison. An event without songs gives an empty list.
    for (int i = 0; i < rs.RecordCount(); ++i)
        l << rs.text(i, 0) + " " + rs.text(i, 1);
    return l;
}
