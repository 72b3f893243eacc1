#pragma once

#include "core/security/TPermissoes.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class JetConnection;
class MessageService;

// The session of the logged user, as every module after the login sees it:
// the one database connection, who is logged in, his permission set, and
// the shared data services that need no more than these (the next code of
// a table, whether a name is already taken). The application context owns
// it from the login to the end of the program.
class TSessao
{
public:
    struct UsuarioLogado
    {
        int codigo = 0;     // the person's code (Usuarios.CodParticipante)
        QString userName;
        QString nome;       // the person's name
    };

    // What the security module lends the session: the file server's time
    // (for the stamps) and the stored digest of a password.
    struct Servicos
    {
        std::function<QDateTime()> dataHoraSistema;
        std::function<QString(const QString &userName, const QString &senha)> digestSenha;
    };

    // The state of the record being saved, for NomeJaExiste.
    enum class DsState { Inactive, Browse, Edit, Insert };

    TSessao(JetConnection &db, MessageService &messages, UsuarioLogado usuario,
            std::unique_ptr<TPermissoes> permissoes, Servicos servicos = {});
    TSessao(const TSessao &) = delete;
    TSessao &operator=(const TSessao &) = delete;

    JetConnection &Conexao() const { return m_db; }
    MessageService &Mensagens() const { return m_messages; }

    const UsuarioLogado &Usuario() const { return m_usuario; }
    int CodigoUsuarioLogado() const { return m_usuario.codigo; }
    const QString &UserNameLogado() const { return m_usuario.userName; }
    const QString &NomeUsuarioLogado() const { return m_usuario.nome; }
    TPermissoes &Permissoes() const { return *m_permissoes; }

    QDateTime DataHoraSistema() const { return m_servicos.dataHoraSistema(); }
    // The stored digest of the user's password.
    QString DigestSenha(const QString &userName, const QString &senha) const
    {
        return m_servicos.digestSenha(userName, senha);
    }

    // The next code of a table's counter (0 for a table without one).
    int RetornaValorChave(const QString &table);
    // Whether another row already holds the value; table and column names
    // come from code and are checked against the catalogue.
    bool JaExisteNomeRegistroInsert(const QString &table, const QString &column, const QVariant &value);
    bool JaExisteNomeRegistroUpdate(const QString &table, const QString &column, const QVariant &key,
                                    const QVariant &value, const QString &keyColumn);
    // The save's check of a field that must not repeat: tells the user and
    // brings the field forward (focusField) when the value is taken.
    bool NomeJaExiste(DsState state, const QString &table, const QString &column, const QString &keyColumn,
                      const QVariant &value, const QVariant &key, const QString &caption,
                      const std::function<void()> &focusField = {});

private:
    JetConnection &m_db;
    MessageService &m_messages;
    UsuarioLogado m_usuario;
    std::unique_ptr<TPermissoes> m_permissoes;
    Servicos m_servicos;
};
