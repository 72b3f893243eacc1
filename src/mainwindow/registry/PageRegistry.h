#pragma once

#include "mainwindow/registry/DuplicateRegistration.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The editor pages of the main window, by name: each subsystem registers
// the factory of its pages. A placeholder page stands for a page whose
// subsystem has not landed; that subsystem replaces it once. The window
// gives the place where pages go (the editor notebook); a page registered
// before that gets there as soon as it is given.
class PageRegistry
{
public:
    using Cria = std::function<QWidget *()>;
    // Puts a new page in place of the page of that name (null when it had none).
    using Destino = std::function<void(const QString &nome, QWidget *pagina, QWidget *anterior)>;
    // Puts a panel under the tree of a tree page.
    using DestinoPainel = std::function<void(int paginaArvore, QWidget *painel)>;

    void Registra(const QString &nome, Cria cria);
    void RegistraProvisoria(const QString &nome, Cria cria);
    // A subsystem's page in place of a placeholder; a page that is not a
    // placeholder (or was replaced already) cannot be replaced.
    void Substitui(const QString &nome, Cria cria);

    void SetDestino(Destino destino);
    // A panel of a subsystem under the tree of a tree page (the songs view's
    // bands), built once its place is given.
    void RegistraPainel(int paginaArvore, Cria cria);
    void SetDestinoDosPaineis(DestinoPainel destino);
    bool Existe(const QString &nome) const { return m_paginas.contains(nome); }
    bool Provisoria(const QString &nome) const;
    // The page built for a name, or null.
    QWidget *Pagina(const QString &nome) const;
    // The names in the order they were registered.
    const QStringList &Nomes() const { return m_ordem; }

private:
    struct Entrada
    {
        Cria cria;
        bool provisoria = false;
        QWidget *pagina = nullptr;
    };

    void registra(const QString &nome, Cria cria, bool provisoria);
    void constroi(const QString &nome);

    QHash<QString, Entrada> m_paginas;
    QStringList m_ordem;
    Destino m_destino;
    QList<QPair<int, Cria>> m_paineisPendentes;
    DestinoPainel m_destinoPaineis;
};
