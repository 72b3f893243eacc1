#pragma once

#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

// A small database with the people tables and every table that refers to a
// person, made from the schema's own definitions, and the session of the
// logged user "admin" (code 1) at a fixed file-server time. Another station
// on the same file is one more Estacao.
class PessoasFixture
{
public:
    PessoasFixture();

    // One station: its own connection, messages and session on the file.
    struct Estacao
    {
        explicit Estacao(PessoasFixture &f, const QString &userName = QStringLiteral("admin"));
        JetConnection db;
        ScriptedMessageService messages;
        TPermissoesFixas *permissoes = nullptr;
        std::unique_ptr<TSessao> sessao;
    };

    QString caminho() const { return m_dir.filePath(QStringLiteral("Quorvelle.mdb")); }
    JetConnection &db() { return principal->db; }
    ScriptedMessageService &messages() { return principal->messages; }
    TSessao &sessao() { return *principal->sessao; }

    int addPessoa(const QString &nome, const QString &tipo = QStringLiteral("F"),
                  const QString &vinculo = QStringLiteral("M"), const QString &sexo = QStringLiteral("M"));
    int count(const QString &sql, const QVariantMap &params = {});
    void exec(const QString &sql, const QVariantMap &params = {});

    QDateTime agora = QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC);
    TMainSettings settings;

private:
    QTemporaryDir m_dir;

public:
    std::unique_ptr<Estacao> principal;
};
