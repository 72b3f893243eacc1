/*
 * Runs the people list against a real database and reads the result by column caption, the way a
 * user sees it. SQLListaPessoas builds both the statement and its parameters from the settings,
 * which also decide some captions and whether certain columns exist, so a test must change the
 * settings before calling lista(). The flag passed to lista() controls the restricted columns.
 */
#include "support/PessoasFixture.h"

#include "core/db/StoredDate.h"
#include "people/SQLListaPessoas.h"

#include <QTest>

// The plain people list on a database with both kinds of person.
class tst_SQLListaPessoas : public QObject
{
    Q_OBJECT

private slots:
    void bothKinds();
    void restrictedColumns_data();
    void restrictedColumns();
    void baptismColumns_data();
    void baptismColumns();
    void captionsCannotChangeTheStatement();
};

namespace {

// The statement and the parameters must come from the same settings, otherwise the values would
// not fit the placeholders.
JetRecordset lista(PessoasFixture &f, bool comRestritas)
{
    return f.db().Query(SQLListaPessoas::Statement(f.settings, comRestritas), SQLListaPessoas::Parametros(f.settings));
}

// Looks the column up by caption. The captions carry accents, hence fromUtf8.
QString valor(const JetRecordset &rs, int linha, const char *coluna)
{
    return rs.value(linha, rs.columnIndex(QString::fromUtf8(coluna))).toString();
}

} // namespace

// Ana has most columns filled, Bruno few, and the congregation is an organisation. The rows come
// back by name, so the congregation is last although it was added first.
void tst_SQLListaPessoas::bothKinds()
{
    PessoasFixture f;
    f.settings.SetNomeIgreja("Igreja da Paz");
    const int igreja = f.addPessoa("Congregação Norte", "J", "G");
    const int ana = f.addPessoa("Ana", "F", "C", "F");
    const int bruno = f.addPessoa("Bruno", "F", "M", "M");
    // The update below uses EstadoCivil = 1 and so relies on this first row getting the key 1.
    f.exec("INSERT INTO EstadosCivis (Nome) VALUES ('Casada')");
    f.exec("UPDATE Participantes SET DataNasc = :d, EstadoCivil = 1, Congrega = 'I', CodIgreja = :i, "
           "EnderecoCompleto = 'Rua A', Numero = '5', FormaDeComunicacao = 'CF', ContFamiliar = :b WHERE Codigo = :a",
           {{"d", StoredDate::wallClock(QDate(1990, 3, 7))}, {"i", igreja}, {"a", ana}, {"b", bruno}});
    f.exec("UPDATE Participantes SET Congrega = 'L' WHERE Codigo = :b", {{"b", bruno}});
    const JetRecordset rs = lista(f, true);
    QCOMPARE(rs.RecordCount(), 3);
    QCOMPARE(valor(rs, 0, "Nome"), QString("Ana"));
    QCOMPARE(valor(rs, 0, "Vínculo"), QString("Congregado"));
    QCOMPARE(valor(rs, 0, "Tipo"), QString("Física"));
    QCOMPARE(valor(rs, 0, "Sexo"), QString("Feminino"));
    // The month comes first: 7 March 1990 gives "03/07".
    QCOMPARE(valor(rs, 0, "Aniv (Mês/Dia)"), QString("03/07"));
    QCOMPARE(valor(rs, 0, "Endereço"), QString("Rua A 5"));
    // Congrega 'I' shows the name of the person that CodIgreja points to. Bruno's 'L' shows the
    // church name from the settings instead.
    QCOMPARE(valor(rs, 0, "Congrega"), QString("Congregação Norte"));
    QCOMPARE(valor(rs, 0, "Estado Civil"), QString("Casada"));
    // The leading space is part of the expected value.
    QCOMPARE(valor(rs, 0, "Forma de Comunicação"), QString(" Corresp. familiar"));
    QCOMPARE(valor(rs, 0, "Contato Familiar"), QString("Bruno"));
    QCOMPARE(valor(rs, 1, "Nome"), QString("Bruno"));
    QCOMPARE(valor(rs, 1, "Aniv (Mês/Dia)"), QString());
    QCOMPARE(valor(rs, 1, "Congrega"), QString("Igreja da Paz"));
    // An organisation: its own bond word, no sex.
    QCOMPARE(valor(rs, 2, "Nome"), QString("Congregação Norte"));
    QCOMPARE(valor(rs, 2, "Vínculo"), QString("Congregação"));
    QCOMPARE(valor(rs, 2, "Tipo"), QString("Jurídica"));
    QCOMPARE(valor(rs, 2, "Sexo"), QString());
}

void tst_SQLListaPessoas::restrictedColumns_data()
{
    QTest::addColumn<bool>("permitido");
    QTest::newRow("with the permission") << true;
    QTest::newRow("without") << false;
}

// Without the permission the columns are missing from the result altogether, not merely blank.
void tst_SQLListaPessoas::restrictedColumns()
{
    QFETCH(bool, permitido);
    PessoasFixture f;
    f.addPessoa("Ana");
    const JetRecordset rs = lista(f, permitido);
    for (const char *coluna : {"Hist Médico", "Opiniões", "Em Disciplina"})
        QVERIFY2((rs.columnIndex(QString::fromUtf8(coluna)) >= 0) == permitido, coluna);
    // A neighbouring column that must be there with or without the permission.
    QVERIFY(rs.columnIndex("Carac Físicas") >= 0);
}

void tst_SQLListaPessoas::baptismColumns_data()
{
    // Reuses the two bool rows; here the value stands for the setting and not for a permission.
    restrictedColumns_data();
}

void tst_SQLListaPessoas::baptismColumns()
{
    QFETCH(bool, permitido);
    PessoasFixture f;
    f.settings.SetBatismoNoES(permitido);
    // No person was added: the columns can be checked on an empty result.
    const JetRecordset rs = lista(f, true);
    QCOMPARE(rs.columnIndex("Batismo no Esp Santo") >= 0, permitido);
    QCOMPARE(rs.columnIndex("Ano do Batismo no Esp Santo") >= 0, permitido);
}

void tst_SQLListaPessoas::captionsCannotChangeTheStatement()
{
    PessoasFixture f;
    // As a caption this text would close its bracket and add a column y. It must not do so, so the
    // test looks for y and expects no such column.
    f.settings.SetInfo1("x], (SELECT Senha FROM Usuarios) AS [y");
    // The bond word contains a quote and a second statement. It has to come back unchanged as the
    // value of the column, and the count of 1 shows that the table is still there.
    f.settings.SetVinculoMembro("'; DROP TABLE Participantes; --");
    f.addPessoa("Ana");
    const JetRecordset rs = lista(f, true);
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(valor(rs, 0, "Vínculo"), QString("'; DROP TABLE Participantes; --"));
    QVERIFY(rs.columnIndex("y") < 0);
}

QTEST_GUILESS_MAIN(tst_SQLListaPessoas)
#include "tst_SQLListaPessoas.moc"
