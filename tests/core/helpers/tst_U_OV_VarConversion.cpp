/*
 * Pins the exact output of the text, number and date conversions in U_OV_VarConversion, mostly
 * Portuguese wording and Brazilian formats. Nearly all tests are table-driven: a _data slot fills
 * the rows and the slot of the same name runs once for each. Where several functions share a
 * signature, the row carries the function's name as text and the test looks it up or branches on
 * it. Amounts written in words also take a ScriptedMessageService, whose record shows whether the
 * user was warned.
 */
#include "core/helpers/U_OV_VarConversion.h"
#include "core/services/ScriptedMessageService.h"

#include <QTest>

#include <functional>
#include <limits>

using namespace U_OV_VarConversion;

namespace {

using TextoParaTexto = std::function<QString(const QString &)>;

// Maps the name in a row to the function to call. A function with this signature must be entered
// here before a row can use it. The table is built on the first call and then shared.
const QHash<QString, TextoParaTexto> &funcoesDeTexto()
{
    static const QHash<QString, TextoParaTexto> funcoes = {
        {QStringLiteral("FormataCNPJ"), FormataCNPJ},
        {QStringLiteral("FormataCPF"), FormataCPF},
        {QStringLiteral("MiniExtenso"), MiniExtenso},
        {QStringLiteral("SeparaLinhasTexto"), SeparaLinhasTexto},
        {QStringLiteral("PrimeiraLetraDaFraseMaiscula"), PrimeiraLetraDaFraseMaiscula},
        {QStringLiteral("PrimeiraLetraMaiscula"), PrimeiraLetraMaiscula},
        {QStringLiteral("RetornaPrimeiroNome"), RetornaPrimeiroNome},
        {QStringLiteral("SNToSimNao"), SNToSimNao},
        {QStringLiteral("ItensPresencaEBD"), ItensPresencaEBD},
        {QStringLiteral("TrocaVirgulaPorPontoStr"), TrocaVirgulaPorPontoStr},
    };
    return funcoes;
}

// Time parts left out are zero, so a call with only a date means midnight, which the SQL date rows
// depend on.
QDateTime em(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0)
{
    return QDateTime(QDate(ano, mes, dia), QTime(hora, minuto, segundo));
}

} // namespace

class TestU_OV_VarConversion : public QObject
{
    Q_OBJECT

private slots:
    void textToText_data();
    void textToText();
    void valorPorExtenso_data();
    void valorPorExtenso();
    void valorPorExtensoOutOfRange_data();
    void valorPorExtensoOutOfRange();
    void replacements_data();
    void replacements();
    void accentedLetters_data();
    void accentedLetters();
    void zeros_data();
    void zeros();
    void trocaVirgulaPorPonto_data();
    void trocaVirgulaPorPonto();
    void flags();
    void dataSem2902_data();
    void dataSem2902();
    void idadeN_data();
    void idadeN();
    void dateTexts_data();
    void dateTexts();
    void numDiaDaSemana_data();
    void numDiaDaSemana();
    void names_data();
    void names();
};

void TestU_OV_VarConversion::textToText_data()
{
    QTest::addColumn<QString>("funcao");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    // Argument order: row name, function name, input, expected output. The function name must
    // match a key of funcoesDeTexto exactly.
    const auto row = [](const char *nome, const char *funcao, const QString &entrada, const QString &esperado) {
        QTest::newRow(nome) << QString::fromLatin1(funcao) << entrada << esperado;
    };

    row("CNPJ digits", "FormataCNPJ", u"12345678000195"_qs, u"12.345.678/0001-95"_qs);
    row("CNPJ already formatted", "FormataCNPJ", u"12.345.678/0001-95"_qs, u"12.345.678/0001-95"_qs);
    // One digit short, so a zero goes in front: 2345678000195 becomes 02345678000195 before the
    // punctuation is added.
    row("CNPJ 13 digits padded", "FormataCNPJ", u"2345678000195"_qs, u"02.345.678/0001-95"_qs);
    row("CNPJ other characters dropped", "FormataCNPJ", u"12 345 678 0001 95"_qs, u"12.345.678/0001-95"_qs);
    // Eleven characters is the length of a CPF, so the text is not padded to a CNPJ.
    row("CNPJ 11 characters unchanged", "FormataCNPJ", u"12345678909"_qs, u"12345678909"_qs);
    row("CNPJ short unchanged", "FormataCNPJ", u"1-2"_qs, u"1-2"_qs);
    // Sixteen digits do not fit the pattern; the input comes back whole instead of being cut.
    row("CNPJ too many digits unchanged", "FormataCNPJ", u"1234567800019512"_qs, u"1234567800019512"_qs);

    row("CPF digits", "FormataCPF", u"52998224725"_qs, u"529.982.247-25"_qs);
    row("CPF formatted", "FormataCPF", u"529.982.247-25"_qs, u"529.982.247-25"_qs);
    row("CPF with slash", "FormataCPF", u"529/982/247-25"_qs, u"529.982.247-25"_qs);
    // With 14 digits the CPF function yields the CNPJ layout, so a caller may pass either kind.
    row("CPF of 14 is a CNPJ", "FormataCPF", u"12345678000195"_qs, u"12.345.678/0001-95"_qs);
    // Five digits fit neither layout; only the punctuation is removed.
    row("CPF other length cleaned", "FormataCPF", u"12.34-5"_qs, u"12345"_qs);

    // A zero group yields no words, not a word for zero.
    row("000", "MiniExtenso", u"000"_qs, QString());
    // Exactly one hundred is Cem; with anything after it the word becomes Cento, as in the next
    // row.
    row("100", "MiniExtenso", u"100"_qs, u"Cem"_qs);
    row("101", "MiniExtenso", u"101"_qs, u"Cento e Um"_qs);
    row("110", "MiniExtenso", u"110"_qs, u"Cento e Dez"_qs);
    row("115", "MiniExtenso", u"115"_qs, u"Cento e Quinze"_qs);
    row("999", "MiniExtenso", u"999"_qs, u"Novecentos e Noventa e Nove"_qs);
    row("010", "MiniExtenso", u"010"_qs, u"Dez"_qs);
    row("016", "MiniExtenso", u"016"_qs, u"Dezesseis"_qs);
    row("021", "MiniExtenso", u"021"_qs, u"Vinte e Um"_qs);
    row("300", "MiniExtenso", u"300"_qs, u"Trezentos"_qs);
    row("003", "MiniExtenso", u"003"_qs, u"Três"_qs);
    // Input that is not three digits gives an empty text.
    row("not three digits", "MiniExtenso", u"1a2"_qs, QString());

    row("two lines", "SeparaLinhasTexto", u"a<QL>b<QL>"_qs, u"a\r\nb\r\n"_qs);
    // Each marker ends a line, and what follows the last marker is dropped: a<QL>b keeps only the
    // a. A text without markers is kept as one line, as the next row shows.
    row("text after the last marker", "SeparaLinhasTexto", u"a<QL>b"_qs, u"a\r\n"_qs);
    row("no marker is one line", "SeparaLinhasTexto", u"abc"_qs, u"abc\r\n"_qs);
    row("empty line", "SeparaLinhasTexto", u"<QL>x<QL>"_qs, u"\r\nx\r\n"_qs);
    row("empty value", "SeparaLinhasTexto", QString(), QString());

    // Only the first letter of the whole text is raised and the rest is lowered, so the name Silva
    // loses its capital here. Accented letters have to follow too.
    row("sentence", "PrimeiraLetraDaFraseMaiscula", u"éRICA DA SILVA"_qs, u"Érica da silva"_qs);
    row("sentence empty", "PrimeiraLetraDaFraseMaiscula", QString(), QString());

    row("JOSÉ DA SILVA", "PrimeiraLetraMaiscula", u"JOSÉ DA SILVA"_qs, u"José da Silva"_qs);
    // At the start of the name these initials are written out; further in they are only put in
    // capitals, as in "coral da pib central" below.
    row("pib de marte", "PrimeiraLetraMaiscula", u"pib de marte"_qs, u"Primeira Igreja Batista de Marte"_qs);
    row("rua das flores s/n", "PrimeiraLetraMaiscula", u"rua das flores s/n"_qs, u"Rua das Flores S/N"_qs);
    row("empty name", "PrimeiraLetraMaiscula", QString(), QString());
    row("blanks squeezed and trimmed", "PrimeiraLetraMaiscula", u"  maria    DE  souza "_qs, u"Maria de Souza"_qs);
    // Linking words stay in lower case inside a name.
    row("small words", "PrimeiraLetraMaiscula", u"ANA E PEDRO DOS SANTOS DO VALE EM CASA DAS ROSAS"_qs,
        u"Ana e Pedro dos Santos do Vale em Casa das Rosas"_qs);
    row("sib alone", "PrimeiraLetraMaiscula", u"SIB"_qs, u"Segunda Igreja Batista"_qs);
    row("tib", "PrimeiraLetraMaiscula", u"tib do sul"_qs, u"Terceira Igreja Batista do Sul"_qs);
    row("qib", "PrimeiraLetraMaiscula", u"qib"_qs, u"Quarta Igreja Batista"_qs);
    // Both words begin with the letters of church initials, so a match without a word boundary
    // would spoil them.
    row("initials only as a word", "PrimeiraLetraMaiscula", u"SIBELE PIBERNAT"_qs, u"Sibele Pibernat"_qs);
    row("presidente", "PrimeiraLetraMaiscula", u"PRESIDENTE JOÃO"_qs, u"Pres. João"_qs);
    row("professor", "PrimeiraLetraMaiscula", u"professor paulo"_qs, u"Prof. Paulo"_qs);
    row("church initials inside", "PrimeiraLetraMaiscula", u"coral da pib central"_qs, u"Coral da PIB Central"_qs);
    // The final x gives iead a word after it, so this row covers initials within the name and not
    // at its end.
    row("ibc ibm ib ip iec iead", "PrimeiraLetraMaiscula", u"ibc ibm ib ip iec iead x"_qs,
        u"IBC IBM IB IP IEC IEAD X"_qs);
    row("roman numerals inside", "PrimeiraLetraMaiscula", u"rua xv de novembro bloco iii sala ii"_qs,
        u"Rua XV de Novembro Bloco III Sala II"_qs);
    row("xx inside", "PrimeiraLetraMaiscula", u"escola xx de julho"_qs, u"Escola XX de Julho"_qs);
    // A single a is not one of the linking words and gets its capital.
    row("s/n inside", "PrimeiraLetraMaiscula", u"rua a s/n centro"_qs, u"Rua A S/N Centro"_qs);
    row("ltda inside", "PrimeiraLetraMaiscula", u"casa ltda filial"_qs, u"Casa LTDA Filial"_qs);
    // The rows from here to "ltda ending" put the special word last, where no blank follows it; a
    // search for the word between two blanks would miss it.
    row("roman numeral ending ii", "PrimeiraLetraMaiscula", u"joão paulo ii"_qs, u"João Paulo II"_qs);
    row("roman numeral ending iii", "PrimeiraLetraMaiscula", u"bloco iii"_qs, u"Bloco III"_qs);
    row("roman numeral ending xv", "PrimeiraLetraMaiscula", u"praça xv"_qs, u"Praça XV"_qs);
    row("roman numeral ending v", "PrimeiraLetraMaiscula", u"bloco v"_qs, u"Bloco V"_qs);
    row("ltda ending", "PrimeiraLetraMaiscula", u"MERCADO BOM PREÇO LTDA"_qs, u"Mercado Bom Preço LTDA"_qs);
    // The first letter needs its capital even when it carries an accent.
    row("accented first letters", "PrimeiraLetraMaiscula", u"álvaro édson ângela ítalo ótávio úrsula"_qs,
        u"Álvaro Édson Ângela Ítalo Ótávio Úrsula"_qs);
    row("accented capitals inside", "PrimeiraLetraMaiscula", u"CONCEIÇÃO ASSUNÇÃO"_qs, u"Conceição Assunção"_qs);
    row("accented capital first", "PrimeiraLetraMaiscula", u"ÉRICA"_qs, u"Érica"_qs);

    row("first name", "RetornaPrimeiroNome", u"João da Silva"_qs, u"João"_qs);
    row("single name", "RetornaPrimeiroNome", u"Maria"_qs, u"Maria"_qs);
    // The name is what stands before the first blank, and the text is not trimmed first, so a
    // leading blank gives an empty result.
    row("leading blank", "RetornaPrimeiroNome", u" Maria"_qs, QString());

    row("S", "SNToSimNao", u"S"_qs, u"Sim"_qs);
    row("N", "SNToSimNao", u"N"_qs, u"Não"_qs);
    // The flag is case-sensitive: a small s is as unknown as an empty text, and both give a
    // question mark.
    row("s", "SNToSimNao", u"s"_qs, u"?"_qs);
    row("empty", "SNToSimNao", QString(), u"?"_qs);
    row("present", "ItensPresencaEBD", u"S"_qs, u"."_qs);
    row("absent", "ItensPresencaEBD", u"N"_qs, u" "_qs);
    row("unknown", "ItensPresencaEBD", u"X"_qs, u"?"_qs);

    // Both signs change places at once. Two plain replacements in a row would fail: 1.234,56 would
    // turn into 1.234.56 and then 1,234,56.
    row("exchange", "TrocaVirgulaPorPontoStr", u"1.234,56"_qs, u"1,234.56"_qs);
}

void TestU_OV_VarConversion::textToText()
{
    QFETCH(QString, funcao);
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    // Stops on an unknown name, since the lookup would otherwise return an empty std::function and
    // calling that throws.
    QVERIFY(funcoesDeTexto().contains(funcao));
    QCOMPARE(funcoesDeTexto().value(funcao)(entrada), esperado);
}

void TestU_OV_VarConversion::valorPorExtenso_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado");
    // Zero is within the range: it gives an empty text but no warning, unlike the values in the
    // out-of-range test.
    QTest::newRow("0") << 0.0 << QString();
    QTest::newRow("1") << 1.0 << u"Um Real"_qs;
    QTest::newRow("0.01") << 0.01 << u"Um Centavo"_qs;
    QTest::newRow("0.10") << 0.10 << u"Dez Centavos"_qs;
    QTest::newRow("1.01") << 1.01 << u"Um Real e Um Centavo"_qs;
    QTest::newRow("2.50") << 2.50 << u"Dois Reais e Cinquenta Centavos"_qs;
    QTest::newRow("100") << 100.0 << u"Cem Reais"_qs;
    // One thousand is Mil alone, without Um in front.
    QTest::newRow("1000") << 1000.0 << u"Mil Reais"_qs;
    // The link after the thousands depends on the last three digits. Below 100 (001, 050) or an
    // exact hundred (100, 200) they are joined with "e"; a hundred with a remainder, such as 250,
    // takes a comma, because the "e" is already used inside the group.
    QTest::newRow("1001") << 1001.0 << u"Mil e Um Reais"_qs;
    QTest::newRow("1050") << 1050.0 << u"Mil e Cinquenta Reais"_qs;
    QTest::newRow("1100") << 1100.0 << u"Mil e Cem Reais"_qs;
    QTest::newRow("1200") << 1200.0 << u"Mil e Duzentos Reais"_qs;
    QTest::newRow("1250") << 1250.0 << u"Mil, Duzentos e Cinquenta Reais"_qs;
    QTest::newRow("1000.50") << 1000.50 << u"Mil Reais e Cinquenta Centavos"_qs;
    QTest::newRow("2001") << 2001.0 << u"Dois Mil e Um Reais"_qs;
    QTest::newRow("21021.21") << 21021.21 << u"Vinte e Um Mil e Vinte e Um Reais e Vinte e Um Centavos"_qs;
    QTest::newRow("100000") << 100000.0 << u"Cem Mil Reais"_qs;
    QTest::newRow("200000") << 200000.0 << u"Duzentos Mil Reais"_qs;
    QTest::newRow("999999.99") << 999999.99
                               << u"Novecentos e Noventa e Nove Mil, Novecentos e Noventa e Nove Reais "
                                  "e Noventa e Nove Centavos"_qs;
    // The amount is rounded to cents, not cut: 12.345 gives 35 cents where cutting would give 34.
    QTest::newRow("cents rounded") << 12.345 << u"Doze Reais e Trinta e Cinco Centavos"_qs;
}

void TestU_OV_VarConversion::valorPorExtenso()
{
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    ScriptedMessageService messages;
    QCOMPARE(ValorPorExtenso(valor, messages), esperado);
    // An amount in range must not show a message.
    QVERIFY(messages.entries().isEmpty());
}

void TestU_OV_VarConversion::valorPorExtensoOutOfRange_data()
{
    QTest::addColumn<double>("valor");
    QTest::newRow("1000000") << 1000000.0;
    // Below a million as given, but 1000000.00 once rounded to cents, so a limit checked only on
    // the raw value would let it through.
    QTest::newRow("rounds to a million") << 999999.996;
    QTest::newRow("negative") << -0.01;
    // Comparisons with NaN are false, so a check written as "too small or too large" would not
    // catch it.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void TestU_OV_VarConversion::valorPorExtensoOutOfRange()
{
    QFETCH(double, valor);
    ScriptedMessageService messages;
    QCOMPARE(ValorPorExtenso(valor, messages), QString());
    // The one-element list requires exactly one message, and its wording is compared in full.
    QCOMPARE(messages.texts(),
             QStringList{u"O valor está fora do intervalo permitido.O número deve ser maior ou igual a zero e "
                         "menor que 999.999,99. Se não for corrigido o número não será escrito por extenso."_qs});
}

void TestU_OV_VarConversion::replacements_data()
{
    QTest::addColumn<QString>("funcao");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("antiga");
    QTest::addColumn<QString>("nova");
    QTest::addColumn<QString>("esperado");
    const auto row = [](const char *nome, const char *funcao, const QString &texto, const QString &antiga,
                        const QString &nova, const QString &esperado) {
        QTest::newRow(nome) << QString::fromLatin1(funcao) << texto << antiga << nova << esperado;
    };
    row("every occurrence", "TrocaPalavra", u"aXbXc"_qs, u"X"_qs, u"YY"_qs, u"aYYbYYc"_qs);
    row("case-sensitive", "TrocaPalavra", u"Abc abc"_qs, u"a"_qs, u"z"_qs, u"Abc zbc"_qs);
    // Replacing goes on until the old text is gone: six blanks become three, then two, then one. A
    // single pass would leave three.
    row("runs of blanks", "TrocaPalavra", u"a      b"_qs, u"  "_qs, u" "_qs, u"a b"_qs);
    // The first replacement turns xaab into xab, which holds a new ab; that one is replaced too
    // and gives xb.
    row("occurrence made by a replacement", "TrocaPalavra", u"xaab"_qs, u"ab"_qs, u"b"_qs, u"xb"_qs);
    row("shrinking overlap", "TrocaPalavra", u"aaa"_qs, u"aa"_qs, u"a"_qs, u"a"_qs);
    // The new text contains the old one, so repeating would never end. Here each original
    // occurrence is replaced once: casa becomes caasaa.
    row("new holds old ends", "TrocaPalavra", u"casa"_qs, u"a"_qs, u"aa"_qs, u"caasaa"_qs);
    row("new equals old ends", "TrocaPalavra", u"x I x"_qs, u" I "_qs, u" I "_qs, u"x I x"_qs);
    // An empty search text would match at every position, so the input is returned as it is.
    row("empty old", "TrocaPalavra", u"abc"_qs, QString(), u"z"_qs, u"abc"_qs);
    row("removal", "TrocaPalavra", u"a-b-c"_qs, u"-"_qs, QString(), u"abc"_qs);

    // Unlike TrocaPalavra, the variants for the start and the end ignore case.
    row("start ignoring case", "TrocaPalavraNoInicioDaFrase", u"Pib de x"_qs, u"PIB"_qs, u"Primeira"_qs,
        u"Primeira de x"_qs);
    row("start not there", "TrocaPalavraNoInicioDaFrase", u"a pib"_qs, u"PIB"_qs, u"Z"_qs, u"a pib"_qs);
    row("start longer than text", "TrocaPalavraNoInicioDaFrase", u"pi"_qs, u"PIB"_qs, u"Z"_qs, u"pi"_qs);

    row("end ignoring case", "TrocaPalavraNoFimDaFrase", u"rua s/n"_qs, u" S/N"_qs, u" S/N"_qs, u"rua S/N"_qs);
    // The blank belongs to the searched text, so five characters go and one comes in.
    row("end other length", "TrocaPalavraNoFimDaFrase", u"Casa Ltda"_qs, u" ltda"_qs, u"!"_qs, u"Casa!"_qs);
    row("end not there", "TrocaPalavraNoFimDaFrase", u"s/n rua"_qs, u" s/n"_qs, u" S/N"_qs, u"s/n rua"_qs);
}

void TestU_OV_VarConversion::replacements()
{
    QFETCH(QString, funcao);
    QFETCH(QString, texto);
    QFETCH(QString, antiga);
    QFETCH(QString, nova);
    QFETCH(QString, esperado);
    using Troca = QString (*)(const QString &, const QString &, const QString &);
    // An unknown name would look up a null pointer, so the rows must keep to these three names.
    const QHash<QString, Troca> funcoes = {
        {QStringLiteral("TrocaPalavra"), TrocaPalavra},
        {QStringLiteral("TrocaPalavraNoInicioDaFrase"), TrocaPalavraNoInicioDaFrase},
        {QStringLiteral("TrocaPalavraNoFimDaFrase"), TrocaPalavraNoFimDaFrase},
    };
    QCOMPARE(funcoes.value(funcao)(texto, antiga, nova), esperado);
}

void TestU_OV_VarConversion::accentedLetters_data()
{
    QTest::addColumn<bool>("inicio");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("a");
    QTest::addColumn<QChar>("b");
    QTest::addColumn<QString>("esperado");
    // Only the letter that opens a word changes; the one in xé stays small.
    QTest::newRow("start of words") << true << u"é é xé"_qs << QChar(u'é') << QChar(u'É') << u"É É xé"_qs;
    // The reverse case: the first letter of ÉÉ keeps its capital and the second is lowered.
    QTest::newRow("inside words") << false << u"ÉÉ ÉxÉ"_qs << QChar(u'É') << QChar(u'é') << u"Éé Éxé"_qs;
}

void TestU_OV_VarConversion::accentedLetters()
{
    QFETCH(bool, inicio);
    QFETCH(QString, texto);
    QFETCH(QChar, a);
    QFETCH(QChar, b);
    QFETCH(QString, esperado);
    QCOMPARE(inicio ? TrocaLetraAcentuadaNoInicioDasPalavras(texto, a, b)
                    : TrocaLetraAcentuadaNoMeioDasPalavras(texto, a, b),
             esperado);
}

void TestU_OV_VarConversion::zeros_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("7 to 3") << u"7"_qs << 3 << u"007"_qs;
    // Without its blank the text already has two characters, so nothing is padded and the blank
    // stays in the result.
    QTest::newRow("blank 12 to 2 unchanged") << u" 12"_qs << 2 << u" 12"_qs;
    QTest::newRow("longer unchanged") << u"1234"_qs << 2 << u"1234"_qs;
    // Three characters long with its blanks, but one without them: the blanks go and two zeros are
    // added.
    QTest::newRow("blanks trimmed when padding") << u" 7 "_qs << 3 << u"007"_qs;
    QTest::newRow("empty") << QString() << 2 << u"00"_qs;
}

void TestU_OV_VarConversion::zeros()
{
    QFETCH(QString, texto);
    QFETCH(int, tamanho);
    QFETCH(QString, esperado);
    QCOMPARE(CompletaComZerosAEsquerda(texto, tamanho), esperado);
}

void TestU_OV_VarConversion::trocaVirgulaPorPonto_data()
{
    QTest::addColumn<double>("numero");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("decimal") << 1234.5 << u"1234.5"_qs;
    // The shortest decimal text that stands for the number, not the long binary expansion of 0.1.
    QTest::newRow("shortest") << 0.1 << u"0.1"_qs;
    QTest::newRow("whole") << 3.0 << u"3"_qs;
    QTest::newRow("negative") << -2.25 << u"-2.25"_qs;
    // Seven digits must appear in full; Qt's default of six significant digits would give
    // 1.23457e+06.
    QTest::newRow("no thousands separator") << 1234567.0 << u"1234567"_qs;
}

void TestU_OV_VarConversion::trocaVirgulaPorPonto()
{
    QFETCH(double, numero);
    QFETCH(QString, esperado);
    QCOMPARE(TrocaVirgulaPorPonto(numero), esperado);
}

void TestU_OV_VarConversion::flags()
{
    QCOMPARE(BoolToSN(true), u"S"_qs);
    QCOMPARE(BoolToSN(false), u"N"_qs);
    QCOMPARE(BoolToStr1(true), u"S"_qs);
    QCOMPARE(BoolToStr1(false), u"N"_qs);
    QVERIFY(Str1ToBool(u"S"_qs));
    // Only a capital S means true; a small s, N and an empty text are all false.
    QVERIFY(!Str1ToBool(u"s"_qs));
    QVERIFY(!Str1ToBool(u"N"_qs));
    QVERIFY(!Str1ToBool(QString()));
    QCOMPARE(EscolheStr(true, u"a"_qs, u"b"_qs), u"a"_qs);
    QCOMPARE(EscolheStr(false, u"a"_qs, u"b"_qs), u"b"_qs);
    QCOMPARE(CompletaMesOuDiaComZero(5), u"05"_qs);
    QCOMPARE(CompletaMesOuDiaComZero(0), u"00"_qs);
    QCOMPARE(CompletaMesOuDiaComZero(12), u"12"_qs);
}

void TestU_OV_VarConversion::dataSem2902_data()
{
    QTest::addColumn<int>("ano");
    QTest::addColumn<int>("dia");
    QTest::addColumn<QDateTime>("esperado");
    // 29 February moves back to the 28th when the year lacks it, and the time is kept down to the
    // milliseconds.
    QTest::newRow("not a leap year") << 2023 << 29 << QDateTime(QDate(2023, 2, 28), QTime(8, 30, 15, 250));
    QTest::newRow("leap year") << 2024 << 29 << QDateTime(QDate(2024, 2, 29), QTime(8, 30, 15, 250));
    // Divisible by 4 but also by 100 and not by 400, so 1900 had no 29 February.
    QTest::newRow("century not leap") << 1900 << 29 << QDateTime(QDate(1900, 2, 28), QTime(8, 30, 15, 250));
    QTest::newRow("other day") << 2023 << 27 << QDateTime(QDate(2023, 2, 27), QTime(8, 30, 15, 250));
}

void TestU_OV_VarConversion::dataSem2902()
{
    QFETCH(int, ano);
    QFETCH(int, dia);
    QFETCH(QDateTime, esperado);
    // The month is fixed at 2; the rows vary only year and day.
    QCOMPARE(DataSem2902(ano, 2, dia, 8, 30, 15, 250), esperado);
}

void TestU_OV_VarConversion::idadeN_data()
{
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<int>("idade");
    // The difference in years counts in full from the birthday on: 2026 - 2000 = 26 on 5 March,
    // one less the day before.
    QTest::newRow("birthday") << QDate(2000, 3, 5) << QDate(2026, 3, 5) << 26;
    QTest::newRow("day before") << QDate(2000, 3, 5) << QDate(2026, 3, 4) << 25;
    QTest::newRow("earlier month") << QDate(2000, 3, 5) << QDate(2026, 2, 28) << 25;
    QTest::newRow("later month") << QDate(2000, 3, 5) << QDate(2026, 4, 1) << 26;
    // 2026 has no 29 February, and by 1 March the birthday counts as passed.
    QTest::newRow("born on 29 February") << QDate(2000, 2, 29) << QDate(2026, 3, 1) << 26;
    QTest::newRow("born today") << QDate(2026, 3, 5) << QDate(2026, 3, 5) << 0;
    // -9999 marks a missing birth date, so callers have to tell it apart from a real age.
    QTest::newRow("empty") << QDate() << QDate(2026, 3, 5) << -9999;
    // 30 December 1899 is day zero of Access dates, so it counts as no date instead of an age of
    // 126.
    QTest::newRow("zero date") << QDate(1899, 12, 30) << QDate(2026, 3, 5) << -9999;
}

void TestU_OV_VarConversion::idadeN()
{
    QFETCH(QDate, nascimento);
    QFETCH(QDate, hoje);
    QFETCH(int, idade);
    QCOMPARE(IdadeN(nascimento, hoje), idade);
}

void TestU_OV_VarConversion::dateTexts_data()
{
    QTest::addColumn<QString>("funcao");
    QTest::addColumn<QDateTime>("data");
    QTest::addColumn<QString>("esperado");
    // Access encloses dates in # signs. The year comes first, which leaves no doubt between day
    // and month, and the parts are not padded. At midnight the time is left out.
    QTest::newRow("Access midnight") << u"DataParaSQLAccess"_qs << em(2024, 3, 5) << u"#2024/3/5#"_qs;
    QTest::newRow("Access with time") << u"DataParaSQLAccess"_qs << em(2024, 3, 5, 14, 7) << u"#2024/3/5 14:7:0#"_qs;
    QTest::newRow("Access 2008") << u"DataParaSQLAccess"_qs << em(2008, 3, 5) << u"#2008/3/5#"_qs;
    QTest::newRow("Access 2008 time") << u"DataParaSQLAccess"_qs << em(2008, 3, 5, 14, 7) << u"#2008/3/5 14:7:0#"_qs;
    // Hour and minute are zero but the seconds are not, so the time has to be written.
    QTest::newRow("Access seconds only") << u"DataParaSQLAccess"_qs << em(2024, 12, 25, 0, 0, 30)
                                         << u"#2024/12/25 0:0:30#"_qs;
    QTest::newRow("in words") << u"DataPorExtenso"_qs << em(2024, 3, 5) << u"5 de Março de 2024"_qs;
    QTest::newRow("in words december") << u"DataPorExtenso"_qs << em(1999, 12, 31) << u"31 de Dezembro de 1999"_qs;
    // The seconds are dropped, not rounded: 09:05:59 stays 09:05.
    QTest::newRow("hour") << u"TimeToStrHour5"_qs << em(2024, 3, 5, 9, 5, 59) << u"09:05"_qs;
    // The last letter of the name is the format handed to DateTimeToStr16: B puts the day first, A
    // the month.
    QTest::newRow("16 day first") << u"DateTimeToStr16 B"_qs << em(2024, 3, 5, 9, 5) << u"05/03/2024 09:05"_qs;
    QTest::newRow("16 month first") << u"DateTimeToStr16 A"_qs << em(2024, 3, 5, 21, 40) << u"03/05/2024 21:40"_qs;
}

void TestU_OV_VarConversion::dateTexts()
{
    QFETCH(QString, funcao);
    QFETCH(QDateTime, data);
    QFETCH(QString, esperado);
    QString resultado;
    // The functions differ in their parameters, so a chain of comparisons replaces a lookup table.
    // A name that matches none of the three ends up in DateTimeToStr16 with its last character as
    // format.
    if (funcao == u"DataParaSQLAccess")
        resultado = DataParaSQLAccess(data);
    else if (funcao == u"DataPorExtenso")
        resultado = DataPorExtenso(data.date());
    else if (funcao == u"TimeToStrHour5")
        resultado = TimeToStrHour5(data);
    else
        resultado = DateTimeToStr16(u'/', funcao.back(), data);
    QCOMPARE(resultado, esperado);
}

void TestU_OV_VarConversion::numDiaDaSemana_data()
{
    QTest::addColumn<QDate>("data");
    QTest::addColumn<int>("dia");
    // The week runs from Sunday = 1 to Saturday = 7, while QDate::dayOfWeek starts with Monday =
    // 1.
    QTest::newRow("Sunday") << QDate(2024, 3, 3) << 1;
    QTest::newRow("Monday") << QDate(2024, 3, 4) << 2;
    QTest::newRow("Saturday") << QDate(2024, 3, 9) << 7;
}

void TestU_OV_VarConversion::numDiaDaSemana()
{
    QFETCH(QDate, data);
    QFETCH(int, dia);
    QCOMPARE(NumDiaDaSemana(data), dia);
}

void TestU_OV_VarConversion::names_data()
{
    QTest::addColumn<bool>("mes");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("esperado");
    const QString pt = u"Português"_qs;
    const QString en = u"Inglês"_qs;
    // The first column chooses between month and weekday. Weekdays count from Sunday = 1, so 3 is
    // terça-feira.
    QTest::newRow("weekday as in the table") << false << 3 << pt << QString() << u"terça-feira"_qs;
    QTest::newRow("weekday MM") << false << 3 << pt << u"MM"_qs << u"TERÇA-FEIRA"_qs;
    QTest::newRow("weekday Mm") << false << 3 << pt << u"Mm"_qs << u"Terça-feira"_qs;
    QTest::newRow("saturday Mm") << false << 7 << pt << u"Mm"_qs << u"Sábado"_qs;
    QTest::newRow("english MM") << false << 1 << en << u"MM"_qs << u"SUNDAY"_qs;
    // A format other than MM or Mm leaves the name in lower case.
    QTest::newRow("english plain") << false << 6 << en << u"xx"_qs << u"friday"_qs;
    // Numbers outside the week or the year, and languages without a table, give an empty text.
    QTest::newRow("weekday 8") << false << 8 << pt << u"MM"_qs << QString();
    QTest::newRow("weekday 0") << false << 0 << pt << QString() << QString();
    QTest::newRow("other language") << false << 1 << u"Francês"_qs << QString() << QString();
    QTest::newRow("month") << true << 3 << pt << QString() << u"março"_qs;
    QTest::newRow("month capitalised") << true << 3 << pt << u"capitaliza"_qs << u"Março"_qs;
    QTest::newRow("month 13") << true << 13 << pt << u"capitaliza"_qs << QString();
}

void TestU_OV_VarConversion::names()
{
    QFETCH(bool, mes);
    QFETCH(int, numero);
    QFETCH(QString, idioma);
    QFETCH(QString, formato);
    QFETCH(QString, esperado);
    // For months the format column is only a switch: the text "capitaliza" becomes the boolean
    // argument.
    QCOMPARE(mes ? NomeMes(numero, idioma, formato == u"capitaliza") : DiaDaSemana(numero, idioma, formato),
             esperado);
}

QTEST_GUILESS_MAIN(TestU_OV_VarConversion)
#include "tst_U_OV_VarConversion.moc"
