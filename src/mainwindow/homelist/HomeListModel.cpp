/*
 * Holds one result set or one plain string list and serves it to Qt's views as a read-only table.
 * Filling replaces the whole content inside a model reset; m_ordem then maps each list row to a
 * dataset row, so filtering and sorting work on that vector and leave m_rows untouched. Cells
 * become text, typed values or picture indexes only when they are asked for. Public methods take
 * list rows while the private cell readers take dataset rows, so an index must go through m_ordem
 * exactly once. In manual mode m_manual supplies the rows and m_ordem stays empty.
 */
#include "mainwindow/homelist/HomeListModel.h"

#include "core/db/StoredDate.h"
#include "core/helpers/ChavesDeOrdem.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "mainwindow/peopletree/PersonIcons.h"
#include "core/services/MessageService.h"
#include "mainwindow/icons/IconRegistry.h"

#include <QLocale>

#include <algorithm>

HomeListModel::HomeListModel(MessageService &messages, QObject *parent)
    : QAbstractTableModel(parent), m_messages(messages)
{
}

void HomeListModel::Preenche(const QString &titulo, JetRecordset rows, QVector<ListField> fields,
                             int icone, const std::function<bool(const JetRecordset &, int)> &filtro)
{
    carrega(titulo, std::move(rows), std::move(fields), icone, filtro, true);
}

// Shared by Preenche and Limpa. consultou tells them apart: a statement that gives no rows is
// titled "Title (0)", a cleared list shows its title alone.
void HomeListModel::carrega(const QString &titulo, JetRecordset rows, QVector<ListField> fields, int icone,
                            const std::function<bool(const JetRecordset &, int)> &filtro, bool consultou)
{
    beginResetModel();
    m_consultou = consultou;
    m_titulo = titulo;
    m_comandoSQL.clear();
    m_icone = icone;
    m_listaManual = false;
    m_manual.clear();
    // The rows must be in place before the lookups below, which search m_rows. The cell readers
    // treat a negative index as a column the result lacks.
    m_rows = std::move(rows);
    m_colunasDoIcone = {m_rows.columnIndex(QStringLiteral("Tipo")), m_rows.columnIndex(QStringLiteral("CodVinculo")),
                        m_rows.columnIndex(QStringLiteral("Data Falec")), m_rows.columnIndex(QStringLiteral("Sexo"))};
    m_indiceNascimento = m_rows.columnIndex(m_colunaNascimento);
    m_fields = std::move(fields);
    m_ordem.clear();
    m_ordem.reserve(m_rows.RecordCount());
    // The filter gets dataset row numbers and the new rows, since m_rows is already replaced. With
    // rows 0 to 3 and a filter that refuses 1, m_ordem becomes {0, 2, 3} and list row 1 reads
    // dataset row 2.
    for (int r = 0; r < m_rows.RecordCount(); ++r)
        if (!filtro || filtro(m_rows, r))
            m_ordem.append(r);
    recalculaColunas();
    endResetModel();
}

void HomeListModel::PreencheManual(const QString &titulo, const QString &coluna, int largura,
                                   const QStringList &itens, int icone)
{
    beginResetModel();
    m_titulo = titulo;
    m_icone = icone;
    m_listaManual = true;
    m_consultou = true;
    m_comandoSQL.clear();
    m_rows = JetRecordset();
    m_fields = {{coluna, ListField::Type::String, 0}};
    // The width is the caller's and is not computed from the field, which is why SetGeometria
    // skips the recalculation for a manual list.
    m_colunas = {{coluna, largura, Qt::AlignLeft | Qt::AlignVCenter}};
    m_manual = itens;
    m_ordem.clear();
    endResetModel();
}

void HomeListModel::Limpa(const QString &titulo)
{
    carrega(titulo, JetRecordset(), {}, 0, {}, false);
}

QString HomeListModel::TituloComContagem() const
{
    if (!m_consultou)
        return m_titulo;
    return m_titulo + QStringLiteral(" (") + QString::number(rowCount()) + QStringLiteral(")");
}

void HomeListModel::SetGeometria(int fontSize, int listWidth)
{
    m_fontSize = fontSize;
    m_listWidth = listWidth;
    if (!m_listaManual)
        recalculaColunas();
}

void HomeListModel::recalculaColunas()
{
    m_colunas = U_OV_ListView::CarregaTitulosListView(m_fields, m_fontSize, m_listWidth);
}

void HomeListModel::SetColunaNascimento(const QString &nome)
{
    m_colunaNascimento = nome;
    // Looked up again for the rows already loaded; carrega does it for later ones, so the name may
    // be set before or after filling.
    m_indiceNascimento = m_rows.columnIndex(nome);
}

bool HomeListModel::textual(int rowIndex, int column) const
{
    const JetRecordset::Kind kind = m_rows.kind(rowIndex, column);
    return kind == JetRecordset::Kind::Text || kind == JetRecordset::Kind::Date;
}

QDate HomeListModel::dataDaCelula(int rowIndex, int column) const
{
    if (textual(rowIndex, column))
        return StoredDate::parseDate(m_rows.bytes(rowIndex, column));
    return StoredDate::wallClock(m_rows.value(rowIndex, column)).date();
}

QString HomeListModel::textoDeData(int rowIndex, int column) const
{
    QString texto;
    if (textual(rowIndex, column)) {
        texto = StoredDate::displayText(m_rows.bytes(rowIndex, column));
    } else {
        const QDateTime dt = StoredDate::wallClock(m_rows.value(rowIndex, column));
        if (dt.isValid())
            texto = StoredDate::displayText(dt);
    }
    // A null string, as opposed to an empty one, means that no date text was made, for instance
    // from an invalid date-time. The cell's own value is then shown as it is.
    return texto.isNull() ? m_rows.value(rowIndex, column).toString() : texto;
}

bool HomeListModel::preenchida(int rowIndex, int column) const
{
    if (column < 0)
        return false;
    switch (m_rows.kind(rowIndex, column)) {
    case JetRecordset::Kind::Null:
        return false;
    case JetRecordset::Kind::Integer:
    case JetRecordset::Kind::Float:
        return true;
    // A date-time counts as filled without being formatted; other variants are judged by their
    // text. Numbers, handled above, count even when zero.
    case JetRecordset::Kind::Variant: {
        const QVariant v = m_rows.value(rowIndex, column);
        return !v.isNull() && (v.typeId() == QMetaType::QDateTime || !v.toString().isEmpty());
    }
    default:
        return !m_rows.bytes(rowIndex, column).isEmpty();
    }
}

QAnyStringView HomeListModel::texto(int rowIndex, int column, QString &feito) const
{
    // The view points into m_rows or into feito, so the caller must keep feito alive while using
    // it and must not refill the model meanwhile.
    if (column >= 0 && m_rows.kind(rowIndex, column) == JetRecordset::Kind::Text)
        return QUtf8StringView(m_rows.bytes(rowIndex, column));
    feito = valor(rowIndex, column);
    return feito;
}

QString HomeListModel::valor(int rowIndex, int column) const
{
    return column < 0 ? QString() : m_rows.text(rowIndex, column);
}

QString HomeListModel::textoDoCampo(int rowIndex, int column) const
{
    // One index serves both m_fields and the columns of m_rows, so the fields must be given in the
    // result's column order.
    const ListField &f = m_fields.at(column);
    if (f.type == ListField::Type::Memo)
        return QStringLiteral("(Memo)");
    // The age is worked out from the birth column and m_hoje, whatever the cell itself holds. The
    // first column is left out and is read like an ordinary field even under this name. Without a
    // birth column or a valid date the text is empty.
    if (column > 0 && f.name == QLatin1String("Idade")) {
        const QDate nascimento = m_indiceNascimento < 0 ? QDate() : dataDaCelula(rowIndex, m_indiceNascimento);
        return nascimento.isValid()
                   ? QString::number(U_OV_VarConversion::IdadeN(nascimento, m_hoje))
                   : QString();
    }
    if (f.type != ListField::Type::Date)
        return m_rows.text(rowIndex, column);
    return textoDeData(rowIndex, column);
}

QString HomeListModel::Texto(int row, int column) const
{
    if (m_listaManual)
        return column == 0 ? m_manual.value(row) : QString();
    return textoDoCampo(m_ordem.at(row), column);
}

// What the spreadsheet export writes: numbers and dates keep their types,
// the age is a number, a memo shows as the list shows it.
QVariant HomeListModel::Valor(int row, int column) const
{
    if (m_listaManual)
        return Texto(row, column);
    const ListField &f = m_fields.at(column);
    if (f.type == ListField::Type::Memo || (column > 0 && f.name == QLatin1String("Idade"))) {
        const QString text = Texto(row, column);
        bool number = false;
        // A computed age "42" becomes the integer 42, "(Memo)" fails the conversion and stays
        // text, and an unknown age becomes a null variant.
        const int value = text.toInt(&number);
        return number ? QVariant(value) : text.isEmpty() ? QVariant() : QVariant(text);
    }
    return m_rows.value(m_ordem.at(row), column);
}

int HomeListModel::Imagem(int row) const
{
    // A non-negative m_icone is one picture for the whole list; a negative one asks for a choice
    // row by row.
    if (m_icone >= 0 || m_listaManual)
        return m_icone;
    const int r = m_ordem.at(row);
    const ColunasDoIcone &c = m_colunasDoIcone;
    // Read from the cells' bytes: every row of a list of every person is drawn.
    QString tipo, sexo;
    // Without a Tipo column texto gives an empty view, which differs from the literal, so the row
    // takes this branch.
    if (texto(r, c.tipo, tipo) != QUtf8StringView(u8"Física"))
        return PersonIcons::RetornaIconePessoaJuridica(valor(r, c.vinculo));
    const int imagem = PersonIcons::IconePessoaFisica(texto(r, c.sexo, sexo), preenchida(r, c.falecimento));
    // IconRegistry draws a folder for index 0, so a 0 from PersonIcons is turned into -1, for
    // which the registry has no built-in picture.
    return imagem == 0 ? -1 : imagem;
}

bool HomeListModel::Ordena(int column)
{
    if (m_listaManual || column < 0 || column >= m_fields.size())
        return false;
    const ListField &f = m_fields.at(column);
    if (f.type == ListField::Type::Memo) {
        m_messages.ShowMessage(QStringLiteral("Você não pode ordenar por um campo memo."));
        return false;
    }
    // Must be worked out before m_campoOrdenado changes. Three clicks on Nome give ascending,
    // descending, ascending; a click on another field starts ascending again.
    m_descendente = f.name == m_campoOrdenado && !m_descendente;
    m_campoOrdenado = f.name;

    const bool numerico = f.type == ListField::Type::Integer;
    // Each value and each text's sort key made once, not at every comparison.
    QVector<QVariant> valores(m_rows.RecordCount());
    QStringList textos(valores.size());
    // Both vectors are indexed by dataset row, the numbers that m_ordem holds and the comparator
    // receives; rows filtered out keep empty entries.
    for (const int r : std::as_const(m_ordem)) {
        valores[r] = m_rows.value(r, column);
        textos[r] = numerico ? QString() : valores[r].toString();
    }
    const ChavesDeOrdem chaves(textos);
    auto menor = [&](int a, int b) {
        const QVariant &va = valores.at(a);
        const QVariant &vb = valores.at(b);
        // A null sorts before any value and two nulls are equal, so nulls come first when
        // ascending and last when descending.
        if (va.isNull() || vb.isNull())
            return va.isNull() && !vb.isNull();
        if (numerico)
            return va.toLongLong() < vb.toLongLong();
        return chaves.Compara(a, b) < 0;
    };
    beginResetModel();
    // Descending swaps the arguments instead of negating the result: a negated test would call
    // equal rows smaller than each other, which std::stable_sort does not allow. Rows with equal
    // keys keep their previous order, so sorting by Nome and then by Cidade leaves the names in
    // order within each city.
    std::stable_sort(m_ordem.begin(), m_ordem.end(), [&](int a, int b) {
        return m_descendente ? menor(b, a) : menor(a, b);
    });
    endResetModel();
    return true;
}

int HomeListModel::rowCount(const QModelIndex &parent) const
{
    // Qt asks for the children of a cell through a valid parent; a table has none.
    if (parent.isValid())
        return 0;
    return m_listaManual ? int(m_manual.size()) : int(m_ordem.size());
}

int HomeListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_colunas.size());
}

QVariant HomeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Texto(index.row(), index.column());
    case Qt::EditRole:
        return Valor(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_colunas.at(index.column()).alignment);
    case ImageRole:
        return index.column() == 0 ? QVariant(Imagem(index.row())) : QVariant();
    case Qt::DecorationRole:
        if (index.column() != 0 || !m_icones)
            return {};
        return m_icones->Icone(Imagem(index.row()));
    default:
        return {};
    }
}

QVariant HomeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_colunas.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_colunas.at(section).caption;
    if (role == WidthRole)
        return m_colunas.at(section).width;
    return {};
}
