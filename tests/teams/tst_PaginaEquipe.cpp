/*
 * Checks the team page at two levels: the rules of FormaPaginaEquipe, which turn a type and a few
 * flags into tabs and boxes, and the PaginaEquipe widget working over a TdmEquipes data module.
 * The page tests open a team in the module, show it, switch to editing with Altera, act on the
 * boxes found by object name and save with Grava. What was saved is then read from the database or
 * from the module. The module must be declared before the page, because the page uses it for as
 * long as it lives.
 */
#include "support/EquipesFixture.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/framDBRTFQuorvelle.h"
#include "core/richtext/RtfPlainText.h"
#include "teams/FormaPaginaEquipe.h"
#include "teams/PaginaEquipe.h"
#include "teams/dtmEquipes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>

// The team page: which tabs and boxes each team type shows, and the page
// itself over the teams data module, opened offscreen.
class tst_PaginaEquipe : public QObject
{
    Q_OBJECT

private slots:
    void shapeByType_data();
    void shapeByType();
    void pageOpensForEachKind_data();
    void pageOpensForEachKind();
    void choosingCellForANewTeam();
    void leaderBoxOffers_data();
    void leaderBoxOffers();
    void formattedTextsStayRtf();
    void classGroupDatesPlaceAndTabs();
    void contributionsOfTheTeam();
};

namespace {

// Reads the captions afresh on each call, since tabs come and go while a team is being edited.
QStringList captions(PaginaEquipe &pagina)
{
    auto *abas = pagina.findChild<QTabWidget *>(QStringLiteral("pcEquipes"));
    QStringList c;
    for (int i = 0; i < abas->count(); ++i)
        c << abas->tabText(i);
    return c;
}

// Replaces the whole text as a user would who then leaves the box.
void digita(QLineEdit *caixa, const QString &texto)
{
    caixa->clear();
    QTest::keyClicks(caixa, texto);
    // Neither clear() nor typing emits this signal, and no focus change takes place here, so it is
    // emitted by hand.
    emit caixa->editingFinished();
}

} // namespace

// The flags are external, graded and browsing, followed by the tabs in order, the caption of the
// first one, the notebook page and samples of boxes shown and hidden. The last two lists are not
// complete.
void tst_PaginaEquipe::shapeByType_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("externa");
    QTest::addColumn<bool>("avaliacao");
    QTest::addColumn<bool>("navegando");
    QTest::addColumn<QStringList>("abas");
    QTest::addColumn<QString>("primeira");
    QTest::addColumn<QString>("notebook");
    QTest::addColumn<QStringList>("mostra");
    QTest::addColumn<QStringList>("esconde");

    const QStringList turma{"tsEquipe", "tsPreRequisitos", "tsDatasTurma", "tsBibliografiaUtilizada", "tsPresencaClasse",
                            "tsObservacoesEquipe"};
    QTest::newRow("plain team") << "M" << false << false << true << QStringList{"tsEquipe", "tsObservacoesEquipe"}
                                << "Equipe" << "" << QStringList{"edNome", "cbTipo", "chkExterna"}
                                << QStringList{"chkVirtual", "ntbkEquipe", "edAssunto"};
    // Differs from the plain team only in the Virtual box; tabs and caption are the same.
    QTest::newRow("root type shows Virtual") << "O" << false << false << true
                                             << QStringList{"tsEquipe", "tsObservacoesEquipe"} << "Equipe" << ""
                                             << QStringList{"chkVirtual"} << QStringList{"ntbkEquipe"};
    QTest::newRow("ministry") << "N" << false << false << true << QStringList{"tsEquipe", "tsObservacoesEquipe"}
                              << "Equipe" << "Ministerio" << QStringList{"fraDBRTEquipeMissao", "fraDBRTEquipeVisao", "fraDBRTEquipeValores"}
                              << QStringList{"edAssunto"};
    QTest::newRow("department") << "R" << false << false << true << QStringList{"tsEquipe", "tsObservacoesEquipe"}
                                << "Equipe" << "Ministerio" << QStringList{"fraDBRTEquipeValores"} << QStringList{"edUltimaAula"};
    QTest::newRow("course browsed") << "A" << false << false << true << QStringList{"tsEquipe", "tsObservacoesEquipe"}
                                    << "Equipe" << "Turma" << QStringList{"edAssunto", "txtObjetivo"}
                                    << QStringList{"edUltimaAula", "cbLocal"};
    // The first tab of a course reads "Equipe" while browsing and "Classe" while editing.
    QTest::newRow("course edited") << "A" << false << false << false << QStringList{"tsEquipe", "tsObservacoesEquipe"}
                                   << "Classe" << "Turma" << QStringList{"edAssunto"} << QStringList{"chkAvaliacao"};
    QTest::newRow("class group") << "U" << false << false << true << turma << "Turma" << "Turma"
                                 << QStringList{"edAssunto", "cbLocal", "chkEscolaBiblica", "lblAulas"}
                                 << QStringList{"chkVirtual"};
    // Grading adds one tab, placed just before the notes.
    QTest::newRow("class group graded") << "U" << false << true << true
                                        << QStringList{"tsEquipe", "tsPreRequisitos", "tsDatasTurma", "tsBibliografiaUtilizada",
                                                       "tsPresencaClasse", "tsAvaliacaoAlunos", "tsObservacoesEquipe"}
                                        << "Turma" << "Turma" << QStringList{"chkAvaliacao"} << QStringList{};
    // Editing takes away the dates and the lessons but keeps the prerequisites and the materials.
    QTest::newRow("class group edited hides its lists")
        << "U" << false << false << false << QStringList{"tsEquipe", "tsPreRequisitos", "tsBibliografiaUtilizada", "tsObservacoesEquipe"}
        << "Turma" << "Turma" << QStringList{"edAssunto"} << QStringList{};
    // Being external brings in the tab of the place, second in order, and hides the room box.
    QTest::newRow("external class group") << "U" << true << false << true
                                          << QStringList{"tsEquipe", "tsCelula", "tsPreRequisitos", "tsDatasTurma",
                                                         "tsBibliografiaUtilizada", "tsPresencaClasse", "tsObservacoesEquipe"}
                                          << "Turma" << "Turma" << QStringList{"edAssunto"} << QStringList{"cbLocal"};
    // A cell has no "tsEquipe" tab. Its own tab comes first, captioned with the singular name for
    // cells, and the name is typed in edNomeCelula instead of edNome.
    QTest::newRow("cell") << "C" << false << false << true
                          << QStringList{"tsCelula", "tsDatasTurma", "tsBibliografiaUtilizada", "tsHistoricoCelula",
                                         "tsPresencaClasse", "tsObservacoesEquipe"}
                          << "Pequeno Grupo" << "" << QStringList{"edNomeCelula", "gbLocal"}
                          << QStringList{"edNome", "chkVirtual", "chkExterna", "edAssunto"};
    // Dates, multiplication history and lessons all disappear while a cell is being edited.
    QTest::newRow("cell edited") << "C" << false << false << false
                                 << QStringList{"tsCelula", "tsBibliografiaUtilizada", "tsObservacoesEquipe"}
                                 << "Pequeno Grupo" << "" << QStringList{"edNomeCelula"} << QStringList{};
    QTest::newRow("supplier group") << "F" << true << false << true
                                    << QStringList{"tsEquipe", "tsCelula", "tsObservacoesEquipe"} << "Equipe" << ""
                                    << QStringList{"edNome"} << QStringList{"ntbkEquipe", "chkVirtual"};
}

void tst_PaginaEquipe::shapeByType()
{
    QFETCH(QString, tipo);
    QFETCH(bool, externa);
    QFETCH(bool, avaliacao);
    QFETCH(bool, navegando);
    QFETCH(QStringList, mostra);
    QFETCH(QStringList, esconde);
    // The fifth flag is the grant for contributions, false here so that the expected tabs need not
    // include that one.
    const FormaPaginaEquipe::Forma f = FormaPaginaEquipe::Para({tipo, externa, avaliacao, navegando, false,
                                                                QStringLiteral("Pequeno Grupo")});
    // QTEST compares with the column of that name in the current row, so order and number of tabs
    // both count.
    QTEST(f.NomesDasAbas(), "abas");
    QTEST(f.abas.at(0).caption, "primeira");
    QTEST(f.paginaNotebook, "notebook");
    // QVERIFY2 prints the name of the box that failed, which a plain check inside a loop would not
    // tell.
    for (const QString &c : mostra)
        QVERIFY2(f.Mostra(c), qPrintable(c));
    for (const QString &c : esconde)
        QVERIFY2(!f.Mostra(c), qPrintable(c));
    // Only a class group may be led by anybody.
    QCOMPARE(f.liderDeTodos, tipo == QLatin1String("U"));
    // The cell's days tab is its meeting day; the contributions tab follows the grant.
    if (tipo == QLatin1String("C") && navegando)
        QCOMPARE(f.abas.at(1).caption, QStringLiteral("Dia da reunião"));
    // The same team with the grant gains the contributions tab, last of all, whatever its type or
    // mode.
    const auto comContribuicoes = FormaPaginaEquipe::Para({tipo, externa, avaliacao, navegando, true, QStringLiteral("Célula")});
    QCOMPARE(comContribuicoes.abas.last().nome, QStringLiteral("tsContribuicoesEquipes"));
}

// A parent of 0 stands for the church of the fixture; another value is used as it is.
void tst_PaginaEquipe::pageOpensForEachKind_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("pai");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("nomeVisivel");

    QTest::newRow("course") << "A" << 0 << QStringList{"Equipe", "Observações"} << "edNome";
    QTest::newRow("class group") << "U" << 0
                                 << QStringList{"Turma", "Pré-Requisitos", "Datas/Horários", "Bibliografia", "Aulas", "Observações"}
                                 << "edNome";
    QTest::newRow("cell") << "C" << 0
                          << QStringList{"Célula", "Dia da reunião", "Bibliografia", "Histórico de multiplicação", "Aulas", "Observações"}
                          << "edNomeCelula";
    QTest::newRow("supplier group") << "F" << -9997 << QStringList{"Equipe", "Local (externo)", "Observações"} << "edNome";
}

void tst_PaginaEquipe::pageOpensForEachKind()
{
    QFETCH(QString, tipo);
    QFETCH(int, pai);
    QFETCH(QString, nomeVisivel);
    EquipesFixture f;
    // The caption of a cell's first tab comes from this setting, not from TiposEquipe.
    f.settings.SetNomeCelulaSingular(QStringLiteral("Célula"));
    f.exec(QStringLiteral("INSERT INTO TiposEquipe (Codigo, Nome) VALUES ('A', 'Classe'), ('U', 'Turma'), ('C', 'Célula'), "
                          "('F', 'Fornecedores'), ('M', 'Grupo Musical')"));
    const int codigo = f.addEquipe(QStringLiteral("Minha equipe"), pai == 0 ? f.igreja : pai, tipo);
    // The "Local (externo)" tab expected for the supplier group depends on this flag.
    if (tipo == QLatin1String("F"))
        f.exec(QStringLiteral("UPDATE Equipes SET Externa = 'S' WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    TdmEquipes dm(f.sessao(), f.settings);
    // Without permissions the contributions tab stays away, which is why no row lists it. Editing
    // and saving still work below.
    f.principal->permissoes->SetTodas(false);
    PaginaEquipe pagina(dm, f.settings, f.sessao());
    pagina.show();
    dm.AbreEquipe(codigo);
    pagina.Mostra();
    auto *abas = pagina.findChild<QTabWidget *>(QStringLiteral("pcEquipes"));
    QStringList captions;
    for (int i = 0; i < abas->count(); ++i)
        captions << abas->tabText(i);
    QTEST(captions, "captions");
    auto *nome = pagina.findChild<QLineEdit *>(nomeVisivel);
    QCOMPARE(nome->text(), QStringLiteral("Minha equipe"));
    // The name can be read but not typed over until the record is being edited.
    QVERIFY(nome->isReadOnly());
    QCOMPARE(pagina.findChild<QComboBox *>(QStringLiteral("cbTipo"))->currentData().toString(), tipo);

    // Editing opens the boxes and what is typed goes into the record.
    dm.Altera();
    pagina.Forma();
    QVERIFY(!nome->isReadOnly());
    // setText() leaves the cursor at the end, so the typed text is appended. No editingFinished is
    // emitted, hence the record must take the name as it is typed.
    QTest::keyClicks(nome, QStringLiteral(" 2"));
    QCOMPARE(dm.Texto(QStringLiteral("Nome")), QStringLiteral("Minha equipe 2"));
    QVERIFY(dm.Grava());
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Nome FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}}).toString(),
             QStringLiteral("Minha equipe 2"));
}

void tst_PaginaEquipe::choosingCellForANewTeam()
{
    EquipesFixture f;
    f.exec(QStringLiteral("INSERT INTO TiposEquipe (Codigo, Nome) VALUES ('C', 'Pequeno Grupo'), ('M', 'Grupo Musical')"));
    TdmEquipes dm(f.sessao(), f.settings);
    // The team page shown in the notebook, the supplier-group page over the
    // same record behind it: the one not shown takes nothing away.
    QStackedWidget notebook;
    // The stacked widget takes ownership of both pages. It is declared after the data module and
    // destroyed before it, so the pages never outlive the module.
    auto *paginaPropria = new PaginaEquipe(dm, f.settings, f.sessao());
    PaginaEquipe &pagina = *paginaPropria;
    notebook.addWidget(paginaPropria);
    notebook.addWidget(new PaginaEquipe(dm, f.settings, f.sessao()));
    // The first widget added is the current one, so the second page stays hidden while listening
    // to the same record.
    notebook.show();
    dm.Nova({false, f.igreja, QStringLiteral("O"), std::nullopt});
    // The new team's defaults show by themselves, the name box ready for typing.
    QVERIFY(pagina.findChild<QCheckBox *>(QStringLiteral("chkAtiva"))->isChecked());
    // focusWidget() gives the box that last asked for the focus inside the notebook, even when the
    // window is not active, as happens offscreen.
    QCOMPARE(notebook.focusWidget(), pagina.findChild<QLineEdit *>(QStringLiteral("edNome")));
    auto *tipo = pagina.findChild<QComboBox *>(QStringLiteral("cbTipo"));
    // A new team starts as type "M", although the parent given to Nova is of type "O".
    QCOMPARE(tipo->currentData().toString(), QStringLiteral("M"));
    QTest::keyClicks(pagina.findChild<QLineEdit *>(QStringLiteral("edNome")), QStringLiteral("Boa Vista"));
    tipo->setCurrentIndex(tipo->findData(QStringLiteral("C")));
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the test emits it.
    emit tipo->activated(tipo->currentIndex());
    QCOMPARE(dm.Texto(QStringLiteral("TipoEquipe")), QStringLiteral("C"));
    // Choosing a cell also gives the record a kind of place, "V", without the user having set one.
    QCOMPARE(dm.Texto(QStringLiteral("TipoLocal")), QStringLiteral("V"));
    auto *abas = pagina.findChild<QTabWidget *>(QStringLiteral("pcEquipes"));
    // The page moves to the cell's tab by itself, since the tab where the type was chosen does not
    // belong to a cell.
    QCOMPARE(abas->currentWidget()->objectName(), QStringLiteral("tsCelula"));
    // A name typed before the type was chosen shows in the cell's own box.
    QCOMPARE(pagina.findChild<QLineEdit *>(QStringLiteral("edNomeCelula"))->text(), QStringLiteral("Boa Vista"));
    // Box and record are both emptied, so no name is left in either when Grava is called.
    pagina.findChild<QLineEdit *>(QStringLiteral("edNomeCelula"))->clear();
    dm.SetCampo(QStringLiteral("Nome"), QString());
    // Saved without a name: the cell's own name box comes forward.
    QVERIFY(!dm.Grava());
    QCOMPARE(abas->currentWidget()->objectName(), QStringLiteral("tsCelula"));
    QCOMPARE(notebook.focusWidget(), pagina.findChild<QLineEdit *>(QStringLiteral("edNomeCelula")));
}

// The first entry is blank, for no leader. Carla belongs to no team and appears for the class
// group only.
void tst_PaginaEquipe::leaderBoxOffers_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QStringList>("oferecidos");

    QTest::newRow("plain team: its members") << "M" << "cbLider" << QStringList{"", "Ana", "Bruno"};
    QTest::newRow("cell: its members") << "C" << "cbLiderCelula" << QStringList{"", "Ana", "Bruno"};
    QTest::newRow("class group: everybody") << "U" << "cbLider" << QStringList{"", "Ana", "Bruno", "Carla"};
}

// The leader boxes list whom the team may be led by, show the leader and
// write the one chosen; a new team's box offers nobody.
void tst_PaginaEquipe::leaderBoxOffers()
{
    QFETCH(QString, tipo);
    QFETCH(QString, caixa);
    EquipesFixture f;
    const int equipe = f.addEquipe(QStringLiteral("Equipe"), f.igreja, tipo);
    const int ana = f.addPessoa(QStringLiteral("Ana")), bruno = f.addPessoa(QStringLiteral("Bruno"));
    f.addPessoa(QStringLiteral("Carla"));
    // Bruno has two places in the team, one for each function, yet must be offered once.
    f.addMembro(equipe, bruno, f.addFuncao(QStringLiteral("Baixo")));
    f.addMembro(equipe, bruno, f.addFuncao(QStringLiteral("Voz")));
    f.addMembro(equipe, ana);
    // Set in the database before the team is opened, so the box has a leader to show from the
    // start.
    f.exec(QStringLiteral("UPDATE Equipes SET CodLider = :l WHERE Codigo = :c"),
           {{QStringLiteral("l"), bruno}, {QStringLiteral("c"), equipe}});
    TdmEquipes dm(f.sessao(), f.settings);
    PaginaEquipe pagina(dm, f.settings, f.sessao());
    pagina.show();
    dm.AbreEquipe(equipe);
    pagina.Mostra();
    auto *lider = pagina.findChild<QComboBox *>(caixa);
    // Reads the box at the moment of the call, which allows the same lambda to be used before and
    // after it is filled.
    auto itens = [lider] {
        QStringList textos;
        for (int i = 0; i < lider->count(); ++i)
            textos << lider->itemText(i);
        return textos;
    };
    // The leader alone until the box is opened (a class may be led by anybody).
    QCOMPARE(itens(), (QStringList{"", "Bruno"}));
    // Opening the list is what fills it, so two entries become three, or four for the class group.
    lider->showPopup();
    QTEST(itens(), "oferecidos");
    lider->hidePopup();
    // Filling the list must not lose the leader already chosen.
    QCOMPARE(lider->currentText(), QStringLiteral("Bruno"));
    QVERIFY(!lider->isEnabled());

    dm.Altera();
    QVERIFY(lider->isEnabled());
    // Opened again so that "Ana" is in the list; otherwise findText() would give -1 and the box
    // would be left without a choice.
    lider->showPopup();
    lider->hidePopup();
    lider->setCurrentIndex(lider->findText(QStringLiteral("Ana")));
    emit lider->activated(lider->currentIndex());
    QVERIFY(dm.Grava());
    // The helper returns the number selected by the query, here the code of the leader and not a
    // count.
    QCOMPARE(f.count(QStringLiteral("SELECT CodLider FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), equipe}}), ana);

    // After opening a new team only the blank entry may remain, with nobody left over from the
    // previous one. The class group does not go through this check.
    if (tipo != QLatin1String("U")) {
        dm.Nova({false, f.igreja, QStringLiteral("O"), std::nullopt});
        QCOMPARE(lider->count(), 1);
    }
}

// Mission, vision, values and a programme are kept formatted: a stored RTF
// shows formatted (never its code), showing it writes nothing, and what the
// user types, in the box or in the enlarged editor, goes back as RTF.
void tst_PaginaEquipe::formattedTextsStayRtf()
{
    EquipesFixture f;
    const int equipe = f.addEquipe(QStringLiteral("Louvor"), f.igreja, QStringLiteral("N"));
    // Part of the text is bold, so a box that treated the value as plain text would show braces
    // and control words.
    const QString missao = QStringLiteral("{\\rtf1\\ansi Servir {\\b com alegria}\\par}");
    f.exec(QStringLiteral("UPDATE Equipes SET Missao = :m WHERE Codigo = :c"),
           {{QStringLiteral("m"), missao}, {QStringLiteral("c"), equipe}});
    TdmEquipes dm(f.sessao(), f.settings);
    PaginaEquipe pagina(dm, f.settings, f.sessao());
    pagina.show();
    dm.AbreEquipe(equipe);
    pagina.Mostra();
    auto *frame = pagina.findChild<TfraDBRTFQuorvelle *>(QStringLiteral("fraDBRTEquipeMissao"));
    QVERIFY(frame->isVisible());
    EdicaoRTF *caixa = frame->rchedtDesc();
    QCOMPARE(caixa->toPlainText(), QStringLiteral("Servir com alegria"));
    QVERIFY(caixa->isReadOnly());

    // Browsing, the editor shows the text and cannot hand it back.
    bool somenteLeitura = false;
    // The callback replaces the display of the enlarged editor and runs inside tbRTFZoomInClick.
    // The flag starts as false, so the check after the click also fails if the editor was never
    // opened.
    frame->SetExibeEditor([&](TfrmEditorRTF &editor) {
        somenteLeitura = editor.rchedtEdicao()->isReadOnly()
            && editor.rchedtEdicao()->toPlainText() == QStringLiteral("Servir com alegria");
    });
    frame->tbRTFZoomInClick();
    QVERIFY(somenteLeitura);
    // The stored text must match character for character: showing it in the box and in the editor
    // has not rewritten it.
    QCOMPARE(dm.Texto(QStringLiteral("Missao")), missao);

    dm.Altera();
    // Starting to edit changes nothing either; only typing may produce new RTF.
    QCOMPARE(dm.Texto(QStringLiteral("Missao")), missao);
    QVERIFY(!caixa->isReadOnly());
    // Inserts straight into the document of the box, so the text arrives as an edit and not by
    // replacing the whole content.
    QTextCursor cursor(caixa->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" sempre"));
    frame->SetExibeEditor([](TfrmEditorRTF &editor) {
        editor.show();
        QTextCursor fim(editor.rchedtEdicao()->document());
        fim.movePosition(QTextCursor::End);
        fim.insertText(QStringLiteral(" e juntos"));
        // Closing through this button hands the text back to the box. The editor had received "
        // sempre" from the box, so " e juntos" comes after it in the saved text.
        editor.tbRTFZoomOutClick();
    });
    frame->tbRTFZoomInClick();
    QVERIFY(dm.Grava());
    const QString gravado = f.db().Scalar(QStringLiteral("SELECT Missao FROM Equipes WHERE Codigo = :c"),
                                          {{QStringLiteral("c"), equipe}}).toString();
    // Checks that the saved value is still RTF, since the next comparison looks at its plain text
    // alone.
    QVERIFY(gravado.startsWith(QStringLiteral("{\\rtf")));
    QCOMPARE(RtfPlainText::FromStored(gravado.toUtf8()).trimmed(), QStringLiteral("Servir com alegria sempre e juntos"));
}

// A class group takes its start and end dates and its room on the "Turma"
// tab, so that its lessons can be taken; "Avaliação" and "Externa" bring
// their tabs at once, and an external class loses its room.
void tst_PaginaEquipe::classGroupDatesPlaceAndTabs()
{
    EquipesFixture f;
    f.exec(QStringLiteral("INSERT INTO TiposEquipe (Codigo, Nome) VALUES ('U', 'Turma')"));
    // The types belong to different resource groups, 8 and 3. Only the room of group 8 may be
    // offered as a place, so the sound desk must not appear.
    f.exec(QStringLiteral("INSERT INTO TiposRecursoTecnico (Codigo, Nome, CodGrupoRecurso) VALUES (1, 'Salas', 8), (2, 'Som', 3)"));
    f.exec(QStringLiteral("INSERT INTO RecursosTecnicos (Codigo, Nome, CodTipo) VALUES (5, 'Sala 3', 1), (6, 'Mesa de som', 2)"));
    const int turma = f.addEquipe(QStringLiteral("Turma de Jovens"), f.igreja, QStringLiteral("U"));
    TdmEquipes dm(f.sessao(), f.settings);
    PaginaEquipe pagina(dm, f.settings, f.sessao());
    pagina.show();
    dm.AbreEquipe(turma);
    pagina.Mostra();
    auto *inicio = pagina.findChild<QLineEdit *>(QStringLiteral("dtInic"));
    auto *fim = pagina.findChild<QLineEdit *>(QStringLiteral("dtFin"));
    auto *local = pagina.findChild<QComboBox *>(QStringLiteral("cbLocal"));
    QVERIFY(inicio->isVisible() && fim->isVisible() && local->isVisible());
    QVERIFY(inicio->isReadOnly());
    // While browsing, the date boxes are read-only and the room box is disabled, but all of them
    // are visible.
    QVERIFY(!local->isEnabled());
    QCOMPARE(local->count(), 2);  // no place, and the one room
    QCOMPARE(local->itemText(1), QStringLiteral("Sala 3"));

    dm.Altera();
    QVERIFY(!inicio->isReadOnly() && local->isEnabled());
    digita(inicio, QStringLiteral("05/02/2027"));
    digita(fim, QStringLiteral("31/02/2027"));  // no such day: nothing taken, the box says so
    QCOMPARE(fim->text(), QString());
    QVERIFY(dm.Campo(QStringLiteral("DataFin")).isNull());
    local->setCurrentIndex(1);
    // The room is chosen at this point so that the external flag below has a value to clear.
    emit local->activated(1);

    // click() behaves like the user and emits clicked(), so the new tab has to appear at once,
    // without saving.
    pagina.findChild<QCheckBox *>(QStringLiteral("chkAvaliacao"))->click();
    QVERIFY(captions(pagina).contains(QStringLiteral("Avaliação")));
    auto *externa = pagina.findChild<QCheckBox *>(QStringLiteral("chkExterna"));
    externa->click();
    QVERIFY(captions(pagina).contains(QStringLiteral("Local (externo)")));
    QVERIFY(!local->isVisible());
    // The room is cleared in the record too, not just hidden on the page.
    QVERIFY(dm.Campo(QStringLiteral("CodLocal")).isNull());
    externa->click();
    QVERIFY(!captions(pagina).contains(QStringLiteral("Local (externo)")));
    QVERIFY(local->isVisible());
    // Going back to a class that is not external does not restore the room, so it has to be chosen
    // again.
    local->setCurrentIndex(1);
    emit local->activated(1);
    // The start date typed earlier survives the tabs being added and removed.
    QCOMPARE(inicio->text(), QStringLiteral("05/02/2027"));
    // Typed and saved without leaving the box, the end date is taken too.
    fim->clear();
    // Unlike digita, this emits no editingFinished, so Grava has to fetch the text still waiting
    // in the box.
    QTest::keyClicks(fim, QStringLiteral("30/11/2027"));

    QVERIFY(dm.Grava());
    const JetRecordset r = f.db().Query(
        QStringLiteral("SELECT DataInic, DataFin, CodLocal, Avaliacao, Externa FROM Equipes WHERE Codigo = :c"),
        {{QStringLiteral("c"), turma}});
    QCOMPARE(StoredDate::dateOf(r.value(0, 0)), QDate(2027, 2, 5));
    QCOMPARE(StoredDate::dateOf(r.value(0, 1)), QDate(2027, 11, 30));
    // The value stored is the code of the room, 5, and not its position in the list, 1.
    QCOMPARE(r.value(0, 2).toInt(), 5);
    QCOMPARE(r.value(0, 3).toString(), QStringLiteral("S"));
    // Two clicks leave an explicit 'N' in the column.
    QCOMPARE(r.value(0, 4).toString(), QStringLiteral("N"));
    QCOMPARE(inicio->text(), QStringLiteral("05/02/2027"));
    QVERIFY(inicio->isReadOnly());
    // Even the impossible date 31/02/2027 was handled in the box without a message.
    QCOMPARE(f.messages().texts().size(), 0);
}

// The team's movements in the finance tables, newest first, for whom may see them.
void tst_PaginaEquipe::contributionsOfTheTeam()
{
    EquipesFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    const int outra = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    f.exec(QStringLiteral("INSERT INTO PlanoDeContas (Codigo, Nome) VALUES (1, 'Ofertas')"));
    // Only the first two movements belong to the choir. The third has another team as its origin,
    // and the fourth has the same code but origin type 'P', so matching by code alone would bring
    // one too many.
    f.exec(QStringLiteral(
               "INSERT INTO Movimento (Codigo, TipoOrigem, CodOrigem, Valor, DataEntrada, Competencia, CodPlanoDeConta, Designacao) "
               "VALUES (1, 'E', :c, 80, '2026-01-10 00:00:00', '2026/01', 1, 'Cantata'), "
               "(2, 'E', :c, 1500.5, '2026-03-01 00:00:00', '2026/03', 1, 'Oferta do coral'), "
               "(3, 'E', :o, 9, '2026-03-02 00:00:00', '2026/03', 1, 'De outra equipe'), "
               "(4, 'P', :c, 7, '2026-03-03 00:00:00', '2026/03', 1, 'De uma pessoa')"),
           {{QStringLiteral("c"), coral}, {QStringLiteral("o"), outra}});
    TdmEquipes dm(f.sessao(), f.settings);
    PaginaEquipe pagina(dm, f.settings, f.sessao());
    pagina.show();
    dm.AbreEquipe(coral);
    pagina.Mostra();
    // The fixture's user starts with the grant, so the tab appears, as the last one.
    QCOMPARE(captions(pagina).last(), QStringLiteral("Contribuições"));
    auto *grade = pagina.findChild<QTableWidget *>(QStringLiteral("dbgrdContribuicoes"));
    QCOMPARE(grade->rowCount(), 2);
    // The first row must be movement 2, of March, although it was inserted after that of January.
    QStringList primeira;
    for (int c = 0; c < grade->columnCount(); ++c)
        primeira << grade->item(0, c)->text();
    // The columns are the value, the entry date, the period, the name of the account and the
    // description. The locale is given explicitly, so the language of the machine has no
    // influence.
    QCOMPARE(primeira, (QStringList{QLocale(QLocale::Portuguese, QLocale::Brazil).toCurrencyString(1500.5), "01/03/2026",
                                    "2026/03", "Ofertas", "Oferta do coral"}));
    // Checks the digits literally as well, since the comparison above uses the same locale
    // formatting for the expected value: 1500.5 gives "1.500,50".
    QVERIFY(primeira.first().contains(QStringLiteral("1.500,50")));
    QCOMPARE(grade->item(1, 4)->text(), QStringLiteral("Cantata"));
    QCOMPARE(grade->editTriggers(), QAbstractItemView::NoEditTriggers);

    f.principal->permissoes->SetTodas(false);
    // The permission is read again when the page is shown, with the same team still open.
    pagina.Mostra();
    QVERIFY(!captions(pagina).contains(QStringLiteral("Contribuições")));
    // The rows are removed as well, so no values stay behind in the hidden grid.
    QCOMPARE(grade->rowCount(), 0);
}

// Creates a full QApplication, which these widgets need.
QTEST_MAIN(tst_PaginaEquipe)
#include "tst_PaginaEquipe.moc"
