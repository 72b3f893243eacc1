/*
 * Changes archives through altera, which opens one, runs a function on it and either writes the
 * result or discards it. Both public edits share excluiEntradas, and replacing is a deletion
 * followed by an addition within the same opening, so the two take effect together.
 */
#include "music/EdicaoZip.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <functional>

namespace {

QString nomeDaEntrada(zip_t *z, zip_uint64_t i)
{
    // Keeps what follows the last slash: "a/b/KTV 045.mid" gives "KTV 045.mid".
    return QString::fromUtf8(zip_get_name(z, i, ZIP_FL_ENC_GUESS)).section(QLatin1Char('/'), -1);
}

// Opens the archive for changes, runs them and writes it; false when any step fails.
bool altera(const QString &arquivoZip, const std::function<bool(zip_t *)> &mudanca)
{
    int codigo = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivoZip).constData(), 0, &codigo);
    if (!z)
        return false;
    if (!mudanca(z)) {
        zip_discard(z);
        return false;
    }
    if (zip_close(z) != 0) {
        // A failed zip_close leaves the handle open, so it still has to be released.
        zip_discard(z);
        return false;
    }
    return true;
}

bool excluiEntradas(zip_t *z, const QString &nomeArquivo)
{
    // zip_delete only marks an entry until the archive is closed, so the indexes do not shift
    // during the loop. It does not stop at the first match, so entries of the same name in several
    // folders all go.
    const zip_int64_t total = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        if (nomeDaEntrada(z, zip_uint64_t(i)).compare(nomeArquivo, Qt::CaseInsensitive) == 0
            && zip_delete(z, zip_uint64_t(i)) != 0)
            return false;
    }
    return true;
}

} // namespace

QString EdicaoZip::MensagemErro(const QString &nomeArquivo)
{
    return QStringLiteral("Erro na extração do arquivo \"%1\"!").arg(nomeArquivo);
}

bool EdicaoZip::ExcluiUmArquivoDoZip(const QString &nomeArquivo, const QString &arquivoZip)
{
    return altera(arquivoZip, [&](zip_t *z) { return excluiEntradas(z, QFileInfo(nomeArquivo).fileName()); });
}

bool EdicaoZip::SubstituiArquivo(const QString &arquivo, const QString &arquivoZip)
{
    const QString nome = QFileInfo(arquivo).fileName();
    return altera(arquivoZip, [&](zip_t *z) {
        if (!excluiEntradas(z, nome))
            return false;
        // Start 0 and length 0 mean the whole file. libzip reads it when the archive is closed, so
        // it must stay in place until altera returns.
        zip_source_t *fonte = zip_source_file(z, QFile::encodeName(arquivo).constData(), 0, 0);
        if (!fonte)
            return false;
        if (zip_file_add(z, nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over the source only when the addition succeeds; after a failure
            // it must be freed here.
            zip_source_free(fonte);
            return false;
        }
        return true;
    });
}

QSet<QString> EdicaoZip::NomesDasEntradas(const QString &arquivoZip)
{
    QSet<QString> nomes;
    int codigo = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_RDONLY, &codigo);
    if (!z)
        return nomes;
    const zip_int64_t total = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < total; ++i)
        nomes.insert(nomeDaEntrada(z, zip_uint64_t(i)).toLower());
    zip_discard(z);
    return nomes;
}
