#include "support/MembrosFixture.h"

#include "teams/TfrmEscolheEquipes.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>

// The team chooser of a person's teams: the active teams, those of the
// ticked types, and "OK" putting the person without function into the
// chosen teams she is not in yet.
class tst_TfrmEscolheEquipes : public QObject
{
    Q_OBJECT

private slots:
    void addsThePersonToTheChosenTeams();
};

namespace {

QStringList textos(const QListWidget *lista)
{
    QStringList l;
    for (int i = 0; i < lista->count(); ++i)
        l << lista->item(i)->text();
    return l;
}

} // namespace

void tst_TfrmEscolheEquipes::addsThePersonToTheChosenTeams()
{
    MembrosFixture f;
    f.exec("INSERT INTO TiposEquipe (Codigo, Nome) VALUES ('M', 'Grupo Musical'), ('L', 'Coro')");
    const int louvor = f.addEquipe("Louvor", f.igreja, "M");
    const int coral = f.addEquipe("Coral", f.igreja, "L");
    const int antiga = f.addEquipe("Antiga", f.igreja, "L");
    f.setCampo("Equipes", antiga, "Ativa", "N");
    const int ana = f.addPessoa("Ana Lima", "F");
    f.addMembro(louvor, ana, f.addFuncao("Violão"));

    TfrmEscolheEquipes d(f.db(), f.messages());
    d.SetPessoa(ana);
    QCOMPARE(textos(d.Equipes()), (QStringList{"Coral", "Louvor"}));
    d.DoTipo()->setChecked(true);
    QCOMPARE(textos(d.Equipes()), QStringList{});
    d.Tipos()->findItems("Coro", Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
    QCOMPARE(textos(d.Equipes()), QStringList{"Coral"});
    d.DoTipo()->setChecked(false);
    d.Equipes()->selectAll();
    d.Ok();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Louvor skipped: she is in it already, with a function.
    QCOMPARE(f.count("SELECT Count(*) FROM EquipesXParticipantes WHERE CodParticipante = :p", {{"p", ana}}), 2);
    QCOMPARE(f.count("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e AND CodFuncao IS NULL", {{"e", coral}}), 1);
}

QTEST_MAIN(tst_TfrmEscolheEquipes)
#include "tst_TfrmEscolheEquipes.moc"
