/*
 * Runs the adding and deleting of day rows for one event, with `m_incluindo` telling whether an
 * inclusion is open. `SetEvento` supplies the event and period the other methods use, `Inclui`
 * opens an inclusion, and `Salva` or `Cancela` closes it. The form status follows each of these
 * changes. A refused `Salva` leaves the inclusion open, so the values can be corrected and sent
 * again.
 */
#include "events/EdicaoDiaEvento.h"

#include "core/db/DbError.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

namespace {

// A masked box left blank still shows its separators and blanks.
bool emBranco(const QString &texto)
{
    // One digit is enough to count as filled, so a half-typed date gets the format message instead
    // of the one asking for a date.
    for (const QChar c : texto)
        if (c.isDigit())
            return false;
    return true;
}

// The result is invalid for text that is not a time of day, such as "25:00"; `Salva` tests for
// that.
QTime hora(const QString &texto)
{
    return QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm"));
}

} // namespace

EdicaoDiaEvento::EdicaoDiaEvento(TSessao &sessao, RecordStateProtocol &estado) : m_sessao(sessao), m_estado(estado)
{
}

void EdicaoDiaEvento::SetEvento(int codEvento, const QDateTime &inicio, const QDateTime &fim)
{
    // An open inclusion is closed before the event changes; otherwise `Salva` would write the
    // pending row to the new event.
    if (m_incluindo)
        Cancela();
    m_codEvento = codEvento;
    m_inicio = inicio;
    m_fim = fim;
}

// Reads the table on each call and keeps nothing, so the caller has to ask again after a row is
// saved or deleted.
QVector<DiasDoEvento::Linha> EdicaoDiaEvento::Linhas() const
{
    return Aberto() ? DiasDoEvento(m_sessao.Conexao()).Linhas(m_codEvento) : QVector<DiasDoEvento::Linha>();
}

// Also the condition for `Exclui`, so no row can be deleted while an inclusion is open.
bool EdicaoDiaEvento::HabilitadaInclui() const
{
    return Aberto() && !m_incluindo && m_estado.Navegando();
}

bool EdicaoDiaEvento::Inclui()
{
    if (!HabilitadaInclui())
        return false;
    m_incluindo = true;
    m_estado.SetFormStatus(stIncluindo);
    return true;
}

// Shows the message and hands the field back, letting each check in `Salva` refuse in one
// statement.
EdicaoDiaEvento::Campo EdicaoDiaEvento::recusa(const QString &texto, Campo campo)
{
    m_sessao.Mensagens().ShowMessage(texto);
    return campo;
}

// Returns the field that was refused, or `Nenhum` after saving. `Nenhum` also comes back when no
// inclusion was open, in which case nothing was written.
EdicaoDiaEvento::Campo EdicaoDiaEvento::Salva(const QString &dia, const QString &horaInicial, const QString &horaFinal)
{
    if (!m_incluindo)
        return Campo::Nenhum;
    if (emBranco(dia))
        return recusa(QStringLiteral("Você precisar escolher a data!"), Campo::Dia);
    const QDate data = QDate::fromString(dia.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // Catches well-formed dates that do not exist, such as 31/02/2026.
    if (!data.isValid())
        return recusa(QStringLiteral("Data inválida! A data precisa estar no formato dd/mm/aaaa!"), Campo::Dia);
    const QString horaInvalida = QStringLiteral("Horário inválido! O horário precisa estar no formato hh:mm!");
    const QTime inicial = hora(horaInicial), final = hora(horaFinal);
    if (!inicial.isValid())
        return recusa(horaInvalida, Campo::HoraInicial);
    if (!final.isValid())
        return recusa(horaInvalida, Campo::HoraFinal);
    const QString fora = DiasDoEvento::ValidaDiaEvento(m_inicio, m_fim, StoredDate::wallClock(data, inicial),
                                                       StoredDate::wallClock(data, final));
    if (!fora.isEmpty())
        return recusa(fora, Campo::Dia);
    try {
        // The key is requested only once every check has passed, and inside the `try`, so a
        // `DbError` raised there is reported like one from the insert.
        const int codigo = m_sessao.RetornaValorChave(QStringLiteral("DatasHorasEventos"));
        DiasDoEvento(m_sessao.Conexao()).IncluiDia(codigo, m_codEvento, data, inicial, final);
    } catch (const DbError &e) {
        return recusa(e.message(), Campo::Dia);
    }
    // Reached only after the row was written; an error returns earlier with the inclusion still
    // open.
    m_incluindo = false;
    m_estado.SetFormStatus(stNavegando);
    return Campo::Nenhum;
}

void EdicaoDiaEvento::Cancela()
{
    if (!m_incluindo)
        return;
    m_incluindo = false;
    m_estado.SetFormStatus(stNavegando);
}

// True means the delete ran without a `DbError`; a declined confirmation, a failure or a state
// that does not allow it gives false.
bool EdicaoDiaEvento::Exclui(int codigo)
{
    if (!HabilitadaInclui())
        return false;
    if (m_sessao.Mensagens().MessageDlg(QStringLiteral("Confirma a exclusão da data/hora corrente?"),
                                        MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes) {
        m_estado.SetStatusText(QString());
        return false;
    }
    try {
        DiasDoEvento(m_sessao.Conexao()).ExcluiDia(codigo);
    } catch (const DbError &e) {
        m_sessao.Mensagens().ShowMessage(e.message());
        return false;
    }
    return true;
}

QString EdicaoDiaEvento::Aviso() const
{
    return Aberto() ? DiasDoEvento(m_sessao.Conexao()).ValidaDiasPeriodoEvento(m_codEvento, m_inicio, m_fim) : QString();
}
