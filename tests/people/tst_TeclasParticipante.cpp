/*
 * Sends key events to the shown person page and checks that box and record agree afterwards. A
 * Pagina builds the fixture, the record, the page and the key handler in that order, opens one
 * person with known values, and starts a change when asked to. The tests take their boxes from it
 * by column name, press keys, and compare both the widget and dm with the expected value, so a key
 * that reached only one of the two is noticed.
 */
#include "support/PessoasFixture.h"

#include "people/TeclasParticipante.h"
#include "people/dtmParticipantes.h"
#include "people/framParticipante.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The keyboard of the person page's boxes: Enter in an open list chooses the
// highlighted item, the address takes no typing while browsing, Delete in the
// state box empties the state only while the record is being edited.
class tst_TeclasParticipante : public QObject
{
    Q_OBJECT

private slots:
    void enterNaListaAberta_data();
    void enterNaListaAberta();
    void enderecoSoComEdicao();
    void deleteNoEstado_data();
    void deleteNoEstado();
};

namespace {

struct Pagina
{
    PessoasFixture f;
    TdmParticipantes dm{f.sessao(), f.settings};
    TfraParticipante pagina{dm, f.sessao().Permissoes(), f.settings};
    TeclasParticipante *teclas = new TeclasParticipante(pagina, dm);

    explicit Pagina(bool edita)
    {
        const int codigo = f.addPessoa(QStringLiteral("Bia"), QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("F"));
        f.exec(QStringLiteral("UPDATE Participantes SET UF = 'SP', EnderecoCompleto = 'Rua A', "
                              "FormaDeComunicacao = 'EP', Congrega = 'L' WHERE Codigo = :c"),
               {{QStringLiteral("c"), codigo}});
        dm.AbreParticipante(codigo);
        // The change begins before Carrega, so the page is filled with the record already in its
        // browsing or editing state.
        if (edita)
            dm.Altera();
        pagina.Carrega();
        pagina.show();
        // A QVERIFY here would leave the constructor only and let the test run on without a shown
        // page, so the whole run stops.
        if (!QTest::qWaitForWindowExposed(&pagina))
            qFatal("the person page was not shown");
    }
    template <class Caixa> Caixa *caixa(const char *coluna) const
    {
        // Null when the first box of the column is not a Caixa.
        return qobject_cast<Caixa *>(pagina.Campos(QString::fromLatin1(coluna)).first());
    }
};

} // namespace

void tst_TeclasParticipante::enterNaListaAberta_data()
{
    QTest::addColumn<QString>("coluna");
    for (const char *coluna : {"CodVinculo", "Sexo", "FormaDeComunicacao", "Congrega"})
        QTest::newRow(coluna) << QString::fromLatin1(coluna);
}

// The list dropped down and moved by the arrow keys alone: Enter makes the
// highlighted item the record's value.
void tst_TeclasParticipante::enterNaListaAberta()
{
    QFETCH(QString, coluna);
    Pagina p(true);
    QComboBox *combo = p.caixa<QComboBox>(qPrintable(coluna));
    QVERIFY(combo && combo->isEnabled());
    const int antes = combo->currentIndex();
    QVERIFY(antes >= 0);
    combo->setFocus();
    combo->showPopup();
    QAbstractItemView *lista = combo->view();
    QTRY_VERIFY(lista->isVisible());
    // The item below, or the one above when the current item is the last: of four items at index
    // 3, 4 is out of range and 2 is taken.
    const int destacado = antes + 1 < combo->count() ? antes + 1 : antes - 1;
    QTest::keyClick(lista, destacado > antes ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(lista->currentIndex().row(), destacado);
    QTest::keyClick(lista, Qt::Key_Return);
    QTRY_VERIFY(!lista->isVisible());
    QCOMPARE(combo->currentIndex(), destacado);
    QCOMPARE(p.dm.Texto(coluna), combo->itemData(destacado).toString());
}

void tst_TeclasParticipante::enderecoSoComEdicao()
{
    Pagina p(false);
    QLineEdit *endereco = p.caixa<QLineEdit>("EnderecoCompleto");
    endereco->setFocus();
    QTest::keyClicks(endereco, "Travessa B");
    // Backspace is tried too, as it changes a text without typing a letter.
    QTest::keyClick(endereco, Qt::Key_Backspace);
    QCOMPARE(endereco->text(), QStringLiteral("Rua A"));
    QCOMPARE(p.dm.Texto("EnderecoCompleto"), QStringLiteral("Rua A"));
    QVERIFY(!p.dm.EmEdicao());
}

void tst_TeclasParticipante::deleteNoEstado_data()
{
    QTest::addColumn<bool>("edita");
    QTest::addColumn<QString>("estado");
    QTest::newRow("navegando") << false << "SP";
    QTest::newRow("editando") << true << "";
}

// Delete empties the state wherever the cursor stands, and nothing else.
void tst_TeclasParticipante::deleteNoEstado()
{
    QFETCH(bool, edita);
    QFETCH(QString, estado);
    Pagina p(edita);
    QLineEdit *uf = p.caixa<QLineEdit>("UF");
    uf->setFocus();
    // Behind the last letter of SP an ordinary Delete removes nothing, so an emptied box can only
    // come from special handling of the key.
    uf->setCursorPosition(2);
    QTest::keyClick(uf, Qt::Key_Delete);
    QCOMPARE(uf->text(), estado);
    QCOMPARE(p.dm.Texto("UF"), estado);
    // The emptied state is null in the record, not an empty text.
    QCOMPARE(p.dm.Campo("UF").isNull(), estado.isEmpty());
    QCOMPARE(p.dm.Texto("EnderecoCompleto"), QStringLiteral("Rua A"));
    QCOMPARE(p.dm.EmEdicao(), edita);
}

QTEST_MAIN(tst_TeclasParticipante)
#include "tst_TeclasParticipante.moc"
