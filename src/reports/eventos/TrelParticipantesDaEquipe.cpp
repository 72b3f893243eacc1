/*
 * Lists the members of one team or of a branch of teams, with contact data, leader and a head
 * count for each team. Abre asks EquipesListadas for the team codes, turns them and the ticked
 * team types into bound conditions, and runs one selection or a union of two built by selecao. It
 * then adds two columns that the statement lacks, the name of the bond from m_settings and the
 * team total, which Monta prints like any others. The settings are held by reference and must
 * outlive the report.
 */
#include "reports/eventos/TrelParticipantesDaEquipe.h"

#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/Relatorio.h"
#include "reports/MoldeDeRelatorio.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

// The members with a function (TemFuncao 0) or without (TemFuncao 1).
QString selecao(bool comFuncao, const QString &condicoes)
{
    // Both variants give the same columns in the same order, so they can be joined by UNION; that
    // is why the one without a function still supplies an empty Funcao. The LEFT join together
    // with "F.Codigo IS NULL" finds members whose function code is null or matches no function.
    // The extra conditions follow the WHERE test directly and so must start with " AND ".
    return QStringLiteral("SELECT P.CodVinculo, %1 AS NomeParticipante, %2 AS TemFuncao, %3 AS Funcao, "
                          "P.Email100 AS EMail100, P.Tel, P.NumID, P.Site, X.CodParticipante, Q.Codigo AS CodEquipe, "
                          "Q.Nome AS NomeEquipe, Q.TipoEquipe, Q.CodLider, F.Codigo AS CodFuncao, L.Nome AS NomeLider "
                          "FROM EquipesXParticipantes AS X INNER JOIN Participantes AS P ON X.CodParticipante = P.Codigo "
                          "INNER JOIN Equipes AS Q ON X.CodEquipe = Q.Codigo "
                          "%4 JOIN Funcoes AS F ON X.CodFuncao = F.Codigo "
                          "LEFT JOIN Participantes AS L ON Q.CodLider = L.Codigo WHERE %5%6")
        .arg(comFuncao ? QStringLiteral("P.Nome & ' / ' & F.Nome") : QStringLiteral("P.Nome"),
             comFuncao ? QStringLiteral("0") : QStringLiteral("1"), comFuncao ? QStringLiteral("F.Nome") : QStringLiteral("''"),
             comFuncao ? QStringLiteral("INNER") : QStringLiteral("LEFT"),
             comFuncao ? QStringLiteral("F.Codigo IS NOT NULL") : QStringLiteral("F.Codigo IS NULL"), condicoes);
}

// "IN" over bound values named prefix0, prefix1...
QString lista(const QString &coluna, const QString &prefixo, const QVariantList &valores, QVariantMap &nomes)
{
    // For column X.CodEquipe, prefix "eq" and values 7 and 9 the result is " AND X.CodEquipe IN
    // (:eq0, :eq1)", with eq0 = 7 and eq1 = 9 added to the map. Two lists sharing a map need
    // different prefixes, or the second would overwrite the first. An empty list would give "IN
    // ()", which is why Abre returns before calling this.
    QStringList marcas;
    for (int i = 0; i < valores.size(); ++i) {
        const QString nome = prefixo + QString::number(i);
        marcas << QLatin1Char(':') + nome;
        nomes.insert(nome, valores.at(i));
    }
    return QStringLiteral(" AND ") + coluna + QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

QVector<int> TrelParticipantesDaEquipe::EquipesListadas(int equipe, bool incluiFilhas) const
{
    if (!incluiFilhas)
        return {equipe};
    // Reads the whole tree once and walks it in memory, breadth first, instead of querying level
    // by level. A null parent code becomes 0 and so counts as a root.
    QHash<int, QVector<int>> filhas;
    QHash<int, int> paiDe;
    for (const QVariantMap &e : Le(QStringLiteral("SELECT Codigo, CodEquipePai FROM Equipes ORDER BY Codigo"))) {
        const int codigo = e.value(QStringLiteral("Codigo")).toInt();
        const int pai = e.value(QStringLiteral("CodEquipePai")).toInt();
        paiDe.insert(codigo, pai);
        // A team that is its own parent isn't added as its own child.
        if (pai != codigo)
            filhas[pai].append(codigo);
    }
    QVector<int> equipes;
    QVector<int> aVisitar{equipe};
    QSet<int> vistas;
    while (!aVisitar.isEmpty()) {
        const int e = aVisitar.takeFirst();
        // Skipping teams already seen ends the walk even if the parent codes form a loop. Codes
        // absent from the table are skipped as well, so an unknown starting team gives an empty
        // list.
        if (vistas.contains(e) || !paiDe.contains(e))
            continue;
        vistas.insert(e);
        // A root isn't listed, but its children are still queued. With team 1 as root, 2 and 3
        // below it and 4 below 2, starting at 1 gives 2, 3, 4; starting at 2 gives 2, 4.
        if (paiDe.value(e) != 0)
            equipes << e;
        aVisitar << filhas.value(e);
    }
    return equipes;
}

void TrelParticipantesDaEquipe::Abre(const ParametrosRelatEventos &p)
{
    m_linhas.clear();
    const QVector<int> equipes = EquipesListadas(p.ParamCodEquipe, p.IncluiEquipesFilhas);
    QVariantList codigos, letras;
    for (int e : equipes)
        codigos << e;
    for (QChar letra : p.TiposEquipe)
        letras << QString(letra);
    // No team or no team type left: nothing to list, and no statement to run.
    if (codigos.isEmpty() || letras.isEmpty())
        return;
    QVariantMap valores;
    QString condicoes = lista(QStringLiteral("X.CodEquipe"), QStringLiteral("eq"), codigos, valores)
                        + lista(QStringLiteral("Q.TipoEquipe"), QStringLiteral("tipo"), letras, valores);
    // True when exactly one of the two boxes is ticked. Both ticked and neither ticked mean the
    // same: list everyone.
    const bool so = p.PessoasSemFuncao != p.PessoasComFuncao;
    QString sql;
    // The union sorts by output aliases, and TemFuncao puts members with a function (0) before
    // those without (1) in each team. A single selection needs no such column and sorts by the
    // source columns.
    if (!so)
        sql = selecao(true, condicoes) + QStringLiteral(" UNION ") + selecao(false, condicoes)
              + QStringLiteral(" ORDER BY NomeEquipe, CodEquipe, TemFuncao, NomeParticipante");
    else
        sql = selecao(p.PessoasComFuncao, condicoes) + QStringLiteral(" ORDER BY Q.Nome, Q.Codigo, ")
              + (p.PessoasComFuncao ? QStringLiteral("P.Nome & ' / ' & F.Nome") : QStringLiteral("P.Nome"));
    // Every member of the team counts, whatever the list shows.
    QHash<int, int> totais;
    // DISTINCT comes before the count because a person has one row per function: someone with two
    // functions in a team counts once. Neither the function boxes nor the team filters touch this
    // statement.
    for (const QVariantMap &t : Le(QStringLiteral("SELECT CodEquipe, Count(*) AS Total FROM (SELECT DISTINCT CodEquipe, "
                                                  "CodParticipante FROM EquipesXParticipantes) AS D GROUP BY CodEquipe")))
        totais.insert(t.value(QStringLiteral("CodEquipe")).toInt(), t.value(QStringLiteral("Total")).toInt());
    for (QVariantMap linha : Le(sql, valores)) {
        linha.insert(QStringLiteral("Vinculo"), m_settings.NomeVinculoPessoa(linha.value(QStringLiteral("CodVinculo")).toString()));
        linha.insert(QStringLiteral("TotalParticipantes"), totais.value(linha.value(QStringLiteral("CodEquipe")).toInt()));
        m_linhas.append(linha);
    }
}

void TrelParticipantesDaEquipe::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    using M = MoldeDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    // Left edges in millimetres of the five columns, shared by headings and details. Each column
    // ends where the next begins and the last runs to the right margin, so the first is 95 wide
    // and the second 65. The page must be wider than 245, hence landscape.
    const qreal x[] = {0, 95, 160, 215, 245};

    GrupoDeRelatorio equipe;
    equipe.coluna = QStringLiteral("CodEquipe");
    BandaDeRelatorio &cabecalho = equipe.cabecalho;
    cabecalho.alturaMm = 16;
    M::Campo(cabecalho, 0, 1, 150, QStringLiteral("NomeEquipe"), true, 12);
    M::Rotulo(cabecalho, 155, 1, 12, QStringLiteral("Lider: "));
    M::Campo(cabecalho, 167, 1, largura - 167, QStringLiteral("NomeLider"));
    cabecalho.elementos.append(E::Linha(QRectF(0, 8, largura, 0)));
    const char *colunas[] = {"Nome / Função", "E-mail(s)", "Telefone(s)", "Nº Identif.", "Vínculo"};
    for (int i = 0; i < 5; ++i)
        M::Rotulo(cabecalho, x[i], 9, (i < 4 ? x[i + 1] : largura) - x[i], QString::fromUtf8(colunas[i]));
    cabecalho.elementos.append(E::Linha(QRectF(0, 14.5, largura, 0)));
    BandaDeRelatorio &rodape = equipe.rodape;
    rodape.alturaMm = 9;
    rodape.elementos.append(E::Linha(QRectF(0, 1, largura, 0)));
    M::Rotulo(rodape, 0, 2, 45, QStringLiteral("Total de participantes:"));
    M::Campo(rodape, 45, 2, 20, QStringLiteral("TotalParticipantes"), true);
    relatorio.grupos = {equipe};

    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = M::kLinhaMm;
    // Same order as the headings above, since both are placed by index. Each field is 1 mm
    // narrower than its column, so neighbouring texts don't touch.
    const char *campos[] = {"NomeParticipante", "EMail100", "Tel", "NumID", "Vinculo"};
    for (int i = 0; i < 5; ++i)
        M::Campo(detalhe, x[i], 0, (i < 4 ? x[i + 1] : largura) - x[i] - 1, QString::fromLatin1(campos[i]));
}
