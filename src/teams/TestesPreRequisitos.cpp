/*
 * Decides whether a person meets the prerequisites of a class, one test for each rule. The
 * overloads that take a person's code load a FichasDeAdmissao for that one person and pass it to
 * the overload that holds the rule, so single and batch checks can't drift apart. Refusals go
 * through recusa, which adds to the caller's text, so several tests can run in a row on one string
 * and collect their reasons. The place count stands apart: it queries the table directly and gives
 * no reason.
 */
#include "teams/TestesPreRequisitos.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/security/TSessao.h"

#include <algorithm>
#include <cmath>

TestesPreRequisitos::TestesPreRequisitos(TSessao &sessao) : m_sessao(sessao), m_db(sessao.Conexao()) {}

QDateTime TestesPreRequisitos::agora() const
{
    return StoredDate::wallClock(m_sessao.DataHoraSistema());
}

// Returning false lets a test be written as "condition || recusa(...)": the text is touched only
// when the condition fails. It appends and does not clear, so the caller starts with an empty
// string.
bool TestesPreRequisitos::recusa(QString &motivo, const QString &linha)
{
    motivo += linha;
    return false;
}

// The absolute value makes the order of the two moments irrelevant; the callers here pass now
// first and the older date second. 86400000 is the milliseconds in a day and 30.4375 is 365.25 /
// 12. So 365 days give 11.99, which is 11 months, and 366 days give 12.02, which is 12.
int TestesPreRequisitos::MesesEntre(const QDateTime &de, const QDateTime &ate)
{
    const double dias = std::abs(double(StoredDate::wallClock(de).msecsTo(StoredDate::wallClock(ate)))) / 86400000.0;
    return int(dias / 30.4375);
}

bool TestesPreRequisitos::TestaEstadoCivil(int estadoCivil, int requerido, QString &motivo) const
{
    return estadoCivil == requerido
           || recusa(motivo, QStringLiteral("  -  Não possui o estado civil de acordo com os pré-requisitos da turma;"));
}

bool TestesPreRequisitos::TestaEstaEmEquipe(int pessoa, int equipe, QString &motivo, bool filhas) const
{
    // Class 0 is passed because this test needs no prerequisite courses; PossuiClassesPreRequisito
    // is the one that gives a real class.
    const FichasDeAdmissao f = fichas(0, pessoa);
    return TestaEstaEmEquipe(f, f.De(pessoa), equipe, motivo, filhas);
}

bool TestesPreRequisitos::TestaEstaEmEquipe(const FichasDeAdmissao &fichas, const FichasDeAdmissao::Ficha &ficha,
                                            int equipe, QString &motivo, bool filhas) const
{
    if (!filhas)
        return ficha.equipes.contains(equipe)
               || recusa(motivo, QStringLiteral("  -  Não pertence à equipe definida nos pré-requisitos da turma;"));
    // The person's own team goes in first and the required team second. One match among the
    // person's teams is enough, and a person without teams is refused.
    for (int daPessoa : ficha.equipes)
        if (fichas.Hierarquia().EquipeEhPai(daPessoa, equipe))
            return true;
    return recusa(motivo,
                  QStringLiteral("  -  Não pertence à equipe definida nos pré-requisitos da turma e nem suas equipes filhas;"));
}

bool TestesPreRequisitos::TestaFaixaEtaria(int pessoa, int faixa, QString &motivo) const
{
    const FichasDeAdmissao f = fichas(0, pessoa);
    return TestaFaixaEtaria(f, f.De(pessoa), faixa, motivo);
}

bool TestesPreRequisitos::TestaFaixaEtaria(const FichasDeAdmissao &fichas, const FichasDeAdmissao::Ficha &ficha,
                                           int faixa, QString &motivo) const
{
    const int idade = U_OV_VarConversion::IdadeN(StoredDate::dateOf(ficha.nascimento()), hoje());
    // -9999 is the answer for a missing birth date. It is tested before the band, otherwise the
    // person would be told the age is out of range instead of unknown.
    if (idade == -9999)
        return recusa(motivo, QStringLiteral("  -  Não possui data de nascimento cadastrada não podendo definir se pertence "
                                             "ou não à faixa etária definida nos pré-requisitos da turma;"));
    const std::optional<QPair<int, int>> banda = fichas.Faixa(faixa);
    // Both ends of the band belong to it: for 12 to 17, ages 12 and 17 pass and 18 does not. A
    // band code that isn't found refuses everybody.
    const bool dentro = banda && banda->first <= idade && idade <= banda->second;
    return dentro || recusa(motivo, QStringLiteral("  -  Não pertence a faixa etária definida nos pré-requisitos da turma;"));
}

bool TestesPreRequisitos::TestaTempoBatismo(int pessoa, int meses, QString &motivo) const
{
    const FichasDeAdmissao f = fichas(0, pessoa);
    return TestaTempoBatismo(f, f.De(pessoa), meses, motivo);
}

bool TestesPreRequisitos::TestaTempoBatismo(const FichasDeAdmissao &fichas, const FichasDeAdmissao::Ficha &ficha,
                                            int meses, QString &motivo) const
{
    const QVariant &tipo = fichas.TipoBatismo();
    // Without a movement type registered as baptism no row could be recognised, so this is refused
    // before the person's movements are looked at.
    if (!tipo.isValid() || tipo.isNull())
        return recusa(motivo, QStringLiteral("  -  Não possui nenhum tipo de movimento cadastrado como \"Batismo\";"));
    // The movements come dated first, oldest first: the first baptism is the earliest dated one.
    const auto batismo = std::find_if(ficha.movimentos.cbegin(), ficha.movimentos.cend(), [&](const auto &m) {
        // A Null type would convert to 0, so it is ruled out before the numbers are compared.
        return !m.tipo.isNull() && m.tipo.toLongLong() == tipo.toLongLong();
    });
    if (batismo == ficha.movimentos.cend())
        return recusa(motivo, QStringLiteral("  -  Não existe registro de batismo em seu cadastro! "));
    // A baptism row whose date was never typed tells nothing of how long ago it was.
    const QDateTime data = StoredDate::wallClock(batismo->data);
    // As dated movements come first, this point is reached with an empty date only when none of
    // the person's baptisms has one.
    if (!data.isValid())
        return recusa(motivo, QStringLiteral("  -  Não possui a data do batismo cadastrada não podendo-se determinar o "
                                             "tempo de batismo;"));
    // With 6 months required, 183 days count as 6 and pass, while 182 days count as 5 and are
    // refused.
    return MesesEntre(agora(), data) >= meses
           || recusa(motivo, QStringLiteral("  -  Não possui tempo de batismo suficiente para participar desta turma;"));
}

bool TestesPreRequisitos::TestaEMembro(int pessoa, QString &motivo) const
{
    // The temporary facts live until the end of the full expression, so the record taken from them
    // is valid during the test.
    return TestaEMembro(fichas(0, pessoa).De(pessoa), motivo);
}

bool TestesPreRequisitos::TestaEMembro(const FichasDeAdmissao::Ficha &ficha, QString &motivo) const
{
    return ficha.vinculo() == QLatin1String("M") || recusa(motivo, QStringLiteral("  -  Não é membro;"));
}

bool TestesPreRequisitos::TestaSexo(int pessoa, const QString &sexos, QString &motivo) const
{
    return TestaSexo(fichas(0, pessoa).De(pessoa), sexos, motivo);
}

bool TestesPreRequisitos::TestaSexo(const FichasDeAdmissao::Ficha &ficha, const QString &sexos, QString &motivo) const
{
    const QString sexo = ficha.sexo();
    // The empty case is tested first because a string always contains the empty string, which
    // would let a person with no recorded sex pass. With "MF" accepted, "f" passes, since case is
    // ignored.
    return (!sexo.isEmpty() && sexos.contains(sexo, Qt::CaseInsensitive))
           || recusa(motivo, QStringLiteral("  -  Não possui o sexo definido para poder participar desta turma;"));
}

bool TestesPreRequisitos::TestaNumMaxAlunos(int equipe, int aIncluir, int &atuais, int maximo) const
{
    // The count is written to the caller's variable whether or not the places suffice, so a
    // refusal can quote it. With a maximum of 20 and 18 students, 2 more are accepted and 3 are
    // not.
    atuais = m_db.Scalar(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e "
                                        "AND (CodFuncao IS NULL OR CodFuncao = 0)"),
                         {{QStringLiteral("e"), equipe}})
                 .toInt();
    return maximo >= aIncluir + atuais;
}

bool TestesPreRequisitos::TestaTempoMembro(int pessoa, int meses, QString &motivo) const
{
    return TestaTempoMembro(fichas(0, pessoa).De(pessoa), meses, motivo);
}

bool TestesPreRequisitos::TestaTempoMembro(const FichasDeAdmissao::Ficha &ficha, int meses, QString &motivo) const
{
    // Time as a member counts from the earliest entry into the church.
    QDateTime entrada;
    for (const FichasDeAdmissao::Movimento &m : ficha.movimentos) {
        // Rows that are not internal, have no date or are not marked "A" don't count as an entry.
        if (!m.interno || m.data.isNull() || m.sentido != QLatin1String("A"))
            continue;
        const QDateTime data = StoredDate::wallClock(m.data);
        // The smallest date is kept by comparison, so the result does not depend on the order of
        // the movements.
        if (!entrada.isValid() || data < entrada)
            entrada = data;
    }
    if (!entrada.isValid())
        return recusa(motivo, QStringLiteral("  -  Não possui nenhum registro de entrada na igreja;"));
    return MesesEntre(agora(), entrada) >= meses
           || recusa(motivo,
                     QStringLiteral("  -  Não possui tempo como membro suficiente para participar desta turma;"));
}

bool TestesPreRequisitos::PossuiClassesPreRequisito(int turma, int pessoa, QString &motivo) const
{
    // The class is passed here because the list returned by Cursos comes from it.
    const FichasDeAdmissao f = fichas(turma, pessoa);
    return PossuiClassesPreRequisito(f, f.De(pessoa), motivo);
}

bool TestesPreRequisitos::PossuiClassesPreRequisito(const FichasDeAdmissao &fichas,
                                                    const FichasDeAdmissao::Ficha &ficha, QString &motivo) const
{
    QString faltam;
    // A course without a code can't be matched to an approval, so it counts as missing. Each
    // missing name is followed by a slash, as in "A/B/", and a class with no required courses lets
    // everyone pass.
    for (const FichasDeAdmissao::Curso &curso : fichas.Cursos())
        if (curso.codigo.isNull() || !ficha.cursosAprovados.contains(curso.codigo.toInt()))
            faltam += curso.nome + QLatin1Char('/');
    return faltam.isEmpty() || recusa(motivo, QStringLiteral("  -  Não cursou as seguintes classes: ") + faltam);
}
