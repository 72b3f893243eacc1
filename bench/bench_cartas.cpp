// The letters against the bare thing, in one run: 500 letters from a
// one-page template (the name, the address, the city, the state, the postal
// code, the birth date and the gendered article, a page of formatted text
// around them), each filled by the template engine through our RTF layer and
// saved under its own name in the working folder, against a loop that reads
// the same columns through sqlite3_* on a plain handle and, per person,
// copies the template file, reads the copy, replaces the same texts in its
// bytes and writes it back.
#include "BenchRatio.h"

#include "../tests/common/ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/JetTransaction.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"
#include "mail/ValoresDaMensagem.h"
#include "mail/VariaveisDoGerenciador.h"
#include "reports/cartas/GeracaoDeCartas.h"
#include "reports/cartas/ModeloDeCarta.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <filesystem>

namespace {

constexpr int kCartas = 500;

const QList<std::pair<QByteArray, const char *>> &variaveis()
{
    static const QList<std::pair<QByteArray, const char *>> lista = {
        {"<NomePes>", "Nome"},  {"<EnderecoPes>", "EnderecoCompleto"}, {"<CidadePes>", "Cidade"},
        {"<UFPes>", "UF"},      {"<CEPPes>", "CEP"},                  {"<DataNascPes>", "DataNasc"},
        {"<ArtDefMinPes>", "Sexo"}};
    return lista;
}

// A page as a word processor writes it: a bold salutation, the address
// block, and paragraphs of text with the variables among them.
QByteArray modelo()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}\n"
                     "\\pard\\f0\\fs24 {\\b Querid<ArtDefMinPes> <NomePes>},\\par\n"
                     "\\pard <EnderecoPes>\\par <CidadePes> - <UFPes>\\par CEP <CEPPes>\\par\\par\n";
    for (int p = 0; p < 12; ++p)
        rtf += "\\pard\\qj\\f1 Neste dia em que voc\\'ea, nascid<ArtDefMinPes> em <DataNascPes>, completa mais um ano "
               "de vida, a igreja se alegra e agradece a Deus pela sua presen\\'e7a entre n\\'f3s. {\\i Que o Senhor "
               "o aben\\'e7oe e o guarde.}\\par\n";
    rtf += "\\pard\\qr Com carinho, a igreja.\\par\n}\n";
    return rtf;
}

QTemporaryDir g_dir;
QString g_banco;
QString g_modelo;
TMainSettings g_settings;

void prepara()
{
    g_banco = g_dir.filePath(QStringLiteral("Quorvelle.mdb"));
    g_modelo = g_dir.filePath(QStringLiteral("Aniversario.rtf"));
    QFile arquivo(g_modelo);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write(modelo());
    arquivo.close();
    JetConnection::CreateDatabase(g_banco);
    JetConnection db;
    db.Open(g_banco);
    JetTransaction::Run(db, [&db] {
        ReferenceTables::Create(db, {"Participantes", "EstadosCivis", "GrausDeInstrucao", "FormasTratamento"});
        for (int i = 1; i <= kCartas; ++i)
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, EnderecoCompleto, Cidade, UF, CEP, Sexo, "
                                      "TipoPessoa, Ativo, DataNasc) VALUES (:c, :nome, 'Rua das Flores, 12', 'Campinas', "
                                      "'SP', '13010-000', :sexo, 'F', 'S', :nasc)"),
                       {{"c", i}, {"nome", QStringLiteral("Pessoa número %1").arg(i)}, {"sexo", i % 2 ? "M" : "F"},
                        {"nasc", QDate(1950 + i % 60, 1 + i % 12, 1 + i % 28)}});
    });
}

// A working folder of its own for each run.
QString pastaNova(const char *nome, int vez)
{
    const QString pasta = g_dir.filePath(QStringLiteral("%1%2").arg(QLatin1String(nome)).arg(vez));
    QDir().mkpath(pasta);
    return pasta;
}

void BM_Cartas(benchmark::State &state)
{
    JetConnection db;
    db.Open(g_banco);
    ScriptedMessageService messages;
    FixedClock relogio;
    const ValoresDaMensagem valores;
    VariaveisDoGerenciador cartas({db, g_settings, messages, relogio, [&valores]() -> const ValoresDaMensagem & { return valores; }, {}});
    int vez = 0;
    for (auto _ : state) {
        const QString pasta = pastaNova("nossas", vez++);
        QFile arquivo(g_modelo);
        arquivo.open(QIODevice::ReadOnly);
        ModeloDeCarta modelo;
        modelo.Le(arquivo.readAll(), nullptr);
        modelo.Prepara(cartas.EmUso(modelo.TextoSimples()));
        const JetRecordset pessoas =
            db.Query(cartas.ConsultaDePessoas() + QStringLiteral("WHERE P.TipoPessoa = 'F' ORDER BY P.Nome"));
        QList<int> linhas;
        for (int r = 0; r < pessoas.RecordCount(); ++r)
            linhas << r;
        const GeracaoDeCartas::Contexto ctx{cartas, modelo, g_modelo, pasta,
                                            [] { return QDateTime(QDate(2027, 1, 5), QTime(9, 3, 7)); }};
        const GeracaoDeCartas::Resultado r = GeracaoDeCartas::Executa(ctx, pessoas, linhas, {true, false, false});
        if (r.arquivos.size() != kCartas)
            state.SkipWithError("as cartas não foram todas gravadas");
        state.PauseTiming();
        QDir(pasta).removeRecursively();
        state.ResumeTiming();
    }
}

// The bare loop: the same columns on a plain handle; per person a copy of
// the template file, read back, its texts replaced in the bytes, written.
void BM_CopiaESubstitui(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(g_banco).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    JetFunctions::registerAll(db);
    sqlite3_stmt *consulta = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT Nome, EnderecoCompleto, Cidade, UF, CEP, DataNasc, Sexo FROM Participantes "
                       "WHERE TipoPessoa = 'F' ORDER BY Nome",
                       -1, &consulta, nullptr);
    int vez = 0;
    for (auto _ : state) {
        const QString pasta = pastaNova("nuas", vez++);
        int feitas = 0;
        while (sqlite3_step(consulta) == SQLITE_ROW) {
            const auto coluna = [consulta](int c) {
                return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(consulta, c)), sqlite3_column_bytes(consulta, c));
            };
            const QString caminho = pasta + QStringLiteral("/Aniversario_%1.rtf").arg(++feitas);
            std::filesystem::copy_file(QFile::encodeName(g_modelo).toStdString(), QFile::encodeName(caminho).toStdString());
            QFile copia(caminho);
            copia.open(QIODevice::ReadOnly);
            QByteArray bytes = copia.readAll();
            copia.close();
            for (int c = 0; c < variaveis().size(); ++c) {
                QByteArray valor = coluna(c);
                if (c == 5)
                    valor = valor.mid(8, 2) + '/' + valor.mid(5, 2) + '/' + valor.left(4);
                else if (c == 6)
                    valor = valor == "M" ? "o" : "a";
                bytes.replace(variaveis().at(c).first, valor);
            }
            copia.open(QIODevice::WriteOnly | QIODevice::Truncate);
            copia.write(bytes);
        }
        sqlite3_reset(consulta);
        if (feitas != kCartas)
            state.SkipWithError("as cópias não foram todas gravadas");
        state.PauseTiming();
        QDir(pasta).removeRecursively();
        state.ResumeTiming();
    }
    sqlite3_finalize(consulta);
    sqlite3_close(db);
}

BENCHMARK(BM_Cartas)->Apply(BenchRatio::OnceInMilliseconds)->UseRealTime();
BENCHMARK(BM_CopiaESubstitui)->Apply(BenchRatio::OnceInMilliseconds)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return BenchRatio::Run<QGuiApplication>(argc, argv, prepara,
                           {{"500 cartas de um modelo de uma página, salvas na pasta de trabalho", "BM_Cartas",
                             "BM_CopiaESubstitui", "cópia do modelo e troca dos textos nos bytes, sqlite3_* puro", 3.0,
                             "ms", true}});
}
