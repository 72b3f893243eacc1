#include "support/EquipesFixture.h"

#include "ItensDaCaixa.h"
#include "core/frames/CaixaDePessoa.h"
#include "teams/TfraHistoricoCelula.h"

#include <QTest>

// The multiplication history of a cell offscreen: the leader box of a church
// of any size shows the row's leader alone and reads the people only when
// the user opens it, then offers every person (no organisation) by name.
class tst_TfraHistoricoCelula : public QObject
{
    Q_OBJECT

private slots:
    void leaderBoxReadsThePeopleWhenOpened();
};

void tst_TfraHistoricoCelula::leaderBoxReadsThePeopleWhenOpened()
{
    EquipesFixture f;
    const int celula = f.addEquipe(QStringLiteral("Sede"), f.igreja, QStringLiteral("C"));
    const int nova = f.addEquipe(QStringLiteral("Nova"), f.igreja, QStringLiteral("C"));
    const int zelia = f.addPessoa(QStringLiteral("Zélia"));
    f.addPessoa(QStringLiteral("Ângela"));
    f.addPessoa(QStringLiteral("bruno"));
    f.addPessoa(QStringLiteral("Abel"));
    const int empresa = f.addPessoa(QStringLiteral("Armazém"));
    f.exec(QStringLiteral("UPDATE Participantes SET TipoPessoa = 'J' WHERE Codigo = :c"), {{QStringLiteral("c"), empresa}});
    HistoricoMultiplicacao h(f.sessao(), f.settings);
    HistoricoMultiplicacao::Registro r = h.Novo(celula);
    r.filha = nova;
    r.lider = zelia;
    r.membros = 24;
    r.membrosNova = 11;
    QVERIFY(h.Grava(r, std::nullopt));

    TfraHistoricoCelula frame(f.sessao(), f.settings);
    frame.Mostra(celula);
    auto *lider = frame.findChild<CaixaDePessoa *>(QStringLiteral("dblcLiderNaMultiplicacao"));
    QVERIFY(lider);
    QVERIFY(!lider->Cheia());
    QCOMPARE(itensDaCaixa(lider), QStringList({QString(), QStringLiteral("Zélia")}));
    QCOMPARE(lider->currentData().toInt(), zelia);

    lider->showPopup();
    QCOMPARE(itensDaCaixa(lider), QStringList({QString(), QStringLiteral("Abel"), QStringLiteral("Ângela"),
                                             QStringLiteral("bruno"), QStringLiteral("Zélia")}));
    QCOMPARE(lider->currentText(), QStringLiteral("Zélia"));
    lider->hidePopup();

    // Another cell: nobody shown, nothing read until the box is opened again.
    frame.Mostra(nova);
    QVERIFY(!lider->Cheia());
    QCOMPARE(itensDaCaixa(lider), QStringList({QString()}));
}

QTEST_MAIN(tst_TfraHistoricoCelula)
#include "tst_TfraHistoricoCelula.moc"
