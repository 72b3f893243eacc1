/*
 * Picks the reader for a spreadsheet file and builds the failure results the format readers share.
 * ParaArquivo weighs the extension against the file's first bytes and hands the caller a reader it
 * owns, or null. The other functions fill a Leitura with ok false, no value and a Portuguese
 * message for the user.
 */
#include "teams/LeitorDePlanilha.h"

#include "teams/LeitorOds.h"
#include "teams/LeitorXls.h"
#include "teams/LeitorXlsx.h"

#include "mainwindow/backup/EntradaZipLimitada.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

// The file's first bytes tell a ZIP package from a compound document, so a
// workbook saved in one format under the other's name is still read.
std::unique_ptr<LeitorDePlanilha> LeitorDePlanilha::ParaArquivo(const QString &caminho)
{
    // Lower-cased, so "NOTAS.XLS" is matched like "notas.xls".
    const QString sufixo = QFileInfo(caminho).suffix().toLower();
    QFile arquivo(caminho);
    // A file that does not open leaves this empty; no signature matches then and the extension
    // alone decides.
    const QByteArray inicio = arquivo.open(QIODevice::ReadOnly) ? arquivo.read(8) : QByteArray();
    // The content counts only under a known extension: a .docx is a ZIP package too, yet it must
    // end in null.
    const bool conhecido = sufixo == QLatin1String("xlsx") || sufixo == QLatin1String("ods") || sufixo == QLatin1String("xls");
    // Both ZIP formats begin with the same four bytes, so the extension still has to tell .ods
    // from the rest; a ZIP named .xls goes to the .xlsx reader.
    if (conhecido && inicio.startsWith("PK\x03\x04"))
        return sufixo == QLatin1String("ods") ? std::unique_ptr<LeitorDePlanilha>(std::make_unique<LeitorOds>())
                                              : std::make_unique<LeitorXlsx>();
    if (conhecido && inicio == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return std::make_unique<LeitorXls>();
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

LeitorDePlanilha::Leitura LeitorDePlanilha::falha(const QString &caminho, const QXmlStreamReader &x)
{
    Leitura leitura = falha(caminho);
    // The reader's device must still exist here. The cast gives null for a device of another kind,
    // and the general message then stands alone.
    if (const auto *entrada = dynamic_cast<const EntradaZipLimitada *>(x.device()); entrada && entrada->PassouDoLimite())
        leitura.erro += QLatin1Char(' ') + entrada->errorString();
    return leitura;
}

// The path is put in last: a "%1" inside a file name would otherwise be taken for a place marker
// by the next arg().
LeitorDePlanilha::Leitura LeitorDePlanilha::foraDaPlanilha(const QString &caminho, int linha, int coluna)
{
    return {false, {}, QStringLiteral("A célula da linha %1, coluna %2 fica fora do que a planilha \"%3\" contém.")
                           .arg(linha)
                           .arg(coluna)
                           .arg(caminho)};
}

LeitorDePlanilha::Leitura LeitorDePlanilha::formulaSemResultado(const QString &caminho, int linha, int coluna)
{
    return {false, {}, QStringLiteral("A fórmula da célula da linha %1, coluna %2 da planilha \"%3\" foi gravada sem "
                                      "o seu resultado: abra a planilha, recalcule-a e salve-a.")
                           .arg(linha)
                           .arg(coluna)
                           .arg(caminho)};
}
