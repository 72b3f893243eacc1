#pragma once

#include "music/LeitorMdbTools.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The small edition of tests/music/ktv/fixture: its database KTV.mdb, a real
// Access file written by the script beside it, and its nine archives.
class EdicaoKTVDeTeste
{
public:
    // The fixture's folder in the source tree, ending in "/".
    static QString Pasta();

    // Reads a real database file (the one the import took out of Dat.zip)
    // through LeitorMdbTools; a table named in falhaEm fails as an
    // unreadable database does, and a table given in substitutas is given
    // instead of the file's.
    class Fonte : public FonteKTV
    {
    public:
        explicit Fonte(const QString &arquivoMdb, const QString &falhaEm = {},
                       const QMap<QString, TabelaKTV> &substitutas = {})
            : m_leitor(arquivoMdb), m_falhaEm(falhaEm), m_substitutas(substitutas) {}
        TabelaKTV Tabela(const QString &nome) override;

    private:
        LeitorMdbTools m_leitor;
        QString m_falhaEm;
        QMap<QString, TabelaKTV> m_substitutas;
    };

    // The tables the import reads and writes, as the schema declares them.
    static const QStringList &Tabelas();

    // The fixture's nine archives copied into <pasta>/KTVDigital; that folder's path, ending in "/".
    static QString EscreveArquivos(const QString &pasta);
    // One archive with these entries (name -> content).
    static void EscreveZip(const QString &caminho, const QMap<QString, QByteArray> &entradas);
};
