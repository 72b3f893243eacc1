#include "teams/LeitorDePlanilha.h"

#include "teams/LeitorOds.h"
#include "teams/LeitorXls.h"
#include "teams/LeitorXlsx.h"

#include <QFileInfo>

std::unique_ptr<LeitorDePlanilha> LeitorDePlanilha::ParaArquivo(const QString &caminho)
{
    const QString sufixo = QFileInfo(caminho).suffix().toLower();
    if (sufixo == QLatin1String("xlsx"))
        return std::make_unique<LeitorXlsx>();
    if (sufixo == QLatin1String("ods"))
        return std::make_unique<LeitorOds>();
    if (sufixo == QLatin1String("xls"))
        return std::make_unique<LeitorXls>();
    return nullptr;
}

LeitorDePlanilha::Leitura LeitorDePlanilha::falha(const QString &caminho)
{
    return {false, {}, QStringLiteral("Não foi possível ler a planilha \"%1\".").arg(caminho)};
}
