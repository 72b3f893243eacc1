/*
 * Finds an entry by its bare name, inflates it in blocks and puts the finished file in the target
 * folder. ExtraiUmArquivo does this work and keeps the error text; ExtraiComo builds on it,
 * renaming the result and tracking the extracted path in m_extraido.
 */
#include "music/ExtratorZip.h"

#include "mainwindow/backup/EntradaZipLimitada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace {

struct FechaZip
{
    // The archive is only read, so it is discarded, which frees it without trying to write.
    void operator()(zip_t *z) const { zip_discard(z); }
};

// The index of the entry whose file name is the one asked for; -1 when absent.
zip_int64_t procuraEntrada(zip_t *z, const QString &nomeArquivo)
{
    // The first match in archive order wins. A match that EntradaSegura refuses is passed over and
    // the search goes on.
    const zip_int64_t total = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const QString entrada = QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        if (entrada.section(QLatin1Char('/'), -1).compare(nomeArquivo, Qt::CaseInsensitive) == 0
            && ExtratorZip::EntradaSegura(entrada))
            return i;
    }
    return -1;
}

} // namespace

bool ExtratorZip::EntradaSegura(const QString &entrada)
{
    if (entrada.isEmpty() || entrada.startsWith(QLatin1Char('/')) || entrada.startsWith(QLatin1Char('\\'))
        || (entrada.size() > 1 && entrada.at(1) == QLatin1Char(':')))
        return false;
    // Backslashes count as separators too: "a\..\b" splits into a, .. and b and is refused, while
    // "a..b" is accepted because only a whole part is compared.
    const QStringList partes = QString(entrada).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return !partes.contains(QStringLiteral(".."));
}

void ExtratorZip::RemoveArquivo(const QString &caminho)
{
    if (!QFileInfo::exists(caminho))
        return;
    // A file copied from a disc may be read-only.
    QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(caminho);
}

QString ExtratorZip::ExtraiComo(const QString &nomeArquivo, const QString &arquivoZip, const QString &pastaDestino,
                                const QString &nomeDaCopia)
{
    m_extraido = ExtraiUmArquivo(nomeArquivo, arquivoZip, pastaDestino);
    if (m_extraido.isEmpty())
        return QString();
    const QString copia = QDir(pastaDestino).filePath(nomeDaCopia);
    // QFile::rename does not overwrite, so an older copy must be gone first.
    RemoveArquivo(copia);
    QFile::setPermissions(m_extraido, QFile::ReadOwner | QFile::WriteOwner);
    if (!QFile::rename(m_extraido, copia)) {
        // The file is removed but m_extraido keeps its path, which tells a failed renaming from a
        // failed extraction.
        RemoveArquivo(m_extraido);
        return QString();
    }
    m_extraido.clear();
    return copia;
}

QString ExtratorZip::ExtraiUmArquivo(const QString &nomeArquivo, const QString &arquivoZip, const QString &pastaDestino)
{
    // Set before the first check so that each early return leaves a reason; cleared only after the
    // commit.
    m_erro = QStringLiteral("Erro na extração do arquivo \"%1\"!").arg(nomeArquivo);
    const QString nome = QFileInfo(nomeArquivo).fileName();
    if (nome.isEmpty() || nome == QLatin1String("..") || nome == QLatin1String("."))
        return QString();
    int codigo = 0;
    const std::unique_ptr<zip_t, FechaZip> z(zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_RDONLY, &codigo));
    if (!z)
        return QString();
    const zip_int64_t indice = procuraEntrada(z.get(), nome);
    if (indice < 0)
        return QString();
    // An entry that inflates past the limit is no file of the hymnal: it
    // would only fill the disk.
    EntradaZipLimitada entrada(z.get(), quint64(indice));
    if (!entrada.isOpen())
        return QString();
    const QString destino = QDir(pastaDestino).filePath(nome);
    // Writes to a temporary file until commit, so a failure on the way leaves an existing file of
    // that name as it was.
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly))
        return QString();
    char bloco[64 * 1024];
    qint64 lidos = 0;
    while ((lidos = entrada.read(bloco, sizeof bloco)) > 0) {
        if (arquivo.write(bloco, lidos) != lidos) {
            arquivo.cancelWriting();
            return QString();
        }
    }
    // The loop ends on 0 and on a negative result alike, so the end of the entry must be told
    // apart from an error here. The entry's own text is added only when the limit was passed.
    if (!entrada.LidaInteira()) {
        arquivo.cancelWriting();
        if (entrada.PassouDoLimite())
            m_erro += QLatin1Char(' ') + entrada.errorString();
        return QString();
    }
    if (!arquivo.commit())
        return QString();
    m_erro.clear();
    return destino;
}
