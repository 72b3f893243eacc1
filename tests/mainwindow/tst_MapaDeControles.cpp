#include "mainwindow/MapaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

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
    QCOMPARE(linhasDo(MapaDeControles::Descreve(janela), "no"), (QStringList{"Pessoas|1\t1", "Ana Lima|1\t1"}));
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

QTEST_MAIN(tst_MapaDeControles)
#include "tst_MapaDeControles.moc"
