#include "teams/FormulasXls.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <QVector>

#include <cstring>

namespace {

constexpr quint32 kFimDaCadeia = 0xFFFFFFFE;

quint16 u16(const QByteArray &d, qsizetype at)
{
    return at + 2 <= d.size() ? quint16(quint8(d[at]) | (quint8(d[at + 1]) << 8)) : 0;
}

quint32 u32(const QByteArray &d, qsizetype at)
{
    return at + 4 <= d.size() ? quint32(u16(d, at)) | (quint32(u16(d, at + 2)) << 16) : kFimDaCadeia;
}

// A compound document (the container of a .xls), enough to read one stream.
class Composto
{
public:
    explicit Composto(QByteArray dados) : m_d(std::move(dados))
    {
        static const char assinatura[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        if (m_d.size() < 512 || std::memcmp(m_d.constData(), assinatura, 8) != 0)
            return;
        m_setor = 1u << u16(m_d, 0x1E);
        m_miniSetor = 1u << u16(m_d, 0x20);
        m_corte = u32(m_d, 0x38);
        if (m_setor < 128 || m_setor > 65536 || m_miniSetor > m_setor)
            return;
        QVector<quint32> setoresDaFat;
        for (int i = 0; i < 109; ++i)
            setoresDaFat << u32(m_d, 0x4C + 4 * i);
        for (quint32 s = u32(m_d, 0x44), n = 0; s < kFimDaCadeia - 1 && n < u32(m_d, 0x48); ++n) {
            const QByteArray difat = setor(s);
            for (quint32 i = 0; i + 1 < m_setor / 4; ++i)
                setoresDaFat << u32(difat, 4 * i);
            s = u32(difat, m_setor - 4);
        }
        const quint32 numFat = u32(m_d, 0x2C);
        for (quint32 i = 0; i < numFat && i < quint32(setoresDaFat.size()); ++i) {
            const QByteArray f = setor(setoresDaFat.at(i));
            for (quint32 j = 0; j < m_setor / 4; ++j)
                m_fat << u32(f, 4 * j);
        }
        m_diretorio = cadeia(u32(m_d, 0x30), m_fat, [this](quint32 s) { return setor(s); }, m_setor);
        const QByteArray miniFat = cadeia(u32(m_d, 0x3C), m_fat, [this](quint32 s) { return setor(s); }, m_setor);
        for (qsizetype i = 0; i + 4 <= miniFat.size(); i += 4)
            m_miniFat << u32(miniFat, i);
        m_valido = true;
    }

    // The stream of one of the names, or empty.
    QByteArray Fluxo(const QStringList &nomes) const
    {
        if (!m_valido)
            return {};
        QByteArray miniFluxo;
        for (qsizetype e = 0; e + 128 <= m_diretorio.size(); e += 128) {
            const quint8 tipo = quint8(m_diretorio[e + 0x42]);
            const quint32 inicio = u32(m_diretorio, e + 0x74), tamanho = u32(m_diretorio, e + 0x78);
            if (tipo == 5)
                miniFluxo = cadeia(inicio, m_fat, [this](quint32 s) { return setor(s); }, m_setor);
            const int bytes = std::min<int>(u16(m_diretorio, e + 0x40), 64);
            const QString nome = bytes >= 2
                ? QString::fromUtf16(reinterpret_cast<const char16_t *>(m_diretorio.constData() + e), bytes / 2 - 1)
                : QString();
            if (tipo != 2 || !nomes.contains(nome))
                continue;
            QByteArray fluxo = tamanho < m_corte
                ? cadeia(inicio, m_miniFat, [this, &miniFluxo](quint32 s) { return miniFluxo.mid(qsizetype(s) * m_miniSetor, m_miniSetor); },
                         m_miniSetor)
                : cadeia(inicio, m_fat, [this](quint32 s) { return setor(s); }, m_setor);
            fluxo.truncate(tamanho);
            return fluxo;
        }
        return {};
    }

private:
    QByteArray setor(quint32 s) const
    {
        const qsizetype at = (qsizetype(s) + 1) * m_setor;
        return at + m_setor <= m_d.size() ? m_d.mid(at, m_setor) : QByteArray();
    }

    // The sectors of a chain, joined; a broken or looping chain ends it.
    template <typename Le>
    static QByteArray cadeia(quint32 inicio, const QVector<quint32> &tabela, Le le, quint32 tamanho)
    {
        QByteArray dados;
        for (quint32 s = inicio, passos = 0; s < kFimDaCadeia - 1 && passos <= quint32(tabela.size()); ++passos) {
            const QByteArray parte = le(s);
            if (parte.size() != qsizetype(tamanho))
                break;
            dados += parte;
            s = s < quint32(tabela.size()) ? tabela.at(s) : kFimDaCadeia;
        }
        return dados;
    }

    QByteArray m_d;
    quint32 m_setor = 512, m_miniSetor = 64, m_corte = 4096;
    QVector<quint32> m_fat, m_miniFat;
    QByteArray m_diretorio;
    bool m_valido = false;
};

struct Registro
{
    quint16 id = 0;
    QByteArray dados;
};

Registro registro(const QByteArray &fluxo, qsizetype at)
{
    if (at + 4 > fluxo.size())
        return {};
    return {u16(fluxo, at), fluxo.mid(at + 4, u16(fluxo, at + 2))};
}

// A STRING record after a formula with a text result (BIFF8 and BIFF5).
QString texto(const QByteArray &d)
{
    const quint16 n = u16(d, 0);
    if (d.size() >= 3 + n && (quint8(d[2]) & 1) == 0)
        return QString::fromLatin1(d.constData() + 3, n);
    if (d.size() >= 3 + 2 * n)
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(d.constData() + 3), n);
    return QString::fromLatin1(d.constData() + 2, std::max<qsizetype>(0, std::min<qsizetype>(n, d.size() - 2)));
}

} // namespace

std::optional<QVariant> FormulasXls::Resultado(const QString &caminho, int linha, int coluna)
{
    QFile arquivo(caminho);
    if (linha < 1 || coluna < 1 || !arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray fluxo = Composto(arquivo.readAll()).Fluxo({QStringLiteral("Workbook"), QStringLiteral("Book")});
    // The first sheet starts where the first sheet record of the workbook says.
    qsizetype inicio = -1;
    for (qsizetype at = 0; at + 4 <= fluxo.size() && inicio < 0;) {
        const Registro r = registro(fluxo, at);
        if (r.id == 0x0085)
            inicio = u32(r.dados, 0);
        else if (r.id == 0x000A && at > 0)
            break;
        at += 4 + r.dados.size();
    }
    if (inicio <= 0 || inicio >= fluxo.size())
        return std::nullopt;
    for (qsizetype at = inicio + 4 + registro(fluxo, inicio).dados.size(); at + 4 <= fluxo.size();) {
        const Registro r = registro(fluxo, at);
        at += 4 + r.dados.size();
        if (r.id == 0x000A)
            break;
        if (r.id != 0x0006 || r.dados.size() < 14 || u16(r.dados, 0) != linha - 1 || u16(r.dados, 2) != coluna - 1)
            continue;
        if (quint8(r.dados[12]) != 0xFF || quint8(r.dados[13]) != 0xFF) {
            return QVariant(qFromLittleEndian<double>(r.dados.constData() + 6));
        }
        switch (quint8(r.dados[6])) {
        case 0: {  // a text: the STRING record that follows
            const Registro s = registro(fluxo, at);
            return QVariant(s.id == 0x0207 ? texto(s.dados) : QString());
        }
        case 3:
            return QVariant();
        default:  // a truth value or an error: no number
            return QVariant(QStringLiteral("#"));
        }
    }
    return std::nullopt;
}
