/*
 * Keeps three lists in memory for one event: the performers' unmet needs for material resources,
 * the resources free in the event's period, and the allocations already made. Carrega sets the
 * event and fills them, and has to run first because the queries and texts take code, name and
 * period from m_evento. Adiciona and Remove write to the database and then load needs and
 * allocations again instead of patching the lists. Needs and allocations are addressed by
 * position, so a position holds only until the next load or re-sort. ReservasDeRecursos decides
 * whether a booking is accepted, and refusals reach the user through m_mensagens.
 */
#include "events/dtmEscolheRecursos.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/services/MessageService.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace {

// Built once, on first use, and shared by both sorts. It orders names by Brazilian Portuguese
// rules instead of character codes and ignores case, so "ana" and "Ana" count as equal and the
// next sort key decides.
const QCollator &collator()
{
    static const QCollator c = [] {
        QCollator k(QLocale(QLocale::Portuguese, QLocale::Brazil));
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return c;
}

// A Null in ForaDeUso counts as 'N', so a resource whose flag was never filled in is still
// offered.
const QString kEmUso = QStringLiteral("Nz(ForaDeUso, 'N') = 'N'");

} // namespace

TdmEscolheRecursos::TdmEscolheRecursos(JetConnection &db, MessageService &mensagens, QObject *parent)
    : QObject(parent), m_db(db), m_mensagens(mensagens)
{
}

void TdmEscolheRecursos::Carrega(const Evento &evento)
{
    // Has to come before the three loads, which read the event's code and period from m_evento.
    m_evento = evento;
    carregaUtilizados();
    carregaNecessidades();
    carregaDisponiveis();
}

// Builds the type text shown to the user, which RecusaSelecao also compares. A type "Cabo" with
// function "Guitarra" gives "Cabo (Guitarra)"; a shareable one gives "Cabo (rec. compartilhado)".
// Shareable is tested first, so the function name is ignored there, whether empty or Null.
QString TdmEscolheRecursos::Legenda(const QString &nomeTipo, bool compartilhavel, const QVariant &nomeFuncao)
{
    if (compartilhavel)
        return nomeTipo + QStringLiteral(" (rec. compartilhado)");
    return nomeTipo + (nomeFuncao.isNull() ? QStringLiteral(" (FUNÇÃO NÃO ENCONTRADA)")
                                           : QStringLiteral(" (") + nomeFuncao.toString() + QLatin1Char(')'));
}

void TdmEscolheRecursos::carregaUtilizados()
{
    // The left joins keep allocations that have no function, as those of shareable types do, and
    // those whose song is not found. The test on CodMusica drops reservations of the event that
    // are not tied to a song.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT r.CodParticipante, p.Nome, r.CodRecTecnico, r.CodTipoRecurso, t.Nome, r.CodFuncao, "
                       "tp.Nome, tp.Compartilhavel, f.Nome, r.CodMusica, m.Nome FROM RecursosReservados r "
                       "INNER JOIN Participantes p ON p.Codigo = r.CodParticipante "
                       "INNER JOIN RecursosTecnicos t ON t.Codigo = r.CodRecTecnico "
                       "INNER JOIN TiposRecursoTecnico tp ON tp.Codigo = r.CodTipoRecurso "
                       "LEFT JOIN Funcoes f ON f.Codigo = r.CodFuncao LEFT JOIN Musicas m ON m.Codigo = r.CodMusica "
                       "WHERE r.CodEvento = :evento AND r.CodMusica >= 1"),
        {{QStringLiteral("evento"), m_evento.codigo}});
    m_utilizados.clear();
    // A Null CodFuncao becomes 0 through toInt, and max turns a negative code into 0 as well.
    // Remove relies on this: 0 means "no function" there.
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_utilizados.append({rs.value(i, 0).toInt(), rs.text(i, 1), rs.value(i, 2).toInt(), rs.value(i, 3).toInt(),
                             rs.text(i, 4), std::max(0, rs.value(i, 5).toInt()),
                             Legenda(rs.text(i, 6), rs.text(i, 7) == QLatin1String("S"), rs.value(i, 8)),
                             rs.value(i, 9).toInt(), rs.text(i, 10)});
    // The rows arrive in no set order, so the order last chosen is applied again after each load.
    ordena();
}

// A need of a shareable type is met by an allocation without function.
bool TdmEscolheRecursos::foiAlocado(const TParticFuncaoNaMusica &n)
{
    return ReservasDeRecursos(m_db).NecessidadeAtendida(n.CodEvento(), n.CodMusica(), n.CodParticipante(),
                                                        n.CodTipoRecTecnico(),
                                                        n.Compartilhado() ? QVariant() : QVariant(n.CodFuncao()));
}

void TdmEscolheRecursos::carregaNecessidades()
{
    // Every performer's function in each song with each type it requires;
    // the shareable types once per performer and song.
    const QString de = QStringLiteral(
        "FROM Agenda a INNER JOIN ParticipantesXFuncoesNaMusica x ON x.CodAgenda = a.Codigo "
        "INNER JOIN FuncoesXTiposRecurso ft ON ft.CodFuncao = x.CodFuncao "
        "INNER JOIN TiposRecursoTecnico tp ON tp.Codigo = ft.CodTipoRecurso "
        "INNER JOIN Funcoes f ON f.Codigo = x.CodFuncao INNER JOIN Musicas m ON m.Codigo = a.CodMusica "
        "INNER JOIN Participantes p ON p.Codigo = x.CodParticipante WHERE a.CodEvento = :evento AND ");
    // Types not marked 'S', Null included, give one need per function: a performer with two
    // functions in a song that both require the type gets two rows. The condition is the
    // complement of the one in the next query, so no type falls into both.
    const JetRecordset proprios = m_db.Query(
        QStringLiteral("SELECT DISTINCT a.CodMusica, x.CodParticipante, x.CodFuncao, ft.CodTipoRecurso, m.Nome, p.Nome, "
                       "tp.Nome, f.Nome ")
            + de + QStringLiteral("Nz(tp.Compartilhavel, 'N') <> 'S'"),
        {{QStringLiteral("evento"), m_evento.codigo}});
    // The constant -1 in place of the function lets DISTINCT merge the rows: two functions of a
    // performer in the same song that require the same shareable type give one need, not two.
    const JetRecordset compartilhados = m_db.Query(
        QStringLiteral("SELECT DISTINCT a.CodMusica, x.CodParticipante, -1, ft.CodTipoRecurso, m.Nome, p.Nome, tp.Nome, "
                       "'' ")
            + de + QStringLiteral("tp.Compartilhavel = 'S'"),
        {{QStringLiteral("evento"), m_evento.codigo}});
    m_necessidades.clear();
    for (const JetRecordset *rs : {&proprios, &compartilhados})
        for (int i = 0; i < rs->RecordCount(); ++i) {
            // Which of the two results is being read tells whether the type is shareable; the row
            // itself carries no flag.
            const bool compartilhado = rs == &compartilhados;
            TParticFuncaoNaMusica n(m_evento.codigo, rs->value(i, 0).toInt(), rs->value(i, 1).toInt(),
                                    rs->value(i, 2).toInt(), rs->value(i, 3).toInt(), m_evento.nome, rs->text(i, 4),
                                    rs->text(i, 5), Legenda(rs->text(i, 6), compartilhado, rs->value(i, 7)));
            // Only needs without a matching reservation are kept, so a need disappears from the
            // list once it is met and comes back when its allocation is removed.
            if (!foiAlocado(n))
                m_necessidades.append(n);
        }
    const QCollator &c = collator();
    // Performer, then type, then song. This puts next to each other the needs that RecusaSelecao
    // allows to be selected together.
    std::stable_sort(m_necessidades.begin(), m_necessidades.end(), [&c](const auto &a, const auto &b) {
        if (const int d = c.compare(a.NomeParticipante(), b.NomeParticipante()))
            return d < 0;
        if (const int d = c.compare(a.NomeTipoRecTec(), b.NomeTipoRecTec()))
            return d < 0;
        return c.compare(a.NomeMusica(), b.NomeMusica()) < 0;
    });
}

void TdmEscolheRecursos::carregaDisponiveis()
{
    // The event's own code goes along with its period, as the question is asked for this event and
    // not for the period alone.
    const QSet<int> indisponiveis =
        ReservasDeRecursos(m_db).IndisponiveisParaOEvento(m_evento.codigo, m_evento.inicio, m_evento.fim);
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Codigo, Nome, CodTipo, NumPat, ForaDeUso, MotivoDesuso, Obs FROM RecursosTecnicos WHERE ")
        + kEmUso + QStringLiteral(" ORDER BY Nome"));
    // Resources of all types are loaded at once; DisponiveisDoTipo then filters in memory, without
    // a query for each change of selection, and keeps this order by name.
    m_disponiveis.clear();
    for (int i = 0; i < rs.RecordCount(); ++i)
        if (!indisponiveis.contains(rs.value(i, 0).toInt()))
            m_disponiveis.append({rs.value(i, 0).toInt(), rs.text(i, 1), rs.value(i, 2).toInt(), rs.text(i, 3),
                                  rs.text(i, 4), rs.text(i, 5), rs.text(i, 6)});
}

QVector<TdmEscolheRecursos::Disponivel> TdmEscolheRecursos::DisponiveisDoTipo(int codTipo) const
{
    QVector<Disponivel> lista;
    std::copy_if(m_disponiveis.cbegin(), m_disponiveis.cend(), std::back_inserter(lista),
                 [codTipo](const Disponivel &d) { return d.codTipo == codTipo; });
    return lista;
}

// An empty result means the new item may be selected, which also covers the case of no previous
// selection (-1) or a position outside the list. Otherwise the result is the message to show.
QString TdmEscolheRecursos::RecusaSelecao(int ultimaSelecionada, int nova) const
{
    if (ultimaSelecionada < 0 || ultimaSelecionada >= m_necessidades.size() || nova < 0 || nova >= m_necessidades.size())
        return QString();
    const TParticFuncaoNaMusica &u = m_necessidades.at(ultimaSelecionada);
    const TParticFuncaoNaMusica &n = m_necessidades.at(nova);
    // The performer is compared by code, so two people with the same name stay apart. The type is
    // compared by its full text, which includes the function: "Cabo (Guitarra)" and "Cabo (Baixo)"
    // do not go together, while the song may differ.
    if (u.CodParticipante() == n.CodParticipante() && u.NomeTipoRecTec() == n.NomeTipoRecTec())
        return QString();
    return QStringLiteral("O item ") + n.NomeParticipante() + QLatin1Char('/') + n.NomeTipoRecTec() + QLatin1Char('/')
        + n.NomeMusica() + QStringLiteral(" não pode ser selecionado porque ")
        + QStringLiteral("não possui os mesmos nomes de participante/tipo de recurso material/função do último item "
                         "selecionado!");
}

// The booking rules are checked inside the transaction that writes the
// allocation: the lists may be stale (another station may have allocated
// the resource or met the need, shortened a loan or booked another event).
void TdmEscolheRecursos::aloca(const TParticFuncaoNaMusica &n, const Disponivel &recurso)
{
    ReservasDeRecursos::Recusa recusa = ReservasDeRecursos::Recusa::Nenhuma;
    try {
        ReservasDeRecursos::Reserva r;
        r.codRecTecnico = recurso.codigo;
        r.codTipoRecurso = recurso.codTipo;
        r.inicio = m_evento.inicio;
        r.fim = m_evento.fim;
        // The reason's code is looked up by name, so MotivoReserva has to contain these two names
        // exactly as written here. The lookup is inside the try, so a DbError from it is reported
        // like one from the booking.
        r.codMotivo = m_db.Scalar(QStringLiteral("SELECT Codigo FROM MotivoReserva WHERE Nome = :nome"),
                                  {{QStringLiteral("nome"), m_evento.externo ? QStringLiteral("Evento Externo")
                                                                             : QStringLiteral("Evento Interno")}});
        r.obs = QStringLiteral("Uso no evento ") + m_evento.nome;
        r.codEvento = m_evento.codigo;
        r.codParticipante = n.CodParticipante();
        r.codMusica = n.CodMusica();
        // For a shareable type the function stays unset, which matches foiAlocado, where such a
        // need is looked up with a null function.
        if (!n.Compartilhado())
            r.codFuncao = n.CodFuncao();
        recusa = ReservasDeRecursos(m_db).Aloca(r).recusa;
    } catch (const DbError &e) {
        // Returns here so that a failed write gives one message. The caller's loop still goes on
        // to the next need.
        m_mensagens.ShowMessage(e.message());
        return;
    }
    if (recusa != ReservasDeRecursos::Recusa::Nenhuma)
        m_mensagens.ShowMessage(mensagemDaRecusa(recusa, n, recurso));
}

// The two refusals worded here name the resource, performer or song involved, which only this
// class has at hand; the others use the general text of ReservasDeRecursos.
QString TdmEscolheRecursos::mensagemDaRecusa(ReservasDeRecursos::Recusa recusa, const TParticFuncaoNaMusica &n,
                                             const Disponivel &recurso)
{
    switch (recusa) {
    case ReservasDeRecursos::Recusa::JaAlocadoNaMusica:
        return QStringLiteral("O recurso material \"%1\" já foi alocado para algum participante na música \"%2\".")
            .arg(recurso.nome, n.NomeMusica());
    case ReservasDeRecursos::Recusa::NecessidadeAtendida:
        return QStringLiteral("O item %1/%2/%3 já possui um recurso material alocado (talvez por outro usuário). A "
                              "lista foi atualizada.")
            .arg(n.NomeParticipante(), n.NomeTipoRecTec(), n.NomeMusica());
    default:
        return ReservasDeRecursos::Mensagem(recusa);
    }
}

// The positions refer to m_necessidades as last loaded. Each need is booked on its own, so one
// refusal does not undo or stop the others. The vector is taken by value because it is sorted
// here.
void TdmEscolheRecursos::Adiciona(QVector<int> necessidades, int codRecurso)
{
    const auto recurso = std::find_if(m_disponiveis.cbegin(), m_disponiveis.cend(),
                                      [codRecurso](const Disponivel &d) { return d.codigo == codRecurso; });
    if (recurso == m_disponiveis.cend())
        return;
    // Bookings, and the messages they may cause, follow the order of the list and not the order in
    // which the items were selected.
    std::sort(necessidades.begin(), necessidades.end());
    for (const int i : necessidades)
        if (i >= 0 && i < m_necessidades.size())
            aloca(m_necessidades.at(i), *recurso);
    // Read again: what was allocated here, or meanwhile by another station, is no longer open.
    carregaUtilizados();
    // Reloading waits until the loop is over, because it would shift the positions still to be
    // handled. m_disponiveis is not reloaded, so the resource just used stays on offer for the
    // event's other songs.
    carregaNecessidades();
}

// The position refers to m_utilizados in its current order, so one taken before SetOrdem may point
// to another allocation. On a DbError the result is false and the lists stay as they were.
bool TdmEscolheRecursos::Remove(int utilizado)
{
    if (utilizado < 0 || utilizado >= m_utilizados.size())
        return false;
    const Utilizado &u = m_utilizados.at(utilizado);
    QVariantMap p{{QStringLiteral("evento"), m_evento.codigo},
                  {QStringLiteral("musica"), u.codMusica},
                  {QStringLiteral("pessoa"), u.codParticipante},
                  {QStringLiteral("recurso"), u.codRecurso}};
    // In SQL a comparison with NULL is never true, so an allocation without function needs IS
    // NULL. The :funcao parameter is added only together with the text that uses it.
    QString funcao = QStringLiteral("CodFuncao IS NULL");
    if (u.codFuncao > 0) {
        funcao = QStringLiteral("CodFuncao = :funcao");
        p.insert(QStringLiteral("funcao"), u.codFuncao);
    }
    try {
        JetTransaction transacao(m_db);
        m_db.Execute(QStringLiteral("DELETE FROM RecursosReservados WHERE CodEvento = :evento AND CodMusica = :musica AND "
                                    "CodParticipante = :pessoa AND CodRecTecnico = :recurso AND ")
                         + funcao,
                     p);
        transacao.Commit();
    } catch (const DbError &e) {
        m_mensagens.ShowMessage(e.message());
        return false;
    }
    // From here on u no longer refers to a valid row, since the load clears m_utilizados.
    carregaUtilizados();
    carregaNecessidades();
    return true;
}

QString TdmEscolheRecursos::ListaPendencias() const
{
    if (m_necessidades.isEmpty())
        return QStringLiteral("Não há nenhum recurso pendente para esta música.");
    // The empty string leaves a blank line between the title and the needs, which come out as "
    // Ana - Cabo (Guitarra) - Aleluia".
    QStringList linhas{QStringLiteral("Lista de Pendências para o Evento \"") + m_evento.nome + QLatin1Char('"'), QString()};
    for (const TParticFuncaoNaMusica &n : m_necessidades)
        linhas << QStringLiteral("   ") + n.NomeParticipante() + QStringLiteral(" - ") + n.NomeTipoRecTec()
                + QStringLiteral(" - ") + n.NomeMusica();
    return linhas.join(QLatin1Char('\n'));
}

QString TdmEscolheRecursos::NomeDoArquivoDePendencias() const
{
    // The characters Windows does not accept in file names, path separators and control characters
    // included. Each one becomes a hyphen: "Ensaio 10/05: Coro" gives "LstPendencias_Ensaio 10-05-
    // Coro.txt".
    static const QRegularExpression proibidos(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    QString nome = m_evento.nome;
    nome.replace(proibidos, QStringLiteral("-"));
    return QStringLiteral("LstPendencias_") + nome + QStringLiteral(".txt");
}

bool TdmEscolheRecursos::SalvaListaPendencias(const QString &caminho)
{
    QSaveFile arquivo(caminho);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure at
    // any step leaves an existing file untouched. The order matters: commit is reached only after
    // open and write have succeeded.
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Text) && arquivo.write(ListaPendencias().toUtf8()) >= 0
        && arquivo.commit())
        return true;
    m_mensagens.ShowMessage(QStringLiteral("Não foi possível salvar a lista de pendências no arquivo \"%1\"!\n%2")
                                .arg(caminho, arquivo.errorString()));
    return false;
}

void TdmEscolheRecursos::SetOrdem(Ordem ordem)
{
    m_ordem = ordem;
    ordena();
}

void TdmEscolheRecursos::ordena()
{
    using Chave = const QString &(*)(const Utilizado &);
    // The return type is spelled out because a lambda would otherwise return a copy, and then it
    // would not convert to Chave.
    static const Chave participante = [](const Utilizado &u) -> const QString & { return u.nomeParticipante; };
    static const Chave recurso = [](const Utilizado &u) -> const QString & { return u.nomeRecurso; };
    static const Chave musica = [](const Utilizado &u) -> const QString & { return u.nomeMusica; };
    // The value of Ordem is the row number, so the enumeration and this table have to change
    // together. Row 2, for example, sorts by song, then resource, then performer.
    const Chave chaves[6][3] = {{participante, recurso, musica}, {participante, musica, recurso},
                                {musica, recurso, participante}, {musica, participante, recurso},
                                {recurso, musica, participante}, {recurso, participante, musica}};
    const Chave *k = chaves[int(m_ordem)];
    const QCollator &c = collator();
    std::stable_sort(m_utilizados.begin(), m_utilizados.end(), [k, &c](const Utilizado &a, const Utilizado &b) {
        // The first key that differs decides. Rows equal in all three keys compare as neither
        // before nor after, and the stable sort leaves them in their previous order.
        for (int i = 0; i < 3; ++i)
            if (const int d = c.compare(k[i](a), k[i](b)))
                return d < 0;
        return false;
    });
}
