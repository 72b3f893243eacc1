/*
 * Reads a person's function names in one team and reduces them to a single letter. The query and
 * the decision are separate, so TipoPelasFuncoes works on names alone, without a database. Names
 * are compared in capitals and by their beginning.
 */
#include "core/helpers/TipoAluno.h"

#include "core/db/JetConnection.h"

namespace TipoAluno {

namespace {

bool algumaComecaCom(const QStringList &nomesEmMaiusculas, const QStringList &prefixos)
{
    for (const QString &nome : nomesEmMaiusculas) {
        for (const QString &prefixo : prefixos) {
            if (nome.startsWith(prefixo))
                return true;
        }
    }
    return false;
}

} // namespace

QString TipoPelasFuncoes(const QStringList &nomesDasFuncoes, bool membro)
{
    QStringList maiusculas;
    for (const QString &nome : nomesDasFuncoes)
        maiusculas.append(nome.toUpper());
    // The order of the tests is the precedence: someone who is both "Líder" and "Professor" gets
    // "P", wherever each stands in the list.
    if (algumaComecaCom(maiusculas, {QStringLiteral("PROF")}))
        return QStringLiteral("P");
    if (algumaComecaCom(maiusculas, {QStringLiteral("LIDER"), QStringLiteral("LÍDER")}))
        return QStringLiteral("L");
    return membro ? QStringLiteral("M") : QStringLiteral("V");
}

QString RetornaTipoAluno(JetConnection &db, int codEquipe, int codPessoa)
{
    const JetRecordset vinculos = db.Query(
        QStringLiteral("SELECT F.Nome FROM EquipesXParticipantes AS EP "
                       "LEFT JOIN Funcoes AS F ON F.Codigo = EP.CodFuncao "
                       "WHERE EP.CodEquipe = :CodEquipe AND EP.CodParticipante = :CodParticipante"),
        {{QStringLiteral("CodEquipe"), codEquipe}, {QStringLiteral("CodParticipante"), codPessoa}});
    QStringList funcoes;
    for (const auto &linha : vinculos.rows())
        funcoes.append(linha.at(0).toString());
    // The LEFT JOIN keeps a membership whose function is not found, so having a row at all, not a
    // name, makes the person a member.
    return TipoPelasFuncoes(funcoes, !vinculos.IsEmpty());
}

} // namespace TipoAluno
