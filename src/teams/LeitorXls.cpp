#include "teams/LeitorXls.h"

#include "teams/FormulasXls.h"

#include <QFile>

#include <freexl.h>

LeitorDePlanilha::Leitura LeitorXls::Celula(const QString &caminho, int linha, int coluna) const
{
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
            leitura = {true, QVariant(), {}};
        else if (freexl_get_cell_value(handle, unsigned(linha - 1), (unsigned short)(coluna - 1), &celula) == FREEXL_OK) {
            switch (celula.type) {
            case FREEXL_CELL_INT:
                leitura = {true, double(celula.value.int_value), {}};
                break;
            case FREEXL_CELL_DOUBLE:
                leitura = {true, celula.value.double_value, {}};
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                leitura = {true, QString::fromUtf8(celula.value.text_value), {}};
                break;
            default:
                leitura = {true, QVariant(), {}};
            }
        }
    }
    freexl_close(handle);
    // freexl gives no formula results: a formula's cell reads as empty.
    if (leitura.ok && leitura.valor.isNull())
        if (const std::optional<QVariant> resultado = FormulasXls::Resultado(caminho, linha, coluna))
            leitura.valor = *resultado;
    return leitura;
}
