#pragma once

#include "teams/LeitorDePlanilha.h"

class QXmlStreamReader;

// An OpenDocument spreadsheet (.ods): the first table of content.xml, rows
// and cells counted with their repeat attributes.
class LeitorOds : public LeitorDePlanilha
{
public:
    Leitura Celula(const QString &caminho, int linha, int coluna) const override;

private:
    static Leitura valorDaCelula(QXmlStreamReader &x, const QString &caminho, int linha, int coluna);
};
