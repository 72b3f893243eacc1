/*
 * Tests that the task editor's filter action narrows its list on top of the list's own
 * restriction, both for one event's tasks and for the logged user's. Each test builds a small
 * database of six tasks, opens the editor on it and hands it a scripted replacement for the
 * parameter window, without which the action stays hidden. The data-driven test reads the list,
 * filters it, reorders it and reads it again; the other covers the absent window and the cancel.
 */
#include "support/TarefasFixture.h"

#include "core/interfaces/FiltragemDeTarefas.h"
#include "events/tasks/dtmProjetos.h"
#include "events/tasks/formCadastroTarefas.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QAction>
#include <QTableWidget>
#include <QTest>

// "Filtra" of the task editor: the conditions chosen elsewhere narrow the
// list on top of its own restriction (the event's tasks on the event page,
// the user's own, as manager or executor, elsewhere) until the list is read again for its parent.
class TstFiltraTarefas : public QObject
{
    Q_OBJECT

private slots:
    void estreitaALista_data();
    void estreitaALista();
    void canceladaOuAusente();
};

namespace {

// Answers as the parameter window would: these conditions, or a cancel.
class FiltragemEscrita : public FiltragemDeTarefas
{
public:
    // Empty until a test sets it, and an empty answer is the cancel: canceladaOuAusente leaves it
    // so.
    std::optional<CondicoesDeTarefas> resposta;
    QList<bool> pedidos; // naPaginaDoEvento of each call

    std::optional<CondicoesDeTarefas> EscolheCondicoes(bool naPaginaDoEvento, QWidget *) override
    {
        pedidos << naPaginaDoEvento;
        return resposta;
    }
};

QStringList linhas(const TfrmCadastroTarefas &editor)
{
    QStringList nomes;
    for (int r = 0; r < editor.Grade()->rowCount(); ++r)
        nomes << editor.Grade()->item(r, 0)->text();
    // Sorted because the tests compare which tasks are listed, not their order; SetOrdem(2) may
    // reorder the grid and the same names must still match.
    nomes.sort();
    return nomes;
}

struct Cenario
{
    TarefasFixture f;
    int bia = 0, caio = 0, evento = 0;

    Cenario()
    {
        f.addPessoa(QStringLiteral("Administrador")); // the logged user, code 1
        bia = f.addPessoa(QStringLiteral("Bia"));
        caio = f.addPessoa(QStringLiteral("Caio"));
        const int tipo = f.addTipoTarefa(16, QStringLiteral("Preparar"));
        evento = f.addEvento(QStringLiteral("Conferência"), f.addTipoEvento(QStringLiteral("Congresso")));
        f.addTarefa(QStringLiteral("Cartazes"), tipo, 1, bia, QStringLiteral("N"), TdmProjetos::kSemPai);
        f.addTarefa(QStringLiteral("Som"), tipo, 1, caio, QStringLiteral("N"), TdmProjetos::kSemPai);
        f.addTarefa(QStringLiteral("Lanche"), tipo, caio, 1, QStringLiteral("N"), TdmProjetos::kSemPai);
        // Neither managed nor executed by user 1, so it must stay out of the user's list. It has
        // Bia as executor, so a filter that replaced the list's restriction instead of adding to
        // it would let it in.
        f.addTarefa(QStringLiteral("Alheia"), tipo, caio, bia, QStringLiteral("N"), TdmProjetos::kSemPai);
        f.addTarefa(QStringLiteral("Convites"), tipo, 1, bia, QStringLiteral("E"), evento);
        f.addTarefa(QStringLiteral("Cadeiras"), tipo, 1, caio, QStringLiteral("E"), evento);
    }
};

} // namespace

void TstFiltraTarefas::estreitaALista_data()
{
    QTest::addColumn<bool>("naPagina");
    QTest::addColumn<QString>("executor");
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QStringList>("depois");
    // In alphabetical order, as linhas returns them: the six tasks of Cenario less "Alheia".
    const QStringList doUsuario{"Cadeiras", "Cartazes", "Convites", "Lanche", "Som"};
    QTest::newRow("as do usuário, pela Bia") << false << "Bia" << doUsuario << QStringList{"Cartazes", "Convites"};
    QTest::newRow("as do usuário, pelo Caio") << false << "Caio" << doUsuario << QStringList{"Cadeiras", "Som"};
    QTest::newRow("as do evento, pela Bia") << true << "Bia" << QStringList{"Cadeiras", "Convites"}
                                            << QStringList{"Convites"};
}

void TstFiltraTarefas::estreitaALista()
{
    QFETCH(bool, naPagina);
    QFETCH(QString, executor);
    QFETCH(QStringList, antes);
    QFETCH(QStringList, depois);
    Cenario c;
    RecordStateProtocol estado(c.f.messages());
    TdmProjetos dm(c.f.sessao());
    TfrmCadastroTarefas editor(dm, &estado, naPagina);
    FiltragemEscrita filtragem;
    editor.SetFiltragem(&filtragem);
    const auto recarrega = [&] { naPagina ? editor.MostraEvento(c.evento, 0) : editor.MostraDoUsuario(); };
    recarrega();
    QCOMPARE(linhas(editor), antes);
    QVERIFY(editor.actFiltraTarefa()->isEnabled());

    // Only the executor is named here, so with Bia on the event page "Convites" is left and
    // "Cartazes", also hers but outside the event, must not appear.
    filtragem.resposta = CondicoesDeTarefas{QStringLiteral("Tarefas.CodExecutor = :fExecutor"),
                                            {{QStringLiteral("fExecutor"), executor == QLatin1String("Bia") ? c.bia : c.caio}}};
    editor.actFiltraTarefa()->trigger();
    // One request per trigger, told which of the two lists the editor shows.
    QCOMPARE(filtragem.pedidos, QList<bool>{naPagina});
    QCOMPARE(linhas(editor), depois);
    // A new task order keeps the filter; reading the list for its parent again drops it.
    dm.SetOrdem(2);
    QCOMPARE(linhas(editor), depois);
    recarrega();
    QCOMPARE(linhas(editor), antes);
}

void TstFiltraTarefas::canceladaOuAusente()
{
    Cenario c;
    TdmProjetos dm(c.f.sessao());
    TfrmCadastroTarefas editor(dm, nullptr, false);
    // Without the reports' window there is no "Filtra".
    QVERIFY(!editor.actFiltraTarefa()->isVisible());
    FiltragemEscrita filtragem;
    editor.SetFiltragem(&filtragem);
    QVERIFY(editor.actFiltraTarefa()->isVisible());
    editor.MostraDoUsuario();
    editor.actFiltraTarefa()->trigger();
    QCOMPARE(filtragem.pedidos.size(), 1);
    // The cancel leaves the five tasks of the user as they were.
    QCOMPARE(linhas(editor).size(), 5);
}

QTEST_MAIN(TstFiltraTarefas)
#include "tst_FiltraTarefas.moc"
