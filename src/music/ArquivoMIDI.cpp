/*
 * Walks the bytes of a Standard MIDI File to find its time division and the tick at which its
 * longest track ends, without keeping the events. Le loads the file and words the errors; LeDados
 * checks the header and goes chunk by chunk, giving each track to comprimentoDaTrilha with a
 * Leitor limited to that chunk. A read that runs out of bytes refuses the whole file. The two
 * results are stored only once everything has passed.
 */
#include "music/ArquivoMIDI.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// A cursor over the file's bytes that never reads past the end of its span.
class Leitor
{
public:
    // Holds a reference to the array, which must outlive the cursor. A copied cursor moves on its
    // own.
    Leitor(const QByteArray &dados, qsizetype inicio, qsizetype fim) : m_dados(dados), m_pos(inicio), m_fim(fim) {}

    bool acabou() const { return m_pos >= m_fim; }
    qsizetype pos() const { return m_pos; }

    std::optional<quint32> inteiro(int bytes)
    {
        if (m_fim - m_pos < bytes)
            return std::nullopt;
        quint32 valor = 0;
        // Big-endian, as MIDI stores its numbers: 01 E0 gives (1 << 8) | 224 = 480.
        for (int i = 0; i < bytes; ++i)
            valor = (valor << 8) | quint8(m_dados[m_pos++]);
        return valor;
    }

    // A variable-length quantity: seven bits a byte, at most four bytes.
    std::optional<quint32> quantidade()
    {
        quint32 valor = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = inteiro(1);
            if (!byte)
                return std::nullopt;
            // For the bytes 81 48 the first gives 1 and the second (1 << 7) | 72 = 200.
            valor = (valor << 7) | (*byte & 0x7F);
            if (!(*byte & 0x80))
                return valor;
        }
        return std::nullopt;
    }

    bool pula(quint32 bytes)
    {
        if (quint32(m_fim - m_pos) < bytes)
            return false;
        m_pos += bytes;
        return true;
    }

private:
    const QByteArray &m_dados;
    qsizetype m_pos;
    qsizetype m_fim;
};

// Data bytes that follow a channel message of the given status.
int bytesDeDados(quint8 status)
{
    const quint8 tipo = status & 0xF0;
    return (tipo == 0xC0 || tipo == 0xD0) ? 1 : 2;
}

// The length in ticks of one track, or nothing when its events are broken.
std::optional<quint64> comprimentoDaTrilha(Leitor trilha)
{
    quint64 tiques = 0;
    quint8 corrente = 0;
    while (!trilha.acabou()) {
        const auto delta = trilha.quantidade();
        const auto primeiro = trilha.inteiro(1);
        if (!delta || !primeiro)
            return std::nullopt;
        // Added before the event is examined, so the wait before the end-of-track event counts
        // too.
        tiques += *delta;
        quint8 status = quint8(*primeiro);
        if (status == 0xFF) {
            const auto tipo = trilha.inteiro(1);
            const auto tamanho = trilha.quantidade();
            if (!tipo || !tamanho || !trilha.pula(*tamanho))
                return std::nullopt;
            // End of track: whatever is left in the chunk is ignored. A track without this event
            // is accepted with the sum reached at its last byte.
            if (*tipo == 0x2F)
                return tiques;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            const auto tamanho = trilha.quantidade();
            if (!tamanho || !trilha.pula(*tamanho))
                return std::nullopt;
            continue;
        }
        int dados = 0;
        if (status & 0x80) {
            corrente = status;
            dados = bytesDeDados(status);
        } else {
            // Running status: this byte is already the first data byte.
            if (!corrente)
                return std::nullopt;
            // After 90 3C 40, an event 3C 00 reuses status 90: its 3C is already read, so 2 - 1 =
            // 1 byte is left to skip.
            dados = bytesDeDados(corrente) - 1;
        }
        if (!trilha.pula(quint32(dados)))
            return std::nullopt;
    }
    return tiques;
}

} // namespace

// erro must not be null: both failures write to it.
bool ArquivoMIDI::Le(const QString &caminho, QString *erro)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("Não foi possível abrir o arquivo \"%1\"!").arg(QFileInfo(caminho).fileName());
        return false;
    }
    if (!LeDados(arquivo.readAll())) {
        *erro = QStringLiteral("O arquivo \"%1\" não é um arquivo MIDI válido.").arg(QFileInfo(caminho).fileName());
        return false;
    }
    return true;
}

bool ArquivoMIDI::LeDados(const QByteArray &dados)
{
    // Cleared first, so refused data leaves zeros and not the values of an earlier file.
    m_divisao = 0;
    m_comprimento = 0;
    if (!dados.startsWith("MThd"))
        return false;
    Leitor cabecalho(dados, 4, dados.size());
    const auto tamanho = cabecalho.inteiro(4);
    const auto formato = cabecalho.inteiro(2);
    const auto trilhas = cabecalho.inteiro(2);
    const auto divisao = cabecalho.inteiro(2);
    // The three words take 6 bytes and a longer header is skipped to its declared end: a length of
    // 8 skips 2. The test for less than 6 must come before the subtraction, which would wrap.
    if (!tamanho || *tamanho < 6 || !formato || *formato > 2 || !trilhas || *trilhas == 0 || !divisao
        || *divisao == 0 || !cabecalho.pula(*tamanho - 6))
        return false;
    quint64 maior = 0;
    qsizetype pos = cabecalho.pos();
    for (quint32 lidas = 0; lidas < *trilhas; ++lidas) {
        Leitor bloco(dados, pos, dados.size());
        const auto nome = bloco.inteiro(4);
        const auto tamanhoBloco = bloco.inteiro(4);
        if (!nome || !tamanhoBloco || quint64(dados.size() - bloco.pos()) < *tamanhoBloco)
            return false;
        const qsizetype fim = bloco.pos() + qsizetype(*tamanhoBloco);
        if (*nome == 0x4D54726B) { // "MTrk"; other chunks are skipped
            const auto tiques = comprimentoDaTrilha(Leitor(dados, bloco.pos(), fim));
            if (!tiques)
                return false;
            maior = std::max(maior, *tiques);
        } else {
            // Cancels the loop's increment, since only tracks count towards the header's number;
            // from 0 the unsigned value wraps and comes back. The loop still ends, because each
            // chunk moves pos on by at least 8 bytes.
            --lidas;
        }
        pos = fim;
    }
    if (maior > quint64(std::numeric_limits<int>::max()))
        return false;
    m_divisao = int(*divisao);
    m_comprimento = int(maior);
    return true;
}
