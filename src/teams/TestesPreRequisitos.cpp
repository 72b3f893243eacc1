#include "teams/TestesPreRequisitos.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/security/TSessao.h"
#include "teams/HierarquiaEquipes.h"

#include <cmath>

namespace {

QVariantMap pessoaParam(int pessoa)
{
    return {{QStringLiteral("pessoa"), pessoa}};
}

} // namespace

TestesPreRequisitos::TestesPreRequisitos(TSessao &sessao) : m_sessao(sessao), m_db(sessao.Conexao()) {}

QDateTime TestesPreRequisitos::agora() const
{
    return StoredDate::wallClock(m_sessao.DataHoraSistema());
}

bool TestesPreRequisitos::recusa(QString &motivo, const QString &linha)
{
    motivo += linha;
    return false;
}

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
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT CodEquipe FROM EquipesXParticipantes WHERE CodParticipante = :pessoa"), pessoaParam(pessoa));
    if (!filhas) {
        for (int r = 0; r < rs.RecordCount(); ++r)
            if (rs.value(r, 0).toInt() == equipe)
                return true;
        return recusa(motivo, QStringLiteral("  -  Não pertence à equipe definida nos pré-requisitos da turma;"));
    }
    const HierarquiaEquipes hierarquia(m_db);
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (hierarquia.EquipeEhPai(rs.value(r, 0).toInt(), equipe))
            return true;
    return recusa(motivo,
                  QStringLiteral("  -  Não pertence à equipe definida nos pré-requisitos da turma e nem suas equipes filhas;"));
}

bool TestesPreRequisitos::TestaFaixaEtaria(int pessoa, int faixa, QString &motivo) const
{
    const QDate nascimento =
        StoredDate::dateOf(m_db.Scalar(QStringLiteral("SELECT DataNasc FROM Participantes WHERE Codigo = :pessoa"),
                                       pessoaParam(pessoa)));
    const int idade = U_OV_VarConversion::IdadeN(nascimento, hoje());
    if (idade == -9999)
        return recusa(motivo, QStringLiteral("  -  Não possui data de nascimento cadastrada não podendo definir se pertence "
                                             "ou não à faixa etária definida nos pré-requisitos da turma;"));
    const JetRecordset banda = m_db.Query(QStringLiteral("SELECT IdadeInic, IdadeFim FROM FaixasEtarias WHERE Codigo = :f"),
                                          {{QStringLiteral("f"), faixa}});
    const bool dentro = !banda.IsEmpty() && !banda.isNull(0, 0) && !banda.isNull(0, 1)
                        && banda.value(0, 0).toInt() <= idade && idade <= banda.value(0, 1).toInt();
    return dentro || recusa(motivo, QStringLiteral("  -  Não pertence a faixa etária definida nos pré-requisitos da turma;"));
}

bool TestesPreRequisitos::TestaTempoBatismo(int pessoa, int meses, QString &motivo) const
{
    const QVariant tipo = m_db.Scalar(QStringLiteral("SELECT Codigo FROM TiposMovimento WHERE Nome = 'Batismo'"));
    if (!tipo.isValid() || tipo.isNull())
        return recusa(motivo, QStringLiteral("  -  Não possui nenhum tipo de movimento cadastrado como \"Batismo\";"));
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Data FROM Movimentacoes WHERE CodParticipante = :pessoa AND CodTipoMov = :tipo "
                       "ORDER BY IIf(Data IS NULL, 1, 0), Data, Codigo"),
        {{QStringLiteral("pessoa"), pessoa}, {QStringLiteral("tipo"), tipo}});
    if (rs.IsEmpty())
        return recusa(motivo, QStringLiteral("  -  Não existe registro de batismo em seu cadastro! "));
    // A baptism row whose date was never typed tells nothing of how long ago it was.
    const QDateTime data = StoredDate::wallClock(rs.value(0, 0));
    if (!data.isValid())
        return recusa(motivo, QStringLiteral("  -  Não possui a data do batismo cadastrada não podendo-se determinar o "
                                             "tempo de batismo;"));
    return MesesEntre(agora(), data) >= meses
           || recusa(motivo, QStringLiteral("  -  Não possui tempo de batismo suficiente para participar desta turma;"));
}

bool TestesPreRequisitos::TestaEMembro(int pessoa, QString &motivo) const
{
    const QString vinculo =
        m_db.Scalar(QStringLiteral("SELECT CodVinculo FROM Participantes WHERE Codigo = :pessoa"), pessoaParam(pessoa))
            .toString();
    return vinculo == QLatin1String("M") || recusa(motivo, QStringLiteral("  -  Não é membro;"));
}

bool TestesPreRequisitos::TestaSexo(int pessoa, const QString &sexos, QString &motivo) const
{
    const QString sexo =
        m_db.Scalar(QStringLiteral("SELECT Sexo FROM Participantes WHERE Codigo = :pessoa"), pessoaParam(pessoa))
            .toString()
            .trimmed();
    return (!sexo.isEmpty() && sexos.contains(sexo, Qt::CaseInsensitive))
           || recusa(motivo, QStringLiteral("  -  Não possui o sexo definido para poder participar desta turma;"));
}

bool TestesPreRequisitos::TestaNumMaxAlunos(int equipe, int aIncluir, int &atuais, int maximo) const
{
    atuais = m_db.Scalar(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e "
                                        "AND (CodFuncao IS NULL OR CodFuncao = 0)"),
                         {{QStringLiteral("e"), equipe}})
                 .toInt();
    return maximo >= aIncluir + atuais;
}

bool TestesPreRequisitos::TestaTempoMembro(int pessoa, int meses, QString &motivo) const
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Sentido, Data FROM Movimentacoes WHERE CodParticipante = :pessoa "
                       "AND Nz(Externo, 'N') = 'N' AND Data IS NOT NULL ORDER BY Data, Codigo"),
        pessoaParam(pessoa));
    // Membership runs from the last admission that no dismissal followed.
    QDateTime entrada;
    bool algumaEntrada = false;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString sentido = rs.value(r, 0).toString();
        if (sentido == QLatin1String("A")) {
            entrada = StoredDate::wallClock(rs.value(r, 1));
            algumaEntrada = true;
        } else if (sentido == QLatin1String("D")) {
            entrada = QDateTime();
        }
    }
    if (!algumaEntrada)
        return recusa(motivo, QStringLiteral("  -  Não possui nenhum registro de entrada na igreja;"));
    if (!entrada.isValid())
        return recusa(motivo, QStringLiteral("  -  Não possui registro de entrada na igreja após sua última saída;"));
    return MesesEntre(agora(), entrada) >= meses
           || recusa(motivo,
                     QStringLiteral("  -  Não possui tempo como membro suficiente para participar desta turma;"));
}

bool TestesPreRequisitos::PossuiClassesPreRequisito(int turma, int pessoa, QString &motivo) const
{
    const JetRecordset cursos = m_db.Query(
        QStringLiteral("SELECT P.ClassePreRequisito, E.Nome FROM PreRequisitosTurma P "
                       "LEFT JOIN Equipes E ON E.Codigo = P.ClassePreRequisito WHERE P.CodTurma = :t ORDER BY E.Nome"),
        {{QStringLiteral("t"), turma}});
    QString faltam;
    for (int r = 0; r < cursos.RecordCount(); ++r) {
        const int aprovado = m_db.Scalar(
            QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes X INNER JOIN Equipes E ON E.Codigo = X.CodEquipe "
                           "WHERE X.CodParticipante = :pessoa AND X.Aprovado = 'S' AND E.CodEquipePai = :curso"),
            {{QStringLiteral("pessoa"), pessoa}, {QStringLiteral("curso"), cursos.value(r, 0)}}).toInt();
        if (aprovado == 0)
            faltam += cursos.value(r, 1).toString() + QLatin1Char('/');
    }
    return faltam.isEmpty() || recusa(motivo, QStringLiteral("  -  Não cursou as seguintes classes: ") + faltam);
}
