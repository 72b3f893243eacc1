/*
 * Walks the workbook stream record by record, each a four-byte header (id, length) followed by its
 * data, to fetch the result stored with one formula. A first pass finds the offset of the first
 * sheet; a second runs through that sheet until the cell's formula record or the end record. Both
 * passes advance by the data actually read, so registro decides how the walk moves.
 */
#include "teams/FormulasXls.h"

#include "teams/DocumentoComposto.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>

namespace {

quint16 u16(const QByteArray &d, qsizetype at)
{
    return DocumentoComposto::U16(d, at);
}

quint32 u32(const QByteArray &d, qsizetype at)
{
    return DocumentoComposto::U32(d, at);
}

struct Registro
{
    quint16 id = 0;
    QByteArray dados;
};

Registro registro(const QByteArray &fluxo, qsizetype at)
{
    // Without room for a header the record comes back with id 0 and no data. A length running past
    // the stream is clipped by mid.
    if (at + 4 > fluxo.size())
        return {};
    return {u16(fluxo, at), fluxo.mid(at + 4, u16(fluxo, at + 2))};
}

// A STRING record after a formula with a text result (BIFF8 and BIFF5).
QString texto(const QByteArray &d)
{
    // The first two bytes hold the length, the third a flag whose low bit tells one-byte from
    // two-byte characters. With n = 3, six bytes suffice for the first form and nine for the
    // second; five bytes fit neither, so the text is read straight after the length.
    const quint16 n = u16(d, 0);
    if (d.size() >= 3 + n && (quint8(d[2]) & 1) == 0)
        return QString::fromLatin1(d.constData() + 3, n);
    if (d.size() >= 3 + 2 * n)
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(d.constData() + 3), n);
    return QString::fromLatin1(d.constData() + 2, std::max<qsizetype>(0, std::min<qsizetype>(n, d.size() - 2)));
}

} // namespace

std::optional<QVariant> FormulasXls::Resultado(const QByteArray &fluxo, int linha, int coluna)
{
    if (linha < 1 || coluna < 1)
        return std::nullopt;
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
        // The record counts rows and columns from 0, so linha 3, coluna 2 matches a stored 2 and
        // 1. The 14 bytes cover the result in bytes 6 to 13.
        if (r.id != 0x0006 || r.dados.size() < 14 || u16(r.dados, 0) != linha - 1 || u16(r.dados, 2) != coluna - 1)
            continue;
        // FF FF in the last two bytes marks a result that is no number; byte 6 then tells its
        // kind.
        if (quint8(r.dados[12]) != 0xFF || quint8(r.dados[13]) != 0xFF) {
            return QVariant(qFromLittleEndian<double>(r.dados.constData() + 6));
        }
        switch (quint8(r.dados[6])) {
        case 0: {  // a text: the STRING record that follows
            // at already points past the formula, so this reads the very next record.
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
