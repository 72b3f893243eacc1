/*
 * Counts admissions and dismissals in the database and turns them into four series of points for
 * the growth chart. Le runs two statements, the movements by period and the starting number, and
 * hands their results to Monta, which works without a database. The starting number is the base of
 * the running total. The series that were not asked for are emptied only at the end.
 */
#include "reports/charts/CrescimentoDaMembresia.h"

#include "core/db/JetConnection.h"
#include "reports/charts/CondicoesDoGrafico.h"

#include <QMap>

namespace {

const QString kDaIgreja = QStringLiteral("Externo = 'N'");

QString rotulo(int ano, int mes, bool anual)
{
    return anual ? QString::number(ano) : QString::number(ano) + u'/' + CondicoesDoGrafico::MesCom2Digitos(mes);
}

} // namespace

ConsultaDoGrafico CrescimentoDaMembresia::Movimentos(const FiltrosDoGrafico &f, bool anual)
{
    ConsultaDoGrafico c;
    // For years the month is a constant 1 and is left out of the grouping, so both forms return
    // the same four columns, which Le and Monta read by position.
    const QString mes = anual ? QStringLiteral("1") : QStringLiteral("Month(Data)");
    const QString grupo = anual ? QStringLiteral("Year(Data)") : QStringLiteral("Year(Data), Month(Data)");
    c.sql = QStringLiteral("SELECT Sentido, Year(Data) AS Ano, %1 AS Mes, Count(*) AS Valor FROM Movimentacoes "
                           "WHERE (Sentido = 'A' OR Sentido = 'D') AND %2 AND %3 GROUP BY Sentido, %4")
                .arg(mes, kDaIgreja, CondicoesDoGrafico::RetornaSQLEntreDatasDeJvSpEdt(QStringLiteral("Data"), f, c),
                     grupo);
    return c;
}

ConsultaDoGrafico CrescimentoDaMembresia::ValorInicial(const FiltrosDoGrafico &f, bool apenasAtivos)
{
    ConsultaDoGrafico c;
    const QString ativos = apenasAtivos ? QStringLiteral(" AND Ativo = 'S'") : QString();
    // Built once and put into both subqueries: the same two placeholders appear twice, with one
    // pair of bound dates.
    const QString periodo = CondicoesDoGrafico::RetornaSQLEntreDatasDeJvSpEdt(QStringLiteral("Data"), f, c);
    // Counts back from today's register: with 120 members now, 15 admissions and 5 dismissals in
    // the period, the result is 120 - 15 + 5 = 110.
    c.sql = QStringLiteral("SELECT (SELECT Count(*) FROM Participantes WHERE CodVinculo = 'M'%1) "
                           "- (SELECT Count(*) FROM Movimentacoes WHERE Sentido = 'A' AND %2 AND %3) "
                           "+ (SELECT Count(*) FROM Movimentacoes WHERE Sentido = 'D' AND %2 AND %3)")
                .arg(ativos, kDaIgreja, periodo);
    return c;
}

CrescimentoDaMembresia::Series CrescimentoDaMembresia::Monta(const QVector<QVariantList> &movimentos, int valorInicial,
                                                             bool anual)
{
    struct Contagem
    {
        int admissoes = 0, demissoes = 0;
        // Tell a direction without rows from one with a count, so a month with dismissals only
        // gets no point among the admissions.
        bool temA = false, temD = false;
    };
    // Sorted by date whatever the order of the rows, which the running total below depends on.
    QMap<QDate, Contagem> porMes;
    for (const QVariantList &linha : movimentos) {
        // A year is filed under its 1 January.
        const QDate mes(linha.at(1).toInt(), anual ? 1 : linha.at(2).toInt(), 1);
        Contagem &n = porMes[mes];
        if (linha.at(0).toString().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) {
            n.admissoes += linha.at(3).toInt();
            n.temA = true;
        } else {
            // Whatever is not "A" lands here; the statement lets only "A" and "D" through.
            n.demissoes += linha.at(3).toInt();
            n.temD = true;
        }
    }
    Series s;
    s.valorInicial = valorInicial;
    int total = valorInicial;
    for (auto it = porMes.cbegin(); it != porMes.cend(); ++it) {
        const QString texto = rotulo(it.key().year(), it.key().month(), anual);
        if (it->temA)
            s.admissoes.append({texto, double(it->admissoes), it.key()});
        if (it->temD)
            s.demissoes.append({texto, double(it->demissoes), it.key()});
        const int diferenca = it->admissoes - it->demissoes;
        // From 110, a month with 4 admissions and 1 dismissal gives a difference of 3 and a total
        // of 113; a next one with 2 dismissals alone gives -2 and 111. Both series get a point for
        // each month in the map.
        total += diferenca;
        s.diferenca.append({texto, double(diferenca), it.key()});
        s.crescimento.append({texto, double(total), it.key()});
    }
    return s;
}

CrescimentoDaMembresia::Series CrescimentoDaMembresia::Le(JetConnection &db, const FiltrosDoGrafico &f,
                                                          const Opcoes &opcoes)
{
    const ConsultaDoGrafico inicial = ValorInicial(f, opcoes.apenasAtivos);
    const ConsultaDoGrafico movimentos = Movimentos(f, opcoes.anual);
    const JetRecordset rs = db.Query(movimentos.sql, movimentos.params);
    QVector<QVariantList> linhas;
    linhas.reserve(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r)
        linhas.append({rs.value(r, 0), rs.value(r, 1), rs.value(r, 2), rs.value(r, 3)});
    Series s = Monta(linhas, db.Scalar(inicial.sql, inicial.params).toInt(), opcoes.anual);
    // Cleared after the series are built, because the difference and the growth need both counts
    // even when the admissions or dismissals themselves are not shown.
    if (!opcoes.admissoes)
        s.admissoes.clear();
    if (!opcoes.demissoes)
        s.demissoes.clear();
    if (!opcoes.diferenca)
        s.diferenca.clear();
    if (!opcoes.crescimento)
        s.crescimento.clear();
    return s;
}

QString CrescimentoDaMembresia::SufixoDoTitulo(int valorInicial)
{
    // Zero or a negative number gives no suffix.
    if (valorInicial == 1)
        return QStringLiteral(" (Valor inicial = 1 membro)");
    if (valorInicial > 1)
        return QStringLiteral(" (Valor inicial = %1 membros)").arg(valorInicial);
    return {};
}
