/*
 * Decides whether a team may be deleted, by counting the rows that refer to it. One table of
 * counting queries and messages serves two passes: Verifica talks to the user and returns a
 * Decisao, and Recusa later repeats the counts without any dialog, using that Decisao. Lessons are
 * kept out of the table because the user may agree to lose them, while a hit in the table always
 * refuses. Neither method deletes anything; that is left to the caller.
 */
#include "teams/RecusaExclusaoEquipe.h"

#include "core/db/JetConnection.h"
#include "core/services/MessageService.h"

#include <array>

namespace {

// One reason to refuse: a count above zero shows the message. A new check needs only a new entry,
// since both passes walk the same table, but the array size must grow with it.
struct Verificacao
{
    const char *contagem;  // counts the rows that refer to :codigo
    const char *texto;
};

// The order is the system's: the first check that finds rows decides. The
// rows of attendance, multiplication history, bibliographies, inclusions
// without prerequisites and lesson leaders refer to the team as well and
// would be left pointing at nothing, so they refuse too.
const std::array<Verificacao, 14> kVerificacoes = {{
    {"SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :codigo",
     "Você não pode excluir esta equipe porque ela possui participantes relacionados!"},
    {"SELECT Count(*) FROM ArquivosXUsuarios WHERE TipoUsuario = 'E' AND CodUsuario = :codigo",
     "Você não pode excluir esta equipe porque ela possui arquivos musicais relacionados!"},
    {"SELECT Count(*) FROM EquipesNaMusica WHERE CodEquipe = :codigo",
     "Você não pode excluir esta equipe porque ela foi escalada para uma ou mais músicas em evento(s)!"},
    {"SELECT Count(*) FROM Equipes WHERE CodEquipePai = :codigo",
     "Você não pode excluir esta equipe porque ela possui equipes ligadas a ela!"},
    {"SELECT Count(*) FROM CentroDeCusto WHERE Tipo = 'E' AND CodEntidade = :codigo",
     "Você não pode excluir esta equipe porque ela é um centro de custo!"},
    {"SELECT Count(*) FROM PreRequisitosTurma WHERE CodTurma = :codigo",
     "Você não pode excluir esta classe porque ela possui uma ou mais classes como pré-requisitos cadastradas! "
     "Caso deseje, poderá desativá-la ao invés de excluí-la desmarcando a caixa de checagem \"Ativa\"."},
    {"SELECT Count(*) FROM PreRequisitosTurma WHERE ClassePreRequisito = :codigo",
     "Você não pode excluir esta classe porque ela é pré-requisito para alguma turma de EBD ou outro tipo de "
     "treinamento cadastrado! Caso deseje, poderá desativá-la ao invés de excluí-la desmarcando a caixa de "
     "checagem \"Ativa\"."},
    {"SELECT Count(*) FROM TemasEstudados WHERE CodEquipe = :codigo",
     "Você não pode excluir esta equipe porque existe uma ou mais temas estudados relacionados a ela!"},
    {"SELECT Count(*) FROM DiasTurma WHERE CodEquipe = :codigo",
     "Você não pode excluir esta equipe porque existe um ou mais dias/horáriosde aulas/reuniões relacionados a "
     "ela!"},
    {"SELECT Count(*) FROM PresencaClasse WHERE CodEquipe = :codigo",
     "Você não pode excluir esta equipe porque ela possui registros de presença!"},
    {"SELECT Count(*) FROM HistoricoMultiplicacaoCelula WHERE CodCelula = :codigo OR CodCelulaFilha = :codigo",
     "Você não pode excluir esta equipe porque ela possui histórico de multiplicação!"},
    {"SELECT Count(*) FROM BibliografiasUtilizadas WHERE CodTurma = :codigo",
     "Você não pode excluir esta equipe porque ela possui bibliografias utilizadas cadastradas!"},
    {"SELECT Count(*) FROM InclusoesConfirmadas WHERE Turma = :codigo",
     "Você não pode excluir esta equipe porque existem inclusões sem pré-requisitos registradas para ela!"},
    {"SELECT Count(*) FROM LiderancaAulasEReunioes WHERE CodAulaReuniao IN "
     "(SELECT Codigo FROM AulasEReunioes WHERE CodEquipe = :codigo)",
     "Você não pode excluir esta equipe porque existem líderes registrados em uma ou mais de suas "
     "aulas/reuniões!"},
}};

} // namespace

RecusaExclusaoEquipe::RecusaExclusaoEquipe(JetConnection &db, MessageService &messages)
    : m_db(db), m_messages(messages)
{
}

// The query must return a single count and name its parameter :codigo, the only one bound here.
bool RecusaExclusaoEquipe::possui(const char *sqlContagem, int codigo)
{
    return m_db.Scalar(QString::fromUtf8(sqlContagem), {{QStringLiteral("codigo"), codigo}}).toInt() > 0;
}

// Anything but an explicit Yes counts as a refusal, including a dialog closed without an answer.
bool RecusaExclusaoEquipe::confirma(const QString &texto)
{
    return m_messages.MessageDlg(texto, MessageService::DlgType::Confirmation,
                                 MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
}

// Expects the Decisao that Verifica returned for the same team, since the answer about lessons is
// carried only there. The message is returned instead of shown, so no dialog is opened while the
// transaction runs.
QString RecusaExclusaoEquipe::Recusa(int codigo, const Decisao &decisao)
{
    for (const Verificacao &v : kVerificacoes)
        if (possui(v.contagem, codigo))
            return QString::fromUtf8(v.texto);
    // Lessons refuse only if the user has not agreed to lose them. If Verifica found none,
    // excluiAulas is still false, so a lesson added in the meantime stops the delete here; after a
    // Yes, further lessons do not.
    if (!decisao.excluiAulas && possui("SELECT Count(*) FROM AulasEReunioes WHERE CodEquipe = :codigo", codigo))
        return QStringLiteral("Esta equipe foi alterada ou excluída por outro usuário!");
    return QString();
}

RecusaExclusaoEquipe::Decisao RecusaExclusaoEquipe::Verifica(int codigo, const QString &legenda)
{
    // Both flags start false, so each early return below means "not permitted" without setting
    // anything.
    Decisao decisao;
    const QString pergunta = QStringLiteral("Confirma a exclusão da equipe \"%1\"?").arg(legenda);
    if (!confirma(pergunta))
        return decisao;
    // Stops at the first hit, so the user sees one message even when several tables refer to the
    // team. A team with both participants and attendance rows is refused for its participants,
    // which come first in the table.
    for (const Verificacao &v : kVerificacoes) {
        if (possui(v.contagem, codigo)) {
            m_messages.ShowMessage(QString::fromUtf8(v.texto));
            return decisao;
        }
    }
    // Reached only when the table found nothing, so these lessons have no registered leaders: the
    // last entry would have refused. For a team with two such lessons and no other references, Yes
    // gives permitida and excluiAulas both true, and No leaves both false.
    if (possui("SELECT Count(*) FROM AulasEReunioes WHERE CodEquipe = :codigo", codigo)) {
        if (!confirma(QStringLiteral(
                          "Existe uma ou mais aulas/reuniões relacionadas a esta equipe. É possível que estejam vazias "
                          "ou que contenham alguma observação sobre a aula/reunião que tenha sido excluída "
                          "relacionada a uma lista de presença que teve suas presenças excluídas. Se confirmar a "
                          "exclusão da equipe, estas aulas também serão excluídas. ")
                      + pergunta))
            return decisao;
        // Set only after the second Yes, and it tells the caller that the lessons must be deleted
        // along with the team.
        decisao.excluiAulas = true;
    }
    decisao.permitida = true;
    return decisao;
}
