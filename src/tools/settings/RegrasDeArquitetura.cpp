#include "tools/settings/RegrasDeArquitetura.h"

namespace {

EstadoDaArquitetura estado(const QString &config, bool principal)
{
    EstadoDaArquitetura e;
    e.estacoesHabilitadas = config == QLatin1String("R");
    e.principal = principal;
    e.pastaHabilitada = !principal;
    e.viaRedeHabilitada = !principal;
    e.webEManualHabilitadas = principal;
    return e;
}

} // namespace

EstadoDaArquitetura RegrasDeArquitetura::AoEscolherConfig(const QString &config, bool principal)
{
    const bool rede = config == QLatin1String("R");
    return AoEscolherEstacao(config, rede ? principal : true);
}

EstadoDaArquitetura RegrasDeArquitetura::AoEscolherEstacao(const QString &config, bool principal)
{
    EstadoDaArquitetura e = estado(config, principal);
    // The principal station has no principal folder; a secondary one keeps
    // what was typed and fetches its updates from the principal station.
    e.esvaziaPasta = principal;
    e.forma = principal ? QStringLiteral("W") : QStringLiteral("R");
    return e;
}

EstadoDaArquitetura RegrasDeArquitetura::AoCarregar(const QString &config, const QString &tipoEstacao)
{
    return estado(config, tipoEstacao != QLatin1String("S"));
}
