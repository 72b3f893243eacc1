/*
 * Tests the rules for saving, listing and deleting the multiplication records of a cell on the
 * fixture's database. A record starts from Novo, is filled in by the test and goes to Grava, which
 * either stores it or refuses with a message and the name of the field to focus; Lista then shows
 * what was really stored. The second argument of Grava separates the cases: an empty optional
 * inserts, while a date names the stored row being changed. The cell words come from the fixture's
 * settings, so they must be set before the texts are produced.
 */
#include "support/EquipesFixture.h"

#include "teams/HistoricoMultiplicacao.h"

#include <QTest>

using MS = MessageService;

// A cell's multiplication history: the save's checks against the cell it
// came from, duplicates, required boxes, and the cell words in the texts.
class tst_HistoricoMultiplicacao : public QObject
{
    Q_OBJECT

private slots:
    void saveChecks_data();
    void saveChecks();
    void duplicateChildOnInsertOnly();
    void sameMomentTwiceRefused();
};

namespace {

// Under the church: the cell "Origem" multiplied into "Sede"; "Sede" sits
// in the tree under "Vizinha", which it did not come from.
struct Celulas
{
    // "Vizinha" has to exist before "Sede", which takes its code as tree parent. The members are
    // filled in the body, after their defaults of 0.
    explicit Celulas(EquipesFixture &f)
    {
        origem = f.addEquipe(QStringLiteral("Origem"), f.igreja, QStringLiteral("C"));
        vizinha = f.addEquipe(QStringLiteral("Vizinha"), f.igreja, QStringLiteral("C"));
        sede = f.addEquipe(QStringLiteral("Sede"), vizinha, QStringLiteral("C"));
        nova = f.addEquipe(QStringLiteral("Nova"), f.igreja, QStringLiteral("C"));
        // The origin lives in its own column, CodCelulaPai, apart from the tree parent given to
        // addEquipe. Pointing the two at different cells lets the tests see which one a check
        // reads.
        f.exec(QStringLiteral("UPDATE Equipes SET CodCelulaPai = :o WHERE Codigo = :s"),
               {{QStringLiteral("o"), origem}, {QStringLiteral("s"), sede}});
        lider = f.addPessoa(QStringLiteral("Líder"));
    }
    int origem = 0, vizinha = 0, sede = 0, nova = 0, lider = 0;
};

} // namespace

void tst_HistoricoMultiplicacao::saveChecks_data()
{
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<QString>("genero");
    QTest::addColumn<QString>("filha");  // origem, vizinha, sede, nova, or empty
    QTest::addColumn<bool>("semData");
    QTest::addColumn<bool>("semMembros");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    QTest::newRow("its origin, by code") << "Pequeno Grupo" << "M" << "origem" << false << false
                                         << "Um Pequeno Grupo não pode originar o Pequeno Grupo que o originou!"
                                         << "CodCelulaFilha";
    // The gender changes more than the article: "o Pequeno Grupo que o originou" becomes "a Célula
    // que a originou", so the pronoun has to agree as well.
    QTest::newRow("its origin, feminine words") << "Célula" << "F" << "origem" << false << false
                                                << "Uma Célula não pode originar a Célula que a originou!"
                                                << "CodCelulaFilha";
    QTest::newRow("itself") << "Célula" << "F" << "sede" << false << false
                            << "Uma Célula não pode originar a si mesma!" << "CodCelulaFilha";
    // An empty message stands for a save that must succeed. "Vizinha" is above "Sede" in the tree
    // only, so it is accepted as a child; a check against the tree parent would refuse it wrongly.
    QTest::newRow("its tree parent, not its origin") << "Pequeno Grupo" << "M" << "vizinha" << false << false << ""
                                                     << "";
    QTest::newRow("no child") << "Pequeno Grupo" << "M" << "" << false << false
                              << "O campo \"Pequeno Grupo Filho\" não pode estar vazio!" << "CodCelulaFilha";
    // The label in this message is the one shown to the user, while the focus column holds the
    // field's own name, so both have to be given.
    QTest::newRow("no member count") << "Célula" << "F" << "nova" << false << true
                                     << "O campo \"Nº de membros da célula original\" não pode estar vazio!"
                                     << "NumMembrosNaMultiplicacao";
    QTest::newRow("no date") << "Pequeno Grupo" << "M" << "nova" << true << false << "Você não preencheu o campo data!"
                             << "DataMultiplicacao";
    QTest::newRow("a new cell") << "Pequeno Grupo" << "M" << "nova" << false << false << "" << "";
}

void tst_HistoricoMultiplicacao::saveChecks()
{
    QFETCH(QString, palavra);
    QFETCH(QString, genero);
    QFETCH(bool, semMembros);
    QFETCH(bool, semData);
    QFETCH(QString, foco);
    QFETCH(QString, filha);
    EquipesFixture f;
    f.settings.SetNomeCelulaSingular(palavra);
    f.settings.SetGeneroCelula(genero);
    // Run after the word and the gender are set and before the history object is made, so that the
    // messages below can agree with the row's gender.
    f.settings.AplicaGeneroCelula();
    Celulas c(f);
    const QHash<QString, int> codigos{{"origem", c.origem}, {"vizinha", c.vizinha}, {"sede", c.sede}, {"nova", c.nova}};
    HistoricoMultiplicacao h(f.sessao(), f.settings);
    HistoricoMultiplicacao::Registro r = h.Novo(c.sede);
    QCOMPARE(r.data, f.agora);  // created now, time included
    // "No child" is a null QVariant rather than code 0, so it reads as an empty box. The member
    // count below is left out in the same way.
    r.filha = filha.isEmpty() ? QVariant() : QVariant(codigos.value(filha));
    r.lider = c.lider;
    r.membros = semMembros ? QVariant() : QVariant(24);
    r.membrosNova = 11;
    if (semData)
        r.data = QDateTime();
    QString campo;
    QFETCH(QString, mensagem);
    // Grava must succeed exactly when the row expects no message. On success the field name also
    // stays empty, because the row's focus is then empty too.
    QCOMPARE(h.Grava(r, std::nullopt, &campo), mensagem.isEmpty());
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(campo, foco);
    // A refused save must leave nothing behind: the list holds 1 record after a success and 0
    // after a refusal.
    QCOMPARE(h.Lista(c.sede).size(), mensagem.isEmpty() ? 1 : 0);
}

void tst_HistoricoMultiplicacao::duplicateChildOnInsertOnly()
{
    EquipesFixture f;
    Celulas c(f);
    HistoricoMultiplicacao h(f.sessao(), f.settings);
    QCOMPARE(h.TituloDaFilha(), QStringLiteral("Pequeno Grupo criado"));
    HistoricoMultiplicacao::Registro r = h.Novo(c.sede);
    r.filha = c.nova;
    r.lider = c.lider;
    r.membros = 24;
    r.membrosNova = 11;
    QVERIFY(h.Grava(r, std::nullopt));
    HistoricoMultiplicacao::Registro outro = r;
    // Thirty days later, the record no longer collides on its date and time, so the refusal can
    // only come from the child being registered already.
    outro.data = r.data.addDays(30);
    QVERIFY(!h.Grava(outro, std::nullopt));
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("O pequeno grupo \"Nova\" já foi cadastrado como pequeno grupo filho do Pequeno Grupo \"Sede\"!"));
    // Changing the saved row is no new record of the child.
    HistoricoMultiplicacao::Registro alterado = h.Lista(c.sede).first();
    alterado.membrosNova = 12;
    // Passing the stored date marks this as a change of that row. The child "Nova" is then found
    // under the cell as before, but it is the row's own entry and must not count as a duplicate.
    QVERIFY(h.Grava(alterado, alterado.data));
    QCOMPARE(h.Lista(c.sede).first().membrosNova.toInt(), 12);
    // The test never fills nomeFilha; Lista brings the name along with the child's code.
    QCOMPARE(h.Lista(c.sede).first().nomeFilha, QStringLiteral("Nova"));
    // The same child under another cell is another record.
    HistoricoMultiplicacao::Registro deOutra = h.Novo(c.vizinha);
    deOutra.filha = c.nova;
    deOutra.lider = c.lider;
    deOutra.membros = 20;
    deOutra.membrosNova = 8;
    // This row also carries the moment given by Novo, as the first one does, and is still
    // accepted: child and moment are both checked within one cell, not across cells.
    QVERIFY(h.Grava(deOutra, std::nullopt));
    // The answer is prepared before the call because Exclui asks for confirmation while it runs.
    f.messages().answerDialog(MS::mrYes);
    QVERIFY(h.Exclui(h.Lista(c.sede).first()));
    QVERIFY(h.Lista(c.sede).isEmpty());
    // The same child is still recorded under "Vizinha", so the deletion must be limited to the
    // parent cell's row and not go by the child alone.
    QCOMPARE(h.Lista(c.vizinha).size(), 1);
}

void tst_HistoricoMultiplicacao::sameMomentTwiceRefused()
{
    EquipesFixture f;
    Celulas c(f);
    const int outra = f.addEquipe(QStringLiteral("Outra"), f.igreja, QStringLiteral("C"));
    HistoricoMultiplicacao h(f.sessao(), f.settings);
    HistoricoMultiplicacao::Registro r = h.Novo(c.sede);
    r.filha = c.nova;
    r.lider = c.lider;
    r.membros = 24;
    r.membrosNova = 11;
    QVERIFY(h.Grava(r, std::nullopt));
    // A different child gets past the duplicate check, leaving the unchanged date and time as the
    // reason for the refusal. This is why the focus goes to the date and not to the child.
    r.filha = outra;
    QString campo;
    QVERIFY(!h.Grava(r, std::nullopt, &campo));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Já existe um registro de histórico do Pequeno Grupo nesta data e hora!"));
    QCOMPARE(campo, QStringLiteral("DataMultiplicacao"));
}

QTEST_GUILESS_MAIN(tst_HistoricoMultiplicacao)
#include "tst_HistoricoMultiplicacao.moc"
