#pragma once

#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A small test database made from the schema's own definitions, and the
// stations that work on it: each station has its own connection, messages
// and the session of a logged user (code 1) who holds every permission, at
// the fixture's fixed file-server time. Another station on the same file is
// one more Estacao.
class BancoDeTeste
{
public:
    struct Estacao
    {
        explicit Estacao(BancoDeTeste &f, const QString &userName = QStringLiteral("admin"))
        {
            db.Open(f.caminho());
            auto todas = std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true);
            permissoes = todas.get();
            sessao = std::make_unique<TSessao>(
                db, messages, TSessao::UsuarioLogado{1, userName, QStringLiteral("Administrador")}, std::move(todas),
                TSessao::Servicos{[&f] { return f.agora; }, [](const QString &u, const QString &s) { return u + s; }});
        }
        JetConnection db;
        ScriptedMessageService messages;
        TPermissoesFixas *permissoes = nullptr;
        std::unique_ptr<TSessao> sessao;
    };

    QString caminho() const { return m_dir.filePath(QStringLiteral("Quorvelle.mdb")); }
    JetConnection &db() { return principal->db; }
    ScriptedMessageService &messages() { return principal->messages; }
    TSessao &sessao() { return *principal->sessao; }

    int count(const QString &sql, const QVariantMap &params = {}) { return db().Scalar(sql, params).toInt(); }
    void exec(const QString &sql, const QVariantMap &params = {}) { db().Execute(sql, params); }

    QDateTime agora = QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC);
    TMainSettings settings;

protected:
    // Makes the file with these tables (and what the fixture adds to them,
    // in the same transaction), then opens the principal station.
    void Cria(const QStringList &tabelas, const std::function<void(JetConnection &)> &mais = {})
    {
        JetConnection::CreateDatabase(caminho());
        {
            JetConnection banco;
            banco.Open(caminho());
            JetTransaction::Run(banco, [&] {
                ReferenceTables::Create(banco, tabelas);
                if (mais)
                    mais(banco);
            });
        }
        principal = std::make_unique<Estacao>(*this);
    }

private:
    QTemporaryDir m_dir;

public:
    std::unique_ptr<Estacao> principal;
};
