/*
 * Turns events into the dated lines of a printed agenda and lays them out under month and day
 * headings. Abre reads the events and their registered days with the same conditions, then makes
 * one line for a single-day event or one for each valid registered day of a longer one. Longer
 * events with no registered days go to a separate list, which TextoDoAviso turns into a question.
 * Abre must run first, because the lines, that list and the page orientation used by Monta are all
 * set there.
 */
#include "reports/eventos/TrelAgendaImpressa.h"

#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

#include <QHash>

#include <algorithm>

namespace {

// One part of the union: the internal events take their place among the
// material resources, the external ones among the people and organisations.
QString parte(const QString &externo, const QString &local, const QString &condicoes)
{
    // The place code is looked up in the table the caller names, because the same CodLocal points
    // to different tables for internal and external events. The LEFT JOINs keep events that have
    // no parent, place or type. The three texts are filled in by one arg call, so a percent sign
    // inside one of them is not taken for a placeholder.
    return QStringLiteral("SELECT E.Codigo AS Codigo, E.CodEventoPai, E.DataInicial AS DataInicial, E.DataFinal, E.CodEquipeOrg, "
                          "E.NomeAgenda, Pai.NomeAgenda AS NomeAgendaPai, L.Nome AS LocalEvento, "
                          "T.Nome AS NomeTipoEvento "
                          "FROM Eventos AS E LEFT JOIN Eventos AS Pai ON E.CodEventoPai = Pai.Codigo "
                          "LEFT JOIN %1 AS L ON E.CodLocal = L.Codigo "
                          "LEFT JOIN TiposEvento AS T ON E.CodTipoEvento = T.Codigo "
                          "WHERE E.Externo = '%2'%3")
        .arg(local, externo, condicoes);
}

QString nomeNaAgenda(const QVariantMap &evento)
{
    // A sub-event prints as "Parent - Own name"; with a null or blank parent name the event's own
    // name stands alone.
    const QString pai = evento.value(QStringLiteral("NomeAgendaPai")).toString();
    const QString proprio = evento.value(QStringLiteral("NomeAgenda")).toString();
    return pai.trimmed().isEmpty() ? proprio : pai + QStringLiteral(" - ") + proprio;
}

// The names of the months and weekdays, made once.
const QString &nomeDoMes(int mes)
{
    // The list is filled on the first call and kept. Position 0 holds month 1, so mes must be from
    // 1 to 12.
    static const QVector<QString> nomes = [] {
        QVector<QString> n;
        for (int m = 1; m <= 12; ++m)
            n << U_OV_VarConversion::NomeMes(m, QStringLiteral("Português"), true);
        return n;
    }();
    return nomes.at(mes - 1);
}

const QString &nomeDoDia(const QDate &dia)
{
    static const QVector<QString> nomes = [] {
        QVector<QString> n;
        for (int d = 1; d <= 7; ++d)
            n << U_OV_VarConversion::DiaDaSemana(d, QStringLiteral("Português"), QStringLiteral("Mm"));
        return n;
    }();
    // NumDiaDaSemana counts from 1 in the order DiaDaSemana uses, hence the minus one to reach the
    // list position.
    return nomes.at(U_OV_VarConversion::NumDiaDaSemana(dia) - 1);
}

QString doisDigitos(int n)
{
    // Pads with a zero to two digits: 7 becomes "07" and 12 stays "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

TrelAgendaImpressa::Condicoes TrelAgendaImpressa::condicoes(const ParametrosRelatEventos &p)
{
    // Each condition is added together with its bound value, so text and values always match.
    // Every piece starts with AND and names only alias E, which lets Abre append the text to any
    // query that has a WHERE and calls Eventos E.
    Condicoes c;
    if (p.SoEventosDaAgenda)
        c.sql += QStringLiteral(" AND E.IncluiNaAgenda = 'S'");
    // Only the start date is tested: for a period of 1 to 31 May, an event from 31 May to 2 June
    // is selected whole, and one that began on 30 April is not.
    if (p.FiltraPorPeriodo) {
        c.sql += QStringLiteral(" AND E.DataInicial >= :inicio AND E.DataInicial <= :fim");
        c.valores.insert(QStringLiteral("inicio"), StoredDate::wallClock(p.DataInicial));
        c.valores.insert(QStringLiteral("fim"), PeriodoDeAniversario::FimDoDia(p.DataFinal));
    }
    // A ticked team box with no team chosen (kNenhum) filters nothing instead of selecting no
    // events.
    if (p.FiltraPorEquipe && p.ParamCodEquipe != ParametrosRelatEventos::kNenhum) {
        c.sql += QStringLiteral(" AND E.CodEquipeOrg = :equipe");
        c.valores.insert(QStringLiteral("equipe"), p.ParamCodEquipe);
    }
    if (!p.IncluiSubeventos)
        c.sql += QStringLiteral(" AND E.CodEventoPai IS NULL");
    return c;
}

void TrelAgendaImpressa::Abre(const ParametrosRelatEventos &parametros)
{
    // Sub-events carry the parent's name too, so their lines are longer; this flag also picks the
    // wider name column in Monta.
    m_paisagem = parametros.IncluiSubeventos;
    m_linhas.clear();
    m_semDatas.clear();
    const Condicoes c = condicoes(parametros);
    // An event is either 'N' or 'S' in Externo, so the halves cannot share a row and UNION ALL has
    // no repeats to drop.
    const QVector<QVariantMap> eventos =
        Le(parte(QStringLiteral("N"), QStringLiteral("RecursosTecnicos"), c.sql) + QStringLiteral(" UNION ALL ")
               + parte(QStringLiteral("S"), QStringLiteral("Participantes"), c.sql)
               + QStringLiteral(" ORDER BY DataInicial"),
           c.valores);

    // The registered days of every event of several days, read at once.
    QHash<int, QVector<QVariantMap>> diasDe;
    // WHERE 1 = 1 gives the conditions something to follow, since their text begins with AND or is
    // empty. Using the same conditions keeps this reading to the events selected above, and
    // grouping by code avoids one query per event.
    for (const QVariantMap &dia :
         Le(QStringLiteral("SELECT D.CodEvento, D.Dia, D.HoraInicial FROM DatasHorasEventos AS D INNER JOIN Eventos "
                           "AS E ON D.CodEvento = E.Codigo WHERE 1 = 1") + c.sql
                + QStringLiteral(" ORDER BY D.CodEvento, D.Dia, D.HoraInicial"),
            c.valores))
        diasDe[dia.value(QStringLiteral("CodEvento")).toInt()].append(dia);

    for (const QVariantMap &evento : eventos) {
        const QDateTime inicio = StoredDate::wallClock(evento.value(QStringLiteral("DataInicial")));
        const QDateTime fim = StoredDate::wallClock(evento.value(QStringLiteral("DataFinal")));
        // Days are compared as dates: the same day of another year is another day.
        if (!fim.isValid() || inicio.date() == fim.date()) {
            // An event without a valid end counts as a single day. Its line shows its own start
            // time, and registered days are not looked at.
            acrescenta(evento, inicio.date(), inicio);
            continue;
        }
        // A code with no entry gives an empty list, which sends the event to the warning and
        // leaves it out of the lines.
        const QVector<QVariantMap> dias = diasDe.value(evento.value(QStringLiteral("Codigo")).toInt());
        if (dias.isEmpty())
            m_semDatas << QStringLiteral(" - ") + evento.value(QStringLiteral("NomeAgenda")).toString()
                              + QStringLiteral(" (") + inicio.toString(QStringLiteral("dd/MM/yyyy hh:mm"))
                              + QLatin1Char(')');
        else
            acrescentaDias(evento, dias);
    }
    // By day, then by the hour the line shows.
    std::stable_sort(m_linhas.begin(), m_linhas.end(), [](const QVariantMap &a, const QVariantMap &b) {
        // An empty hour sorts before the others of its day. Lines with the same day and hour keep
        // the order they were added in, because the sort is stable.
        const QDate da = a.value(QStringLiteral("DataEvento")).toDate(), db = b.value(QStringLiteral("DataEvento")).toDate();
        return da != db ? da < db : a.value(QStringLiteral("Hora")).toString() < b.value(QStringLiteral("Hora")).toString();
    });
}

void TrelAgendaImpressa::acrescentaDias(const QVariantMap &evento, const QVector<QVariantMap> &dias)
{
    for (const QVariantMap &dia : dias) {
        // A registered day that is not a valid date is skipped, while one without a valid hour
        // still prints, with the hour left empty.
        const QDate data = StoredDate::dateOf(dia.value(QStringLiteral("Dia")));
        if (data.isValid())
            acrescenta(evento, data, StoredDate::wallClock(dia.value(QStringLiteral("HoraInicial"))));
    }
}

void TrelAgendaImpressa::acrescenta(const QVariantMap &evento, const QDate &dia, const QDateTime &hora)
{
    const QDate inicio = StoredDate::dateOf(evento.value(QStringLiteral("DataInicial")));
    QVariantMap linha;
    // The month is the event's start month, also on its later days.
    linha.insert(QStringLiteral("Mes"), nomeDoMes(inicio.month()));
    // The year is part of the key, so May of two different years forms two groups although both
    // headings show the same month name.
    linha.insert(QStringLiteral("ChaveMes"), inicio.toString(QStringLiteral("yyyy-MM")));
    linha.insert(QStringLiteral("Dia"), doisDigitos(dia.day()));
    linha.insert(QStringLiteral("DataEvento"), dia);
    linha.insert(QStringLiteral("DiaDaSemana"), nomeDoDia(dia));
    linha.insert(QStringLiteral("Hora"), hora.isValid() ? U_OV_VarConversion::TimeToStrHour5(hora) : QString());
    linha.insert(QStringLiteral("Nome"), nomeNaAgenda(evento));
    linha.insert(QStringLiteral("Local"), evento.value(QStringLiteral("LocalEvento")).toString());
    m_linhas.append(linha);
}

QString TrelAgendaImpressa::TextoDoAviso() const
{
    // Each name already carries its own " - " and start time from Abre, so joining by line breaks
    // gives one event per line.
    return QStringLiteral("Existem eventos que duram mais de 1 dia que não possuem suas datas/horários cadastrados! "
                          "Estes eventos não aparecerão no relatório. São eles:\n\n")
           + m_semDatas.join(QLatin1Char('\n')) + QStringLiteral("\n\nDeseja imprimir o relatório assim mesmo?");
}

void TrelAgendaImpressa::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    // The place takes what the name leaves; the wide layout fills a landscape line.
    const qreal nome = m_paisagem ? 150 : 95;
    // The 22 mm are the 8 mm indent plus 14 mm for the hour. With 190 mm usable in portrait, the
    // place gets 190 - 22 - 95 = 73 mm.
    const qreal local = largura - 22 - nome;

    GrupoDeRelatorio mes;
    mes.coluna = QStringLiteral("ChaveMes");
    mes.cabecalho.alturaMm = 10;
    mes.cabecalho.elementos.append(E::Campo(QRectF(0, 2, largura, 7), QStringLiteral("Mes"), E::Arial(14, true)));
    mes.cabecalho.elementos.append(E::Linha(QRectF(0, 9.5, largura, 0)));

    GrupoDeRelatorio dia;
    // The key is the full date, not the printed day number, so the 5th of one month never joins
    // the 5th of the next.
    dia.chave = [](const ContextoDeBanda &c) { return c.Valor(QStringLiteral("DataEvento")).toDate().toString(Qt::ISODate); };
    dia.cabecalho.alturaMm = 7;
    dia.cabecalho.elementos.append(E::Calculado(QRectF(2, 1, 80, 6), [](const ContextoDeBanda &c) {
        return c.Texto(QStringLiteral("DiaDaSemana")) + QStringLiteral(" - ") + c.Texto(QStringLiteral("Dia"));
    }, E::Arial(11, true)));
    // The month is the outer group and the day the inner one, so this order matters.
    relatorio.grupos = {mes, dia};

    // A line is two texts: the hour and name, and the place with its caption.
    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = M::kLinhaMm;
    detalhe.elementos.append(E::Calculado(QRectF(8, 0, 14 + nome, M::kLinhaMm), [](const ContextoDeBanda &c) {
        return c.Texto(QStringLiteral("Hora")) + QStringLiteral("  -  ") + c.Texto(QStringLiteral("Nome"));
    }));
    detalhe.elementos.append(E::Calculado(QRectF(22 + nome, 0, local, M::kLinhaMm), [](const ContextoDeBanda &c) {
        // A blank place prints nothing at all, so the caption never stands alone.
        const QString lugar = c.Texto(QStringLiteral("Local"));
        return lugar.trimmed().isEmpty() ? QString() : QStringLiteral("Local: ") + lugar;
    }));
}
