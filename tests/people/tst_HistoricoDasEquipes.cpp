/*
 * Checks how team membership records a person's history, calling HistoricoDeEquipes through
 * PeopleSubsystem. Each test builds a Pessoas, whose constructor seeds the tables, installs the
 * modules and puts a lambda in place of the dialog's run. Escolhe goes through that lambda, which
 * notes the proposed texts in mostrado and then confirms or cancels as confirma says. Inclui,
 * Tipos and Sugestoes are checked on their results and on the rows of Historico.
 */
#include "mainwindow/support/NavigationFixture.h"

#include "ReferenceTables.h"
#include "core/db/JetTransaction.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "people/AcoesFamilia.h"
#include "people/PeopleSubsystem.h"
#include "people/formEscolheDataETipoDeHistorico.h"
#include "teams/HistoricoDeEquipes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTest>

// The person's history as team membership asks for it through the people
// subsystem: the type the team's type proposes, the complements proposed on
// an entry (only where the last choice left them empty) and on an exit
// (always), a cancelled dialog, the item written inside the caller's
// transaction, and the types and suggestions of the transfer window.
class tst_HistoricoDasEquipes : public QObject
{
    Q_OBJECT

private slots:
    void proposedTypeAndComplements_data();
    void proposedTypeAndComplements();
    void cancelledDialogGivesNothing();
    void itemGoesWithTheCallersTransaction();
    void typesAndSuggestions();
};

namespace {

struct Pessoas
{
    Pessoas()
    {
        ReferenceTables::Create(f.t.db, {"TiposHistorico", "Historico", "TiposEquipe", "Equipes", "Funcoes", "TiposFuncao"});
        // No code is given, so insertion order numbers the rows: 1 is the entry type, 2 the exit
        // type. The team type below and the tests use these numbers, so a new row belongs at the
        // end.
        for (const auto &[nome, c1, c2, t1, t2] :
             {std::tuple{"Início em ministério", "Equipe", "Função", "EQ", "TL"}, {"Saída de ministério", "Equipe", "", "EQ", "IX"}})
            f.t.db.Execute("INSERT INTO TiposHistorico (Nome, NomeComp1, NomeComp2, TipoComp1, TipoComp2) "
                           "VALUES (:n, :c1, :c2, :t1, :t2)",
                           {{"n", QString::fromUtf8(nome)}, {"c1", c1}, {"c2", c2}, {"t1", t1}, {"t2", t2}});
        f.t.db.Execute("INSERT INTO TiposEquipe (Codigo, Nome, CodTipoHistInicioSemFuncao, CodTipoHistInicioComFuncao, "
                       "CodTipoHistFimSemFuncao, CodTipoHistFimComFuncao) VALUES ('M', 'Ministério', 1, 1, 2, 2)");
        f.t.db.Execute("INSERT INTO Equipes (Nome, TipoEquipe) VALUES ('Louvor', 'M')");
        PeopleFixture::Adiciona(f.t.db, {1, "Ana Lima", "F", "F", "M", "1990-02-01 00:00:00", {}, "S"});
        f.Instala({&arvore, &pessoas});
        // The dialog answered as a user would: the type it proposes and the
        // complements it shows are recorded, then confirmed or cancelled.
        pessoas.Familia().SetExecuta([this](QDialog &d) {
            // The cast is unchecked: it holds only while the dialog run through this hook is a
            // TfrmEscolheDataETipoDeHistorico.
            auto &dialogo = static_cast<TfrmEscolheDataETipoDeHistorico &>(d);
            mostrado = {dialogo.TipoHistorico()->currentText(), dialogo.Complemento(1)->currentText(),
                        dialogo.Complemento(2)->currentText()};
            if (!confirma)
                return int(QDialog::Rejected);
            // A fixed day, so that the tests can compare item->data with a constant.
            dialogo.DataHistorico()->setDate(QDate(2026, 5, 3));
            f.messages.answerDialog(MessageService::mrYes);  // an empty complement left so
            dialogo.Confirma();
            return dialogo.result();
        });
    }

    HistoricoDeEquipes &historico() { return *pessoas.HistoricoParaEquipes(); }
    int itens() { return f.t.db.Scalar("SELECT Count(*) FROM Historico").toInt(); }

    NavigationFixture f;
    PeopleTreeModule arvore;
    PeopleSubsystem pessoas{&arvore};
    // Read when the dialog runs, so a test must set it before calling Escolhe.
    bool confirma = true;
    QStringList mostrado;
};

} // namespace

void tst_HistoricoDasEquipes::proposedTypeAndComplements_data()
{
    QTest::addColumn<bool>("entrada");
    QTest::addColumn<QString>("lembrado");
    QTest::addColumn<QStringList>("mostrado");
    QTest::newRow("entry, nothing remembered")
        << true << QString() << QStringList{"Início em ministério", "Louvor", "Tenor"};
    // "Coral" is already in the last choice, so "Louvor" is not proposed over it; the second
    // complement has nothing remembered and takes "Tenor".
    QTest::newRow("entry keeps what the last dialog confirmed")
        << true << QStringLiteral("Coral") << QStringList{"Início em ministério", "Coral", "Tenor"};
    QTest::newRow("exit replaces it") << false << QStringLiteral("Coral")
                                      << QStringList{"Saída de ministério", "Louvor", ""};
}

void tst_HistoricoDasEquipes::proposedTypeAndComplements()
{
    QFETCH(bool, entrada);
    QFETCH(QString, lembrado);
    QFETCH(QStringList, mostrado);
    Pessoas p;
    // Written straight into the last choice, which spares the test a first confirmed dialog.
    p.pessoas.Familia().Historico().Escolhido().Complemento = lembrado;
    const auto item = p.historico().Escolhe("Ana Lima", "M", entrada, true, "Louvor", entrada ? "Tenor" : "");
    QCOMPARE(p.mostrado, mostrado);
    QVERIFY(item.has_value());
    QCOMPARE(item->tipo, entrada ? 1 : 2);
    QCOMPARE(item->data, QDate(2026, 5, 3));
    // Index 0 of mostrado is the type, so index 1 is the first complement.
    QCOMPARE(item->complemento, mostrado.at(1));
    // Nothing is written by the dialog itself.
    QCOMPARE(p.itens(), 0);
}

void tst_HistoricoDasEquipes::cancelledDialogGivesNothing()
{
    Pessoas p;
    p.confirma = false;
    QVERIFY(!p.historico().Escolhe("Ana Lima", "M", true, false, "Louvor", "").has_value());
    QCOMPARE(p.itens(), 0);
}

void tst_HistoricoDasEquipes::itemGoesWithTheCallersTransaction()
{
    Pessoas p;
    const HistoricoDeEquipes::Item item{1, QDate(2026, 5, 3), "Louvor", "Tenor"};
    {
        // Leaving the block without Commit undoes the insert. Had Inclui committed by itself, the
        // count after the block would be 1 instead of 0.
        JetTransaction transacao(p.f.t.db);
        p.historico().Inclui(1, item);
        QCOMPARE(p.itens(), 1);
    }  // rolled back
    QCOMPARE(p.itens(), 0);
    {
        JetTransaction transacao(p.f.t.db);
        p.historico().Inclui(1, item);
        transacao.Commit();
    }
    // Joining both columns checks them in one comparison; a NULL in either would make the whole
    // result NULL and fail it.
    QCOMPARE(p.f.t.db.Scalar("SELECT Complemento || '/' || Complemento2 FROM Historico WHERE CodParticipante = 1 "
                             "AND CodTipoHistorico = 1")
                 .toString(),
             "Louvor/Tenor");
}

void tst_HistoricoDasEquipes::typesAndSuggestions()
{
    Pessoas p;
    const auto tipos = p.historico().Tipos();
    QCOMPARE(tipos.size(), 2);
    QCOMPARE(tipos.at(0).nome, "Início em ministério");
    QCOMPARE(tipos.at(0).rotulo2, "Função");
    QVERIFY(tipos.at(0).visivel1 && tipos.at(0).visivel2);
    // The exit type was seeded with an empty NomeComp2 and kind "IX", so its second complement is
    // not visible.
    QVERIFY(tipos.at(1).visivel1 && !tipos.at(1).visivel2);
    QCOMPARE(p.historico().Sugestoes(tipos.at(0).codigo, 1), QStringList{"Louvor"});
}

QTEST_MAIN(tst_HistoricoDasEquipes)
#include "tst_HistoricoDasEquipes.moc"
