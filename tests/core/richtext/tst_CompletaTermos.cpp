/*
 * Checks how the word at the cursor is found and which terms are offered while typing. Both tests
 * are driven by tables: each _data method fills the rows, and the method of the same name runs
 * once per row. The word helpers are static and get a line and a column, while the completion is a
 * fresh object in each row, fed key by key.
 */
#include "core/richtext/CompletaTermos.h"
#include "core/richtext/U_OV_RichText.h"

#include <QTest>

class TestCompletaTermos : public QObject
{
    Q_OBJECT

private slots:
    void wordHelpers_data();
    void wordHelpers();
    void typedPrefixes_data();
    void typedPrefixes();
};

void TestCompletaTermos::wordHelpers_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("noCursor");
    QTest::newRow("start of the line") << "Chamada" << 0 << 0 << "" << "Chamada";
    QTest::newRow("inside the first word") << "Chamada à adoração" << 3 << 0 << "Cha" << "Chamada à adoração";
    // Column 10 falls after "Gl" in the word that starts at 8. The text at the cursor runs to the
    // end of the line, keeping the double blank inside and losing the trailing ones.
    QTest::newRow("middle of the line") << "Hino 12 Glória  a Deus  " << 10 << 8 << "Gl" << "Glória  a Deus";
    // With only a blank before the cursor, the word starts at the cursor itself and both texts are
    // empty.
    QTest::newRow("right after a blank") << "Hino " << 5 << 5 << "" << "";
    QTest::newRow("end of the line") << "Oração final" << 12 << 7 << "final" << "final";
}

void TestCompletaTermos::wordHelpers()
{
    QFETCH(QString, linha);
    QFETCH(int, coluna);
    QFETCH(int, inicio);
    QCOMPARE(U_OV_RichText::ColunaInicialDaPalavraDigitada(linha, coluna), inicio);
    QTEST(U_OV_RichText::PalavraAntesDoCursor(linha, coluna), "antes");
    QTEST(U_OV_RichText::PalavraNoCursor(linha, coluna), "noCursor");
}

// Each row types its keys one by one at the end of the line ("\b" is
// Backspace, which still counts the character it deletes) and lists what the
// completion then offers.
void TestCompletaTermos::typedPrefixes_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QStringList>("teclas");
    QTest::addColumn<QStringList>("oferecidos");
    QTest::newRow("three letters at the start")
        << "" << QStringList{"C", "h", "a"} << QStringList{"Chamada à adoração", "Chamada final"};
    QTest::newRow("case counts") << "" << QStringList{"c", "h", "a"} << QStringList{"chamada"};
    QTest::newRow("one letter") << "" << QStringList{"C"}
                                << QStringList{"Chamada à adoração", "Chamada final", "Confissão", "Credo"};
    QTest::newRow("accents count") << "" << QStringList{"B", "ê"} << QStringList{"Bênção"};
    QTest::newRow("without the accent") << "" << QStringList{"B", "e"} << QStringList{"Benção apostólica"};
    // The prefix starts at the current word, so "Hino 12 " plays no part in the match.
    QTest::newRow("word in the middle of a line") << "Hino 12 " << QStringList{"C", "r"} << QStringList{"Credo"};
    QTest::newRow("a blank hides the list") << "" << QStringList{"C", "r", " "} << QStringList{};
    QTest::newRow("backspace keeps the deleted letter") << "" << QStringList{"C", "r", "\b"} << QStringList{"Credo"};
    QTest::newRow("nothing begins so") << "" << QStringList{"X"} << QStringList{};
}

void TestCompletaTermos::typedPrefixes()
{
    QFETCH(QString, linha);
    QFETCH(QStringList, teclas);
    CompletaTermos completa;
    // In name order, as the terms table gives them.
    completa.SetTermos({"Bênção", "Benção apostólica", "Chamada à adoração", "Chamada final", "Confissão",
                        "Credo", "chamada"});
    bool mostra = false;
    // Digitado gets the line as it was before the key, with the cursor at its end, so the line
    // changes only after the call. For Backspace on "Cr" the key is empty and the line still "Cr",
    // which offers "Credo"; then the line becomes "C".
    for (const QString &tecla : teclas) {
        const bool apaga = tecla == QLatin1String("\b");
        mostra = completa.Digitado(linha, linha.size(), apaga ? QString() : tecla);
        if (apaga)
            linha.chop(1);
        else
            linha += tecla;
    }
    QFETCH(QStringList, oferecidos);
    // Only the answer to the last key counts, and a hidden list is compared as an empty one.
    QCOMPARE(mostra ? completa.Aceitos() : QStringList(), oferecidos);
}

QTEST_GUILESS_MAIN(TestCompletaTermos)
#include "tst_CompletaTermos.moc"
