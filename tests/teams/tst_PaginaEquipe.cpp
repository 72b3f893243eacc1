#include "support/EquipesFixture.h"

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
#include <QStackedWidget>
#include <QTabWidget>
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
};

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
    QTest::newRow("course edited") << "A" << false << false << false << QStringList{"tsEquipe", "tsObservacoesEquipe"}
                                   << "Classe" << "Turma" << QStringList{"edAssunto"} << QStringList{"chkAvaliacao"};
    QTest::newRow("class group") << "U" << false << false << true << turma << "Turma" << "Turma"
                                 << QStringList{"edAssunto", "cbLocal", "chkEscolaBiblica", "lblAulas"}
                                 << QStringList{"chkVirtual"};
    QTest::newRow("class group graded") << "U" << false << true << true
                                        << QStringList{"tsEquipe", "tsPreRequisitos", "tsDatasTurma", "tsBibliografiaUtilizada",
                                                       "tsPresencaClasse", "tsAvaliacaoAlunos", "tsObservacoesEquipe"}
                                        << "Turma" << "Turma" << QStringList{"chkAvaliacao"} << QStringList{};
    QTest::newRow("class group edited hides its lists")
        << "U" << false << false << false << QStringList{"tsEquipe", "tsPreRequisitos", "tsBibliografiaUtilizada", "tsObservacoesEquipe"}
        << "Turma" << "Turma" << QStringList{"edAssunto"} << QStringList{};
    QTest::newRow("external class group") << "U" << true << false << true
                                          << QStringList{"tsEquipe", "tsCelula", "tsPreRequisitos", "tsDatasTurma",
                                                         "tsBibliografiaUtilizada", "tsPresencaClasse", "tsObservacoesEquipe"}
                                          << "Turma" << "Turma" << QStringList{"edAssunto"} << QStringList{"cbLocal"};
    QTest::newRow("cell") << "C" << false << false << true
                          << QStringList{"tsCelula", "tsDatasTurma", "tsBibliografiaUtilizada", "tsHistoricoCelula",
                                         "tsPresencaClasse", "tsObservacoesEquipe"}
                          << "Pequeno Grupo" << "" << QStringList{"edNomeCelula", "gbLocal"}
                          << QStringList{"edNome", "chkVirtual", "chkExterna", "edAssunto"};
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
    const FormaPaginaEquipe::Forma f = FormaPaginaEquipe::Para({tipo, externa, avaliacao, navegando, false,
                                                                QStringLiteral("Pequeno Grupo")});
    QTEST(f.NomesDasAbas(), "abas");
    QTEST(f.abas.at(0).caption, "primeira");
    QTEST(f.paginaNotebook, "notebook");
    for (const QString &c : mostra)
        QVERIFY2(f.Mostra(c), qPrintable(c));
    for (const QString &c : esconde)
        QVERIFY2(!f.Mostra(c), qPrintable(c));
    QCOMPARE(f.liderDeTodos, tipo == QLatin1String("U"));
    // The cell's days tab is its meeting day; the contributions tab follows the grant.
    if (tipo == QLatin1String("C") && navegando)
        QCOMPARE(f.abas.at(1).caption, QStringLiteral("Dia da reunião"));
    const auto comContribuicoes = FormaPaginaEquipe::Para({tipo, externa, avaliacao, navegando, true, QStringLiteral("Célula")});
    QCOMPARE(comContribuicoes.abas.last().nome, QStringLiteral("tsContribuicoesEquipes"));
}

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
    f.settings.SetNomeCelulaSingular(QStringLiteral("Célula"));
    f.exec(QStringLiteral("INSERT INTO TiposEquipe (Codigo, Nome) VALUES ('A', 'Classe'), ('U', 'Turma'), ('C', 'Célula'), "
                          "('F', 'Fornecedores'), ('M', 'Grupo Musical')"));
    const int codigo = f.addEquipe(QStringLiteral("Minha equipe"), pai == 0 ? f.igreja : pai, tipo);
    if (tipo == QLatin1String("F"))
        f.exec(QStringLiteral("UPDATE Equipes SET Externa = 'S' WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    TdmEquipes dm(f.sessao(), f.settings);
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
    QVERIFY(nome->isReadOnly());
    QCOMPARE(pagina.findChild<QComboBox *>(QStringLiteral("cbTipo"))->currentData().toString(), tipo);

    // Editing opens the boxes and what is typed goes into the record.
    dm.Altera();
    pagina.Forma();
    QVERIFY(!nome->isReadOnly());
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
    auto *paginaPropria = new PaginaEquipe(dm, f.settings, f.sessao());
    PaginaEquipe &pagina = *paginaPropria;
    notebook.addWidget(paginaPropria);
    notebook.addWidget(new PaginaEquipe(dm, f.settings, f.sessao()));
    notebook.show();
    dm.Nova({false, f.igreja, QStringLiteral("O"), std::nullopt});
    // The new team's defaults show by themselves, the name box ready for typing.
    QVERIFY(pagina.findChild<QCheckBox *>(QStringLiteral("chkAtiva"))->isChecked());
    QCOMPARE(notebook.focusWidget(), pagina.findChild<QLineEdit *>(QStringLiteral("edNome")));
    auto *tipo = pagina.findChild<QComboBox *>(QStringLiteral("cbTipo"));
    QCOMPARE(tipo->currentData().toString(), QStringLiteral("M"));
    QTest::keyClicks(pagina.findChild<QLineEdit *>(QStringLiteral("edNome")), QStringLiteral("Boa Vista"));
    tipo->setCurrentIndex(tipo->findData(QStringLiteral("C")));
    emit tipo->activated(tipo->currentIndex());
    QCOMPARE(dm.Texto(QStringLiteral("TipoEquipe")), QStringLiteral("C"));
    QCOMPARE(dm.Texto(QStringLiteral("TipoLocal")), QStringLiteral("V"));
    auto *abas = pagina.findChild<QTabWidget *>(QStringLiteral("pcEquipes"));
    QCOMPARE(abas->currentWidget()->objectName(), QStringLiteral("tsCelula"));
    // A name typed before the type was chosen shows in the cell's own box.
    QCOMPARE(pagina.findChild<QLineEdit *>(QStringLiteral("edNomeCelula"))->text(), QStringLiteral("Boa Vista"));
    pagina.findChild<QLineEdit *>(QStringLiteral("edNomeCelula"))->clear();
    dm.SetCampo(QStringLiteral("Nome"), QString());
    // Saved without a name: the cell's own name box comes forward.
    QVERIFY(!dm.Grava());
    QCOMPARE(abas->currentWidget()->objectName(), QStringLiteral("tsCelula"));
    QCOMPARE(notebook.focusWidget(), pagina.findChild<QLineEdit *>(QStringLiteral("edNomeCelula")));
}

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
    f.addMembro(equipe, bruno, f.addFuncao(QStringLiteral("Baixo")));
    f.addMembro(equipe, bruno, f.addFuncao(QStringLiteral("Voz")));
    f.addMembro(equipe, ana);
    f.exec(QStringLiteral("UPDATE Equipes SET CodLider = :l WHERE Codigo = :c"),
           {{QStringLiteral("l"), bruno}, {QStringLiteral("c"), equipe}});
    TdmEquipes dm(f.sessao(), f.settings);
    PaginaEquipe pagina(dm, f.settings, f.sessao());
    pagina.show();
    dm.AbreEquipe(equipe);
    pagina.Mostra();
    auto *lider = pagina.findChild<QComboBox *>(caixa);
    QStringList oferecidos;
    for (int i = 0; i < lider->count(); ++i)
        oferecidos << lider->itemText(i);
    QTEST(oferecidos, "oferecidos");
    QCOMPARE(lider->currentText(), QStringLiteral("Bruno"));
    QVERIFY(!lider->isEnabled());

    dm.Altera();
    QVERIFY(lider->isEnabled());
    lider->setCurrentIndex(lider->findText(QStringLiteral("Ana")));
    emit lider->activated(lider->currentIndex());
    QVERIFY(dm.Grava());
    QCOMPARE(f.count(QStringLiteral("SELECT CodLider FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), equipe}}), ana);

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
    frame->SetExibeEditor([&](TfrmEditorRTF &editor) {
        somenteLeitura = editor.rchedtEdicao()->isReadOnly()
            && editor.rchedtEdicao()->toPlainText() == QStringLiteral("Servir com alegria");
    });
    frame->tbRTFZoomInClick();
    QVERIFY(somenteLeitura);
    QCOMPARE(dm.Texto(QStringLiteral("Missao")), missao);

    dm.Altera();
    QCOMPARE(dm.Texto(QStringLiteral("Missao")), missao);
    QVERIFY(!caixa->isReadOnly());
    QTextCursor cursor(caixa->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" sempre"));
    frame->SetExibeEditor([](TfrmEditorRTF &editor) {
        editor.show();
        QTextCursor fim(editor.rchedtEdicao()->document());
        fim.movePosition(QTextCursor::End);
        fim.insertText(QStringLiteral(" e juntos"));
        editor.tbRTFZoomOutClick();
    });
    frame->tbRTFZoomInClick();
    QVERIFY(dm.Grava());
    const QString gravado = f.db().Scalar(QStringLiteral("SELECT Missao FROM Equipes WHERE Codigo = :c"),
                                          {{QStringLiteral("c"), equipe}}).toString();
    QVERIFY(gravado.startsWith(QStringLiteral("{\\rtf")));
    QCOMPARE(RtfPlainText::FromStored(gravado.toUtf8()).trimmed(), QStringLiteral("Servir com alegria sempre e juntos"));
}

QTEST_MAIN(tst_PaginaEquipe)
#include "tst_PaginaEquipe.moc"
