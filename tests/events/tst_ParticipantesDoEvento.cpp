/*
 * Checks how people with functions and teams are linked to an event and to its songs, both through
 * ParticipantesDoEvento and through the TfrmEscolheExecutantes dialog built on it. Programa sets
 * up one event with three songs and two people who each have the same two functions. The dialog
 * works on a list of its own, which reaches the database only with Ok; the data module's own
 * methods write directly, skip links that already exist and refuse to remove a pair that has a
 * resource reserved. Answers to the dialog's questions are queued before the call that asks them.
 */
#include "support/ProgramacaoFixture.h"

#include "core/interfaces/InformacoesDaPessoa.h"
#include "events/ParticipantesDoEvento.h"
#include "events/TfrmEscolheExecutantes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The people with functions and the teams of an event and of its songs.
class tst_ParticipantesDoEvento : public QObject
{
    Q_OBJECT

private slots:
    void theWorkingListReplacesTheEventsLinks();
    void theDialogStartsOnTheCurrentPerson_data();
    void theDialogStartsOnTheCurrentPerson();
    void aTeamsPeopleKeepTheChosenOne();
    void everySongGetsOnlyWhatItLacks();
    void anAllocatedPairStaysInItsSong();
    void teamsAreLinkedOnce_data();
    void teamsAreLinkedOnce();
};

namespace {

struct Programa
{
    explicit Programa(ProgramacaoFixture &f)
    {
        evento = f.addEvento("Culto", f.em(15, 19), f.em(15, 21));
        // agendas keeps the code of each song's entry in the event's order, at indexes 0 to 2 for
        // A, B and C. Links to a song use this code and not the song's own.
        for (const char *nome : {"A", "B", "C"})
            agendas << f.programa(evento, f.addMusica(nome));
        ana = f.addPessoa("Ana");
        bia = f.addPessoa("Bia");
        vocal = f.addFuncao("Vocal");
        teclado = f.addFuncao("Teclado");
        // Both people get both functions, so a dialog opened on either of them lists two.
        for (const int p : {ana, bia})
            for (const int fn : {vocal, teclado})
                f.exec("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, :f)", {{"p", p}, {"f", fn}});
    }
    int evento = 0, ana = 0, bia = 0, vocal = 0, teclado = 0;
    QVector<int> agendas;
};

// The people subsystem's side: the hint is the person's code.
struct Descricoes : InformacoesDaPessoa
{
    QString Informacoes(int pessoa) override { return QStringLiteral("pessoa %1").arg(pessoa); }
};

int pares(ProgramacaoFixture &f, const QString &tabela, const QString &coluna, int codigo)
{
    // Table and column names cannot be bound as SQL parameters, so they are put into the text; the
    // code is bound.
    return f.count(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = :c").arg(tabela, coluna), {{"c", codigo}});
}

} // namespace

// The dialog starts on the event's two people; one removed and "OK" leaves the other.
void tst_ParticipantesDoEvento::theWorkingListReplacesTheEventsLinks()
{
    ProgramacaoFixture f;
    Programa p(f);
    ParticipantesDoEvento dm(f.db(), f.messages());
    // The names are left empty here: the links are stored by code, and DoEvento reads the names
    // back at the end.
    QVERIFY(dm.GravaNoEvento(p.evento, {{p.ana, {}, p.vocal, {}}, {p.bia, {}, p.teclado, {}}}));

    TfrmEscolheExecutantes d(dm, f.messages(), {TfrmEscolheExecutantes::Evento, p.evento, "Culto", p.bia}, {});
    QCOMPARE(d.Grade()->rowCount(), 2);
    QCOMPARE(d.Pessoas()->currentText(), QString("Bia"));
    // "Inclui" twice with the same function keeps one row.
    d.Funcoes()->clearSelection();
    // Bia already has Teclado from the links stored above, so even the first Inclui adds nothing
    // and the grid stays at two rows.
    d.Funcoes()->findItems("Teclado", Qt::MatchExactly).value(0)->setSelected(true);
    d.Inclui();
    d.Inclui();
    QCOMPARE(d.Grade()->rowCount(), 2);
    // The removal asks for confirmation, so the answer has to be waiting.
    f.messages().answerDialog(MessageService::mrYes);
    // Row 0 is Ana's. The removal touches only the working list until Ok replaces the event's
    // links with what is left.
    d.RemoveLinha(0);
    d.Ok();
    const auto ficou = dm.DoEvento(p.evento);
    QCOMPARE(ficou.size(), 1);
    QCOMPARE(ficou.at(0).nomePessoa, QString("Bia"));
    QCOMPARE(ficou.at(0).nomeFuncao, QString("Teclado"));
}

void tst_ParticipantesDoEvento::theDialogStartsOnTheCurrentPerson_data()
{
    QTest::addColumn<QString>("atual");    // who the people subsystem has loaded
    QTest::addColumn<QString>("escolhida");
    QTest::addColumn<QStringList>("funcoes");
    QTest::newRow("a listed person") << "Bia" << "Bia" << QStringList{"Teclado", "Vocal"};
    QTest::newRow("a legal person, not listed") << "Igreja Irmã" << "" << QStringList{};
    QTest::newRow("nobody") << "" << "" << QStringList{};
}

// The drop-down lists the physical persons and starts on the current one
// with his functions and his description as its hint; with nobody listed
// chosen, nothing can be included until a person is chosen.
void tst_ParticipantesDoEvento::theDialogStartsOnTheCurrentPerson()
{
    QFETCH(QString, atual);
    QFETCH(QString, escolhida);
    QFETCH(QStringList, funcoes);
    ProgramacaoFixture f;
    Programa p(f);
    const int igreja = f.addPessoa("Igreja Irmã");
    // The person is turned into a legal one, "J", after being added, which keeps her out of a
    // drop-down that should count only Ana and Bia.
    f.exec("UPDATE Participantes SET TipoPessoa = 'J' WHERE Codigo = :c", {{"c", igreja}});
    // Code 0 stands for nobody loaded.
    const int codAtual = atual == "Bia" ? p.bia : atual.isEmpty() ? 0 : igreja;
    ParticipantesDoEvento dm(f.db(), f.messages());
    Descricoes informacoes;
    TfrmEscolheExecutantes d(dm, f.messages(), {TfrmEscolheExecutantes::Musica, p.agendas.at(0), "1 - A", codAtual}, {},
                             &informacoes);
    QCOMPARE(d.Pessoas()->count(), 2);
    QCOMPARE(d.Pessoas()->currentText(), escolhida);
    QStringList lidas;
    for (int i = 0; i < d.Funcoes()->count(); ++i)
        lidas << d.Funcoes()->item(i)->text();
    // Sorted so that the comparison does not depend on the order in which the dialog lists the
    // functions.
    lidas.sort();
    QCOMPARE(lidas, funcoes);
    QCOMPARE(d.Pessoas()->toolTip(), escolhida.isEmpty() ? QString() : QStringLiteral("pessoa %1").arg(p.bia));
    QCOMPARE(d.BotaoInclui()->isEnabled(), !escolhida.isEmpty());
    d.Inclui();
    // With Bia, one row comes out although two functions are listed and the test selected none;
    // with nobody chosen the call adds nothing, even though it bypasses the disabled button.
    QCOMPARE(d.Lista().size(), escolhida.isEmpty() ? 0 : 1);

    // Choosing Ana from the drop-down loads her functions.
    d.Pessoas()->setCurrentIndex(d.Pessoas()->findText("Ana"));
    QCOMPARE(d.Funcoes()->count(), 2);
    QCOMPARE(d.Pessoas()->toolTip(), QStringLiteral("pessoa %1").arg(p.ana));
}

// Filtered to a team, the list shows its people; the chosen person stays
// chosen when he is one of them and is dropped otherwise.
void tst_ParticipantesDoEvento::aTeamsPeopleKeepTheChosenOne()
{
    ProgramacaoFixture f;
    Programa p(f);
    const int coro = f.addEquipe("Coro");
    f.exec("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (:e, :p)", {{"e", coro}, {"p", p.bia}});
    ParticipantesDoEvento dm(f.db(), f.messages());
    // Bia is in the team and Ana is not, so the two passes cover the person who is kept and the
    // one who is dropped.
    for (const int atual : {p.bia, p.ana}) {
        TfrmEscolheExecutantes d(dm, f.messages(), {TfrmEscolheExecutantes::Evento, p.evento, "Culto", atual}, {});
        d.DaEquipe()->setChecked(true);
        // With the filter on and no team chosen yet, the list is empty. The chosen person still
        // has to be remembered, since Bia returns once the team is picked.
        QCOMPARE(d.Pessoas()->count(), 0);
        d.Equipes()->setCurrentIndex(d.Equipes()->findText("Coro"));
        emit d.Equipes()->activated(d.Equipes()->currentIndex());
        QCOMPARE(d.Pessoas()->count(), 1);
        QCOMPARE(d.Pessoas()->currentText(), atual == p.bia ? QString("Bia") : QString());
        // Dropping the person also empties the functions, so none is left from someone no longer
        // chosen.
        QCOMPARE(d.Funcoes()->count(), atual == p.bia ? 2 : 0);
    }
}

void tst_ParticipantesDoEvento::everySongGetsOnlyWhatItLacks()
{
    ProgramacaoFixture f;
    Programa p(f);
    // Song A already has Ana with Vocal, song B has only Bia with Teclado, and song C has nobody.
    f.addParticipanteNaMusica(p.agendas.at(0), p.ana, p.vocal);
    f.addParticipanteNaMusica(p.agendas.at(1), p.bia, p.teclado);
    ParticipantesDoEvento dm(f.db(), f.messages());
    QVERIFY(dm.AdicionaEmTodasAsMusicas(p.evento, {{p.ana, "Ana", p.vocal, "Vocal"}}));
    const QString t = "ParticipantesXFuncoesNaMusica";
    // A keeps its single link without a duplicate, B goes from one to two, and C from none to one.
    QCOMPARE(pares(f, t, "CodAgenda", p.agendas.at(0)), 1);
    QCOMPARE(pares(f, t, "CodAgenda", p.agendas.at(1)), 2);
    QCOMPARE(pares(f, t, "CodAgenda", p.agendas.at(2)), 1);
    // Bia's link was not copied to the other songs or removed from her own.
    QCOMPARE(f.count("SELECT Count(*) FROM ParticipantesXFuncoesNaMusica WHERE CodParticipante = :b", {{"b", p.bia}}), 1);
}

// The allocation tool reserved a microphone for Ana's voice in song A.
void tst_ParticipantesDoEvento::anAllocatedPairStaysInItsSong()
{
    ProgramacaoFixture f;
    Programa p(f);
    const int a = p.agendas.at(0);
    f.addParticipanteNaMusica(a, p.ana, p.vocal);
    f.addParticipanteNaMusica(a, p.ana, p.teclado);
    // A reservation refers to the song by its own code, so that is looked up from the agenda
    // entry; count serves here to read a single integer.
    const int codMusicaA = f.count("SELECT CodMusica FROM Agenda WHERE Codigo = :a", {{"a", a}});
    f.addReserva(f.addRecurso("Microfone 1", f.addTipoRecurso("Microfone")), p.evento, f.em(15, 19), f.em(15, 21),
                 codMusicaA, p.ana, p.vocal);
    ParticipantesDoEvento dm(f.db(), f.messages());
    QVERIFY(!dm.RemoveDaMusica(a, p.ana, p.vocal));
    QCOMPARE(f.messages().lastText(), ParticipantesDoEvento::RecusaRecursoAlocado());
    // The refusal covers the exact pair of person and function: Ana can still lose Teclado in the
    // same song.
    QVERIFY(dm.RemoveDaMusica(a, p.ana, p.teclado));
    QCOMPARE(pares(f, "ParticipantesXFuncoesNaMusica", "CodAgenda", a), 1);

    // The song's dialog refuses the same removal from its working list.
    f.messages().clear();
    TfrmEscolheExecutantes d(dm, f.messages(), {TfrmEscolheExecutantes::Musica, a, "1 - A", 0}, {});
    f.messages().answerDialog(MessageService::mrYes);
    // Row 0 is the one pair left, Ana with Vocal. Even with "Yes" waiting, it stays in the list.
    d.RemoveLinha(0);
    QCOMPARE(d.Lista().size(), 1);
    QCOMPARE(f.messages().lastText(), ParticipantesDoEvento::RecusaRecursoAlocado());
}

void tst_ParticipantesDoEvento::teamsAreLinkedOnce_data()
{
    QTest::addColumn<QString>("alvo");
    QTest::newRow("event") << "evento";
    QTest::newRow("one song") << "musica";
    QTest::newRow("every song") << "todas";
}

// Coral is linked already; choosing Coral and Louvor adds only Louvor.
void tst_ParticipantesDoEvento::teamsAreLinkedOnce()
{
    QFETCH(QString, alvo);
    ProgramacaoFixture f;
    Programa p(f);
    const int coral = f.addEquipe("Coral", "L");
    const int louvor = f.addEquipe("Louvor", "M");
    ParticipantesDoEvento dm(f.db(), f.messages());
    const int a = p.agendas.at(0);
    if (alvo == "evento") {
        QVERIFY(dm.AdicionaEquipesAoEvento(p.evento, {coral}));
        // The second call succeeds although one of its teams is already linked: a duplicate is
        // skipped, not treated as a failure.
        QVERIFY(dm.AdicionaEquipesAoEvento(p.evento, {coral, louvor}));
        QCOMPARE(pares(f, "EquipesNoEvento", "CodEvento", p.evento), 2);
    } else if (alvo == "musica") {
        QVERIFY(dm.AdicionaEquipesNaMusica(a, {coral}));
        QVERIFY(dm.AdicionaEquipesNaMusica(a, {coral, louvor}));
        QCOMPARE(pares(f, "EquipesNaMusica", "CodAgenda", a), 2);
    } else {
        // Only song A has Coral beforehand. The call for all songs then adds one team to A and two
        // to each of B and C, so they all end with two.
        QVERIFY(dm.AdicionaEquipesNaMusica(a, {coral}));
        QVERIFY(dm.AdicionaEquipesEmTodasAsMusicas(p.evento, {coral, louvor}));
        for (const int agenda : p.agendas)
            QCOMPARE(pares(f, "EquipesNaMusica", "CodAgenda", agenda), 2);
    }
}

QTEST_MAIN(tst_ParticipantesDoEvento)
#include "tst_ParticipantesDoEvento.moc"
