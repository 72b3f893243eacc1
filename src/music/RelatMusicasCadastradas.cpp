/*
 * Opens the songs listing anew at each call and either tells the user that nothing was found or
 * shows a preview through the executor received at construction.
 */
#include "music/RelatMusicasCadastradas.h"

#include "core/services/MessageService.h"
#include "music/dtmRelatMusicais.h"
#include "music/relatListagemDeMusicas.h"
#include "reports/engine/VisualizacaoDeRelatorio.h"

RelatMusicasCadastradas::RelatMusicasCadastradas(JetConnection &db, const TMainSettings &settings,
                                                 MessageService &mensagens, Executor executa)
    : m_db(db), m_settings(settings), m_mensagens(mensagens), m_executa(std::move(executa))
{
}

void RelatMusicasCadastradas::Executa(QWidget *parent) const
{
    TdmRelatMusicais dados(m_db, m_settings);
    // Has to come before the total is asked for, which is read from the opened listing.
    dados.AbreListagemDeMusicas();
    if (dados.TotalDeMusicas() == 0) {
        m_mensagens.ShowMessage(QStringLiteral("O relatório selecionado não encontrou nenhum registro!"));
        return;
    }
    // Built on dados, which is declared first and so outlives it.
    const TrelatListagemDeMusicas relatorio(dados);
    VisualizacaoDeRelatorio::Previa(relatorio.Layout(), parent, m_executa, QStringLiteral("relatListagemDeMusicas"));
}
