/*
 * Builds the leaders block of a team from rows of name and function. Bloco picks the month's
 * leaders or the current members, and either query goes through monta, which turns functions into
 * labels with rotulo, drops repeats, sorts and joins. ProfessoresDaTurmaSimplificada stands apart:
 * it tests its own prefix and returns bare names without a label.
 */
#include "reports/turmas/LideresDaEquipe.h"

#include "core/db/JetConnection.h"
#include "reports/turmas/ConsultasDeTurmas.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <tuple>

namespace {

// One label of the block, with the prefixes that lead to it. The two lists are not the same: a
// function named "Fac." counts as a facilitator among the current members, but not among the
// month's leaders, where FACIL is needed.
struct Rotulo
{
    const char *texto;
    QStringList doMes;
    QStringList atuais;
};

const QVector<Rotulo> &rotulos()
{
    static const QVector<Rotulo> tabela = {
        {"Presidente:", {"PRES"}, {"PRES"}},
        {"Vice-Presidente:", {"VICE"}, {"VICE"}},
        {"Tesoureiro(s):", {"TES"}, {"TES"}},
        {"Professor(es):", {"PROF"}, {"PROF"}},
        {"Facilitador(es):", {"FACIL"}, {"FAC"}},
        {"Secretário(s):", {"SEC"}, {"SEC"}},
        {"Líderes(s):", {"LIDER", QStringLiteral("LÍDER")}, {"LID", QStringLiteral("LÍD")}},
    };
    return tabela;
}

} // namespace

QString LideresDaEquipe::rotulo(const QString &funcao, bool doMes)
{
    // The prefixes are in capitals, so the name is raised first. The test is on the start of the
    // name: "Vice-Presidente" becomes VICE-PRESIDENTE and matches VICE, not PRES.
    const QString nome = funcao.toUpper();
    for (const Rotulo &r : rotulos())
        for (const QString &prefixo : doMes ? r.doMes : r.atuais)
            if (nome.startsWith(prefixo))
                return QString::fromUtf8(r.texto);
    return {};
}

QString LideresDaEquipe::monta(JetConnection &db, const QString &sql, const QVariantMap &valores, bool doMes)
{
    using Linha = std::tuple<QString, QString, QString>; // label, name, function
    QVector<Linha> linhas;
    QSet<QString> vistas;
    for (const QVariantMap &l : ConsultasDeTurmas::Linhas(db, sql, valores)) {
        const QString funcao = l.value(QStringLiteral("Funcao")).toString();
        const QString texto = rotulo(funcao, doMes);
        const QString nome = l.value(QStringLiteral("Nome")).toString();
        // The separator keeps the three parts from running together into the key of another
        // triple. Someone who led four lessons in the same function appears once; with two
        // functions under one label the name comes twice.
        const QString chave = texto + QLatin1Char('\x1f') + nome + QLatin1Char('\x1f') + funcao;
        if (texto.isEmpty() || vistas.contains(chave))
            continue;
        vistas.insert(chave);
        linhas.append({texto, nome, funcao});
    }
    // The loop below needs equal labels side by side. The lines follow the label's text, not the
    // table's order, so "Facilitador(es):" comes before "Presidente:".
    std::sort(linhas.begin(), linhas.end(), [](const Linha &a, const Linha &b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    QStringList bloco;
    // The inner loop moves i on; its first test always holds, so each pass takes at least one
    // line. Two teachers A and B give "Professor(es): A / B".
    for (int i = 0; i < linhas.size();) {
        const QString &texto = std::get<0>(linhas.at(i));
        QStringList nomes;
        for (; i < linhas.size() && std::get<0>(linhas.at(i)) == texto; ++i)
            nomes << std::get<1>(linhas.at(i));
        bloco << texto + QLatin1Char(' ') + nomes.join(QStringLiteral(" / "));
    }
    return bloco.join(QLatin1Char('\n'));
}

QString LideresDaEquipe::TodosOsLideresDoMes(JetConnection &db, int codEquipe, int mes, int ano)
{
    const QVariantMap valores = ConsultasDeTurmas::DoMes(codEquipe, mes, ano);
    return monta(db,
                 QStringLiteral("SELECT Participantes.Nome AS Nome, Funcoes.Nome AS Funcao FROM ((LiderancaAulasEReunioes "
                                "INNER JOIN AulasEReunioes ON LiderancaAulasEReunioes.CodAulaReuniao = AulasEReunioes.Codigo) "
                                "INNER JOIN Participantes ON LiderancaAulasEReunioes.CodParticipante = Participantes.Codigo) "
                                "INNER JOIN Funcoes ON LiderancaAulasEReunioes.CodFuncao = Funcoes.Codigo "
                                "WHERE AulasEReunioes.CodEquipe = :equipe AND AulasEReunioes.Data >= :inicio "
                                "AND AulasEReunioes.Data < :fimExclusivo"),
                 valores, true);
}

QString LideresDaEquipe::TodosOsLideresAtuais(JetConnection &db, int codEquipe)
{
    // monta reads the columns by the aliases Nome and Funcao, so both queries must keep them. The
    // inner join on Funcoes leaves out members without a function.
    return monta(db,
                 QStringLiteral("SELECT Participantes.Nome AS Nome, Funcoes.Nome AS Funcao FROM (EquipesXParticipantes "
                                "INNER JOIN Participantes ON EquipesXParticipantes.CodParticipante = Participantes.Codigo) "
                                "INNER JOIN Funcoes ON EquipesXParticipantes.CodFuncao = Funcoes.Codigo "
                                "WHERE EquipesXParticipantes.CodEquipe = :equipe"),
                 {{QStringLiteral("equipe"), codEquipe}}, false);
}

QString LideresDaEquipe::Bloco(JetConnection &db, int codEquipe, int mes, int ano)
{
    const QVariantMap valores = ConsultasDeTurmas::DoMes(codEquipe, mes, ano);
    const bool reuniu = db.Scalar(QStringLiteral("SELECT Count(*) FROM PresencaClasse WHERE CodEquipe = :equipe "
                                                 "AND Presente = 'S' AND Data >= :inicio AND Data < :fimExclusivo"),
                                  valores)
                            .toInt()
                        > 0;
    // One person marked present in the month is enough to count as a meeting. If the team met but
    // no leaders were recorded, the block is empty; it does not fall back to the current ones.
    return reuniu ? TodosOsLideresDoMes(db, codEquipe, mes, ano) : TodosOsLideresAtuais(db, codEquipe);
}

QString LideresDaEquipe::ProfessoresDaTurmaSimplificada(JetConnection &db, int codEquipe)
{
    QStringList nomes;
    for (const QVariantMap &l : ConsultasDeTurmas::Linhas(
             db,
             QStringLiteral("SELECT Participantes.Nome AS Nome, Funcoes.Nome AS Funcao FROM (EquipesXParticipantes "
                            "INNER JOIN Participantes ON EquipesXParticipantes.CodParticipante = Participantes.Codigo) "
                            "INNER JOIN Funcoes ON EquipesXParticipantes.CodFuncao = Funcoes.Codigo "
                            "WHERE EquipesXParticipantes.CodEquipe = :equipe ORDER BY Participantes.Nome"),
             {{QStringLiteral("equipe"), codEquipe}}))
        if (l.value(QStringLiteral("Funcao")).toString().toUpper().startsWith(QLatin1String("PROF")))
            nomes << l.value(QStringLiteral("Nome")).toString();
    return nomes.join(QStringLiteral(" / "));
}
