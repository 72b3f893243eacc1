/*
 * Loads the whole song list into memory with one query; the list and its total are then read from
 * that copy until the next load.
 */
#include "music/dtmRelatMusicais.h"

#include "core/db/JetConnection.h"

#include "reports/engine/CabecalhoDeRelatorio.h"

TdmRelatMusicais::TdmRelatMusicais(JetConnection &db, const TMainSettings &settings, QObject *parent)
    : QObject(parent), m_db(db), m_settings(settings)
{
}

void TdmRelatMusicais::AbreListagemDeMusicas()
{
    // The outer Trim drops the space left when Complemento is empty. The LEFT JOIN keeps songs
    // whose CodHinario matches no hymnal.
    const JetRecordset rs = m_db.Query(QStringLiteral(
        "SELECT Trim(Trim(M.Nome) & ' ' & Trim(M.Complemento)) AS NomeMusica, M.Tipo, H.Nome AS NomeHinario, "
        "M.NumHino FROM Musicas AS M LEFT JOIN Hinarios AS H ON M.CodHinario = H.Codigo "
        "ORDER BY Trim(Trim(M.Nome) & ' ' & Trim(M.Complemento)), M.Tipo"));
    m_musicas.clear();
    m_musicas.reserve(rs.RecordCount());
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_musicas.append({rs.text(i, 0), rs.text(i, 1), rs.text(i, 2), rs.text(i, 3)});
}

CabecalhoDeRelatorio::Dados TdmRelatMusicais::Cabecalho(const QString &titulo) const
{
    return CabecalhoDeRelatorio::DasConfiguracoes(m_settings, titulo);
}
