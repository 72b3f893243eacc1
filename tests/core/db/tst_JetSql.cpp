/*
 * Runs Jet SQL through JetConnection on a new DbFixture for each case and compares the outcome as
 * text. The statements table supplies setup statements, a query and its parameters; setup and
 * query run in one try block, so an expected error may come from either. Two smaller tests look at
 * what that text does not show: the column names of a crosstab, and the SQL that
 * JetTranslator::translate returns without running it. The expected values rest on the rows the
 * fixture starts with, so a change there changes the answers here.
 */
#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTranslator.h"
#include "support/DbFixture.h"

#include <QTest>

// Jet statements as the system writes them, run against a small fixture.
// Each case may change the fixture first; the expectation is the rows of the
// query ("a|b;c|d") or, starting with "!", a piece of the error message.
class TestJetSql : public QObject
{
    Q_OBJECT

private slots:
    void statements_data();
    void statements();
    void crosstabColumns();
    void translatorLeavesLiteralsAlone_data();
    void translatorLeavesLiteralsAlone();
};

void TestJetSql::statements_data()
{
    // Each row must stream its four values in this order, and statements() fetches them by these
    // names.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("expected");
    const QStringList none;
    const QVariantMap noParams;

    // Literals and operators
    QTest::newRow("double-quoted literal with inner quotes")
        << none << "SELECT \"diz \"\"oi\"\"\" AS t" << noParams << "diz \"oi\"";
    QTest::newRow("single-quoted literal") << none << "SELECT Codigo FROM Pessoas WHERE Nome = 'Saída de coro'"
                                           << noParams << "4";
    // Apelido is Null in row 1, so the text ends right after the separator.
    QTest::newRow("& joins Null as empty text")
        << none << "SELECT Nome & \" - \" & Apelido FROM Pessoas WHERE Codigo = 1" << noParams << "JOÃO PEDRO - ";
    // The addition goes first: 1 + 2 gives 3, and "n" & 3 gives n3.
    QTest::newRow("& binds looser than +") << none << "SELECT \"n\" & 1 + 2" << noParams << "n3";
    // The join has to be done before the comparison, so "Zé" & "!" is what meets "Zé!".
    QTest::newRow("& inside a comparison")
        << none << "SELECT Codigo FROM Pessoas WHERE Nome & \"!\" = \"Zé!\"" << noParams << "6";
    // One Null side still gives text, as above; only two give Null. The <null> mark keeps that
    // apart from an empty text.
    QTest::newRow("& of two Nulls is Null") << none << "SELECT Null & Null" << noParams << "<null>";
    QTest::newRow("& with Left()") << none << "SELECT Left(Nome, 4) & Right(\"abc\", 1) FROM Pessoas WHERE Codigo = 1"
                                   << noParams << "JOÃOc";
    // Row 1 holds this day at midnight. Row 2 holds the same day at 14:07 and must not match,
    // though the range case below finds both.
    QTest::newRow("date literal equals a date-only value")
        << none << "SELECT Codigo FROM Pessoas WHERE DataNasc = #2008/3/5#" << noParams << "1";
    QTest::newRow("date literal with a time without leading zeros")
        << none << "SELECT Codigo FROM Pessoas WHERE DataNasc = #2008/3/5 14:7:0#" << noParams << "2";
    QTest::newRow("date range") << none
        << "SELECT Codigo FROM Pessoas WHERE DataNasc >= #2008/3/5# AND DataNasc < #2008/3/6# ORDER BY Codigo"
        << noParams << "1;2";
    QTest::newRow("WHERE False") << none << "SELECT Codigo FROM Pessoas WHERE False" << noParams << "";
    // SQLite's own TRUE is 1, so the word cannot reach it unchanged.
    QTest::newRow("True is -1") << none << "SELECT True, False" << noParams << "-1|0";
    QTest::newRow("IsNull") << none << "SELECT Codigo FROM Pessoas WHERE IsNull(Apelido) AND Codigo < 4 ORDER BY Codigo"
                            << noParams << "1;3";
    QTest::newRow("Not IsNull") << none << "SELECT Codigo FROM Pessoas WHERE Not IsNull(Apelido)" << noParams << "2";
    QTest::newRow("IIf") << none
        << "SELECT IIf(Ativo = \"S\", \"sim\", \"não\") FROM Pessoas WHERE Codigo <= 2 ORDER BY Codigo"
        << noParams << "sim;não";
    QTest::newRow("TOP n") << none << "SELECT TOP 2 Codigo FROM Pessoas ORDER BY Codigo DESC" << noParams << "6;5";
    // The sub-select depends on Portuguese order: by code point Á comes after Z, and Beatriz would
    // be picked.
    QTest::newRow("TOP in a sub-select") << none
        << "SELECT Nome FROM Pessoas WHERE Codigo IN (SELECT TOP 1 Codigo FROM Pessoas ORDER BY Nome)"
        << noParams << "Álvaro";
    QTest::newRow("DISTINCTROW") << none << "SELECT DISTINCTROW Codigo FROM Pessoas WHERE Codigo < 3 ORDER BY Codigo"
                                 << noParams << "1;2";
    QTest::newRow("Mod") << none << "SELECT 7 Mod 3" << noParams << "1";
    QTest::newRow("bracketed names and a parameter")
        << none << "SELECT [Nome] FROM [Pessoas] WHERE [Codigo] = :cod" << QVariantMap{{"cod", 6}} << "Zé";
    QTest::newRow("parameter names without regard to case")
        << none << "SELECT Nome FROM Pessoas WHERE Codigo = :Cod" << QVariantMap{{"cOD", 3}} << "Álvaro";
    // Pasted into the SQL, this text would close the quote and OR 1=1 would return every row.
    // Bound, it is a name nobody has, so no row comes back.
    QTest::newRow("quote inside a bound value stays a value")
        << none << "SELECT Codigo FROM Pessoas WHERE Nome = :n" << QVariantMap{{"n", "x' OR 1=1 --"}} << "";
    QTest::newRow("QDate parameter matches a date-only value")
        << none << "SELECT Codigo FROM Pessoas WHERE DataNasc = :d" << QVariantMap{{"d", QDate(2008, 3, 5)}} << "1";
    // The quotes and the & inside the comment must not be read as a literal or an operator.
    QTest::newRow("comment") << none << "SELECT 1 /* \"x\" & y */ -- fim" << noParams << "1";

    // Text rules
    QTest::newRow("UCase with accents") << none << "SELECT UCase(\"terça\"), LCase(\"ÁGUA\")" << noParams << "TERÇA|água";
    // SQLite's built-in LIKE folds case for ASCII letters only, so matching ã with Ã takes more
    // than that.
    QTest::newRow("LIKE without regard to case") << none << "SELECT Codigo FROM Pessoas WHERE Nome LIKE \"joão%\""
                                                 << noParams << "1";
    QTest::newRow("LIKE minds accents") << none << "SELECT Codigo FROM Pessoas WHERE Nome LIKE \"%coro\"" << noParams << "4";
    // The _ stands for í, and the list accepts both o and ô, so rows 4 and 5 match.
    QTest::newRow("LIKE with _ and a list") << none
        << "SELECT Codigo FROM Pessoas WHERE Nome LIKE \"Sa_da de c[oô]ro\" ORDER BY Codigo" << noParams << "4;5";
    QTest::newRow("equality without regard to case")
        << none << "SELECT Codigo FROM Pessoas WHERE Nome = \"joão pedro\"" << noParams << "1";
    QTest::newRow("accents make two rows under one unique index")
        << none << "SELECT Codigo FROM Pessoas WHERE Nome LIKE \"Saída%\" ORDER BY Codigo" << noParams << "4;5";
    // JOÃO PEDRO is already row 1, so the INSERT in the setup fails. SELECT 1 only fills the query
    // column in cases like this one.
    QTest::newRow("case does not make a second row")
        << QStringList{"INSERT INTO Pessoas (Nome) VALUES (\"joão pedro\")"} << "SELECT 1" << noParams << "!duplicados";
    QTest::newRow("Portuguese order") << none << "SELECT Nome FROM Pessoas ORDER BY Nome" << noParams
                                      << "Álvaro;Beatriz;JOÃO PEDRO;Saída de coro;Saída de côro;Zé";
    // In SQLite an expression such as Trim(Nome) does not take on its column's collation. Plain
    // code point order, descending, would give Álvaro, Zé, Beatriz.
    QTest::newRow("Portuguese order of an expression") << none
        << "SELECT Trim(Nome) AS n FROM Pessoas WHERE Codigo IN (2, 3, 6) ORDER BY Trim(Nome) DESC"
        << noParams << "Zé;Beatriz;Álvaro";

    // Types
    QTest::newRow("Memo keeps leading zeros") << none << "SELECT Obs FROM Pessoas WHERE Codigo = 1" << noParams << "0012";
    // SQLite does not enforce a declared text length, so the limit has to be checked elsewhere.
    // Together with the next case this holds both sides of it, 11 characters and 10.
    QTest::newRow("Text(10) refuses 11 characters")
        << QStringList{"INSERT INTO Pessoas (Nome, Apelido) VALUES (\"X\", \"12345678901\")"} << "SELECT 1" << noParams
        << "!aceita no máximo 10 caracteres";
    QTest::newRow("Text(10) takes 10 characters")
        << QStringList{"INSERT INTO Pessoas (Nome, Apelido) VALUES (\"X\", \"1234567890\")"}
        << "SELECT Apelido FROM Pessoas WHERE Nome = \"X\"" << noParams << "1234567890";
    QTest::newRow("NOT NULL refuses a Null")
        << QStringList{"INSERT INTO Pessoas (Apelido) VALUES (\"a\")"} << "SELECT 1" << noParams << "!valor nulo";
    QTest::newRow("DateTime read back as a date") << none << "SELECT DataNasc FROM Pessoas WHERE Codigo = 2"
                                                  << noParams << "2008-03-05 14:07:00";

    // Functions
    QTest::newRow("Year Month Day") << none << "SELECT Year(DataNasc), Month(DataNasc), Day(DataNasc) FROM Pessoas WHERE Codigo = 2"
                                    << noParams << "2008|3|5";
    // DateValue leaves midnight as the time, and TimeValue leaves 1899-12-30, Jet's day zero, as
    // the date.
    QTest::newRow("DateValue and TimeValue") << none
        << "SELECT DateValue(DataNasc), TimeValue(DataNasc) FROM Pessoas WHERE Codigo = 2"
        << noParams << "2008-03-05 00:00:00|1899-12-30 14:07:00";
    // In a Jet format nn means minutes, since mm is the month.
    QTest::newRow("Format of a date") << none << "SELECT Format(DataNasc, \"dd/mm/yyyy hh:nn\") FROM Pessoas WHERE Codigo = 2"
                                      << noParams << "05/03/2008 14:07";
    // The pattern is written with a comma for thousands and a point for decimals, but the result
    // uses the Brazilian signs the other way round.
    QTest::newRow("Format of a number") << none << "SELECT Format(1234.5, \"#,##0.00\"), Format(7, \"000\")"
                                        << noParams << "1.234,50|007";
    // 2008 is a leap year, so a month after 31 January is cut back to 29 February.
    QTest::newRow("DateAdd at the end of a month") << none << "SELECT DateAdd(\"m\", 1, #2008/1/31#)" << noParams
                                                   << "2008-02-29 00:00:00";
    // DateDiff counts the year boundaries crossed, so a single day over New Year gives 1. DatePart
    // counts weekdays from Sunday as 1, which makes this Wednesday 4.
    QTest::newRow("DateDiff and DatePart") << none
        << "SELECT DateDiff(\"d\", #2008/3/1#, #2008/3/5#), DateDiff(\"yyyy\", #2007/12/31#, #2008/1/1#), DatePart(\"w\", #2008/3/5#)"
        << noParams << "4|1|4";
    // Len counts characters, not UTF-8 bytes: "ação" is 4, not 6. InStr ignores case, and with a
    // start of 3 it still counts the position from the beginning of the text, giving 4.
    QTest::newRow("Mid Len InStr") << none << "SELECT Mid(\"abcdef\", 2, 3), Len(\"ação\"), InStr(\"Saída\", \"ÍD\"), InStr(3, \"abcabc\", \"a\")"
                                   << noParams << "bcd|4|3|4";
    // Without a second argument Nz gives an empty text here. In the expected value the first bar
    // separates the columns and the second is the literal.
    QTest::newRow("Nz") << none << "SELECT Nz(Apelido, \"-\"), Nz(Apelido) & \"|\" FROM Pessoas WHERE Codigo = 1"
                        << noParams << "-||";
    // LTrim leaves the blank after y and RTrim the one before z, hence the two blanks between
    // them.
    QTest::newRow("Trim LTrim RTrim") << none << "SELECT \"[\" & Trim(\"  x  \") & LTrim(\" y \") & RTrim(\" z \") & \"]\""
                                      << noParams << "[xy  z]";
    // CInt rounds halves to the even number: 2.5 to 2, 3.5 to 4. CDbl reads a decimal comma and
    // CStr writes one, so the last two columns are the number 1.5 and the text 1,5.
    QTest::newRow("conversions") << none << "SELECT Val(\"12abc\"), CInt(2.5), CInt(3.5), CLng(\"7\"), CDbl(\"1,5\"), CStr(1.5)"
                                 << noParams << "12|2|4|7|1.5|1,5";
    // Int goes down, not towards zero, so -2.5 gives -3. Round sends exact halves to the even
    // digit: 0.125 gives 0.12 and 2.5 gives 2.
    QTest::newRow("Int Abs Round") << none << "SELECT Int(-2.5), Abs(-3), Round(0.125, 2), Round(2.5)" << noParams
                                   << "-3|3|0.12|2";
    // A Jet Integer has 16 bits and ends at 32767.
    QTest::newRow("CInt overflow") << none << "SELECT CInt(40000)" << noParams << "!Estouro";
    // The statement has no ORDER BY, so the answer follows the order in which Ana's rows are read.
    QTest::newRow("First and Last") << none << "SELECT First(Valor), Last(Valor) FROM Vendas WHERE Pessoa = \"Ana\""
                                    << noParams << "10|7";

    // Statements with joins
    QTest::newRow("UPDATE with INNER JOIN")
        << QStringList{"UPDATE Pessoas INNER JOIN Membros ON Pessoas.Codigo = Membros.CodPessoa "
                       "SET Pessoas.Ativo = \"M\" WHERE Membros.CodEquipe = 1"}
        << "SELECT Codigo FROM Pessoas WHERE Ativo = \"M\" ORDER BY Codigo" << noParams << "1;2";
    QTest::newRow("UPDATE with aliases and two joins")
        << QStringList{"UPDATE (Pessoas AS P INNER JOIN Membros AS M ON P.Codigo = M.CodPessoa) "
                       "INNER JOIN Equipes AS E ON E.Codigo = M.CodEquipe SET P.Apelido = E.Nome"}
        << "SELECT Apelido FROM Pessoas WHERE Codigo IN (1, 3) ORDER BY Codigo" << noParams << "Louvor;Coral";
    QTest::newRow("DELETE *") << QStringList{"DELETE * FROM Membros WHERE CodEquipe = 5"}
                              << "SELECT count(*) FROM Membros" << noParams << "2";
    // The join only finds the row to delete, that of Beatriz, person 2; the members 1 and 3 stay.
    QTest::newRow("DELETE with INNER JOIN")
        << QStringList{"DELETE Membros.* FROM Membros INNER JOIN Pessoas ON Pessoas.Codigo = Membros.CodPessoa "
                       "WHERE Pessoas.Nome = \"Beatriz\""}
        << "SELECT CodPessoa FROM Membros ORDER BY CodPessoa" << noParams << "1;3";
    // Each distinct Mes becomes a column. Bruno sold nothing in month 1, and a Sum over no rows is
    // Null, not 0.
    QTest::newRow("TRANSFORM ... PIVOT")
        << none << "TRANSFORM Sum(Valor) SELECT Pessoa FROM Vendas GROUP BY Pessoa PIVOT Mes" << noParams
        << "Ana|15|7;Bruno|<null>|3";
    // The IN list fixes the columns, so month 3 appears without any sale, and Count gives 0 there.
    // Bruno has no sale above 4 and loses his whole row.
    QTest::newRow("TRANSFORM with a WHERE and an IN list")
        << none << "TRANSFORM Count(*) SELECT Pessoa FROM Vendas WHERE Valor > :v GROUP BY Pessoa PIVOT Mes IN (1, 2, 3)"
        << QVariantMap{{"v", 4}} << "Ana|2|1|0";

    // DDL through the same entry point
    QTest::newRow("NOT NULL added to a table with rows")
        << QStringList{"ALTER TABLE Pessoas ADD COLUMN Sexo Text(1) NOT NULL",
                       "UPDATE Pessoas SET Ativo = \"N\" WHERE Codigo = 1"}
        << "SELECT count(*) FROM Pessoas WHERE Sexo IS NULL" << noParams << "6";
    // Rows already there may stay Null, as the case above shows; the rule binds new ones.
    QTest::newRow("NOT NULL added: new rows need the value")
        << QStringList{"ALTER TABLE Pessoas ADD COLUMN Sexo Text(1) NOT NULL", "INSERT INTO Pessoas (Nome) VALUES (\"Novo\")"}
        << "SELECT 1" << noParams << "!não pode conter um valor nulo";
    // The two existing rows are numbered 1 and 2, and the INSERT, which does not name Num, goes on
    // with 3.
    QTest::newRow("AutoIncrement added to a table with rows")
        << QStringList{"ALTER TABLE Equipes ADD COLUMN Num AutoIncrement",
                       "INSERT INTO Equipes (Codigo, Nome) VALUES (9, \"Novo\")"}
        << "SELECT Codigo, Num FROM Equipes ORDER BY Codigo" << noParams << "1|1;5|2;9|3";
    // The new text has 15 characters, too long for the old Text(10) and within the new Text(20).
    QTest::newRow("Alter Column keeps rows and the unique index")
        << QStringList{"ALTER TABLE Pessoas ALTER COLUMN Apelido Text(20)",
                       "UPDATE Pessoas SET Apelido = \"quinze letras..\" WHERE Codigo = 2"}
        << "SELECT Codigo, Apelido FROM Pessoas WHERE Apelido IS NOT NULL" << noParams << "2|quinze letras..";
    // ZÉ differs from the Zé of row 6 only in case, so the index on Nome must survive a change to
    // another column.
    QTest::newRow("Alter Column: the unique index still holds")
        << QStringList{"ALTER TABLE Pessoas ALTER COLUMN Apelido Text(20)", "INSERT INTO Pessoas (Nome) VALUES (\"ZÉ\")"}
        << "SELECT 1" << noParams << "!duplicados";
    // Names already stored are longer than 5, Beatriz for one, so the change fails instead of
    // shortening them.
    QTest::newRow("Alter Column refuses to cut text")
        << QStringList{"ALTER TABLE Pessoas ALTER COLUMN Nome Text(5)"} << "SELECT 1" << noParams << "!no máximo 5";
    QTest::newRow("Drop Column keeps the other values")
        << QStringList{"ALTER TABLE Pessoas DROP COLUMN Valor"} << "SELECT Nome, Obs FROM Pessoas WHERE Codigo = 1"
        << noParams << "JOÃO PEDRO|0012";
    QTest::newRow("Drop Column of an indexed field is refused")
        << QStringList{"ALTER TABLE Pessoas DROP COLUMN Nome"} << "SELECT 1" << noParams << "!faz parte do índice";

    // What the translator cannot carry over fails clearly
    QTest::newRow("form reference") << none << "SELECT Forms!frm.Campo" << noParams << "!não suportada";
    // Only the percentage form is refused; TOP with a plain number is carried over, as tested
    // above.
    QTest::newRow("TOP PERCENT") << none << "SELECT TOP 10 PERCENT Codigo FROM Pessoas" << noParams << "!PERCENT";
    QTest::newRow("make-table query") << none << "SELECT * INTO Copia FROM Pessoas" << noParams << "!SELECT ... INTO";
    QTest::newRow("integer division") << none << "SELECT 7 \\ 2" << noParams << "!divisão inteira";
    QTest::newRow("two statements") << none << "SELECT 1; SELECT 2" << noParams << "!Só uma instrução";
    QTest::newRow("unterminated text") << none << "SELECT \"abc" << noParams << "!aspas";
    QTest::newRow("invalid date") << none << "SELECT #2008/13/45#" << noParams << "!Data inválida";
    // The UPDATE stands in the query column, so the refusal comes from Query rather than from
    // Execute.
    QTest::newRow("UPDATE with LEFT JOIN")
        << none << "UPDATE Pessoas LEFT JOIN Membros ON Pessoas.Codigo = Membros.CodPessoa SET Pessoas.Ativo = \"X\""
        << noParams << "!só INNER JOIN";
    QTest::newRow("missing parameter") << none << "SELECT :nada" << noParams << "!Parâmetro sem valor";
    // Deeper nesting than any statement needs is refused before it is walked.
    const auto nested = [](int depth) { return QString(depth, u'(') + u'1' + QString(depth, u')'); };
    // 64 levels still give a result and 65 are refused, so the pair pins the limit from both
    // sides.
    QTest::newRow("nesting at the limit") << none << QStringLiteral("SELECT ") + nested(64) << noParams << "1";
    QTest::newRow("nesting past the limit") << none << QStringLiteral("SELECT ") + nested(65) << noParams
                                            << "!aninhados demais";
    // A stack overflow would end the whole test program instead of failing one row.
    QTest::newRow("nesting that overflowed the stack")
        << none << QStringLiteral("UPDATE Pessoas SET Apelido = ") + nested(7000) << noParams << "!aninhados demais";
    // In DDL the same depth is reported as a syntax error, not with the nesting message.
    QTest::newRow("nesting in DDL")
        << QStringList{QStringLiteral("CREATE TABLE Funda (A Integer CHECK ") + nested(7000) + u')'} << "SELECT 1"
        << noParams << "!Erro de sintaxe";
}

void TestJetSql::statements()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, query);
    QFETCH(QVariantMap, params);
    QFETCH(QString, expected);
    DbFixture fixture;
    try {
        for (const QString &statement : setup)
            fixture.db().Execute(statement);
        const QString rows = DbFixture::rowsText(fixture.db().Query(query, params));
        // Getting here means nothing was thrown, so a case that expects an error fails and shows
        // the rows it got.
        QVERIFY2(!expected.startsWith(u'!'), qPrintable(QStringLiteral("no error; rows: ") + rows));
        QCOMPARE(rows, expected);
    } catch (const DbError &e) {
        QVERIFY2(expected.startsWith(u'!'), qPrintable(e.message()));
        // mid(1) drops the "!", and the rest may stand anywhere in the message: "!PERCENT" accepts
        // any message containing PERCENT.
        QVERIFY2(e.message().contains(expected.mid(1)), qPrintable(e.message()));
    }
}

void TestJetSql::crosstabColumns()
{
    DbFixture fixture;
    // The pivot is an expression, so months 1 and 2 name the columns M1 and M2. Geral is an
    // ordinary column over all months: for Ana 15 + 7 = 22.
    const JetRecordset rs = fixture.db().Query(
        QStringLiteral("TRANSFORM Sum(Valor) SELECT Pessoa, Sum(Valor) AS Geral FROM Vendas GROUP BY Pessoa PIVOT \"M\" & Mes"));
    // The columns of the SELECT come first, in their own order, and the pivoted ones follow.
    QCOMPARE(rs.columns(), (QStringList{"Pessoa", "Geral", "M1", "M2"}));
    QCOMPARE(DbFixture::rowsText(rs), QStringLiteral("Ana|22|15|7;Bruno|3|<null>|3"));
}

void TestJetSql::translatorLeavesLiteralsAlone_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("sqlite");
    // Only the quotes change, because SQLite takes double quotes as marking a name. The &, the
    // date and True inside stay as written.
    QTest::newRow("& and # inside text") << "SELECT \"a & #1/2/3# True\"" << "SELECT 'a & #1/2/3# True'";
    QTest::newRow("bracketed name with a space") << "SELECT [Meu Campo] FROM T" << "SELECT \"Meu Campo\" FROM T";
    // Left is also a Jet function; after a colon it is a parameter's name and must stay as it is,
    // like Year after a dot in the next case.
    QTest::newRow("parameter named like a function") << "SELECT :Left FROM T" << "SELECT :Left FROM T";
    QTest::newRow("column named like a function") << "SELECT T.Year FROM T" << "SELECT T.Year FROM T";
    // The blank before the comment goes too, and the & True inside it leaves no trace.
    QTest::newRow("comment is dropped") << "SELECT 1 -- & True" << "SELECT 1";
}

void TestJetSql::translatorLeavesLiteralsAlone()
{
    QFETCH(QString, jet);
    QFETCH(QString, sqlite);
    // The whole text is compared, so blanks and quoting count. Nothing runs, so the tables named
    // need not exist.
    QCOMPARE(JetTranslator::translate(jet), sqlite);
}

QTEST_GUILESS_MAIN(TestJetSql)
#include "tst_JetSql.moc"
