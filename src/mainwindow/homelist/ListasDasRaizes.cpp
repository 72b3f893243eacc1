/*
 * Builds the SQL, the bound values and the column declarations of the root lists without running
 * them. The two team lists share one query and differ by parent code and an extra condition;
 * suppliers and affiliates have their own. Parent codes travel as named parameters, not inside the
 * SQL text.
 */
#include "mainwindow/homelist/ListasDasRaizes.h"

// condicao is SQL text placed between the WHERE clause and ORDER BY, so it must be empty or begin
// with " AND". The left joins keep teams that have no type or leader, with those cells null.
HomeListRequest ListasDasRaizes::equipes(const QString &titulo, const QString &condicao, int pai)
{
    return {titulo,
            QStringLiteral("SELECT E.Nome AS [Nome da Equipe], T.Nome AS Tipo, L.Nome AS Lider, "
                           "E.Externa AS [Externa(S/N)], E.Virtual AS [Virtual(S/N)] FROM (Equipes E "
                           "LEFT JOIN TiposEquipe T ON T.Codigo = E.TipoEquipe) LEFT JOIN Participantes L "
                           "ON L.Codigo = E.CodLider WHERE E.CodEquipePai = :pai")
                + condicao + QStringLiteral(" ORDER BY E.Nome"),
            {{QStringLiteral("pai"), pai}},
            1,
            {}};
}

HomeListRequest ListasDasRaizes::Organograma(const QString &nomeIgreja, int codIgreja)
{
    return equipes(nomeIgreja + QStringLiteral(" -  Organograma"), QStringLiteral(" AND E.Ativa = 'S'"), codIgreja);
}

HomeListRequest ListasDasRaizes::OutrasEquipes()
{
    return equipes(QStringLiteral("Outras equipes"), QString(), kOutrasEquipes);
}

HomeListRequest ListasDasRaizes::Fornecedores(int codRaiz)
{
    return {QStringLiteral("Fornecedores"),
            QStringLiteral("SELECT Nome AS [Grupo de Fornecedores] FROM Equipes WHERE CodEquipePai = :pai ORDER BY Nome"),
            {{QStringLiteral("pai"), codRaiz}},
            1,
            {}};
}

// DISTINCT lists an organisation once even when several matching relations lead to it. Idade is
// only a constant in the statement, since HomeListModel computes the age itself. The declared
// field must bear the alias given to DataNasc, because CamposDoResultado matches declarations by
// name.
HomeListRequest ListasDasRaizes::Rede()
{
    return {QStringLiteral("Rede"),
            QStringLiteral("SELECT DISTINCT P.NumID, P.Nome, P.DataNasc AS [Fundação], '' AS Idade, "
                           "P.EnderecoCompleto AS [Endereço], P.Bairro, P.Cidade, P.UF, P.Pais AS [País], P.CEP, "
                           "P.Tel AS [Telefone(s)], P.Email100 AS [E-mail], P.Site FROM Participantes P "
                           "INNER JOIN Relacionamentos R ON R.CodDestino = P.Codigo WHERE R.CodOrigem = :raiz "
                           "AND R.CodTipoRelacionamento = 12 ORDER BY P.Nome"),
            {{QStringLiteral("raiz"), kRaizDaRede}},
            53,
            {{ColunaFundacao(), ListField::Type::Date, 10}}};
}
