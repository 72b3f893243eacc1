/*
 * Keeps the attendance of one class or cell on one day, together with that day's lesson record,
 * its notes and its leaders. Carrega sets the current team and date and fills the rows in memory;
 * the editing methods work on those rows by index and write to the database as they go. The lesson
 * code is shared state too: CriaRegistroAulaOuReuniaoOuMostraRegJaCriados must set it after a load
 * before notes or leaders can be read or changed. Day filters come from DiaInteiro, whose
 * condition text and parameters are used as a pair.
 */
#include "teams/PresencaDaTurma.h"

#include "core/db/DbError.h"
#include "core/db/JetCommand.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/db/KeyCounter.h"
#include "core/helpers/TipoAluno.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "teams/DiaInteiro.h"
#include "teams/DiasTurma.h"

#include <algorithm>

namespace {

const QString kS = QStringLiteral("S"), kN = QStringLiteral("N");

QString dataTexto(const QDate &data)
{
    // Qt reads capital MM as the month; small mm would give minutes.
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

// "dd/mm/aaaa" read by position, as the box is typed.
QDate dataDigitada(const QString &texto)
{
    // For "05/03/2024" the year is taken from position 6, the month from 3 and the day from 0. The
    // separators are not compared and anything after the tenth character is ignored.
    if (texto.size() < 10)
        return {};
    bool okD = false, okM = false, okA = false;
    const QDate data(texto.mid(6, 4).toInt(&okA), texto.mid(3, 2).toInt(&okM), texto.mid(0, 2).toInt(&okD));
    // Non-numeric parts give a null date, and an impossible day such as 31/02 gives an invalid
    // one, so the caller needs only isValid().
    return okD && okM && okA ? data : QDate();
}

// 1 Sunday ... 7 Saturday.
int diaDaSemana(const QDate &data)
{
    // Qt counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Monday 2 and Saturday 6 %
    // 7 + 1 = 7.
    return data.dayOfWeek() % 7 + 1;
}

} // namespace

const QString PresencaDaTurma::kPermissao = QStringLiteral("Treinamentos - Cadastrar presença");

PresencaDaTurma::PresencaDaTurma(TSessao &sessao, const TMainSettings &settings)
    : m_sessao(sessao), m_db(sessao.Conexao()), m_settings(settings), m_mensagens(sessao.Mensagens())
{
}

bool PresencaDaTurma::PodeCadastrar() const
{
    // The public methods that write ask this first; the private helpers that write rely on their
    // callers having done so.
    return m_sessao.Permissoes().PossuiPermissao(kPermissao);
}

QVariantMap PresencaDaTurma::chave(int pessoa) const
{
    // Parameters that single out one person's row on the loaded day. They use the current team and
    // date, so Carrega must have run before.
    return DiaInteiro::Limites(m_data, {{QStringLiteral("e"), m_equipe}, {QStringLiteral("p"), pessoa}});
}

bool PresencaDaTurma::LocalizaEquipeData(int equipe, const QDate &data) const
{
    // Asks the database directly and leaves the loaded team, date and rows as they are, so it can
    // be called for another day while a list is open.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM PresencaClasse WHERE CodEquipe = :e AND ")
                           + DiaInteiro::Condicao(QStringLiteral("Data")),
                       DiaInteiro::Limites(data, {{QStringLiteral("e"), equipe}}))
               .toInt()
        > 0;
}

void PresencaDaTurma::Fecha()
{
    // All four go together. A lesson code left behind would still let GravaObsDaAula and
    // ExcluiLider write to the old lesson, because they test the code and the permission but not
    // the date.
    m_equipe = 0;
    m_data = QDate();
    m_linhas.clear();
    m_aula = 0;
}

void PresencaDaTurma::Carrega(int equipe, const QDate &data)
{
    // The lesson code survives a reload of the same team and day, which is what the editing
    // methods do after a write. It is dropped for another team or day, since it would point at the
    // wrong lesson.
    if (equipe != m_equipe || data != m_data)
        m_aula = 0;
    m_equipe = equipe;
    m_data = data;
    // The left joins keep a row whose person or reason for absence is not found; its name is then
    // empty. The select order matters, as the columns are read by position into Linha below.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT PresencaClasse.CodParticipante, Participantes.Nome, PresencaClasse.Presente, "
                       "PresencaClasse.Pontual, PresencaClasse.Biblia, PresencaClasse.Licao, PresencaClasse.Justificativa, "
                       "JustificativasFalta.Nome, PresencaClasse.TipoAluno FROM (PresencaClasse LEFT JOIN Participantes "
                       "ON Participantes.Codigo = PresencaClasse.CodParticipante) LEFT JOIN JustificativasFalta "
                       "ON JustificativasFalta.Codigo = PresencaClasse.Justificativa WHERE PresencaClasse.CodEquipe = :e AND ")
            + DiaInteiro::Condicao(QStringLiteral("PresencaClasse.Data")) + QStringLiteral(" ORDER BY Participantes.Nome"),
        DiaInteiro::Limites(data, {{QStringLiteral("e"), equipe}}));
    // Row indexes follow this name order and can shift with every reload, so an index held from
    // before an inclusion or exclusion may mean another person.
    m_linhas.clear();
    m_linhas.reserve(rs.RecordCount());
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_linhas.append({rs.value(i, 0).toInt(), rs.text(i, 1), rs.text(i, 2), rs.text(i, 3), rs.text(i, 4), rs.text(i, 5),
                         rs.value(i, 6), rs.text(i, 7), rs.text(i, 8)});
}

int PresencaDaTurma::LinhaDaPessoa(int pessoa) const
{
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas.at(i).pessoa == pessoa)
            return i;
    return -1;
}

bool PresencaDaTurma::CarregaListaDePresenca(const Turma &turma, const QDate &data)
{
    // Loading comes first for two reasons: an existing list is shown whatever the period or
    // permission, and criaLista takes its date from the m_data set here. When a later check
    // refuses, the team and date stay set with no rows.
    Carrega(turma.codigo, data);
    if (!m_linhas.isEmpty())
        return true;
    // Without a start date there is no period to test the chosen day against, so no list can be
    // started.
    if (!turma.dataInic.isValid()) {
        m_mensagens.Mostra(turma.celula ? QStringLiteral("Você ainda não cadastrou a data de criação d%1 %2, não podendo "
                                                         "incluir registros de presença neste momento!")
                                              .arg(m_settings.ArtigoDefCelula(), m_settings.NomeCelulaSingular())
                                        : QStringLiteral("Você ainda não cadastrou a data inicial da turma, não podendo "
                                                         "incluir registros de presença neste momento!"));
        return false;
    }
    if (!PodeCadastrar()) {
        m_mensagens.Mostra(QStringLiteral("Ainda não foi cadastrada nenhuma lista de presença para a data escohida!"));
        return false;
    }
    // Whole days: the end day itself is inside the period.
    if (turma.dataFin.isValid() && data > turma.dataFin) {
        m_mensagens.Mostra(QStringLiteral("A data escolhida é superior a do período cadastrado!"));
        return false;
    }
    // The start day is inside the period as well: equal dates pass.
    if (turma.dataInic > data) {
        m_mensagens.Mostra(QStringLiteral("A data escolhida é inferior a do período cadastrado!"));
        return false;
    }
    if (!m_mensagens.Confirma(QStringLiteral("Ainda não foi cadastrada nenhuma lista de presença para a data escohida. "
                                             "Deseja incluir uma nova lista agora?")))
        return false;
    // The second question appears only when the class has no such weekday in its plan; a planned
    // weekday goes straight on after the first confirmation.
    if (!DiasTurma(m_db, m_sessao.Mensagens()).TemDia(turma.codigo, diaDaSemana(data))
        && !m_mensagens.Confirma(QStringLiteral("Não existe dia da semana cadastrado no planejamento desta turma para o dia "
                                                "da semana escolhido. Deseja cadastrar a lista de presença assim mesmo?")))
        return false;
    criaLista(turma);
    Carrega(turma.codigo, data);
    // Still false when the class has no living members, as criaLista then inserts nothing.
    return !m_linhas.isEmpty();
}

// Every living member once, in name order, all present with every tick.
void PresencaDaTurma::criaLista(const Turma &turma)
{
    // DISTINCT matters because the insert below writes one row per result: a person linked to the
    // team more than once would otherwise get several rows for the same day.
    const JetRecordset membros = m_db.Query(
        QStringLiteral("SELECT DISTINCT Participantes.Codigo, Participantes.Nome FROM EquipesXParticipantes INNER JOIN "
                       "Participantes ON Participantes.Codigo = EquipesXParticipantes.CodParticipante "
                       "WHERE EquipesXParticipantes.CodEquipe = :e AND Participantes.DataFalec IS NULL "
                       "ORDER BY Participantes.Nome"),
        {{QStringLiteral("e"), turma.codigo}});
    // The whole list is written as one unit. A list cut off halfway would look complete on the
    // next load, because CarregaListaDePresenca creates one only when it finds no rows.
    JetTransaction transacao(m_db);
    JetCommand insere(m_db,
                      QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente, Pontual, "
                                     "Biblia, Licao, TipoAluno) VALUES (:e, :d, :p, 'S', 'S', 'S', 'S', :t)"),
                      {QStringLiteral("e"), QStringLiteral("d"), QStringLiteral("p"), QStringLiteral("t")});
    for (int i = 0; i < membros.RecordCount(); ++i) {
        const int pessoa = membros.value(i, 0).toInt();
        // The values go by position, in the order of the names given to the command: team, date,
        // person, type.
        insere.Execute({turma.codigo, m_data, pessoa, TipoAluno::RetornaTipoAluno(m_db, turma.codigo, pessoa)});
    }
    transacao.Commit();
}

QString PresencaDaTurma::RetornaTipoAluno(int equipe, int pessoa) const
{
    return TipoAluno::RetornaTipoAluno(m_db, equipe, pessoa);
}

// The counter only ever rises, and never hands out a code that a lesson or a
// leadership row still holds: a new lesson never inherits old leaders.
int PresencaDaTurma::proximoCodigoDeAula()
{
    // An empty table gives Null, which toInt turns into 0. Leadership rows count too, since they
    // may hold a higher code than the lessons do.
    const int maior = std::max(m_db.Scalar(QStringLiteral("SELECT Max(Codigo) FROM AulasEReunioes")).toInt(),
                               m_db.Scalar(QStringLiteral("SELECT Max(CodAulaReuniao) FROM LiderancaAulasEReunioes")).toInt());
    // With lessons up to 12, leadership rows up to 15 and the counter at 10, the counter is raised
    // to 15 before the next code is asked for. A counter already at 20 stays at 20.
    const QVariantMap p{{QStringLiteral("t"), QStringLiteral("AulasEReunioes")}, {QStringLiteral("m"), maior}};
    // The update below changes only an existing row, so the counter's row has to be there first.
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM ValoresChave WHERE Tabela = :t"), p).toInt() == 0)
        m_db.Execute(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES (:t, :m)"), p);
    m_db.Execute(QStringLiteral("UPDATE ValoresChave SET UltimoCodigo = :m WHERE Tabela = :t "
                                "AND (UltimoCodigo IS NULL OR UltimoCodigo < :m)"),
                 p);
    return int(KeyCounter::Next(m_db, QStringLiteral("AulasEReunioes")));
}

int PresencaDaTurma::CriaRegistroAulaOuReuniaoOuMostraRegJaCriados()
{
    // Cleared first, so that a closed list does not leave the code of an earlier lesson behind.
    m_aula = 0;
    if (!Aberta())
        return 0;
    const QVariantMap p = DiaInteiro::Limites(m_data, {{QStringLiteral("e"), m_equipe}});
    // Min gives one value even when the day holds several lessons, the lowest code, and Null when
    // it holds none. The same search serves to test for a lesson and to read the code back.
    const QString busca = QStringLiteral("SELECT Min(Codigo) FROM AulasEReunioes WHERE CodEquipe = :e AND ")
        + DiaInteiro::Condicao(QStringLiteral("Data"));
    // A lesson is created only for a day that has attendance rows, and only by a user who may
    // register attendance; others just see what exists.
    if (!m_linhas.isEmpty() && m_db.Scalar(busca, p).isNull() && PodeCadastrar()) {
        try {
            // The counter changes and the new lesson share one transaction, so they are committed
            // together.
            JetTransaction transacao(m_db);
            // The copy takes the extra code parameter and leaves p fit for the search that
            // follows.
            QVariantMap q = p;
            q.insert(QStringLiteral("c"), proximoCodigoDeAula());
            m_db.Execute(QStringLiteral("INSERT INTO AulasEReunioes (Codigo, CodEquipe, Data) VALUES (:c, :e, :dia)"), q);
            transacao.Commit();
        } catch (const DbError &e) {
            m_mensagens.Mostra(QStringLiteral("Erro na instrução: ") + e.message());
        }
    }
    // Read again instead of kept from the insert, so every path ends alike: the existing lesson,
    // the new one, or 0 when there is none or the insert failed.
    m_aula = m_db.Scalar(busca, p).toInt();
    return m_aula;
}

QString PresencaDaTurma::ObsDaAula() const
{
    // Null notes come back as an empty text, the same as when no lesson is set.
    return m_aula > 0 ? m_db.Scalar(QStringLiteral("SELECT Obs FROM AulasEReunioes WHERE Codigo = :c"),
                                    {{QStringLiteral("c"), m_aula}})
                            .toString()
                      : QString();
}

bool PresencaDaTurma::GravaObsDaAula(const QString &obs)
{
    if (m_aula <= 0 || !PodeCadastrar())
        return false;
    // An empty text is stored as Null. True means the update was run.
    m_db.Execute(QStringLiteral("UPDATE AulasEReunioes SET Obs = :o WHERE Codigo = :c"),
                 {{QStringLiteral("o"), obs.isEmpty() ? QVariant() : QVariant(obs)}, {QStringLiteral("c"), m_aula}});
    return true;
}

QVector<PresencaDaTurma::Lider> PresencaDaTurma::Lideres() const
{
    QVector<Lider> lideres;
    if (m_aula <= 0)
        return lideres;
    // The left joins keep a leader whose person or function record is not found, with an empty
    // name, so the row can still be seen and removed by its codes.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT LiderancaAulasEReunioes.CodParticipante, LiderancaAulasEReunioes.CodFuncao, "
                       "Participantes.Nome, Funcoes.Nome FROM (LiderancaAulasEReunioes LEFT JOIN Participantes ON "
                       "Participantes.Codigo = LiderancaAulasEReunioes.CodParticipante) LEFT JOIN Funcoes ON "
                       "Funcoes.Codigo = LiderancaAulasEReunioes.CodFuncao WHERE LiderancaAulasEReunioes.CodAulaReuniao = :a "
                       "ORDER BY Funcoes.Nome, Participantes.Nome"),
        {{QStringLiteral("a"), m_aula}});
    for (int i = 0; i < rs.RecordCount(); ++i)
        lideres.append({rs.value(i, 0).toInt(), rs.value(i, 1).toInt(), rs.text(i, 2), rs.text(i, 3)});
    return lideres;
}

QVector<PresencaDaTurma::Lider> PresencaDaTurma::CriaRegistroLiderancaAulaOuReuniao()
{
    // The team's people who have a function are copied in only while the lesson has no leaders at
    // all; one existing row is enough to leave the list alone. It needs the lesson code and the
    // loaded rows, so it comes after both steps.
    if (m_aula > 0 && !m_linhas.isEmpty() && PodeCadastrar()
        && m_db.Scalar(QStringLiteral("SELECT Count(*) FROM LiderancaAulasEReunioes WHERE CodAulaReuniao = :a"),
                       {{QStringLiteral("a"), m_aula}})
                   .toInt()
            == 0)
        m_db.Execute(QStringLiteral("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) "
                                    "SELECT DISTINCT :a, CodParticipante, CodFuncao FROM EquipesXParticipantes "
                                    "WHERE CodEquipe = :e AND CodFuncao IS NOT NULL"),
                     {{QStringLiteral("a"), m_aula}, {QStringLiteral("e"), m_equipe}});
    return Lideres();
}

bool PresencaDaTurma::ExcluiLider(int pessoa, int funcao)
{
    if (m_aula <= 0 || !PodeCadastrar())
        return false;
    // The function is part of the key: a person who leads in two functions loses only the one
    // given.
    m_db.Execute(QStringLiteral("DELETE FROM LiderancaAulasEReunioes WHERE CodAulaReuniao = :a AND CodParticipante = :p "
                                "AND CodFuncao = :f"),
                 {{QStringLiteral("a"), m_aula}, {QStringLiteral("p"), pessoa}, {QStringLiteral("f"), funcao}});
    return true;
}

PresencaDaTurma::Clique PresencaDaTurma::Clica(int linha, Coluna coluna)
{
    // The result tells the caller what to do next: nothing, open a choice of reason or type, or
    // redraw a changed row. For the two choices nothing is written here; SetJustificativa and
    // SetTipoAluno do it once the user has picked.
    if (!Aberta() || linha < 0 || linha >= m_linhas.size() || !PodeCadastrar())
        return Clique::Nada;
    const Linha &l = m_linhas.at(linha);
    switch (coluna) {
    case Coluna::Aluno:
        return Clique::Nada;
    case Coluna::Justificativa:
        // A reason belongs only to someone absent, so the choice is not even offered for a present
        // person.
        if (l.presente == kS) {
            m_mensagens.Mostra(QStringLiteral("Você só pode cadastrar justificativa de falta para alunos que não "
                                              "estiveram presentes na aula!"));
            return Clique::Nada;
        }
        return Clique::EscolheJustificativa;
    case Coluna::Tipo:
        return Clique::EscolheTipo;
    default:
        return alterna(m_linhas[linha], coluna) ? Clique::Alterado : Clique::Nada;
    }
}

void PresencaDaTurma::gravaColuna(const Linha &linha, const char *coluna, const QVariant &valor)
{
    // A column name cannot be bound as a parameter, so it is put into the text; callers pass fixed
    // names from this code. The value itself is bound, and a null QVariant clears the column.
    QVariantMap p = chave(linha.pessoa);
    p.insert(QStringLiteral("v"), valor);
    m_db.Execute(QStringLiteral("UPDATE PresencaClasse SET %1 = :v WHERE CodEquipe = :e AND CodParticipante = :p AND ")
                         .arg(QLatin1String(coluna))
                     + DiaInteiro::Condicao(QStringLiteral("Data")),
                 p);
}

// Absent people have no ticks; present people have no reason for absence.
bool PresencaDaTurma::alterna(Linha &linha, Coluna coluna)
{
    struct Tique
    {
        Coluna coluna;
        const char *campo;
        QString Linha::*valor;
        const char *recusa;
    };
    // One entry per column that can be toggled. A null refusal text marks Presente, which can
    // always be changed; the entries with a text depend on the person being present, and the loop
    // below uses that to find the ticks to clear.
    static const Tique tiques[] = {
        {Coluna::Presente, "Presente", &Linha::presente, nullptr},
        {Coluna::Pontual, "Pontual", &Linha::pontual,
         "Você não pode alterar o valor da pontualidade porque o aluno não esteve presente nesta data!"},
        {Coluna::Biblia, "Biblia", &Linha::biblia,
         "Você não pode alterar o valor de \"Trouxe Bíblia\" porque o aluno não esteve presente nesta data!"},
        {Coluna::Licao, "Licao", &Linha::licao,
         "Você não pode alterar o valor de \"Fez Lição de Casa\" porque o aluno não esteve presente nesta data!"},
    };
    for (const Tique &t : tiques) {
        if (t.coluna != coluna)
            continue;
        if (t.recusa && linha.presente == kN) {
            m_mensagens.Mostra(QString::fromUtf8(t.recusa));
            return false;
        }
        // Anything other than "S", an empty value included, turns into "S".
        const QString novo = linha.*t.valor == kS ? kN : kS;
        // Presence and the columns that depend on it change together. Marking a present person
        // absent sets Pontual, Biblia and Licao to "N"; marking the person present again clears
        // the reason but leaves those three at "N", to be ticked one by one.
        JetTransaction transacao(m_db);
        gravaColuna(linha, t.campo, novo);
        if (coluna == Coluna::Presente && novo == kN)
            for (const Tique &outro : tiques)
                if (outro.recusa)
                    gravaColuna(linha, outro.campo, kN);
        if (coluna == Coluna::Presente && novo == kS)
            gravaColuna(linha, "Justificativa", QVariant());
        transacao.Commit();
        // The row in memory follows only after the commit, so an error thrown while writing leaves
        // it as it was loaded.
        linha.*t.valor = novo;
        if (coluna == Coluna::Presente && novo == kN)
            linha.pontual = linha.biblia = linha.licao = kN;
        if (coluna == Coluna::Presente && novo == kS) {
            linha.justificativa = QVariant();
            linha.nomeJustificativa.clear();
        }
        return true;
    }
    // Reached only for a column that is not in the table.
    return false;
}

bool PresencaDaTurma::SetJustificativa(int linha, const QVariant &codigo)
{
    // Refused for a present person here too, not only in Clica, because this can be called without
    // a click.
    if (!Aberta() || linha < 0 || linha >= m_linhas.size() || !PodeCadastrar() || m_linhas.at(linha).presente == kS)
        return false;
    // A code of zero or less, or an empty choice, removes the reason.
    const QVariant valor = codigo.toInt() > 0 ? QVariant(codigo.toInt()) : QVariant();
    gravaColuna(m_linhas.at(linha), "Justificativa", valor);
    // The reload brings the name of the reason, which comes from a join; the caller passes only
    // its code.
    Carrega(m_equipe, m_data);
    return true;
}

bool PresencaDaTurma::SetTipoAluno(int linha, const QString &tipo)
{
    // Only these four letters are stored. "V" is the one IncluiPresencaDeVisitante gives to
    // visitors.
    if (!Aberta() || linha < 0 || linha >= m_linhas.size() || !PodeCadastrar()
        || !QStringList{QStringLiteral("M"), QStringLiteral("P"), QStringLiteral("L"), QStringLiteral("V")}.contains(tipo))
        return false;
    gravaColuna(m_linhas.at(linha), "TipoAluno", tipo);
    // No reload is needed: the type has no name to look up and does not affect the order of the
    // rows.
    m_linhas[linha].tipo = tipo;
    return true;
}

QVector<PresencaDaTurma::Pessoa> PresencaDaTurma::pessoas(const QString &sql, const QVariantMap &params) const
{
    // Expects the code in the first column and the name in the second; Justificativas uses the
    // same shape for reasons instead of people.
    const JetRecordset rs = m_db.Query(sql, params);
    QVector<Pessoa> lista;
    for (int i = 0; i < rs.RecordCount(); ++i)
        lista.append({rs.value(i, 0).toInt(), rs.text(i, 1)});
    return lista;
}

QVector<PresencaDaTurma::Pessoa> PresencaDaTurma::NaoPresentes() const
{
    if (!Aberta())
        return {};
    // Lists team members with no attendance row on the day, so that they can be added. Someone
    // marked absent already has a row and is therefore not listed.
    return pessoas(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE Codigo IN (SELECT CodParticipante FROM "
                                  "EquipesXParticipantes WHERE CodEquipe = :e) AND Codigo NOT IN (SELECT CodParticipante "
                                  "FROM PresencaClasse WHERE CodEquipe = :e AND ")
                       + DiaInteiro::Condicao(QStringLiteral("Data")) + QStringLiteral(") ORDER BY Nome"),
                   DiaInteiro::Limites(m_data, {{QStringLiteral("e"), m_equipe}}));
}

QVector<PresencaDaTurma::Pessoa> PresencaDaTurma::Visitantes() const
{
    // Candidates are living people outside the team. One already added as a visitor on this day
    // still appears, and inclui refuses the second entry.
    return pessoas(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'F' AND DataFalec IS NULL "
                                  "AND Codigo NOT IN (SELECT CodParticipante FROM EquipesXParticipantes WHERE CodEquipe = :e) "
                                  "ORDER BY Nome"),
                   {{QStringLiteral("e"), m_equipe}});
}

QVector<PresencaDaTurma::Pessoa> PresencaDaTurma::Justificativas() const
{
    return pessoas(QStringLiteral("SELECT Codigo, Nome FROM JustificativasFalta ORDER BY Nome"));
}

bool PresencaDaTurma::inclui(int pessoa, const QString &tipo, const QString &jaCadastrada)
{
    // The loaded rows are tried first, which spares a query; the count then catches a row written
    // since the list was loaded.
    if (LinhaDaPessoa(pessoa) >= 0
        || m_db.Scalar(QStringLiteral("SELECT Count(*) FROM PresencaClasse WHERE CodEquipe = :e AND CodParticipante = :p AND ")
                           + DiaInteiro::Condicao(QStringLiteral("Data")),
                       chave(pessoa))
                   .toInt()
            > 0) {
        m_mensagens.Mostra(jaCadastrada);
        return false;
    }
    QVariantMap p = chave(pessoa);
    p.insert(QStringLiteral("t"), tipo);
    // Like the rows of a new list, an added person starts present with every tick.
    m_db.Execute(QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente, Pontual, Biblia, "
                                "Licao, TipoAluno) VALUES (:e, :dia, :p, 'S', 'S', 'S', 'S', :t)"),
                 p);
    // Reloaded to put the person in name order. The day is the same, so the lesson code stays.
    Carrega(m_equipe, m_data);
    return true;
}

bool PresencaDaTurma::IncluiPresencaAluno(int pessoa)
{
    if (!Aberta() || !PodeCadastrar())
        return false;
    if (pessoa <= 0) {
        m_mensagens.Mostra(QStringLiteral("Você precisa escolher um aluno"));
        return false;
    }
    // The type comes from the person's link to the team, while a visitor always gets "V".
    return inclui(pessoa, RetornaTipoAluno(m_equipe, pessoa), QStringLiteral("Presença de aluno já cadastrada!"));
}

bool PresencaDaTurma::IncluiPresencaDeVisitante(int pessoa)
{
    if (!Aberta() || !PodeCadastrar())
        return false;
    if (pessoa <= 0) {
        m_mensagens.Mostra(QStringLiteral("Você precisa escolher um visitante!"));
        return false;
    }
    return inclui(pessoa, QStringLiteral("V"), QStringLiteral("Presença de visitante já cadastrada!"));
}

bool PresencaDaTurma::ExcluiPresenca(int linha)
{
    if (!Aberta() || !PodeCadastrar())
        return false;
    if (linha < 0 || linha >= m_linhas.size()) {
        m_mensagens.Mostra(QStringLiteral("Não há presença selecionada para ser excluída!"));
        return false;
    }
    if (!m_mensagens.Confirma(QStringLiteral("Deseja excluir o registro de presença do aluno corrente ?")))
        return false;
    // Only this person's row goes. The lesson, its notes and its leaders stay, even if this was
    // the last row.
    m_db.Execute(QStringLiteral("DELETE FROM PresencaClasse WHERE CodEquipe = :e AND CodParticipante = :p AND ")
                     + DiaInteiro::Condicao(QStringLiteral("Data")),
                 chave(m_linhas.at(linha).pessoa));
    Carrega(m_equipe, m_data);
    return true;
}

bool PresencaDaTurma::ExcluiData()
{
    if (!Aberta() || !PodeCadastrar())
        return false;
    if (!m_mensagens.Confirma(QStringLiteral("Deseja excluir todas as presenças, estudos e observações  relacionadas ao dia %1?")
                                  .arg(dataTexto(m_data))))
        return false;
    const QVariantMap p = DiaInteiro::Limites(m_data, {{QStringLiteral("e"), m_equipe}});
    // One filter for every statement, also inside the subquery, so all of them act on the same
    // team and day.
    const QString doDia = QStringLiteral(" WHERE CodEquipe = :e AND ") + DiaInteiro::Condicao(QStringLiteral("Data"));
    try {
        JetTransaction transacao(m_db);
        // The leaders go with their lessons: no later lesson finds them.
        m_db.Execute(QStringLiteral("DELETE FROM LiderancaAulasEReunioes WHERE CodAulaReuniao IN (SELECT Codigo FROM "
                                    "AulasEReunioes")
                         + doDia + QStringLiteral(")"),
                     p);
        for (const char *tabela : {"AulasEReunioes", "PresencaClasse", "TemasEstudados"})
            m_db.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + doDia, p);
        transacao.Commit();
    } catch (const DbError &e) {
        m_mensagens.Mostra(e.message());
        return false;
    }
    Carrega(m_equipe, m_data);
    // Carrega keeps the lesson code when team and day are unchanged, so the code of the deleted
    // lesson has to be cleared here.
    m_aula = 0;
    return true;
}

bool PresencaDaTurma::TrocaData(const QDate &hoje)
{
    if (!Aberta() || !PodeCadastrar())
        return false;
    // The given day is only the suggestion shown in the box; the user's text replaces it.
    QString texto = dataTexto(hoje);
    if (!m_sessao.Mensagens().InputQuery(QStringLiteral("Troca data"),
                                         QStringLiteral("Entre com a data para a qual quer transferir as presenças, "
                                                        "estudos e observações:"),
                                         texto, false))
        return false;
    const QDate nova = dataDigitada(texto.trimmed());
    if (!nova.isValid()) {
        m_mensagens.Mostra(QStringLiteral("Data inválida! A data deve estar no formato \"dd/mm/aaaa\"."));
        return false;
    }
    if (!m_mensagens.Confirma(QStringLiteral("Deseja transportar todas as presenças, estudos e observações  relacionadas ao "
                                             "dia %1 para o dia %2?")
                                  .arg(dataTexto(m_data), dataTexto(nova))))
        return false;
    // The bounds are those of the old day, which the updates search by, while :nova carries the
    // date they write.
    QVariantMap p = DiaInteiro::Limites(m_data, {{QStringLiteral("e"), m_equipe}, {QStringLiteral("nova"), nova}});
    const QString doDia = QStringLiteral(" WHERE CodEquipe = :e AND ") + DiaInteiro::Condicao(QStringLiteral("Data"));
    try {
        JetTransaction transacao(m_db);
        // One lesson record a day: the new day must not hold one already.
        if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM AulasEReunioes") + doDia, DiaInteiro::Limites(nova, p)).toInt() > 0)
            throw DbError(QStringLiteral("Já existe uma aula/reunião cadastrada nesta data: %1.").arg(dataTexto(nova)));
        // The leaders keep their lesson's code, so they move with it.
        for (const char *tabela : {"AulasEReunioes", "PresencaClasse", "TemasEstudados"})
            m_db.Execute(QStringLiteral("UPDATE ") + QLatin1String(tabela) + QStringLiteral(" SET Data = :nova") + doDia, p);
        transacao.Commit();
    } catch (const DbError &e) {
        m_mensagens.Mostra(e.message());
        return false;
    }
    // The new date makes Carrega drop the lesson code, so the next call has to find the moved
    // lesson again, or create one if the day had none.
    Carrega(m_equipe, nova);
    CriaRegistroAulaOuReuniaoOuMostraRegJaCriados();
    return true;
}

int PresencaDaTurma::LocalizaAlunoPresenca(const QString &texto)
{
    if (texto.trimmed().isEmpty()) {
        m_mensagens.Mostra(QStringLiteral("Você precisa colocar algum nome para ser localizado!"));
        return -1;
    }
    if (!Aberta())
        return -1;
    // Matches the start of the name: "Mar" finds both "Marcos" and "Maria", and the name order
    // makes "Marcos" the result.
    QVariantMap p = DiaInteiro::Limites(m_data, {{QStringLiteral("e"), m_equipe}, {QStringLiteral("n"), texto + QLatin1Char('%')}});
    const QVariant pessoa = m_db.Scalar(
        QStringLiteral("SELECT TOP 1 PresencaClasse.CodParticipante FROM PresencaClasse INNER JOIN Participantes ON "
                       "Participantes.Codigo = PresencaClasse.CodParticipante WHERE PresencaClasse.CodEquipe = :e AND "
                       "Participantes.Nome LIKE :n AND ")
            + DiaInteiro::Condicao(QStringLiteral("PresencaClasse.Data")) + QStringLiteral(" ORDER BY Participantes.Nome"),
        p);
    // The person found is turned into an index in the loaded rows. Someone found in the table but
    // not among those rows counts as not found.
    const int linha = pessoa.isNull() ? -1 : LinhaDaPessoa(pessoa.toInt());
    if (linha < 0)
        m_mensagens.Mostra(QStringLiteral("Aluno \"%1\" não encontrado!").arg(texto));
    return linha;
}

int PresencaDaTurma::NumPresencasAlunoNaTurma(int equipe, int pessoa) const
{
    // Counts attendance rows marked present over all dates of the class, not just the loaded day.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM PresencaClasse WHERE Presente = 'S' AND CodEquipe = :e "
                                      "AND CodParticipante = :p"),
                       {{QStringLiteral("e"), equipe}, {QStringLiteral("p"), pessoa}})
        .toInt();
}

// A date counts as a lesson as soon as it has any attendance row; rows of
// one day count once whatever time they carry.
int PresencaDaTurma::contaDias(int equipe, bool comPresenca) const
{
    // DateValue drops the time, so rows at 10/03 08:00, 10/03 19:00 and 17/03 08:00 count as two
    // days. The distinct dates are made in a subquery because Jet has no Count(DISTINCT ...).
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT DateValue(Data) FROM PresencaClasse "
                                      "WHERE CodEquipe = :e%1)")
                           .arg(comPresenca ? QStringLiteral(" AND Presente = 'S'") : QString()),
                       {{QStringLiteral("e"), equipe}})
        .toInt();
}

int PresencaDaTurma::NumAulasTurma(int equipe) const
{
    // With three dates registered, one of them with everybody absent, this gives 3 and
    // NumAulasComPresenca gives 2.
    return contaDias(equipe, false);
}

int PresencaDaTurma::NumAulasComPresenca(int equipe) const
{
    return contaDias(equipe, true);
}
