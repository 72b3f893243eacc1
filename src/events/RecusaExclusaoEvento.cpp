/*
 * Answers whether an event or an event type may be deleted by counting the rows that refer to it.
 * MotivoEvento walks the table kDoEvento, and MotivoTipoEvento makes its single test directly;
 * both count through possui. Nothing is deleted here: the caller gets a message or an empty
 * string.
 */
#include "events/RecusaExclusaoEvento.h"

#include "core/db/JetConnection.h"

namespace {

// Pairs a count query, which must use the parameter :codigo, with the message shown when it finds
// rows.
struct Dependencia
{
    const char *contagem;
    const char *mensagem;
};

// The order decides which message wins: an event with both reserved resources and tasks is refused
// for the resources. A new dependency needs only a new entry here.
const Dependencia kDoEvento[] = {
    {"SELECT Count(*) FROM Agenda WHERE CodEvento = :codigo",
     "Você não pode excluir este evento porque ele possui registros de músicas executadas relacionados a ele!"},
    {"SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :codigo",
     "Você não pode excluir este evento porque ele possui registro(s) de reserva de recurso material relacionado(s) "
     "a ele!"},
    {"SELECT Count(*) FROM Eventos WHERE CodEventoPai = :codigo",
     "Você não pode excluir este evento porque ele possui subeventos cadastrados"},
    {"SELECT Count(*) FROM EquipesNoEvento WHERE CodEvento = :codigo",
     "Você não pode excluir este evento porque ele possui equipes relacionada(s) a ele!"},
    {"SELECT Count(*) FROM ParticipantesXFuncoesNoEvento WHERE CodEvento = :codigo",
     "Você não pode excluir este evento porque ele possui participantes/funções relacionado(s) a ele!"},
    {"SELECT Count(*) FROM DatasHorasEventos WHERE CodEvento = :codigo",
     "Você não pode excluir este evento porque ele possui datas/horas relacionada(s) a ele!"},
    {"SELECT Count(*) FROM Tarefas WHERE TipoEntidadePai = 'E' AND CodEntidadePai = :codigo",
     "Você não pode excluir este evento porque ele possui tarefas associadas!"},
};

} // namespace

bool RecusaExclusaoEvento::possui(const QString &sqlContagem, int codigo) const
{
    // A single bound parameter serves all the queries, so each of them has to name it :codigo.
    return m_db.Scalar(sqlContagem, {{QStringLiteral("codigo"), codigo}}).toInt() > 0;
}

QString RecusaExclusaoEvento::MotivoEvento(int codEvento) const
{
    for (const Dependencia &d : kDoEvento) {
        // The literals are plain char arrays with accented letters, hence the conversion from
        // UTF-8.
        if (possui(QString::fromUtf8(d.contagem), codEvento))
            return QString::fromUtf8(d.mensagem);
    }
    return QString();
}

QString RecusaExclusaoEvento::MotivoTipoEvento(int codTipo) const
{
    if (possui(QStringLiteral("SELECT Count(*) FROM Eventos WHERE CodTipoEvento = :codigo"), codTipo))
        return QStringLiteral("Você não pode excluir este tipo de evento porque ele possui eventos relacionados!");
    return QString();
}
