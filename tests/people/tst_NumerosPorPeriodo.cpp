/*
 * Tests the numbers kept per person, kind and period, first through NumerosPorPeriodo and then
 * through the tab built on it. The fixture stores one row, code 7, for kind 1 in 2008/03, and the
 * expected codes, counts and duplicates all start from it. Salva returns the code of the row or 0
 * when it refuses, and can tell through a pointer which field should get the focus. Exclui returns
 * whether the row was deleted.
 */
#include "support/PessoasFixture.h"

#include "core/services/MessageService.h"
#include "people/NumerosPorPeriodo.h"
#include "people/framNumerosParticipante.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

// Numbers by period: the checks of a save in order, one value per person,
// kind and period (a changed row is not its own duplicate and keeps its
// code), the periods offered, the delete question and the tab's kind filter.
class tst_NumerosPorPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void periods();
    void checks_data();
    void checks();
    void changeKeepsTheCode();
    void deleteAsksFirst();
    void withoutTheRightNothingIsWritten();
    void tabFilterPresetsTheKind();
};

namespace {

struct Fixture : PessoasFixture
{
    Fixture()
    {
        ReferenceTables::Create(db(), {"TiposNumericos"});
        exec("INSERT INTO TiposNumericos (Codigo, Nome) VALUES (1, 'Frequência')");
        exec("INSERT INTO TiposNumericos (Codigo, Nome) VALUES (2, 'Membros')");
        igreja = addPessoa("Congregação Norte", "J", "W");
        // Inserted with a fixed code so that the tests can name the row, and so that the next new
        // code is known to be 8.
        exec("INSERT INTO ValoresXData (Codigo, CodParticipante, CodTipo, Periodo, Valor) VALUES (7, :p, 1, '2008/03', 120)",
             {{"p", igreja}});
    }
    int igreja = 0;
};

} // namespace

void tst_NumerosPorPeriodo::periods()
{
    const QStringList p = NumerosPorPeriodo::Periodos(2026);
    QCOMPARE(p.first(), "2026/12");
    // Newest first: the twelve months of 2026 fill positions 0 to 11, from December down to
    // January.
    QCOMPARE(p.at(11), "2026/01");
    QCOMPARE(p.last(), "1990/01");
    // 37 years of 12 months, 444 entries, so both end years are complete.
    QCOMPARE(p.size(), (2026 - 1990 + 1) * 12);
}

void tst_NumerosPorPeriodo::checks_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("periodo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("foco");
    using F = NumerosPorPeriodo::Foco;
    // 0 means no kind chosen.
    QTest::newRow("no kind") << 0 << "2008/03" << "10" << "O tipo de informação não pode estar vazio!" << int(F::Tipo);
    // A lone space counts as empty. The period is the one already taken for kind 1, yet the
    // message is about the value, so this check comes before the one for duplicates.
    QTest::newRow("no value") << 1 << "2008/03" << " " << "O valor não pode estar vazio!" << int(F::Valor);
    QTest::newRow("a value that is no number") << 1 << "2008/04" << "cem" << "O valor precisa ser um número!" << int(F::Valor);
    QTest::newRow("no period") << 1 << " " << "10" << "O período não pode estar vazio!" << int(F::Periodo);
    // The kind's name comes from its table, while the person's caption is the text handed to
    // Salva, brackets included.
    QTest::newRow("March 2008 twice")
        << 1 << "2008/03" << "130"
        << "Já foi incluída uma informação de Frequência para o período 2008/03 para Congregação Norte [W]!" << int(F::Periodo);
    // The same period is free for kind 2, since a duplicate needs the same kind as well.
    QTest::newRow("another kind, same period") << 2 << "2008/03" << "45" << QString() << int(F::Nenhum);
    QTest::newRow("a decimal comma") << 1 << "2008/04" << "12,5" << QString() << int(F::Nenhum);
}

void tst_NumerosPorPeriodo::checks()
{
    QFETCH(int, tipo);
    QFETCH(QString, periodo);
    QFETCH(QString, valor);
    QFETCH(QString, mensagem);
    QFETCH(int, foco);
    Fixture f;
    NumerosPorPeriodo numeros(f.sessao());
    NumerosPorPeriodo::Foco focado = NumerosPorPeriodo::Foco::Nenhum;
    // Code 0 asks for a new row. The caption serves the messages, and the last argument receives
    // the field to focus, or Nenhum after a successful save.
    const int codigo = numeros.Salva(f.igreja, {0, tipo, periodo, valor, {}}, "Congregação Norte [W]", &focado);
    QCOMPARE(codigo != 0, mensagem.isEmpty());
    QCOMPARE(f.messages().texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    QCOMPARE(int(focado), foco);
    if (codigo)
        QCOMPARE(codigo, 8);  // the largest code plus one
    // The fixture's row is counted too: 2 after a save, 1 after a refusal.
    QCOMPARE(f.count("SELECT Count(*) FROM ValoresXData"), mensagem.isEmpty() ? 2 : 1);
}

void tst_NumerosPorPeriodo::changeKeepsTheCode()
{
    Fixture f;
    NumerosPorPeriodo numeros(f.sessao());
    NumerosPorPeriodo::Valor v = numeros.Valores(f.igreja).first();
    v.valor = "125";
    // The value read back carries its code 7, so this is a change. Kind and period stay as they
    // were and match the row itself, which must not be taken for a duplicate.
    QCOMPARE(numeros.Salva(f.igreja, v, "Congregação Norte"), 7);
    QVERIFY(f.messages().texts().isEmpty());
    // The value was given as text; reading it as a double shows that it arrived as the number 125.
    QCOMPARE(f.db().Scalar("SELECT Valor FROM ValoresXData WHERE Codigo = 7").toDouble(), 125.0);
    QCOMPARE(f.count("SELECT Count(*) FROM ValoresXData"), 1);
}

void tst_NumerosPorPeriodo::deleteAsksFirst()
{
    Fixture f;
    NumerosPorPeriodo numeros(f.sessao());
    f.messages().answerDialog(MessageService::mrNo);
    QVERIFY(!numeros.Exclui(7));
    QCOMPARE(f.count("SELECT Count(*) FROM ValoresXData"), 1);
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(numeros.Exclui(7));
    QCOMPARE(f.count("SELECT Count(*) FROM ValoresXData"), 0);
    // The question appears for both calls, and nothing else is reported after the deletion.
    QCOMPARE(f.messages().texts(), (QStringList{"Confirma a exclusão da informação selecionada?",
                                                "Confirma a exclusão da informação selecionada?"}));
}

void tst_NumerosPorPeriodo::withoutTheRightNothingIsWritten()
{
    Fixture f;
    f.principal->permissoes->SetTodas(false);
    NumerosPorPeriodo numeros(f.sessao());
    // Kind, period and value would be accepted otherwise, so the 0 can only come from the
    // withdrawn right.
    QCOMPARE(numeros.Salva(f.igreja, {0, 2, "2009/01", "3", {}}, "Congregação Norte"), 0);
    QVERIFY(!numeros.Exclui(7));
    QCOMPARE(f.count("SELECT Count(*) FROM ValoresXData"), 1);
    // One text from each call: the refused delete does not get as far as an extra question.
    QCOMPARE(f.messages().texts().size(), 2);
    QVERIFY(f.messages().texts().first().contains("Pessoas - Alterar pessoas"));
}

void tst_NumerosPorPeriodo::tabFilterPresetsTheKind()
{
    Fixture f;
    NumerosPorPeriodo numeros(f.sessao());
    TfraNumerosParticipante aba(numeros, f.sessao());
    aba.SetLegendaPessoa([] { return QStringLiteral("Congregação Norte"); });
    aba.show();
    aba.SetPessoa(f.igreja);
    QCOMPARE(aba.Grade()->rowCount(), 1);
    aba.VisualizarApenas()->setCurrentIndex(aba.VisualizarApenas()->findText("Membros"));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand.
    emit aba.VisualizarApenas()->activated(aba.VisualizarApenas()->currentIndex());
    // The stored row is of kind Frequência and is hidden by the filter.
    QCOMPARE(aba.Grade()->rowCount(), 0);
    aba.Novo();
    QCOMPARE(aba.Tipo()->currentText(), "Membros");
    // This period is taken for Frequência only, so saving it for Membros is allowed.
    aba.Periodo()->setEditText("2008/03");
    aba.Valor()->setText("45");
    QVERIFY(aba.Salva());
    // Two rows are stored now, but the filter is still on and shows just the new one.
    QCOMPARE(aba.Grade()->rowCount(), 1);
    QCOMPARE(aba.Grade()->item(0, 0)->text(), "Membros");
}

QTEST_MAIN(tst_NumerosPorPeriodo)
#include "tst_NumerosPorPeriodo.moc"
