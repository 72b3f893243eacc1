/*
 * Checks the validation of Brazilian CPF and CNPJ numbers, which have 11 and 14 digits with the
 * last two as check digits. One test runs a table of accepted and refused texts; the other takes
 * valid numbers and alters them digit by digit.
 */
#include "core/helpers/U_OV_Validacao.h"

#include <QTest>

using U_OV_Validacao::ValidaCPFCNPJ;

class TestU_OV_Validacao : public QObject
{
    Q_OBJECT

private slots:
    void validaCPFCNPJ_data();
    void validaCPFCNPJ();
    void anySingleDigitChangeIsRefused_data();
    void anySingleDigitChangeIsRefused();
};

void TestU_OV_Validacao::validaCPFCNPJ_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("valido");

    // The first nine digits, weighted 10 down to 2, sum to 295; the remainder by 11 is 9, and 11 -
    // 9 gives the 2. The next sum is 347, remainder 6, which gives the 5.
    QTest::newRow("CPF with punctuation") << QStringLiteral("529.982.247-25") << true;
    QTest::newRow("CPF digits only") << QStringLiteral("52998224725") << true;
    QTest::newRow("CPF wrong first check digit") << QStringLiteral("529.982.247-35") << false;
    QTest::newRow("CPF wrong second check digit") << QStringLiteral("529.982.247-24") << false;
    // Numbers of one repeated digit satisfy the check arithmetic, and these rows pin that they are
    // accepted.
    QTest::newRow("CPF all zeros") << QStringLiteral("000.000.000-00") << true;
    QTest::newRow("CPF all ones") << QStringLiteral("111.111.111-11") << true;
    QTest::newRow("CPF all twos") << QStringLiteral("222.222.222-22") << true;
    // The sum is 210, remainder 1; 11 - 1 would be 10, which is not a digit, so 0 is used.
    QTest::newRow("CPF check digit 0 from a remainder of 1") << QStringLiteral("123.456.789-09") << true;
    QTest::newRow("CPF letters and blanks between") << QStringLiteral("529 982a247 b25") << true;
    QTest::newRow("CNPJ with punctuation") << QStringLiteral("11.222.333/0001-81") << true;
    QTest::newRow("CNPJ digits only") << QStringLiteral("11222333000181") << true;
    QTest::newRow("CNPJ another") << QStringLiteral("12.345.678/0001-95") << true;
    QTest::newRow("CNPJ wrong first check digit") << QStringLiteral("11.222.333/0001-91") << false;
    QTest::newRow("CNPJ wrong second check digit") << QStringLiteral("11.222.333/0001-82") << false;
    QTest::newRow("CNPJ with letters") << QStringLiteral("CNPJ 11 222 333 / 0001 - 81") << true;
    // Only 11 or 14 digits can pass; the neighbouring lengths are refused.
    QTest::newRow("10 digits") << QStringLiteral("5299822472") << false;
    QTest::newRow("12 digits") << QStringLiteral("529982247250") << false;
    QTest::newRow("13 digits") << QStringLiteral("1122233300018") << false;
    QTest::newRow("15 digits") << QStringLiteral("112223330001810") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("no digits") << QStringLiteral("abc.def.ghi-jk") << false;
}

void TestU_OV_Validacao::validaCPFCNPJ()
{
    QFETCH(QString, numero);
    QFETCH(bool, valido);
    QCOMPARE(ValidaCPFCNPJ(numero), valido);
}

void TestU_OV_Validacao::anySingleDigitChangeIsRefused_data()
{
    QTest::addColumn<QString>("numero");
    QTest::newRow("CPF") << QStringLiteral("52998224725");
    QTest::newRow("CPF 2") << QStringLiteral("11144477735");
    QTest::newRow("CNPJ") << QStringLiteral("11222333000181");
    QTest::newRow("CNPJ 2") << QStringLiteral("11444777000161");
}

void TestU_OV_Validacao::anySingleDigitChangeIsRefused()
{
    QFETCH(QString, numero);
    // The starting number must be valid, or the refusals below would prove nothing.
    QVERIFY(ValidaCPFCNPJ(numero));
    for (qsizetype i = 0; i < numero.size(); ++i) {
        // Tries the nine other digits at each position: 99 variants for a CPF, 126 for a CNPJ.
        // Choose new rows with care: 123.456.789-09 would not do, since 223.456.789-09 has the
        // same check digits (sums 210 and 220, remainders 1 and 0, both giving 0).
        for (char16_t digito = u'0'; digito <= u'9'; ++digito) {
            if (numero.at(i) == QChar(digito))
                continue;
            QString alterado = numero;
            alterado[i] = QChar(digito);
            QVERIFY2(!ValidaCPFCNPJ(alterado), qPrintable(alterado));
        }
    }
}

QTEST_GUILESS_MAIN(TestU_OV_Validacao)
#include "tst_U_OV_Validacao.moc"
