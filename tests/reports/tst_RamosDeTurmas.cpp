/*
 * Launches the class and cell reports from the parameter window and checks, for a given kind and
 * set of choices, which message or window results. init() registers the branches with a substitute
 * executor, clipboard, process recorder and folder, so a test can read what was opened, copied and
 * launched. The executor notes a dialog in m_janelas, then passes it to m_naJanela if a test has
 * set that function, whose result becomes the dialog's. In the table-driven test a row carries a
 * function that fills the form, so one body serves all its kinds.
 */
#include "support/RelatTurmasFixture.h"
#include "support/TesteDeRamo.h"

#include "core/services/ClipboardService.h"
#include "core/services/RecordingProcessService.h"
#include "mainwindow/export/formEscolhePlanilha.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/RelatoriosSubsystem.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"
#include "reports/turmas/RamosDeTurmas.h"
#include "reports/turmas/TfrmPresTreinamentos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Ajuste = std::function<void(TfrmRelatParamVertical &)>;
// Lets a std::function be a test data column: addColumn and QFETCH need the type known to Qt's
// metatype system.
Q_DECLARE_METATYPE(Ajuste)

namespace {

using F = RelatTurmasFixture;

// Keeps the last copied text in memory, where the test compares it, and ignores images.
class AreaDeTransferencia : public ClipboardService
{
public:
    void SetText(const QString &text) override { texto = text; }
    QString Text() const override { return texto; }
    void SetImage(const QImage &) override {}
    QString texto;
};

const auto escolhe = JanelaDeParametros::Escolhe;

// The spin boxes are looked up by object name. The names must match the form's, since findChild
// returns null for an unknown one and the result is used directly.
void mesDeMarco(TfrmRelatParamVertical &form)
{
    form.findChild<QSpinBox *>(QStringLiteral("JvSpinEditMes"))->setValue(3);
    form.findChild<QSpinBox *>(QStringLiteral("JvSpinEditAno"))->setValue(2026);
}

// Covers March and April 2026. The tick is what makes the period count as given: rows that leave
// it out get the message that the period is mandatory.
void periodo(TfrmRelatParamVertical &form)
{
    form.dtpckDataInicial()->setDate(QDate(2026, 3, 1));
    form.dtpckDataFinal()->setDate(QDate(2026, 4, 30));
    form.chkFiltraPeriodo()->setChecked(true);
}

} // namespace

// The class and cell reports launched from the parameter window offscreen:
// what they require of the user, the sheet previewed, the crosstab's window
// with its export and copy.
class tst_RamosDeTurmas : public TesteDeRamo
{
    Q_OBJECT

private slots:
    void init();
    void despacho_data();
    void despacho();
    void tabelaExportaECopia();
    void itensDiretos();
    void diaDaSemanaDasCelulas();

private:
    void mostra(quint8 tipo) { m_janela->Mostra(tipo); }

    F *m_f = nullptr;
    // Borrowed from m_janela->form, which owns the form; init() fetches it again after creating
    // the window, because the earlier pointer belongs to the earlier window.
    TfrmRelatParamVertical *m_form = nullptr;
    QStringList m_janelas;
    // While this is empty the executor returns 0 for a dialog; a test sets it to act inside the
    // window that opened.
    std::function<int(QDialog &)> m_naJanela;
    QTemporaryDir m_pasta;
    RecordingProcessService m_processos;
    AreaDeTransferencia m_area;
};

void tst_RamosDeTurmas::init()
{
    m_f = Abre<F>();
    m_janelas.clear();
    // The test object outlives a single test, so the handler must be dropped here: the one set by
    // tabelaExportaECopia() captures that test's local variables by reference.
    m_naJanela = {};
    m_processos.calls.clear();
    RamosDeTurmas::Registra(m_janela->ramos, m_f->settings,
                            {[this](QDialog &d) {
                                 // The dialog is noted before its handler runs, so a dialog opened
                                 // from inside another one is listed after it. The entry joins
                                 // object name and caption, as in "relTurmasEBD|...".
                                 m_janelas << d.objectName() + QLatin1Char('|') + d.windowTitle();
                                 return m_naJanela ? m_naJanela(d) : 0;
                             },
                             &m_area, &m_processos, m_pasta.path()});
    m_janela->Cria(m_f->sessao(), &m_f->settings);
    m_form = m_janela->form.get();
}

void tst_RamosDeTurmas::despacho_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<Ajuste>("ajuste");
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("mensagem");

    // Sets the month and the team but no period. Kinds 37, 39, 42 and 71 open with just this,
    // while kind 38 refuses it for lack of a period.
    const Ajuste jovens = [](TfrmRelatParamVertical &f) {
        mesDeMarco(f);
        escolhe(f.fraParamEquipe(), QStringLiteral("Jovens"));
    };
    const Ajuste celula = [](TfrmRelatParamVertical &f) {
        mesDeMarco(f);
        escolhe(f.fraParamEquipe(), QStringLiteral("Casa de Oração"));
    };
    const Ajuste nada = [](TfrmRelatParamVertical &) {};
    const QString previa = QStringLiteral("QUORVELLE 3.13.02 - Lista de Presença");
    QTest::newRow("37 sem turma") << 37 << nada << "" << "Você não escolheu a turma!";
    QTest::newRow("37 simples") << 37 << jovens << "relPresencaTurmaEBD|" + previa << "";
    QTest::newRow("41 sem célula") << 41 << nada << "" << "Você não escolheu a Célula!";
    QTest::newRow("41 simples") << 41 << celula << "relPresencaTurmaEBD|" + previa << "";
    QTest::newRow("39 completa") << 39 << jovens << "relPresencaEBDCompleto|" + previa << "";
    QTest::newRow("66 completa") << 66 << celula << "relPresencaEBDCompleto|" + previa << "";
    QTest::newRow("66 sem dia de reunião")
        << 66 << Ajuste([](TfrmRelatParamVertical &f) {
               f.Sessao().Conexao().Execute(QStringLiteral("DELETE FROM DiasTurma WHERE CodEquipe = 20"));
               escolhe(f.fraParamEquipe(), QStringLiteral("Casa de Oração"));
           })
        << "" << "Não existe dia da semana para aula cadastrado para a Célula escolhida!";
    QTest::newRow("38 sem período") << 38 << jovens << "" << "O período é um parâmetro obrigatório!";
    // With the period given, the class is the next thing asked for; the row above has the class
    // and is stopped by the period. The explicit Ajuste matters because the value streamed into a
    // row must have the column's exact type, not that of a plain function.
    QTest::newRow("38 sem turma") << 38 << Ajuste(periodo) << "" << "Você precisa escolher uma turma!";
    // jovens is captured by value because it is local to this function, and the row's function is
    // called after this function has returned.
    QTest::newRow("38 tabela") << 38 << Ajuste([jovens](TfrmRelatParamVertical &f) {
        periodo(f);
        jovens(f);
    }) << "frmPresTreinamentos|Presença em Treinamentos - Jovens"
       << "";
    const QString &semRegistros = JanelaDeParametros::kNadaEncontrado;
    const QString titulo = QStringLiteral("QUORVELLE 3.13.02 - ");
    QTest::newRow("42 sem turma") << 42 << nada << "" << "Você não escolheu a turma!";
    QTest::newRow("42 estatística") << 42 << jovens << "relEstatPresenca|" + titulo + "Estatística de Presenças" << "";
    QTest::newRow("40 sem célula") << 40 << nada << "" << "Você não escolheu a Célula!";
    QTest::newRow("44 relação") << 44 << nada << "relTurmasEBD|" + titulo + "Relação de Turmas" << "";
    QTest::newRow("46 listagem") << 46 << nada << "relTurmasEBD|" + titulo + "Listagem de Turmas" << "";
    QTest::newRow("68 sem início") << 68 << nada << ""
                                   << "Você precisa escolher a partir de onde quer visualizar as turmas!";
    QTest::newRow("68 árvore") << 68 << Ajuste([](TfrmRelatParamVertical &f) {
        escolhe(f.fraParamEquipeInicial(), QStringLiteral("Igreja"));
    }) << "relTotalPessoasTurmasCelulas|" + titulo + "Nº de Alunos nas Turmas"
       << "";
    QTest::newRow("62 membros") << 62 << nada << "relMembrosQueNaoEstaoNaEBD|" + titulo + "Membros Que Não Frequentam EBD" << "";
    QTest::newRow("63 sem pessoa") << 63 << nada << "" << "Você precisa escolher uma pessoa!";
    QTest::newRow("67 sem período") << 67 << nada << "" << "O período é um parâmetro obrigatório!";
    QTest::newRow("69 sem turma") << 69 << nada << "" << "Você precisa escolher uma turma!";
    QTest::newRow("70 sem aluno") << 70 << nada << "" << "Você precisa escolher um aluno!";
    QTest::newRow("71 presenças") << 71 << jovens << "relPresencasNaTurma|" + titulo + "Presenças na Turma" << "";
    QTest::newRow("73 sem célula") << 73 << nada << "" << "Você precisa escolher uma Célula!";
    QTest::newRow("74 sem turma") << 74 << nada << "" << "Você precisa escolher uma turma!";
    QTest::newRow("75 sem revista") << 75 << nada << "" << "Você precisa escolher uma revista!";
    QTest::newRow("77 aulas") << 77 << nada << "relNumAulasNaTurma|" + titulo + "Número de Aulas nas Turmas" << "";
    QTest::newRow("78 resultado") << 78 << nada << "relResultadoTurma|" + titulo + "Resultado dos Alunos na Turma" << "";
    // No choice is demanded for kind 49 here: it gets as far as looking for records and ends with
    // the general "nothing found" message.
    QTest::newRow("49 sem lugar") << 49 << nada << "" << semRegistros;
    QTest::newRow("65 sem célula") << 65 << Ajuste(periodo) << "" << "Você precisa escolher uma Célula!";
    QTest::newRow("65 tabela") << 65 << Ajuste([celula](TfrmRelatParamVertical &f) {
        periodo(f);
        celula(f);
    }) << "frmPresTreinamentos|Presença em Células - Casa de Oração"
       << "";
}

void tst_RamosDeTurmas::despacho()
{
    QFETCH(int, tipo);
    QFETCH(Ajuste, ajuste);
    QFETCH(QString, janela);
    QFETCH(QString, mensagem);

    mostra(quint8(tipo));
    ajuste(*m_form);
    // Cleared just before OK, so messages raised while the form was being filled do not count.
    m_f->messages().clear();
    m_form->btnOKClick();
    // An empty column stands for an empty list, so a refusal row also proves that no window
    // opened, and a window row that no message was shown.
    QCOMPARE(m_janelas, janela.isEmpty() ? QStringList() : QStringList{janela});
    QCOMPARE(m_f->messages().texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    // A missing choice leaves the team frame ticked and open for it.
    if (mensagem.startsWith(QLatin1String("Você não escolheu")))
        QVERIFY(m_form->fraParamEquipe()->Filtra());
    QVERIFY(m_form->isVisible());
}

void tst_RamosDeTurmas::tabelaExportaECopia()
{
    mostra(38);
    periodo(*m_form);
    escolhe(m_form->fraParamEquipe(), QStringLiteral("Jovens"));
    int dialogos = 0;
    int linhas = 0;
    int largura = 0;
    // This handler is re-entered: Exporta(), called on the table window, opens the spreadsheet
    // choice through the same executor, which calls this function again with the other dialog
    // type. The counters are captured by reference so that they survive from call to call.
    m_naJanela = [&](QDialog &d) -> int {
        if (auto *janela = qobject_cast<TfrmPresTreinamentos *>(&d)) {
            linhas = janela->Modelo()->rowCount();
            largura = janela->DBGrid1()->columnWidth(0);
            janela->Exporta(); // "Cancela": Excel, never chosen otherwise
            janela->Exporta(); // "Ok" on Calc
            janela->Exporta(); // "Cancela": Calc stays
            janela->Copia();
        } else if (auto *dialogo = qobject_cast<TfrmEscolhePlanilha *>(&d)) {
            // Choice dialogs 1 and 3 are rejected and number 2 is accepted with Calc. Rejecting
            // still exports with the current choice, so the three exports come out as xlsx, ods,
            // ods.
            if (++dialogos != 2)
                return int(QDialog::Rejected);
            dialogo->findChild<QRadioButton *>(QStringLiteral("rbCalc"))->setChecked(true);
            return int(QDialog::Accepted);
        }
        return 0;
    };
    m_form->btnOKClick();
    QCOMPARE(linhas, 6);
    QCOMPARE(largura, 200);
    QStringList extensoes;
    // The text after the last dot of the recorded program is the exported file's extension, which
    // tells which spreadsheet format was used.
    for (const RecordingProcessService::Call &c : m_processos.calls)
        extensoes << c.program.section(QLatin1Char('.'), -1);
    QCOMPARE(extensoes, QStringList({"xlsx", "ods", "ods"}));
    // Dropping empty pieces keeps a final line break from counting as a row: 7 lines are the
    // heading plus the 6 rows of the grid.
    const QStringList copiadas = m_area.texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(copiadas.size(), 7);
    QVERIFY(copiadas.first().startsWith(QStringLiteral("Nome\tTotal\t01/03/2026\t08/03/2026")));
    // Index 3 is the third person, since index 0 is the heading. The first date column is blank
    // and the second, 08/03/2026, holds the X that makes the total 1.
    QCOMPARE(copiadas.at(3), QStringLiteral("João Silva\t1\t\tX\t\t\t\t\t"));
}

void tst_RamosDeTurmas::itensDiretos()
{
    const QVector<RamosDeTurmas::ItemDireto> itens = RamosDeTurmas::ItensDiretos(m_f->settings);
    QCOMPARE(itens.size(), 2);
    QCOMPARE(itens.at(0).legenda, QStringLiteral("Membros Não Matriculados na EBD"));
    QCOMPARE(itens.at(1).legenda, QStringLiteral("Membros Que Não Pertencem a Células"));
    QStringList janelas;
    const RamosDeTurmas::Executor executa = [&janelas](QDialog &d) {
        janelas << d.objectName() + QLatin1Char('|') + d.windowTitle();
        return 0;
    };
    RamosDeTurmas::ExecutaItemDireto(itens.at(0), m_f->db(), m_f->messages(), m_f->settings, executa);
    QCOMPARE(janelas, QStringList{"relMembrosNaoMatriculadosEmEBD|QUORVELLE 3.13.02 - Membros Não Matriculados em Turmas de EBD"});
    // Everybody in a cell: nothing to print, and the user is told so.
    m_f->exec("UPDATE Participantes SET CodVinculo = 'C'");
    RamosDeTurmas::ExecutaItemDireto(itens.at(1), m_f->db(), m_f->messages(), m_f->settings, executa);
    // Still one entry, left by the first item: without records the executor is not called and the
    // message takes the window's place.
    QCOMPARE(janelas.size(), 1);
    QCOMPARE(m_f->messages().texts(), QStringList{TfrmRelatParamVertical::MensagemSemRegistros()});

    // In the menus: each item in its submenu, in alphabetical order among the others.
    RelatoriosSubsystem relatorios([](const QString &) {});
    relatorios.Prepara(m_f->sessao(), &m_f->settings);
    // The same executor is handed over, so the window opened by trigger() further down is appended
    // to the same janelas list.
    relatorios.SetExecutor(executa);
    QMenu menu;
    relatorios.ColocaMenus(menu);
    const auto submenu = [&menu](const QString &titulo) -> QMenu * {
        // Matches a submenu by its exact title and gives null when there is none.
        for (QAction *a : menu.actions())
            if (a->menu() && a->menu()->title() == titulo)
                return a->menu();
        return nullptr;
    };
    QMenu *celulas = submenu(QStringLiteral("Células"));
    QVERIFY(celulas);
    QAction *item = celulas->findChild<QAction *>(QStringLiteral("mniMembrosQueNaoPertencemaCelulas"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Membros Que Não Pertencem a Células"));
    QVERIFY(submenu(QStringLiteral("Escola Bíblica e Outros Treinamentos..."))
                ->findChild<QAction *>(QStringLiteral("MembrosNoMatriculadosnaEBD1")));
    // Takes one person out of the state that emptied this report above. The item now opens a
    // window, which shows that it reads the data when triggered and not when the menu is built.
    m_f->exec("UPDATE Participantes SET CodVinculo = 'M' WHERE Codigo = 106");
    item->trigger();
    QCOMPARE(janelas.last(), QStringLiteral("relMembrosNaoMatriculadosEmEBD|QUORVELLE 3.13.02 - Membros Que Não Pertencem a Células"));
}

void tst_RamosDeTurmas::diaDaSemanaDasCelulas()
{
    mostra(49);
    auto *dias = m_form->findChild<QComboBox *>(QStringLiteral("dblcDiaDaSemanaCelula"));
    QCOMPARE(dias->itemText(3), QStringLiteral("4ª feira"));
    m_form->findChild<QCheckBox *>(QStringLiteral("chkFiltraDiaSemanaCelula"))->setChecked(true);
    dias->setCurrentIndex(3);
    // Reads the choices straight from the form without pressing OK. Index 3, "4ª feira", must come
    // out as the text "4", one more than its index, and not as the caption.
    const ParametrosRelatTurmas p = RamosDeTurmas::Escolhas(*m_form);
    QVERIFY(p.FiltraDiaDaSemana);
    QCOMPARE(p.DiaDaSemana, QStringLiteral("4"));
}

QTEST_MAIN(tst_RamosDeTurmas)
#include "tst_RamosDeTurmas.moc"
