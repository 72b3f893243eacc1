/*
 * Keeps one event record and one event-type record in memory as field maps, each with its rich
 * text, and moves them between browsing, inserting and changing. Opening or starting a record
 * fills the map, the setters work only while it is in edit, and saving runs the checks, then the
 * database write, then the text file, and finally opens the record again as stored. A change keeps
 * a copy of the row as it was when editing began, and saving compares it with the stored row
 * inside the write transaction to notice another station's change. Each change of record or state
 * is announced by a signal.
 */
#include "events/dtmProgramacao.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetLockFile.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "events/DiasDoEvento.h"
#include "events/DuracaoEvento.h"
#include "events/MovimentoEvento.h"
#include "events/RecusaExclusaoEvento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace {

// The table name also tells avisaAlteradoPorOutraEstacao which of the two records to open again.
const QString kEventos = QStringLiteral("Eventos");
const QString kTipos = QStringLiteral("TiposEvento");

// Date fields sit in the maps as variants, so they pass through here before being compared or
// tested with isValid().
QDateTime data(const QVariant &v)
{
    return StoredDate::wallClock(v);
}

} // namespace

TdmProgramacao::TdmProgramacao(TSessao &sessao, const TMainSettings &settings, QObject *parent)
    : ModuloDeRegistros(sessao, parent), m_settings(settings)
{
}

QString TdmProgramacao::ArquivoLiturgia(int codEvento) const
{
    return QDir(m_settings.PastaLiturgia()).filePath(QStringLiteral("Liturgia%1.rtf").arg(codEvento));
}

QString TdmProgramacao::ArquivoModelo(int codTipo) const
{
    return QDir(m_settings.PastaModeloLiturgia()).filePath(QStringLiteral("ModeloLiturgia%1.rtf").arg(codTipo));
}

// A missing or unreadable file gives the same empty result as an empty one, which fits the rule
// that a record without text has no file.
QByteArray TdmProgramacao::leTexto(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A blank text removes the file: an event without its text has none. The
// text goes through a temporary file, so a failed write keeps the old one.
void TdmProgramacao::escreveTexto(const QString &arquivo, const QByteArray &rtf)
{
    // Only white space counts as blank: a document with nothing but RTF control words still has
    // bytes here and is written.
    if (rtf.trimmed().isEmpty()) {
        QFile::remove(arquivo);
        return;
    }
    // The folder is created on demand, so the first text ever saved does not fail for want of it.
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QString erro;
    if (!AtomicFileWriter::WriteFile(arquivo, rtf, &erro))
        m_sessao.Mensagens().ShowMessage(
            QStringLiteral("Não foi possível gravar o texto \"%1\": %2").arg(QDir::toNativeSeparators(arquivo), erro));
}

// An insertion at another station that had taken its last look just before
// this one began the change writes the file after it was read here: the
// user chooses whose text stays, rather than losing the other one unseen.
bool TdmProgramacao::podeGravarTextoDoEvento(const QString &arquivo)
{
    // The order matters: m_textoLido is filled only by AlteraEvento, so for a new event it would
    // say nothing about this file and is not compared. For a changed event, equal bytes mean
    // nobody wrote meanwhile and the user is not asked.
    return IncluindoEvento() || leTexto(arquivo) == m_textoLido
        || confirma(QStringLiteral("A ordem de culto deste evento foi gravada em outra estação depois que você começou "
                                   "a alterá-lo. Deseja gravar o seu texto no lugar do que foi gravado lá?"));
}

// ---- events ----

void TdmProgramacao::NovoEvento(const std::optional<Periodo> &periodoPai, int codEventoPai)
{
    // Starting a new event abandons one that was being changed, so its lock is dropped too.
    m_travaLiturgia.reset();
    const QDateTime agora = StoredDate::wallClock(m_sessao.DataHoraSistema());
    // The provisional code stands until gravaEventoNoBanco puts in the one returned by the write.
    // Null variants mark columns not filled in yet.
    m_evento = {{QStringLiteral("Codigo"), kCodProvisorio},
                {QStringLiteral("CodTipoEvento"), QVariant()},
                {QStringLiteral("Nome"), QString()},
                {QStringLiteral("NomeAgenda"), QVariant()},
                {QStringLiteral("DataInicial"), periodoPai ? periodoPai->inicio : agora},
                {QStringLiteral("DataFinal"), periodoPai ? periodoPai->fim : agora},
                {QStringLiteral("CodEventoPai"), codEventoPai > 0 ? QVariant(codEventoPai) : QVariant()},
                {QStringLiteral("Externo"), QStringLiteral("N")},
                {QStringLiteral("Pago"), QStringLiteral("N")},
                {QStringLiteral("IncluiNaAgenda"), QStringLiteral("N")},
                {QStringLiteral("TipoOrganizadorEvento"), QStringLiteral("P")},
                {QStringLiteral("CodLocal"), QVariant()},
                {QStringLiteral("CodEquipeOrg"), QVariant()},
                {QStringLiteral("CodProjeto"), QVariant()},
                {QStringLiteral("CaminhoArquivoLiturgia"), QVariant()},
                {QStringLiteral("CaminhoArquivoBoletim"), QVariant()},
                {QStringLiteral("Obs"), QVariant()}};
    // The period limits the new event only when there is a parent code. With a period but code 0,
    // the dates are still prefilled from it, yet verificaEvento enforces no limits.
    m_periodoPai = codEventoPai > 0 ? periodoPai : std::nullopt;
    m_textoLiturgia.clear();
    m_textoLiturgiaModificado = false;
    m_estadoEvento = Estado::Incluindo;
    emit eventoMudou();
}

// The whole row is compared, so a difference in one column is enough. A row deleted meanwhile is
// read as an empty map, which also differs from the one kept. It has to run inside the transaction
// that writes, otherwise a change could slip in between the comparison and the write.
bool TdmProgramacao::alteradoPorOutraEstacao(const QString &tabela, const QVariantMap &lido)
{
    return leRegistro(tabela, lido.value(QStringLiteral("Codigo")).toInt()) != lido;
}

// Told once the write transaction is over, so that no other station waits on
// the user's answer; the record is read again as stored.
void TdmProgramacao::avisaAlteradoPorOutraEstacao(const QString &tabela, int codigo, const QString &mensagem)
{
    m_sessao.Mensagens().ShowMessage(mensagem);
    if (tabela == kEventos)
        AbreEvento(codigo);
    else
        AbreTipo(codigo);
}

// Defined here because the header only forward-declares JetLockFile, and unique_ptr needs the
// complete type to destroy it.
TdmProgramacao::~TdmProgramacao() = default;

// This is also the way out of an edit: save, cancel, delete and the conflict notice end here. It
// drops the lock, the parent's limits and unsaved values. A code with no row leaves an empty
// record, still emits the signal so that the page is emptied, and returns false.
bool TdmProgramacao::AbreEvento(int codigo)
{
    m_travaLiturgia.reset();
    m_evento = leRegistro(kEventos, codigo);
    m_estadoEvento = Estado::Navegando;
    m_periodoPai.reset();
    m_textoLiturgia = m_evento.isEmpty() ? QByteArray() : leTexto(ArquivoLiturgia(codigo));
    m_textoLiturgiaModificado = false;
    emit eventoMudou();
    return !m_evento.isEmpty();
}

void TdmProgramacao::AlteraEvento()
{
    if (m_evento.isEmpty() || EditandoEvento())
        return;
    // The period before editing is kept apart because the fields will be overwritten; the save
    // compares against it to know whether the event moved and by how much.
    m_periodoAntigo = {data(CampoEvento(QStringLiteral("DataInicial"))), data(CampoEvento(QStringLiteral("DataFinal")))};
    // The copy is the row as it was opened, not a fresh read, so a change made elsewhere since the
    // opening is also noticed on saving.
    m_eventoLido = m_evento;
    m_estadoEvento = Estado::Alterando;
    const QString liturgia = ArquivoLiturgia(CampoEvento(QStringLiteral("Codigo")).toInt());
    // The lock is built from the text's path, so the folder has to exist before it is acquired.
    // The text is read only after that.
    QDir().mkpath(QFileInfo(liturgia).absolutePath());
    m_travaLiturgia = std::make_unique<JetLockFile>(liturgia);
    m_travaLiturgia->Acquire(QSysInfo::machineHostName(), m_sessao.Usuario().userName);
    // What another station wrote into it since it was shown here.
    m_textoLiturgia = leTexto(liturgia);
    // This copy stays fixed while SetTextoLiturgia replaces the other; podeGravarTextoDoEvento
    // compares the file with it before overwriting.
    m_textoLido = m_textoLiturgia;
    emit eventoMudou();
}

void TdmProgramacao::SetCampoEvento(const QString &nome, const QVariant &valor)
{
    if (EditandoEvento())
        m_evento.insert(nome, valor);
}

void TdmProgramacao::SetTextoLiturgia(const QByteArray &rtf)
{
    // An editor handing back the text it was given does not count as a change. That matters
    // because GravaEvento writes the file only when the modified flag is set.
    if (!EditandoEvento() || rtf == m_textoLiturgia)
        return;
    m_textoLiturgia = rtf;
    m_textoLiturgiaModificado = true;
}

// Fills the agenda name, name, start and text only where they are empty, so a second choice of
// type keeps what the user entered. The end is the exception: it is replaced without asking
// whenever the type's duration gives a valid one. An unknown type changes nothing.
void TdmProgramacao::EscolheTipo(int codTipo)
{
    if (!EditandoEvento())
        return;
    const QVariantMap tipo = leRegistro(kTipos, codTipo);
    if (tipo.isEmpty())
        return;
    SetCampoEvento(QStringLiteral("CodTipoEvento"), codTipo);
    // Going through the setter marks the template as modified, so it is saved as the event's own
    // text even if the user never edits it.
    if (m_textoLiturgia.trimmed().isEmpty())
        SetTextoLiturgia(leTexto(ArquivoModelo(codTipo)));
    const QString duracao = tipo.value(QStringLiteral("DuracaoPadrao")).toString();
    QDateTime inicio = data(CampoEvento(QStringLiteral("DataInicial")));
    if (!inicio.isValid()) {
        // Only the time of HorarioPadrao is used, joined to the current system date: a stored
        // 12/12/1995 18:00 chosen on 3 March gives 3 March at 18:00.
        inicio = StoredDate::wallClock(StoredDate::wallClock(m_sessao.DataHoraSistema()).date(),
                                       data(tipo.value(QStringLiteral("HorarioPadrao"))).time());
        SetCampoEvento(QStringLiteral("DataInicial"), inicio);
    }
    // With a start at 18:00 and a duration of "002:00" the end becomes 20:00. An unusable duration
    // gives an invalid date and the end stays.
    const QDateTime fim = DuracaoEvento::FimPelaDuracao(inicio, duracao);
    if (fim.isValid())
        SetCampoEvento(QStringLiteral("DataFinal"), fim);
    const QString nomeTipo = tipo.value(QStringLiteral("Nome")).toString();
    if (ModuloDeRegistros::Vazio(CampoEvento(QStringLiteral("NomeAgenda"))))
        SetCampoEvento(QStringLiteral("NomeAgenda"), nomeTipo);
    if (ModuloDeRegistros::Vazio(CampoEvento(QStringLiteral("Nome")))) {
        // The trailing space leaves the name ready for more text: type "Culto" gives "Culto ", and
        // sugereDataNoNome can then make it "Culto 10/05/2025".
        SetCampoEvento(QStringLiteral("Nome"), nomeTipo + QLatin1Char(' '));
        emit focaCampo(QStringLiteral("Nome"));
    }
}

void TdmProgramacao::AjustaDataFinalPelaInicialEDuracao()
{
    if (!EditandoEvento())
        return;
    ajustaFim();
    if (IncluindoEvento())
        sugereDataNoNome();
}

// The start's date ("dd/mm/aaaa") at the end of a new event's name, when the
// user wants it and the name does not hold it yet.
void TdmProgramacao::sugereDataNoNome()
{
    // An invalid start formats as an empty string, which suppresses the question.
    const QString dia = data(CampoEvento(QStringLiteral("DataInicial"))).toString(QStringLiteral("dd/MM/yyyy"));
    const QString nome = CampoEvento(QStringLiteral("Nome")).toString();
    if (!dia.isEmpty() && !nome.contains(dia)
        && confirma(QStringLiteral("Deseja incluir a data selecionada no nome do evento (recomendável)?")))
        SetCampoEvento(QStringLiteral("Nome"), nome + dia);
}

// Reads the type again for its duration. An event without a type, or with one whose duration is
// unusable, falls through to the day correction at the end.
void TdmProgramacao::ajustaFim()
{
    const QDateTime inicio = data(CampoEvento(QStringLiteral("DataInicial")));
    const QDateTime fim = data(CampoEvento(QStringLiteral("DataFinal")));
    const QVariantMap tipo = leRegistro(kTipos, CampoEvento(QStringLiteral("CodTipoEvento")).toInt());
    const QDateTime pelaDuracao =
        DuracaoEvento::FimPelaDuracao(inicio, tipo.value(QStringLiteral("DuracaoPadrao")).toString());
    if (pelaDuracao.isValid()) {
        if (pelaDuracao != fim
            && confirma(QStringLiteral("Deseja atualizar a data/hora final de acordo com o horário padrão e a duração "
                                       "padrão do tipo de de evento \"%1\"?")
                            .arg(tipo.value(QStringLiteral("Nome")).toString())))
            SetCampoEvento(QStringLiteral("DataFinal"), pelaDuracao);
        // Once the duration gives a valid end, the matter is settled even if the user declines:
        // his own end is kept as typed, and verificaEvento judges it on saving.
        return;
    }
    // Only the days are compared. Start 10 May 18:00 with end 3 May 20:00 becomes 10 May 20:00; an
    // end earlier on the same day is left for verificaEvento to refuse.
    if (inicio.isValid() && fim.isValid() && fim.date() < inicio.date())
        SetCampoEvento(QStringLiteral("DataFinal"), StoredDate::wallClock(inicio.date(), fim.time()));
}

// Stops at the first failing check, which names the field concerned, so the user gets one message
// at a time. Nothing is written here.
bool TdmProgramacao::verificaEvento()
{
    const QVariant tipo = CampoEvento(QStringLiteral("CodTipoEvento"));
    // The provisional code as a type means none was stored, so it is turned into a null value for
    // the required-field check to refuse.
    if (!requerido(tipo.toInt() == kCodProvisorio ? QVariant() : tipo, QStringLiteral("Tipo de Evento"),
                   QStringLiteral("CodTipoEvento")))
        return false;
    if (CampoEvento(QStringLiteral("IncluiNaAgenda")).toString() == QLatin1String("S")
        && ModuloDeRegistros::Vazio(CampoEvento(QStringLiteral("NomeAgenda"))))
        return recusa(QStringLiteral("Para incluir o evento na agenda você precisa colocar o nome que será utilizado "
                                     "no relatório \"Agenda da Igreja\" (menu Relatórios/Eventos)!"),
                      QStringLiteral("NomeAgenda"));
    if (!requerido(CampoEvento(QStringLiteral("Nome")), QStringLiteral("Nome do Evento"), QStringLiteral("Nome"))
        || !requerido(CampoEvento(QStringLiteral("DataInicial")), QStringLiteral("Data/Hora Inicial"),
                      QStringLiteral("DataInicial"))
        || !requerido(CampoEvento(QStringLiteral("DataFinal")), QStringLiteral("Data/Hora Final"),
                      QStringLiteral("DataFinal")))
        return false;
    const QDateTime inicio = data(CampoEvento(QStringLiteral("DataInicial")));
    const QDateTime fim = data(CampoEvento(QStringLiteral("DataFinal")));
    // Equal start and end are refused too: an event must have some length.
    if (!(fim > inicio))
        return recusa(QStringLiteral("A data/hora final do evento tem que ser maior que a data/hora inicial."),
                      QStringLiteral("DataFinal"));
    // Applies to new sub-events only, since opening a record clears the parent's period. The
    // limits themselves are allowed: under a parent from 08:00 to 12:00, 08:00 to 12:00 passes and
    // an end at 12:01 is refused.
    if (IncluindoEvento() && m_periodoPai) {
        if (inicio < m_periodoPai->inicio)
            return recusa(QStringLiteral("A data/hora inicial de um subevento tem que ser maior ou igual a data/hora "
                                         "inicial do seu evento pai."),
                          QStringLiteral("DataInicial"));
        if (fim > m_periodoPai->fim)
            return recusa(QStringLiteral("A data/hora final de um subevento tem que ser menor ou igual a data/hora "
                                         "final do seu evento pai."),
                          QStringLiteral("DataFinal"));
    }
    // The check below needs a stored code and a former period, and a new event has neither.
    if (IncluindoEvento())
        return true;
    const qint64 deslocamento = DiasDoEvento::Deslocamento(m_periodoAntigo.inicio, m_periodoAntigo.fim, inicio, fim);
    const QString fora = DiasDoEvento(m_sessao.Conexao())
                             .ValidaPeriodoEvento(CampoEvento(QStringLiteral("Codigo")).toInt(), inicio, fim, deslocamento);
    return fora.isEmpty() || recusa(fora, QStringLiteral("DataInicial"));
}

// The record, and a change of period with the day rows and reservations
// that follow it, in one transaction: a failed write leaves everything as it
// was and the record in edit.
bool TdmProgramacao::gravaEventoNoBanco()
{
    JetConnection &db = m_sessao.Conexao();
    const bool incluindo = IncluindoEvento();
    const QDateTime inicio = data(CampoEvento(QStringLiteral("DataInicial")));
    const QDateTime fim = data(CampoEvento(QStringLiteral("DataFinal")));
    // Changes for the write are made on this copy, so after a failure m_evento still holds what
    // the user entered.
    QVariantMap campos = m_evento;
    const bool moveu = !incluindo && (inicio != m_periodoAntigo.inicio || fim != m_periodoAntigo.fim);
    MovimentoEvento movimento(db);
    const int codigo = CampoEvento(QStringLiteral("Codigo")).toInt();
    // The question is asked only when the period changed and there are reservations to carry
    // along.
    const bool moveReservas = moveu && movimento.Reservas(codigo) > 0
        && confirma(QStringLiteral("Existem recursos reservados para este evento. Você gostaria de realocá-los para "
                                   "as nova(s) data(s)/hora escolhida(s)?"));
    // Asked before the write, which holds other stations back while it lasts.
    QHash<int, bool> excluir;
    // Each answer is kept under its reservation code and handed to Move, which runs inside the
    // transaction and so must not have to ask.
    if (moveReservas)
        for (const MovimentoEvento::Conflito &c : movimento.Conflitos(codigo, inicio, fim))
            excluir.insert(c.codReserva, confirma(MovimentoEvento::Pergunta(c.nomeRecurso)));
    // Still empty after the try block, it means the stored row had changed; a database error
    // leaves through the catch instead.
    std::optional<int> gravado;
    QString relatorio;
    try {
        JetTransaction transacao(db);
        if (incluindo || !alteradoPorOutraEstacao(kEventos, m_eventoLido)) {
            // The row is first written with its old period, and Move then receives the new one.
            // Both happen before the commit, so the other fields and the move are stored together
            // or not at all.
            if (moveu) {
                campos.insert(QStringLiteral("DataInicial"), m_periodoAntigo.inicio);
                campos.insert(QStringLiteral("DataFinal"), m_periodoAntigo.fim);
            }
            gravado = grava(kEventos, campos, incluindo);
            if (moveu)
                relatorio = MovimentoEvento::Relatorio(movimento.Move(*gravado, inicio, fim, moveReservas, excluir));
            transacao.Commit();
        }
    } catch (const DbError &e) {
        // The state is untouched, so the user can correct the record or try again.
        return recusa(e.message());
    }
    if (!gravado) {
        avisaAlteradoPorOutraEstacao(kEventos, codigo, QStringLiteral("Este evento foi alterado ou excluído por outro usuário!"));
        return false;
    }
    // Told once stored, not while the write lock is held.
    if (!relatorio.isEmpty())
        emit reservasMovidas(relatorio);
    // GravaEvento takes the code from the record to name the text file, so a new event must have
    // its real code by now.
    m_evento.insert(QStringLiteral("Codigo"), *gravado);
    return true;
}

std::optional<int> TdmProgramacao::GravaEvento()
{
    if (!EditandoEvento() || !verificaEvento() || !gravaEventoNoBanco())
        return std::nullopt;
    const int codigo = CampoEvento(QStringLiteral("Codigo")).toInt();
    const QString arquivo = ArquivoLiturgia(codigo);
    // The file lies outside the transaction and is written after the commit: if that fails, the
    // user is told but the record stays saved. If he declines to overwrite, the other station's
    // text remains and is shown by the reopening. The lock is still held at this point.
    if (m_textoLiturgiaModificado && podeGravarTextoDoEvento(arquivo))
        escreveTexto(arquivo, m_textoLiturgia);
    // Must be read before AbreEvento, which sets the state back to browsing.
    const bool alterou = !IncluindoEvento();
    AbreEvento(codigo);
    if (alterou) {
        // This is only a notice about the period already stored; the save counts as done and the
        // code is returned regardless.
        const QString aviso = DiasDoEvento(m_sessao.Conexao())
                                  .ValidaDiasPeriodoEvento(codigo, data(CampoEvento(QStringLiteral("DataInicial"))),
                                                           data(CampoEvento(QStringLiteral("DataFinal"))));
        if (!aviso.isEmpty())
            m_sessao.Mensagens().ShowMessage(aviso);
    }
    return codigo;
}

void TdmProgramacao::CancelaEvento()
{
    // A new event has no stored row to return to, so the record is emptied. A changed one is read
    // again, which also drops its lock.
    if (IncluindoEvento()) {
        m_evento.clear();
        m_textoLiturgia.clear();
        m_estadoEvento = Estado::Navegando;
        emit eventoMudou();
        return;
    }
    AbreEvento(CampoEvento(QStringLiteral("Codigo")).toInt());
}

// Works only on a record being browsed. A refusal by the rules and a database error both end up as
// a reason text, shown after the transaction has gone out of scope, so no other station waits for
// the message to be closed.
bool TdmProgramacao::ExcluiEvento(const QString &legenda)
{
    if (m_evento.isEmpty() || EditandoEvento())
        return false;
    const int codigo = CampoEvento(QStringLiteral("Codigo")).toInt();
    emit statusTexto(QStringLiteral("Excluindo evento..."));
    bool excluido = false;
    if (confirma(QStringLiteral("Confirma a exclusão do evento \"%1\"?").arg(legenda))) {
        QString motivo;
        try {
            // Counted inside the transaction that deletes: nothing another
            // station adds between a check and the delete is left behind.
            JetTransaction transacao(m_sessao.Conexao());
            motivo = RecusaExclusaoEvento(m_sessao.Conexao()).MotivoEvento(codigo);
            if (motivo.isEmpty()) {
                m_sessao.Conexao().Execute(QStringLiteral("DELETE FROM Eventos WHERE Codigo = :codigo"),
                                           {{QStringLiteral("codigo"), codigo}});
                transacao.Commit();
                excluido = true;
            }
        } catch (const DbError &e) {
            motivo = e.message();
        }
        if (!motivo.isEmpty())
            recusa(motivo);  // the transaction is over
    }
    emit statusTexto(QString());
    if (excluido) {
        // The text goes only after the committed delete, so a refused deletion keeps it. Opening
        // the deleted code then finds no row and empties the page.
        QFile::remove(ArquivoLiturgia(codigo));
        AbreEvento(codigo);
    }
    return excluido;
}

// ---- event types ----

void TdmProgramacao::NovoTipo()
{
    // The date in HorarioPadrao is a mere carrier: EscolheTipo takes only its time, 18:00. The
    // duration "002:00" is two hours in the hhh:mm form verificaTipo demands.
    m_tipo = {{QStringLiteral("Codigo"), kCodProvisorio},
              {QStringLiteral("Nome"), QString()},
              {QStringLiteral("HorarioPadrao"), StoredDate::wallClock(QDate(1995, 12, 12), QTime(18, 0))},
              {QStringLiteral("DuracaoPadrao"), QStringLiteral("002:00")},
              {QStringLiteral("Semanal"), QStringLiteral("N")},
              {QStringLiteral("DiaDaSemana"), QVariant()},
              {QStringLiteral("NomeTexto"), QVariant()},
              {QStringLiteral("NomeArquivo1"), QVariant()},
              {QStringLiteral("NomeArquivo2"), QVariant()}};
    m_textoModelo.clear();
    m_textoModeloModificado = false;
    m_estadoTipo = Estado::Incluindo;
    emit tipoMudou();
}

bool TdmProgramacao::AbreTipo(int codigo)
{
    m_tipo = leRegistro(kTipos, codigo);
    m_estadoTipo = Estado::Navegando;
    m_textoModelo = m_tipo.isEmpty() ? QByteArray() : leTexto(ArquivoModelo(codigo));
    m_textoModeloModificado = false;
    emit tipoMudou();
    return !m_tipo.isEmpty();
}

void TdmProgramacao::AlteraTipo()
{
    if (m_tipo.isEmpty() || EditandoTipo())
        return;
    // GravaTipo compares this copy with the stored row before overwriting it.
    m_tipoLido = m_tipo;
    m_estadoTipo = Estado::Alterando;
    emit tipoMudou();
}

void TdmProgramacao::SetCampoTipo(const QString &nome, const QVariant &valor)
{
    if (!EditandoTipo())
        return;
    m_tipo.insert(nome, valor);
    // A type that is not weekly keeps no weekday: switching Semanal from "S" to "N" clears it, and
    // going back to "S" requires choosing it again, as verificaTipo checks.
    if (nome == QLatin1String("Semanal") && valor.toString() != QLatin1String("S"))
        m_tipo.insert(QStringLiteral("DiaDaSemana"), QVariant());
}

void TdmProgramacao::SetTextoModelo(const QByteArray &rtf)
{
    if (!EditandoTipo() || rtf == m_textoModelo)
        return;
    m_textoModelo = rtf;
    m_textoModeloModificado = true;
}

bool TdmProgramacao::verificaTipo()
{
    const QString campo = QStringLiteral("Nome");
    const QString rotulo = QStringLiteral("Nome do Tipo de Evento");
    if (!requerido(CampoTipo(campo), rotulo, campo))
        return false;
    if (!data(CampoTipo(QStringLiteral("HorarioPadrao"))).isValid())
        return recusa(QStringLiteral("Você não preencheu o campo horário padrão. Ainda que este tipo de evento possa "
                                     "ter horários variáveis, você deverá preenchê-lo. Ao cadastrar seus eventos, "
                                     "poderá modificar este horário."),
                      QStringLiteral("HorarioPadrao"));
    const QString duracao = CampoTipo(QStringLiteral("DuracaoPadrao")).toString();
    // A duration holding only the colon and blanks, such as "   :  ", counts as not filled in and
    // gets its own message; other text goes on to the format check.
    if (QString(duracao).remove(QLatin1Char(':')).trimmed().isEmpty())
        return recusa(QStringLiteral("Você não preencheu o campo duração padrão. Ainda que os eventos deste tipo possa "
                                     "ter sua duração variável, você deverá preenchê-lo. Ao cadastrar seus eventos, "
                                     "poderá modificar esta duração."),
                      QStringLiteral("DuracaoPadrao"));
    if (!DuracaoEvento::DuracaoCorreta(duracao))
        return recusa(QStringLiteral("A duração precisa estar no formato hhh:mm!"), QStringLiteral("DuracaoPadrao"));
    const auto estado = IncluindoTipo() ? TSessao::DsState::Insert : TSessao::DsState::Edit;
    // A true result stops the save; the callback takes the user back to the name box.
    if (m_sessao.NomeJaExiste(estado, kTipos, campo, QStringLiteral("Codigo"), CampoTipo(campo),
                              CampoTipo(QStringLiteral("Codigo")), rotulo, [this, campo] { emit focaCampo(campo); }))
        return false;
    if (CampoTipo(QStringLiteral("Semanal")).toString() == QLatin1String("S")
        && ModuloDeRegistros::Vazio(CampoTipo(QStringLiteral("DiaDaSemana"))))
        return recusa(QStringLiteral("Para eventos semanais você deverá escolher o dia da semana!"),
                      QStringLiteral("DiaDaSemana"));
    return true;
}

std::optional<int> TdmProgramacao::GravaTipo()
{
    if (!EditandoTipo() || !verificaTipo())
        return std::nullopt;
    // Zero after the try block means the row had changed elsewhere and nothing was written; a
    // database error has already returned by then.
    int codigo = 0;
    try {
        JetTransaction transacao(m_sessao.Conexao());
        if (IncluindoTipo() || !alteradoPorOutraEstacao(kTipos, m_tipoLido)) {
            codigo = grava(kTipos, m_tipo, IncluindoTipo());
            transacao.Commit();
        }
    } catch (const DbError &e) {
        recusa(e.message());
        return std::nullopt;
    }
    if (codigo == 0) {
        avisaAlteradoPorOutraEstacao(kTipos, m_tipoLido.value(QStringLiteral("Codigo")).toInt(),
                                     QStringLiteral("Este tipo de evento foi alterado ou excluído por outro usuário!"));
        return std::nullopt;
    }
    // The template is named by the code, which for a new type is known only after the write.
    if (m_textoModeloModificado)
        escreveTexto(ArquivoModelo(codigo), m_textoModelo);
    AbreTipo(codigo);
    return codigo;
}

void TdmProgramacao::CancelaTipo()
{
    if (IncluindoTipo()) {
        m_tipo.clear();
        m_textoModelo.clear();
        m_estadoTipo = Estado::Navegando;
        emit tipoMudou();
        return;
    }
    // Reading the stored row and template again discards the changes.
    AbreTipo(CampoTipo(QStringLiteral("Codigo")).toInt());
}

bool TdmProgramacao::ExcluiTipo(const QString &legenda)
{
    if (m_tipo.isEmpty() || EditandoTipo())
        return false;
    const int codigo = CampoTipo(QStringLiteral("Codigo")).toInt();
    if (!confirma(QStringLiteral("Confirma a exclusão do tipo de evento \"%1\"?").arg(legenda)))
        return false;
    const QString motivo = RecusaExclusaoEvento(m_sessao.Conexao()).MotivoTipoEvento(codigo);
    if (!motivo.isEmpty())
        return recusa(motivo);
    try {
        m_sessao.Conexao().Execute(QStringLiteral("DELETE FROM TiposEvento WHERE Codigo = :codigo"),
                                   {{QStringLiteral("codigo"), codigo}});
    } catch (const DbError &e) {
        return recusa(e.message());
    }
    // Reached only when the delete went through, so a type that stays in use keeps its template.
    // Opening the deleted code empties the page.
    QFile::remove(ArquivoModelo(codigo));
    AbreTipo(codigo);
    return true;
}
