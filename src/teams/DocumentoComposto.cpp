/*
 * Takes a compound document held wholly in memory and decides, once, in the constructor, whether
 * it can be read. The FAT is loaded first, since the directory, the mini FAT and the mini-stream
 * are all reached by walking chains in it; the streams' chains are walked last, when both tables
 * are there. A failure at any step leaves m_valido false. Fluxo starts from that flag and walks
 * the wanted stream's chain again to collect its bytes.
 */
#include "teams/DocumentoComposto.h"

#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

constexpr quint32 kFimDaCadeia = 0xFFFFFFFE;
constexpr quint32 kUltimoSetor = 0xFFFFFFFA;  // larger numbers are marks

quint16 u16(const QByteArray &d, qsizetype at)
{
    return DocumentoComposto::U16(d, at);
}

quint32 u32(const QByteArray &d, qsizetype at)
{
    return DocumentoComposto::U32(d, at);
}

// A directory entry's fields.
struct Entrada
{
    quint8 tipo;
    quint32 inicio;
    quint32 tamanho;
    QString nome;
};

// The caller guarantees that the 128 bytes from `e` are there: u16 and u32 check their bounds, but
// the type byte and the name are read directly. The name's length is in bytes and counts the
// terminator, hence the "- 1": "Workbook" is stored as 18 and 18 / 2 - 1 gives 8 characters. The
// cap of 64 keeps a wrong length inside the name field, and a length below 2 gives an empty name.
Entrada entrada(const QByteArray &diretorio, qsizetype e)
{
    const int bytes = std::min<int>(u16(diretorio, e + 0x40), 64);
    const QString nome = bytes >= 2
        ? QString::fromUtf16(reinterpret_cast<const char16_t *>(diretorio.constData() + e), bytes / 2 - 1)
        : QString();
    return {quint8(diretorio[e + 0x42]), u32(diretorio, e + 0x74), u32(diretorio, e + 0x78), nome};
}

} // namespace

quint16 DocumentoComposto::U16(const QByteArray &d, qsizetype at)
{
    // The casts to quint8 matter where char is signed: a byte such as 0xD0 would otherwise be
    // extended with ones and spoil the high half.
    return at >= 0 && at + 2 <= d.size() ? quint16(quint8(d[at]) | (quint8(d[at + 1]) << 8)) : 0;
}

quint32 DocumentoComposto::U32(const QByteArray &d, qsizetype at)
{
    // Bytes 78 56 34 12 give 0x12345678. Answering the end mark past the data means that a table
    // cut short ends its chains there.
    return at >= 0 && at + 4 <= d.size() ? quint32(U16(d, at)) | (quint32(U16(d, at + 2)) << 16) : kFimDaCadeia;
}

DocumentoComposto::DocumentoComposto(QByteArray dados) : m_d(std::move(dados))
{
    static const char assinatura[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    // The size is tested first, so that memcmp and the header fields read below stay within the
    // data.
    if (m_d.size() < 512 || std::memcmp(m_d.constData(), assinatura, 8) != 0)
        return;
    const quint16 potencia = u16(m_d, 0x1E), miniPotencia = u16(m_d, 0x20);
    // The header gives sizes as powers of two: 9 means 512 bytes and 6 means 64. The range keeps
    // the shifts below defined and a sector at 128 bytes or more, so it has room for table entries
    // and a link.
    if (potencia < 7 || potencia > 16 || miniPotencia > potencia)
        return;
    m_setor = 1u << potencia;
    m_miniSetor = 1u << miniPotencia;
    m_corte = u32(m_d, 0x38);
    // The order is needed: leDiretorio walks m_fat, and confereFluxos uses the directory and both
    // tables.
    m_valido = leFat() && leDiretorio() && confereFluxos();
}

// The sectors after the header; the last may be cut short.
quint32 DocumentoComposto::setores() const
{
    // Rounds up, then takes off the header's sector: 1812 bytes in sectors of 512 make 4, so 3
    // remain.
    return quint32(std::max<qsizetype>(0, (m_d.size() + m_setor - 1) / m_setor - 1));
}

QByteArray DocumentoComposto::setor(quint32 s) const
{
    // The header takes the place of one sector, so sector 0 starts at m_setor. Widening before the
    // product keeps a large number from wrapping in 32 bits.
    const qsizetype at = (qsizetype(s) + 1) * m_setor;
    return at < m_d.size() ? m_d.mid(at, m_setor) : QByteArray();
}

// Appends to `saida`, which the caller passes empty because `maximo` is compared with its whole
// size. With the table {1, 2, end}, starting at 0 gives 0, 1, 2; a `maximo` of 2 would refuse the
// third. Starting at the end mark succeeds with no sectors. On false, `saida` keeps what was
// collected up to that point.
bool DocumentoComposto::cadeia(quint32 inicio, const QVector<quint32> &tabela, quint32 maximo,
                               QVector<quint32> &saida)
{
    QSet<quint32> vistos;
    for (quint32 s = inicio; s != kFimDaCadeia;) {
        if (s >= quint32(tabela.size()) || s > kUltimoSetor || vistos.contains(s) || quint32(saida.size()) >= maximo)
            return false;
        vistos.insert(s);
        saida << s;
        s = tabela.at(s);
    }
    return true;
}

QByteArray DocumentoComposto::junta(const QVector<quint32> &sectores) const
{
    QByteArray dados;
    for (const quint32 s : sectores)
        dados += setor(s);
    return dados;
}

// The FAT's sectors: 109 in the header, the rest along the DIFAT chain,
// whose length the header gives and the file bounds.
bool DocumentoComposto::leFat()
{
    const quint32 total = setores();
    const quint32 numFat = u32(m_d, 0x2C), numDifat = u32(m_d, 0x48);
    // Both counts come from the file, so they are bounded before any loop runs on them.
    if (numFat > total || numDifat > total)
        return false;
    QVector<quint32> setoresDaFat;
    // The last of the 109 numbers sits at 0x4C + 432 = 508 and ends exactly with the 512 bytes
    // checked in the constructor.
    for (int i = 0; i < 109; ++i)
        setoresDaFat << u32(m_d, 0x4C + 4 * i);
    QSet<quint32> vistos;
    quint32 s = u32(m_d, 0x44);
    for (quint32 n = 0; n < numDifat; ++n) {
        if (s >= total || vistos.contains(s))
            return false;
        vistos.insert(s);
        const QByteArray difat = setor(s);
        // The last four bytes of a DIFAT sector are the link to the next one, so a 512-byte sector
        // lists 127 FAT sectors, not 128.
        for (quint32 i = 0; i + 1 < m_setor / 4; ++i)
            setoresDaFat << u32(difat, 4 * i);
        s = u32(difat, m_setor - 4);
    }
    // The list holds unused places too, so only its first numFat numbers are checked and read.
    if (numFat > quint32(setoresDaFat.size()))
        return false;
    for (quint32 i = 0; i < numFat; ++i) {
        const quint32 f = setoresDaFat.at(i);
        if (f >= total)
            return false;
        const QByteArray fat = setor(f);
        for (quint32 j = 0; j < m_setor / 4; ++j)
            m_fat << u32(fat, 4 * j);
    }
    // Entries past the file's sectors lead nowhere.
    m_fat.resize(std::min<qsizetype>(m_fat.size(), total));
    return !m_fat.isEmpty();
}

bool DocumentoComposto::leDiretorio()
{
    QVector<quint32> diretorio, miniFat;
    if (!cadeia(u32(m_d, 0x30), m_fat, setores(), diretorio))
        return false;
    m_diretorio = junta(diretorio);
    const quint32 inicioMiniFat = u32(m_d, 0x3C);
    if (inicioMiniFat != kFimDaCadeia && !cadeia(inicioMiniFat, m_fat, setores(), miniFat))
        return false;
    const QByteArray tabela = junta(miniFat);
    for (qsizetype i = 0; i + 4 <= tabela.size(); i += 4)
        m_miniFat << u32(tabela, i);
    // The first entry of type 5 gives the chain, in ordinary sectors, whose joined bytes hold the
    // mini-sectors; later ones are not looked at.
    for (qsizetype e = 0; e + 128 <= m_diretorio.size(); e += 128) {
        const Entrada raiz = entrada(m_diretorio, e);
        if (raiz.tipo != 5)
            continue;
        QVector<quint32> mini;
        if (raiz.inicio != kFimDaCadeia && !cadeia(raiz.inicio, m_fat, setores(), mini))
            return false;
        m_miniFluxo = junta(mini);
        break;
    }
    return true;
}

// Each stream's chain ends where it should, with room for its size.
bool DocumentoComposto::confereFluxos() const
{
    for (qsizetype e = 0; e + 128 <= m_diretorio.size(); e += 128) {
        const Entrada fluxo = entrada(m_diretorio, e);
        if (fluxo.tipo != 2 || fluxo.tamanho == 0)
            continue;
        // The cutoff picks the table and the sector size. With 4096, a stream of 4095 bytes needs
        // 64 mini-sectors of 64 bytes, while one of 4096 needs 8 sectors of 512.
        const bool mini = fluxo.tamanho < m_corte;
        const quint32 tamanho = mini ? m_miniSetor : m_setor;
        const quint32 maximo = mini ? quint32(m_miniFat.size()) : setores();
        QVector<quint32> sectores;
        // The product is taken in 64 bits so that a long chain of large sectors can't wrap and
        // look too short.
        if (!cadeia(fluxo.inicio, mini ? m_miniFat : m_fat, maximo, sectores)
            || quint64(sectores.size()) * tamanho < fluxo.tamanho)
            return false;
    }
    return true;
}

QByteArray DocumentoComposto::Fluxo(const QStringList &nomes) const
{
    if (!m_valido)
        return {};
    // The first match in directory order wins, whatever the order of `nomes`.
    for (qsizetype e = 0; e + 128 <= m_diretorio.size(); e += 128) {
        const Entrada fluxo = entrada(m_diretorio, e);
        if (fluxo.tipo != 2 || !nomes.contains(fluxo.nome))
            continue;
        const bool mini = fluxo.tamanho < m_corte;
        QVector<quint32> sectores;
        // The result can be ignored: confereFluxos has already walked this chain for a stream with
        // a size, and an empty stream is truncated to nothing below.
        cadeia(fluxo.inicio, mini ? m_miniFat : m_fat, mini ? quint32(m_miniFat.size()) : setores(), sectores);
        QByteArray dados;
        for (const quint32 s : sectores)
            dados += mini ? m_miniFluxo.mid(qsizetype(s) * m_miniSetor, m_miniSetor) : setor(s);
        dados.truncate(fluxo.tamanho);
        return dados;
    }
    return {};
}
