#pragma once

#include "teams/LeitorDePlanilha.h"

#include <QStringView>

class EntradasZip;
class QXmlStreamReader;

// An Office Open XML workbook (.xlsx): the first sheet of the workbook, its
// cells by reference ("B3"), texts from the shared-strings part.
class LeitorXlsx : public LeitorDePlanilha
{
public:
    Leitura Celula(const QString &caminho, int linha, int coluna) const override;

    // "A1" of (1, 1), "AB12" of (12, 28).
    static QString Referencia(int linha, int coluna);
    // The other way; false for what is no cell reference.
    static bool Posicao(QStringView referencia, int &linha, int &coluna);

private:
    // The value of the <c> element the reader stands on.
    static Leitura valorDaCelula(QXmlStreamReader &x, const EntradasZip &zip, const QString &caminho, int linha,
                                 int coluna);
};
