#include "core/db/JetConnection.h"
#include "core/helpers/ChavesDeOrdem.h"
#include "core/helpers/ComparadorPtBr.h"
#include "support/DbFixture.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>

#include <numeric>

// Names sort as the Portuguese collator has always sorted them, both in the
// database's ORDER BY and in the program's own lists: the comparer's short
// way over plain and accented letters and the sort keys made from the same
// tables give exactly the collator's answer, and every other text goes to
// the collator itself.
class TestOrdemDosNomes : public QObject
{
    Q_OBJECT

private slots:
    void orderByKeepsTheOrder();
    void shortWayAgreesWithTheCollator();
    void brokenUtf8AgreesWithTheCollator();
};

namespace {

QCollator collatorDeSempre()
{
    QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    return c;
}

int sinal(int v)
{
    return (v > 0) - (v < 0);
}

// A random text of up to six characters of the alphabet and, mostly, a near
// copy of it (one more character, or one changed): the cases where the
// letters tie and the accents decide.
template<typename Texto>
std::pair<Texto, Texto> parAleatorio(QRandomGenerator &gerador, const Texto &alfabeto)
{
    auto letra = [&] { return alfabeto[int(gerador.bounded(alfabeto.size()))]; };
    auto texto = [&] {
        Texto t;
        for (int n = int(gerador.bounded(7)); n > 0; --n)
            t += letra();
        return t;
    };
    const Texto a = texto();
    Texto b = a;
    switch (gerador.bounded(4)) {
    case 0:
        b = texto();
        break;
    case 1:
        b += letra();
        break;
    default:
        if (!b.isEmpty())
            b[int(gerador.bounded(b.size()))] = letra();
    }
    return {a, b};
}

} // namespace

void TestOrdemDosNomes::orderByKeepsTheOrder()
{
    // Accents, capitals, "ç", blanks, signs, numbers and letters outside
    // Portuguese, in the order the collator gave before the short way.
    const QStringList esperado = {
        "", "  espaço", " Espaco", "10 de maio", "1º de maio", "2ª turma", "Alvaro", "alvaro", "Álvaro",
        "Ana", "ana maria", "Ana Maria", "Anamaria", "Angela", "Ângela", "c", "Ç", "Cecília", "ceu", "Céu",
        "Conceicao", "Conceição", "Coral Jovem", "Coral-Jovem", "Coraljovem", "D'Ávila", "Dávila", "Éder",
        "Elida", "Élida", "Joana", "Joao", "João", "JOÃO", "Maria 10", "Maria 2", "Maria1", "Ñandu", "Núbia",
        "Øystein", "Salvio", "Sálvio", "Straße", "ze", "Zé", "Zeca", "Zoë"};
    QStringList embaralhado = esperado;
    std::shuffle(embaralhado.begin(), embaralhado.end(), *QRandomGenerator::global());

    DbFixture f;
    JetConnection &db = f.db();
    for (int i = 0; i < embaralhado.size(); ++i)
        db.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (:codigo, :nome)"),
                   {{"codigo", 100 + esperado.indexOf(embaralhado[i])}, {"nome", embaralhado[i]}});
    const JetRecordset rs = db.Query(QStringLiteral("SELECT Nome FROM Equipes WHERE Codigo >= 100 ORDER BY Nome, Codigo"));
    QStringList lidos;
    for (int r = 0; r < rs.RecordCount(); ++r)
        lidos << rs.text(r, 0);
    QCOMPARE(lidos, esperado);

    // The lists of the program sort by keys made once per text, in the same
    // order (names equal but for capitals, by their code as above).
    const ChavesDeOrdem chaves(embaralhado);
    std::vector<qsizetype> ordem(size_t(embaralhado.size()));
    std::iota(ordem.begin(), ordem.end(), 0);
    std::sort(ordem.begin(), ordem.end(), [&](qsizetype a, qsizetype b) {
        const int porChave = chaves.Compara(a, b);
        return porChave != 0 ? porChave < 0 : esperado.indexOf(embaralhado[a]) < esperado.indexOf(embaralhado[b]);
    });
    QStringList ordenados;
    for (const qsizetype i : ordem)
        ordenados << embaralhado.at(i);
    QCOMPARE(ordenados, esperado);

    // The collator of before, asked directly, agrees with the table.
    const QCollator antes = collatorDeSempre();
    for (int i = 1; i < esperado.size(); ++i)
        QVERIFY2(antes.compare(esperado[i - 1], esperado[i]) <= 0, qPrintable(esperado[i]));
}

void TestOrdemDosNomes::shortWayAgreesWithTheCollator()
{
    // Plain and accented letters, digits and signs, and characters the short
    // way leaves to the collator: ß, ª, ø, œ, combining accents, a tab,
    // control and invisible characters, a byte order mark, Greek and
    // Cyrillic, Thai vowels written before their consonant, Japanese marks
    // that weigh by the letter before them. A beginning both texts share,
    // whatever it holds, leaves the order to what follows.
    const QString alfabeto = QStringLiteral("aAbBcCeEnNoOsSzZ09 -'.,/&çÇáÁàâÂãéÉêíóôõÕúüñÿåÅÝ")
                             + QStringLiteral("ßªøœ\u0301\u0306\t\u0001\u007F\u00AD\u200B\uFEFFæÐþ·ŀ")
                             + QStringLiteral("αΩйи\u0E40\u0E01カーゝ\u3099");
    const QCollator antes = collatorDeSempre();
    const ComparadorPtBr &comparador = ComparadorPtBr::Instancia();
    QRandomGenerator gerador(38);
    for (int caso = 0; caso < 300000; ++caso) {
        const auto [a, b] = parAleatorio(gerador, alfabeto);
        const int esperado = sinal(antes.compare(a, b));
        const int utf16 = sinal(comparador.Compara(QStringView(a), QStringView(b)));
        const int utf8 = sinal(comparador.Compara(QByteArrayView(a.toUtf8()), QByteArrayView(b.toUtf8())));
        const int chave = sinal(ChavesDeOrdem({a, b}).Compara(0, 1));
        if (utf16 != esperado || utf8 != esperado || chave != esperado)
            QFAIL(qPrintable(QStringLiteral("\"%1\" x \"%2\": %3, %4 e %5, o collator dá %6")
                                 .arg(a, b).arg(utf16).arg(utf8).arg(chave).arg(esperado)));
    }
}

void TestOrdemDosNomes::brokenUtf8AgreesWithTheCollator()
{
    // Bytes that are not valid UTF-8 (a text written by another program into
    // the file) weigh as the characters they decode to: a first byte of a
    // letter without its second, a second byte without its first, a letter
    // of two bytes cut in the middle, beside the plain and accented letters.
    const QByteArray bytes = QByteArrayLiteral("aAbBzZ -\xC3\xC3\xA1\xA3\x87\x89\x80\xBF\xC5\x82\xE3\x81\xFF");
    const QCollator antes = collatorDeSempre();
    const ComparadorPtBr &comparador = ComparadorPtBr::Instancia();
    auto texto = [](const QByteArray &utf8) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return QString(decoder(utf8));
    };
    QRandomGenerator gerador(38);
    for (int caso = 0; caso < 100000; ++caso) {
        const auto [a, b] = parAleatorio(gerador, bytes);
        const int esperado = sinal(antes.compare(texto(a), texto(b)));
        const int utf8 = sinal(comparador.Compara(QByteArrayView(a), QByteArrayView(b)));
        if (utf8 != esperado)
            QFAIL(qPrintable(QStringLiteral("%1 x %2: %3, o collator dá %4")
                                 .arg(QString::fromLatin1(a.toHex(' ')), QString::fromLatin1(b.toHex(' ')))
                                 .arg(utf8)
                                 .arg(esperado)));
    }
}

QTEST_GUILESS_MAIN(TestOrdemDosNomes)
#include "tst_OrdemDosNomes.moc"
