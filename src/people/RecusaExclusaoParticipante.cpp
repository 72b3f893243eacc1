/*
 * Decides whether a person may be deleted, by counting the rows of other tables that refer to the
 * person's code. Verifica goes through a fixed list of checks in order: a refusal shows its
 * message and ends the search, while a question lets it go on only after a Yes. The permission is
 * given only when the whole list has been passed. Nothing is deleted here; the decision also tells
 * the caller whether the user agreed to lose the inclusion records.
 */
#include "people/RecusaExclusaoParticipante.h"

#include "core/db/JetConnection.h"
#include "core/services/MessageService.h"

#include <array>

namespace {

// Recusa ends the search with a message; Pergunta leaves the choice to the user, and after a Yes
// the remaining checks still run.
enum class Desfecho { Recusa, Pergunta };

// How the message of a check is made from the person's caption.
enum class Forma {
    Sufixo,    // "Você não pode excluir "<caption>" " + text
    Inteira,   // the text alone
    Pergunta,  // <caption> + text
};

struct Verificacao
{
    // :codigo is the only parameter that possui binds; a statement may use it more than once, as
    // the one on Relacionamentos does.
    const char *contagem;  // counts the rows that refer to :codigo
    Desfecho desfecho;
    Forma forma;
    // A text of form Pergunta must begin with a space, because the caption is put directly before
    // it. One of form Sufixo must not, because Verifica adds the space after the closing quote.
    const char *texto;
};

// The order is the system's: the first check that finds rows decides.
const std::array<Verificacao, 21> kVerificacoes = {{
    {"SELECT Count(*) FROM Usuarios WHERE CodParticipante = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque ele(a) está cadastrada como usuário do QUORVELLE!"},
    {"SELECT Count(*) FROM Anotacoes WHERE CodParticipante = :codigo", Desfecho::Pergunta, Forma::Pergunta,
     " possui anotações pastorais cadastradas por um ou mais usuários do sistema. Se você excluir esta pessoa, "
     "estará perdendo estas informações. Deseja excluir assim mesmo?"},
    {"SELECT Count(*) FROM PresencaClasse WHERE CodParticipante = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque ele(a) possui registros de presença em uma ou mais turmas!"},
    {"SELECT Count(*) FROM Movimento WHERE TipoOrigem = 'P' AND CodOrigem = :codigo", Desfecho::Recusa,
     Forma::Sufixo, "porque ele(a) possui registros de movimento(s) financeiro(s) relacionados à ela!"},
    {"SELECT Count(*) FROM Participantes WHERE ContFamiliar = :codigo", Desfecho::Recusa, Forma::Inteira,
     "Você não pode excluir esta pessoa porque ela é o contato para comunicação de uma ou mais pessoas!"},
    {"SELECT Count(*) FROM ContasAPagarEReceber WHERE CodFornecedor = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque ele(a) possui registros de contas a pagar/receber relacionados!"},
    {"SELECT Count(*) FROM Relacionamentos WHERE CodOrigem = :codigo OR CodDestino = :codigo", Desfecho::Recusa,
     Forma::Sufixo, "porque ele(a) possui familiares cadastrados!"},
    {"SELECT Count(*) FROM ParticipanteXFuncoes WHERE CodParticipante = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque ele(a) possui funções cadastradas!"},
    {"SELECT Count(*) FROM EquipesXParticipantes WHERE CodParticipante = :codigo", Desfecho::Recusa,
     Forma::Sufixo, "porque ele(a) pertence à uma ou mais equipes!"},
    {"SELECT Count(*) FROM ArquivosXUsuarios WHERE TipoUsuario = 'P' AND CodUsuario = :codigo", Desfecho::Recusa,
     Forma::Sufixo, "porque ele(a) possui arquivos musicais relacionados a ele!"},
    {"SELECT Count(*) FROM RecursosReservados WHERE CodParticipante = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque ele(a) possui recurso(s) material(is) reservado(s)!"},
    {"SELECT Count(*) FROM ParticipantesXFuncoesNaMusica WHERE CodParticipante = :codigo", Desfecho::Recusa,
     Forma::Sufixo,
     "porque ele(a) pertence à registro(s) de alocação de função(ões) em música(s) programada(s) para evento(s)!"},
    {"SELECT Count(*) FROM Eventos WHERE Externo = 'S' AND CodLocal = :codigo", Desfecho::Recusa, Forma::Inteira,
     "Você não pode excluir esta pessoa porque ela foi utilizado como local para 1 ou mais eventos externos!"},
    {"SELECT Count(*) FROM HistoricoMultiplicacaoCelula WHERE CodLiderNaMultiplicacao = :codigo",
     Desfecho::Recusa, Forma::Sufixo, "porque ele(a) é ou já foi líder de 1 ou mais"},
    {"SELECT Count(*) FROM PresencaEventos WHERE CodParticipante = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque ele(a) pertence à registro(s) de presença em evento(s)!"},
    {"SELECT Count(*) FROM ValoresXData WHERE CodParticipante = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque ele(a) possui registro(s) de informações numéricas associado(s)!"},
    {"SELECT Count(*) FROM InclusoesConfirmadas WHERE CodUsuario = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque existem registros de inclusões em turmas sem pré-requisitos incluídos por ele(a)!"},
    {"SELECT Count(*) FROM InclusoesConfirmadas WHERE CodPessoa = :codigo", Desfecho::Pergunta, Forma::Pergunta,
     " foi incluído em uma ou mais turmas sem que os pré-requisitos fossem atendidos.Caso exclua esta pessoa, "
     "estes registros também serão excluídos. Deseja excluí-la assim mesmo?"},
    {"SELECT Count(*) FROM Tarefas WHERE CodExecutor = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque existem tarefas onde ele(a) é o executor!"},
    {"SELECT Count(*) FROM Tarefas WHERE Gestor = :codigo", Desfecho::Recusa, Forma::Sufixo,
     "porque existem tarefas onde ele(a) é o gestor!"},
    {"SELECT Count(*) FROM Participantes WHERE CodIgreja = :codigo", Desfecho::Recusa, Forma::Inteira,
     "Você não pode excluir esta igreja/congregação/missão porque existem pessoas cadastradas que congregam nela!"},
}};

// The check of cell leaders names the configured plural word of cells.
constexpr size_t kLiderDeCelula = 13;
// The question whose Yes takes the inclusion records with the person.
constexpr size_t kInclusoesDaPessoa = 17;

} // namespace

// Both services are kept as references and must outlive this object. The plural word for cells is
// used only in the message about cell leaders.
RecusaExclusaoParticipante::RecusaExclusaoParticipante(JetConnection &db, MessageService &messages,
                                                       QString nomeCelulaPlural)
    : m_db(db), m_messages(messages), m_nomeCelulaPlural(std::move(nomeCelulaPlural))
{
}

bool RecusaExclusaoParticipante::possui(const QString &sqlContagem, int codigo)
{
    // A result that is null or not a number becomes 0 and so counts as no rows found.
    return m_db.Scalar(sqlContagem, {{QStringLiteral("codigo"), codigo}}).toInt() > 0;
}

// A person with pastoral notes and class attendance is first asked about the notes; after a Yes,
// the attendance check still refuses. Questions and refusals can therefore follow each other in
// one call.
RecusaExclusaoParticipante::Decisao RecusaExclusaoParticipante::Verifica(int codigo, const QString &legenda)
{
    Decisao decisao;
    for (size_t i = 0; i < kVerificacoes.size(); ++i) {
        const Verificacao &v = kVerificacoes[i];
        // Each count is run only when its turn comes, so a refusal or a No saves the queries that
        // remain.
        if (!possui(QString::fromUtf8(v.contagem), codigo))
            continue;
        QString texto = QString::fromUtf8(v.texto);
        // The two special checks are recognised by their position, counted from 0: 13 is the one
        // on HistoricoMultiplicacaoCelula and 17 the one on CodPessoa in InclusoesConfirmadas. A
        // check added, removed or moved before them means changing these constants too. With
        // "células" as the plural word, the text here ends in "líder de 1 ou mais células!".
        if (i == kLiderDeCelula)
            texto += QLatin1Char(' ') + m_nomeCelulaPlural + QLatin1Char('!');
        // Runs after the plural word is added, since it wraps the finished text. For the caption
        // Ana, the check on functions reads: Você não pode excluir "Ana" porque ele(a) possui
        // funções cadastradas! A text of form Inteira matches neither branch and stays as written.
        if (v.forma == Forma::Sufixo)
            texto = QStringLiteral("Você não pode excluir \"") + legenda + QStringLiteral("\" ") + texto;
        else if (v.forma == Forma::Pergunta)
            texto = legenda + texto;
        if (v.desfecho == Desfecho::Recusa) {
            m_messages.ShowMessage(texto);
            // Returns before permitida is set, which is what tells the caller that the deletion is
            // refused.
            return decisao;
        }
        // Any answer other than Yes ends the search without permission, just as a refusal does,
        // but with no further message.
        if (m_messages.MessageDlg(texto, MessageService::DlgType::Confirmation,
                                  MessageService::mbYes | MessageService::mbNo)
            != MessageService::mrYes)
            return decisao;
        // Checks 18 to 20 come later and can still refuse, so this flag may be true in a decision
        // that is not permitted; permitida has to be read first. A Yes to the question about notes
        // sets no flag of its own.
        if (i == kInclusoesDaPessoa)
            decisao.excluiInclusoesConfirmadas = true;
    }
    // Reached when no check found rows, or when those that did were all questions answered with
    // Yes.
    decisao.permitida = true;
    return decisao;
}
