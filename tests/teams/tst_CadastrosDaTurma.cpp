#include "support/EquipesFixture.h"

#include "core/frames/formIncluiTabelaBasica.h"
#include "teams/CadastrosDaTurma.h"

#include <QTableWidget>
#include <QTest>

// The registers behind the class lists, as the menu and the buttons open
// them: the table and column edited, the titles, and the code a new row
// takes (the table's counter, so no code is handed out twice).
class tst_CadastrosDaTurma : public QObject
{
    Q_OBJECT

private slots:
    void registerSetUp_data();
    void registerSetUp();
};

void tst_CadastrosDaTurma::registerSetUp_data()
{
    QTest::addColumn<int>("cadastro");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QVariant>("codigo");
    QTest::newRow("materials") << int(CadastrosDaTurma::Cadastro::Bibliografias) << " - Cadastro de Bibliografias"
                               << "Nome" << "SELECT Codigo FROM Bibliografias WHERE Nome = 'Novo'" << QVariant(5);
    QTest::newRow("reasons for absence") << int(CadastrosDaTurma::Cadastro::Justificativas)
                                         << " - Cadastro de Justificativas" << "Motivo"
                                         << "SELECT Codigo FROM JustificativasFalta WHERE Nome = 'Novo'" << QVariant(10);
    QTest::newRow("themes") << int(CadastrosDaTurma::Cadastro::Temas) << " - Cadastro de Temas" << "Tema"
                            << "SELECT Count(*) FROM Temas WHERE Tema = 'Novo'" << QVariant(1);
}

void tst_CadastrosDaTurma::registerSetUp()
{
    QFETCH(int, cadastro);
    QFETCH(QString, titulo);
    QFETCH(QString, coluna);
    QFETCH(QString, consulta);
    QFETCH(QVariant, codigo);
    EquipesFixture f;
    // Codes up to the counters' are taken already (a deleted row's too).
    f.exec(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('Bibliografias', 4), "
                          "('JustificativasFalta', 9)"));
    f.exec(QStringLiteral("INSERT INTO Bibliografias (Codigo, Nome) VALUES (1, 'Revista')"));
    f.exec(QStringLiteral("INSERT INTO JustificativasFalta (Codigo, Nome) VALUES (2, 'Doença')"));
    auto editor = CadastrosDaTurma::Editor(f.sessao(), CadastrosDaTurma::Cadastro(cadastro), nullptr);
    QVERIFY(editor->windowTitle().startsWith(QStringLiteral("QUORVELLE ")));
    QVERIFY(editor->windowTitle().endsWith(titulo));
    editor->FormShow();
    QCOMPARE(editor->Grade()->horizontalHeaderItem(0)->text(), coluna);
    QVERIFY(editor->Tabela().Inclui(QStringLiteral("Novo")));
    QCOMPARE(f.db().Scalar(consulta).toInt(), codigo.toInt());
    QVERIFY(f.messages().texts().isEmpty());
}

QTEST_MAIN(tst_CadastrosDaTurma)
#include "tst_CadastrosDaTurma.moc"
