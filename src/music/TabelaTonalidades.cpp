/*
 * Spells the twelve semitones of each major and minor key and answers lookups between a note and
 * its degree. Linhas() generates the rows from the two key lists, porTom() groups them by key, and
 * Grau() and Nota() read those groups through LinhasDoTom(). The tables are built once, on first
 * use, and do not change afterwards.
 */
#include "music/TabelaTonalidades.h"

#include <QHash>

namespace {

const char *const kSustenidos[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
const char *const kBemois[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

// numTom is the tonic's semitone counted from C = 1; bemol makes flats the key's main spelling.
struct Tom
{
    const char *nome;
    int numTom;
    bool bemol;
};

const Tom kMaiores[] = {{"C", 1, false},  {"C#", 2, false}, {"Db", 2, true},  {"D", 3, false},  {"Eb", 4, true},
                        {"E", 5, false},  {"F", 6, true},   {"F#", 7, false}, {"Gb", 7, true},  {"G", 8, false},
                        {"Ab", 9, true},  {"A", 10, false}, {"Bb", 11, true}, {"B", 12, false}};
const Tom kMenores[] = {{"C", 1, true},  {"C#", 2, false}, {"D", 3, true},  {"Eb", 4, true},
                        {"E", 5, false}, {"F", 6, true},   {"F#", 7, false}, {"G", 8, true},
                        {"Ab", 9, true}, {"A", 10, false}, {"Bb", 11, true}, {"B", 12, false}};

void acrescenta(QVector<TabelaTonalidades::Linha> &linhas, const Tom &tom, QChar maiorMenor)
{
    for (int grau = 1; grau <= 12; ++grau) {
        // Both numbers count from 1, hence the two subtractions. In E (5), degree 3 is (4 + 2) %
        // 12 = 6, F#, and degree 9 wraps round to 0, C.
        const int altura = (tom.numTom - 1 + grau - 1) % 12;
        const QString sustenido = QString::fromLatin1(kSustenidos[altura]);
        const QString bemol = QString::fromLatin1(kBemois[altura]);
        const QString nota = tom.bemol ? bemol : sustenido;
        const QString outra = tom.bemol ? sustenido : bemol;
        // The alternative stays empty where both spellings agree, as for C.
        linhas.append({tom.numTom, QString::fromLatin1(tom.nome), maiorMenor, grau, nota,
                       outra == nota ? QString() : outra});
    }
}

// Major keys get a suffix too, so E is stored as "EM" and E minor as "Em".
QString chave(const QString &nota, QChar maiorMenor) { return nota + maiorMenor; }

// The twelve rows of each key, by the key as charts write it ("Em").
const QHash<QString, QVector<TabelaTonalidades::Linha>> &porTom()
{
    static const QHash<QString, QVector<TabelaTonalidades::Linha>> mapa = [] {
        QHash<QString, QVector<TabelaTonalidades::Linha>> m;
        // Rows arrive in degree order and keep it, which Nota() relies on.
        for (const TabelaTonalidades::Linha &l : TabelaTonalidades::Linhas())
            m[chave(l.Tom, l.MaiorMenor)].append(l);
        return m;
    }();
    return mapa;
}

} // namespace

// Returns null for a key not listed, such as "G#m". Otherwise the pointer leads into the static
// map and stays valid between calls.
const QVector<TabelaTonalidades::Linha> *TabelaTonalidades::LinhasDoTom(const QString &tom)
{
    QString nota;
    QChar modo;
    TabelaTonalidades::StrToTom(tom, nota, modo);
    const auto it = porTom().constFind(chave(nota, modo));
    return it == porTom().constEnd() ? nullptr : &it.value();
}

const QVector<TabelaTonalidades::Linha> &TabelaTonalidades::Linhas()
{
    static const QVector<Linha> linhas = [] {
        QVector<Linha> l;
        for (const Tom &t : kMaiores)
            acrescenta(l, t, QLatin1Char('M'));
        for (const Tom &t : kMenores)
            acrescenta(l, t, QLatin1Char('m'));
        return l;
    }();
    return linhas;
}

const QStringList &TabelaTonalidades::Tons()
{
    static const QStringList tons = [] {
        QStringList t;
        for (const Tom &m : kMaiores)
            t << QString::fromLatin1(m.nome);
        for (const Tom &m : kMenores)
            t << QString::fromLatin1(m.nome) + QLatin1Char('m');
        return t;
    }();
    return tons;
}

bool TabelaTonalidades::ETom(const QString &tom) { return Tons().contains(tom); }

void TabelaTonalidades::StrToTom(const QString &tom, QString &nota, QChar &maiorMenor)
{
    // The last character is dropped as the minor sign, so an "m" may only stand at the end of tom.
    if (tom.contains(QLatin1Char('m'))) {
        nota = tom.left(tom.size() - 1);
        maiorMenor = QLatin1Char('m');
    } else {
        nota = tom;
        maiorMenor = QLatin1Char('M');
    }
}

int TabelaTonalidades::Grau(const QString &tom, const QString &nota)
{
    const QVector<Linha> *linhas = LinhasDoTom(tom);
    // An empty note must stop here, or it would match the first row without an alternative.
    if (!linhas || nota.isEmpty())
        return 0;
    for (const Linha &l : *linhas)
        if (l.Nota == nota)
            return l.NumNota;
    for (const Linha &l : *linhas)
        if (l.NotaAlternativa == nota)
            return l.NumNota;
    return 0;
}

QString TabelaTonalidades::Nota(const QString &tom, int grau)
{
    const QVector<Linha> *linhas = LinhasDoTom(tom);
    if (!linhas || grau < 1 || grau > 12)
        return {};
    // Degree 1 sits at index 0, so Nota("Em", 8) is "B".
    return linhas->at(grau - 1).Nota;
}

// Lists 17 spellings of 12 pitches, so an index here is not a semitone number.
const QStringList &TabelaTonalidades::Alturas()
{
    static const QStringList alturas = {
        QStringLiteral("C"),  QStringLiteral("C#"), QStringLiteral("Db"), QStringLiteral("D"),  QStringLiteral("D#"),
        QStringLiteral("Eb"), QStringLiteral("E"),  QStringLiteral("F"),  QStringLiteral("F#"), QStringLiteral("Gb"),
        QStringLiteral("G"),  QStringLiteral("G#"), QStringLiteral("Ab"), QStringLiteral("A"),  QStringLiteral("A#"),
        QStringLiteral("Bb"), QStringLiteral("B")};
    return alturas;
}
