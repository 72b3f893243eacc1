/*
 * Writes a new zip archive through libzip and turns its failures into Portuguese messages. A
 * successful Abre comes first, then the entries are added, and Fecha writes the archive; until
 * then the entries are only registered in m_zip. Each failing step returns false and leaves a code
 * and a sentence in m_codigoErro and m_erro. An archive that was not closed with success is
 * dropped by Descarta, which the destructor and the next Abre call.
 */
#include "mainwindow/backup/ArquivoZip.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace {

// libzip's own texts are English: the user reads these instead.
QString motivo(int code)
{
    switch (code) {
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
        return QStringLiteral("o arquivo não pôde ser aberto");
    case ZIP_ER_READ:
        return QStringLiteral("erro de leitura");
    case ZIP_ER_WRITE:
        return QStringLiteral("erro de gravação (o disco pode estar cheio ou protegido contra gravação)");
    case ZIP_ER_TMPOPEN:
        return QStringLiteral("não foi possível criar o arquivo temporário na pasta escolhida");
    case ZIP_ER_RENAME:
    case ZIP_ER_REMOVE:
        return QStringLiteral("não foi possível substituir o arquivo existente");
    case ZIP_ER_MEMORY:
        return QStringLiteral("memória insuficiente");
    case ZIP_ER_CHANGED:
        return QStringLiteral("um arquivo foi alterado durante a compactação");
    default:
        // Codes without a sentence of their own keep their number, so the cause can still be
        // traced.
        return QStringLiteral("erro %1 da compactação").arg(code);
    }
}

// Carries the caller's function through libzip's untyped state pointer; it only points to it, so
// the function must outlive the callback's registration.
struct EstadoProgresso
{
    const std::function<void(double)> *callback;
};

void progressoZip(zip_t *, double fraction, void *state)
{
    const auto *estado = static_cast<EstadoProgresso *>(state);
    // An empty std::function is accepted and means no progress reports; calling it would throw.
    if (*estado->callback)
        (*estado->callback)(fraction);
}

} // namespace

ArquivoZip::~ArquivoZip()
{
    Descarta();
}

// These formats are already compressed, so deflating them again costs time for little gain. Only
// the last suffix counts, in any case: "fotos.tar.GZ" gives "gz" and is stored.
bool ArquivoZip::ArmazenaSemCompressao(const QString &fileName)
{
    static const QSet<QString> stored = {
        QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("z"),   QStringLiteral("zip"),
        QStringLiteral("zoo"), QStringLiteral("arc"), QStringLiteral("lzh"), QStringLiteral("arj"),
        QStringLiteral("taz"), QStringLiteral("tgz"), QStringLiteral("lha"), QStringLiteral("rar"),
        QStringLiteral("ace"), QStringLiteral("cab"), QStringLiteral("gz"),  QStringLiteral("gzip"),
        QStringLiteral("jar")};
    return stored.contains(QFileInfo(fileName).suffix().toLower());
}

bool ArquivoZip::Abre(const QString &path)
{
    // Drops an archive still open from an earlier call, whose handle would otherwise leak when
    // m_zip is overwritten.
    Descarta();
    m_erro.clear();
    m_codigoErro = 0;
    int error = 0;
    // ZIP_TRUNCATE ignores what an existing file holds, so the archive starts empty instead of
    // growing.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!m_zip) {
        m_codigoErro = error;
        m_erro = QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(path, motivo(error));
        return false;
    }
    return true;
}

bool ArquivoZip::AdicionaArquivo(const QString &arquivo, const QString &entrada)
{
    const QString contexto = QStringLiteral("Não foi possível incluir o arquivo \"%1\"").arg(arquivo);
    // Offset 0 and length -1 take the whole file. Its contents are read only in Fecha, so the file
    // must stay in place until then.
    zip_source_t *source = zip_source_file(m_zip, QFile::encodeName(arquivo).constData(), 0, -1);
    if (!source) {
        registraErro(contexto);
        return false;
    }
    return adiciona(source, entrada, ArmazenaSemCompressao(entrada), contexto);
}

bool ArquivoZip::AdicionaDados(const QByteArray &data, const QString &entrada, bool armazena)
{
    const QString contexto = QStringLiteral("Não foi possível incluir \"%1\"").arg(entrada);
    // libzip reads the data when the archive is written: it keeps a copy of its own.
    void *copy = std::malloc(size_t(qMax<qsizetype>(data.size(), 1)));
    // At least one byte is requested, because malloc(0) may return null and empty data would then
    // look like a lack of memory.
    if (!copy) {
        m_codigoErro = ZIP_ER_MEMORY;
        m_erro = contexto + QStringLiteral(": ") + motivo(ZIP_ER_MEMORY) + QLatin1Char('.');
        return false;
    }
    std::memcpy(copy, data.constData(), size_t(data.size()));
    // The last argument, 1, hands the copy to libzip, which frees it with free(); hence malloc
    // above rather than new.
    zip_source_t *source = zip_source_buffer(m_zip, copy, zip_uint64_t(data.size()), 1);
    if (!source) {
        // Without a source nobody took over the copy, so it is still freed here.
        std::free(copy);
        registraErro(contexto);
        return false;
    }
    return adiciona(source, entrada, armazena, contexto);
}

bool ArquivoZip::adiciona(void *source, const QString &entrada, bool armazena, const QString &contexto)
{
    auto *zipSource = static_cast<zip_source_t *>(source);
    // An entry already added under the same name is replaced, not duplicated.
    const zip_int64_t index = zip_file_add(m_zip, entrada.toUtf8().constData(), zipSource,
                                           ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // The archive owns the source only once the add succeeds; until then it must be freed
        // here. After that, as in the failure below, freeing it would be a double free.
        zip_source_free(zipSource);
        registraErro(contexto);
        return false;
    }
    if (zip_set_file_compression(m_zip, static_cast<zip_uint64_t>(index), armazena ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 armazena ? 0 : 9)
        != 0) {
        registraErro(contexto);
        return false;
    }
    return true;
}

bool ArquivoZip::Fecha(const std::function<void(double)> &progresso)
{
    // Lives on the stack, which is enough because libzip calls back only during zip_close. The
    // 0.01 below limits the calls to steps of about one percent.
    EstadoProgresso estado{&progresso};
    zip_register_progress_callback_with_state(m_zip, 0.01, progressoZip, nullptr, &estado);
    if (zip_close(m_zip) != 0) {
        // A failed close leaves the archive open, so the callback is removed before its pointer to
        // estado goes stale.
        zip_register_progress_callback_with_state(m_zip, 0, nullptr, nullptr, nullptr);
        registraErro(QStringLiteral("Não foi possível gravar o arquivo compactado"));
        return false;
    }
    // A successful close has already freed the handle; clearing it keeps Descarta from discarding
    // it again.
    m_zip = nullptr;
    return true;
}

void ArquivoZip::Descarta()
{
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
}

void ArquivoZip::registraErro(const QString &contexto)
{
    // The error is kept inside the open archive, so it must be read before Descarta releases it.
    zip_error_t *error = zip_get_error(m_zip);
    m_codigoErro = zip_error_code_zip(error);
    m_erro = contexto + QStringLiteral(": ") + motivo(m_codigoErro) + QLatin1Char('.');
}
