#include "support/MembrosFixture.h"

#include "teams/TfrmIncluiPartXFuncaoNaEquipe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

QPushButton *botao(QWidget &w, const QString &texto)
{
    for (auto *b : w.findChildren<QPushButton *>())
        if (b->text().remove(QLatin1Char('&')) == texto)
            return b;
    return nullptr;
}

// Types as the keyboard does, accents included.
void digita(QWidget *w, const QString &texto)
{
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Types the beginning of a name as the user does and picks the match.
void escolhe(TfrmIncluiPartXFuncaoNaEquipe &d, const QString &inicio, const QString &legenda)
{
    QLineEdit *edit = d.cbNomeAIncluir()->lineEdit();
    edit->clear();
    digita(edit, inicio);
    const int i = d.cbNomeAIncluir()->findText(legenda);
    QVERIFY2(i >= 0, qPrintable(legenda + QStringLiteral(" not offered")));
    d.cbNomeAIncluir()->setCurrentIndex(i);
}

} // namespace

// The inclusion dialog offscreen: names found by their beginning with
// accents and any case, chosen with "+", added by "OK".
class tst_TfrmIncluiPartXFuncaoNaEquipe : public QObject
{
    Q_OBJECT

private slots:
    void addsTwoPeopleFoundByTheirNames();
    void addsWithQualification();
};

void tst_TfrmIncluiPartXFuncaoNaEquipe::addsTwoPeopleFoundByTheirNames()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int erica = f.addPessoa(QStringLiteral("Érica Lima"), QStringLiteral("F"), QDate(1990, 5, 1));
    f.addPessoa(QStringLiteral("Ércio Dias"));
    f.addPessoa(QStringLiteral("Erasmo Reis"));
    const int joao = f.addPessoa(QStringLiteral("João Araújo"));
    f.addPessoa(QStringLiteral("Empresa Érica"), QString(), QDate(), QString(), QStringLiteral("J"));

    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), f.settings, nullptr);
    d.SetEquipe(louvor);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QLineEdit *edit = d.cbNomeAIncluir()->lineEdit();
    digita(edit, QStringLiteral("ér"));
    QCOMPARE(d.cbNomeAIncluir()->count(), 0);  // fewer characters than the search needs
    digita(edit, QStringLiteral("i"));
    QStringList oferecidos;
    for (int i = 0; i < d.cbNomeAIncluir()->count(); ++i)
        oferecidos << d.cbNomeAIncluir()->itemText(i);
    QCOMPARE(oferecidos, QStringList{QStringLiteral("Érica Lima (35)")});
    QCOMPARE(edit->text(), QStringLiteral("éri"));

    escolhe(d, QStringLiteral("éri"), QStringLiteral("Érica Lima (35)"));
    QTest::mouseClick(botao(d, QStringLiteral("+")), Qt::LeftButton);
    QTest::mouseClick(botao(d, QStringLiteral("+")), Qt::LeftButton);  // the same person again
    QCOMPARE(f.messages().texts(), QStringList{QStringLiteral("Pessoa já escolhida!")});
    escolhe(d, QStringLiteral("JOÃ"), QStringLiteral("João Araújo (?)"));
    QTest::mouseClick(botao(d, QStringLiteral("+")), Qt::LeftButton);
    QCOMPARE(d.Escolhidos()->count(), 2);

    QTest::mouseClick(botao(d, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e AND CodFuncao IS NULL "
                                    "AND CodParticipante IN (:a, :b)"),
                     {{QStringLiteral("e"), louvor}, {QStringLiteral("a"), erica}, {QStringLiteral("b"), joao}}),
             2);
    QCOMPARE(d.Escolhidos()->count(), 0);
}

void tst_TfrmIncluiPartXFuncaoNaEquipe::addsWithQualification()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int ana = f.addPessoa(QStringLiteral("Ana Souza"), QStringLiteral("F"));
    f.addPessoa(QStringLiteral("Ana Sem Função"), QStringLiteral("F"));
    const int violao = f.addFuncao(QStringLiteral("Violão"), 1);
    f.addQualificacao(ana, f.addFuncao(QStringLiteral("Baixo"), 1));
    f.addQualificacao(ana, violao);

    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), f.settings, nullptr);
    d.SetEquipe(louvor);
    d.show();
    d.IncluiQualificacao()->setChecked(true);
    escolhe(d, QStringLiteral("ana"), QStringLiteral("Ana Souza (?)"));
    QCOMPARE(d.cbNomeAIncluir()->count(), 1);  // only people with a qualification
    QCOMPARE(d.Qualificacoes()->count(), 2);
    d.Qualificacoes()->setCurrentRow(1);
    QTest::mouseClick(botao(d, QStringLiteral("+")), Qt::LeftButton);
    QCOMPARE(d.Escolhidos()->item(0)->text(), QStringLiteral("Ana Souza (?) / Violão"));
    QTest::mouseClick(botao(d, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e AND CodFuncao = :f"),
                     {{QStringLiteral("e"), louvor}, {QStringLiteral("f"), violao}}),
             1);
}

QTEST_MAIN(tst_TfrmIncluiPartXFuncaoNaEquipe)
#include "tst_TfrmIncluiPartXFuncaoNaEquipe.moc"
