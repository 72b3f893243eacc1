#include "mainwindow/homelist/U_OV_ListView.h"

#include "core/db/JetRecordset.h"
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
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    return re.match(s).hasMatch();
}

ListField adivinha(const JetRecordset &rows, int c)
{
    ListField f{rows.columns().at(c), ListField::Type::Other, 0};
    bool inteiro = true, data = true, algum = false;
    int maior = 0;
    for (const auto &row : rows.rows()) {
        const QVariant &v = row.at(c);
        if (v.isNull())
            continue;
        algum = true;
        const auto id = v.typeId();
        const bool numero = id == QMetaType::Int || id == QMetaType::LongLong;
        inteiro = inteiro && numero;
        // The layer gives a date column as dates; older text may still hold them as text.
        if (id == QMetaType::QDateTime || id == QMetaType::QDate)
            continue;
        const QString s = id == QMetaType::QString ? *static_cast<const QString *>(v.constData()) : v.toString();
        data = data && !numero && ehData(s);
        maior = std::max(maior, int(s.size()));
    }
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

} // namespace

QVector<ListField> CamposDoResultado(const JetRecordset &rows, const QVector<ListField> &declarados)
{
    QVector<ListField> fields;
    for (int c = 0; c < rows.columns().size(); ++c) {
        const auto it = std::find_if(declarados.begin(), declarados.end(), [&](const ListField &d) {
            return d.name.compare(rows.columns().at(c), Qt::CaseInsensitive) == 0;
        });
        fields.append(it != declarados.end() ? *it : adivinha(rows, c));
    }
    return fields;
}

ListField CampoDeclarado(const QString &caption, const ReferenceColumn &column)
{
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
