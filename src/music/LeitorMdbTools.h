#pragma once

#include "music/FonteKTV.h"

// Reads the edition's Access database through mdbtools: each table is
// printed by mdb-export (dates as the database layer stores them, binary
// columns left out) and parsed as it comes. The file is never changed.
class LeitorMdbTools : public FonteKTV
{
public:
    // programa: the mdb-export to run (found on the PATH when not a path).
    explicit LeitorMdbTools(const QString &arquivoMdb, const QString &programa = QStringLiteral("mdb-export"));
    TabelaKTV Tabela(const QString &nome) override;

private:
    QString m_arquivo;
    QString m_programa;
};
