#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>

// A compound document (the container of a .xls), enough to check it and to
// read one stream. Every chain it follows (the DIFAT, the FAT, the
// directory, the mini-stream and each stream) is walked at most once per
// sector: a chain that loops, points outside the file or claims more sectors
// than the file has makes the document invalid, and nothing else that reads
// the file (freexl) is handed it.
class DocumentoComposto
{
public:
    explicit DocumentoComposto(QByteArray dados);

    bool Valido() const { return m_valido; }
    // The little-endian numbers of the format; past the end of the data, 0
    // and the end-of-chain mark.
    static quint16 U16(const QByteArray &d, qsizetype at);
    static quint32 U32(const QByteArray &d, qsizetype at);
    // The stream of one of the names, or empty.
    QByteArray Fluxo(const QStringList &nomes) const;

private:
    QByteArray setor(quint32 s) const;
    quint32 setores() const;
    // The sectors of a chain from `inicio` along `tabela`; false when it
    // loops or leaves the table before its end mark.
    static bool cadeia(quint32 inicio, const QVector<quint32> &tabela, quint32 maximo, QVector<quint32> &saida);
    QByteArray junta(const QVector<quint32> &cadeia) const;
    bool leFat();
    bool leDiretorio();
    bool confereFluxos() const;

    QByteArray m_d;
    quint32 m_setor = 512, m_miniSetor = 64, m_corte = 4096;
    QVector<quint32> m_fat, m_miniFat;
    QByteArray m_diretorio, m_miniFluxo;
    bool m_valido = false;
};
