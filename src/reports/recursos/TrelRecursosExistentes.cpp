#include "reports/recursos/TrelRecursosExistentes.h"

#include "reports/recursos/FiltroRelatRecursos.h"

QString TrelRecursosExistentes::Titulo() const
{
    return QStringLiteral("Recursos Existentes");
}

QString TrelRecursosExistentes::NomeFormaAquisicao(const QString &letra)
{
    static const QVariantMap nomes{{QStringLiteral("A"), QStringLiteral("Aluguel")},
                                   {QStringLiteral("C"), QStringLiteral("Compra")},
                                   {QStringLiteral("D"), QStringLiteral("Doação")},
                                   {QStringLiteral("E"), QStringLiteral("Empréstimo")},
                                   {QStringLiteral("O"), QStringLiteral("Outros")},
                                   {QStringLiteral("T"), QStringLiteral("Troca")}};
    return nomes.value(letra).toString();
}

QString TrelRecursosExistentes::Comando() const
{
    return QStringLiteral("SELECT TR.Nome AS NomeTipoRecTecnico, TR.Codigo AS CodTipoRecTecnico, TR.CodGrupoRecurso, "
                          "T.Nome AS NomeRecTecnico, T.Codigo AS CodRecTecnico, T.ForaDeUso, T.MotivoDesuso, T.Custo, "
                          "T.DataAquisicao, T.FormaAquisicao, T.LocalCompra, T.NecessidadesManutencao, "
                          "T.NecessitaManutencao, T.NumPat, T.NumSerie, T.Obs, T.PrazoGarantia, "
                          "Nz(L.Nome, '') AS LocalRecurso "
                          "FROM RecursosTecnicos AS T "
                          "INNER JOIN TiposRecursoTecnico AS TR ON T.CodTipo = TR.Codigo "
                          "LEFT JOIN RecursosTecnicos AS L ON T.CodLocal = L.Codigo "
                          "ORDER BY TR.Nome, TR.Codigo, T.Nome, T.Codigo");
}

bool TrelRecursosExistentes::Aceita(const QVariantMap &linha, const ParametrosRelatRecursos &parametros) const
{
    return FiltroRelatRecursos::AceitaRecurso(linha, parametros);
}

void TrelRecursosExistentes::Calcula(QVariantMap &linha) const
{
    linha.insert(QStringLiteral("NomeFormaAquisicao"),
                 NomeFormaAquisicao(linha.value(QStringLiteral("FormaAquisicao")).toString()));
}
