#include "events/dtmEscolheRecursos.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/services/MessageService.h"
#include "events/resources/JanelasDeTempo.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

const QString kRecusaPeriodo = QStringLiteral(
    "É impossível reservar o recurso material selecionado para o período escolhido!Verifique a(s) data(s) de "
    "empréstimo/aluguel para este recurso, avaliando quando ele está disponível para utilização.");
const QString kRecusaOutroEvento =
    QStringLiteral("Este recurso material já foi alocado em um período parcial ou totalmente coincidente!");

const QCollator &collator()
{
    static const QCollator c = [] {
        QCollator k(QLocale(QLocale::Portuguese, QLocale::Brazil));
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return c;
}

// Another event holds the resource in a window touching or overlapping the event's.
QString emOutroEvento()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM RecursosReservados r WHERE r.CodRecTecnico = t.Codigo AND "
                          "r.CodEvento IS NOT NULL AND r.CodEvento <> :evento AND ")
        + JanelasDeTempo::SqlConflitaPeriodo(QStringLiteral("r.DataHoraInicio"), QStringLiteral("r.DataHoraFim"),
                                             QStringLiteral("inicio"), QStringLiteral("fim"))
        + QLatin1Char(')');
}

// Borrowed and rented resources are usable only inside one of their periods.
QString foraDoPeriodo()
{
    return QStringLiteral("(t.FormaAquisicao IN ('E', 'A') AND NOT EXISTS (SELECT 1 FROM AluguelEmprestimo p WHERE "
                          "p.CodRecTecnico = t.Codigo AND ")
        + JanelasDeTempo::SqlContemJanela(QStringLiteral("p.DataHoraInicial"), QStringLiteral("p.DataHoraFinal"),
                                          QStringLiteral("inicio"), QStringLiteral("fim"))
        + QStringLiteral("))");
}

const QString kEmUso = QStringLiteral("Nz(t.ForaDeUso, 'N') = 'N'");

} // namespace

TdmEscolheRecursos::TdmEscolheRecursos(JetConnection &db, MessageService &mensagens, QObject *parent)
    : QObject(parent), m_db(db), m_mensagens(mensagens)
{
}

QVariantMap TdmEscolheRecursos::janela() const
{
    return {{QStringLiteral("evento"), m_evento.codigo},
            {QStringLiteral("inicio"), JanelasDeTempo::ValorInicio(m_evento.inicio)},
            {QStringLiteral("fim"), JanelasDeTempo::ValorFim(m_evento.fim)}};
}

void TdmEscolheRecursos::Carrega(const Evento &evento)
{
    m_evento = evento;
    carregaUtilizados();
    carregaNecessidades();
    carregaDisponiveis();
}

QString TdmEscolheRecursos::Legenda(const QString &nomeTipo, bool compartilhavel, const QVariant &nomeFuncao)
{
    if (compartilhavel)
        return nomeTipo + QStringLiteral(" (rec. compartilhado)");
    return nomeTipo + (nomeFuncao.isNull() ? QStringLiteral(" (FUNÇÃO NÃO ENCONTRADA)")
                                           : QStringLiteral(" (") + nomeFuncao.toString() + QLatin1Char(')'));
}

void TdmEscolheRecursos::carregaUtilizados()
{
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
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_utilizados.append({rs.value(i, 0).toInt(), rs.text(i, 1), rs.value(i, 2).toInt(), rs.value(i, 3).toInt(),
                             rs.text(i, 4), std::max(0, rs.value(i, 5).toInt()),
                             Legenda(rs.text(i, 6), rs.text(i, 7) == QLatin1String("S"), rs.value(i, 8)),
                             rs.value(i, 9).toInt(), rs.text(i, 10)});
    ordena();
}

// A need of a shareable type is met by an allocation without function.
bool TdmEscolheRecursos::foiAlocado(const TParticFuncaoNaMusica &n)
{
    QVariantMap p{{QStringLiteral("evento"), n.CodEvento()},
                  {QStringLiteral("musica"), n.CodMusica()},
                  {QStringLiteral("pessoa"), n.CodParticipante()},
                  {QStringLiteral("tipo"), n.CodTipoRecTecnico()}};
    QString funcao = QStringLiteral("CodFuncao IS NULL");
    if (!n.Compartilhado()) {
        funcao = QStringLiteral("CodFuncao = :funcao");
        p.insert(QStringLiteral("funcao"), n.CodFuncao());
    }
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :evento AND "
                                      "CodMusica = :musica AND CodParticipante = :pessoa AND CodTipoRecurso = :tipo AND ")
                           + funcao,
                       p)
               .toInt()
        > 0;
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
    const JetRecordset proprios = m_db.Query(
        QStringLiteral("SELECT DISTINCT a.CodMusica, x.CodParticipante, x.CodFuncao, ft.CodTipoRecurso, m.Nome, p.Nome, "
                       "tp.Nome, f.Nome ")
            + de + QStringLiteral("Nz(tp.Compartilhavel, 'N') <> 'S'"),
        {{QStringLiteral("evento"), m_evento.codigo}});
    const JetRecordset compartilhados = m_db.Query(
        QStringLiteral("SELECT DISTINCT a.CodMusica, x.CodParticipante, -1, ft.CodTipoRecurso, m.Nome, p.Nome, tp.Nome, "
                       "'' ")
            + de + QStringLiteral("tp.Compartilhavel = 'S'"),
        {{QStringLiteral("evento"), m_evento.codigo}});
    m_necessidades.clear();
    for (const JetRecordset *rs : {&proprios, &compartilhados})
        for (int i = 0; i < rs->RecordCount(); ++i) {
            const bool compartilhado = rs == &compartilhados;
            TParticFuncaoNaMusica n(m_evento.codigo, rs->value(i, 0).toInt(), rs->value(i, 1).toInt(),
                                    rs->value(i, 2).toInt(), rs->value(i, 3).toInt(), m_evento.nome, rs->text(i, 4),
                                    rs->text(i, 5), Legenda(rs->text(i, 6), compartilhado, rs->value(i, 7)));
            if (!foiAlocado(n))
                m_necessidades.append(n);
        }
    const QCollator &c = collator();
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
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT t.Codigo, t.Nome, t.CodTipo, t.NumPat, t.ForaDeUso, t.MotivoDesuso, t.Obs FROM "
                       "RecursosTecnicos t WHERE ")
            + kEmUso + QStringLiteral(" AND NOT ") + emOutroEvento() + QStringLiteral(" AND NOT ") + foraDoPeriodo()
            + QStringLiteral(" ORDER BY t.Nome"),
        janela());
    m_disponiveis.clear();
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_disponiveis.append({rs.value(i, 0).toInt(), rs.text(i, 1), rs.value(i, 2).toInt(), rs.text(i, 3), rs.text(i, 4),
                              rs.text(i, 5), rs.text(i, 6)});
}

QVector<TdmEscolheRecursos::Disponivel> TdmEscolheRecursos::DisponiveisDoTipo(int codTipo) const
{
    QVector<Disponivel> lista;
    std::copy_if(m_disponiveis.cbegin(), m_disponiveis.cend(), std::back_inserter(lista),
                 [codTipo](const Disponivel &d) { return d.codTipo == codTipo; });
    return lista;
}

QString TdmEscolheRecursos::RecusaSelecao(int ultimaSelecionada, int nova) const
{
    if (ultimaSelecionada < 0 || ultimaSelecionada >= m_necessidades.size() || nova < 0 || nova >= m_necessidades.size())
        return QString();
    const TParticFuncaoNaMusica &u = m_necessidades.at(ultimaSelecionada);
    const TParticFuncaoNaMusica &n = m_necessidades.at(nova);
    if (u.CodParticipante() == n.CodParticipante() && u.NomeTipoRecTec() == n.NomeTipoRecTec())
        return QString();
    return QStringLiteral("O item ") + n.NomeParticipante() + QLatin1Char('/') + n.NomeTipoRecTec() + QLatin1Char('/')
        + n.NomeMusica() + QStringLiteral(" não pode ser selecionado porque ")
        + QStringLiteral("não possui os mesmos nomes de participante/tipo de recurso material/função do último item "
                         "selecionado!");
}

QString TdmEscolheRecursos::recusaRecurso(int codRecurso)
{
    QVariantMap p = janela();
    p.insert(QStringLiteral("recurso"), codRecurso);
    const QString sql = QStringLiteral("SELECT Count(*) FROM RecursosTecnicos t WHERE t.Codigo = :recurso AND ");
    if (m_db.Scalar(sql + emOutroEvento(), p).toInt() > 0)
        return kRecusaOutroEvento;
    if (m_db.Scalar(sql + foraDoPeriodo(), p).toInt() > 0)
        return kRecusaPeriodo;
    return QString();
}

bool TdmEscolheRecursos::aloca(const TParticFuncaoNaMusica &n, const Disponivel &recurso)
{
    try {
        JetTransaction transacao(m_db);
        if (const QString recusa = recusaRecurso(recurso.codigo); !recusa.isEmpty()) {
            m_mensagens.ShowMessage(recusa);
            return false;
        }
        const QVariant motivo = m_db.Scalar(QStringLiteral("SELECT Codigo FROM MotivoReserva WHERE Nome = :nome"),
                                            {{QStringLiteral("nome"), m_evento.externo ? QStringLiteral("Evento Externo")
                                                                                       : QStringLiteral("Evento Interno")}});
        m_db.Execute(QStringLiteral("INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, DataHoraInicio, "
                                    "DataHoraFim, CodMotivo, ObsMotivo, CodEvento, CodParticipante, CodMusica, CodFuncao) "
                                    "VALUES (:recurso, :tipo, :inicio, :fim, :motivo, :obs, :evento, :pessoa, :musica, "
                                    ":funcao)"),
                     {{QStringLiteral("recurso"), recurso.codigo},
                      {QStringLiteral("tipo"), recurso.codTipo},
                      {QStringLiteral("inicio"), m_evento.inicio},
                      {QStringLiteral("fim"), m_evento.fim},
                      {QStringLiteral("motivo"), motivo},
                      {QStringLiteral("obs"), QStringLiteral("Uso no evento ") + m_evento.nome},
                      {QStringLiteral("evento"), m_evento.codigo},
                      {QStringLiteral("pessoa"), n.CodParticipante()},
                      {QStringLiteral("musica"), n.CodMusica()},
                      {QStringLiteral("funcao"), n.Compartilhado() ? QVariant() : QVariant(n.CodFuncao())}});
        transacao.Commit();
    } catch (const DbError &e) {
        m_mensagens.ShowMessage(e.message());
        return false;
    }
    return true;
}

void TdmEscolheRecursos::Adiciona(QVector<int> necessidades, int codRecurso)
{
    const auto recurso = std::find_if(m_disponiveis.cbegin(), m_disponiveis.cend(),
                                      [codRecurso](const Disponivel &d) { return d.codigo == codRecurso; });
    if (recurso == m_disponiveis.cend())
        return;
    std::sort(necessidades.begin(), necessidades.end());
    QVector<int> atendidas;
    for (const int i : necessidades) {
        if (i < 0 || i >= m_necessidades.size())
            continue;
        const TParticFuncaoNaMusica &n = m_necessidades.at(i);
        if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :e AND CodMusica = :m "
                                       "AND CodRecTecnico = :r"),
                        {{QStringLiteral("e"), m_evento.codigo}, {QStringLiteral("m"), n.CodMusica()},
                         {QStringLiteral("r"), codRecurso}})
                .toInt()
            > 0) {
            m_mensagens.ShowMessage(QStringLiteral("O recurso material \"%1\" já foi alocado para algum participante na "
                                                   "música \"%2\".")
                                        .arg(recurso->nome, n.NomeMusica()));
            continue;
        }
        if (!aloca(n, *recurso))
            continue;
        m_utilizados.append({n.CodParticipante(), n.NomeParticipante(), recurso->codigo, recurso->codTipo, recurso->nome,
                             n.Compartilhado() ? 0 : n.CodFuncao(), n.NomeTipoRecTec(), n.CodMusica(), n.NomeMusica()});
        atendidas.append(i);
    }
    for (auto i = atendidas.crbegin(); i != atendidas.crend(); ++i)
        m_necessidades.removeAt(*i);
    ordena();
    if (!atendidas.isEmpty())
        emit reservasAlteradas();
}

bool TdmEscolheRecursos::Remove(int utilizado)
{
    if (utilizado < 0 || utilizado >= m_utilizados.size())
        return false;
    const Utilizado &u = m_utilizados.at(utilizado);
    QVariantMap p{{QStringLiteral("evento"), m_evento.codigo},
                  {QStringLiteral("musica"), u.codMusica},
                  {QStringLiteral("pessoa"), u.codParticipante},
                  {QStringLiteral("recurso"), u.codRecurso}};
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
    carregaUtilizados();
    carregaNecessidades();
    emit reservasAlteradas();
    return true;
}

QString TdmEscolheRecursos::ListaPendencias() const
{
    if (m_necessidades.isEmpty())
        return QStringLiteral("Não há nenhum recurso pendente para esta música.");
    QStringList linhas{QStringLiteral("Lista de Pendências para o Evento \"") + m_evento.nome + QLatin1Char('"'), QString()};
    for (const TParticFuncaoNaMusica &n : m_necessidades)
        linhas << QStringLiteral("   ") + n.NomeParticipante() + QStringLiteral(" - ") + n.NomeTipoRecTec()
                + QStringLiteral(" - ") + n.NomeMusica();
    return linhas.join(QLatin1Char('\n'));
}

void TdmEscolheRecursos::SetOrdem(Ordem ordem)
{
    m_ordem = ordem;
    ordena();
}

void TdmEscolheRecursos::ordena()
{
    using Chave = const QString &(*)(const Utilizado &);
    static const Chave participante = [](const Utilizado &u) -> const QString & { return u.nomeParticipante; };
    static const Chave recurso = [](const Utilizado &u) -> const QString & { return u.nomeRecurso; };
    static const Chave musica = [](const Utilizado &u) -> const QString & { return u.nomeMusica; };
    const Chave chaves[6][3] = {{participante, recurso, musica}, {participante, musica, recurso},
                                {musica, recurso, participante}, {musica, participante, recurso},
                                {recurso, musica, participante}, {recurso, participante, musica}};
    const Chave *k = chaves[int(m_ordem)];
    const QCollator &c = collator();
    std::stable_sort(m_utilizados.begin(), m_utilizados.end(), [k, &c](const Utilizado &a, const Utilizado &b) {
        for (int i = 0; i < 3; ++i)
            if (const int d = c.compare(k[i](a), k[i](b)))
                return d < 0;
        return false;
    });
}
