/*
 * Builds the table an export writes, from a query result or from a grid's model. Both entry points
 * turn their source into full rows, let monta keep the chosen columns in source order, then call
 * aplicaIdade to recompute ages. The list escolhidos links the two steps: position k of an
 * exported row comes from source column escolhidos[k], so an age can use a date column that was
 * not chosen.
 */
#include "mainwindow/export/TabelaParaExportacao.h"

#include "core/db/JetRecordset.h"
#include "core/helpers/U_OV_VarConversion.h"

#include <QAbstractItemModel>
#include <QDateTime>

namespace {

QDate dataDe(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // An invalid date for other types, a date held as text included, makes aplicaIdade leave the
    // copied age as it was.
    return {};
}

TabelaParaExportacao monta(const QStringList &todos, const QList<QVector<QVariant>> &origem,
                           const QStringList &campos, QList<int> &escolhidos)
{
    TabelaParaExportacao tabela;
    for (int c = 0; c < todos.size(); ++c)
        if (campos.contains(todos.at(c))) {
            escolhidos << c;
            tabela.titulos << todos.at(c);
        }
    for (const QVector<QVariant> &row : origem) {
        QVector<QVariant> out;
        out.reserve(escolhidos.size());
        // value() gives a null QVariant when a row is shorter than the column list, so each
        // exported row has one entry per title.
        for (int c : escolhidos)
            out << row.value(c);
        tabela.linhas << out;
    }
    return tabela;
}

} // namespace

void TabelaParaExportacao::aplicaIdade(TabelaParaExportacao &tabela, const QStringList &todos,
                                       const QList<int> &escolhidos, const QList<QVector<QVariant>> &origem,
                                       const QDate &hoje)
{
    for (int k = 0; k < escolhidos.size(); ++k) {
        // With the columns Nome, Data Nasc, Idade and only Nome and Idade chosen, escolhidos is
        // {0, 2}: k = 1 gives c = 2, and the date is read from source column 1.
        const int c = escolhidos.at(k);
        // The age follows the date it is counted from: a birth, or an organisation's foundation.
        if (todos.at(c) != QLatin1String("Idade") || c == 0
            || (todos.at(c - 1) != QLatin1String("Data Nasc") && todos.at(c - 1) != QStringLiteral("Fundação")))
            continue;
        for (int r = 0; r < origem.size(); ++r) {
            const QDate nascimento = dataDe(origem.at(r).value(c - 1));
            if (nascimento.isValid())
                tabela.linhas[r][k] = U_OV_VarConversion::IdadeN(nascimento, hoje);
        }
    }
}

TabelaParaExportacao TabelaParaExportacao::DoResultado(const JetRecordset &resultado, const QStringList &campos,
                                                       const QDate &hoje)
{
    QList<QVector<QVariant>> rows(resultado.rows().cbegin(), resultado.rows().cend());
    QList<int> escolhidos;
    TabelaParaExportacao tabela = monta(resultado.columns(), rows, campos, escolhidos);
    aplicaIdade(tabela, resultado.columns(), escolhidos, rows, hoje);
    return tabela;
}

QStringList TabelaParaExportacao::CamposDoModelo(const QAbstractItemModel &model)
{
    QStringList names;
    for (int c = 0; c < model.columnCount(); ++c)
        names << model.headerData(c, Qt::Horizontal).toString();
    return names;
}

TabelaParaExportacao TabelaParaExportacao::DoModelo(const QAbstractItemModel &model, const QStringList &campos,
                                                    const QDate &hoje)
{
    QList<QVector<QVariant>> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex index = model.index(r, c);
            const QVariant edit = model.data(index, Qt::EditRole);
            row << (edit.isValid() ? edit : model.data(index, Qt::DisplayRole));
        }
        rows << row;
    }
    const QStringList todos = CamposDoModelo(model);
    QList<int> escolhidos;
    TabelaParaExportacao tabela = monta(todos, rows, campos, escolhidos);
    aplicaIdade(tabela, todos, escolhidos, rows, hoje);
    return tabela;
}
