/*
 * Runs the two static functions of LegendaParticipante, Legenda and Icone, through tables of rows.
 * Each _data function declares the columns and adds the rows, and Qt calls the test function of
 * the same name once per row. The caption depends on the context of the node, the data of the
 * person and one setting; the icon depends on the person's data alone. No database is used, so a
 * new case needs just a new row.
 */
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/nodes/TNodeType.h"
#include "people/LegendaParticipante.h"

#include <QTest>

// The caption of a saved person's node, by tree, node kind, the age setting,
// the birth date, the kind of person and the supplier bond.
class tst_LegendaParticipante : public QObject
{
    Q_OBJECT

private slots:
    void caption_data();
    void caption();
    void icon_data();
    void icon();
};

void tst_LegendaParticipante::caption_data()
{
    QTest::addColumn<bool>("rede");
    QTest::addColumn<int>("selecionado");
    QTest::addColumn<int>("objeto");
    QTest::addColumn<bool>("comIdade");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("vinculo");
    QTest::addColumn<int>("idade");
    QTest::addColumn<QString>("legenda");
    // Held as int because QTest checks the type of each value against its column, and these
    // columns are int.
    const int p = NodeKind::ntParticipante, pf = NodeKind::ntParticipanteXFuncao;
    QTest::newRow("network, person") << true << p << p << true << "F" << "M" << 30 << "Ana";
    // With the network flag on, the age stays out even though the age setting is on and the age is
    // known.
    QTest::newRow("network, with function") << true << pf << pf << true << "F" << "M" << 30 << "Ana / Baixo";
    QTest::newRow("function, age") << false << pf << pf << true << "F" << "M" << 30 << "Ana (30) / Baixo";
    // -9999 stands for an unknown age. The question mark then takes the place of both the age and
    // the slash: "Ana(?) Baixo" against "Ana (30) / Baixo".
    QTest::newRow("function, no birth date") << false << pf << pf << true << "F" << "M" << -9999 << "Ana(?) Baixo";
    QTest::newRow("function, flag off") << false << pf << pf << false << "F" << "M" << 30 << "Ana / Baixo";
    // The bond "R" keeps the bare name although the setting is on and an age of 12 is given.
    QTest::newRow("supplier") << false << p << p << true << "J" << "R" << 12 << "Ana";
    QTest::newRow("physical, age") << false << p << p << true << "F" << "C" << 30 << "Ana (30) [Congregado]";
    QTest::newRow("physical, no birth date") << false << p << p << true << "F" << "M" << -9999 << "Ana(?) [Membro]";
    // A legal person gets the age but no bond in brackets, unlike the physical person above.
    QTest::newRow("legal, age") << false << p << p << true << "J" << "I" << 50 << "Ana (50)";
    QTest::newRow("legal, no foundation date") << false << p << p << true << "J" << "I" << -9999 << "Ana(?)";
    // With the setting off the bond goes away together with the age, not the age alone.
    QTest::newRow("physical, flag off") << false << p << p << false << "F" << "M" << 30 << "Ana";
    QTest::newRow("legal, flag off") << false << p << p << false << "J" << "I" << 30 << "Ana";
}

void tst_LegendaParticipante::caption()
{
    QFETCH(bool, rede);
    QFETCH(int, selecionado);
    QFETCH(int, objeto);
    QFETCH(bool, comIdade);
    QFETCH(QString, tipo);
    QFETCH(QString, vinculo);
    QFETCH(int, idade);
    QFETCH(QString, legenda);
    TMainSettings settings;
    settings.SetIdadeNoCadastro(comIdade);
    // The casts are explicit because brace initialisation rejects narrowing an int to quint8.
    const LegendaParticipante::Contexto contexto{rede, quint8(selecionado), quint8(objeto), "Baixo"};
    QCOMPARE(LegendaParticipante::Legenda(contexto, {"Ana", tipo, vinculo, idade}, settings), legenda);
}

void tst_LegendaParticipante::icon_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<bool>("falecido");
    QTest::addColumn<QString>("vinculo");
    QTest::addColumn<int>("icone");
    QTest::newRow("man") << "F" << "M" << false << "M" << 7;
    QTest::newRow("woman") << "F" << "F" << false << "M" << 89;
    // Same sex and bond as the first row; the death flag alone changes the icon from 7 to 94.
    QTest::newRow("deceased man") << "F" << "M" << true << "M" << 94;
    QTest::newRow("deceased woman") << "F" << "F" << true << "M" << 95;
    // For a legal person the sex is passed empty, and the bond makes the difference: "I" gives 53,
    // "R" gives 55.
    QTest::newRow("church") << "J" << "" << false << "I" << 53;
    QTest::newRow("supplier") << "J" << "" << false << "R" << 55;
}

void tst_LegendaParticipante::icon()
{
    QFETCH(QString, tipo);
    QFETCH(QString, sexo);
    QFETCH(bool, falecido);
    QFETCH(QString, vinculo);
    QFETCH(int, icone);
    QCOMPARE(LegendaParticipante::Icone(tipo, sexo, falecido, vinculo), icone);
}

// The functions return plain values and no widget is made, so an application object without a GUI
// is enough.
QTEST_GUILESS_MAIN(tst_LegendaParticipante)
#include "tst_LegendaParticipante.moc"
