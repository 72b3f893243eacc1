// The template-variable engine against the bare thing, in one run: a long
// template (every plain, date, flag and gendered person variable, the teams,
// qualifications, spouse and latest admission, each line repeated) resolved
// and replaced for 1,000 people, against a loop that reads the same columns
// with the same statements through sqlite3_* on a plain handle and replaces
// with QString::replace.
#include "BenchRatio.h"

#include "../tests/common/ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTransaction.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"
#include "mail/CatalogoDeVariaveis.h"
#include "mail/MotorDeVariaveis.h"
#include "mail/PessoaDaConsulta.h"
#include "mail/SubstituicaoDeVariaveis.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

constexpr int kPessoas = 1000;

// The plain columns of the template and their variables.
const QList<std::pair<QString, QString>> &colunas()
{
    // Read by both modelo(), which writes the variables into the template, and Bare::substitui(),
    // which replaces them, so a pair added here reaches both. The second item must be a column
    // name of Participantes.
    static const QList<std::pair<QString, QString>> lista = {
        {"<NomePes>", "Nome"},       {"<NomeEmailPes>", "NomeEmail"}, {"<TelefonesPes>", "Tel"},
        {"<EmailPes>", "Email100"},  {"<CidadePes>", "Cidade"},       {"<BairroPes>", "Bairro"},
        {"<UFPes>", "UF"},           {"<CEPPes>", "CEP"},             {"<PaisPes>", "Pais"},
        {"<CPFPes>", "CPF"},         {"<IdentPes>", "Ident"},         {"<NomePaiPes>", "NomeDoPai"},
        {"<NomeMaePes>", "NomeDaMae"}, {"<NaturalPes>", "Naturalidade"}, {"<RelAtuPes>", "ReligiaoAtual"}};
    return lista;
}

// Built once and returned by reference, so both benchmarks work on the same text and its
// construction is not repeated per person.
const QString &modelo()
{
    static const QString texto = [] {
        QStringList linhas;
        // Each round adds five lines, 50 in all. Every variable therefore occurs at least ten
        // times, and <ArtDefMinPes>, used twice in a round, 20 times.
        for (int vez = 0; vez < 10; ++vez) {
            QString linha;
            for (const auto &[variavel, coluna] : colunas())
                linha += variavel + u' ';
            linhas << linha
                   << QStringLiteral("Prezad<ArtDefMinPes> <IrmaoMinPes>, nascid<ArtDefMinPes> em <DataNascPes> "
                                     "(<DataExtNascPes>), ativo: <AtivoPes>.")
                   << QStringLiteral("Equipes: <EquipesPes>") << QStringLiteral("Dons: <QualifPes>")
                   << QStringLiteral("Cônjuge: <NomeConjPes>; admissão em <UltDataEntPes>.");
        }
        return linhas.join(u'\n');
    }();
    return texto;
}

// Empty until prepara() sets it; both benchmarks open the database through it, so prepara() has to
// run first.
QString g_caminho;
TMainSettings g_settings;

void prepara()
{
    // Static because QTemporaryDir removes its directory when destroyed: a plain local would
    // delete the database as soon as this function returned.
    static QTemporaryDir dir;
    g_caminho = dir.filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(g_caminho);
    JetConnection db;
    db.Open(g_caminho);
    // The tables and all rows go into one transaction, sparing SQLite a separate commit for each
    // of the several thousand inserts.
    JetTransaction::Run(db, [&db] {
        ReferenceTables::Create(db, {"Participantes", "EstadosCivis", "GrausDeInstrucao", "FormasTratamento",
                                     "Relacionamentos", "Movimentacoes", "TiposMovimento", "Equipes",
                                     "EquipesXParticipantes", "Funcoes", "ParticipanteXFuncoes", "TiposFuncao"});
        db.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, Ativa) VALUES (1, 'Coral', 'S')"));
        db.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, Ativa) VALUES (2, 'Banda', 'S')"));
        db.Execute(QStringLiteral("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (1, 'Ensino', 1)"));
        db.Execute(QStringLiteral("INSERT INTO TiposMovimento (Codigo, Nome) VALUES (1, 'Batismo')"));
        for (int i = 1; i <= kPessoas; ++i) {
            // One set of values serves all the inserts for this person, though most use only some
            // of the keys. Person 2 gets 'F' and 3 March 1952.
            const QVariantMap p = {{"c", i}, {"nome", QStringLiteral("Pessoa número %1").arg(i)},
                                   {"sexo", i % 2 ? "M" : "F"}, {"nasc", QDate(1950 + i % 60, 1 + i % 12, 1 + i % 28)}};
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, NomeEmail, Tel, Email100, Cidade, Bairro, UF, "
                                      "CEP, Pais, CPF, Ident, NomeDoPai, NomeDaMae, Naturalidade, ReligiaoAtual, Sexo, "
                                      "TipoPessoa, Ativo, DataNasc, EstadoCivil) VALUES (:c, :nome, 'Nome', '5555-0000', "
                                      "'p@exemplo.org', 'São Paulo', 'Sé', 'SP', '01001-000', 'Brasil', '123', '456', "
                                      "'Pai', 'Mãe', 'Santos', 'Evangélica', :sexo, 'F', 'S', :nasc, 1)"),
                       p);
            // Odd codes go to team 2 and even codes to team 1, so everybody is in exactly one
            // team.
            db.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1 + :c % 2, :c)"), p);
            db.Execute(QStringLiteral("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:c, 1)"), p);
            // The admission takes the person's birth date, so the result varies from person to
            // person without a further value.
            db.Execute(QStringLiteral("INSERT INTO Movimentacoes (CodParticipante, CodTipoMov, Data, Sentido) "
                                      "VALUES (:c, 1, :nasc, 'A')"),
                       p);
            // Couples are 1 and 2, 3 and 4, and so on, 500 in all. The row waits for the even code
            // so that both people already exist. Type 8 is the one the conjuge statement selects.
            if (i % 2 == 0)
                db.Execute(QStringLiteral("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) "
                                          "VALUES (:c - 1, :c, 8)"),
                           p);
        }
    });
}

void BM_PeloMotor(benchmark::State &state)
{
    JetConnection db;
    db.Open(g_caminho);
    ScriptedMessageService messages;
    FixedClock relogio;
    // Worked out once outside the timed loop, since the template is the same for everybody.
    const QStringList usadas = CatalogoDeVariaveis::EmUso({modelo()});
    qsizetype total = 0;
    for (auto _ : state) {
        // A new engine for each iteration, so nothing the object itself holds carries over from
        // the previous pass over the 1,000 people.
        MotorDeVariaveis motor(db, g_settings, messages, relogio);
        for (int i = 1; i <= kPessoas; ++i) {
            const PessoaDaConsulta pessoa = PessoaDaConsulta::Le(db, g_settings, i, QStringLiteral("F"));
            // The engine receives the address of a local of this turn, so the substitution has to
            // happen before the turn ends, and each person must be set anew.
            motor.SetPessoa(&pessoa);
            // Adding up the lengths gives the results a use, which together with DoNotOptimize
            // keeps the work from being discarded.
            total += SubstituicaoDeVariaveis::Substitui(motor, usadas, {QString(), modelo()}, false).corpo.size();
        }
    }
    benchmark::DoNotOptimize(total);
}

// The same statements on a plain handle, one prepared statement each.
struct Bare
{
    // The order matters: the handle is opened first, then the functions are registered, then the
    // statements prepared, because SQLite resolves function names while preparing.
    explicit Bare(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        JetFunctions::registerAll(db);
        // Left joins keep the person's row when a lookup code is empty, as CodIgreja is here. With
        // inner joins no row would come back, and substitui() would leave the personal variables
        // in the text unreplaced.
        prepara(&pessoa, "SELECT P.*, I.Nome, C.Nome, E.Nome, G.Nome, F.Abrev FROM ((((Participantes AS P "
                         "LEFT JOIN Participantes AS I ON I.Codigo = P.CodIgreja) LEFT JOIN Participantes AS C "
                         "ON C.Codigo = P.ContFamiliar) LEFT JOIN EstadosCivis AS E ON E.Codigo = P.EstadoCivil) "
                         "LEFT JOIN GrausDeInstrucao AS G ON G.Codigo = P.CodNivelInstrucao) "
                         "LEFT JOIN FormasTratamento AS F ON F.Codigo = P.FormaTratamento WHERE P.Codigo = ?");
        prepara(&equipes, "SELECT DISTINCT E.Nome FROM Equipes AS E INNER JOIN EquipesXParticipantes AS X "
                          "ON X.CodEquipe = E.Codigo WHERE X.CodParticipante = ? AND E.Ativa = 'S' ORDER BY E.Nome");
        prepara(&qualif, "SELECT F.Nome FROM (Funcoes AS F INNER JOIN ParticipanteXFuncoes AS X ON X.CodFuncao = F.Codigo) "
                         "LEFT JOIN TiposFuncao AS T ON T.Codigo = F.TipoFuncao WHERE X.CodParticipante = ? ORDER BY F.Nome");
        // A couple is stored once, in either direction, so the CASE picks the other side: for the
        // row (1, 2), person 1 gets 2 and person 2 gets 1. ?1 appears several times but is bound
        // once.
        prepara(&conjuge, "SELECT P.Nome, P.DataNasc FROM Relacionamentos AS R INNER JOIN Participantes AS P "
                          "ON P.Codigo = CASE WHEN R.CodOrigem = ?1 THEN R.CodDestino ELSE R.CodOrigem END "
                          "WHERE R.CodTipoRelacionamento = 8 AND (R.CodOrigem = ?1 OR R.CodDestino = ?1)");
        // An aggregate without GROUP BY yields one row even when nothing matches. Its null is read
        // as an empty string, which data() passes on as empty.
        prepara(&admissao, "SELECT Max(Data) FROM Movimentacoes WHERE CodParticipante = ? AND Sentido = 'A'");
    }
    // Statements go before the handle: sqlite3_close refuses to close a connection that still has
    // unfinalized statements. Finalizing a null pointer does nothing.
    ~Bare()
    {
        for (sqlite3_stmt *s : {pessoa, equipes, qualif, conjuge, admissao})
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    // A length of -1 reads the text up to its terminating zero. The persistent flag tells SQLite
    // that the statement will be kept and reused many times.
    void prepara(sqlite3_stmt **s, const char *sql) { sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, s, nullptr); }

    // Copies the text, which matters because SQLite's pointer lasts only until the next step or
    // reset. A null column gives an empty string.
    static QString texto(sqlite3_stmt *s, int c)
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
    }
    // Picks the parts by position, so it needs text that starts as yyyy-mm-dd: 1963-02-14 becomes
    // 14/02/1963. Empty input stays empty.
    static QString data(const QString &iso) { return iso.isEmpty() ? QString() : iso.mid(8, 2) + u'/' + iso.mid(5, 2) + u'/' + iso.left(4); }

    // Names are separated by a comma, a space and a line break, and the list ends in a line break:
    // Banda and Coral would give "Banda, \nCoral\n". Without rows the result is empty, with no
    // line break either.
    QString lista(sqlite3_stmt *s, int codigo)
    {
        sqlite3_bind_int(s, 1, codigo);
        QStringList linhas;
        while (sqlite3_step(s) == SQLITE_ROW)
            linhas << texto(s, 0);
        // Leaves the statement ready for the next person's bind, which would fail on one already
        // stepped.
        sqlite3_reset(s);
        return linhas.isEmpty() ? QString() : linhas.join(QStringLiteral(", \n")) + u'\n';
    }
    QString primeiro(sqlite3_stmt *s, int codigo)
    {
        sqlite3_bind_int(s, 1, codigo);
        // The value is copied before the reset, which invalidates the column text. Further rows
        // are ignored.
        const QString valor = sqlite3_step(s) == SQLITE_ROW ? texto(s, 0) : QString();
        sqlite3_reset(s);
        return valor;
    }

    QString substitui(int codigo)
    {
        // A copy that shares its data with the template until the first replacement, which
        // detaches it; the template itself stays intact for the next person.
        QString saida = modelo();
        sqlite3_bind_int(pessoa, 1, codigo);
        if (sqlite3_step(pessoa) == SQLITE_ROW) {
            QHash<QString, int> indice;
            for (int c = 0; c < sqlite3_column_count(pessoa); ++c)
                indice.insert(QString::fromUtf8(sqlite3_column_name(pessoa, c)), c);
            for (const auto &[variavel, coluna] : colunas())
                saida.replace(variavel, texto(pessoa, indice.value(coluna)));
            const bool homem = texto(pessoa, indice.value(QStringLiteral("Sexo"))) == u"M";
            const QString nascimento = texto(pessoa, indice.value(QStringLiteral("DataNasc")));
            saida.replace(QStringLiteral("<ArtDefMinPes>"), homem ? QStringLiteral("o") : QStringLiteral("a"));
            saida.replace(QStringLiteral("<IrmaoMinPes>"), homem ? QStringLiteral("irmão") : QStringLiteral("irmã"));
            saida.replace(QStringLiteral("<DataNascPes>"), data(nascimento));
            saida.replace(QStringLiteral("<DataExtNascPes>"), data(nascimento));
            // Anything other than 'S', an empty value included, reads as "Não".
            saida.replace(QStringLiteral("<AtivoPes>"),
                          texto(pessoa, indice.value(QStringLiteral("Ativo"))) == u"S" ? QStringLiteral("Sim")
                                                                                         : QStringLiteral("Não"));
        }
        // Placed after the last read of the person's columns and outside the if, so the statement
        // is also reset when no row was found.
        sqlite3_reset(pessoa);
        saida.replace(QStringLiteral("<EquipesPes>"), lista(equipes, codigo));
        saida.replace(QStringLiteral("<QualifPes>"), lista(qualif, codigo));
        saida.replace(QStringLiteral("<NomeConjPes>"), primeiro(conjuge, codigo));
        saida.replace(QStringLiteral("<UltDataEntPes>"), data(primeiro(admissao, codigo)));
        return saida;
    }

    sqlite3 *db = nullptr;
    sqlite3_stmt *pessoa = nullptr, *equipes = nullptr, *qualif = nullptr, *conjuge = nullptr, *admissao = nullptr;
};

void BM_Bare(benchmark::State &state)
{
    // Opening and preparing happen outside the timed loop, so the iterations measure only binding,
    // stepping and replacing.
    Bare bare(g_caminho);
    qsizetype total = 0;
    for (auto _ : state) {
        for (int i = 1; i <= kPessoas; ++i)
            total += bare.substitui(i).size();
    }
    benchmark::DoNotOptimize(total);
}

BENCHMARK(BM_PeloMotor)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_Bare)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // prepara is handed over to be run, since neither benchmark creates the database. The BM_
    // strings must match the functions registered above.
    return BenchRatio::Run(argc, argv, prepara,
                           {{"a long template resolved and replaced for 1,000 people", "BM_PeloMotor", "BM_Bare",
                             "the same statements with sqlite3_* on a plain handle and QString::replace", 2.0, "ms"}});
}
