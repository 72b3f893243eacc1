/*
 * Shared steps for modules that edit records: questions and refusals go through the session's
 * messages, reading and writing through RegistroDeTabela on its connection.
 */
#include "events/ModuloDeRegistros.h"

#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "events/RegistroDeTabela.h"

ModuloDeRegistros::ModuloDeRegistros(TSessao &sessao, QObject *parent)
    : QObject(parent), m_sessao(sessao)
{
}

bool ModuloDeRegistros::Vazio(const QVariant &valor)
{
    return !valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty();
}

bool ModuloDeRegistros::confirma(const QString &texto)
{
    // Only an explicit Yes confirms; any other result counts as no.
    return m_sessao.Mensagens().MessageDlg(texto, MessageService::DlgType::Confirmation,
                                           MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
}

bool ModuloDeRegistros::recusa(const QString &texto, const QString &campo)
{
    // The message comes before the signal, so the box is brought forward after the user was told
    // why.
    m_sessao.Mensagens().ShowMessage(texto);
    if (!campo.isEmpty())
        emit focaCampo(campo);
    return false;
}

bool ModuloDeRegistros::requerido(const QVariant &valor, const QString &rotulo, const QString &campo)
{
    // A filled value short-circuits to true; otherwise recusa shows the message and its false
    // becomes the result.
    return !Vazio(valor) || recusa(QStringLiteral("O campo \"%1\" não pode estar vazio!").arg(rotulo), campo);
}

QVariantMap ModuloDeRegistros::leRegistro(const QString &tabela, int codigo) const
{
    return RegistroDeTabela::Le(m_sessao.Conexao(), tabela, codigo);
}

int ModuloDeRegistros::grava(const QString &tabela, const QVariantMap &campos, bool incluindo)
{
    return RegistroDeTabela::Grava(m_sessao.Conexao(), tabela, campos, incluindo);
}
