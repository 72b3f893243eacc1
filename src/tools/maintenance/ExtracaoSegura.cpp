/*
 * Unpacks a zip archive under an existing folder, refusing entries that would land outside it.
 * Extrai opens the archive, resolves the target to its canonical path and hands both to an
 * Extracao, which takes the entries in order. Each entry has its name checked by CaminhoSeguro,
 * its folders made one by one, and its data written to a temporary file that is then renamed into
 * place. Refused and kept entries are counted and the run goes on; the first real failure is
 * recorded in the result and ends it, leaving in place what was already extracted.
 */
#include "tools/maintenance/ExtracaoSegura.h"

#include "core/helpers/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace {

constexpr size_t kBloco = size_t(1) << 20;

QString q(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// An archive made on Unix keeps the file mode in the upper 16 bits of the attributes: 0xA1FF0000
// shifted gives 0xA1FF, whose type bits 0xA000 mean a symbolic link. For other systems those bits
// are not read as a mode.
bool ehLink(zip_t *zip, zip_uint64_t index)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &sistema, &atributos) != 0)
        return false;
    return sistema == ZIP_OPSYS_UNIX && ((atributos >> 16) & S_IFMT) == S_IFLNK;
}

bool sobARaiz(const QString &raiz, const QString &caminho)
{
    // The added "/" keeps a neighbour out: with the root "/srv/app", "/srv/app2/x" does not match,
    // "/srv/app/x" does.
    return caminho == raiz || caminho.startsWith(raiz + QLatin1Char('/'));
}

struct FechaZip
{
    // The archive is only read, so it is closed without writing anything back.
    void operator()(zip_t *zip) const { zip_discard(zip); }
};
struct FechaEntrada
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// One extraction: the open archive, the target and what was counted.
class Extracao
{
public:
    Extracao(zip_t *zip, const QString &raiz, const ExtracaoSegura::Opcoes &opcoes)
        : m_zip(zip), m_raiz(raiz), m_opcoes(opcoes), m_buffer(kBloco)
    {
    }

    ExtracaoSegura::Resultado Executa();

private:
    enum class Pastas { Prontas, ForaDoDestino, Falha };

    bool entrada(zip_uint64_t index);
    Pastas criaPastas(const QStringList &partes);
    bool gravaArquivo(zip_uint64_t index, const QString &destino, const QString &nome, time_t modificado);
    bool copiaDados(zip_file_t *origem, int fd, const QString &nome);
    void avisa(ExtracaoSegura::Evento evento, const QString &texto);
    bool falha(int codigo, const QString &texto);
    bool falhaAoGravar(const QString &caminho);
    void avanca(zip_uint64_t bytes);

    zip_t *m_zip;
    QString m_raiz;
    // A reference, so the caller's options must outlive the extraction; Extrai uses the object
    // within a single expression.
    const ExtracaoSegura::Opcoes &m_opcoes;
    std::vector<char> m_buffer;
    // Folders already checked or created in this run, so that a thousand files in one folder check
    // it once.
    QSet<QString> m_pastasProntas;
    ExtracaoSegura::Resultado m_resultado;
    zip_uint64_t m_total = 0;
    zip_uint64_t m_feito = 0;
    int m_porcento = -1;
    unsigned m_temporarios = 0;
};

void Extracao::avisa(ExtracaoSegura::Evento evento, const QString &texto)
{
    if (m_opcoes.aviso)
        m_opcoes.aviso(evento, texto);
}

bool Extracao::falha(int codigo, const QString &texto)
{
    // A zero code becomes -1, so that a failure never leaves codigoErro at 0. The false returned
    // lets callers record and leave in one statement.
    m_resultado.codigoErro = codigo == 0 ? -1 : codigo;
    m_resultado.erro = texto;
    avisa(ExtracaoSegura::Evento::Erro, texto);
    return false;
}

bool Extracao::falhaAoGravar(const QString &caminho)
{
    // Read before anything else, since building the text may change errno.
    const int erro = errno;
    return falha(erro, QStringLiteral("Não foi possível gravar %1: %2")
                           .arg(q(caminho), AtomicFileWriter::SystemErrorText(erro)));
}

void Extracao::avanca(zip_uint64_t bytes)
{
    m_feito += bytes;
    // A total of 0 (empty files only, or sizes unknown) would divide by zero below.
    if (!m_opcoes.progresso || m_total == 0)
        return;
    const int porcento = int(m_feito * 100 / m_total);
    // The callback runs only when the whole percentage changes: 3 MiB of 8 MiB gives 37, and
    // further blocks stay silent until 38.
    if (porcento != m_porcento) {
        m_porcento = porcento;
        m_opcoes.progresso(double(m_feito) / double(m_total));
    }
}

ExtracaoSegura::Resultado Extracao::Executa()
{
    // The first pass adds up the uncompressed sizes, so that progress has its total before any
    // data is written.
    const zip_int64_t entradas = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < entradas; ++i) {
        zip_stat_t info;
        if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &info) == 0 && (info.valid & ZIP_STAT_SIZE))
            m_total += info.size;
    }
    for (zip_int64_t i = 0; i < entradas; ++i) {
        // False means that falha has already filled the result.
        if (!entrada(zip_uint64_t(i)))
            break;
    }
    return m_resultado;
}

// True lets the run go on, also after a refused or kept entry; false ends the whole extraction.
bool Extracao::entrada(zip_uint64_t index)
{
    zip_stat_t info;
    zip_stat_init(&info);
    // The flag lets libzip guess the name's encoding and hand it over as UTF-8, which fromUtf8
    // below relies on.
    if (zip_stat_index(m_zip, index, ZIP_FL_ENC_GUESS, &info) != 0)
        return falha(zip_error_code_zip(zip_get_error(m_zip)), QStringLiteral("Entrada %1 ilegível.").arg(index));
    const QString nome = QString::fromUtf8(info.name);
    const QString relativo = ExtracaoSegura::CaminhoSeguro(nome);
    if (relativo.isEmpty() || ehLink(m_zip, index)) {
        ++m_resultado.recusados;
        avisa(ExtracaoSegura::Evento::Recusado,
              QStringLiteral("Entrada %1 recusada: ela seria gravada fora da pasta de destino.").arg(q(nome)));
        return true;
    }
    // Asked of the raw name, because CaminhoSeguro drops the final separator that marks a folder.
    const bool ehPasta = nome.endsWith(QLatin1Char('/')) || nome.endsWith(QLatin1Char('\\'));
    QStringList partes = relativo.split(QLatin1Char('/'));
    // The file name is taken off, so that only folders reach criaPastas: "docs/a.txt" leaves
    // "docs", while "docs/a/" keeps both parts.
    const QString arquivo = ehPasta ? QString() : partes.takeLast();
    switch (criaPastas(partes)) {
    case Pastas::ForaDoDestino:
        ++m_resultado.recusados;
        avisa(ExtracaoSegura::Evento::Recusado,
              QStringLiteral("Entrada %1 recusada: a pasta dela é um atalho para fora da pasta de destino.").arg(q(nome)));
        return true;
    case Pastas::Falha:
        return falha(errno, QStringLiteral("Não foi possível criar a pasta de %1: %2")
                                .arg(q(nome), AtomicFileWriter::SystemErrorText(errno)));
    case Pastas::Prontas:
        break;
    }
    if (ehPasta)
        return true;
    const QString destino = m_raiz + QLatin1Char('/') + relativo;
    struct stat existente;
    // lstat looks at the name itself, so a link here counts as an existing file, even one that
    // points to a folder.
    if (::lstat(QFile::encodeName(destino).constData(), &existente) == 0) {
        if (S_ISDIR(existente.st_mode))
            return falha(EISDIR, QStringLiteral("Não foi possível extrair %1: já existe uma pasta com este nome.").arg(q(destino)));
        if (!m_opcoes.sobrescreve) {
            ++m_resultado.mantidos;
            // A kept file counts as done, or the progress would fall behind by its size.
            avanca(info.size);
            avisa(ExtracaoSegura::Evento::Mantido, QStringLiteral("  mantido o arquivo existente: ") + relativo);
            return true;
        }
    }
    // The value -1 stands for no known time; the file then keeps the time of its writing.
    const time_t modificado = (info.valid & ZIP_STAT_MTIME) ? info.mtime : time_t(-1);
    if (!gravaArquivo(index, destino, nome, modificado))
        return false;
    ++m_resultado.extraidos;
    avisa(ExtracaoSegura::Evento::Extraido, QStringLiteral("  extraindo: ") + relativo);
    return true;
}

// Folder by folder under the target, so that an existing link is looked at
// before anything is created through it.
Extracao::Pastas Extracao::criaPastas(const QStringList &partes)
{
    QString atual = m_raiz;
    for (const QString &parte : partes) {
        atual += QLatin1Char('/') + parte;
        if (m_pastasProntas.contains(atual))
            continue;
        const QFileInfo info(atual);
        if (info.isSymLink()) {
            // The canonical path has every link resolved and is empty for a link to nothing, so
            // such a link is refused as well.
            if (!sobARaiz(m_raiz, info.canonicalFilePath()))
                return Pastas::ForaDoDestino;
        } else if (!info.exists()) {
            // EEXIST is accepted because another process may create the folder between the check
            // and this call.
            if (::mkdir(QFile::encodeName(atual).constData(), 0777) != 0 && errno != EEXIST)
                return Pastas::Falha;
        } else if (!info.isDir()) {
            // Set by hand, because entrada builds its message from errno and no system call failed
            // here.
            errno = ENOTDIR;
            return Pastas::Falha;
        }
        m_pastasProntas.insert(atual);
    }
    return Pastas::Prontas;
}

// The destination changes only at the final rename, so a failure midway leaves an existing file as
// it was. The temporary file is made in the same folder because rename cannot cross file systems.
bool Extracao::gravaArquivo(zip_uint64_t index, const QString &destino, const QString &nome, time_t modificado)
{
    std::unique_ptr<zip_file_t, FechaEntrada> origem(zip_fopen_index(m_zip, index, 0));
    if (!origem)
        return falha(zip_error_code_zip(zip_get_error(m_zip)),
                     QStringLiteral("Não foi possível ler %1 do arquivo compactado.").arg(q(nome)));
    const QFileInfo alvo(destino);
    // A new name of this process, made with the permissions a new file gets.
    const QByteArray temporario = QFile::encodeName(QStringLiteral("%1/.%2.%3-%4.tmp")
                                                        .arg(alvo.absolutePath(), alvo.fileName())
                                                        .arg(::getpid())
                                                        .arg(++m_temporarios));
    // O_EXCL makes the call fail if the name exists, even as a link, instead of writing through
    // it.
    const int fd = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return falhaAoGravar(destino);
    bool ok = copiaDados(origem.get(), fd, nome);
    // Set after the last write, which would change the time again. The result is not checked: a
    // file system that refuses the time still gets the file.
    if (ok && modificado != time_t(-1)) {
        const struct timespec tempos[2] = {{modificado, 0}, {modificado, 0}};
        ::futimens(fd, tempos);
    }
    // Some file systems report a failed write only on close. When copiaDados already failed, its
    // error is the one kept.
    if (::close(fd) != 0 && ok)
        ok = falhaAoGravar(destino);
    // Replaces an existing file in one step; if the name is a link, the link is replaced and its
    // target stays untouched.
    if (ok && ::rename(temporario.constData(), QFile::encodeName(destino).constData()) != 0)
        ok = falhaAoGravar(destino);
    if (!ok)
        ::unlink(temporario.constData());
    return ok;
}

bool Extracao::copiaDados(zip_file_t *origem, int fd, const QString &nome)
{
    for (;;) {
        const zip_int64_t lidos = zip_fread(origem, m_buffer.data(), m_buffer.size());
        // A negative count also covers data that does not match its checksum, which libzip finds
        // on reaching the end of the entry.
        if (lidos < 0)
            return falha(zip_error_code_zip(zip_file_get_error(origem)),
                         QStringLiteral("O arquivo %1 está danificado no arquivo compactado.").arg(q(nome)));
        if (lidos == 0)
            return true;
        const char *dados = m_buffer.data();
        zip_int64_t resta = lidos;
        // write may take only part of the block: if 4096 of 10000 bytes go out, the loop sends the
        // remaining 5904. EINTR means a signal came before anything was written, so the same bytes
        // are tried again.
        while (resta > 0) {
            const ssize_t gravados = ::write(fd, dados, size_t(resta));
            if (gravados < 0) {
                if (errno == EINTR)
                    continue;
                return falhaAoGravar(nome);
            }
            dados += gravados;
            resta -= gravados;
        }
        avanca(zip_uint64_t(lidos));
    }
}

} // namespace

// Gives the entry's path relative to the target, or an empty string to refuse it. Both separators
// count, and empty and "." parts drop out: "a\b//./c" becomes "a/b/c".
QString ExtracaoSegura::CaminhoSeguro(const QString &nomeDaEntrada)
{
    QString nome = nomeDaEntrada;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "/etc/passwd", "C:/Windows" and "C:arquivo" name places of their own.
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('/'))
        || (nome.size() >= 2 && nome.at(1) == QLatin1Char(':')))
        return QString();
    QStringList partes;
    for (const QString &parte : nome.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Refused even where it would stay inside, as in "a/../b"; the path is not resolved.
        if (parte == QLatin1String(".."))
            return QString();
        if (parte != QLatin1String("."))
            partes << parte;
    }
    return partes.join(QLatin1Char('/'));
}

ExtracaoSegura::Resultado ExtracaoSegura::Extrai(const QString &arquivoZip, const QString &pastaDestino,
                                                 const Opcoes &opcoes)
{
    Resultado resultado;
    int erro = 0;
    std::unique_ptr<zip_t, FechaZip> zip(zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_RDONLY, &erro));
    if (!zip) {
        // As in falha, 0 becomes -1 so that the result still reads as an error.
        resultado.codigoErro = erro == 0 ? -1 : erro;
        resultado.erro = QStringLiteral("Não foi possível abrir o arquivo compactado %1.").arg(q(arquivoZip));
        if (opcoes.aviso)
            opcoes.aviso(Evento::Erro, resultado.erro);
        return resultado;
    }
    // Canonical, because criaPastas compares it with the resolved targets of links; it is empty
    // when the folder does not exist.
    const QString raiz = QFileInfo(pastaDestino).canonicalFilePath();
    if (raiz.isEmpty()) {
        resultado.codigoErro = ENOENT;
        resultado.erro = QStringLiteral("A pasta de destino %1 não existe.").arg(q(pastaDestino));
        if (opcoes.aviso)
            opcoes.aviso(Evento::Erro, resultado.erro);
        return resultado;
    }
    // The root folder is passed as an empty string, so that adding "/" and a name gives "/a" and
    // not "//a".
    return Extracao(zip.get(), raiz == QLatin1String("/") ? QString() : raiz, opcoes).Executa();
}
