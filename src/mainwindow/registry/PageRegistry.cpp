/*
 * Builds editor pages and tree panels from their factories once there is somewhere to put them.
 * Registration and the arrival of a destination may come in either order: whichever comes second
 * triggers the building. An entry remembers its widget, so a page already built is not built
 * again.
 */
#include "mainwindow/registry/PageRegistry.h"

#include <utility>

namespace {
const QString kPonto = QStringLiteral("páginas");
} // namespace

void PageRegistry::registra(const QString &nome, Cria cria, bool provisoria)
{
    // Throws on a name already taken before the order list is touched, so Nomes() holds a name
    // only once.
    DuplicateRegistration::Insere(m_paginas, nome, Entrada{std::move(cria), provisoria, nullptr}, kPonto, nome);
    m_ordem.append(nome);
    constroi(nome);
}

void PageRegistry::Registra(const QString &nome, Cria cria) { registra(nome, std::move(cria), false); }

void PageRegistry::RegistraProvisoria(const QString &nome, Cria cria) { registra(nome, std::move(cria), true); }

void PageRegistry::Substitui(const QString &nome, Cria cria)
{
    const auto it = m_paginas.find(nome);
    if (it == m_paginas.end() || !it->provisoria)
        throw DuplicateRegistration(kPonto, nome);
    // Null while no destination has been given: the placeholder was not built, and SetDestino will
    // build only its replacement.
    QWidget *anterior = it->pagina;
    *it = Entrada{std::move(cria), false, nullptr};
    if (m_destino) {
        it->pagina = it->cria();
        m_destino(nome, it->pagina, anterior);
    }
}

bool PageRegistry::Provisoria(const QString &nome) const
{
    const auto it = m_paginas.constFind(nome);
    return it != m_paginas.constEnd() && it->provisoria;
}

QWidget *PageRegistry::Pagina(const QString &nome) const
{
    const auto it = m_paginas.constFind(nome);
    return it == m_paginas.constEnd() ? nullptr : it->pagina;
}

void PageRegistry::SetDestino(Destino destino)
{
    m_destino = std::move(destino);
    for (const QString &nome : std::as_const(m_ordem))
        constroi(nome);
}

void PageRegistry::constroi(const QString &nome)
{
    Entrada &entrada = m_paginas[nome];
    if (!m_destino || entrada.pagina)
        return;
    entrada.pagina = entrada.cria();
    m_destino(nome, entrada.pagina, nullptr);
}

void PageRegistry::RegistraPainel(int paginaArvore, Cria cria)
{
    if (m_destinoPaineis)
        m_destinoPaineis(paginaArvore, cria());
    else
        m_paineisPendentes.append({paginaArvore, std::move(cria)});
}

void PageRegistry::SetDestinoDosPaineis(DestinoPainel destino)
{
    m_destinoPaineis = std::move(destino);
    // The queue is emptied before the factories run, so a waiting panel is built only once.
    for (const auto &[pagina, cria] : std::exchange(m_paineisPendentes, {}))
        m_destinoPaineis(pagina, cria());
}
