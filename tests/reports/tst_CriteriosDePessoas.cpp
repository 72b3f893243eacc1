/*
 * Runs the people criteria down two paths and expects the same people from both.
 * MontaWhereSQLPessoas turns a criteria object into SQL with bound values, which lista executes on
 * a test database; AceitaParticipante judges the same people one by one as in-memory records. Both
 * paths start from kPessoas, inserted once by initTestCase and only read by the tests after that.
 * The remaining tests check how the condition joins a base statement, that values stay out of the
 * SQL text, and the edges of the birthday period and the age band.
 */
#include "BancoDeTeste.h"

#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"
#include "reports/CriteriosDePessoas.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

using C = CriteriosDePessoas;

// One person of the test data, the common source of the inserted row and of the record, so the two
// paths can't drift apart.
struct Pessoa
{
    int codigo;
    const char *nome, *tipo, *vinculo, *sexo, *ativo, *cidade, *rua, *congrega;
    // 0 means no church and is stored as NULL; José's 10 is the Codigo of the church in the last
    // row.
    int igreja;
    // A default QDate is invalid. It stands for an unknown birth date, or for a person who is
    // alive.
    QDate nascimento, falecimento;
    // nullptr is stored as NULL, which is what makes José the answer to the case without e-mail.
    const char *email;
};

// Ana and José are active members, Bia an inactive congregant, Caio a
// member who died, and one church. The choir (1) has Ana (without
// function) and José (a singer); its youth group (2), below it, has Bia.
const Pessoa kPessoas[] = {
    {1, "Ana Lima", "F", "M", "F", "S", "São Paulo", "Rua das Flores", "L", 0, {1990, 12, 25}, {}, "ana@lima.org"},
    {2, "José Álvares", "F", "M", "M", "S", "Niterói", "Av. Brasil", "I", 10, {2008, 3, 10}, {}, nullptr},
    {3, "Bia Rocha", "F", "C", "F", "N", "SÃO PAULO", "Rua Augusta", "N", 0, {1995, 3, 11}, {}, "bia@rocha.org"},
    {4, "Caio Neves", "F", "M", "M", "S", "Niterói", "Rua do Sol", "L", 0, {2000, 2, 29}, {2020, 5, 1}, nullptr},
    {10, "Igreja Filadélfia", "J", "I", "", "S", "Niterói", "Rua da Paz", "", 0, {}, {}, "fila@del.org"},
};

// One choice of criteria and the people it must give. escolhe receives a new object, so it sets
// only what differs from the defaults.
struct Caso
{
    const char *nome;
    std::function<void(C &)> escolhe;
    // Must be in ascending order of name, because both results are sorted and then compared
    // element by element.
    QStringList sql;       // the names the statement lists
    bool tambemNoRegistro; // the record test knows the criterion and agrees
};

// The list is built on the first call and kept, so the index in a data row and the reference taken
// by criterio stay valid for the whole run.
const QList<Caso> &casos()
{
    // The name cases fix the matching rules. "JOSÉ" finds José, so case is ignored on accented
    // letters too, but "Jose" does not, so the accent counts. "álv" finds nobody because the
    // search is at the start of the name unless NomeNoInicio is turned off, and José Álvares has
    // it only in the middle. A name of blanks filters nothing.
    static const QList<Caso> c = {
        {"nada escolhido: membros ativos e vivos", [](C &) {}, {"Ana Lima", "José Álvares"}, true},
        {"pessoa jurídica", [](C &c) { c.OpcoesFisJur = "J"; c.OpcoesVinculos = "AXIRSGKYZPWH"; }, {"Igreja Filadélfia"}, true},
        {"congregados ativos e não", [](C &c) { c.OpcoesVinculos = "C"; c.OpcoesAtividade = "SN"; }, {"Bia Rocha"}, true},
        {"homens", [](C &c) { c.OpcoesSexo = "M"; }, {"José Álvares"}, true},
        {"só falecidos", [](C &c) { c.OpcoesVivoOuNao = "N"; }, {"Caio Neves"}, true},
        {"vivos e falecidos", [](C &c) { c.OpcoesVivoOuNao = "SN"; }, {"Ana Lima", "Caio Neves", "José Álvares"}, true},
        {"cidade sem caixa", [](C &c) { c.Cidade.valor = "são paulo"; c.OpcoesAtividade = "SN"; }, {"Ana Lima", "Bia Rocha"}, true},
        {"cidade diferente", [](C &c) { c.Cidade = {"São Paulo", true}; }, {"José Álvares"}, true},
        {"parte da rua", [](C &c) { c.LogradouroInteiro = false; c.Logradouro.valor = "FLORES"; }, {"Ana Lima"}, true},
        {"rua inteira", [](C &c) { c.Logradouro.valor = "av. brasil"; }, {"José Álvares"}, true},
        {"nome com maiúsculas acentuadas", [](C &c) { c.NomeContem = true; c.NomeNoInicio = false; c.Nome = "JOSÉ"; },
         {"José Álvares"}, false},
        {"nome no início", [](C &c) { c.NomeContem = true; c.Nome = "álv"; }, {}, false},
        {"nome sem o acento não acha", [](C &c) { c.NomeContem = true; c.Nome = "Jose"; }, {}, false},
        {"nome só de brancos", [](C &c) { c.NomeContem = true; c.Nome = "   "; }, {"Ana Lima", "José Álvares"}, false},
        {"sem e-mail", [](C &c) { c.NaoPossuiEmail = true; }, {"José Álvares"}, false},
        {"na congregação escolhida", [](C &c) { c.CongregaTodos = false; c.CongregaCongregacao = true; c.Igreja = 10; },
         {"José Álvares"}, false},
        {"localmente ou em nenhum lugar",
         [](C &c) { c.CongregaTodos = false; c.CongregaLocal = c.CongregaNenhumLocal = true; c.OpcoesAtividade = "SN"; },
         {"Ana Lima", "Bia Rocha"}, false},
        {"da equipe", [](C &c) { c.Equipe = 1; }, {"Ana Lima", "José Álvares"}, true},
        {"a partir da equipe, com as filhas",
         [](C &c) { c.EquipeInicial = 1; c.IncluiEquipesFilhas = true; c.EquipesAbaixo = {1, 2}; c.OpcoesAtividade = "SN"; },
         {"Ana Lima", "Bia Rocha", "José Álvares"}, false},
        {"a partir da equipe, só sem função",
         [](C &c) {
             // Teams 1 and 2 together hold Ana, José and Bia. José has a function in team 1, so
             // turning PessoasComFuncao off removes him and leaves the other two.
             c.EquipeInicial = 1; c.IncluiEquipesFilhas = true; c.EquipesAbaixo = {1, 2};
             // Bia is inactive. Without "SN" she would be missing for that reason, and the case
             // would no longer show that the team below was searched.
             c.OpcoesAtividade = "SN"; c.PessoasComFuncao = false;
         },
         {"Ana Lima", "Bia Rocha"}, false},
        {"a partir da equipe, sem as filhas", [](C &c) { c.EquipeInicial = 1; c.OpcoesAtividade = "SN"; },
         {"Ana Lima", "José Álvares"}, false},
        {"equipe sem filhas na árvore: ninguém",
         [](C &c) { c.EquipeInicial = 1; c.IncluiEquipesFilhas = true; }, {}, false},
        {"uma pessoa passa por cima de tudo", [](C &c) { c.PessoaMarcada = true; c.Pessoa = 3; c.OpcoesSexo = "M"; },
         {"Bia Rocha"}, true},
    };
    return c;
}

// The people, the teams and their members.
class Banco : public BancoDeTeste
{
public:
    // Names the three tables that initTestCase fills and the criteria read.
    Banco() { Cria({QStringLiteral("Participantes"), QStringLiteral("Equipes"), QStringLiteral("EquipesXParticipantes")}); }
};

} // namespace

// The people criteria as headless builders: each criterion to its bound
// condition and to the record test, the birthday periods and the age bands.
class TstCriteriosDePessoas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void criterio_data();
    void criterio();
    void valoresSempreLigados();
    void semVinculoMarcado();
    void baseComWhere();
    void periodoDeAniversario_data();
    void periodoDeAniversario();
    void idade_data();
    void idade();

private:
    QStringList lista(const C &c);
    static C::Registro registro(const Pessoa &p);

    std::unique_ptr<Banco> m_f;
};

// Runs once before the tests. Absent data goes in as NULL and not as an empty string or zero: the
// sex of the church, the church code 0, the invalid dates and the null e-mails.
void TstCriteriosDePessoas::initTestCase()
{
    m_f = std::make_unique<Banco>();
    for (const Pessoa &p : kPessoas) {
        m_f->exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Sexo, Ativo, Cidade, "
                                 "EnderecoCompleto, Congrega, CodIgreja, DataNasc, DataFalec, EMail100) VALUES "
                                 "(:c, :n, :t, :v, :s, :a, :ci, :r, :cg, :i, :dn, :df, :e)"),
                  {{"c", p.codigo}, {"n", QString::fromUtf8(p.nome)}, {"t", p.tipo}, {"v", p.vinculo},
                   {"s", *p.sexo ? QVariant(p.sexo) : QVariant()}, {"a", p.ativo}, {"ci", QString::fromUtf8(p.cidade)},
                   {"r", QString::fromUtf8(p.rua)}, {"cg", p.congrega}, {"i", p.igreja ? QVariant(p.igreja) : QVariant()},
                   {"dn", p.nascimento.isValid() ? QVariant(StoredDate::wallClock(p.nascimento)) : QVariant()},
                   {"df", p.falecimento.isValid() ? QVariant(StoredDate::wallClock(p.falecimento)) : QVariant()},
                   {"e", p.email ? QVariant(p.email) : QVariant()}});
    }
    // The parent link in the table does not widen a search by itself. The case with
    // IncluiEquipesFilhas on and EquipesAbaixo empty expects nobody, so whoever fills the criteria
    // has to supply the codes of the teams.
    m_f->exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, CodEquipePai) VALUES (1, 'Coral', 0), (2, 'Jovens', 1)"));
    // José (2) is the only member with a CodFuncao; the NULL of Ana and Bia means without
    // function.
    m_f->exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES "
                             "(1, 1, NULL), (1, 2, 5), (2, 3, NULL)"));
}

// Appends the criteria to a one-column select and returns the names found. The ORDER BY gives the
// comparison a fixed order.
QStringList TstCriteriosDePessoas::lista(const C &c)
{
    const C::Sql sql = c.MontaWhereSQLPessoas(QStringLiteral("SELECT Participantes.Nome FROM Participantes"), QString(),
                                              QStringLiteral("ORDER BY Participantes.Nome"));
    // The text holds only placeholders, so the values have to travel with it to the query.
    const JetRecordset rs = m_f->db().Query(sql.texto, sql.valores);
    QStringList nomes;
    for (int r = 0; r < rs.RecordCount(); ++r)
        nomes << rs.text(r, 0);
    return nomes;
}

// Builds the input of the record test. Name, e-mail, Congrega and church code are not copied, and
// the cases that filter on them have tambemNoRegistro off.
C::Registro TstCriteriosDePessoas::registro(const Pessoa &p)
{
    C::Registro r;
    r.Codigo = p.codigo;
    r.TipoPessoa = p.tipo;
    r.CodVinculo = p.vinculo;
    r.Sexo = p.sexo;
    r.Ativo = p.ativo;
    r.Cidade = QString::fromUtf8(p.cidade);
    r.EnderecoCompleto = QString::fromUtf8(p.rua);
    r.DataNasc = p.nascimento;
    r.DataFalec = p.falecimento;
    return r;
}

// Each row carries just an index into casos(), since a struct holding a std::function is not a
// type QFETCH knows without registration.
void TstCriteriosDePessoas::criterio_data()
{
    QTest::addColumn<int>("caso");
    for (int i = 0; i < casos().size(); ++i)
        QTest::newRow(casos().at(i).nome) << i;
}

// Checks the SQL first and then, where the case allows it, the record test against the same
// expected names.
void TstCriteriosDePessoas::criterio()
{
    QFETCH(int, caso);
    const Caso &k = casos().at(caso);
    C c;
    k.escolhe(c);
    QCOMPARE(lista(c), k.sql);
    if (!k.tambemNoRegistro)
        return;
    // Answers the membership question from the table the SQL reads, so both paths see the same
    // teams. For team 1 it is true for Ana and José and false for Bia.
    const auto membro = [this](int pessoa, int equipe) {
        return m_f->count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodParticipante = :p AND CodEquipe = :e"),
                          {{"p", pessoa}, {"e", equipe}}) > 0;
    };
    QStringList aceitos;
    for (const Pessoa &p : kPessoas)
        if (c.AceitaParticipante(registro(p), m_f->agora.date(), membro))
            aceitos << QString::fromUtf8(p.nome);
    // The loop follows the order of kPessoas. With the living and the dead chosen it collects Ana,
    // José, Caio, and the sort turns that into the expected Ana, Caio, José.
    aceitos.sort(Qt::CaseInsensitive);
    QCOMPARE(aceitos, k.sql);
}

// Fills several criteria with recognisable values and shows that none of them reaches the
// statement as text.
void TstCriteriosDePessoas::valoresSempreLigados()
{
    C c;
    c.NomeContem = true;
    c.Nome = QStringLiteral("O'Brien");
    c.Cidade.valor = QStringLiteral("São Paulo");
    c.Equipe = 7;
    c.CongregaTodos = false;
    c.CongregaIgreja = true;
    c.Igreja = 10;
    const C::Sql sql = c.MontaWhereSQLPessoas(QStringLiteral("SELECT Nome FROM Participantes"), QString(), QString());
    // Placeholders are named :cp plus a number. They are removed first, or a name such as :cp7
    // would be mistaken for the team code 7.
    const QString semNomes = QString(sql.texto).remove(QRegularExpression(QStringLiteral(":cp\\d+")));
    // The two quoted letters extend the check from typed text and codes to the option letters.
    for (const char *valor : {"O'Brien", "São Paulo", "7", "10", "'M'", "'J'"})
        QVERIFY2(!semNomes.contains(QString::fromUtf8(valor)), valor);
    // The % of the search at the start of the name belongs to the bound value, not to the
    // statement.
    QVERIFY(sql.valores.values().contains(QStringLiteral("O'Brien%")));
    QVERIFY(sql.valores.values().contains(10));
    // The quote of a name is a value, not the end of a string.
    QCOMPARE(lista(c), QStringList());
}

void TstCriteriosDePessoas::semVinculoMarcado()
{
    C c;
    c.OpcoesVinculos.clear();
    // No bond ticked adds no condition, while the record test refuses every physical person.
    QCOMPARE(lista(c), (QStringList{"Ana Lima", "José Álvares"}));
    // Ana passes with the default bonds, as the first case shows, so her refusal here comes from
    // the empty option alone. No team is chosen, hence the empty membership function.
    QVERIFY(!c.AceitaParticipante(registro(kPessoas[0]), m_f->agora.date(), {}));
}

// Checks how the condition is attached to a Base with and without a condition of its own, and
// where the extra condition and the ordering go.
void TstCriteriosDePessoas::baseComWhere()
{
    const C c;
    const QString base = QStringLiteral("SELECT Nome FROM Participantes Where Codigo > 0");
    const QString sql = c.MontaWhereSQLPessoas(base, QStringLiteral(" AND 2 = 2"), QStringLiteral("ORDER BY Nome")).texto;
    // The Base already has its Where, so the criteria continue it with AND; a second Where would
    // be invalid SQL.
    QVERIFY(sql.startsWith(base + QStringLiteral(" AND ")));
    QVERIFY(!sql.contains(QStringLiteral("(1 = 1)")));
    // The extra condition brings its own AND and comes after the criteria, and the ordering closes
    // the statement.
    QVERIFY(sql.endsWith(QStringLiteral(" AND 2 = 2 ORDER BY Nome")));
    // Without a Where in the Base, a neutral condition opens one, so that whatever follows can
    // begin with AND.
    QVERIFY(C().MontaWhereSQLPessoas(QStringLiteral("SELECT Nome FROM Participantes"), {}, {}).texto.contains(
        QStringLiteral(" Where (1 = 1) ")));
    // A Base whose condition is written in capitals gets none either.
    QVERIFY(!C().MontaWhereSQLPessoas(QStringLiteral("SELECT Nome FROM Participantes P WHERE P.TipoPessoa = 'F'"), {}, {})
                 .texto.contains(QStringLiteral("(1 = 1)")));
}

void TstCriteriosDePessoas::periodoDeAniversario_data()
{
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fim");
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<bool>("aceita");
    // The range crosses the new year, so month and day can't simply be compared with both ends: 25
    // December falls in it in 2026 and 5 January in 2027.
    const QDate dez20(2026, 12, 20), jan10(2027, 1, 10);
    QTest::newRow("virada: 25 de dezembro") << dez20 << jan10 << QDate(1980, 12, 25) << true;
    QTest::newRow("virada: 5 de janeiro") << dez20 << jan10 << QDate(1980, 1, 5) << true;
    QTest::newRow("virada: o último dia") << dez20 << jan10 << QDate(1980, 1, 10) << true;
    QTest::newRow("virada: o dia seguinte") << dez20 << jan10 << QDate(1980, 1, 11) << false;
    QTest::newRow("virada: 15 de janeiro") << dez20 << jan10 << QDate(1980, 1, 15) << false;
    QTest::newRow("virada: véspera do início") << dez20 << jan10 << QDate(1980, 12, 19) << false;
    QTest::newRow("29/02 em ano comum cai em 28/02") << QDate(2027, 2, 1) << QDate(2027, 2, 28) << QDate(2000, 2, 29) << true;
    QTest::newRow("29/02 em ano comum não cai em março") << QDate(2027, 3, 1) << QDate(2027, 3, 31) << QDate(2000, 2, 29) << false;
    // 2028 is a leap year, so the birthday stays on 29 February, one day past the end of this
    // range.
    QTest::newRow("29/02 em ano bissexto fica em 29/02") << QDate(2028, 2, 1) << QDate(2028, 2, 28) << QDate(2000, 2, 29) << false;
    QTest::newRow("29/02 no bissexto inteiro") << QDate(2028, 2, 1) << QDate(2028, 2, 29) << QDate(2000, 2, 29) << true;
    // The 2026 birthday is long past when the range starts; the 2027 one, moved to 28 February, is
    // inside.
    QTest::newRow("29/02 na virada para ano comum") << QDate(2026, 12, 1) << QDate(2027, 3, 1) << QDate(2000, 2, 29) << true;
    // An inverted range accepts nobody; it is not read as one that wraps around the year.
    QTest::newRow("fim antes do início") << jan10 << dez20 << QDate(1980, 1, 1) << false;
    // A range longer than a year contains every birthday, here 1 June 2027.
    QTest::newRow("mais de um ano") << dez20 << QDate(2028, 1, 5) << QDate(1980, 6, 1) << true;
    QTest::newRow("sem data de nascimento") << dez20 << jan10 << QDate() << false;
}

void TstCriteriosDePessoas::periodoDeAniversario()
{
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    QFETCH(QDate, nascimento);
    QFETCH(bool, aceita);
    QCOMPARE(C::AceitaPeriodoAniv(true, nascimento, StoredDate::wallClock(inicio), PeriodoDeAniversario::FimDoDia(fim)), aceita);
    // With the filter off the same input must be accepted, even an inverted range or a missing
    // birth date.
    QVERIFY(C::AceitaPeriodoAniv(false, nascimento, StoredDate::wallClock(inicio), PeriodoDeAniversario::FimDoDia(fim)));
}

void TstCriteriosDePessoas::idade_data()
{
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<bool>("aceita");
    // Today is 10/03/2026; the band is 18 to 30, both inclusive.
    QTest::newRow("18 hoje") << QDate(2008, 3, 10) << true;
    QTest::newRow("18 amanhã") << QDate(2008, 3, 11) << false;
    // Turns 31 tomorrow, so is still 30 and inside the upper limit.
    QTest::newRow("30 e quase 31") << QDate(1995, 3, 11) << true;
    QTest::newRow("31 hoje") << QDate(1995, 3, 10) << false;
    // Whether the birthday counts as 28 February or 1 March in 2026, it is past by 10 March, so
    // the age is 18.
    QTest::newRow("29/02, 18 anos em ano comum") << QDate(2008, 2, 29) << true;
    QTest::newRow("sem nascimento") << QDate() << false;
}

// Tests the age function alone and then inside the whole record test, to show that the criteria
// pass the limits and the date on to it.
void TstCriteriosDePessoas::idade()
{
    QFETCH(QDate, nascimento);
    QFETCH(bool, aceita);
    const QDate hoje(2026, 3, 10);
    QCOMPARE(C::AceitaIdade(true, nascimento, 18, 30, hoje), aceita);
    QVERIFY(C::AceitaIdade(false, nascimento, 18, 30, hoje));
    C c;
    c.FiltraFaixa = true;
    c.IdadeInicial = 18;
    c.IdadeFinal = 30;
    // Ana meets the default criteria, so with only her birth date replaced the answer depends on
    // the age alone.
    C::Registro r = registro(kPessoas[0]);
    r.DataNasc = nascimento;
    QCOMPARE(c.AceitaParticipante(r, hoje, {}), aceita);
}

// No widget is created here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TstCriteriosDePessoas)
#include "tst_CriteriosDePessoas.moc"
