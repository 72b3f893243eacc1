/*
 * Stores one callable per report kind; the pointer from DoTipo aims into the hash, so a later
 * Registra can invalidate it.
 */
#include "reports/RamosDeRelatorio.h"

#include "mainwindow/registry/DuplicateRegistration.h"

void RamosDeRelatorio::Registra(quint8 tipo, Ramo ramo)
{
    if (m_ramos.contains(tipo))
        throw DuplicateRegistration(QStringLiteral("ramos dos relatórios"), QString::number(tipo));
    m_ramos.insert(tipo, std::move(ramo));
}

const RamosDeRelatorio::Ramo *RamosDeRelatorio::DoTipo(quint8 tipo) const
{
    const auto it = m_ramos.constFind(tipo);
    return it == m_ramos.cend() ? nullptr : &it.value();
}
