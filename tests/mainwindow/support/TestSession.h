#pragma once

#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"

#include <QDateTime>

#include <memory>

// The session of a test's logged user over the test's connection, with a
// permission set the test grants and takes away by name, at a fixed
// file-server time.
class TestSession
{
public:
    TestSession(JetConnection &db, MessageService &messages, QSet<QString> concedidas = {}, bool todas = true)
    {
        auto set = std::make_unique<TPermissoesFixas>(messages, std::move(concedidas), todas);
        permissoes = set.get();
        sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, QStringLiteral("admin"),
                                                                               QStringLiteral("Maria da Silva")},
                                           std::move(set),
                                           TSessao::Servicos{[] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC); },
                                                             [](const QString &u, const QString &s) { return u + s; }});
    }

    TSessao &operator*() const { return *sessao; }

    TPermissoesFixas *permissoes = nullptr;
    std::unique_ptr<TSessao> sessao;
};
