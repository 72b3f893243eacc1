/*
 * Checks the place of a cell: which boxes each kind of place enables, and how a person's address
 * becomes the fields of the cell. The first part needs no database, while the second copies an
 * address through LocalDaCelula and then writes each value into a team record, which proves that
 * names and lengths match the columns.
 */
#include "support/EquipesFixture.h"

#include "teams/LocalDaCelula.h"

#include <QTest>

// Where a cell meets: the boxes each kind of place enables, the address
// emptied when the kind changes and the residence's address taken whole.
class tst_LocalDaCelula : public QObject
{
    Q_OBJECT

private slots:
    void boxesByKind_data();
    void boxesByKind();
    void residenceAddressFitsTheCell();
};

// At most one of the two boxes is enabled. The kinds "E" and "V" enable neither.
void tst_LocalDaCelula::boxesByKind_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("igreja");
    QTest::addColumn<bool>("residencia");
    QTest::newRow("Na igreja") << "I" << true << false;
    QTest::newRow("Residência de") << "P" << false << true;
    QTest::newRow("No endereço abaixo") << "E" << false << false;
    QTest::newRow("Variável") << "V" << false << false;
}

void tst_LocalDaCelula::boxesByKind()
{
    QFETCH(QString, tipo);
    QFETCH(bool, igreja);
    QFETCH(bool, residencia);
    const LocalDaCelula::Caixas caixas = LocalDaCelula::CaixasDoTipo(tipo);
    QCOMPARE(caixas.igreja, igreja);
    QCOMPARE(caixas.residencia, residencia);
}

void tst_LocalDaCelula::residenceAddressFitsTheCell()
{
    EquipesFixture f;
    const int pessoa = f.addPessoa(QStringLiteral("Ana"));
    // The street has 67 characters and the cell keeps 50, so the expected text stops right after
    // "Botânico".
    const QString rua = QStringLiteral("Avenida das Palmeiras Imperiais do Jardim Botânico Central, bloco B");
    f.exec(QStringLiteral("UPDATE Participantes SET EnderecoCompleto = :r, Numero = '120', Bairro = 'Centro', "
                          "Cidade = 'Recife', UF = 'PE', CEP = '50000-000' WHERE Codigo = :p"),
           {{QStringLiteral("r"), rua}, {QStringLiteral("p"), pessoa}});
    LocalDaCelula local(f.db());
    const QVariantMap endereco = local.EnderecoDaPessoa(pessoa);
    QCOMPARE(endereco.value(QStringLiteral("EnderecoCelula")).toString(), rua.left(50));
    QCOMPARE(endereco.value(QStringLiteral("NumeroCelula")).toString(), QStringLiteral("120"));
    QCOMPARE(endereco.value(QStringLiteral("UFCelula")).toString(), QStringLiteral("PE"));
    // The complement was never filled in. A lacking key would also read as null here, so the
    // comparison of keys below is what proves that it is present.
    QVERIFY(endereco.value(QStringLiteral("ComplementoCelula")).isNull());
    // The cell record takes it: every value fits its column.
    const int celula = f.addEquipe(QStringLiteral("Célula"), f.igreja, QStringLiteral("C"));
    // The keys are used as column names, which cannot be bound as parameters, so they go into the
    // SQL text while the values are bound.
    for (auto it = endereco.cbegin(); it != endereco.cend(); ++it)
        f.exec(QStringLiteral("UPDATE Equipes SET %1 = :v WHERE Codigo = :c").arg(it.key()),
               {{QStringLiteral("v"), it.value()}, {QStringLiteral("c"), celula}});
    // Clearing and filling must cover the same fields, or part of an old address would survive a
    // change of place. QVariantMap sorts its keys, so the order of insertion does not matter.
    QCOMPARE(LocalDaCelula::EnderecoLimpo().keys(), endereco.keys());
    // An unknown person gives a map without any keys, unlike a person whose fields are blank.
    QVERIFY(local.EnderecoDaPessoa(999).isEmpty());
    // The only cell in the database is the one asked about, and it is not listed among the others.
    QCOMPARE(local.OutrasCelulas(celula).size(), 0);
}

QTEST_GUILESS_MAIN(tst_LocalDaCelula)
#include "tst_LocalDaCelula.moc"
