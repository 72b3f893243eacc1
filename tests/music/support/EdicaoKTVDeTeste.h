#pragma once

#include "music/FonteKTV.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// The small edition of tests/music/ktv: its tables read from their
// mdb-export text, and its nine archives written into a "KTVDigital" folder.
class EdicaoKTVDeTeste
{
public:
    // The folder of the tables' texts in the source tree.
    static QString PastaTabelas();

    // Reads the tables of a folder; a table named in falhaEm fails as an
    // unreadable database does, and a table given in substitutas is read
    // from that text instead.
    class Fonte : public FonteKTV
    {
    public:
        Fonte(const QString &pasta, const QString &falhaEm = {}, const QMap<QString, QByteArray> &substitutas = {})
            : m_pasta(pasta), m_falhaEm(falhaEm), m_substitutas(substitutas) {}
        TabelaKTV Tabela(const QString &nome) override;
        QStringList Lidas() const { return m_lidas; }

    private:
        QString m_pasta;
        QString m_falhaEm;
        QMap<QString, QByteArray> m_substitutas;
        QStringList m_lidas;
    };

    // The tables the import reads and writes, as the schema declares them.
    static const QStringList &Tabelas();

    // The archives of the edition in <pasta>/KTVDigital; the folder's path.
    static QString EscreveArquivos(const QString &pasta);
    // One archive with these entries (name -> content).
    static void EscreveZip(const QString &caminho, const QMap<QString, QByteArray> &entradas);
};
