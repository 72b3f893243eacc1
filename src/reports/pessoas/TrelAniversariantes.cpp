/*
 * Lists the people with a birth date and no date of death. The query supplies them by name; Aceita
 * then decides in memory on the birthday and the age, Calcula adds the printed date, and Ordena
 * may put the rows in calendar order. Prepara builds the title that Titulo returns, so it has to
 * run first.
 */
#include "reports/pessoas/TrelAniversariantes.h"

#include "reports/pessoas/MoldeDeListas.h"

#include <algorithm>

// Moves 29/02/2000 to 28/02/2000, a day that every year has; the birth year stays, and any other
// date comes back unchanged.
QDate TrelAniversariantes::DiaDoAniversario(const QDate &nascimento)
{
    if (nascimento.month() == 2 && nascimento.day() == 29)
        return QDate(nascimento.year(), 2, 28);
    return nascimento;
}

QString TrelAniversariantes::Base() const
{
    return QStringLiteral("SELECT Participantes.Nome AS NomeParticipante, Participantes.EMail100 AS EMail100, Participantes.Tel, "
                          "Participantes.NumID, Participantes.DataNasc FROM Participantes");
}

QString TrelAniversariantes::Extra() const
{
    // Starts with AND, so it fits only behind a condition already in the statement; Base has none
    // of its own.
    return QStringLiteral(" AND Participantes.DataNasc IS NOT NULL AND Participantes.DataFalec IS NULL");
}

QString TrelAniversariantes::Ordem(const ParametrosRelatPessoas &) const
{
    // Month and day are sorted after the record filter, keeping this order among equals.
    return QStringLiteral("ORDER BY Participantes.Nome");
}

bool TrelAniversariantes::Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &p) const
{
    const QDate nascimento = linha.value(QStringLiteral("DataNasc")).toDate();
    if (!nascimento.isValid())
        return false;
    const CriteriosDePessoas &c = p.Criterios;
    // The period is tested on the adjusted day, but the age on the real birth date.
    return CriteriosDePessoas::AceitaPeriodoAniv(p.FiltraPeriodo, DiaDoAniversario(nascimento), p.DataInicial,
                                                 p.DataFinal)
           && CriteriosDePessoas::AceitaIdade(c.FiltraFaixa, nascimento, c.IdadeInicial, c.IdadeFinal, p.Hoje);
}

void TrelAniversariantes::Calcula(QVariantMap &linha, const ParametrosRelatPessoas &) const
{
    linha.insert(QStringLiteral("DataAbreviada"),
                 linha.value(QStringLiteral("DataNasc")).toDate().toString(QStringLiteral("dd/MM")));
}

void TrelAniversariantes::Ordena(QVector<QVariantMap> &linhas, const ParametrosRelatPessoas &p) const
{
    if (p.Ordem != 0)
        return;
    const auto chave = [](const QVariantMap &linha) {
        const QDate d = linha.value(QStringLiteral("DataNasc")).toDate();
        // The month weighs 100, more than any day, so 5 March (305) sorts before 28 December
        // (1228). The real day counts here: 29 February gives 229 and follows the 28th.
        return d.month() * 100 + d.day();
    };
    std::stable_sort(linhas.begin(), linhas.end(),
                     [&](const QVariantMap &a, const QVariantMap &b) { return chave(a) < chave(b); });
}

void TrelAniversariantes::Prepara(const ParametrosRelatPessoas &p)
{
    m_titulo = QStringLiteral("Aniversariantes no Período de ") + p.Periodo();
}

void TrelAniversariantes::Monta(Relatorio &relatorio) const
{
    using C = MoldeDeListas::Coluna;
    // The field names in both layouts must match the aliases of Base, or DataAbreviada from
    // Calcula.
    if (m_resumido) {
        MoldeDeListas::Monta(relatorio, {C{QStringLiteral("Nome"), QStringLiteral("NomeParticipante"), 150},
                                         C{QStringLiteral("Data Nasc."), QStringLiteral("DataAbreviada"), 0}});
        return;
    }
    MoldeDeListas::Monta(relatorio, {C{QStringLiteral("Nº Id."), QStringLiteral("NumID"), 25},
                                     C{QStringLiteral("Nome"), QStringLiteral("NomeParticipante"), 85},
                                     C{QStringLiteral("E-mail"), QStringLiteral("EMail100"), 75},
                                     C{QStringLiteral("Telefones"), QStringLiteral("Tel"), 75},
                                     C{QStringLiteral("Data"), QStringLiteral("DataAbreviada"), 0}});
}
