#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Small spreadsheet files made by the tests: the few parts of an .xlsx or an
// .ods that the readers look at, and parts that inflate to far more than
// their archive holds (a piece repeated many times, deflated as it streams).
class PlanilhaDeTeste
{
public:
    struct Parte
    {
        QString nome;
        QByteArray inicio;
        QByteArray repetido = {};
        qint64 vezes = 0;
        QByteArray fim = {};
    };

    static bool EscreveZip(const QString &caminho, const QList<Parte> &partes);
    // An .xlsx whose first sheet is `folha` (the XML of <sheetData> and what
    // surrounds it inside <worksheet>), with shared strings where given.
    static bool EscreveXlsx(const QString &caminho, const Parte &folha, const QByteArray &textos = {});
    // An .ods whose first table holds `tabela` (the XML inside <table:table>).
    static bool EscreveOds(const QString &caminho, const Parte &tabela);
};
