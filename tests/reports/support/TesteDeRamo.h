#pragma once

#include "JanelaDeParametros.h"

#include <QObject>

#include <memory>

// A branch test over its own database and the report-parameter window that
// reads it. The window is closed before the database after every test
// function: its frames still hold the database's connection.
class TesteDeRamo : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

protected:
    // A fresh database of that kind, and a window not yet made over it.
    template <class Banco>
    Banco *Abre()
    {
        auto banco = std::make_shared<Banco>();
        m_banco = banco;
        m_janela = std::make_unique<JanelaDeParametros>();
        return banco.get();
    }

    std::unique_ptr<JanelaDeParametros> m_janela;

private:
    std::shared_ptr<void> m_banco; // keeps the kind's own destructor
};
