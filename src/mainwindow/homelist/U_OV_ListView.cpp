/*
 * Turns a result set into typed fields, and typed fields into list columns with a caption, pixel
 * width and alignment. CamposDoResultado takes declared fields where the names match and guesses
 * the others by feeding their values to one Palpite per column; CampoDeclarado derives a field
 * from the schema instead. The display width, counted in characters, is what
 * CarregaTitulosListView turns into pixels. The guess reads bytes where it can, and those
 * shortcuts must agree with the QString path.
 */
#include "mainwindow/homelist/U_OV_ListView.h"

#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "core/schema/SchemaReference.h"

#include <QRegularExpression>

#include <algorithm>

namespace U_OV_ListView {

QVector<Coluna> CarregaTitulosListView(const QVector<ListField> &fields, int fontSize,
                                       int listWidth)
{
    QVector<Coluna> colunas;
    colunas.reserve(fields.size());
    const int limite = int(0.7 * listWidth);
    for (const ListField &f : fields) {
        // A width of 255, the cap Palpite puts on long texts, counts as 10 characters; otherwise
        // the caption must fit too. At font size 8 a 30-character field takes 30 * 8 / 2 + 20 =
        // 140 pixels, and in a 600-pixel list no column exceeds 420.
        const int w = f.displayWidth == 255 ? 10 : std::max(f.displayWidth, int(f.name.size()));
        int largura = w * fontSize / 2 + 20;
        if (largura >= limite)
            largura = limite;
        Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
        if (f.type == ListField::Type::Integer)
            alinhamento = Qt::AlignRight | Qt::AlignVCenter;
        else if (f.type == ListField::Type::String && f.displayWidth < 3)
            alinhamento = Qt::AlignHCenter | Qt::AlignVCenter;
        colunas.append({f.name, largura, alinhamento});
    }
    return colunas;
}

namespace {

bool ehData(const QString &s)
{
    // Checks the shape only, so a month 99 passes. Static, so the pattern is compiled once.
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    return re.match(s).hasMatch();
}

// The same test on the bytes of a plain ASCII text (no line break); any
// other text goes through the pattern.
bool ehData(QByteArrayView utf8)
{
    static constexpr char forma[] = "dddd-dd-dd dd:dd:dd";
    if (utf8.size() != qsizetype(sizeof forma - 1))
        return false;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (forma[i] == 'd' ? (c < '0' || c > '9') : c != forma[i])
            return false;
    }
    return true;
}

bool ascii(QByteArrayView utf8)
{
    // Line breaks are excluded because the pattern's $ accepts one at the end while the byte test
    // demands exactly 19 characters; such a text is left to the pattern.
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80 && c != '\n'; });
}

// The number of UTF-16 units of valid UTF-8: one for each character, two
// for those beyond the basic plane (a four-byte sequence).
int unidades(QByteArrayView utf8)
{
    // Continuation bytes (10xxxxxx) add nothing. An "é" takes two bytes and counts 1, an emoji of
    // four bytes counts 2, as QString::size would tell.
    int n = 0;
    for (const char c : utf8)
        n += (uchar(c) & 0xC0) != 0x80 ? 1 + (uchar(c) >= 0xF0) : 0;
    return n;
}

int digitos(qint64 v)
{
    // The minus sign takes a place: -45 gives 3. The negation is done unsigned because the lowest
    // qint64 has no positive counterpart.
    int n = v < 0 ? 2 : 1;
    for (quint64 resto = v < 0 ? 0 - quint64(v) : quint64(v); resto >= 10; resto /= 10)
        ++n;
    return n;
}

// The type of a column, judged from its values: every value is counted once
// as its text would show it, without making that text when the bytes tell.
class Palpite
{
public:
    void conta(const JetRecordset &rows, int r, int c)
    {
        switch (rows.kind(r, c)) {
        case JetRecordset::Kind::Null:
            return;
        case JetRecordset::Kind::Integer:
            algum = true;
            data = false;
            maior = std::max(maior, digitos(rows.value(r, c).toLongLong()));
            return;
        case JetRecordset::Kind::Date:
            // A readable date rules out whole numbers but leaves the date guess and the width
            // alone. One that cannot be read is judged as text.
            if (StoredDate::parseDate(rows.bytes(r, c)).isValid()) {
                algum = true;
                inteiro = false;
                return;
            }
            [[fallthrough]];
        case JetRecordset::Kind::Text:
            contaTexto(rows.bytes(r, c));
            return;
        default:
            contaValor(rows.value(r, c));
            return;
        }
    }

    // A column with nothing but nulls becomes a text column of width 0. Whole numbers mixed with
    // dates or fractions clear both guesses and give text, or a memo beyond 255 units.
    ListField campo(const QString &nome) const
    {
        ListField f{nome, ListField::Type::Other, 0};
        if (!algum)
            f.type = ListField::Type::String;
        else if (inteiro)
            f.type = ListField::Type::Integer;
        else if (data)
            f.type = ListField::Type::Date;
        else
            f.type = maior > 255 ? ListField::Type::Memo : ListField::Type::String;
        f.displayWidth = f.type == ListField::Type::Date ? 10 : std::min(maior, 255);
        return f;
    }

private:
    void contaTexto(QByteArrayView utf8)
    {
        const bool simples = ascii(utf8);
        // unidades needs valid UTF-8, so broken bytes are decoded first and the resulting string
        // is counted.
        if (!simples && !utf8.isValidUtf8())
            return contaValor(QString::fromUtf8(utf8));
        // An empty text is a value too: it ends both the number and the date guess.
        algum = true;
        inteiro = false;
        data = data && (simples ? ehData(utf8) : ehData(QString::fromUtf8(utf8)));
        maior = std::max(maior, simples ? int(utf8.size()) : unidades(utf8));
    }

    void contaValor(const QVariant &v)
    {
        if (v.isNull())
            return;
        algum = true;
        const auto id = v.typeId();
        const bool numero = id == QMetaType::Int || id == QMetaType::LongLong;
        inteiro = inteiro && numero;
        // The layer gives a date column as dates; older text may still hold them as text.
        if (id == QMetaType::QDateTime || id == QMetaType::QDate)
            return;
        const QString s = v.toString();
        data = data && !numero && ehData(s);
        maior = std::max(maior, int(s.size()));
    }

    // inteiro and data start true and can only be cleared; algum keeps a column without values
    // from passing as whole numbers.
    bool inteiro = true, data = true, algum = false;
    int maior = 0;
};

} // namespace

QVector<ListField> CamposDoResultado(const JetRecordset &rows, const QVector<ListField> &declarados)
{
    const int colunas = int(rows.columns().size());
    // The pointers refer into declarados, which outlives them here. The first declaration with a
    // matching name wins, and one that names no column is ignored.
    QVector<const ListField *> declarado(colunas, nullptr);
    QVector<int> adivinhar;
    for (int c = 0; c < colunas; ++c) {
        const auto it = std::find_if(declarados.begin(), declarados.end(), [&](const ListField &d) {
            return d.name.compare(rows.columns().at(c), Qt::CaseInsensitive) == 0;
        });
        if (it != declarados.end())
            declarado[c] = &*it;
        else
            adivinhar.append(c);
    }
    // Row after row, as the result lies in memory.
    QVector<Palpite> palpites(colunas);
    for (int r = 0; r < rows.RecordCount(); ++r)
        for (const int c : adivinhar)
            palpites[c].conta(rows, r, c);
    QVector<ListField> fields;
    // One field per result column, in the same order, as HomeListModel needs when it uses one
    // index for both.
    for (int c = 0; c < colunas; ++c)
        fields.append(declarado.at(c) ? *declarado.at(c) : palpites.at(c).campo(rows.columns().at(c)));
    return fields;
}

ListField CampoDeclarado(const QString &caption, const ReferenceColumn &column)
{
    // Types not listed become Other, which CarregaTitulosListView aligns left.
    switch (column.type) {
    case JetType::AutoIncrement:
    case JetType::Integer:
    case JetType::SmallInt:
        return {caption, ListField::Type::Integer, 10};
    case JetType::DateTime:
        return {caption, ListField::Type::Date, 10};
    case JetType::Memo:
        return {caption, ListField::Type::Memo, 0};
    case JetType::Text:
        return {caption, ListField::Type::String, column.width};
    default:
        return {caption, ListField::Type::Other, 15};
    }
}

} // namespace U_OV_ListView
