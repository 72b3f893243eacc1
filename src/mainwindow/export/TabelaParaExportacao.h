#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class JetRecordset;
class QAbstractItemModel;

// What a spreadsheet export writes: the chosen fields' titles and, one row a
// record, their values with their own types (numbers, dates, texts, nulls).
class TabelaParaExportacao
{
public:
    QStringList titulos;
    QList<QVector<QVariant>> linhas;

    // The fields of a query result, in its order, that the list names.
    static TabelaParaExportacao DoResultado(const JetRecordset &resultado, const QStringList &campos,
                                            const QDate &hoje);
    // The columns of a grid's model (titles from its header, values from
    // its edit role so that they keep their types).
    static TabelaParaExportacao DoModelo(const QAbstractItemModel &model, const QStringList &campos,
                                         const QDate &hoje);
    // The field names of a grid's model or a result, for the field dialog.
    static QStringList CamposDoModelo(const QAbstractItemModel &model);

private:
    // A field "Idade" right after "Data Nasc" is the age on the day of the
    // export when the birth date is known.
    static void aplicaIdade(TabelaParaExportacao &tabela, const QStringList &todos, const QList<int> &escolhidos,
                            const QList<QVector<QVariant>> &origem, const QDate &hoje);
};
