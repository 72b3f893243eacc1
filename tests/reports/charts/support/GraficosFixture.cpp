/*
 * Fills a test database with the people, teams, attendance, movements and values that the chart
 * tests count. The constructor creates the tables, and each helper then writes one row with bound
 * parameters. Helpers that return a code have to run before those that take it: a person and a
 * team come before an enrolment, a qualification type before its qualification. No helper checks
 * that a code it is given exists, so a test can also write rows that point nowhere.
 */
#include "GraficosFixture.h"

#include "core/db/StoredDate.h"

namespace {

// An invalid QDate, the default in Pessoa, becomes NULL, so "no birth date" and "not deceased" are
// written by leaving the field out.
QVariant data(const QDate &d)
{
    return d.isValid() ? QVariant(StoredDate::wallClock(d)) : QVariant();
}

// Turns an empty string into NULL, so that a field left out of Pessoa is stored as missing and not
// as an empty text.
QVariant texto(const QString &t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

GraficosFixture::GraficosFixture()
{
    // No seeding function is passed, so a test starts with just the rows it adds.
    Cria({QStringLiteral("Participantes"), QStringLiteral("FaixasEtarias"), QStringLiteral("Equipes"),
          QStringLiteral("EquipesXParticipantes"), QStringLiteral("PresencaClasse"), QStringLiteral("Movimentacoes"),
          QStringLiteral("ValoresXData"), QStringLiteral("TiposNumericos"), QStringLiteral("TiposFuncao"),
          QStringLiteral("Funcoes"), QStringLiteral("ParticipanteXFuncoes"), QStringLiteral("GrausDeInstrucao"),
          QStringLiteral("EstadosCivis")});
}

int GraficosFixture::addPessoa(const Pessoa &p)
{
    // Takes the highest code plus one; Nz turns the NULL that Max gives on an empty table into 0,
    // so the first person gets 1. The code has to be read before the insert and is returned for
    // use in the other helpers.
    const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes"));
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, CodVinculo, TipoPessoa, Sexo, DataNasc, Bairro, "
                        "Congrega, CodIgreja, Ativo, EstadoCivil, DataFalec) VALUES (:c, :n, :v, :t, :s, :d, :b, :g, "
                        ":i, :a, :e, :f)"),
         {{QStringLiteral("c"), codigo},
          {QStringLiteral("n"), p.nome},
          {QStringLiteral("v"), p.vinculo},
          {QStringLiteral("t"), p.tipo},
          {QStringLiteral("s"), texto(p.sexo)},
          {QStringLiteral("d"), data(p.nascimento)},
          {QStringLiteral("b"), texto(p.bairro)},
          {QStringLiteral("g"), p.congrega},
          {QStringLiteral("i"), p.igreja == 0 ? QVariant() : QVariant(p.igreja)},
          {QStringLiteral("a"), p.ativo},
          {QStringLiteral("e"), p.estadoCivil},
          {QStringLiteral("f"), data(p.falecimento)}});
    return codigo;
}

// Both ends belong to the band: 3 to 4 takes people aged 3 and 4, but not 5.
void GraficosFixture::addFaixa(const QString &nome, int inicio, int fim)
{
    exec(QStringLiteral("INSERT INTO FaixasEtarias (Nome, IdadeInic, IdadeFim) VALUES (:n, :i, :f)"),
         {{QStringLiteral("n"), nome}, {QStringLiteral("i"), inicio}, {QStringLiteral("f"), fim}});
}

// The flags are stored as "S" and "N". The Sunday school flag defaults to true for cells as well,
// so a test has to pass false to clear it.
int GraficosFixture::addEquipe(const QString &nome, const QString &tipo, bool escolaBiblica, bool ativa)
{
    const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Equipes"));
    exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, TipoEquipe, EscolaBiblica, Ativa, CodEquipePai) "
                        "VALUES (:c, :n, :t, :e, :a, 0)"),
         {{QStringLiteral("c"), codigo},
          {QStringLiteral("n"), nome},
          {QStringLiteral("t"), tipo},
          {QStringLiteral("e"), escolaBiblica ? QStringLiteral("S") : QStringLiteral("N")},
          {QStringLiteral("a"), ativa ? QStringLiteral("S") : QStringLiteral("N")}});
    return codigo;
}

// Function 0 is stored as NULL and stands for a plain student; the class tests pass a function to
// enrol a teacher.
void GraficosFixture::matricula(int equipe, int pessoa, int funcao)
{
    exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (:e, :p, :f)"),
         {{QStringLiteral("e"), equipe}, {QStringLiteral("p"), pessoa},
          {QStringLiteral("f"), funcao == 0 ? QVariant() : QVariant(funcao)}});
}

// An absence is a row too, with "N" in Presente, so the charts must look at that column and not
// just count rows.
void GraficosFixture::presenca(int equipe, int pessoa, const QDate &dia, bool presente)
{
    exec(QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, CodParticipante, Data, Presente) VALUES (:e, :p, :d, :s)"),
         {{QStringLiteral("e"), equipe}, {QStringLiteral("p"), pessoa}, {QStringLiteral("d"), data(dia)},
          {QStringLiteral("s"), presente ? QStringLiteral("S") : QStringLiteral("N")}});
}

void GraficosFixture::movimento(int pessoa, const QString &sentido, const QDate &dia, const QString &externo)
{
    // The code comes from a counter in the fixture, starting at 1, and not from the table.
    // Movements inserted by other means could therefore clash with it.
    exec(QStringLiteral("INSERT INTO Movimentacoes (Codigo, CodParticipante, Sentido, Data, Externo) "
                        "VALUES (:c, :p, :s, :d, :x)"),
         {{QStringLiteral("c"), ++m_movimento}, {QStringLiteral("p"), pessoa}, {QStringLiteral("s"), sentido},
          {QStringLiteral("d"), data(dia)}, {QStringLiteral("x"), externo}});
}

// The period is text such as "2007/01", year first and month in two digits, so that text order is
// also date order.
void GraficosFixture::valor(int pessoa, int tipo, const QString &periodo, double v)
{
    const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM ValoresXData"));
    exec(QStringLiteral("INSERT INTO ValoresXData (Codigo, CodParticipante, CodTipo, Periodo, Valor) "
                        "VALUES (:c, :p, :t, :x, :v)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("p"), pessoa}, {QStringLiteral("t"), tipo},
          {QStringLiteral("x"), periodo}, {QStringLiteral("v"), v}});
}

int GraficosFixture::addTipoQualificacao(const QString &nome)
{
    const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM TiposFuncao"));
    exec(QStringLiteral("INSERT INTO TiposFuncao (Codigo, Nome) VALUES (:c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}});
    return codigo;
}

// The type is the code returned by addTipoQualificacao(), and the code returned here is what
// qualifica() gives to a person.
int GraficosFixture::addQualificacao(const QString &nome, int tipo)
{
    const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Funcoes"));
    exec(QStringLiteral("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (:c, :n, :t)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("t"), tipo}});
    return codigo;
}

void GraficosFixture::qualifica(int pessoa, int funcao)
{
    exec(QStringLiteral("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, :f)"),
         {{QStringLiteral("p"), pessoa}, {QStringLiteral("f"), funcao}});
}
