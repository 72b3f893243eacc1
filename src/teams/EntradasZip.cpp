#include "teams/EntradasZip.h"

#include <QFile>

#include <zip.h>

EntradasZip::EntradasZip(const QString &caminho)
{
    int erro = 0;
    m_zip = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
}

EntradasZip::~EntradasZip()
{
    if (m_zip)
        zip_discard(m_zip);
}

std::optional<QByteArray> EntradasZip::Le(const QString &nome) const
{
    if (!m_zip)
        return std::nullopt;
    const QByteArray n = nome.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(m_zip, n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    zip_file_t *arquivo = zip_fopen(m_zip, n.constData(), 0);
    if (!arquivo)
        return std::nullopt;
    QByteArray dados(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t lidos = zip_fread(arquivo, dados.data(), st.size);
    zip_fclose(arquivo);
    if (lidos != zip_int64_t(st.size))
        return std::nullopt;
    return dados;
}
