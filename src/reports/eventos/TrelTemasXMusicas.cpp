/*
 * Lists the songs under each of their themes, divided by song type. Abre reads the pairs of song
 * and theme in the order the groups need and keeps those that pass the theme and type filters;
 * Monta builds the theme pages, the type blocks with their totals and the song lines.
 */
#include "reports/eventos/TrelTemasXMusicas.h"

#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

void TrelTemasXMusicas::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    // A song with two themes gives two rows and is printed under both. The left join keeps songs
    // that belong to no hymnal. Rows are copied in the loop because a column is added to them
    // below.
    for (QVariantMap l : Le(QStringLiteral("SELECT X.Tema AS Tema, M.Nome AS NomeMusica, M.Tipo AS Tipo, H.Nome AS NomeHinario, "
                                           "M.NumHino AS NumHino FROM Musicas AS M INNER JOIN MusicasXTemas AS X ON "
                                           "X.CodMusica = M.Codigo LEFT JOIN Hinarios AS H ON M.CodHinario = H.Codigo "
                                           "ORDER BY X.Tema, M.Tipo, M.Nome"))) {
        // The theme is compared as exact text, upper and lower case included, and only while its
        // filter is on.
        if ((p.FiltraPorTema && l.value(QStringLiteral("Tema")).toString() != p.ParamTema) || !TipoAceito(l, p))
            continue;
        l.insert(QStringLiteral("NomeTipoMusica"), NomeDoTipo(l.value(QStringLiteral("Tipo")).toString()));
        m_linhas.append(l);
    }
}

void TrelTemasXMusicas::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    // Theme outside and type inside follow the query's ORDER BY, which keeps the rows of a group
    // together.
    GrupoDeRelatorio tema = M::GrupoPorPagina(QStringLiteral("Tema"), 8);
    M::Rotulado(tema.cabecalho, 0, 1, 14, QStringLiteral("Tema:"), largura - 14, QStringLiteral("Tema"));
    GrupoDeRelatorio tipo;
    tipo.coluna = QStringLiteral("Tipo");
    tipo.cabecalho.alturaMm = 14;
    M::Rotulado(tipo.cabecalho, 4, 1, 32, QStringLiteral("Tipo de Música:"), 60, QStringLiteral("NomeTipoMusica"));
    tipo.cabecalho.elementos.append(E::Linha(QRectF(4, 7, largura - 4, 0)));
    M::Rotulo(tipo.cabecalho, 8, 7.5, 100, QStringLiteral("Música"));
    M::Rotulo(tipo.cabecalho, 110, 7.5, 60, QStringLiteral("Hinário"));
    M::Rotulo(tipo.cabecalho, 172, 7.5, largura - 172, QStringLiteral("Nº Hino"));
    tipo.cabecalho.elementos.append(E::Linha(QRectF(4, 13, largura - 4, 0)));
    // Stands in the type's footer, so the count is per type within a theme.
    M::Total(tipo.rodape, 8, QStringLiteral("Total de músicas:"));
    relatorio.grupos = {tema, tipo};
    relatorio.detalhe.alturaMm = M::kLinhaMm;
    M::Campo(relatorio.detalhe, 8, 0, 100, QStringLiteral("NomeMusica"));
    M::Campo(relatorio.detalhe, 110, 0, 60, QStringLiteral("NomeHinario"));
    M::Campo(relatorio.detalhe, 172, 0, largura - 172, QStringLiteral("NumHino"));
}
