#pragma once

#include "core/db/JetConnection.h"
#include "core/services/ScriptedMessageService.h"
#include "core/users/LoggedUserAccess.h"

#include <QDateTime>
#include <QSet>
#include <QTemporaryDir>

// The logged user of a test: grants are a set of names; the digest is a
// readable stand-in so tests can see what was stored.
class FakeLoggedUser : public LoggedUserAccess
{
public:
    QString userName = QStringLiteral("admin");
    int codigo = 1;
    QSet<QString> permitidos;
    bool permiteTudo = true;
    int recargas = 0;
    QDateTime agora = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
    MessageService *messages = nullptr;

    QString UserNameLogado() const override { return userName; }
    int CodigoUsuarioLogado() const override { return codigo; }
    bool PodeAcessarProcesso(const QString &processo) override;
    void RecarregaPermissoes() override { ++recargas; }
    QDateTime DataHoraSistema() const override { return agora; }
    QString DigestSenha(const QString &senha) const override
    {
        return (QStringLiteral("#") + senha).left(10);
    }
};

// A small database with the security tables and the columns of the other
// tables that the security rules read.
class SecurityFixture
{
public:
    SecurityFixture();

    JetConnection db;
    ScriptedMessageService messages;
    FakeLoggedUser acesso;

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
