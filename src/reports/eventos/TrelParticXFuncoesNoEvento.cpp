/*
 * Lists who does what in one event and in the events directly below it, one heading per event.
 * Abre joins four selections, for the event and for its children, each with the performers of the
 * whole event and those of single songs, then filters by function and kind of function. The value
 * of m_ordem only decides how the text of a line is put together, and since that text is also a
 * sort column, it decides the order of the lines as well. Titulo uses the event name that Abre
 * stores.
 */
#include "reports/eventos/TrelParticXFuncoesNoEvento.h"

#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

namespace {

// The source must define X, with the person and function codes, and E. The text expression goes
// into the columns as SQL, so it may use only P, F and the aliases of the source. The programme
// item is left out on purpose of the columns: a person with the same function in three songs of an
// event gives three equal rows, which UNION reduces to one.
QString parte(const QString &particXFunc, const QString &de, const QString &condicao)
{
    return QStringLiteral("SELECT E.Codigo AS Codigo, E.Nome AS Nome, E.CodTipoEvento AS CodTipoEvento, "
                          "E.DataInicial AS DataInicial, E.DataFinal AS DataFinal, %1 AS ParticXFunc, "
                          "F.Codigo AS CodFuncao, F.TipoFuncao AS TipoFuncao FROM %2 "
                          "INNER JOIN Funcoes AS F ON X.CodFuncao = F.Codigo "
                          "INNER JOIN Participantes AS P ON X.CodParticipante = P.Codigo WHERE %3")
        .arg(particXFunc, de, condicao);
}

} // namespace

QString TrelParticXFuncoesNoEvento::Titulo() const
{
    return QStringLiteral("Participantes X Funções no Evento \"") + m_nomeDoEvento + QLatin1Char('"');
}

void TrelParticXFuncoesNoEvento::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    m_nomeDoEvento = p.NomeDoEvento;
    // Joined in the database rather than in code so that the statement can sort by it and UNION
    // can compare it.
    const QString texto = m_ordem == Ordem::PorParticipante ? QStringLiteral("P.Nome & ' / ' & F.Nome")
                                                            : QStringLiteral("F.Nome & ' / ' & P.Nome");
    const QString noEvento = QStringLiteral("ParticipantesXFuncoesNoEvento AS X INNER JOIN Eventos AS E ON X.CodEvento = E.Codigo");
    const QString naMusica = QStringLiteral("ParticipantesXFuncoesNaMusica AS X INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo "
                                            "INNER JOIN Eventos AS E ON A.CodEvento = E.Codigo");
    // The first two selections take the event itself, the last two those whose CodEventoPai is the
    // event. Only one level is followed, so children of children don't appear.
    const QString sql = parte(texto, noEvento, QStringLiteral("E.Codigo = :CodEvento1")) + QStringLiteral(" UNION ")
                        + parte(texto, naMusica, QStringLiteral("E.Codigo = :CodEvento2")) + QStringLiteral(" UNION ")
                        + parte(texto, noEvento, QStringLiteral("E.CodEventoPai = :CodEvento3")) + QStringLiteral(" UNION ")
                        + parte(texto, naMusica, QStringLiteral("E.CodEventoPai = :CodEvento4"))
                        + QStringLiteral(" ORDER BY Nome, DataInicial, Codigo, ParticXFunc");
    // Each selection has a placeholder name of its own, CodEvento1 to CodEvento4, and all four
    // receive the same event code. Adding a selection means raising the loop limit too.
    QVariantMap valores;
    for (int i = 1; i <= 4; ++i)
        valores.insert(QStringLiteral("CodEvento%1").arg(i), p.ParamCodEvento);
    for (const QVariantMap &l : Le(sql, valores)) {
        // Both codes are selected only for these tests; no band prints them.
        if (Igual(p.FiltraPorFuncao, l.value(QStringLiteral("CodFuncao")), p.ParamCodFuncao)
            && Igual(p.FiltraPorTipoFuncao, l.value(QStringLiteral("TipoFuncao")), p.ParamCodTipoFuncao))
            m_linhas.append(l);
    }
}

void TrelParticXFuncoesNoEvento::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    GrupoDeRelatorio evento;
    evento.coluna = QStringLiteral("Codigo");
    evento.cabecalho.alturaMm = 13;
    M::Campo(evento.cabecalho, 0, 1, largura, QStringLiteral("Nome"), true, 12);
    M::Rotulo(evento.cabecalho, 0, 7, 22, QStringLiteral("Data/Hora:"));
    M::DataHora(evento.cabecalho, 22, 7, 50, QStringLiteral("DataInicial"));
    evento.rodape.alturaMm = 3;
    evento.rodape.elementos.append(E::Linha(QRectF(0, 1.5, largura, 0)));
    // The rows are sorted by event name, date and then code, so events with equal names and dates
    // still form separate groups.
    relatorio.grupos = {evento};
    relatorio.detalhe.alturaMm = M::kLinhaMm;
    M::Campo(relatorio.detalhe, 5, 0, largura - 5, QStringLiteral("ParticXFunc"));
}
