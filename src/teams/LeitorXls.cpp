#include "teams/LeitorXls.h"

#include "teams/DocumentoComposto.h"
#include "teams/FormulasXls.h"

#include <QFile>

#include <freexl.h>

namespace {

// The value of a cell as freexl gives it; null for an empty cell and for a
// formula, whose result freexl does not read.
QVariant valorDoFreexl(const FreeXL_CellValue &celula)
{
    switch (celula.type) {
    case FREEXL_CELL_INT:
        return double(celula.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return celula.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(celula.value.text_value);
    default:
        return QVariant();
    }
}

} // namespace

// freexl follows the file's sector chains without a bound: a chain that
// loops would hold it for ever, so the file is checked first and only a
// sound one is handed to it.
LeitorDePlanilha::Leitura LeitorXls::Celula(const QString &caminho, int linha, int coluna) const
{
    QFile arquivo(caminho);
    if (linha < 1 || coluna < 1 || !arquivo.open(QIODevice::ReadOnly))
        return falha(caminho);
    const DocumentoComposto documento(arquivo.readAll());
    if (!documento.Valido())
        return falha(caminho);
    const void *handle = nullptr;
    if (freexl_open(QFile::encodeName(caminho).constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return falha(caminho);
    }
    Leitura leitura = falha(caminho);
    unsigned int linhas = 0;
    unsigned short colunas = 0;
    FreeXL_CellValue celula;
    if (freexl_select_active_worksheet(handle, 0) == FREEXL_OK
        && freexl_worksheet_dimensions(handle, &linhas, &colunas) == FREEXL_OK) {
        if (unsigned(linha) > linhas || unsigned(coluna) > colunas)
            leitura = foraDaPlanilha(caminho, linha, coluna);
        else if (freexl_get_cell_value(handle, unsigned(linha - 1), (unsigned short)(coluna - 1), &celula) == FREEXL_OK)
            leitura = {true, valorDoFreexl(celula), {}};
    }
    freexl_close(handle);
    if (leitura.ok && leitura.valor.isNull())
        if (const std::optional<QVariant> resultado
            = FormulasXls::Resultado(documento.Fluxo({QStringLiteral("Workbook"), QStringLiteral("Book")}), linha, coluna))
            leitura.valor = *resultado;
    return leitura;
}
