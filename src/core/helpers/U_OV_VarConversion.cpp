/*
 * Converts values to the texts that forms, reports and SQL use, and tidies typed names. The amount
 * in words is built from groups of three digits, each spelled by MiniExtenso. Name tidying runs as
 * a chain of table-driven replacements, where each step relies on the letter case the one before
 * it left. The word tables start at zero while digits, months and weekdays count from one, so
 * lookups subtract one. Apart from the message shown for an amount out of range, the functions
 * only return a new value.
 */
#include "core/helpers/U_OV_VarConversion.h"

#include "core/helpers/TextoPtBr.h"
#include "core/services/MessageService.h"

#include <QLocale>
#include <QStringList>
#include <QTime>

#include <array>
#include <cmath>
#include <utility>

namespace U_OV_VarConversion {

namespace {

using Troca = std::pair<const char16_t *, const char16_t *>;

const std::array<const char16_t *, 9> kUnidades = {
    u"Um", u"Dois", u"Três", u"Quatro", u"Cinco", u"Seis", u"Sete", u"Oito", u"Nove"};
// These numbers have a single word each, so MiniExtenso looks them up by the units digit: '5'
// gives "Quinze".
const std::array<const char16_t *, 9> kOnzeADezenove = {
    u"Onze", u"Doze", u"Treze", u"Quatorze", u"Quinze",
    u"Dezesseis", u"Dezessete", u"Dezoito", u"Dezenove"};
const std::array<const char16_t *, 9> kDezenas = {
    u"Dez", u"Vinte", u"Trinta", u"Quarenta", u"Cinquenta",
    u"Sessenta", u"Setenta", u"Oitenta", u"Noventa"};
const std::array<const char16_t *, 9> kCentenas = {
    u"Cento", u"Duzentos", u"Trezentos", u"Quatrocentos", u"Quinhentos",
    u"Seiscentos", u"Setecentos", u"Oitocentos", u"Novecentos"};

const std::array<const char16_t *, 12> kMesesPorExtenso = {
    u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho",
    u"Julho", u"Agosto", u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};

// Sunday comes first, to fit the 1 to 7 that NumDiaDaSemana returns. The names are in small
// letters because the callers raise them when asked to.
const std::array<const char16_t *, 7> kDiasPortugues = {
    u"domingo", u"segunda-feira", u"terça-feira", u"quarta-feira",
    u"quinta-feira", u"sexta-feira", u"sábado"};
const std::array<const char16_t *, 7> kDiasIngles = {
    u"sunday", u"monday", u"tuesday", u"wednesday", u"thursday", u"friday", u"saturday"};
const std::array<const char16_t *, 12> kMesesPortugues = {
    u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho",
    u"julho", u"agosto", u"setembro", u"outubro", u"novembro", u"dezembro"};
const std::array<const char16_t *, 12> kMesesIngles = {
    u"january", u"february", u"march", u"april", u"may", u"june",
    u"july", u"august", u"september", u"october", u"november", u"december"};

// Church names typed by their initials, at the start of a name.
const std::array<Troca, 6> kInicioDoNome = {{
    {u"PIB", u"Primeira Igreja Batista"},
    {u"SIB", u"Segunda Igreja Batista"},
    {u"TIB", u"Terceira Igreja Batista"},
    {u"QIB", u"Quarta Igreja Batista"},
    {u"Presidente ", u"Pres. "},
    {u"Professor ", u"Prof. "},
}};

// Written as the words look once every word starts with a capital.
const std::array<Troca, 25> kMeioDoNome = {{
    {u"   ", u" "},      {u"  ", u" "},       {u" De ", u" de "},  {u" Em ", u" em "},
    {u" Da ", u" da "},  {u" E ", u" e "},     {u" Do ", u" do "},  {u" Das ", u" das "},
    {u" Dos ", u" dos "}, {u"Pib ", u"PIB "},  {u"Sib ", u"SIB "},  {u"Tib ", u"TIB "},
    {u"Qib ", u"QIB "},  {u"Ibc ", u"IBC "},   {u"Ibm ", u"IBM "},  {u"Ib ", u"IB "},
    {u"Ip ", u"IP "},    {u"Iec ", u"IEC "},   {u"Iead ", u"IEAD "}, {u" Xv ", u" XV "},
    {u" Iii ", u" III "}, {u" Ii ", u" II "},  {u" Xx ", u" XX "},  {u"S/n", u"S/N"},
    {u" Ltda ", u" LTDA "},
}};

// These are matched without regard to case, so " iii" also catches the " Iii" left by the
// capitalising step. They cover the last word, which the entries of kMeioDoNome ending in a blank
// cannot match.
const std::array<Troca, 8> kFimDoNome = {{
    {u" xv", u" XV"}, {u" iii", u" III"}, {u" ii", u" II"}, {u" i", u" I"},
    {u" xx", u" XX"}, {u" s/n", u" S/N"}, {u" v", u" V"},   {u" Ltda", u" LTDA"},
}};

// Small and capital accented letters, in the order they are exchanged.
constexpr std::array<std::pair<char16_t, char16_t>, 13> kAcentuadas = {{
    {u'á', u'Á'}, {u'é', u'É'}, {u'í', u'Í'}, {u'ó', u'Ó'}, {u'ú', u'Ú'},
    {u'â', u'Â'}, {u'ê', u'Ê'}, {u'î', u'Î'}, {u'ô', u'Ô'}, {u'û', u'Û'},
    {u'ã', u'Ã'}, {u'õ', u'Õ'}, {u'ç', u'Ç'},
}};

// Blanks and control characters off both ends, as the settings and the
// forms have always trimmed.
QString apara(const QString &texto)
{
    // Everything up to U+0020 goes, control characters included, but a no-break space stays;
    // QString::trimmed draws the line elsewhere.
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

bool ehAsciiMaiuscula(QChar c) { return c >= u'A' && c <= u'Z'; }
bool ehAsciiMinuscula(QChar c) { return c >= u'a' && c <= u'z'; }

// Takes only ASCII digits, which is what digito can subtract from; digits of other scripts are
// dropped.
QString somenteDigitos(const QString &texto)
{
    QString digitos;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            digitos.append(c);
    }
    return digitos;
}

// Digits laid out in groups: {2, 3, 3, 4, 2} with ".", ".", "/", "-".
QString mascara(const QString &digitos, std::initializer_list<int> grupos, const QString &separadores)
{
    // Each separator stands before the group that follows it, so there must be at least one fewer
    // separator than groups. With {3, 3, 3, 2} and "..-", "12345678901" becomes "123.456.789-01".
    QString resultado;
    qsizetype posicao = 0;
    int indice = 0;
    for (const int tamanho : grupos) {
        if (indice > 0)
            resultado.append(separadores.at(indice - 1));
        resultado.append(digitos.mid(posicao, tamanho));
        posicao += tamanho;
        ++indice;
    }
    return resultado;
}

// MiniExtenso refuses anything but three characters, so 7 must reach it as "007".
QString tresDigitos(qint64 numero) { return QStringLiteral("%1").arg(numero, 3, 10, QChar(u'0')); }

int digito(QChar c) { return c.unicode() - u'0'; }

QString palavra(const std::array<const char16_t *, 9> &tabela, QChar c)
{
    // The digit must be 1 to 9: '0' would index before the table, so callers test for it first.
    return QString::fromUtf16(tabela[digito(c) - 1]);
}

// The start of a name stands for a church only as a whole word ("PIB de ...",
// never "Pibernat").
QString trocaPalavraInteiraNoInicio(const QString &texto, const QString &antiga, const QString &nova)
{
    // An entry that ends in a blank carries its own word boundary; for the others the text must
    // end there or go on with a blank. "Pib Central" passes, while in "Pibernat" the fourth letter
    // stops it.
    const bool palavraInteira = antiga.endsWith(u' ') || texto.size() == antiga.size()
        || (texto.size() > antiga.size() && texto.at(antiga.size()) == u' ');
    return palavraInteira ? TrocaPalavraNoInicioDaFrase(texto, antiga, nova) : texto;
}

template <std::size_t N>
QString nomeDaTabela(int indice, const std::array<const char16_t *, N> &tabela)
{
    // An index out of range gives an empty name, which is how day 0 or month 13 passes through the
    // callers without reading outside the table.
    return indice >= 1 && indice <= int(N) ? QString::fromUtf16(tabela[indice - 1]) : QString();
}

} // namespace

QString FormataCNPJ(const QString &texto)
{
    // The length counts every character, signs included, so a short text is returned before its
    // digits are looked at.
    if (texto.size() <= 11)
        return texto;
    const QString digitos = somenteDigitos(texto);
    if (digitos.size() > 14)
        return texto;
    // Zeros lost from the left are put back: "1234567000195" has 13 digits and becomes
    // "01.234.567/0001-95".
    return mascara(digitos.rightJustified(14, u'0'), {2, 3, 3, 4, 2}, QStringLiteral("../-"));
}

QString FormataCPF(const QString &texto)
{
    QString limpo = texto;
    // Only these three signs are removed, and the length of what is left picks the mask. Any other
    // length comes back without its signs, not as it was typed.
    limpo.remove(u'.').remove(u'-').remove(u'/');
    if (limpo.size() == 11)
        return mascara(limpo, {3, 3, 3, 2}, QStringLiteral("..-"));
    if (limpo.size() == 14)
        return mascara(limpo, {2, 3, 3, 4, 2}, QStringLiteral("../-"));
    return limpo;
}

QString MiniExtenso(const QString &tresDigitos)
{
    // Both tests are needed: the length alone would let letters through to palavra, which uses
    // each character as a table index.
    if (tresDigitos.size() != 3 || somenteDigitos(tresDigitos).size() != 3)
        return QString();
    const QChar c = tresDigitos.at(0);
    const QChar d = tresDigitos.at(1);
    const QChar u = tresDigitos.at(2);

    QString dezena;
    QString unidade;
    // From 11 to 19 one word covers both digits. It goes in unidade and dezena stays empty, so no
    // " e " is put between them: "115" gives "Cento e Quinze", and "121" gives "Cento e Vinte e
    // Um".
    if (d == u'1' && u != u'0') {
        unidade = palavra(kOnzeADezenove, u);
    } else {
        if (d != u'0')
            dezena = palavra(kDezenas, d);
        if (u != u'0')
            unidade = palavra(kUnidades, u);
    }

    QString centena;
    // "Cem" is only for exactly 100; with anything after it the table's "Cento" is used. "000"
    // falls through both branches and gives an empty text.
    if (c == u'1' && dezena.isEmpty() && unidade.isEmpty())
        centena = QStringLiteral("Cem");
    else if (c != u'0')
        centena = palavra(kCentenas, c);

    QString resultado = centena;
    if (!centena.isEmpty() && (!dezena.isEmpty() || !unidade.isEmpty()))
        resultado += QStringLiteral(" e ");
    resultado += dezena;
    if (!dezena.isEmpty() && !unidade.isEmpty())
        resultado += QStringLiteral(" e ");
    return resultado + unidade;
}

QString ValorPorExtenso(double valor, MessageService &messages)
{
    // Also false for NaN; the amount is checked as it will be written, in cents.
    const bool foraDoIntervalo = !(valor >= 0 && valor < 1e6) || std::llround(valor * 100.0) > 99999999;
    // The test on cents catches amounts that round up out of range: 999999.999 is below a million
    // but rounds to 100000000 cents, which would need a thousands group of four digits.
    if (foraDoIntervalo) {
        messages.ShowMessage(QStringLiteral("O valor está fora do intervalo permitido.")
                             + QStringLiteral("O número deve ser maior ou igual a zero e menor que 999.999,99.")
                             + QStringLiteral(" Se não for corrigido o número não será escrito por extenso."));
        return QString();
    }
    // All parts come from the same rounded count of cents, so they cannot disagree. 1234.56 is
    // 123456 cents: 1 thousand, 234 and 56, written "Mil, Duzentos e Trinta e Quatro Reais e
    // Cinquenta e Seis Centavos".
    const qint64 centavosTotais = std::llround(valor * 100.0);
    const qint64 milhares = centavosTotais / 100000;
    const qint64 reais = (centavosTotais / 100) % 1000;
    const qint64 centavos = centavosTotais % 100;

    // Portuguese joins the thousands to the rest with "e" when the rest is
    // below a hundred or a round hundred ("mil e um", "mil e duzentos"), and
    // says "mil", never "um mil".
    QString resultado;
    if (milhares > 0) {
        resultado = milhares == 1 ? QStringLiteral("Mil")
                                  : MiniExtenso(tresDigitos(milhares)) + QStringLiteral(" Mil");
        if (reais > 0)
            resultado += (reais < 100 || reais % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(", ");
    }
    if (reais > 0)
        resultado += MiniExtenso(tresDigitos(reais));
    // The singular is for exactly one real; 1001 has reais == 1 too, but its thousands make it
    // "Mil e Um Reais".
    if (milhares > 0 || reais > 0)
        resultado += (milhares == 0 && reais == 1) ? QStringLiteral(" Real") : QStringLiteral(" Reais");

    if (centavos > 0) {
        const QString emCentavos = MiniExtenso(tresDigitos(centavos));
        resultado = resultado.isEmpty() ? emCentavos : resultado + QStringLiteral(" e ") + emCentavos;
        resultado += centavos == 1 ? QStringLiteral(" Centavo") : QStringLiteral(" Centavos");
    }
    // Zero, or an amount that rounds to zero cents, reaches this point empty and without a
    // message, so an empty result does not by itself mean the amount was refused.
    return resultado;
}

QString EscolheStr(bool condicao, const QString &a, const QString &b)
{
    return condicao ? a : b;
}

QString SeparaLinhasTexto(const QString &valor)
{
    static const QString marcador = QStringLiteral("<QL>");
    static const QString quebra = QStringLiteral("\r\n");
    if (valor.isEmpty())
        return QString();
    // Without a marker the whole text is one line. With markers each one closes a line:
    // "a<QL>b<QL>c" gives "a" and "b", each with its break, and "c" is dropped.
    if (!valor.contains(marcador))
        return valor + quebra;
    QStringList linhas = valor.split(marcador);
    linhas.removeLast(); // what follows the last marker belongs to no line
    return linhas.join(quebra) + quebra;
}

QString PrimeiraLetraDaFraseMaiscula(const QString &texto)
{
    if (texto.isEmpty())
        return texto;
    // QString's case conversion handles accented letters too, so this needs none of the accent
    // steps of PrimeiraLetraMaiscula.
    return texto.left(1).toUpper() + texto.mid(1).toLower();
}

QString PrimeiraLetraMaiscula(const QString &texto)
{
    QString s = apara(texto);
    // Only ASCII letters change case here; accented ones wait for the last two loops. "JOSÉ DA
    // SILVA II" becomes "josÉ da silva ii", then "JosÉ Da Silva Ii", then "JosÉ da Silva II" after
    // the tables, and finally "José da Silva II".
    for (QChar &c : s) {
        if (ehAsciiMaiuscula(c))
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    for (qsizetype i = 0; i < s.size(); ++i) {
        if ((i == 0 || s.at(i - 1) == u' ') && ehAsciiMinuscula(s.at(i)))
            s[i] = QChar(s.at(i).unicode() - (u'a' - u'A'));
    }
    for (const auto &[antiga, nova] : kInicioDoNome)
        s = trocaPalavraInteiraNoInicio(s, QString::fromUtf16(antiga), QString::fromUtf16(nova));
    // Must come after the capitals, since TrocaPalavra regards case and the table holds forms such
    // as " Da ". Its first entries collapse runs of blanks, because the later ones expect single
    // blanks.
    for (const auto &[antiga, nova] : kMeioDoNome)
        s = TrocaPalavra(s, QString::fromUtf16(antiga), QString::fromUtf16(nova));
    for (const auto &[antiga, nova] : kFimDoNome)
        s = TrocaPalavraNoFimDaFrase(s, QString::fromUtf16(antiga), QString::fromUtf16(nova));
    // Word starts are raised here and the letters inside words lowered below; the two loops touch
    // different positions, so neither undoes the other.
    for (const auto &[minuscula, maiuscula] : kAcentuadas)
        s = TrocaLetraAcentuadaNoInicioDasPalavras(s, QChar(minuscula), QChar(maiuscula));
    for (const auto &[minuscula, maiuscula] : kAcentuadas)
        s = TrocaLetraAcentuadaNoMeioDasPalavras(s, QChar(maiuscula), QChar(minuscula));
    return s;
}

QString RetornaPrimeiroNome(const QString &texto)
{
    // Nothing is trimmed here, so a text that begins with a blank gives an empty name.
    const qsizetype branco = texto.indexOf(u' ');
    return branco < 0 ? texto : texto.left(branco);
}

QDateTime DataSem2902(int ano, int mes, int dia, int hora, int minuto, int segundo,
                      int milissegundo)
{
    // Only 29 February is moved. Any other impossible day, such as 31 April, gives an invalid
    // QDateTime.
    if (mes == 2 && dia == 29 && !QDate::isLeapYear(ano))
        dia = 28;
    // As the database keeps dates: without a time zone, so never moved by one.
    return QDateTime(QDate(ano, mes, dia), QTime(hora, minuto, segundo, milissegundo), Qt::UTC);
}

int IdadeN(const QDate &nascimento, const QDate &hoje)
{
    // Older databases hold the zero date of the Access engine for "no date".
    if (!nascimento.isValid() || nascimento == QDate(1899, 12, 30))
        return -9999;
    // Each date taken apart once: a list of every person asks this of each.
    int anoN = 0, mesN = 0, diaN = 0, ano = 0, mes = 0, dia = 0;
    nascimento.getDate(&anoN, &mesN, &diaN);
    hoje.getDate(&ano, &mes, &dia);
    int idade = ano - anoN;
    // The year counts only once the birthday has come. Someone born on 29/02/2000 is still 22 on
    // 28/02/2023 and turns 23 on 1 March, unlike the 28 February that DataSem2902 would give.
    if (mes < mesN || (mes == mesN && dia < diaN))
        --idade;
    return idade;
}

QString DataParaSQLAccess(const QDateTime &data)
{
    const QDate d = data.isValid() ? data.date() : QDate(1899, 12, 30);
    const QTime t = data.isValid() ? data.time() : QTime(0, 0);
    // The year goes first, so that day and month cannot be taken for each other. Numbers are not
    // padded and milliseconds are dropped: 5 March 2024 at 14:07 becomes "#2024/3/5 14:7:0#", and
    // midnight is written as a date alone.
    QString resultado = QStringLiteral("#%1/%2/%3").arg(d.year()).arg(d.month()).arg(d.day());
    if (t.hour() != 0 || t.minute() != 0 || t.second() != 0)
        resultado += QStringLiteral(" %1:%2:%3").arg(t.hour()).arg(t.minute()).arg(t.second());
    return resultado + u'#';
}

QString DataPorExtenso(const QDate &data)
{
    return QStringLiteral("%1 de %2 de %3")
        .arg(data.day())
        .arg(nomeDaTabela(data.month(), kMesesPorExtenso))
        .arg(data.year());
}

int NumDiaDaSemana(const QDate &data)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0, so it becomes 1
    // and Saturday 7. An invalid date gives 0, for which DiaDaSemana finds no name.
    return data.isValid() ? data.dayOfWeek() % 7 + 1 : 0;
}

QString DiaDaSemana(int dia, const QString &idioma, const QString &formato)
{
    QString nome;
    if (idioma == u"Português")
        nome = nomeDaTabela(dia, kDiasPortugues);
    else if (idioma == u"Inglês")
        nome = nomeDaTabela(dia, kDiasIngles);
    if (formato == u"MM")
        return nome.toUpper();
    // Only a letter after a blank is raised, so "segunda-feira" becomes "Segunda-feira".
    if (formato == u"Mm")
        return PrimeiraLetraMaiscula(nome);
    return nome;
}

QString NomeMes(int mes, const QString &idioma, bool capitaliza)
{
    QString nome;
    if (idioma == u"Português")
        nome = nomeDaTabela(mes, kMesesPortugues);
    else if (idioma == u"Inglês")
        nome = nomeDaTabela(mes, kMesesIngles);
    // "março" keeps its small cedilla here, because the accent steps raise only the first letter
    // of a word.
    return capitaliza ? PrimeiraLetraMaiscula(nome) : nome;
}

QString TimeToStrHour5(const QDateTime &data)
{
    return data.time().toString(QStringLiteral("HH:mm"));
}

QString DateTimeToStr16(QChar separador, QChar ordem, const QDateTime &data)
{
    const QDate d = data.date();
    const QString dia = CompletaMesOuDiaComZero(d.day());
    const QString mes = CompletaMesOuDiaComZero(d.month());
    const QString ano = QString::number(d.year());
    // Only 'B' puts the day first; every other value of ordem gives month, day, year.
    const QString data3 = ordem == u'B' ? dia + separador + mes + separador + ano
                                        : mes + separador + dia + separador + ano;
    return data3 + u' ' + TimeToStrHour5(data);
}

QString SNToSimNao(const QString &sn)
{
    if (sn == u"S")
        return QStringLiteral("Sim");
    if (sn == u"N")
        return QStringLiteral("Não");
    // Anything but a capital "S" or "N", an empty text included, shows as a question mark instead
    // of passing for a no.
    return QStringLiteral("?");
}

QString ItensPresencaEBD(const QString &sn)
{
    if (sn == u"S")
        return QStringLiteral(".");
    if (sn == u"N")
        return QStringLiteral(" ");
    return QStringLiteral("?");
}

QString BoolToSN(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

QString BoolToStr1(bool valor)
{
    return BoolToSN(valor);
}

bool Str1ToBool(const QString &texto)
{
    // Reads back what BoolToStr1 writes; an empty text or a small "s" counts as false.
    return texto == u"S";
}

QString TrocaVirgulaPorPonto(double numero)
{
    // The locale writes a decimal comma and no group separators, so the exchange leaves a plain
    // decimal point: 1234.5 goes through "1234,5" to "1234.5".
    return TrocaVirgulaPorPontoStr(TextoPtBr::Locale().toString(numero, 'g', QLocale::FloatingPointShortest));
}

QString TrocaVirgulaPorPontoStr(const QString &texto)
{
    QString resultado = texto;
    // Both signs are exchanged in one pass; two replacements in a row would turn the signs made by
    // the first back again.
    for (QChar &c : resultado) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return resultado;
}

QString CompletaComZerosAEsquerda(const QString &texto, int tamanho)
{
    const QString aparado = apara(texto);
    // The length is measured without the outer blanks, but a text already long enough is returned
    // with them. For a size of 3, " 7 " becomes "007" and " 1234 " stays as it is.
    if (aparado.size() >= tamanho)
        return texto;
    return aparado.rightJustified(tamanho, u'0');
}

QString CompletaMesOuDiaComZero(int numero)
{
    const QString texto = QString::number(numero);
    return texto.size() == 1 ? u'0' + texto : texto;
}

QString TrocaPalavra(const QString &texto, const QString &antiga, const QString &nova)
{
    if (antiga.isEmpty())
        return texto;
    QString resultado = texto;
    // A new text holding the old one would be found again for ever: replace
    // each occurrence once, left to right.
    if (nova.contains(antiga))
        return resultado.replace(antiga, nova);
    // Otherwise every replacement may make a new occurrence with what stands
    // before it, so the search goes back as far as such an occurrence could
    // start (nothing earlier can hold one).
    qsizetype posicao = resultado.indexOf(antiga);
    // With two blanks exchanged for one, "a    b" shrinks by one blank each round: the search
    // steps back, finds the pair again at the same place and ends at "a b".
    while (posicao >= 0) {
        resultado.replace(posicao, antiga.size(), nova);
        posicao = resultado.indexOf(antiga, qMax<qsizetype>(0, posicao - antiga.size() + 1));
    }
    return resultado;
}

QString TrocaPalavraNoInicioDaFrase(const QString &texto, const QString &antiga, const QString &nova)
{
    // Case is ignored here and in TrocaPalavraNoFimDaFrase, unlike in TrocaPalavra, so "Pib"
    // matches "PIB".
    if (antiga.isEmpty() || !texto.startsWith(antiga, Qt::CaseInsensitive))
        return texto;
    return nova + texto.mid(antiga.size());
}

QString TrocaPalavraNoFimDaFrase(const QString &texto, const QString &antiga, const QString &nova)
{
    if (antiga.isEmpty() || !texto.endsWith(antiga, Qt::CaseInsensitive))
        return texto;
    return texto.left(texto.size() - antiga.size()) + nova;
}

QString TrocaLetraAcentuadaNoInicioDasPalavras(const QString &texto, QChar a, QChar b)
{
    QString resultado = texto;
    for (qsizetype i = 0; i < resultado.size(); ++i) {
        // Only a blank starts a word: an accented letter after a hyphen counts as inside the word
        // and is left to the function below.
        if (resultado.at(i) == a && (i == 0 || resultado.at(i - 1) == u' '))
            resultado[i] = b;
    }
    return resultado;
}

QString TrocaLetraAcentuadaNoMeioDasPalavras(const QString &texto, QChar a, QChar b)
{
    QString resultado = texto;
    // Starts at 1 because the first letter of the text always begins a word, and so that i - 1
    // stays in range.
    for (qsizetype i = 1; i < resultado.size(); ++i) {
        if (resultado.at(i) == a && resultado.at(i - 1) != u' ')
            resultado[i] = b;
    }
    return resultado;
}

} // namespace U_OV_VarConversion
