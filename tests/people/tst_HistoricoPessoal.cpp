/*
 * Checks that a person's history items and movements come back from Linhas as one list in date
 * order, and that Monta writes the same entries into a text document. Each test builds its own
 * Fixture, whose constructor fills the type tables, adds two people and stores their rows. The
 * expected texts follow from those rows, so a change to the fixture data has to be carried into
 * the comparisons. The second test adds a person without rows to reach the empty case.
 */
#include "support/PessoasFixture.h"

#include "people/HistoricoParticipante.h"
#include "people/HistoricoPessoal.h"
#include "people/MovimentacaoParticipante.h"
#include "people/dtmParticipantes.h"

#include <QTest>
#include <QTextDocument>

// The personal history: a person's history items and movements merged by
// date, each with the details that are filled, and the document made of them.
class tst_HistoricoPessoal : public QObject
{
    Q_OBJECT

private slots:
    void itemsAndMovementsByDate();
    void documentOfAPersonWithoutHistory();
};

namespace {

struct Fixture : PessoasFixture
{
    // The members declared below are built before this body runs, so their constructors meet a
    // database in which the two type tables are not created yet.
    Fixture()
    {
        ReferenceTables::Create(db(), {"TiposHistorico", "TiposMovimento"});
        // The names given to the two complements become the labels of the details: 'Igreja' with
        // the value "Igreja Central" reads "Igreja: Igreja Central".
        exec("INSERT INTO TiposHistorico (Codigo, Nome, NomeComp1, NomeComp2, TipoComp1, TipoComp2) "
             "VALUES (1, 'Batismo', 'Igreja', 'Pastor', 'IG', 'PF')");
        exec("INSERT INTO TiposHistorico (Codigo, Nome, NomeComp1, NomeComp2, TipoComp1, TipoComp2) "
             "VALUES (2, 'Anotação', '', '', 'IX', 'IX')");
        exec("INSERT INTO TiposMovimento (Codigo, Nome, Sentido) VALUES (1, 'Batismo', 'A')");
        exec("INSERT INTO TiposMovimento (Codigo, Nome, Sentido) VALUES (2, 'Transferência', 'D')");
        ana = addPessoa("Ana Lima", "F", "M", "F");
        outra = addPessoa("Bruno Reis");
        historico("2015-04-05", 1, "Igreja Central", "Pr. João", "Na Páscoa");
        // Both complements are empty, so the detail text is the only detail left; it is stored as
        // RTF to show that the markup is gone from the result.
        historico("2020-01-10", 2, "", "", "{\\rtf1\\ansi Mudou de {\\b cidade}\\par}");
        // Same day as Ana's first item, but for Bruno: it would show up in the list if the rows
        // were not limited to the person asked for.
        historico("2015-04-05", 2, "Visita", "", "", outra);
        movimento("2015-04-05", 1, "A", "Igreja Central", "Campinas", "SP", 123, "N");
        // Church, city, state and minutes are all empty here, so the remark brought by "S" stands
        // alone among the details.
        movimento("2019-12-01", 2, "D", "", "", "", 0, "S");
    }
    // A default argument cannot read the member ana, so 0 stands for her.
    void historico(const char *dia, int tipo, const char *c1, const char *c2, const char *detalhe, int pessoa = 0)
    {
        exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento, Complemento2, Detalhamento) "
             "VALUES (:p, :t, :d, :c1, :c2, :det)",
             {{"p", pessoa ? pessoa : ana}, {"t", tipo}, {"d", QString::fromLatin1(dia) + " 00:00:00"},
              {"c1", QString::fromUtf8(c1)}, {"c2", QString::fromUtf8(c2)}, {"det", QString::fromUtf8(detalhe)}});
    }
    void movimento(const char *dia, int tipo, const char *sentido, const char *igreja, const char *cidade,
                   const char *uf, int ata, const char *externo)
    {
        exec("INSERT INTO Movimentacoes (CodParticipante, CodTipoMov, Sentido, Data, Igreja, CidadeIgreja, UFIgreja, "
             "NumAta, Externo) VALUES (:p, :t, :s, :d, :i, :c, :u, :a, :e)",
             {{"p", ana}, {"t", tipo}, {"s", sentido}, {"d", QString::fromLatin1(dia) + " 00:00:00"},
              {"i", igreja}, {"c", cidade}, {"u", uf}, {"a", ata ? QVariant(ata) : QVariant()}, {"e", externo}});
    }
    int ana = 0, outra = 0;
    TdmParticipantes dm{sessao(), settings};
    HistoricoParticipante itens{sessao(), dm};
    MovimentacaoParticipante movimentacoes{sessao(), dm};
    // The two words open the title of a movement according to its direction: "A" with the reason
    // Batismo gives "Admissão - Batismo".
    HistoricoPessoal pessoal{itens, movimentacoes, "Admissão", "Demissão"};
};

} // namespace

void tst_HistoricoPessoal::itemsAndMovementsByDate()
{
    Fixture f;
    const QVector<HistoricoPessoal::Linha> linhas = f.pessoal.Linhas(f.ana);
    QStringList resumo;
    for (const auto &l : linhas)
        resumo << l.data.toString("yyyy-MM-dd") + " " + l.titulo + " [" + l.detalhes.join("; ") + "]";
    // On the same day the item comes before the movement; another person's
    // item is not there; a formatted detail reads as its text.
    QCOMPARE(resumo, (QStringList{
                         "2015-04-05 Batismo [Igreja: Igreja Central; Pastor: Pr. João; Detalhamento: Na Páscoa]",
                         "2015-04-05 Admissão - Batismo [Igreja: Igreja Central; Cidade: Campinas - SP; Nº da Ata: 123]",
                         "2019-12-01 Demissão - Transferência [Ocorrido em outra igreja (registro apenas histórico)]",
                         "2020-01-10 Anotação [Detalhamento: Mudou de cidade]"}));

    QTextDocument documento;
    f.pessoal.Monta(f.ana, "Ana Lima", documento);
    // Empty lines are dropped, so the spacing between the entries can change without breaking the
    // comparisons.
    const QStringList texto = documento.toPlainText().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(texto.mid(0, 3), (QStringList{"Histórico pessoal", "Ana Lima", "05/04/2015  Batismo"}));
    QVERIFY(texto.contains("Cidade: Campinas - SP"));
    // The newest entry closes the document, in the same ascending order as the list.
    QCOMPARE(texto.last(), "Detalhamento: Mudou de cidade");
}

void tst_HistoricoPessoal::documentOfAPersonWithoutHistory()
{
    Fixture f;
    const int sem = f.addPessoa("Carla Dias");
    QVERIFY(f.pessoal.Linhas(sem).isEmpty());
    QTextDocument documento;
    f.pessoal.Monta(sem, "Carla Dias", documento);
    QCOMPARE(documento.toPlainText().split('\n', Qt::SkipEmptyParts),
             (QStringList{"Histórico pessoal", "Carla Dias", "Nenhum item de histórico ou movimentação cadastrado."}));
}

// The test class is declared in a .cpp, so the moc output has to be included after it for the
// Q_OBJECT code to be compiled.
QTEST_MAIN(tst_HistoricoPessoal)
#include "tst_HistoricoPessoal.moc"
