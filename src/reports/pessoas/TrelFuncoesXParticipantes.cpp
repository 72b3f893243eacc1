/*
 * Prints one line for each pairing of a living person with a qualification, so someone who holds
 * two appears twice. Abre reads the pairings in a fixed order and filters them in memory; Monta
 * breaks them by kind and then by qualification. The order of the statement and the group columns
 * have to change together, because a group breaks when its column changes from one row to the
 * next.
 */
#include "reports/pessoas/TrelFuncoesXParticipantes.h"

#include "reports/MoldeDeRelatorio.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/RelatorioDePessoas.h"

void TrelFuncoesXParticipantes::Abre(const ParametrosDosRelatorios &p)
{
    // Kinds are sorted by name and then by code: two kinds that share a name would otherwise have
    // their rows mixed, and the group on TipoFuncao would break again and again.
    const CriteriosDePessoas::Sql sql{QStringLiteral(
        "SELECT Participantes.Nome AS NomeParticipante, Participantes.EMail100 AS EMail100, Participantes.Tel AS Tel, "
        "Funcoes.Codigo AS CodFuncao, "
        "Funcoes.Nome AS NomeFuncao, Funcoes.TipoFuncao, TiposFuncao.Nome AS NomeTipoFuncao, TiposFuncao.Grupo "
        "FROM ((Participantes INNER JOIN ParticipanteXFuncoes ON ParticipanteXFuncoes.CodParticipante = Participantes.Codigo) "
        "INNER JOIN Funcoes ON Funcoes.Codigo = ParticipanteXFuncoes.CodFuncao) "
        "INNER JOIN TiposFuncao ON TiposFuncao.Codigo = Funcoes.TipoFuncao "
        "WHERE Participantes.DataFalec IS NULL ORDER BY TiposFuncao.Nome, Funcoes.TipoFuncao, Funcoes.Nome, Participantes.Nome"), {}};
    // A filter that is off lets its rows through; with both on, a row must match the qualification
    // and the kind. The values are compared here, so the statement needs no parameters.
    m_linhas = RelatorioDePessoas::Le(m_db, sql, [&p](const QVariantMap &l) {
        return (!p.FiltraPorFuncao || l.value(QStringLiteral("CodFuncao")).toInt() == p.ParamCodFuncao)
               && (!p.FiltraPorTipoFuncao || l.value(QStringLiteral("TipoFuncao")).toInt() == p.ParamCodTipoFuncao);
    });
}

void TrelFuncoesXParticipantes::Monta(Relatorio &r) const
{
    using E = ElementoDeRelatorio;
    const qreal largura = r.LarguraUtilMm();
    r.cabecalhoDePagina.elementos << E::Linha(QRectF(0, CabecalhoDeRelatorio::AlturaMm, largura, 0), 0.1);
    r.cabecalhoDePagina.alturaMm = CabecalhoDeRelatorio::AlturaMm + 1;
    // The group breaks on the kind's code, while its heading shows the kind's name.
    GrupoDeRelatorio tipo = MoldeDeRelatorio::GrupoPorPagina(QStringLiteral("TipoFuncao"), 8);
    MoldeDeRelatorio::Destaque(tipo.cabecalho, largura, 50, QStringLiteral("Tipo de Qualificação: "),
                               QStringLiteral("NomeTipoFuncao"));
    GrupoDeRelatorio funcao;
    funcao.coluna = QStringLiteral("NomeFuncao");
    funcao.cabecalho.alturaMm = 14;
    // The column titles belong to this heading, so they are repeated for each qualification; they
    // end at 13 mm, inside the band's 14.
    funcao.cabecalho.elementos << E::Rotulo(QRectF(5, 1, 30, 5), QStringLiteral("Qualificação: "), E::Arial(10, true))
                               << E::Campo(QRectF(35, 1, largura - 35, 5), QStringLiteral("NomeFuncao"), E::Arial(10, true))
                               << E::Linha(QRectF(5, 7, largura - 5, 0), 0.1)
                               << E::Rotulo(QRectF(10, 8, 100, 5), QStringLiteral("Nome"), E::Arial(9, true))
                               << E::Rotulo(QRectF(110, 8, 90, 5), QStringLiteral("E-mail"), E::Arial(9, true))
                               << E::Rotulo(QRectF(200, 8, largura - 200, 5), QStringLiteral("Telefones"), E::Arial(9, true));
    funcao.rodape.alturaMm = 3;
    r.grupos << tipo << funcao;
    r.detalhe.alturaMm = 5;
    // Fields start where the titles above do and stop 1 mm short of the next column: 10 + 99 =
    // 109, with the e-mail at 110.
    r.detalhe.elementos << E::Campo(QRectF(10, 0, 99, 5), QStringLiteral("NomeParticipante"), E::Arial(9))
                        << E::Campo(QRectF(110, 0, 89, 5), QStringLiteral("EMail100"), E::Arial(9))
                        << E::Campo(QRectF(200, 0, largura - 200, 5), QStringLiteral("Tel"), E::Arial(9));
}
