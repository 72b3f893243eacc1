#pragma once

#include <QIODevice>

struct zip;
struct zip_file;

// One entry of an open ZIP archive (libzip) read as a stream, inflated a
// block at a time. More than its limit of inflated bytes ends it with an
// error: a small archive that inflates to gigabytes (a "zip bomb") costs
// neither the memory nor the time, and a reader that parses while it reads
// (QXmlStreamReader on this device) never holds more than it needs.
class EntradaZipLimitada : public QIODevice
{
public:
    // No entry the program reads (a spreadsheet's part, a file of the
    // partner hymnal) is near this size.
    static constexpr qint64 kLimite = 128LL * 1024 * 1024;

    // The entry of that index of the archive, which must outlive the device;
    // isOpen() tells whether it could be opened.
    EntradaZipLimitada(zip *arquivo, quint64 indice, qint64 limite = kLimite);
    ~EntradaZipLimitada() override;
    EntradaZipLimitada(const EntradaZipLimitada &) = delete;
    EntradaZipLimitada &operator=(const EntradaZipLimitada &) = delete;

    // Whether the entry was cut off at the limit (errorString says so).
    bool PassouDoLimite() const { return m_passou; }
    // Whether it was read to its end without an error.
    bool LidaInteira() const { return m_fim && !m_passou && !m_falhou; }

    bool isSequential() const override { return true; }
    // At its end only once the entry says so: a reader between two blocks
    // must not take an empty buffer for the end of the data.
    bool atEnd() const override;
    void close() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    zip_file *m_entrada = nullptr;
    qint64 m_limite;
    qint64 m_lidos = 0;
    bool m_passou = false;
    bool m_falhou = false;
    bool m_fim = false;
};
