/*
 * Runs the two lookup queries and keeps each result in a member that the accessors hand out. The
 * constructor loads the age bands, while the events are not loaded until AbreEventos is called;
 * calling either method again replaces its rows.
 */
#include "core/frames/dtmLookUpQUORVELLE.h"

#include "core/db/JetConnection.h"

TdmLookUpQUORVELLE::TdmLookUpQUORVELLE(JetConnection &db, QObject *parent) : QObject(parent), m_db(db)
{
    setObjectName(QStringLiteral("dmLookUpQUORVELLE"));
    AbreFaixasEtarias();
}

void TdmLookUpQUORVELLE::AbreFaixasEtarias()
{
    m_faixas = m_db.Query(QStringLiteral(
        "Select Codigo, IdadeInic, IdadeFim, Nome, "
        "Nome & ' (' & IdadeInic & ' a ' & IdadeFim & ' anos)' As FaixaCompleta "
        "From FaixasEtarias Order By IdadeInic"));
}

void TdmLookUpQUORVELLE::AbreEventos()
{
    // The left join keeps events that have no type; their type columns come back null.
    m_eventos = m_db.Query(QStringLiteral(
        "Select Eventos.Codigo, TiposEvento.Codigo As CodTipoEvento, TiposEvento.Nome As NometipoEvento, "
        "Eventos.Nome, Eventos.DataInicial, Eventos.DataFinal, Eventos.Obs, Eventos.Externo, "
        "Eventos.CaminhoArquivoLiturgia, Eventos.CaminhoArquivoBoletim, Eventos.CodEventoPai, Eventos.Pago, "
        "Eventos.CodLocal, Eventos.CodEquipeOrg, Eventos.IncluiNaAgenda, Eventos.TipoOrganizadorEvento, "
        "Eventos.CodProjeto, Eventos.NomeAgenda "
        "From Eventos Left Join TiposEvento On Eventos.CodTipoEvento = TiposEvento.Codigo "
        "Order By Eventos.Nome"));
}
