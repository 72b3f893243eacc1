/*
 * Reads and writes one text of the current song through a member pointer, so one class serves
 * several fields without a copy of its own.
 */
#include "music/CampoDaMusica.h"

#include "music/AcoesMusica.h"

CampoDaMusica::CampoDaMusica(AcoesMusica &acoes, QString TdmMusicas::Musica::*campo, QObject *parent)
    : DataFieldLink(parent), m_acoes(acoes), m_campo(campo)
{
}

// A song being typed counts as open even while its code is 0.
bool CampoDaMusica::IsOpen() const { return m_acoes.Musica().ativa || m_acoes.Musica().musica.Codigo > 0; }

bool CampoDaMusica::IsEditing() const { return m_acoes.EditabilidadeMusica().grupoA; }

QVariant CampoDaMusica::Value() const { return m_acoes.Musica().musica.*m_campo; }

void CampoDaMusica::SetValue(const QVariant &value)
{
    if (IsEditing())
        m_acoes.Musica().musica.*m_campo = value.toString();
}

void CampoDaMusica::Avisa()
{
    emit StateChanged();
    emit ValueChanged();
}
