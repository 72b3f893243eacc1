// The personal data sheets of a church of 2,000 people (every section, a
// page a person) read, laid out and written to a PDF, against the bare
// thing: a plain QPdfWriter loop drawing the same lines, the heading block
// and each person's section lines, with QPainter::drawText, a new page for
// each person and when one is full.
#include "AmbienteDeBanco.h"
#include "BenchRatio.h"

#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/TrelDadosParticipante.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Sets how many people are inserted, and is also what both benchmarks check against: the report's
// record count and the number of sheets the bare loop starts.
constexpr int kPessoas = 2000;

struct Ambiente
{
    // Declared before db, which is a reference into it: members are initialised in the order they
    // are declared.
    AmbienteDeBanco banco{{"Participantes", "EstadosCivis", "GrausDeInstrucao", "FormasTratamento", "Anotacoes",
                           "Movimentacoes", "TiposMovimento", "Relacionamentos", "TiposRelacionamento", "Historico",
                           "TiposHistorico", "Equipes", "EquipesXParticipantes", "Funcoes", "TiposFuncao",
                           "ParticipanteXFuncoes"}};
    JetConnection &db = banco.db;
    TMainSettings settings;
    ParametrosRelatPessoas parametros;
    // What the bare loop draws: each sheet's heading and lines.
    QVector<QStringList> cabecalhos;
    // Runs parallel to cabecalhos: entry p of both belongs to the same person, because the
    // constructor appends to the two together.
    QVector<QStringList> linhas;

    // The people are written first, then the report itself is opened once and its rows are turned
    // into plain texts. The bare loop thus draws what the report read, and pays nothing for the
    // reading.
    Ambiente()
    {
        // One transaction around some 11,000 inserts (five for each person, one more for every
        // second person, and nine lookup rows), so that they don't each commit on their own.
        JetTransaction transaction(db);
        preenche();
        transaction.Commit();
        settings.SetNomeIgreja(QStringLiteral("Igreja da Colina"));
        // A fixed day, so that the parameters do not change with the day the benchmark is run.
        parametros.Hoje = QDate(2026, 3, 10);
        TrelDadosParticipante ficha(db, settings, QStringLiteral("admin"));
        ficha.Abre(parametros, SecaoDaFicha::Todas());
        for (const QVariantMap &f : ficha.Linhas()) {
            cabecalhos << QStringList{QStringLiteral("Nome completo: ") + f.value("Nome").toString(),
                                      QStringLiteral("Vínculo Congregacional: ") + f.value("Vinculo").toString(),
                                      QStringLiteral("Sexo: ") + f.value("Sexo").toString(),
                                      QStringLiteral("Nº Identificador: ") + f.value("NumId").toString(),
                                      QStringLiteral("Ativo: ") + f.value("Ativo").toString(),
                                      QStringLiteral("Congrega: ") + f.value("Cong").toString()};
            // The sections come as one text with a line break between lines. They are split here
            // because QPainter::drawText at a point does not break lines itself. An empty text
            // would still give one empty line.
            linhas << f.value("Linha").toString().split(QLatin1Char('\n'));
        }
    }

    void preenche()
    {
        // One row goes into each lookup table before the people, whose rows refer to them by code
        // 1. That counts on each being the first row of its table.
        db.Execute("INSERT INTO EstadosCivis (Nome) VALUES ('Casado(a)')");
        db.Execute("INSERT INTO GrausDeInstrucao (Nome) VALUES ('Superior')");
        db.Execute("INSERT INTO FormasTratamento (Abrev, Nome) VALUES ('Ir.', 'Irmão(ã)')");
        // The code is given rather than left to the table, because the Relacionamentos insert
        // below names type 8 outright.
        db.Execute("INSERT INTO TiposRelacionamento (Codigo, OrigemM, OrigemF, DestinoM, DestinoF) "
                   "VALUES (8, 'Marido', 'Esposa', 'Marido', 'Esposa')");
        db.Execute("INSERT INTO TiposMovimento (Nome, Sentido) VALUES ('Batismo', 'A')");
        db.Execute("INSERT INTO TiposHistorico (Nome) VALUES ('Visita pastoral')");
        db.Execute("INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai) VALUES ('Coral', 'M', 0)");
        db.Execute("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES ('Tenor', 1)");
        db.Execute("INSERT INTO TiposFuncao (Codigo, Nome, Grupo) VALUES (1, 'Música', 1)");
        for (int i = 1; i <= kPessoas; ++i) {
            const auto data = [](const QDate &d) { return StoredDate::wallClock(d, QTime(0, 0)); };
            // The one value :c fills Codigo, NumID and Numero, so person 7 has 7 in all three. Odd
            // numbers are men and even ones women, which the couples below depend on. The name is
            // padded to four digits ("Pessoa 0007 da Silva"), so sorting by name and by code gives
            // the same order. Births are a week apart, from 8 January 1950 for person 1 to 1 May
            // 1988 for person 2,000.
            db.Execute("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Ativo, Sexo, Congrega, NumID, "
                       "CPF, Ident, OrgaoEm, TipoSang, EstadoCivil, CodNivelInstrucao, EnderecoCompleto, Numero, "
                       "Bairro, Cidade, UF, CEP, FormaTratamento, Tel, Email100, DataNasc, Naturalidade, NomeDoPai, "
                       "NomeDaMae, Obs) VALUES (:c, :n, 'F', 'M', 'S', :s, 'L', :c, '123.456.789-09', '12.345.678', "
                       "'SSP-SP', 'O+', 1, 1, 'Rua das Flores', :c, 'Centro', 'Campinas', 'SP', '13000-000', 1, "
                       "'(19) 3333-4444', :e, :d, 'Campinas', 'José da Silva', 'Maria da Silva', :o)",
                       {{"c", i}, {"n", QStringLiteral("Pessoa %1 da Silva").arg(i, 4, 10, QLatin1Char('0'))},
                        {"s", i % 2 ? "M" : "F"}, {"e", QStringLiteral("pessoa%1@colina.org").arg(i)},
                        {"d", data(QDate(1950, 1, 1).addDays(i * 7))},
                        {"o", QStringLiteral("Participa do coral.\nVisita às quintas.\nPrefere contato por telefone.")}});
            db.Execute("INSERT INTO Movimentacoes (CodParticipante, CodTipoMov, Data, Sentido, Igreja, Pastor) "
                       "VALUES (:p, 1, :d, 'A', 'Igreja da Colina', 'Pr. João')",
                       {{"p", i}, {"d", data(QDate(2000, 1, 1).addDays(i))}});
            db.Execute("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento) VALUES (:p, 1, :d, 'Casa')",
                       {{"p", i}, {"d", data(QDate(2020, 1, 1).addDays(i))}});
            db.Execute("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (1, :p, 1)", {{"p", i}});
            db.Execute("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, 1)", {{"p", i}});
            // Each even person is tied to the odd one just before: 1 with 2, 3 with 4, up to 1,000
            // couples. Waiting for the even one means both people exist when the link is written,
            // with the man as origin.
            if (i % 2 == 0)
                db.Execute("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:o, :d, 8)",
                           {{"o", i - 1}, {"d", i}});
        }
    }

    QString pdf() const { return banco.dir.filePath(QStringLiteral("fichas.pdf")); }
};

// Built on the first call and shared from then on. Both benchmarks fetch it before their loops, so
// building it never counts in their times.
Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

void BM_FichaPessoal(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        // A new report for each iteration, so its queries are timed along with the layout and the
        // PDF.
        TrelDadosParticipante ficha(a.db, a.settings, QStringLiteral("admin"));
        ficha.Abre(a.parametros, SecaoDaFicha::Todas());
        // The count is tested first, so a report with the wrong number of people is not exported
        // at all and cannot pass for a fast run.
        if (ficha.NumRegistros() != kPessoas || !ImpressaoDeRelatorio::ExportaPdf(ficha.Layout(a.settings), a.pdf()))
            state.SkipWithError("sheets not printed");
    }
}

// Each person on a new page: the heading lines, then the section lines,
// running on to the next page when one is full.
void BM_BareFichaPessoal(benchmark::State &state)
{
    Ambiente &a = ambiente();
    for (auto _ : state) {
        QPdfWriter pdf(a.pdf());
        // Set before the painter opens the document, so that the first page has this size too.
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(10);
        painter.setFont(arial);
        // A line is 1/64 of the page height. Starting at y = 1 line and breaking once y is past 62
        // lines, a page takes 62 lines of text; the 63rd goes to the top of the next page.
        const qreal linha = pdf.height() / 64.0;
        qreal y = linha;
        int paginas = 0;
        const auto desenha = [&](const QString &texto) {
            if (y > pdf.height() - 2 * linha) {
                pdf.newPage();
                y = linha;
            }
            painter.drawText(QPointF(0, y), texto);
            y += linha;
        };
        for (int p = 0; p < a.linhas.size(); ++p) {
            // The writer already starts with a page open, so a new one before the first person
            // would leave a blank sheet.
            if (p > 0)
                pdf.newPage();
            // Counts people, not physical pages: the pages desenha adds when one is full are left
            // out, so the total can be compared with kPessoas.
            ++paginas;
            // newPage does not move y, so it has to go back to the top here.
            y = linha;
            for (const QString &t : a.cabecalhos.at(p))
                desenha(t);
            for (const QString &t : a.linhas.at(p))
                desenha(t);
        }
        // Finishes the document while pdf, the device being painted on, still exists.
        painter.end();
        if (paginas != kPessoas)
            state.SkipWithError("wrong number of sheets");
    }
}

BENCHMARK(BM_FichaPessoal)->Apply(BenchRatio::OnceInMilliseconds);
BENCHMARK(BM_BareFichaPessoal)->Apply(BenchRatio::OnceInMilliseconds);

} // namespace

int main(int argc, char **argv)
{
    // Lets the benchmark run without a display, unless the caller has chosen a platform. It must
    // come before the application object is created, which is when Qt reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication is asked for because fonts and text drawing need one.
    return BenchRatio::Run<QGuiApplication>(argc, argv, [] { ambiente(); },
                                            {{"personal data sheets of 2,000 people, read, laid out and written to PDF",
                                              "BM_FichaPessoal", "BM_BareFichaPessoal",
                                              "the same lines drawn by a plain QPdfWriter loop with QPainter::drawText",
                                              2.0, "ms"}});
}
