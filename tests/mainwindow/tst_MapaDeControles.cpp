#include "mainwindow/MapaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

// The map of controls the end-to-end scenarios click by caption: the tabs
// with whether they are in sight, the buttons by their text (mnemonics left
// out), the boxes of form rows by their labels, and nothing hidden.
class tst_MapaDeControles : public QObject
{
    Q_OBJECT

private slots:
    void describesWhatIsShown();
    void wideCheckBoxIsClickedOnItsMark();
    void labelsAndGroupsNameTheirBoxes();
    void listsAreToldByTheirNames();
    void rowsCellsAndMarksOfListsAndGrids();
    void toolButtonsAreToldByTheirMenus();
    void gridRowsAndCellsAreToldByRowAndColumn();
    void treeOfColumnsTellsItsRows();
    void buttonsWithoutTextByTheirNames();
};

namespace {

QStringList linhasDo(const QByteArray &mapa, const QString &tipo)
{
    QStringList linhas;
    for (const QString &l : QString::fromUtf8(mapa).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (l.section(QLatin1Char('\t'), 0, 0) == tipo)
            linhas << l.section(QLatin1Char('\t'), 1, 1) + QLatin1Char('|') + l.section(QLatin1Char('\t'), 6, 7);
    return linhas;
}

// The centre of the line of that kind and caption, in the coordinates of `alvo`.
QPoint centroDe(const QByteArray &mapa, const QString &tipo, const QString &legenda, const QWidget &alvo)
{
    for (const QString &l : QString::fromUtf8(mapa).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList c = l.split(QLatin1Char('\t'));
        if (c.at(0) == tipo && c.at(1) == legenda)
            return alvo.mapFromGlobal(QPoint(c.at(2).toInt() + c.at(4).toInt() / 2, c.at(3).toInt() + c.at(5).toInt() / 2));
    }
    return {-1, -1};
}

QStandardItemModel *modeloDe(const QStringList &titulos, const QVector<QStringList> &linhas, QObject *dono)
{
    auto *modelo = new QStandardItemModel(0, int(titulos.size()), dono);
    modelo->setHorizontalHeaderLabels(titulos);
    for (const QStringList &l : linhas) {
        QList<QStandardItem *> itens;
        for (const QString &t : l)
            itens.append(new QStandardItem(t));
        modelo->appendRow(itens);
    }
    return modelo;
}

} // namespace

void tst_MapaDeControles::describesWhatIsShown()
{
    QWidget janela;
    auto *abas = new QTabWidget(&janela);
    auto *pagina = new QWidget;
    auto *form = new QFormLayout(pagina);
    form->addRow(QStringLiteral("Nome"), new QLineEdit);
    auto *escondido = new QLineEdit;
    form->addRow(QStringLiteral("CNPJ"), escondido);
    escondido->hide();
    form->labelForField(escondido)->hide();
    auto *nota = new QPlainTextEdit;
    nota->setAccessibleName(QStringLiteral("Anotações"));
    form->addRow(nota);
    form->addRow(new QPlainTextEdit);  // without a name: not told
    auto *igreja = new QLineEdit;
    igreja->setAccessibleName(QStringLiteral("Igreja em que congrega"));
    form->addRow(QString(), igreja);
    abas->addTab(pagina, QStringLiteral("Identificação"));
    abas->addTab(new QWidget, QStringLiteral("&Endereço"));
    abas->addTab(new QWidget, QStringLiteral("Oculta"));
    abas->setTabVisible(2, false);
    auto *salva = new QPushButton(QStringLiteral("&Salva"), &janela);
    salva->setEnabled(false);
    salva->move(0, 300);
    QStandardItemModel modelo;
    auto *pessoas = new QStandardItem(QStringLiteral("Pessoas"));
    pessoas->appendRow(new QStandardItem(QStringLiteral("Ana Lima")));
    modelo.appendRow(pessoas);
    auto *arvore = new QTreeView(&janela);
    arvore->setHeaderHidden(true);
    arvore->setModel(&modelo);
    arvore->setGeometry(0, 330, 200, 60);
    janela.resize(500, 400);
    abas->resize(500, 280);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QByteArray mapa = MapaDeControles::Descreve(janela);
    QCOMPARE(linhasDo(mapa, "aba"), (QStringList{"Identificação|1\t1", "Endereço|1\t1"}));
    QCOMPARE(linhasDo(mapa, "botao"), QStringList{"Salva|0\t1"});
    QCOMPARE(linhasDo(mapa, "campo"), (QStringList{"Nome|1\t1", "Igreja em que congrega|1\t1"}));
    QCOMPARE(linhasDo(mapa, "texto"), QStringList{"Anotações|1\t1"});
    QCOMPARE(linhasDo(mapa, "no"), QStringList{"Pessoas|1\t1"});  // a closed node's children are not in sight
    arvore->expandAll();
    QCOMPARE(linhasDo(MapaDeControles::Descreve(janela), "no"), (QStringList{"Pessoas|1\t1", "Ana Lima|1\t1", "Pessoas > Ana Lima|1\t1"}));
    // A tab scrolled out of its bar is told as out of sight.
    abas->resize(60, 280);
    QTest::qWait(50);
    QVERIFY(linhasDo(MapaDeControles::Descreve(janela), "aba").contains("Endereço|1\t0"));
}

// A check box stretched over a form's row: the centre of what the map tells
// is a point where a click ticks it.
void tst_MapaDeControles::wideCheckBoxIsClickedOnItsMark()
{
    QWidget janela;
    auto *form = new QFormLayout(&janela);
    auto *ativa = new QCheckBox(QStringLiteral("Ativa"));
    form->addRow(ativa);
    janela.resize(600, 100);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QVERIFY(ativa->width() > 400);
    const QString linha = QString::fromUtf8(MapaDeControles::Descreve(janela)).section(QLatin1Char('\n'), 0, 0);
    const auto campo = [&linha](int i) { return linha.section(QLatin1Char('\t'), i, i).toInt(); };
    const QPoint centro = ativa->mapFromGlobal(QPoint(campo(2) + campo(4) / 2, campo(3) + campo(5) / 2));
    QTest::mouseClick(ativa, Qt::LeftButton, {}, centro);
    QVERIFY(ativa->isChecked());
}

// Outside a form a label names the control it is the buddy of, and a box
// in a titled group is told by the group too, so that two "Filtra" boxes
// are told apart.
void tst_MapaDeControles::labelsAndGroupsNameTheirBoxes()
{
    QWidget janela;
    auto *layout = new QHBoxLayout(&janela);
    auto *mes = new QLabel(QStringLiteral("Mês:"));
    auto *numero = new QSpinBox;
    mes->setBuddy(numero);
    auto *periodo = new QGroupBox(QStringLiteral(" Período "));
    auto *filtra = new QCheckBox(QStringLiteral("Filtra"), periodo);
    (new QHBoxLayout(periodo))->addWidget(filtra);
    for (QWidget *w : {static_cast<QWidget *>(mes), static_cast<QWidget *>(numero), static_cast<QWidget *>(periodo)})
        layout->addWidget(w);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QByteArray mapa = MapaDeControles::Descreve(janela);
    QCOMPARE(linhasDo(mapa, "campo"), QStringList{"Mês:|1\t1"});
    QCOMPARE(linhasDo(mapa, "botao"), (QStringList{"Filtra|1\t1", "Período > Filtra|1\t1"}));
}

// A list without a label of its own is told by its accessible name, once.
void tst_MapaDeControles::listsAreToldByTheirNames()
{
    QWidget janela;
    auto *layout = new QHBoxLayout(&janela);
    auto *lista = new QComboBox(&janela);
    lista->setAccessibleName(QStringLiteral("Pessoas (escolha)"));
    layout->addWidget(lista);
    auto *semNome = new QComboBox(&janela);
    layout->addWidget(semNome);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCOMPARE(linhasDo(MapaDeControles::Descreve(janela), "campo"), QStringList{"Pessoas (escolha)|1\t1"});
}

// A list's and a grid's rows are told by their first column's text, a
// grid's cells by their column's title and text, its titles as columns, and
// a check mark where a click ticks it; a row scrolled out of sight is not told.
void tst_MapaDeControles::rowsCellsAndMarksOfListsAndGrids()
{
    QWidget janela;
    auto *layout = new QHBoxLayout(&janela);
    auto *usuarios = new QListWidget;
    for (const QString &nome : {QStringLiteral("José Araújo"), QStringLiteral("Márcia Gonçalves")}) {
        auto *item = new QListWidgetItem(nome, usuarios);
        item->setCheckState(Qt::Unchecked);
    }
    auto *grade = new QTableWidget(40, 2);
    grade->setHorizontalHeaderLabels({QStringLiteral("Vínculo"), QStringLiteral("Nome")});
    for (int r = 0; r < 40; ++r) {
        grade->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Membro")));
        grade->setItem(r, 1, new QTableWidgetItem(QStringLiteral("Pessoa %1").arg(r)));
    }
    layout->addWidget(usuarios);
    layout->addWidget(grade);
    janela.resize(600, 300);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QByteArray mapa = MapaDeControles::Descreve(janela);
    QCOMPARE(linhasDo(mapa, "marca"), (QStringList{"José Araújo|1\t1", "Márcia Gonçalves|1\t1"}));
    QCOMPARE(linhasDo(mapa, "coluna"), (QStringList{"Vínculo|1\t1", "Nome|1\t1"}));
    QVERIFY(linhasDo(mapa, "linha").contains("Márcia Gonçalves|1\t1"));
    QVERIFY(linhasDo(mapa, "celula").contains("Nome > Pessoa 3|1\t1"));
    QVERIFY(!linhasDo(mapa, "celula").contains("Nome > Pessoa 39|1\t1"));  // below the grid's sight
    QTest::mouseClick(usuarios->viewport(), Qt::LeftButton, {}, centroDe(mapa, "marca", "Márcia Gonçalves", *usuarios->viewport()));
    QCOMPARE(usuarios->item(1)->checkState(), Qt::Checked);
    QCOMPARE(usuarios->item(0)->checkState(), Qt::Unchecked);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, centroDe(mapa, "celula", "Nome > Pessoa 3", *grade->viewport()));
    QCOMPARE(grade->currentRow(), 3);
    grade->scrollToBottom();
    QTest::qWait(20);
    const QStringList rolada = linhasDo(MapaDeControles::Descreve(janela), "celula");
    QVERIFY(rolada.contains("Nome > Pessoa 39|1\t1"));
    QVERIFY(!rolada.contains("Nome > Pessoa 3|1\t1"));
}

// Two tool buttons of one caption, of actions in two menus, are told apart by
// their menus' titles.
void tst_MapaDeControles::toolButtonsAreToldByTheirMenus()
{
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *barra = new QToolBar;
    QMenu grupos(QStringLiteral("&Grupos"));
    QMenu usuarios(QStringLiteral("Usuários"));
    QAction *novoGrupo = grupos.addAction(QStringLiteral("&Novo"));
    QAction *novoUsuario = usuarios.addAction(QStringLiteral("Novo"));
    barra->addActions({novoGrupo, novoUsuario});
    layout->addWidget(barra);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    bool clicado = false;
    connect(novoUsuario, &QAction::triggered, this, [&clicado] { clicado = true; });
    const QByteArray mapa = MapaDeControles::Descreve(janela);
    QCOMPARE(linhasDo(mapa, "botao"), (QStringList{"Novo|1\t1", "Grupos > Novo|1\t1", "Novo|1\t1", "Usuários > Novo|1\t1"}));
    QWidget *botao = barra->widgetForAction(novoUsuario);
    QTest::mouseClick(botao, Qt::LeftButton, {}, centroDe(mapa, "botao", "Usuários > Novo", *botao));
    QVERIFY(clicado);
}

// A grid's row is told by all its texts and each of its cells by the row's
// first text and the column's title, so that a cell without a text of its
// own (a tick, an empty reason) is found: a click on the centre of the cell
// told so lands on that cell. A hidden column is not told.
void tst_MapaDeControles::gridRowsAndCellsAreToldByRowAndColumn()
{
    QWidget janela;
    auto *grade = new QTableView(&janela);
    grade->setModel(modeloDe({"Aluno", "Tipo", "Presente", "Oculta"},
                             {{"Ana Souza", "M", "", "x"}, {"Bruno Lima", "M", "", "y"}}, &janela));
    grade->setColumnHidden(3, true);
    grade->setGeometry(0, 0, 400, 150);
    janela.resize(400, 150);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QByteArray mapa = MapaDeControles::Descreve(janela);
    QCOMPARE(linhasDo(mapa, "registro"), (QStringList{"Ana Souza | M ||1\t1", "Bruno Lima | M ||1\t1"}));
    QCOMPARE(linhasDo(mapa, "casa").mid(3),
             (QStringList{"Bruno Lima > Aluno|1\t1", "Bruno Lima > Tipo|1\t1", "Bruno Lima > Presente|1\t1"}));
    QSignalSpy cliques(grade, &QTableView::clicked);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, centroDe(mapa, "casa", "Bruno Lima > Presente", *grade->viewport()));
    QCOMPARE(cliques.size(), 1);
    const QModelIndex clicado = cliques.at(0).at(0).value<QModelIndex>();
    QCOMPARE(QPair(clicado.row(), clicado.column()), QPair(1, 2));
}

// Rows of a tree of several columns that share their first text are told
// apart by their other columns; a tree of one column tells its nodes only.
void tst_MapaDeControles::treeOfColumnsTellsItsRows()
{
    QWidget janela;
    auto *layout = new QHBoxLayout(&janela);
    auto *alocacoes = new QTreeView(&janela);
    alocacoes->setRootIsDecorated(false);
    alocacoes->setModel(modeloDe({"Participante", "Tipo de recurso", "Música"},
                                 {{"Bruno Lima", "Estante", "Castelo Forte"}, {"Bruno Lima", "Estante", "Grandioso És Tu"}}, &janela));
    auto *simples = new QTreeView(&janela);
    simples->setHeaderHidden(true);
    simples->setModel(modeloDe({"Nome"}, {{"Pessoas"}}, &janela));
    layout->addWidget(alocacoes);
    layout->addWidget(simples);
    janela.resize(700, 200);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QByteArray mapa = MapaDeControles::Descreve(janela);
    QCOMPARE(linhasDo(mapa, "registro"),
             (QStringList{"Bruno Lima | Estante | Castelo Forte|1\t1", "Bruno Lima | Estante | Grandioso És Tu|1\t1"}));
    QCOMPARE(linhasDo(mapa, "no"), (QStringList{"Bruno Lima|1\t1", "Bruno Lima|1\t1", "Pessoas|1\t1"}));
    QTest::mouseClick(alocacoes->viewport(), Qt::LeftButton, {},
                      centroDe(mapa, "registro", "Bruno Lima | Estante | Grandioso És Tu", *alocacoes->viewport()));
    QCOMPARE(alocacoes->currentIndex().row(), 1);
}

// A button that shows no words is told by its accessible name, else by its
// tool tip; a toolbar too narrow for its buttons shows its "»", and the
// buttons it hides are out of the map until it opens them.
void tst_MapaDeControles::buttonsWithoutTextByTheirNames()
{
    QWidget janela;
    auto *layout = new QHBoxLayout(&janela);
    auto *amplia = new QToolButton;
    amplia->setArrowType(Qt::UpArrow);
    amplia->setToolTip(QStringLiteral("Chama o editor"));
    amplia->setAccessibleName(QStringLiteral("Ordem de Culto (amplia)"));
    auto *toca = new QToolButton;
    toca->setDefaultAction(new QAction(janela.style()->standardIcon(QStyle::SP_MediaPlay), QStringLiteral("Toca"), toca));
    auto *compassos = new QPushButton(QStringLiteral("..."));
    compassos->setToolTip(QStringLiteral("Chama a tela de cadastro de compassos"));
    auto *barra = new QToolBar;
    for (const char *texto : {"Sair", "Novo", "Abrir...", "Salvar", "Imprimir...", "Copiar", "Colar", "Retornar"})
        barra->addAction(QString::fromLatin1(texto));
    layout->addWidget(amplia);
    layout->addWidget(toca);
    layout->addWidget(compassos);
    layout->addWidget(barra, 1);
    janela.resize(300, 60);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QByteArray mapa = MapaDeControles::Descreve(janela);
    QCOMPARE(linhasDo(mapa, "acao"), (QStringList{"Ordem de Culto (amplia)|1\t1", "Toca|1\t1", "Chama a tela de cadastro de compassos|1\t1", "»|1\t1"}));
    QVERIFY(!linhasDo(mapa, "botao").contains("Retornar|1\t1"));
    QVERIFY(linhasDo(mapa, "botao").contains("Sair|1\t1"));
    // The "»" told is the one that shows the hidden buttons.
    auto *mais = barra->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(mais);
    QVERIFY(mais->rect().contains(centroDe(mapa, "acao", QStringLiteral("»"), *mais)));
}

QTEST_MAIN(tst_MapaDeControles)
#include "tst_MapaDeControles.moc"
