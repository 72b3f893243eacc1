/*
 * Passes the frame's reads and writes straight to one named column of the TdmEquipes record,
 * keeping no value of its own between calls.
 */
#include "teams/CampoDaEquipe.h"

#include "teams/dtmEquipes.h"

CampoDaEquipe::CampoDaEquipe(TdmEquipes &dm, const QString &campo, std::function<bool()> aberto, QObject *parent)
    : DataFieldLink(parent), m_dm(dm), m_campo(campo), m_aberto(std::move(aberto))
{
}

bool CampoDaEquipe::IsEditing() const
{
    return m_dm.EmEdicao();
}

QVariant CampoDaEquipe::Value() const
{
    return m_dm.Campo(m_campo);
}

void CampoDaEquipe::SetValue(const QVariant &value)
{
    m_dm.SetCampo(m_campo, value);
}
