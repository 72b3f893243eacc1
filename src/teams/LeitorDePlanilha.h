#pragma once

#include <QString>
#include <QVariant>

#include <memory>

// Reads one cell of the first sheet of a spreadsheet file: the grade import
// needs nothing more. One reader per format, chosen by the file's extension.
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

    // The reader of the file's format (.xlsx, .ods, .xls); null for any other.
    static std::unique_ptr<LeitorDePlanilha> ParaArquivo(const QString &caminho);

protected:
    static Leitura falha(const QString &caminho);
};
