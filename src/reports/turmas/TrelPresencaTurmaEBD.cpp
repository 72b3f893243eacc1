/*
 * Builds the monthly attendance sheet of one class or cell in two steps. Abre works out the
 * meeting days and turns members and attendance records into rows of named values; Layout then
 * places those names on the page. Layout must follow Abre, because the number of day columns comes
 * from m_dias and the rows from m_linhas. Both steps name a day's column through coluna, which
 * ties each mark to its place on the page.
 */
#include "reports/turmas/TrelPresencaTurmaEBD.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/MoldeDeRelatorio.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/turmas/ConsultasDeTurmas.h"
#include "reports/turmas/LideresDaEquipe.h"

#include <QSet>

namespace {

// Sizes are in millimetres: the name takes the first 100 and each day 19 more, so four days end at
// 176 and five at 195.
constexpr qreal kLinhaMm = 6;
constexpr qreal kNomeMm = 100;
constexpr qreal kDiaMm = 19;

// Days count from 1 here and from 0 in m_dias: m_dias.at(0) goes under "Data1" and m_dias.at(4)
// under "Data5".
QString coluna(int n)
{
    return QStringLiteral("Data%1").arg(n);
}

} // namespace

// Looks up p.CodEquipe among types U and C, so the code of any other kind of team gives an empty
// list and a sheet without rows.
QVector<QVariantMap> TrelPresencaTurmaEBD::equipes(const ParametrosRelatTurmas &p) const
{
    QVector<QVariantMap> escolhidas;
    for (const QVariantMap &e : ConsultasDeTurmas::Linhas(
             m_db,
             QStringLiteral("SELECT Codigo, Nome, DataInic, DataFin FROM Equipes WHERE TipoEquipe IN ('U', 'C') "
                            "AND Codigo = :equipe"),
             {{QStringLiteral("equipe"), p.CodEquipe}})) {
        // The sheet's columns are the dates of the team's weekday, so a team without one is left
        // out.
        if (ConsultasDeTurmas::DiaDaSemanaDaTurmaOuCelula(m_db, e.value(QStringLiteral("Codigo")).toInt())
            == QLatin1String(ConsultasDeTurmas::kSemDia))
            continue;
        if (p.FiltraPeriodo) {
            // The team must lie inside the period, not just overlap it. For 01/03 to 30/06, a
            // start on 20/02 is refused, while a start on 05/03 with no end date is kept. A
            // missing start refuses the team; a missing end does not.
            const QDate inicio = StoredDate::dateOf(e.value(QStringLiteral("DataInic")));
            const QDate fim = StoredDate::dateOf(e.value(QStringLiteral("DataFin")));
            if (!inicio.isValid() || inicio < p.Inicio || (fim.isValid() && fim > p.Fim))
                continue;
        }
        escolhidas.append(e);
    }
    return escolhidas;
}

void TrelPresencaTurmaEBD::Abre(const ParametrosRelatTurmas &p, const TMainSettings &settings)
{
    // incluiEquipe appends, so without this a second Abre would add to the rows of the first.
    m_linhas.clear();
    m_mes = p.Mes;
    m_ano = p.Ano;
    // The days are set before the filters run, so Dias() may hold dates while NumRegistros() is 0.
    // They must be ready before incluiEquipe, which fills one value per day.
    m_dias = ConsultasDeTurmas::DiasDoMes(p.Ano, p.Mes, ConsultasDeTurmas::DiaDaSemanaDaTurmaOuCelula(m_db, p.CodEquipe));
    for (const QVariantMap &e : equipes(p))
        incluiEquipe(e, p, settings);
}

void TrelPresencaTurmaEBD::incluiEquipe(const QVariantMap &equipe, const ParametrosRelatTurmas &p,
                                        const TMainSettings &settings)
{
    // The queries below take the month as a half-open range, with fimExclusivo itself left out, so
    // a record on the last day counts even when it carries a time.
    QVariantMap valores = ConsultasDeTurmas::DoMes(p.CodEquipe, p.Mes, p.Ano);
    // Somebody who is both a member and was present still gets one row, because the two conditions
    // select from Participantes instead of joining it.
    const QVector<QVariantMap> pessoas = ConsultasDeTurmas::Linhas(
        m_db,
        QStringLiteral("SELECT Codigo, Nome, CodVinculo FROM Participantes WHERE Codigo IN (SELECT CodParticipante "
                       "FROM PresencaClasse WHERE CodEquipe = :equipe AND Presente = 'S' AND Data >= :inicio "
                       "AND Data < :fimExclusivo) OR Codigo IN (SELECT CodParticipante FROM EquipesXParticipantes "
                       "WHERE CodEquipe = :equipe) ORDER BY Nome, Codigo"),
        valores);
    const int codGrupo = equipe.value(QStringLiteral("Codigo")).toInt();
    valores.insert(QStringLiteral("equipe"), codGrupo);
    // One query brings the marks of the whole month and the set answers for each person and day,
    // which avoids a query per cell. Repeated records with the same key count once.
    QSet<QString> presencas;
    for (const QVariantMap &l : ConsultasDeTurmas::Linhas(
             m_db,
             QStringLiteral("SELECT CodParticipante, Data FROM PresencaClasse WHERE CodEquipe = :equipe "
                            "AND Presente = 'S' AND Data >= :inicio AND Data < :fimExclusivo"),
             valores))
        presencas.insert(ConsultasDeTurmas::ChaveDePresenca(l));
    const QString lideres = LideresDaEquipe::Bloco(m_db, p.CodEquipe, p.Mes, p.Ano);
    for (const QVariantMap &pessoa : pessoas) {
        QVariantMap linha;
        const QString codigo = pessoa.value(QStringLiteral("Codigo")).toString();
        // The limit of 80 covers name and bond together, so a very long name loses the end of the
        // bond or the closing parenthesis.
        linha.insert(QStringLiteral("Nome"), (pessoa.value(QStringLiteral("Nome")).toString() + QStringLiteral(" (")
                                              + settings.NomeVinculoPessoa(pessoa.value(QStringLiteral("CodVinculo")).toString())
                                              + QLatin1Char(')'))
                                                 .left(80));
        linha.insert(QStringLiteral("Turma"), equipe.value(QStringLiteral("Nome")));
        linha.insert(QStringLiteral("CodTurma"), codGrupo);
        linha.insert(QStringLiteral("Lideres"), lideres);
        // Each day gets a value, empty when the person was absent. The key built here from code
        // and date must equal the one built above from a query row, or no mark would be found.
        for (int i = 0; i < m_dias.size(); ++i)
            linha.insert(coluna(i + 1), presencas.contains(ConsultasDeTurmas::ChaveDePresenca(codigo, m_dias.at(i)))
                                            ? QStringLiteral("X")
                                            : QString());
        m_linhas.append(linha);
    }
}

Relatorio TrelPresencaTurmaEBD::Layout(const TMainSettings &settings) const
{
    using E = ElementoDeRelatorio;
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(settings, QStringLiteral("Lista de Presença"), false);
    const qreal largura = relatorio.LarguraUtilMm();

    GrupoDeRelatorio turma = MoldeDeRelatorio::GrupoPorPagina(QStringLiteral("CodTurma"));
    BandaDeRelatorio &cabecalho = turma.cabecalho;
    cabecalho.alturaMm = 14;
    cabecalho.elementos.append(E::Campo(QRectF(0, 1, 120, kLinhaMm), QStringLiteral("Turma"), E::Arial(12, true)));
    cabecalho.elementos.append(E::Rotulo(QRectF(122, 1, 12, kLinhaMm), QStringLiteral("Mês:"), E::Arial(10, true)));
    cabecalho.elementos.append(E::Rotulo(QRectF(134, 1, 14, kLinhaMm), QString::number(m_mes)));
    cabecalho.elementos.append(E::Rotulo(QRectF(150, 1, 12, kLinhaMm), QStringLiteral("Ano:"), E::Arial(10, true)));
    cabecalho.elementos.append(E::Rotulo(QRectF(162, 1, 20, kLinhaMm), QString::number(m_ano)));
    cabecalho.elementos.append(E::Campo(QRectF(0, 8, largura, 5), QStringLiteral("Lideres"), E::Arial(9)).Cresce());
    // The headings under the leaders block, however many lines it takes.
    GrupoDeRelatorio titulos;
    // Shares the grouping column of the band above, so the day headings start again together with
    // the team's header.
    titulos.coluna = turma.coluna;
    titulos.cabecalho.alturaMm = 8;
    titulos.cabecalho.elementos.append(E::Rotulo(QRectF(0, 1, kNomeMm, kLinhaMm), QStringLiteral("Nome"), E::Arial(10, true)));
    for (int i = 0; i < m_dias.size(); ++i)
        titulos.cabecalho.elementos.append(E::Rotulo(QRectF(kNomeMm + i * kDiaMm, 1, kDiaMm, kLinhaMm),
                                                     QString::number(m_dias.at(i).day()), E::Arial(10, true))
                                               .Alinhamento(Qt::AlignCenter));
    titulos.cabecalho.elementos.append(E::Linha(QRectF(0, 7.5, largura, 0)));
    relatorio.grupos = {turma, titulos};

    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = kLinhaMm;
    detalhe.elementos.append(E::Campo(QRectF(0, 0.5, kNomeMm - 1, kLinhaMm - 1), QStringLiteral("Nome"), E::Arial(9)));
    for (int i = 0; i < m_dias.size(); ++i) {
        // The third day, i = 2, starts at 100 + 2 * 19 = 138 and ends at 157. The heading uses the
        // same sum, which keeps the two aligned.
        const QRectF caixa(kNomeMm + i * kDiaMm, 0, kDiaMm, kLinhaMm);
        detalhe.elementos.append(E::Moldura(caixa, 0.1));
        detalhe.elementos.append(E::Campo(caixa, coluna(i + 1), E::Arial(10, true)).Alinhamento(Qt::AlignCenter));
    }
    // The day cells have their own frame, so this rule runs under the name alone.
    detalhe.elementos.append(E::Linha(QRectF(0, kLinhaMm, kNomeMm, 0), 0.1));
    relatorio.linhas = m_linhas;
    return relatorio;
}
