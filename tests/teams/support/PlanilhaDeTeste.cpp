/*
 * Writes minimal XLSX and ODS spreadsheets for tests. EscreveXlsx and EscreveOds wrap the caller's
 * rows in the required XML and pass the parts to EscreveZip, which gives libzip a callback for
 * each part. The callback computes the bytes on demand from a start, a repeated block and an end,
 * so a very large sheet never has to be held in memory.
 */
#include "PlanilhaDeTeste.h"

#include <QFile>

#include <zip.h>

#include <algorithm>

namespace {

// The bytes of one part, produced as libzip asks for them.
struct Fonte
{
    PlanilhaDeTeste::Parte parte;
    qint64 posicao = 0;

    qint64 tamanho() const
    {
        return parte.inicio.size() + parte.repetido.size() * parte.vezes + parte.fim.size();
    }

    // Maps an offset to its byte without building the text. With a start of 2 bytes, a block of 3
    // repeated 3 times and an end of 1, the size is 12: offset 7 becomes 5 and gives block byte 5
    // % 3 = 2, while offset 11 becomes 9 and gives end byte 0. An empty block makes repetidos 0,
    // so the modulo is never reached.
    char byte(qint64 at) const
    {
        if (at < parte.inicio.size())
            return parte.inicio.at(at);
        at -= parte.inicio.size();
        const qint64 repetidos = parte.repetido.size() * parte.vezes;
        if (at < repetidos)
            return parte.repetido.at(at % parte.repetido.size());
        return parte.fim.at(at - repetidos);
    }
};

zip_int64_t produz(void *estado, void *dados, zip_uint64_t tamanho, zip_source_cmd_t comando)
{
    auto *fonte = static_cast<Fonte *>(estado);
    switch (comando) {
    case ZIP_SOURCE_OPEN:
        // Rewinds, so that the part can be read again from its start if libzip reopens it.
        fonte->posicao = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        auto *saida = static_cast<char *>(dados);
        // Hands out at most what is left: 12 bytes read through an 8-byte buffer give 8, then 4,
        // then 0, which signals the end.
        const qint64 n = std::min<qint64>(qint64(tamanho), fonte->tamanho() - fonte->posicao);
        for (qint64 i = 0; i < n; ++i)
            saida[i] = fonte->byte(fonte->posicao + i);
        fonte->posicao += n;
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *st = static_cast<zip_stat_t *>(dados);
        zip_stat_init(st);
        st->size = zip_uint64_t(fonte->tamanho());
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_FREE:
        // The state belongs to the source, so libzip's free command is where it is released.
        delete fonte;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_FREE, ZIP_SOURCE_ERROR, -1);
    default:
        return 0;
    }
}

} // namespace

bool PlanilhaDeTeste::EscreveZip(const QString &caminho, const QList<Parte> &partes)
{
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z)
        return false;
    for (const Parte &parte : partes) {
        // Allocated on the heap because libzip reads the data only in zip_close, after this loop
        // iteration has ended.
        zip_source_t *fonte = zip_source_function(z, produz, new Fonte{parte});
        if (!fonte || zip_file_add(z, parte.nome.toUtf8().constData(), fonte, ZIP_FL_OVERWRITE) < 0) {
            // A successful zip_file_add hands the source to the archive; after a failed one it
            // still belongs to this function. zip_discard then drops the archive without writing
            // it.
            zip_source_free(fonte);
            zip_discard(z);
            return false;
        }
        // The entry just added is the last one, so the second part has index 2 - 1 = 1; this
        // relies on part names being distinct. Level 1 favours speed over size.
        zip_set_file_compression(z, zip_uint64_t(zip_get_num_entries(z, 0) - 1), ZIP_CM_DEFLATE, 1);
    }
    // The parts are generated, compressed and written here, so a write error shows up only in this
    // result.
    return zip_close(z) == 0;
}

bool PlanilhaDeTeste::EscreveXlsx(const QString &caminho, const Parte &folha, const QByteArray &textos)
{
    // Works on a copy because the name and both ends change; any name set by the caller is
    // replaced. The caller's XML must supply everything inside the worksheet element.
    Parte sheet = folha;
    sheet.nome = QStringLiteral("xl/worksheets/sheet1.xml");
    sheet.inicio.prepend("<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
                         "spreadsheetml/2006/main\">");
    sheet.fim.append("</worksheet>");
    QList<Parte> partes{
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
         "<sheet name=\"Notas\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        sheet};
    // The shared strings part is written only when there are texts, so sheets without them also
    // cover a workbook that lacks it.
    if (!textos.isEmpty())
        partes.append({QStringLiteral("xl/sharedStrings.xml"),
                       "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                           + textos + "</sst>"});
    return EscreveZip(caminho, partes);
}

bool PlanilhaDeTeste::EscreveOds(const QString &caminho, const Parte &tabela)
{
    // The caller supplies only the content of the table element; the repeated block stays
    // untouched between the extended start and end.
    Parte content = tabela;
    content.nome = QStringLiteral("content.xml");
    content.inicio.prepend("<?xml version=\"1.0\"?><office:document-content "
                           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                           "<office:spreadsheet><table:table table:name=\"Notas\">");
    content.fim.append("</table:table></office:spreadsheet></office:body></office:document-content>");
    return EscreveZip(caminho, {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"}, content});
}
