#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

struct zip;

// A ZIP archive being written (libzip). Entries are added by name and
// written when the archive is closed: libzip writes a temporary file beside
// the target and gives it the target's name only when everything went well,
// so a failed build never replaces a good archive. Files of formats that are
// compressed already are stored as they are; every other file is deflated at
// the highest level.
class ArquivoZip
{
public:
    ArquivoZip() = default;
    ~ArquivoZip();
    ArquivoZip(const ArquivoZip &) = delete;
    ArquivoZip &operator=(const ArquivoZip &) = delete;

    // Starts a new archive at path (an existing file is replaced at Fecha).
    bool Abre(const QString &path);
    // Adds the file on disk under the entry name (a relative path with "/").
    bool AdicionaArquivo(const QString &arquivo, const QString &entrada);
    // Adds data held in memory (copied) under the entry name, stored as it
    // is or deflated.
    bool AdicionaDados(const QByteArray &data, const QString &entrada, bool armazena);
    // Writes the archive; progress runs from 0 to 1 meanwhile.
    bool Fecha(const std::function<void(double)> &progresso = {});
    // Drops what was added; the target is left as it was.
    void Descarta();

    // The Portuguese reason of the last failure.
    const QString &Erro() const { return m_erro; }
    int CodigoErro() const { return m_codigoErro; }

    // Whether a file of this name is stored without compression.
    static bool ArmazenaSemCompressao(const QString &fileName);

private:
    void registraErro(const QString &contexto);
    bool adiciona(void *source, const QString &entrada, bool armazena, const QString &contexto);

    zip *m_zip = nullptr;
    QString m_erro;
    int m_codigoErro = 0;
};
