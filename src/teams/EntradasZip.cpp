/*
 * Opens a ZIP archive read-only and finds its entries by name, handing each out as a limited
 * stream. When the open fails m_zip stays null, and Abre answers null.
 */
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

std::unique_ptr<EntradaZipLimitada> EntradasZip::Abre(const QString &nome) const
{
    if (!m_zip)
        return nullptr;
    const zip_int64_t indice = zip_name_locate(m_zip, nome.toUtf8().constData(), 0);
    if (indice < 0)
        return nullptr;
    auto entrada = std::make_unique<EntradaZipLimitada>(m_zip, quint64(indice));
    // An entry that is found but can't be opened is reported like a missing one.
    return entrada->isOpen() ? std::move(entrada) : nullptr;
}
