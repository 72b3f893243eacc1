#pragma once

#include "core/db/JetConnection.h"
#include "core/services/ScriptedMessageService.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"

#include <QDateTime>
#include <QSet>
#include <QTemporaryDir>

// A small database with the security tables and the columns of the other
// tables that the security rules read.
class SecurityFixture
{
public:
    SecurityFixture();

    JetConnection db;
    ScriptedMessageService messages;
    // The session of the test's logged user ("admin", code 1): every
    // permission unless a test takes them away, a fixed time and a readable
    // stand-in for the digest, so tests can see what was stored.
    QDateTime agora = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
    TPermissoesFixas *permissoes = nullptr;
    std::unique_ptr<TSessao> sessao;
    static QString Digest(const QString &userName, const QString &senha)
    {
        return (userName + QLatin1Char('#') + senha).left(10);
    }

    int addPessoa(const QString &nome, const QString &tipo = QStringLiteral("F"));
    void addUsuario(int codParticipante, const QString &userName, const QString &bloqueado = QStringLiteral("N"),
                    const QString &criador = QStringLiteral("sistema"),
                    const QDateTime &criacao = QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    // A person with a user; returns the person's code.
    int addPessoaUsuario(const QString &nome, const QString &userName);
    int addGrupo(const QString &nome);
    int addMembro(int grupo, int usuario, const QString &criador = QStringLiteral("admin"),
                  const QDateTime &criacao = QDateTime(QDate(2026, 2, 1), QTime(10, 0)));
    void addPermissao(int codigo, const QString &nome, bool hierarquica = false, bool habilitada = true);
    int addConcessao(int grupo, int permissao, const QVariant &aPartirDe = QVariant(),
                     const QString &criador = QStringLiteral("admin"),
                     const QDateTime &criacao = QDateTime(QDate(2026, 2, 1), QTime(11, 0)));
    int addEquipe(const QString &nome, int pai);
    int count(const QString &sql, const QVariantMap &params = {});
    void exec(const QString &sql);

private:
    QTemporaryDir m_dir;
};
