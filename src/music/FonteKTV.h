#pragma once

#include "music/TabelaKTV.h"

#include <stdexcept>

// The partner hymnal's edition database, only read: each table whole, by
// its name. A table that cannot be read throws ErroFonteKTV, whose text is
// the Portuguese reason the user is told.
class FonteKTV
{
public:
    virtual ~FonteKTV() = default;
    virtual TabelaKTV Tabela(const QString &nome) = 0;
};

class ErroFonteKTV : public std::runtime_error
{
public:
    explicit ErroFonteKTV(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString Mensagem() const { return QString::fromStdString(what()); }
};
