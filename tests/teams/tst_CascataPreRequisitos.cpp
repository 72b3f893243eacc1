/*
 * Checks two pure rules about the prerequisite fields of a class: Ao gives the set of fields to
 * write when one box changes, and Habilitado tells whether a dependent box is open. The first is
 * run from a table of rows, comparing the complete returned map; the second reads the record
 * through a callback, so a small hash stands in for it. No fixture, database or widget takes part.
 */
#include "teams/CascataPreRequisitos.h"

#include <QTest>

// The prerequisite boxes of a class: what closing one clears, and which boxes are open.
class tst_CascataPreRequisitos : public QObject
{
    Q_OBJECT

private slots:
    void closingClears_data();
    void closingClears();
    void openBoxes();
};

void tst_CascataPreRequisitos::closingClears_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QVariantMap>("campos");
    // A null QVariant in the expected map means the field is to be emptied, which differs from the
    // field being absent. Unticking therefore yields two entries here, while ticking in the next
    // row yields just the box's own value.
    QTest::newRow("baptism unticked") << "PreRequisitosBatizado" << QVariant("N")
                                      << QVariantMap{{"PreRequisitosBatizado", "N"}, {"PreRequisitosBatizadoTempo", QVariant()}};
    QTest::newRow("baptism ticked") << "PreRequisitosBatizado" << QVariant("S") << QVariantMap{{"PreRequisitosBatizado", "S"}};
    // Two levels fall at once: the inner tick goes to "N" and the number of its period to null, so
    // nothing stays set under a closed box.
    QTest::newRow("member unticked") << "PreRequisitosSerMembro" << QVariant("N")
                                     << QVariantMap{{"PreRequisitosSerMembro", "N"}, {"PreRequisitosMembroHaMaisDe", "N"},
                                                    {"PreRequisitosMembroTempo", QVariant()}};
    QTest::newRow("capacity unticked") << "PreRequisitosNumMax" << QVariant("N")
                                       << QVariantMap{{"PreRequisitosNumMax", "N"}, {"PreRequisitosNumMaxNum", QVariant()}};
    QTest::newRow("team removed") << "PreRequisitosEquipe" << QVariant()
                                  << QVariantMap{{"PreRequisitosEquipe", QVariant()}, {"PreRequisitosEquipeFilha", "N"}};
    // Choosing a team leaves PreRequisitosEquipeFilha out of the map, so that tick keeps whatever
    // it had; removing the team in the row above sets it to "N".
    QTest::newRow("team chosen") << "PreRequisitosEquipe" << QVariant(12) << QVariantMap{{"PreRequisitosEquipe", 12}};
}

void tst_CascataPreRequisitos::closingClears()
{
    QFETCH(QString, campo);
    QFETCH(QVariant, valor);
    QFETCH(QVariantMap, campos);
    QCOMPARE(CascataPreRequisitos::Ao(campo, valor), campos);
}

void tst_CascataPreRequisitos::openBoxes()
{
    QHash<QString, QString> registro{{"PreRequisitosSerMembro", "S"}, {"PreRequisitosMembroHaMaisDe", "N"},
                                     {"PreRequisitosBatizado", "S"}, {"PreRequisitosEquipe", ""}};
    // The hash is captured by reference, so the changes made further down are seen by the same
    // callback. A field not in the hash reads as an empty string, which is how
    // PreRequisitosNumMaxNum comes out closed.
    const auto texto = [&registro](const QString &c) { return registro.value(c); };
    QVERIFY(CascataPreRequisitos::Habilitado("PreRequisitosBatizadoTempo", texto));
    QVERIFY(CascataPreRequisitos::Habilitado("PreRequisitosMembroHaMaisDe", texto));
    QVERIFY(!CascataPreRequisitos::Habilitado("PreRequisitosMembroTempo", texto));
    QVERIFY(!CascataPreRequisitos::Habilitado("PreRequisitosEquipeFilha", texto));
    QVERIFY(!CascataPreRequisitos::Habilitado("PreRequisitosNumMaxNum", texto));
    registro["PreRequisitosEquipe"] = "7";
    registro["PreRequisitosSerMembro"] = "N";
    registro["PreRequisitosMembroHaMaisDe"] = "S";
    QVERIFY(CascataPreRequisitos::Habilitado("PreRequisitosEquipeFilha", texto));
    // "há mais de " ticked under an unticked "Ser membro" opens nothing.
    QVERIFY(!CascataPreRequisitos::Habilitado("PreRequisitosMembroTempo", texto));
    // A field that hangs on no other box is open even though the record holds nothing for it.
    QVERIFY(CascataPreRequisitos::Habilitado("PreRequisitosSexo", texto));
}

QTEST_GUILESS_MAIN(tst_CascataPreRequisitos)
#include "tst_CascataPreRequisitos.moc"
