/*
 * Builds events with their programme, teams, people, songs and reserved resources for the event
 * reports. addEvento returns the event's code, and addItem uses it to place a song, or none, in
 * the agenda. From there two levels exist: the helpers ending in NoEvento take the event's code,
 * while those ending in NaMusica take the agenda item's code, not the song's. Rows must be added
 * in that order, since each step needs the code returned by the one before.
 */
#include "RelatEventosFixture.h"

#include "core/db/StoredDate.h"

namespace {

// Optional links use 0 for "none" in the arguments and NULL in the table. addItem with musica 0,
// for instance, gives an agenda item without a song.
QVariant ouNulo(int codigo)
{
    return codigo != 0 ? QVariant(codigo) : QVariant();
}

} // namespace

RelatEventosFixture::RelatEventosFixture()
{
    Cria({"Eventos", "TiposEvento", "DatasHorasEventos", "Agenda", "Musicas", "Funcoes", "TiposFuncao",
          "ParticipantesXFuncoesNaMusica", "ParticipantesXFuncoesNoEvento", "EquipesNoEvento", "EquipesNaMusica",
          "Equipes", "EquipesXParticipantes", "Participantes", "ParticipanteXFuncoes", "RecursosReservados",
          "RecursosTecnicos", "TiposRecursoTecnico", "GruposRecursoTecnico", "EstadosCivis", "GrausDeInstrucao", "MusicasXTemas", "Hinarios", "MusicasXArquivos", "ArquivosMusicais"},
         [](JetConnection &db) {
             // These are the codes addFuncao expects as tipoFuncao: 1 and 2 count as musical
             // performance, 5 doesn't.
             db.Execute("INSERT INTO TiposFuncao (Codigo, Nome, ExecucaoMusical) VALUES (1, 'Vocal', 'S'), "
                        "(2, 'Instrumental', 'S'), (5, 'Apoio', 'N')");
         });
}

// Builds the date-time the same way as the other stored dates here, so tests can use it for an
// event's start and end.
QDateTime RelatEventosFixture::em(int ano, int mes, int dia, int hora, int minuto)
{
    return StoredDate::wallClock(QDate(ano, mes, dia), QTime(hora, minuto));
}

int RelatEventosFixture::addTipoEvento(const QString &nome)
{
    exec("INSERT INTO TiposEvento (Nome) VALUES (:n)", {{"n", nome}});
    return int(db().LastInsertCode());
}

int RelatEventosFixture::addEvento(const Evento &e)
{
    // Missing details are filled in: an empty agenda name repeats the event's name, an invalid end
    // becomes the start plus 7200 seconds (19:00 gives 21:00), and an empty note is stored as
    // NULL. The type doesn't pass through ouNulo, so a 0 there is stored as 0.
    exec("INSERT INTO Eventos (Nome, NomeAgenda, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, CodEventoPai, "
         "CodLocal, CodEquipeOrg, IncluiNaAgenda, Obs) VALUES (:n, :a, :t, :i, :f, :x, 'N', :p, :l, :o, :g, :obs)",
         {{"n", e.nome},
          {"a", e.nomeAgenda.isEmpty() ? e.nome : e.nomeAgenda},
          {"t", e.tipo},
          {"i", e.inicio},
          {"f", e.fim.isValid() ? e.fim : e.inicio.addSecs(7200)},
          {"x", e.externo},
          {"p", ouNulo(e.pai)},
          {"l", ouNulo(e.local)},
          {"o", ouNulo(e.equipeOrg)},
          {"g", e.naAgenda},
          {"obs", e.obs.isEmpty() ? QVariant() : QVariant(e.obs)}});
    return int(db().LastInsertCode());
}

void RelatEventosFixture::addDia(int evento, const QDate &dia, const QTime &hora)
{
    // Day and hour go into separate columns: Dia carries the date, and HoraInicial carries the
    // time on StoredDate's day zero. A reader has to combine the two. The code is computed inside
    // the insert, starting at 1 when the table is empty.
    exec("INSERT INTO DatasHorasEventos (Codigo, CodEvento, Dia, HoraInicial) VALUES "
         "((SELECT Nz(Max(Codigo), 0) + 1 FROM DatasHorasEventos), :e, :d, :h)",
         {{"e", evento}, {"d", StoredDate::wallClock(dia)}, {"h", StoredDate::wallClock(StoredDate::dayZero(), hora)}});
}

int RelatEventosFixture::addPessoa(const QString &nome, const QString &vinculo)
{
    const int codigo = count("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes");
    // Contact data is derived, so tests can predict it. The mailbox is the first name in lower
    // case, "ana" for "Ana Souza", and is shared by people with the same first name. The phone
    // ends in 1000 plus the code, 1003 for code 3, and so differs between people.
    exec("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Email100, Tel) VALUES (:c, :n, 'F', :v, :m, :t)",
         {{"c", codigo}, {"n", nome}, {"v", vinculo}, {"m", nome.section(' ', 0, 0).toLower() + "@igreja.org"},
          {"t", QStringLiteral("(11) 5555-%1").arg(1000 + codigo)}});
    return codigo;
}

int RelatEventosFixture::addEquipe(const QString &nome, int pai, const QString &tipo, int lider)
{
    // The parent is stored as passed, 0 included, while a leader of 0 becomes NULL.
    exec("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, CodLider) VALUES (:n, :p, :t, :l)",
         {{"n", nome}, {"p", pai}, {"t", tipo}, {"l", ouNulo(lider)}});
    return int(db().LastInsertCode());
}

int RelatEventosFixture::addFuncao(const QString &nome, int tipoFuncao)
{
    exec("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES (:n, :t)", {{"n", nome}, {"t", tipoFuncao}});
    return int(db().LastInsertCode());
}

void RelatEventosFixture::addMembro(int equipe, int pessoa, int funcao)
{
    // A funcao of 0 records membership without a function.
    exec("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (:e, :p, :f)",
         {{"e", equipe}, {"p", pessoa}, {"f", ouNulo(funcao)}});
}

int RelatEventosFixture::addMusica(const QString &nome, const QString &tipo)
{
    exec("INSERT INTO Musicas (Nome, Tipo) VALUES (:n, :t)", {{"n", nome}, {"t", tipo}});
    return int(db().LastInsertCode());
}

int RelatEventosFixture::addItem(int evento, int ordem, int musica)
{
    // The order number is the caller's; nothing here renumbers or checks for repeats.
    exec("INSERT INTO Agenda (CodEvento, NumOrdem, CodMusica) VALUES (:e, :o, :m)",
         {{"e", evento}, {"o", ordem}, {"m", ouNulo(musica)}});
    return int(db().LastInsertCode());
}

void RelatEventosFixture::addEquipeNoEvento(int evento, int equipe)
{
    exec("INSERT INTO EquipesNoEvento (CodEvento, CodEquipe) VALUES (:e, :q)", {{"e", evento}, {"q", equipe}});
}

void RelatEventosFixture::addEquipeNaMusica(int item, int equipe)
{
    // Tying the team to the agenda item lets the same song have different teams in two events, or
    // twice in one.
    exec("INSERT INTO EquipesNaMusica (CodAgenda, CodEquipe) VALUES (:a, :q)", {{"a", item}, {"q", equipe}});
}

void RelatEventosFixture::addParticipanteNoEvento(int evento, int pessoa, int funcao)
{
    // Unlike in addMembro, the function is bound directly, so a real code is needed.
    exec("INSERT INTO ParticipantesXFuncoesNoEvento (CodEvento, CodParticipante, CodFuncao) VALUES (:e, :p, :f)",
         {{"e", evento}, {"p", pessoa}, {"f", funcao}});
}

void RelatEventosFixture::addParticipanteNaMusica(int item, int pessoa, int funcao)
{
    exec("INSERT INTO ParticipantesXFuncoesNaMusica (CodAgenda, CodParticipante, CodFuncao) VALUES (:a, :p, :f)",
         {{"a", item}, {"p", pessoa}, {"f", funcao}});
}

int RelatEventosFixture::addRecurso(const QString &nome)
{
    exec("INSERT INTO RecursosTecnicos (Nome, CodTipo, FormaAquisicao, ForaDeUso, NecessitaManutencao) "
         "VALUES (:n, 1, 'C', 'N', 'N')",
         {{"n", nome}});
    return int(db().LastInsertCode());
}

void RelatEventosFixture::addReserva(int recurso, int evento)
{
    // The resource type 1 repeats what addRecurso writes, so the two must be changed together.
    exec("INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, CodEvento, CodMusica) VALUES (:r, 1, :e, -9999)",
         {{"r", recurso}, {"e", evento}});
}

void RelatEventosFixture::addNotasDeSom(int pessoa, int funcao, const QString &mesa, const QString &palco)
{
    // mesa goes to AjusteSom and palco to Configuracao, on the row that links the person to that
    // one function.
    exec("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao, AjusteSom, Configuracao) VALUES (:p, :f, :m, :c)",
         {{"p", pessoa}, {"f", funcao}, {"m", mesa}, {"c", palco}});
}

void RelatEventosFixture::addTema(int musica, const QString &tema)
{
    exec("INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (:m, :t)", {{"m", musica}, {"t", tema}});
}

// Sets the song columns that addMusica leaves out, one per call. The column name becomes part of
// the SQL text, so it must exist in Musicas; the value is bound.
void RelatEventosFixture::alteraMusica(int musica, const QString &coluna, const QVariant &valor)
{
    exec(QStringLiteral("UPDATE Musicas SET %1 = :v WHERE Codigo = :c").arg(coluna), {{"v", valor}, {"c", musica}});
}

void RelatEventosFixture::addArquivo(int musica, const QString &tipo, const QString &caminho, const QString &tom,
                                     const QString &descricao)
{
    exec("INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Tom, Descricao) VALUES (:c, :t, :k, :d)",
         {{"c", caminho}, {"t", tipo}, {"k", tom}, {"d", descricao}});
    // The argument is evaluated before this insert runs, so LastInsertCode still gives the file's
    // code. Another insert between the two statements would link the song to the wrong row.
    exec("INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (:m, :a)", {{"m", musica}, {"a", db().LastInsertCode()}});
}
