/*
 * Puts a batch of chosen people into a team, with extra admission tests when the team is a class
 * (type "U"). Inclui first settles everything that needs the user: the size limit, the offer to
 * record history, unmet requirements with their justification, and the history entry. Each
 * accepted person becomes a Pendente that carries these answers. Only then does grava open a
 * transaction and write the members, history entries and justifications together. The facts about
 * team and students are read once per batch and handed down, not queried again for each test.
 */
#include "teams/InclusaoNaEquipe.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

#include <QSet>

#include <exception>

namespace {

const int kLimiteJustificativa = 100;

bool sim(const QVariant &v)
{
    return v.toString() == QLatin1String("S");
}

// The last reason line ends the sentence.
QString fechaUltima(QStringList motivos)
{
    // The list must not be empty, since last() needs an element. The final character is
    // overwritten, not added to: a reason ending in "turma;" becomes "turma.". The list is taken
    // by value, so the caller's reasons keep their semicolons.
    QString &ultima = motivos.last();
    if (!ultima.isEmpty())
        ultima[ultima.size() - 1] = QLatin1Char('.');
    return motivos.join(QLatin1Char('\n'));
}

} // namespace

// admiteAluno hands this exact text to the permission check, so changing it changes which
// permission is asked for.
const QString InclusaoNaEquipe::kAprovaSemPreRequisitos =
    QStringLiteral("Treinamentos - Aprovar inclusão de alunos sem pré-requisitos");

InclusaoNaEquipe::InclusaoNaEquipe(TSessao &sessao, HistoricoDeEquipes *historico)
    : m_sessao(sessao), m_db(sessao.Conexao()), m_messages(sessao.Mensagens()), m_historico(historico),
      m_testes(sessao)
{
}

bool InclusaoNaEquipe::perguntaSim(const QString &texto)
{
    return m_messages.MessageDlg(texto, MessageService::DlgType::Confirmation,
                                 MessageService::mbYes | MessageService::mbNo)
           == MessageService::mrYes;
}

InclusaoNaEquipe::Equipe InclusaoNaEquipe::leEquipe(int equipe) const
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Nome, TipoEquipe, PreRequisitosNumMax, PreRequisitosNumMaxNum FROM Equipes WHERE Codigo = :e"),
        {{QStringLiteral("e"), equipe}});
    if (rs.IsEmpty())
        return {};
    return {rs.text(0, 0), rs.text(0, 1), sim(rs.value(0, 2)), rs.value(0, 3).toInt()};
}

// The team's (person, function) pairs, 0 standing for no function (the
// column empty or 0), read once for the whole batch.
QSet<QPair<int, int>> InclusaoNaEquipe::membros(int equipe) const
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT CodParticipante, CodFuncao FROM EquipesXParticipantes "
                                                      "WHERE CodEquipe = :e"),
                                       {{QStringLiteral("e"), equipe}});
    QSet<QPair<int, int>> pares;
    // A null, 0 or negative function is stored in the set as 0. Inclui builds its keys the same
    // way, and the two must stay alike or existing members would not be recognised.
    for (int r = 0; r < rs.RecordCount(); ++r)
        pares.insert({rs.value(r, 0).toInt(), qMax(rs.value(r, 1).toInt(), 0)});
    return pares;
}

// The class's requirement columns, read once and kept as values; empty when the class has no row.
QVector<QVariant> InclusaoNaEquipe::leRequisitos(int turma) const
{
    // The other methods address these columns by position, from 0 for PreRequisitosBatizado to 9
    // for PreRequisitosEquipe. Reordering the SELECT would silently pair tests with the wrong
    // requirement; a new column belongs at the end.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT PreRequisitosBatizado, PreRequisitosSerMembro, PreRequisitosMembroHaMaisDe, "
                       "PreRequisitosSexo, PreRequisitosEquipeFilha, PreRequisitosBatizadoTempo, PreRequisitosMembroTempo, "
                       "PreRequisitosEstCivil, PreRequisitosFaixaEtaria, PreRequisitosEquipe FROM Equipes WHERE Codigo = :t"),
        {{QStringLiteral("t"), turma}});
    return rs.IsEmpty() ? QVector<QVariant>() : rs.row(0);
}

// The person's columns the class's requirements read.
int InclusaoNaEquipe::colunasPedidas(const QVector<QVariant> &requisitos)
{
    if (requisitos.isEmpty())
        return 0;
    // Builds a bit mask from positions 7 (civil status), 8 (age group) and 1 (being a member). A
    // class that asks only for an age group yields Nascimento alone, and one with none of the
    // three yields 0.
    return (requisitos.at(7).toInt() != 0 ? FichasDeAdmissao::EstadoCivil : 0)
           | (requisitos.at(8).toInt() != 0 ? FichasDeAdmissao::Nascimento : 0)
           | (sim(requisitos.at(1)) ? FichasDeAdmissao::Vinculo : 0);
}

// The name as the person's row has it now, for the messages about her.
QString InclusaoNaEquipe::nomeDe(const Escolhido &e) const
{
    const QVariant nome =
        m_db.Scalar(QStringLiteral("SELECT Nome FROM Participantes WHERE Codigo = :p"), {{QStringLiteral("p"), e.pessoa}});
    // Falls back to the name that came with the choice when the query gives no value.
    return nome.isValid() ? nome.toString() : e.nomePessoa;
}

QStringList InclusaoNaEquipe::MotivosDeRecusa(int turma, int pessoa) const
{
    // The single-person form loads the facts for just this person and without a column mask, then
    // shares the tests with the batch.
    const FichasDeAdmissao fichas(m_db, turma, {pessoa});
    return motivosDeRecusa(leRequisitos(turma), fichas, fichas.De(pessoa));
}

QStringList InclusaoNaEquipe::motivosDeRecusa(const QVector<QVariant> &r, const FichasDeAdmissao &fichas,
                                              const FichasDeAdmissao::Ficha &ficha) const
{
    // A class without a row gives no reasons at all; even the tests that otherwise run
    // unconditionally are skipped.
    if (r.isEmpty())
        return {};
    const auto num = [&](int c) { return r.at(c).toInt(); };

    QStringList motivos;
    // Runs one test with a fresh line and keeps that line only when the test fails. The tests do
    // not stop at the first failure, so the user sees all the reasons in one question, in the
    // order of the calls below.
    const auto testa = [&](auto &&teste) {
        QString linha;
        if (!teste(linha))
            motivos << linha;
    };
    // 0 means that the class does not ask for a civil status. If it does, a person with none
    // recorded is refused with a reason of her own, because the requirement cannot be judged.
    if (num(7) != 0)
        testa([&](QString &m) {
            const int estadoCivil = ficha.estadoCivil();
            if (estadoCivil != 0)
                return m_testes.TestaEstadoCivil(estadoCivil, num(7), m);
            m = QStringLiteral("  -  Não possui estado civil cadastrado não podendo-se determinar se está de acordo com "
                               "os pré-requisitos da turma;");
            return false;
        });
    if (num(8) != 0)
        testa([&](QString &m) {
            // An absent or unreadable birth date is a failure too, and the age test is then not
            // called.
            if (StoredDate::dateOf(ficha.nascimento()).isValid())
                return m_testes.TestaFaixaEtaria(fichas, ficha, num(8), m);
            m = QStringLiteral("  -  Não possui data de nascimento cadastrada não podendo-se determinar a faixa etária;");
            return false;
        });
    if (num(9) != 0)
        testa([&](QString &m) { return m_testes.TestaEstaEmEquipe(fichas, ficha, num(9), m, sim(r.at(4))); });
    if (sim(r.at(0)))
        testa([&](QString &m) { return m_testes.TestaTempoBatismo(fichas, ficha, num(5), m); });
    if (sim(r.at(1)))
        testa([&](QString &m) { return m_testes.TestaEMembro(ficha, m); });
    // Called without a condition here, unlike its neighbours: the required sex is passed on as
    // text, even when empty, and the test itself decides. The test of prerequisite classes below
    // is unconditional as well.
    testa([&](QString &m) { return m_testes.TestaSexo(ficha, r.at(3).toString(), m); });
    if (sim(r.at(2)))
        testa([&](QString &m) { return m_testes.TestaTempoMembro(ficha, num(6), m); });
    testa([&](QString &m) { return m_testes.PossuiClassesPreRequisito(fichas, ficha, m); });
    return motivos;
}

bool InclusaoNaEquipe::pedeJustificativa(QString &justificativa)
{
    for (;;) {
        // Declared inside the loop, so each new attempt starts with an empty text.
        QString texto;
        // Cancelling the prompt leaves the person out rather than trapping the user in it.
        if (!m_messages.InputQuery(QStringLiteral("QUORVELLE 3.0"), QStringLiteral("Entre com a justificativa da inclusão:"),
                                   texto))
            return false;
        texto = texto.trimmed();
        // The length is measured after trimming: exactly 100 characters pass, 101 bring the
        // message and another prompt. A blank answer simply asks again, so on true the
        // justification is never empty, which grava relies on to tell an override from a normal
        // admission.
        if (texto.size() > kLimiteJustificativa) {
            m_messages.ShowMessage(
                QStringLiteral("A justificativa deve ter no máximo %1 caracteres!").arg(kLimiteJustificativa));
            continue;
        }
        if (!texto.isEmpty()) {
            justificativa = texto;
            return true;
        }
    }
}

// Decides on one student, from the hardest obstacle to the softest. A recorded death refuses
// outright; unmet requirements can be overridden, but only if the user agrees, has the permission
// for this class and enters a justification. Only that last path fills in p, with the reasons and
// the justification; someone who meets every requirement leaves it untouched.
bool InclusaoNaEquipe::admiteAluno(int turma, const Admissao &admissao, const Escolhido &e, Pendente &p)
{
    const FichasDeAdmissao::Ficha &ficha = admissao.fichas.De(e.pessoa);
    const QDate falecimento = StoredDate::dateOf(ficha.falecimento());
    if (falecimento.isValid()) {
        m_messages.ShowMessage(nomeDe(e) + QStringLiteral(" faleceu em ") + falecimento.toString(QStringLiteral("dd/MM/yyyy"))
                               + QStringLiteral("! Desta forma, você não poderá cadastrá-lo nesta turma. Caso deseje, "
                                                "poderá cadastrar em seu histórico sua participação nesta turma incluindo "
                                                "suas datas de início e saída da turma."));
        return false;
    }
    const QStringList motivos = motivosDeRecusa(admissao.requisitos, admissao.fichas, ficha);
    // Returning here keeps fechaUltima from receiving an empty list.
    if (motivos.isEmpty())
        return true;
    const QString linhas = fechaUltima(motivos);
    if (!perguntaSim(nomeDe(e) + QStringLiteral(" não preenche os seguintes pré-requisitos para participar da turma:\n\n") + linhas
                     + QStringLiteral("\n\nDeseja cadastrar uma justificativa e incluir na turma assim mesmo?")))
        return false;
    if (!m_sessao.Permissoes().PodeAcessarProcessoHierarquico(kAprovaSemPreRequisitos, turma))
        return false;
    if (!pedeJustificativa(p.justificativa))
        return false;
    p.motivos = linhas;
    return true;
}

bool InclusaoNaEquipe::Inclui(int equipe, const QVector<Escolhido> &escolhidos, bool incluiQualificacao,
                              bool incluirNoHistorico, int *incluidos)
{
    // Stays 0 on each early return and on a failed write.
    if (incluidos)
        *incluidos = 0;
    const Equipe eq = leEquipe(equipe);
    const bool turma = eq.tipo == QLatin1String("U");
    // The limit is tested with everyone chosen, before repeats and refusals are sifted out, and a
    // refusal ends the whole batch. atuais is filled by the test for use in the message.
    if (turma && eq.limitaAlunos) {
        int atuais = 0;
        if (!m_testes.TestaNumMaxAlunos(equipe, int(escolhidos.size()), atuais, eq.maxAlunos)) {
            m_messages.ShowMessage(QStringLiteral("A quantidade de pessoas escolhidas (%1) é incompatível com o número máximo "
                                                  "de alunos na turma (%2) pois a mesma já possui %3 alunos matriculados! "
                                                  "Retire algum aluno ou modifique o nº máximo de alunos na turma.")
                                       .arg(escolhidos.size())
                                       .arg(eq.maxAlunos)
                                       .arg(atuais));
            return false;
        }
    }
    // Asked once for the batch, and only when a history object was given. comHistorico can
    // therefore be true only with a non-null m_historico, which the loop below depends on.
    bool comHistorico = false;
    if (incluirNoHistorico && m_historico)
        comHistorico = perguntaSim(
            (incluiQualificacao
                 ? QStringLiteral("Deseja incluir no histórico da(s) pessoa(s) selecionada(s) o seu início nas funções escolhida(s) para \"")
                 : QStringLiteral("Deseja incluir no histórico da(s) pessoa(s) selecionada(s) o seu início em \""))
            + eq.nome + QStringLiteral("\"?"));

    // The students' facts, read once for the whole batch.
    std::optional<Admissao> admissao;
    // Left empty for ordinary teams and when functions are being added (incluiQualificacao); the
    // loop then skips admiteAluno entirely.
    if (turma && !incluiQualificacao) {
        QVector<int> pessoas;
        for (const Escolhido &e : escolhidos)
            pessoas << e.pessoa;
        QVector<QVariant> requisitos = leRequisitos(equipe);
        // Must be computed before the next statement moves requisitos away.
        const int colunas = colunasPedidas(requisitos);
        admissao.emplace(Admissao{std::move(requisitos), FichasDeAdmissao(m_db, equipe, pessoas, colunas)});
    }
    QVector<Pendente> pendentes;
    // What the team has, and what this batch already took.
    QSet<QPair<int, int>> vistos = membros(equipe);
    for (const Escolhido &e : escolhidos) {
        // The pair decides what a repeat is: person 12 with functions 0 and 3 gives two entries,
        // while functions 0 and -1 give the same key.
        const QPair<int, int> chave{e.pessoa, qMax(e.funcao, 0)};
        if (vistos.contains(chave))
            continue;
        // Recorded before the questions, so a person who is refused is not asked about again if
        // the same pair occurs later in the batch.
        vistos.insert(chave);
        Pendente p{e, std::nullopt, QString(), QString()};
        if (admissao && !admiteAluno(equipe, *admissao, e, p))
            continue;
        if (comHistorico) {
            p.historico = m_historico->Escolhe(e.nomePessoa, eq.tipo, true, incluiQualificacao, eq.nome,
                                               e.funcao > 0 ? e.nomeFuncao : QString());
            // Cancelling the history dialog does not settle the inclusion. Yes to this question
            // drops the person; any other answer keeps her in the batch without a history entry.
            if (!p.historico && perguntaSim(QStringLiteral("Deseja cancelar também a inclusão em \"") + eq.nome
                                            + QStringLiteral("\"?")))
                continue;
        }
        pendentes.append(p);
    }
    try {
        // All the dialogs are finished by now, so no transaction stays open while the user thinks.
        // With nobody left, grava commits an empty transaction and the result is true with 0
        // included.
        grava(equipe, pendentes);
    } catch (const std::exception &erro) {
        m_messages.ShowMessage(QString::fromStdString(erro.what()));
        return false;
    }
    if (incluidos)
        *incluidos = int(pendentes.size());
    return true;
}

void InclusaoNaEquipe::grava(int equipe, const QVector<Pendente> &pendentes)
{
    // One transaction spans the whole batch, and an exception from any statement leaves before
    // Commit. A history entry or justification is thus not kept without its membership.
    JetTransaction transacao(m_db);
    // Taken once, so all justifications of the batch carry the same day, without a time.
    const QString hoje = StoredDate::text(StoredDate::wallClock(m_sessao.DataHoraSistema()).date());
    for (const Pendente &p : pendentes) {
        const Escolhido &e = p.escolhido;
        if (p.historico)
            m_historico->Inclui(e.pessoa, *p.historico);
        // A function of 0 or below is written as null, which membros reads back as 0.
        m_db.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodParticipante, CodEquipe, CodFuncao, Nota) "
                                    "VALUES (:p, :e, :f, Null)"),
                     {{QStringLiteral("p"), e.pessoa},
                      {QStringLiteral("e"), equipe},
                      {QStringLiteral("f"), e.funcao > 0 ? QVariant(e.funcao) : QVariant()}});
        // Filled only when admiteAluno let the person in despite unmet requirements, so this
        // records who approved it, the day, the reasons shown and the justification given.
        if (!p.justificativa.isEmpty())
            m_db.Execute(QStringLiteral("INSERT INTO InclusoesConfirmadas (CodUsuario, Data, Motivos, CodPessoa, Turma, "
                                        "Justificativa) VALUES (:u, :d, :m, :p, :t, :j)"),
                         {{QStringLiteral("u"), m_sessao.CodigoUsuarioLogado()},
                          {QStringLiteral("d"), hoje},
                          {QStringLiteral("m"), p.motivos},
                          {QStringLiteral("p"), e.pessoa},
                          {QStringLiteral("t"), equipe},
                          {QStringLiteral("j"), p.justificativa}});
    }
    transacao.Commit();
}
