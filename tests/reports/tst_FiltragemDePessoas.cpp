/*
 * Drives the people filter through the menu commands of the people tree and checks the result in
 * the tree, the home list, the menu's tick and the stored filter state. Each test first puts into
 * naJanela what the user will do, then runs a command; the command asks for the parameter window,
 * and the executor hands that window to naJanela. Since this all happens before the command
 * returns, results can be read right after it. The last test gives the same session and settings
 * to a second reports subsystem to see which choices were kept.
 */
#include "reports/RelatoriosSubsystem.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/formRelatParamVertical.h"

#include "core/startup/QuorvelleVersion.h"
#include "mainwindow/peopletree/PeopleListCommands.h"
#include "mainwindow/peopletree/PeopleTree.h"

#include "FilhoDaTela.h"
#include "InstalacaoNova.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A new installation with the reports wired to the people tree as the
// program wires them, and a few people: members and a visitor born in
// March, a member born in May.
struct Instalacao : InstalacaoNova
{
    RelatoriosSubsystem relatorios{[](const QString &) {}};
    // What the user does in the parameter window when it shows.
    std::function<void(TfrmRelatParamVertical &)> naJanela;

    bool abre()
    {
        relatorios.SetArvoreDePessoas(&modulo);
        // The result is 0 whatever button was pressed, so confirming or cancelling reaches the
        // program through the window's own btnOKClick() and btnCancelaClick(). A window of another
        // type, or an empty naJanela, is simply closed.
        relatorios.SetExecutor([this](QDialog &d) {
            if (auto *form = qobject_cast<TfrmRelatParamVertical *>(&d); form && naJanela)
                naJanela(*form);
            return 0;
        });
        // The tree and the executor are set before this call opens the installation with the
        // reports in it.
        if (!InstalacaoNova::abre({&relatorios}))
            return false;
        pessoa(901, QStringLiteral("Ana Março"), QStringLiteral("M"), QDate(1980, 3, 10));
        pessoa(902, QStringLiteral("Bruno Março"), QStringLiteral("M"), QDate(1991, 3, 31));
        pessoa(903, QStringLiteral("Carla Maio"), QStringLiteral("M"), QDate(1975, 5, 2));
        pessoa(904, QStringLiteral("Davi Visitante"), QStringLiteral("V"), QDate(2001, 3, 15));
        return true;
    }

    // Everyone is entered as an active physical person with the same sex, so only the bond and the
    // birth date can tell them apart in the filter.
    void pessoa(int codigo, const QString &nome, const QString &vinculo, const QDate &nascimento)
    {
        sessao->Conexao().Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, "
                                                 "DataNasc) VALUES (:c, :n, 'F', 'F', :v, 'S', :d)"),
                                  {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome},
                                   {QStringLiteral("v"), vinculo}, {QStringLiteral("d"), QDateTime(nascimento, QTime(0, 0))}});
    }

    // The tests see three values here: 3 after choices that changed the lists, 1 after confirming
    // the same choices again, and 5 after a cancel while switching the filter on.
    quint8 estado() { return nav().Navegacao().FiltragemParticipantes; }
    // When the menu gives no answer for the item, it counts as not ticked.
    bool marcado() { return nav().PopUps().Marcada(QString::fromLatin1(PeopleListCommands::kFiltra)).value_or(false); }
    void executa(const char *item) { QVERIFY(InstalacaoNova::executa(item)); }
    QStringList daLista()
    {
        HomeListModel &lista = nav().Lista();
        // The column is looked up by its heading, so the tests do not depend on the order of
        // columns. Without a column "Nome" the value stays -1 and the list of names comes back
        // empty.
        int coluna = -1;
        for (int c = 0; c < lista.columnCount(); ++c)
            if (lista.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QLatin1String("Nome"))
                coluna = c;
        QStringList nomes;
        for (int r = 0; coluna >= 0 && r < lista.rowCount(); ++r)
            nomes << lista.data(lista.index(r, coluna), Qt::DisplayRole).toString();
        return nomes;
    }
};

// Only the members, born in March.
void membrosDeMarco(TfrmRelatParamVertical &form)
{
    // Every bond is unticked first, so the result does not depend on which ones the window had
    // ticked when it opened.
    filho<QAbstractButton>(form, "spdbtnDesmarcaTodosVinculos")->click();
    filho<QCheckBox>(form, "chkMembro")->setChecked(true);
    filho<QCheckBox>(form, "chkFiltraPeriodo")->setChecked(true);
    // The year is not that of any birth: the period picks birthdays by day and month. Ana (10
    // March) and Bruno (31 March, the last day included) pass, Carla (2 May) does not, and Davi
    // (15 March) is left out only by his bond.
    filho<QDateEdit>(form, "dtpckDataInicial")->setDate(QDate(2027, 3, 1));
    filho<QDateEdit>(form, "dtpckDataFinal")->setDate(QDate(2027, 3, 31));
}

} // namespace

// The people filter as the people tree's menu drives it: "Filtra..." opens the
// report window, its choices narrow the tree and the home list; "Muda
// Filtro..." opens it with those choices; a cancel just after switching the
// filter on switches it off; "Limpa Registros" empties both.
class tst_FiltragemDePessoas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void filtraEMudaFiltro();
    void cancelarAoLigarDesliga();
    void escolhasDepoisDeReiniciar();

private:
    std::unique_ptr<Instalacao> m_f;
};

void tst_FiltragemDePessoas::init()
{
    m_f = std::make_unique<Instalacao>();
    // When the installation does not open, the messages the program gave are printed as the reason
    // for the failure.
    QVERIFY2(m_f->abre(), qPrintable(m_f->messages.texts().join(QStringLiteral(" | "))));
}

void tst_FiltragemDePessoas::filtraEMudaFiltro()
{
    Instalacao &f = *m_f;
    QString titulo;
    // The callback writes into local variables by reference, so it may run only while this test
    // function is active.
    f.naJanela = [&](TfrmRelatParamVertical &form) {
        titulo = form.windowTitle();
        membrosDeMarco(form);
        form.btnOKClick();
    };
    f.executa(PeopleListCommands::kFiltra);
    QCOMPARE(titulo, QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Escolha de Parâmetros "));
    QVERIFY(f.marcado());
    QCOMPARE(f.estado(), quint8(3));
    const QStringList marco{QStringLiteral("Ana Março"), QStringLiteral("Bruno Março")};
    QCOMPARE(f.nomes(), marco);
    QCOMPARE(f.daLista(), marco);

    // "Muda Filtro..." shows the choices kept; the same choices again change nothing.
    bool membro = false, visitante = true, periodo = false;
    f.naJanela = [&](TfrmRelatParamVertical &form) {
        membro = filho<QCheckBox>(form, "chkMembro")->isChecked();
        visitante = filho<QCheckBox>(form, "chkVisitante")->isChecked();
        periodo = filho<QCheckBox>(form, "chkFiltraPeriodo")->isChecked();
        form.btnOKClick();
    };
    f.executa(PeopleListCommands::kMudaFiltro);
    // The three variables started with the opposite values, so this also fails if the window never
    // opened.
    QVERIFY(membro && !visitante && periodo);
    QCOMPARE(f.estado(), quint8(1));
    QCOMPARE(f.nomes(), marco);

    // A visitor too: the lists follow the new choice.
    f.naJanela = [](TfrmRelatParamVertical &form) {
        // Only the visitor is added; the member's tick and the March period must still be there
        // from the first confirmation, or the names expected below would differ.
        filho<QCheckBox>(form, "chkVisitante")->setChecked(true);
        form.btnOKClick();
    };
    f.executa(PeopleListCommands::kMudaFiltro);
    QCOMPARE(f.estado(), quint8(3));
    const QStringList comVisitante{QStringLiteral("Ana Março"), QStringLiteral("Bruno Março"), QStringLiteral("Davi Visitante")};
    QCOMPARE(f.nomes(), comVisitante);
    QCOMPARE(f.daLista(), comVisitante);

    // Clearing the records also takes the tick off the filter, beyond emptying the tree and the
    // list.
    f.executa(PeopleListCommands::kLimpaRegistros);
    QVERIFY(!f.marcado());
    QVERIFY(f.nomes().isEmpty());
    QCOMPARE(f.nav().Lista().rowCount(), 0);
}

void tst_FiltragemDePessoas::cancelarAoLigarDesliga()
{
    Instalacao &f = *m_f;
    f.naJanela = [](TfrmRelatParamVertical &form) { form.btnCancelaClick(); };
    f.executa(PeopleListCommands::kFiltra);
    QVERIFY(!f.marcado());
    QCOMPARE(f.estado(), quint8(5));
    QVERIFY(f.nomes().isEmpty());

    // Switched on and confirmed, a later cancel of "Muda Filtro..." keeps the filter and its people.
    f.naJanela = [](TfrmRelatParamVertical &form) {
        membrosDeMarco(form);
        form.btnOKClick();
    };
    // The cancel above left the filter off, so the same command switches it on again here instead
    // of off.
    f.executa(PeopleListCommands::kFiltra);
    f.naJanela = [](TfrmRelatParamVertical &form) { form.btnCancelaClick(); };
    f.executa(PeopleListCommands::kMudaFiltro);
    QVERIFY(f.marcado());
    QCOMPARE(f.nomes(), (QStringList{QStringLiteral("Ana Março"), QStringLiteral("Bruno Março")}));
}

// The choices confirmed are the window's next time the program starts.
void tst_FiltragemDePessoas::escolhasDepoisDeReiniciar()
{
    Instalacao &f = *m_f;
    f.naJanela = [](TfrmRelatParamVertical &form) {
        membrosDeMarco(form);
        form.btnOKClick();
    };
    f.executa(PeopleListCommands::kFiltra);
    RelatoriosSubsystem outraExecucao([](const QString &) {});
    // The new subsystem shares only the session and the settings with the first, so choices that
    // appear in its window must have been kept there and not in the memory of the old window.
    outraExecucao.Prepara(*f.sessao, &f.window->Settings());
    QStringList vinculos;
    QDate inicio, fim;
    outraExecucao.SetExecutor([&](QDialog &d) {
        auto &form = static_cast<TfrmRelatParamVertical &>(d);
        for (const char *nome : {"chkMembro", "chkCongregado", "chkVisitante"})
            if (filho<QCheckBox>(form, nome)->isChecked())
                vinculos << QString::fromLatin1(nome);
        // The dates are read only when the period is ticked; otherwise they stay null and the
        // comparisons at the end fail.
        if (filho<QCheckBox>(form, "chkFiltraPeriodo")->isChecked()) {
            inicio = filho<QDateEdit>(form, "dtpckDataInicial")->date();
            fim = filho<QDateEdit>(form, "dtpckDataFinal")->date();
        }
        // The window is only looked at and nothing is confirmed in it.
        return int(QDialog::Rejected);
    });
    outraExecucao.MostraParametros(TiposDeRelatorio::kFiltragemDePessoas, QStringLiteral("Filtragem de Pessoas"));
    QCOMPARE(vinculos, QStringList{"chkMembro"});
    QCOMPARE(inicio, QDate(2027, 3, 1));
    QCOMPARE(fim, QDate(2027, 3, 31));
}

QTEST_MAIN(tst_FiltragemDePessoas)
#include "tst_FiltragemDePessoas.moc"
