/*
 * Covers membership movements from the save rules up to the tab that the user works in. The lower
 * tests call MovimentacaoParticipante directly: Salva returns the code of the stored row, or 0
 * when it refuses, and the message service keeps the texts shown. The upper tests drive the bond
 * chooser and the tab through their widgets, with callbacks standing in for the person page and
 * for the running of dialogs. Each test that needs the database builds its own Fixture, so rows
 * and messages do not pass from one test to the next. Answers to questions have to be given before
 * the call that asks.
 */
#include "support/PessoasFixture.h"

#include "core/db/StoredDate.h"
#include "core/services/MessageService.h"
#include "people/MovimentacaoParticipante.h"
#include "people/dtmParticipantes.h"
#include "people/formEscolheVinculo.h"
#include "people/framMovimentacaoParticipante.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// Membership movements: the checks of a save in their order, the reasons by
// direction, the minutes number 0 stored empty, the bond chooser's preset, and
// the tab offscreen admitting a person and offering the bond change.
class tst_MovimentacaoParticipante : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void reasonsByDirection_data();
    void reasonsByDirection();
    void minutesZeroIsStoredEmpty();
    void bondChooserPreset_data();
    void bondChooserPreset();
    void tabAdmitsAndChangesTheBond_data();
    void tabAdmitsAndChangesTheBond();
    void reasonWaitsForTheDirection();
};

namespace {

// Short names for the dialog results, to keep the data rows readable.
constexpr int Yes = MessageService::mrYes;
constexpr int No = MessageService::mrNo;

struct Fixture : PessoasFixture
{
    Fixture()
    {
        ReferenceTables::Create(db(), {"TiposMovimento"});
        // Only the first element spells out its type; the braces after it are converted to the
        // same pair. The direction "B" belongs to both sides, so this reason is expected for
        // admissions and for dismissals.
        for (const auto &[nome, sentido] : {std::pair{"Batismo", "A"}, {"Carta de transferência", "B"}, {"Exclusão", "D"}})
            exec("INSERT INTO TiposMovimento (Nome, Sentido) VALUES (:n, :s)", {{"n", QString::fromUtf8(nome)}, {"s", sentido}});
        ana = addPessoa("Ana Lima", "F", "C", "F");
    }
    // The inserts above leave the code to the database, so a test looks it up by name instead of
    // assuming a number.
    int tipo(const char *nome) { return db().Scalar("SELECT Codigo FROM TiposMovimento WHERE Nome = :n", {{"n", QString::fromUtf8(nome)}}).toInt(); }
    // Ana starts with the bond "C"; the bond change test relies on this and on her name in the
    // question.
    int ana = 0;
};

} // namespace

void tst_MovimentacaoParticipante::checks_data()
{
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QDate>("falecimento");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<bool>("comMotivo");
    QTest::addColumn<QString>("sentido");
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("salvo");
    // Each row breaks at most one rule, so at most one message is expected from a save.
    const QDate nasc(1990, 5, 10), falec(2020, 1, 1);
    const QString morte = "A data do movimento está maior que a data de falecimento! Deseja salvar assim mesmo?";
    const QString q1900 = "A data do movimento é anterior a 1900 (31/12/1899). Deseja salvar mesmo assim?";
    // The lower limit is strict: a movement on 10/05/1990 is refused outright, without a question,
    // while the next row passes with 11/05/1990.
    QTest::newRow("on the birth day") << nasc << falec << nasc << true << "A" << QList<int>{}
                                      << "A data do movimento não pode ser menor ou igual a data de nascimento!" << false;
    QTest::newRow("the day after birth") << nasc << falec << nasc.addDays(1) << true << "A" << QList<int>{} << QString() << true;
    // The day of death itself still passes in silence; the question starts one day later, on
    // 02/01/2020.
    QTest::newRow("on the day of death") << nasc << falec << falec << true << "D" << QList<int>{} << QString() << true;
    // A date after the death is only a warning: the same text appears in both rows and the answer
    // decides whether the row is stored.
    QTest::newRow("after death, Yes") << nasc << falec << falec.addDays(1) << true << "D" << QList<int>{Yes} << morte << true;
    QTest::newRow("after death, No") << nasc << falec << falec.addDays(1) << true << "D" << QList<int>{No} << morte << false;
    // Birth and death are left empty here so that their checks cannot speak first. The date is the
    // last day before the limit, and it is repeated inside the question.
    QTest::newRow("before 1900, Yes") << QDate() << QDate() << QDate(1899, 12, 31) << true << "A" << QList<int>{Yes} << q1900 << true;
    QTest::newRow("before 1900, No") << QDate() << QDate() << QDate(1899, 12, 31) << true << "A" << QList<int>{No} << q1900 << false;
    QTest::newRow("no reason") << QDate() << QDate() << QDate(2025, 1, 1) << false << "A" << QList<int>{}
                               << "O campo \"Motivo\" não pode estar vazio!" << false;
    // The message calls the direction "Tipo", the word of the form, not the tipo field, which
    // holds the reason.
    QTest::newRow("no direction") << QDate() << QDate() << QDate(2025, 1, 1) << true << "" << QList<int>{}
                                  << "Você se esqueceu de preencher o campo \"Tipo\"!" << false;
    // A default QDate is invalid and stands for a date that was not filled in.
    QTest::newRow("no date") << QDate() << QDate() << QDate() << true << "A" << QList<int>{}
                             << "Você se esqueceu de preencher o campo \"Data\"!" << false;
}

void tst_MovimentacaoParticipante::checks()
{
    QFETCH(QDate, nascimento);
    QFETCH(QDate, falecimento);
    QFETCH(QDate, data);
    QFETCH(bool, comMotivo);
    QFETCH(QString, sentido);
    QFETCH(QList<int>, respostas);
    QFETCH(QString, mensagem);
    QFETCH(bool, salvo);
    Fixture f;
    // Stored with a time of day: only the day counts.
    f.exec("UPDATE Participantes SET DataNasc = :n, DataFalec = :f WHERE Codigo = :c",
           {{"n", nascimento.isValid() ? QVariant(StoredDate::wallClock(nascimento, QTime(22, 0))) : QVariant()},
            {"f", falecimento.isValid() ? QVariant(StoredDate::wallClock(falecimento, QTime(9, 0))) : QVariant()},
            {"c", f.ana}});
    TdmParticipantes dm(f.sessao(), f.settings);
    MovimentacaoParticipante mov(f.sessao(), dm);
    // The questions are raised inside Salva, so their answers must be ready before it is called.
    for (int r : respostas)
        f.messages().answerDialog(r);
    MovimentacaoParticipante::Movimento m;
    // 0 is the code for no reason chosen.
    m.tipo = comMotivo ? f.tipo("Batismo") : 0;
    m.sentido = sentido;
    m.data = data;
    QCOMPARE(mov.Salva(f.ana, m) != 0, salvo);
    // The whole list is compared, so a second message or an unexpected question fails the row too.
    QCOMPARE(f.messages().texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    // Looks at the table as well as the return value: a refused save must leave no row behind.
    QCOMPARE(f.count("SELECT Count(*) FROM Movimentacoes WHERE CodParticipante = :p", {{"p", f.ana}}), salvo ? 1 : 0);
}

void tst_MovimentacaoParticipante::reasonsByDirection_data()
{
    QTest::addColumn<QString>("sentido");
    QTest::addColumn<QStringList>("motivos");
    QTest::newRow("admission") << "A" << QStringList{"Batismo", "Carta de transferência"};
    QTest::newRow("dismissal") << "D" << QStringList{"Carta de transferência", "Exclusão"};
    // An empty direction filters nothing, so all three reasons come back.
    QTest::newRow("any") << "" << QStringList{"Batismo", "Carta de transferência", "Exclusão"};
}

void tst_MovimentacaoParticipante::reasonsByDirection()
{
    QFETCH(QString, sentido);
    QFETCH(QStringList, motivos);
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    MovimentacaoParticipante mov(f.sessao(), dm);
    QStringList nomes;
    for (const auto &t : mov.Tipos(sentido))
        nomes << t.nome;
    // The order counts too: the names are expected alphabetically.
    QCOMPARE(nomes, motivos);
}

void tst_MovimentacaoParticipante::minutesZeroIsStoredEmpty()
{
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    MovimentacaoParticipante mov(f.sessao(), dm);
    MovimentacaoParticipante::Movimento m;
    m.tipo = f.tipo("Batismo");
    m.sentido = "A";
    m.data = QDate(2025, 3, 2);
    m.numAta = 0;
    const int codigo = mov.Salva(f.ana, m);
    QVERIFY(codigo > 0);
    // The null is checked in the column itself, since reading it as a number would give 0 and hide
    // the difference.
    QVERIFY(f.db().Scalar("SELECT NumAta FROM Movimentacoes WHERE Codigo = :c", {{"c", codigo}}).isNull());
    // With the code filled in, Salva changes the existing row: it returns the same code and the
    // person still has one movement.
    m.codigo = codigo;
    m.numAta = 42;
    QCOMPARE(mov.Salva(f.ana, m), codigo);
    // The query returns the minutes number itself, not a count of rows; count is used here to read
    // a single integer.
    QCOMPARE(f.count("SELECT NumAta FROM Movimentacoes WHERE Codigo = :c", {{"c", codigo}}), 42);
    QCOMPARE(mov.Movimentos(f.ana).size(), 1);
    // The test never set this field, so "N" is what a movement holds unless told otherwise.
    QCOMPARE(mov.Movimentos(f.ana).first().externo, "N");
}

void tst_MovimentacaoParticipante::bondChooserPreset_data()
{
    QTest::addColumn<QString>("sentido");
    QTest::addColumn<QString>("vinculo");
    QTest::newRow("after an admission") << "A" << "M";
    // The two letters come from different sets: the first "D" is the direction of the movement,
    // the second is the code of the proposed bond.
    QTest::newRow("after a dismissal") << "D" << "D";
}

void tst_MovimentacaoParticipante::bondChooserPreset()
{
    QFETCH(QString, sentido);
    QFETCH(QString, vinculo);
    TMainSettings settings;
    TfrmEscolheVinculo escolha(settings);
    escolha.SetTipoMov(sentido);
    QCOMPARE(escolha.Escolhido(), vinculo);
    // The shown name is taken from the settings, so the test holds whatever word they use for the
    // bond.
    QCOMPARE(escolha.Vinculo()->currentText(), settings.NomeDoVinculo(vinculo));
}

void tst_MovimentacaoParticipante::tabAdmitsAndChangesTheBond_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<QStringList>("depois");
    const QString pergunta = "Deseja mudar o vínculo de \"Ana Lima\" de \"Congregado\" para outro tipo de vínculo?";
    // The answer decides about the bond only; in both rows the movement is saved and appears in
    // the grid.
    QTest::newRow("Yes, the proposed member") << Yes << "M" << QStringList{pergunta, "Vínculo alterado com sucesso!"};
    QTest::newRow("No keeps the bond") << No << "C" << QStringList{pergunta};
}

void tst_MovimentacaoParticipante::tabAdmitsAndChangesTheBond()
{
    QFETCH(int, resposta);
    QFETCH(QString, escolhido);
    QFETCH(QStringList, depois);
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    MovimentacaoParticipante mov(f.sessao(), dm);
    TfraMovimentacaoParticipante aba(mov, f.sessao(), f.settings);
    aba.show();
    QString vinculo = "C";
    // The variable is captured by reference, so each call gives the name of the bond as it is at
    // that moment, and it has to outlive the use of the tab.
    aba.SetPessoaNaPagina([&] { return TfraMovimentacaoParticipante::PessoaNaPagina{"Ana Lima", f.settings.NomeDoVinculo(vinculo)}; });
    // Plays the part of the page that stores the new bond; returning true reports success, which
    // leads to the second message of the Yes row.
    aba.SetMudaVinculo([&](const QString &codigo) {
        vinculo = codigo;
        return true;
    });
    // Accepts the bond chooser at once instead of running it, so no modal loop blocks the test.
    // Nothing is picked in it, hence the result is its preset for an admission, "M".
    aba.SetExecuta([](QDialog &) { return int(QDialog::Accepted); });
    aba.SetPessoa(f.ana);
    aba.Novo();
    QCOMPARE(aba.EstadoAtual(), TfraMovimentacaoParticipante::Incluindo);
    aba.Sentido()->button(0)->click();  // the admission word
    // Choosing the direction refills the reasons: Batismo and Carta de transferência remain,
    // Exclusão is left out.
    QCOMPARE(aba.Motivo()->count(), 2);
    aba.Motivo()->setCurrentIndex(aba.Motivo()->findText("Batismo"));
    aba.DataMovimento()->setDate(QDate(2026, 2, 1));
    // Must come before Salva, which asks about the bond before it returns.
    f.messages().answerDialog(resposta);
    QVERIFY(aba.Salva());
    QCOMPARE(aba.Grade()->rowCount(), 1);
    QCOMPARE(aba.Grade()->item(0, 1)->text(), f.settings.MovAdmissao());
    QCOMPARE(f.messages().texts(), depois);
    // After Yes the callback has put "M" here; after No it was not used to change anything and "C"
    // remains.
    QCOMPARE(vinculo, escolhido);
}

void tst_MovimentacaoParticipante::reasonWaitsForTheDirection()
{
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    MovimentacaoParticipante mov(f.sessao(), dm);
    TfraMovimentacaoParticipante aba(mov, f.sessao(), f.settings);
    aba.show();
    aba.SetPessoa(f.ana);
    const QString pedido = "Antes de escolher o movimento você deverá escolher o sentido!";
    // Imitates a user entering the box with the mouse. The focus event is sent by hand so that it
    // arrives at once and does not depend on the window being active.
    const auto entraNoMotivo = [&] {
        QFocusEvent entra(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(aba.Motivo(), &entra);
        QTest::mouseClick(aba.Motivo(), Qt::LeftButton);
    };
    // Browsing: the box is not for choosing, nothing is asked.
    entraNoMotivo();
    QVERIFY(f.messages().texts().isEmpty());
    aba.Novo();
    entraNoMotivo();
    // Focus and click both reach the box, yet the request must appear just once.
    QCOMPARE(f.messages().texts(), QStringList{pedido});
    QVERIFY(!aba.Motivo()->view()->isVisible());  // the click opened no list
    // With the direction chosen the reasons of that direction are offered at once.
    f.messages().clear();
    // The second button is the dismissal, so the list must hold the reasons of "D" and of "B".
    aba.Sentido()->button(1)->click();
    entraNoMotivo();
    QVERIFY(f.messages().texts().isEmpty());
    QStringList motivos;
    for (int i = 0; i < aba.Motivo()->count(); ++i)
        motivos << aba.Motivo()->itemText(i);
    QCOMPARE(motivos, (QStringList{"Carta de transferência", "Exclusão"}));
    // The last click may have left the list open; it is closed before the tab is destroyed.
    aba.Motivo()->hidePopup();
}

QTEST_MAIN(tst_MovimentacaoParticipante)
#include "tst_MovimentacaoParticipante.moc"
