/*
 * Opens the reference table window on one table at a time and reads its grid back: window title,
 * column titles, starting row order, and the order after a click on another column. The tables are
 * created and filled once, before the first row runs, and the test only reads them, so the rows do
 * not depend on each other. The helpers read through the view's model, so they see the order in
 * which the grid holds its rows.
 */
#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "music/formConsultaKTV.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using Tabela = TfrmConsultaKTV::Tabela;
// The data columns below carry this enum as a Qt metatype, so it is declared at global scope and
// ahead of its first use there.
Q_DECLARE_METATYPE(Tabela)

namespace {

// The first column's texts, top to bottom, and the titles of the columns.
QStringList coluna(const QTableView *grade, int c)
{
    QStringList textos;
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        textos << grade->model()->index(r, c).data().toString();
    return textos;
}

QStringList titulos(const QTableView *grade)
{
    QStringList textos;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        textos << grade->model()->headerData(c, Qt::Horizontal).toString();
    return textos;
}

} // namespace

class TestConsultaKTV : public QObject
{
    Q_OBJECT

private:
    // Declared before the connection, so it is destroyed after it: the database object goes first,
    // then the folder with its file.
    QTemporaryDir m_pasta;
    JetConnection m_db;

private slots:
    void initTestCase();
    void tabelas_data();
    void tabelas();
};

void TestConsultaKTV::initTestCase()
{
    JetConnection::CreateDatabase(m_pasta.filePath("Quorvelle.mdb"));
    m_db.Open(m_pasta.filePath("Quorvelle.mdb"));
    ReferenceTables::Create(m_db, {"ComparaKTVXCC", "ComparaCongXFAC", "Autores"});
    // 212 goes in before 15, so insertion order cannot pass for sorted order.
    m_db.Execute("INSERT INTO ComparaKTVXCC (NumKTV, TituloKTV, NumCC, TituloCC) VALUES "
                 "(212, 'Castelo forte', 323, 'Castelo forte'), (15, 'Santo, santo, santo', 9, 'Santo! Santo! Santo!')");
    m_db.Execute("INSERT INTO ComparaCongXFAC (NumKTV, TituloKTV, NumFAC) VALUES "
                 "(212, 'Castelo forte', 40), (15, 'Santo, santo, santo', 120)");
    m_db.Execute("INSERT INTO Autores (IDHinario, Nome, PeriodoVida, Seculo) VALUES "
                 "(1, 'Martinho Lutero', '1483-1546', NULL), (2, 'Reginald Heber', '1783-1826', 'Séc. XIX'), "
                 "(3, 'Anônimo', '0001-0100', NULL)");
}

void TestConsultaKTV::tabelas_data()
{
    QTest::addColumn<Tabela>("tabela");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("colunas");
    QTest::addColumn<QStringList>("primeira");
    QTest::addColumn<int>("outraColuna");
    QTest::addColumn<QStringList>("ordenadaPelaOutra");

    // Ordered as text, 323 would come before 9; the expected 9, 323 holds only when the numbers
    // are compared as numbers.
    QTest::newRow("KTV X CC") << Tabela::ComparaKTVxCC << "Comparativo KTV/Cantor Cristão"
                              << QStringList{"N° KTV", "Título KTV", "N° CC", "Título CC"} << QStringList{"15", "212"}
                              << 2 << QStringList{"9", "323"};
    // By the first column the last one reads 120, 40; the click must turn the rows round to 40,
    // 120.
    QTest::newRow("Congregacional X Facilitado")
        << Tabela::CongXFac << "Numeração Comparativa entre o KTV Congregacional e o Facilitado"
        << QStringList{"N° KTV", "Título KTV", "N° FAC"} << QStringList{"15", "212"} << 2 << QStringList{"40", "120"};
    // The period column shows the century when there is one and orders by the years of life.
    QTest::newRow("Autores") << Tabela::Autores << "QUORVELLE 3.0 - Autores do KTV"
                             << QStringList{"Nome", "Período de Vida"}
                             << QStringList{"Anônimo", "Martinho Lutero", "Reginald Heber"} << 1
                             << QStringList{"0001-0100", "1483-1546", "Séc. XIX"};
}

void TestConsultaKTV::tabelas()
{
    QFETCH(Tabela, tabela);
    QFETCH(QString, titulo);
    QFETCH(QStringList, colunas);
    QFETCH(QStringList, primeira);
    QFETCH(int, outraColuna);
    QFETCH(QStringList, ordenadaPelaOutra);
    TfrmConsultaKTV janela(m_db, tabela);
    QCOMPARE(janela.windowTitle(), titulo);
    QCOMPARE(titulos(janela.Grade()), colunas);
    QCOMPARE(coluna(janela.Grade(), 0), primeira);
    QCOMPARE(janela.Grade()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // A click on a column's title orders by it.
    janela.Grade()->horizontalHeader()->sectionClicked(outraColuna);
    // The header's signal is emitted directly, so the window is never shown and no mouse event is
    // needed.
    QCOMPARE(coluna(janela.Grade(), outraColuna), ordenadaPelaOutra);
}

// The window is a widget and needs a QApplication, which the guiless main does not create.
QTEST_MAIN(TestConsultaKTV)
#include "tst_ConsultaKTV.moc"
