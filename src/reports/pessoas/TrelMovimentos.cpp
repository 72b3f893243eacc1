/*
 * Lists internal movements joined with their person and movement type, grouped by direction and
 * then by type, with a total for each group. The query brings the joined rows in group order,
 * Aceita narrows them by the choices given to SetEscolhas and by the common parameters, and
 * Calcula adds the texts that the groups and the detail line print. Titulo only returns what
 * Prepara stored, so Prepara has to run first.
 */
#include "reports/pessoas/TrelMovimentos.h"

#include "reports/engine/Relatorio.h"
#include "reports/pessoas/MoldeDeListas.h"

// Case is ignored, so "a" counts as an admission too; an empty or null Sentido does not.
bool TrelMovimentos::admissao(const QVariantMap &linha)
{
    return linha.value(QStringLiteral("Sentido")).toString().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
}

QString TrelMovimentos::Base() const
{
    return QStringLiteral("SELECT Participantes.Codigo, Participantes.Nome AS Participante, Movimentacoes.Data, "
                          "Participantes.DataNasc, Movimentacoes.Sentido, TiposMovimento.Nome AS TipoMovimento, "
                          "Movimentacoes.NumAta FROM TiposMovimento, Participantes, Movimentacoes");
}

QString TrelMovimentos::Extra() const
{
    // Base lists three tables without joining them. These two equalities are the join; without
    // them every person would be paired with every movement and type.
    return QStringLiteral(" AND Participantes.Codigo = Movimentacoes.CodParticipante "
                          "AND TiposMovimento.Codigo = Movimentacoes.CodTipoMov AND Movimentacoes.Externo = 'N'");
}

QString TrelMovimentos::Ordem(const ParametrosRelatPessoas &) const
{
    // Direction and type come first because Monta groups by them in that order, and a group's rows
    // have to arrive together. Date and name only order the rows inside a type.
    return QStringLiteral("ORDER BY Movimentacoes.Sentido, TiposMovimento.Nome, Movimentacoes.Data, Participantes.Nome");
}

bool TrelMovimentos::Aceita(const QVariantMap &l, const ParametrosRelatPessoas &p) const
{
    // The type is compared by name, not by code, and the text must match exactly, case included.
    if (m_escolhas.filtraTipo && l.value(QStringLiteral("TipoMovimento")).toString() != m_escolhas.tipo)
        return false;
    // Any direction but an admission is a dismissal, as its label says.
    if (!m_escolhas.sentidos.contains(admissao(l) ? QLatin1Char('A') : QLatin1Char('D')))
        return false;
    const CriteriosDePessoas &c = p.Criterios;
    // The band is tested on everyone's birth date here; TipoPessoa is neither selected nor
    // consulted.
    if (!CriteriosDePessoas::AceitaIdade(c.FiltraFaixa, l.value(QStringLiteral("DataNasc")).toDate(), c.IdadeInicial,
                                         c.IdadeFinal, p.Hoje))
        return false;
    const QDateTime data = l.value(QStringLiteral("Data")).toDateTime();
    // Both ends belong to the period and the time of day counts, so a movement at exactly
    // DataFinal is kept.
    return !p.FiltraPeriodo || (data >= p.DataInicial && data <= p.DataFinal);
}

void TrelMovimentos::Calcula(QVariantMap &l, const ParametrosRelatPessoas &) const
{
    // StrSentido carries the caption passed to the constructor and is the column that the outer
    // group breaks on, so its name must stay the same in Monta.
    l.insert(QStringLiteral("StrSentido"), admissao(l) ? m_admissao : m_demissao);
    l.insert(QStringLiteral("DataTexto"), l.value(QStringLiteral("Data")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
}

void TrelMovimentos::Prepara(const ParametrosRelatPessoas &p)
{
    m_titulo = p.FiltraPeriodo ? QStringLiteral("Relatório de Movimentação - Período de ") + p.Periodo()
                               : QStringLiteral("Relatório de Movimentação");
}

void TrelMovimentos::Monta(Relatorio &r) const
{
    using E = ElementoDeRelatorio;
    const qreal largura = r.LarguraUtilMm();
    GrupoDeRelatorio sentido = MoldeDeListas::GrupoPorPagina(QStringLiteral("StrSentido"), 8);
    MoldeDeListas::Destaque(sentido.cabecalho, largura, 22, QStringLiteral("Sentido:"), QStringLiteral("StrSentido"));
    MoldeDeListas::TotalDoGrupo(sentido.rodape, largura, QStringLiteral("Total:"));
    GrupoDeRelatorio motivo;
    motivo.coluna = QStringLiteral("TipoMovimento");
    motivo.cabecalho.alturaMm = 13;
    // The captions Data, Membro and Nº da Ata start at 10, 35 and 150 mm, the same positions as
    // the detail fields below; move them together.
    motivo.cabecalho.elementos << E::Rotulo(QRectF(5, 1, 20, 5), QStringLiteral("Motivo:"), E::Arial(10, true))
                               << E::Campo(QRectF(25, 1, largura - 25, 5), QStringLiteral("TipoMovimento"), E::Arial(10, true))
                               << E::Rotulo(QRectF(10, 7, 25, 5), QStringLiteral("Data"), E::Arial(9, true))
                               << E::Rotulo(QRectF(35, 7, 110, 5), QStringLiteral("Membro"), E::Arial(9, true))
                               << E::Rotulo(QRectF(150, 7, largura - 150, 5), QStringLiteral("Nº da Ata"), E::Arial(9, true))
                               << E::Linha(QRectF(10, 12.5, largura - 10, 0), 0.1);
    MoldeDeListas::TotalDoGrupo(motivo.rodape, largura, QStringLiteral("Subtotal:"));
    // The outer group goes in first, in step with the ORDER BY.
    r.grupos << sentido << motivo;
    r.detalhe.alturaMm = 5;
    r.detalhe.elementos << E::Campo(QRectF(10, 0, 25, 5), QStringLiteral("DataTexto"), E::Arial(9))
                        << E::Campo(QRectF(35, 0, 110, 5), QStringLiteral("Participante"), E::Arial(9))
                        << E::Campo(QRectF(150, 0, largura - 150, 5), QStringLiteral("NumAta"), E::Arial(9));
}
