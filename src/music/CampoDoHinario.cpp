/*
 * Reads and writes one text of the current hymnal, found by its column name, straight in the
 * record held by the actions object.
 */
#include "music/CampoDoHinario.h"

#include "music/AcoesRepertorio.h"

CampoDoHinario::CampoDoHinario(AcoesRepertorio &acoes, const QString &coluna, QObject *parent)
    : DataFieldLink(parent), m_acoes(acoes), m_coluna(coluna)
{
}

bool CampoDoHinario::IsOpen() const { return m_acoes.Hinario().ativa || m_acoes.Hinario().hinario.Codigo > 0; }

bool CampoDoHinario::IsEditing() const { return m_acoes.Hinario().ativa; }

QVariant CampoDoHinario::Value() const { return m_acoes.Hinario().hinario.Textos.value(m_coluna); }

// Outside editing the value is dropped without a message.
void CampoDoHinario::SetValue(const QVariant &value)
{
    if (m_acoes.Hinario().ativa)
        m_acoes.Hinario().hinario.Textos.insert(m_coluna, value);
}
