/*
 * Prints two lines a resource under its type's heading: the name, the out-of-use mark and its
 * reason, then the maintenance mark and the needs. The rows come from the inherited inventory
 * report, so this class sets just the title, the group's caption and the detail band.
 */
#include "reports/recursos/TrelStatusRecursos.h"
#include "reports/engine/Relatorio.h"
#include "reports/recursos/MoldeDeRecursos.h"

QString TrelStatusRecursos::Titulo() const
{
    return QStringLiteral("Status dos Recursos Materiais");
}

void TrelStatusRecursos::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRecursos;
    const qreal largura = relatorio.LarguraUtilMm();
    relatorio.grupos = {GrupoDoTipo(QStringLiteral("Tipo de Recurso Técnico:"), largura)};

    BandaDeRelatorio &detalhe = relatorio.detalhe;
    // Two lines of text and 2 mm more: the first line starts at 1 mm, below the rule drawn at 0.3
    // mm.
    detalhe.alturaMm = 2 * M::kLinhaMm + 2;
    M::Rotulado(detalhe, 0, 1, 17, QStringLiteral("Recurso:"), 78, QStringLiteral("NomeRecTecnico"));
    M::Marca(detalhe, 97, 1, 22, QStringLiteral("Fora de Uso:"), QStringLiteral("ForaDeUso"));
    detalhe.elementos.append(E::Rotulo(QRectF(126, 1, 15, M::kLinhaMm), QStringLiteral("Motivo:"), E::Arial(10, true))
                                 .VisivelSe(M::Marcado(QStringLiteral("ForaDeUso"))));
    M::Campo(detalhe, 141, 1, largura - 141, QStringLiteral("MotivoDesuso"));
    M::Marca(detalhe, 0, 1 + M::kLinhaMm, 40, QStringLiteral("Necessita Manutenção:"), QStringLiteral("NecessitaManutencao"));
    M::TextoRico(detalhe, 50, 1 + M::kLinhaMm, 27, QStringLiteral("Necessidades:"), largura - 77,
                 QStringLiteral("NecessidadesManutencao"));
    detalhe.elementos.append(E::Linha(QRectF(0, 0.3, largura, 0), 0.1));
}
