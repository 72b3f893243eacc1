#pragma once

#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

// A small database with the team tables and every table that refers to a
// team, made from the schema's own definitions, with the church's root team
// and the session of the logged user at a fixed file-server time. Another
// station on the same file is one more Estacao.
class EquipesFixture
{
public:
    EquipesFixture();

    struct Estacao
    {
        explicit Estacao(EquipesFixture &f);
        JetConnection db;
        ScriptedMessageService messages;
        TPermissoesFixas *permissoes = nullptr;
        std::unique_ptr<TSessao> sessao;
    };

    QString caminho() const { return m_dir.filePath(QStringLiteral("Quorvelle.mdb")); }
    JetConnection &db() { return principal->db; }
    ScriptedMessageService &messages() { return principal->messages; }
    TSessao &sessao() { return *principal->sessao; }

    // A team row as the program writes it; returns its code.
    int addEquipe(const QString &nome, int codPai, const QString &tipo = QStringLiteral("M"),
                  const QString &ativa = QStringLiteral("S"));
    int addPessoa(const QString &nome);
    int addFuncao(const QString &nome);
    void addMembro(int codEquipe, int codPessoa, const QVariant &codFuncao = QVariant());
    int count(const QString &sql, const QVariantMap &params = {});
    void exec(const QString &sql, const QVariantMap &params = {});

    QDateTime agora = QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC);
    TMainSettings settings;
    int igreja = 0;

private:
    QTemporaryDir m_dir;

public:
    std::unique_ptr<Estacao> principal;
};
