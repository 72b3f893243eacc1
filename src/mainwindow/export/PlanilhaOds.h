#pragma once

#include <QByteArray>
#include <QString>

class TabelaParaExportacao;

// An OpenDocument spreadsheet (.ods) with one sheet "SQL", written as its
// ZIP package: numbers as float cells, dates as date cells with a date
// style, texts as string cells, nulls as empty cells.
class PlanilhaOds
{
public:
    static bool Grava(const QString &path, const TabelaParaExportacao &tabela, QString *erro);
    // The sheet's content.xml.
    static QByteArray Conteudo(const TabelaParaExportacao &tabela);
};
