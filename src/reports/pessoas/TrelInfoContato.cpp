/*
 * Selects the contact columns from Participantes and lays them out as a five-column list. The
 * column names in Monta have to match those that Base selects, since each cell is looked up by
 * name.
 */
#include "reports/pessoas/TrelInfoContato.h"

#include "reports/pessoas/MoldeDeListas.h"

QString TrelInfoContato::Base() const
{
    return QStringLiteral("SELECT NumID, CodContribuinte, Nome, Tel, EMail100 AS EMail100, DataNasc, TipoPessoa FROM Participantes");
}

QString TrelInfoContato::Ordem(const ParametrosRelatPessoas &p) const
{
    // The position in this list is the Ordem value, so 2 gives the sort by CodContribuinte. The
    // range test keeps at() inside the list: -1 or 3 yields an empty string and the query gets no
    // ORDER BY.
    static const QStringList ordens = {QStringLiteral("ORDER BY Nome"), QStringLiteral("ORDER BY NumID"),
                                       QStringLiteral("ORDER BY CodContribuinte")};
    return p.Ordem >= 0 && p.Ordem < ordens.size() ? ordens.at(p.Ordem) : QString();
}

bool TrelInfoContato::Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &p) const
{
    return AceitaIdadeEPeriodo(linha, p);
}

void TrelInfoContato::Monta(Relatorio &relatorio) const
{
    using C = MoldeDeListas::Coluna;
    MoldeDeListas::Monta(relatorio,
                         {C{QStringLiteral("Nº Id"), QStringLiteral("NumID"), 25},
                          C{QStringLiteral("Cód. Contrib."), QStringLiteral("CodContribuinte"), 25},
                          C{QStringLiteral("Nome"), QStringLiteral("Nome"), 80},
                          C{QStringLiteral("E-mail(s)"), QStringLiteral("EMail100"), 80},
                          C{QStringLiteral("Telefone(s)"), QStringLiteral("Tel"), 0}},
                         true);
}
