/*
 * Lets the letters read template variables through the e-mail engine. SetPessoa loads the person,
 * then Valor resolves one variable for that person with the composer's current values.
 */
#include "mail/VariaveisDoGerenciador.h"

#include "mail/CatalogoDeVariaveis.h"
#include "mail/ListasDaMensagem.h"

// The engine takes its references from m_ctx, which the class declares before m_motor and so
// initialises first.
VariaveisDoGerenciador::VariaveisDoGerenciador(Contexto contexto)
    : m_ctx(std::move(contexto)), m_motor(m_ctx.db, m_ctx.settings, m_ctx.messages, m_ctx.clock)
{
}

QStringList VariaveisDoGerenciador::EmUso(const QString &texto) const
{
    return CatalogoDeVariaveis::EmUso({texto});
}

void VariaveisDoGerenciador::PerguntaValores(const QString &texto)
{
    if (m_ctx.pergunta)
        m_ctx.pergunta(texto);
}

QString VariaveisDoGerenciador::ConsultaDePessoas() const
{
    return PessoaDaConsulta::Cabecalho();
}

void VariaveisDoGerenciador::SetPessoa(const JetRecordset &pessoas, int linha)
{
    m_pessoa = PessoaDaConsulta::DaLinha(pessoas, linha, m_ctx.settings);
}

void VariaveisDoGerenciador::SetVerificacao(bool ligada, QStringList *faltantes)
{
    m_motor.SetVerificacao(ligada, faltantes);
}

QStringList VariaveisDoGerenciador::CabecalhoDeFaltantes() const
{
    return MotorDeVariaveis::CabecalhoDeFaltantes();
}

// The person and the composer's values are handed over again before each lookup, so later choices
// count. A leading list marker is cut off, leaving only the text after it.
QString VariaveisDoGerenciador::Valor(const QString &variavel)
{
    m_motor.SetPessoa(&m_pessoa);
    m_motor.SetValores(m_ctx.valores ? &m_ctx.valores() : nullptr);
    const QString valor = m_motor.RetornaConteudoVariavel(variavel, true);
    const QString marcador = ListasDaMensagem::MarcadorDeLista();
    return valor.startsWith(marcador) ? valor.mid(marcador.size()) : valor;
}
