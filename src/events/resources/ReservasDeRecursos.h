#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVariant>

class JetConnection;

// The rules every booking of a material resource obeys, whoever books it
// (the reservation page, the allocation tool, an event that moves):
// - two reservations of one resource never overlap (touching is allowed);
// - a borrowed or rented resource (acquisition E or A) is booked only inside
//   one of its loan or rental periods;
// - an allocation of the tool gives one resource to a song once, and meets
//   one need of a performer once.
// The check and the write are one write transaction, so two stations that
// book the same resource at the same moment cannot both succeed: the second
// waits for the first and then sees its row.
class ReservasDeRecursos
{
public:
    // CodMusica of a reservation made by hand on the reservation page.
    static constexpr int kReservaManual = -9999;

    struct Reserva
    {
        int codigo = 0;  // 0: a new reservation
        int codRecTecnico = 0;
        QVariant codTipoRecurso;  // empty: the resource's own type
        QDateTime inicio, fim;
        QVariant codMotivo, codEvento, codParticipante, codFuncao;
        QString obs;
        int codMusica = kReservaManual;
    };

    enum class Recusa {
        Nenhuma,
        JanelaInvalida,
        RecursoInexistente,
        Conflito,
        ForaDoPeriodoDeUso,
        JaAlocadoNaMusica,     // the resource already serves someone in that song
        NecessidadeAtendida    // the performer already has a resource of that type for that function in that song
    };

    struct Resultado
    {
        Recusa recusa = Recusa::Nenhuma;
        int codigo = 0;  // the reservation's code when it was written
        bool Gravada() const { return recusa == Recusa::Nenhuma; }
    };

    explicit ReservasDeRecursos(JetConnection &db) : m_db(db) {}

    // Another reservation of the resource (other than codReservaExcluida)
    // shares more than an instant with the window.
    bool RecursoJaFoiAlocadoNoPeriodo(int codRecTecnico, const QDateTime &inicio, const QDateTime &fim,
                                      int codReservaExcluida = 0) const;
    // The same for a reservation of an event that moves to the window with
    // all the event's reservations: a tool allocation may coincide with its
    // event's other bookings of the resource (one microphone for several
    // songs), so those do not count against it, nor it against them.
    bool OcupadoAoMoverEvento(int codReserva, int codRecTecnico, int codEvento, bool alocacao,
                              const QDateTime &inicio, const QDateTime &fim) const;
    // A resource acquired by loan or rental with no period of it containing
    // the window; false for a resource that is the church's own.
    bool ForaDoPeriodoDeUso(int codRecTecnico, const QDateTime &inicio, const QDateTime &fim) const;
    // What the allocation tool may not offer for the event's window: the
    // resources another event holds at or touching it, and the borrowed or
    // rented ones no period of which contains it.
    QSet<int> IndisponiveisParaOEvento(int codEvento, const QDateTime &inicio, const QDateTime &fim) const;

    // The allocation tool met that need of a performer in a song: a resource
    // of the type for the function (an empty function: a shareable type,
    // one resource for all the performer's functions in the song).
    bool NecessidadeAtendida(int codEvento, int codMusica, int codParticipante, int codTipoRecurso,
                             const QVariant &codFuncao) const;

    // A reservation made by hand, new or changed: checked and written in one
    // transaction.
    Resultado Grava(const Reserva &reserva);
    // An allocation of the tool for a song of an event: it may coincide with
    // the event's own allocations of the resource, never with another
    // event's booking (touching counts), and never outside a loan or
    // rental period. Checked and written in one transaction.
    Resultado Aloca(const Reserva &alocacao);

    // The refusal as the user reads it (empty for none).
    static QString Mensagem(Recusa recusa);

private:
    Resultado grava(const Reserva &reserva, bool alocacao);
    bool sobrepoe(int codRecTecnico, const QDateTime &inicio, const QDateTime &fim, int codReservaExcluida,
                  const QString &condicao, QVariantMap parametros) const;
    QSet<int> codigos(const QString &sql, const QVariantMap &parametros) const;
    QSet<int> recursosDeOutrosEventos(int codEvento, const QDateTime &inicio, const QDateTime &fim) const;
    // Why the allocation may not be written now, beyond the window.
    Recusa recusaDaAlocacao(const Reserva &alocacao, const QVariant &tipo) const;

    JetConnection &m_db;
};
