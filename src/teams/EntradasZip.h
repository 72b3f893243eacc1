#pragma once

#include "mainwindow/backup/EntradaZipLimitada.h"

#include <QString>

#include <memory>

struct zip;

// The entries of a ZIP archive read by name (libzip), for the spreadsheet
// formats that are ZIP packages of XML parts. Each entry is a stream with
// the limit of EntradaZipLimitada, to be parsed while it inflates.
class EntradasZip
{
public:
    explicit EntradasZip(const QString &caminho);
    ~EntradasZip();
    EntradasZip(const EntradasZip &) = delete;
    EntradasZip &operator=(const EntradasZip &) = delete;

    bool Aberto() const { return m_zip != nullptr; }
    // The entry as a stream; null when the archive has none of that name.
    std::unique_ptr<EntradaZipLimitada> Abre(const QString &nome) const;

private:
    zip *m_zip = nullptr;
};
