/*
 * Prints the inventory by resource type, with a block of four fixed lines and two rich texts for
 * each resource. Comando reads the resources with their type and location, Aceita filters them,
 * and Calcula then adds the spelled-out form of acquisition that Monta prints by field name. The
 * type's heading and footer come from GrupoDoTipo, which takes an optional caption.
 */
#include "reports/recursos/TrelRecursosExistentes.h"
#include "reports/engine/Relatorio.h"
#include "reports/recursos/MoldeDeRecursos.h"
#include "core/helpers/TextoPtBr.h"

#include "reports/recursos/FiltroRelatRecursos.h"

QString TrelRecursosExistentes::Titulo() const
{
    return QStringLiteral("Recursos Existentes");
}

QString TrelRecursosExistentes::NomeFormaAquisicao(const QString &letra)
{
    // The map is built once, on the first call, and shared by later ones.
    static const QVariantMap nomes{{QStringLiteral("A"), QStringLiteral("Aluguel")},
                                   {QStringLiteral("C"), QStringLiteral("Compra")},
                                   {QStringLiteral("D"), QStringLiteral("Doação")},
                                   {QStringLiteral("E"), QStringLiteral("Empréstimo")},
                                   {QStringLiteral("O"), QStringLiteral("Outros")},
                                   {QStringLiteral("T"), QStringLiteral("Troca")}};
    // A letter that is not in the map gives an invalid QVariant, whose text is empty. The match is
    // exact, so a lower-case "a" is not found either.
    return nomes.value(letra).toString();
}

// A location is itself a resource, so the table is joined to itself through CodLocal. That join is
// a left one: a resource without a location stays listed, and Nz turns its null name into an empty
// text. The codes in the order keep types of the same name in separate groups.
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

// Abre calls this only for rows that passed the filter. The key inserted must match the field name
// used in Monta.
void TrelRecursosExistentes::Calcula(QVariantMap &linha) const
{
    linha.insert(QStringLiteral("NomeFormaAquisicao"),
                 NomeFormaAquisicao(linha.value(QStringLiteral("FormaAquisicao")).toString()));
}

GrupoDeRelatorio TrelRecursosExistentes::GrupoDoTipo(const QString &legenda, qreal largura)
{
    using M = MoldeDeRecursos;
    GrupoDeRelatorio tipo;
    tipo.coluna = QStringLiteral("CodTipoRecTecnico");
    tipo.cabecalho.alturaMm = 8;
    // An empty caption takes no room: the type's name then starts at 0 and has the full width.
    // With a caption and a width of 190, the name starts at 50 and has 140.
    const qreal larguraLegenda = legenda.isEmpty() ? 0 : 50;
    if (!legenda.isEmpty())
        M::Rotulo(tipo.cabecalho, 0, 1, larguraLegenda, legenda, true, 11);
    M::Campo(tipo.cabecalho, larguraLegenda, 1, largura - larguraLegenda, QStringLiteral("NomeTipoRecTecnico"), true, 12);
    tipo.cabecalho.elementos.append(ElementoDeRelatorio::Linha(QRectF(0, 7, largura, 0)));
    M::TotalDeRecursos(tipo.rodape, 0);
    return tipo;
}

void TrelRecursosExistentes::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRecursos;
    const qreal largura = relatorio.LarguraUtilMm();
    const qreal metade = largura / 2;
    relatorio.grupos = {GrupoDoTipo(QString(), largura)};

    BandaDeRelatorio &detalhe = relatorio.detalhe;
    // Room for the four fixed lines with 1 mm above and below. If a line were 5 mm, they would
    // start at 1, 6, 11 and 16, end at 21, and the band would be 22 high.
    detalhe.alturaMm = 4 * M::kLinhaMm + 2;
    M::Campo(detalhe, 0, 1, 93, QStringLiteral("NomeRecTecnico"), true);
    M::Marca(detalhe, 95, 1, 22, QStringLiteral("Fora de Uso:"), QStringLiteral("ForaDeUso"));
    // Built directly on the element so that a visibility test can be attached: the caption shows
    // only when the resource is out of use.
    detalhe.elementos.append(E::Rotulo(QRectF(124, 1, 15, M::kLinhaMm), QStringLiteral("Motivo:"), E::Arial(10, true))
                                 .VisivelSe(M::Marcado(QStringLiteral("ForaDeUso"))));
    M::Campo(detalhe, 139, 1, largura - 139, QStringLiteral("MotivoDesuso"));

    const qreal y2 = 1 + M::kLinhaMm;
    M::Rotulado(detalhe, 0, y2, 36, QStringLiteral("Forma de Aquisição:"), 28, QStringLiteral("NomeFormaAquisicao"));
    M::Rotulado(detalhe, 66, y2, 44, QStringLiteral("Prazo de Garantia (dias):"), 14, QStringLiteral("PrazoGarantia"));
    M::Rotulo(detalhe, 126, y2, 13, QStringLiteral("Custo:"));
    // A null cost leaves the space blank, while a cost of zero is printed with two decimals, so
    // unknown and free stay distinct.
    detalhe.elementos.append(E::Calculado(QRectF(139, y2, largura - 139, M::kLinhaMm), [](const ContextoDeBanda &c) {
        const QVariant custo = c.Valor(QStringLiteral("Custo"));
        return custo.isNull() ? QString() : TextoPtBr::Locale().toString(custo.toDouble(), 'f', 2);
    }));

    const qreal y3 = 1 + 2 * M::kLinhaMm;
    M::Rotulado(detalhe, 0, y3, 15, QStringLiteral("Nº Pat.:"), 35, QStringLiteral("NumPat"));
    M::Rotulado(detalhe, 52, y3, 17, QStringLiteral("Nº Série:"), 50, QStringLiteral("NumSerie"));
    M::Marca(detalhe, 124, y3, 40, QStringLiteral("Necessita Manutenção:"), QStringLiteral("NecessitaManutencao"));

    const qreal y4 = 1 + 3 * M::kLinhaMm;
    M::Rotulado(detalhe, 0, y4, 60, QStringLiteral("Local Compra/Doador/Proprietário:"), 62, QStringLiteral("LocalCompra"));
    // The caption ends at 124 + 32 = 156, and the value takes what is left of the width.
    M::Rotulado(detalhe, 124, y4, 32, QStringLiteral("Localìzação atual:"), largura - 156, QStringLiteral("LocalRecurso"));

    // The two rich texts side by side, each growing the band as it needs.
    const qreal y5 = 1 + 4 * M::kLinhaMm;
    // The left text stops 2 mm short of the middle and the right one reaches the margin: with a
    // width of 190 they span 0 to 93 and 95 to 190.
    M::TextoRico(detalhe, 0, y5, 27, QStringLiteral("Necessidades:"), metade - 29, QStringLiteral("NecessidadesManutencao"));
    M::TextoRico(detalhe, metade, y5, 27, QStringLiteral("Observações:"), metade - 27, QStringLiteral("Obs"));
    // A thin rule above the first line separates this resource from the one before.
    detalhe.elementos.append(E::Linha(QRectF(0, 0.3, largura, 0), 0.1));
}
