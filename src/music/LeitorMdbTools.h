#pragma once

#include "music/FonteKTV.h"

#include <memory>

// Reads the edition's Access database through mdbtools' library (libmdb),
// in this process: the file is opened read-only on the first table asked
// for, each table is read whole by name, dates come as the database layer
// stores them ("yyyy-MM-dd hh:mm:ss"), whole numbers as numbers, Yes/No as
// true/false, texts and memos as texts. The library reads an empty text and
// a null alike: both come as null. A missing, damaged or cut file throws
// ErroFonteKTV; a table whose rows cannot all be read is never returned in
// part.
class LeitorMdbTools : public FonteKTV
{
public:
    explicit LeitorMdbTools(const QString &arquivoMdb);
    ~LeitorMdbTools() override;
    LeitorMdbTools(const LeitorMdbTools &) = delete;
    LeitorMdbTools &operator=(const LeitorMdbTools &) = delete;

    TabelaKTV Tabela(const QString &nome) override;

private:
    struct Banco;
    Banco &banco();
    [[noreturn]] void danificado(const QString &nome) const;

    QString m_arquivo;
    std::unique_ptr<Banco> m_banco;
};
