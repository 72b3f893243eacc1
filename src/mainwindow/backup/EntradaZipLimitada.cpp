/*
 * Reads one archive entry through QIODevice's buffering while counting the inflated bytes. Three
 * flags record how reading stopped: at the entry's end, past the limit or on a libzip error; once
 * one is set, readData returns -1 without touching the entry again.
 */
#include "mainwindow/backup/EntradaZipLimitada.h"

#include <zip.h>

EntradaZipLimitada::EntradaZipLimitada(zip *arquivo, quint64 indice, qint64 limite) : m_limite(limite)
{
    m_entrada = arquivo ? zip_fopen_index(arquivo, indice, 0) : nullptr;
    if (m_entrada)
        open(QIODevice::ReadOnly);
}

EntradaZipLimitada::~EntradaZipLimitada()
{
    close();
}

void EntradaZipLimitada::close()
{
    // Clearing the pointer lets the destructor call this again after an explicit close without
    // closing the entry twice.
    if (m_entrada)
        zip_fclose(m_entrada);
    m_entrada = nullptr;
    QIODevice::close();
}

bool EntradaZipLimitada::atEnd() const
{
    return QIODevice::bytesAvailable() == 0 && (!m_entrada || m_fim || m_passou || m_falhou);
}

qint64 EntradaZipLimitada::readData(char *data, qint64 maxSize)
{
    if (!m_entrada || m_passou || m_falhou || m_fim)
        return -1;
    if (maxSize <= 0)
        return 0;
    // One byte past the limit tells an entry of exactly the limit from a longer one.
    const qint64 pedido = qMin(maxSize, m_limite - m_lidos + 1);
    // With a limit of 10 and 8 bytes read, at most 3 are asked for: getting 2 is still allowed,
    // getting 3 makes 11 and fails.
    const zip_int64_t lidos = zip_fread(m_entrada, data, zip_uint64_t(pedido));
    if (lidos < 0) {
        m_falhou = true;
        setErrorString(QStringLiteral("O arquivo compactado está danificado."));
        return -1;
    }
    if (lidos == 0) {
        m_fim = true;
        return -1;
    }
    m_lidos += lidos;
    if (m_lidos > m_limite) {
        m_passou = true;
        setErrorString(QStringLiteral("Um arquivo dentro do arquivo compactado passa de %1 MB descompactado.")
                           .arg(m_limite / (1024 * 1024)));
        return -1;
    }
    return lidos;
}

qint64 EntradaZipLimitada::writeData(const char *, qint64)
{
    return -1;
}
