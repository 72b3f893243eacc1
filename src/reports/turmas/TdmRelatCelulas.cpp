/*
 * Reads and lays out two cell reports: the multiplication history and the list of existing cells.
 * Each has a method that runs the query and a const method that builds the Relatorio from the rows
 * kept. Both queries replace the same m_linhas, so a layout must follow its own query. Dates,
 * addresses and meeting times become text while the rows are read, and the layouts refer to them
 * by field name.
 */
#include "reports/turmas/TdmRelatCelulas.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/MoldeDeListas.h"
#include "reports/turmas/ConsultasDeTurmas.h"

namespace {

// QDate::toString gives an empty string for an invalid date, so a row without a usable date prints
// a blank.
QString data(const QVariant &valor)
{
    return StoredDate::dateOf(valor).toString(QStringLiteral("dd/MM/yyyy"));
}

// Blank parts leave no double spaces: "Rua A ", "" and "casa 2" become "Rua A casa 2".
QString juntaComEspacos(const QStringList &partes)
{
    QStringList cheias;
    for (const QString &p : partes)
        if (!p.trimmed().isEmpty())
            cheias << p.trimmed();
    return cheias.join(QLatin1Char(' '));
}

} // namespace

void TdmRelatCelulas::HistoricoDeMultiplicacao(const ParametrosRelatTurmas &p)
{
    using Q = ConsultasDeTurmas;
    QVariantMap valores;
    // FiltroIgual returns SQL text and receives valores to hold the value, so condicao must be
    // built before the query uses valores. The text goes right after "WHERE 1 = 1", so it has to
    // bring its own AND.
    const QString condicao =
        Q::FiltroIgual(p.FiltraCelula, QStringLiteral("Mae.Nome"), QStringLiteral("celula"), p.NomeCelula, valores)
        + Q::FiltroIgual(p.FiltraLider, QStringLiteral("Lider.Nome"), QStringLiteral("lider"), p.NomeLider, valores);
    // All joins are inner: a history record whose mother cell, new cell or leader is not found
    // does not appear.
    m_linhas = ConsultasDeTurmas::Linhas(
        m_db,
        QStringLiteral("SELECT Mae.Nome AS Celula, H.NumMembrosNaMultiplicacao, H.DataMultiplicacao, Lider.Nome AS Lider, "
                       "Filha.Nome AS NovaCelula, H.NumMembrosNaNovaCelula FROM ((HistoricoMultiplicacaoCelula AS H INNER JOIN "
                       "Equipes AS Mae ON H.CodCelula = Mae.Codigo) INNER JOIN Equipes AS Filha ON H.CodCelulaFilha = "
                       "Filha.Codigo) INNER JOIN Participantes AS Lider ON H.CodLiderNaMultiplicacao = Lider.Codigo WHERE 1 = 1")
            + condicao + QStringLiteral(" ORDER BY H.DataMultiplicacao, Mae.Nome"),
        valores);
    // The text goes under a new key, leaving the raw date in the row.
    for (QVariantMap &l : m_linhas)
        l.insert(QStringLiteral("CriadaEm"), data(l.value(QStringLiteral("DataMultiplicacao"))));
}

Relatorio TdmRelatCelulas::LayoutDoHistorico() const
{
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(
        m_settings, m_settings.NomeCelulaPlural() + QStringLiteral(" - Histórico de Multiplicação"), true);
    using C = MoldeDeListas::Coluna;
    // The field names must match the SQL aliases, plus CriadaEm added while reading. The two
    // columns titled "Nº de Pessoas" show different fields: the mother cell's count and the new
    // cell's.
    MoldeDeListas::Monta(relatorio, {C{QStringLiteral("Nome"), QStringLiteral("Celula"), 60},
                                     C{QStringLiteral("Nº de Pessoas"), QStringLiteral("NumMembrosNaMultiplicacao"), 30},
                                     C{QStringLiteral("Criada em"), QStringLiteral("CriadaEm"), 28},
                                     C{QStringLiteral("Lider"), QStringLiteral("Lider"), 60},
                                     C{QStringLiteral("Nova célula"), QStringLiteral("NovaCelula"), 60},
                                     C{QStringLiteral("Nº de Pessoas"), QStringLiteral("NumMembrosNaNovaCelula"), 0}});
    relatorio.linhas = m_linhas;
    return relatorio;
}

void TdmRelatCelulas::CelulasExistentes(const ParametrosRelatTurmas &p)
{
    QVariantMap valores;
    const QString condicao = ConsultasDeTurmas::FiltroIgual(p.FiltraBairro, QStringLiteral("C.BairroCelula"),
                                                            QStringLiteral("bairro"), p.Bairro, valores);
    // Builds one branch of the union: %1 is the place's text, %2 the join that finds it and %3 the
    // place types. condicao is added after arg(), so a percent sign in it could not be taken for a
    // placeholder. A cell without a leader stays, thanks to the LEFT JOIN, but one whose parent is
    // not found drops out.
    const auto selecao = [&](const QString &onde, const QString &juncao, const QString &tipos) {
        return QStringLiteral("SELECT C.Codigo, C.Nome, C.DataInic, C.DataFin, C.Ativa, Lider.Nome AS Lider, Pai.Nome AS "
                              "CriadaAPartirDe, %1 AS Onde, C.TipoLocal, C.EnderecoCelula, C.NumeroCelula, C.ComplementoCelula, "
                              "C.BairroCelula, (SELECT Count(*) FROM EquipesXParticipantes AS EP WHERE EP.CodEquipe = C.Codigo) "
                              "AS NumParticipantes, (SELECT Max(D.DiaDaSemana) FROM DiasTurma AS D WHERE D.CodEquipe = C.Codigo) "
                              "AS DiaDaSemana FROM ((Equipes AS C INNER JOIN Equipes AS Pai ON C.CodEquipePai = Pai.Codigo) "
                              "LEFT JOIN Participantes AS Lider ON C.CodLider = Lider.Codigo) %2 WHERE C.TipoEquipe = 'C' "
                              "AND C.TipoLocal IN (%3)")
                   .arg(onde, juncao, tipos)
               + condicao;
    };
    // Bound as values for the "Onde" column: a resident called Ana gives "Res. de Ana". The
    // trailing space is part of the text.
    valores.insert(QStringLiteral("residencia"), QStringLiteral("Res. de "));
    valores.insert(QStringLiteral("endereco"), QStringLiteral("No endereço"));
    // The loop below appends, so rows of an earlier call must go first.
    m_linhas.clear();
    // The place name comes from a different table for each type: the resident for 'P', the
    // resource for 'I' and 'V', and fixed text for 'E'. A cell has one TipoLocal and fits at most
    // one branch, so UNION ALL repeats none. ORDER BY uses positions: name, then code. The
    // district filter is in all three branches under the same parameter.
    for (QVariantMap l : ConsultasDeTurmas::Linhas(
             m_db,
             selecao(QStringLiteral(":residencia & Residente.Nome"),
                     QStringLiteral("INNER JOIN Participantes AS Residente ON C.CodParticRes = Residente.Codigo"),
                     QStringLiteral("'P'"))
                 + QStringLiteral(" UNION ALL ")
                 + selecao(QStringLiteral("Recurso.Nome"),
                           QStringLiteral("INNER JOIN RecursosTecnicos AS Recurso ON C.CodLocal = Recurso.Codigo"),
                           QStringLiteral("'I', 'V'"))
                 + QStringLiteral(" UNION ALL ") + selecao(QStringLiteral(":endereco"), QString(), QStringLiteral("'E'"))
                 + QStringLiteral(" ORDER BY 2, 1"),
             valores)) {
        const QString dia = l.value(QStringLiteral("DiaDaSemana")).toString();
        // The meeting of the highest weekday of the cell, with its hour.
        const QString horario = m_db
                                    .Scalar(QStringLiteral("SELECT Horario FROM DiasTurma WHERE CodEquipe = :c AND DiaDaSemana = :d"),
                                            {{QStringLiteral("c"), l.value(QStringLiteral("Codigo"))}, {QStringLiteral("d"), dia}})
                                    .toString();
        // Compared here as text, against the highest weekday the query returned: a cell meeting on
        // "3" and "5" is listed under "5".
        if (p.FiltraDiaDaSemana && dia != p.DiaDaSemana)
            continue;
        const QString nomeDoDia = ConsultasDeTurmas::NomeDoDiaDaSemana(dia);
        const bool recurso = QStringLiteral("IV").contains(l.value(QStringLiteral("TipoLocal")).toString());
        // A cell that meets in a resource shows the resource's name under "Onde", so its own
        // address fields are left blank.
        l.insert(QStringLiteral("Endereco"), recurso ? QString()
                                                     : juntaComEspacos({l.value(QStringLiteral("EnderecoCelula")).toString(),
                                                                        l.value(QStringLiteral("NumeroCelula")).toString(),
                                                                        l.value(QStringLiteral("ComplementoCelula")).toString()}));
        // Blanks the district in the printed row only; the filter has already worked on the stored
        // value.
        if (recurso)
            l.insert(QStringLiteral("BairroCelula"), QString());
        // "Domingo" and "19:00" give "Domingo 19:00h". Without a day name the field stays empty,
        // so no lone "h" is printed.
        l.insert(QStringLiteral("Reunioes"), nomeDoDia.isEmpty() ? QString() : nomeDoDia + QLatin1Char(' ') + horario + QLatin1Char('h'));
        l.insert(QStringLiteral("CriadaEm"), data(l.value(QStringLiteral("DataInic"))));
        l.insert(QStringLiteral("ExtintaEm"), data(l.value(QStringLiteral("DataFin"))));
        m_linhas.append(l);
    }
}

Relatorio TdmRelatCelulas::LayoutDasCelulas() const
{
    using E = ElementoDeRelatorio;
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(m_settings, m_settings.NomeCelulaPlural() + QStringLiteral(" Existentes"), false);
    // The right-hand fields stretch to this width; the left-hand ones have fixed sizes in
    // millimetres.
    const qreal largura = relatorio.LarguraUtilMm();
    BandaDeRelatorio &d = relatorio.detalhe;
    d.elementos.append(E::Campo(QRectF(0, 1, largura, 6), QStringLiteral("Nome"), E::Arial(11, true)));
    // Places a bold label and its field side by side, the field starting where the label ends. The
    // first call takes 35 + 60 = 95 mm, which leaves 5 mm before the second column at 100.
    const auto rotulado = [&](qreal x, qreal y, qreal larguraRotulo, const QString &rotulo, qreal larguraCampo, const QString &campo) {
        d.elementos.append(E::Rotulo(QRectF(x, y, larguraRotulo, 5), rotulo, E::Arial(9, true)));
        d.elementos.append(E::Campo(QRectF(x + larguraRotulo, y, larguraCampo, 5), campo, E::Arial(9)));
    };
    rotulado(0, 8, 35, QStringLiteral("Criada a partir de:"), 60, QStringLiteral("CriadaAPartirDe"));
    // The number subtracted is the column start plus the label width: 100 + 12 = 112 here, 100 +
    // 38 = 138 for the address. Change a label's width and this must change too, or the field runs
    // past the edge.
    rotulado(100, 8, 12, QStringLiteral("Lider:"), largura - 112, QStringLiteral("Lider"));
    rotulado(0, 14, 12, QStringLiteral("Onde:"), 83, QStringLiteral("Onde"));
    rotulado(100, 14, 38, QStringLiteral("Endereço de reunião:"), largura - 138, QStringLiteral("Endereco"));
    rotulado(0, 20, 12, QStringLiteral("Bairro:"), 83, QStringLiteral("BairroCelula"));
    rotulado(100, 20, 20, QStringLiteral("Reuni-se:"), largura - 120, QStringLiteral("Reunioes"));
    rotulado(0, 26, 20, QStringLiteral("Criada em:"), 25, QStringLiteral("CriadaEm"));
    rotulado(50, 26, 22, QStringLiteral("Extinta em:"), 25, QStringLiteral("ExtintaEm"));
    d.elementos.append(E::Rotulo(QRectF(100, 26, 12, 5), QStringLiteral("Ativa:"), E::Arial(9, true)));
    // Ativa is drawn as a mark and not as text, so it cannot go through rotulado.
    d.elementos.append(E::Marca(QRectF(113, 26.8, 3.5, 3.5), QStringLiteral("Ativa")));
    rotulado(125, 26, 38, QStringLiteral("Nº de Participantes:"), 20, QStringLiteral("NumParticipantes"));
    d.elementos.append(E::Linha(QRectF(0, 32.5, largura, 0), 0.1));
    // Leaves 1.5 mm below the separator at 32.5. A further line of fields needs both numbers
    // raised.
    d.alturaMm = 34;
    relatorio.linhas = m_linhas;
    return relatorio;
}
