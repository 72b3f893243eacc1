#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QXmlStreamReader;

// Reads one cell of the first sheet of a spreadsheet file: the grade import
// needs nothing more. One reader per format, chosen by the file's extension.
// An empty cell inside the sheet reads as null; a cell outside what the
// sheet holds, or a formula saved without its result, is not read at all
// (a grade of 0 for it would be a grade nobody gave).
class LeitorDePlanilha
{
public:
    struct Leitura
    {
        bool ok = false;
        QVariant valor;  // a double, a text, or null for an empty cell
        QString erro;    // the Portuguese reason when not ok
    };

    virtual ~LeitorDePlanilha() = default;

    // `linha` and `coluna` count from 1 (A = 1).
    virtual Leitura Celula(const QString &caminho, int linha, int coluna) const = 0;

    // The reader of the file's format (.xlsx, .ods, .xls, by its content
    // where it tells); null for any other extension.
    static std::unique_ptr<LeitorDePlanilha> ParaArquivo(const QString &caminho);

protected:
    static Leitura falha(const QString &caminho);
    // A part that stopped being read: the reason, when it was its size.
    static Leitura falha(const QString &caminho, const QXmlStreamReader &x);
    static Leitura foraDaPlanilha(const QString &caminho, int linha, int coluna);
    static Leitura formulaSemResultado(const QString &caminho, int linha, int coluna);
};
