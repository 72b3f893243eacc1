#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A user of the system, with the e-mail settings of the user.
class TUsuario : public TBasicNode
{
public:
    TUsuario(quint8 nodeType, const QString &nome, const QString &nomeOrigem, const QString &login, const QString &senha, const QString &autentica, int codigo)
        : TBasicNode(nodeType, nome, codigo)
        , m_Autentica(autentica)
        , m_NomeOrigem(nomeOrigem)
        , m_Senha(senha)
        , m_Login(login)
    {
    }

    const QString &Autentica() const { return m_Autentica; }
    const QString &NomeOrigem() const { return m_NomeOrigem; }
    const QString &Senha() const { return m_Senha; }
    const QString &SMTP() const { return m_SMTP; }
    const QString &Login() const { return m_Login; }
    const QString &Email() const { return m_Email; }
    void SetAutentica(const QString &value) { m_Autentica = value; }
    void SetNomeOrigem(const QString &value) { m_NomeOrigem = value; }
    void SetSenha(const QString &value) { m_Senha = value; }
    void SetSMTP(const QString &value) { m_SMTP = value; }
    void SetLogin(const QString &value) { m_Login = value; }
    void SetEmail(const QString &value) { m_Email = value; }

private:
    QString m_Autentica;  // "S" when the user's mail server requires authentication
    QString m_NomeOrigem;  // sender name of the user's e-mail
    QString m_Senha;  // copy of the stored password digest, never the password itself
    QString m_SMTP;  // mail server
    QString m_Login;  // mail account login
    QString m_Email;  // sender address
};
