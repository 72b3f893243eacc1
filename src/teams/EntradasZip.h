#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct zip;

// The entries of a ZIP archive read by name (libzip), for the spreadsheet
// formats that are ZIP packages of XML parts.
class EntradasZip
{
public:
    explicit EntradasZip(const QString &caminho);
    ~EntradasZip();
    EntradasZip(const EntradasZip &) = delete;
    EntradasZip &operator=(const EntradasZip &) = delete;

    bool Aberto() const { return m_zip != nullptr; }
    // The whole entry; empty when the archive has none of that name.
    std::optional<QByteArray> Le(const QString &nome) const;

private:
    zip *m_zip = nullptr;
};
