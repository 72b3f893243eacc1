/*
 * Keeps the list of saved queries and runs selections typed by the user. Saved queries are read
 * and written through the session's connection, while the user's text runs on a separate read-only
 * one. Executa first passes the text through Recusa, which checks its words against the user's
 * permissions and, on acceptance, hands the protected columns to the read-only connection; only
 * then does the query run. Editing moves from Novo or Altera to Salva or Cancela, and each reload
 * of the list is followed by a new choice of the current query.
 */
#include "mainwindow/savedsql/dtmConsultaSQL.h"

#include "core/db/DbError.h"
#include "core/db/JetLexer.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "core/services/OperacaoEmAndamento.h"

#include <QLocale>
#include <QSet>

#include <sqlite3.h>

namespace {

const QString kCaptionSalva = QStringLiteral("Salvando consulta");
const QString kSemNome = QStringLiteral("A consulta precisa ter um nome para ser salva!");
const QString kPermissaoFinanceiro = QStringLiteral("Financeiro - Acessar módulo para consulta");

// Words of statements that change, attach or write a file: a selection only
// may run. The last four are refused by the read-only connection anyway;
// naming them here gives the user the reason in the same words.
const QStringList &comandosProibidos()
{
    static const QStringList words = {"Update", "Alter",  "Insert", "Drop",  "Delete",
                                      "Create", "Attach", "Detach", "Pragma", "Vacuum"};
    return words;
}

const QStringList &textosDoFinanceiro()
{
    // The spaces around Movimento are part of the match: the bare word would also be found inside
    // longer names. "FROM Movimento" matches the first form and "Movimento m" the second.
    static const QStringList words = {
        " Movimento", "Movimento ", "BI_CentrosDeCusto", "BI_Contribuicoes", "BI_Movimento", "BI_PlanejadoAux",
        "BI_PlanXReal", "BI_RealizadoAux", "Cenarios", "CentroDeCusto", "ChequesDepositados", "Competencia",
        "ContaBancaria", "ContaPorCentroDeCusto", "ContasAPagarEReceber", "Estorno", "FormasPagto", "Lotes",
        "Parcelas", "PlanejamentoMensal", "PlanejamentoPeriodo", "PlanoDeContas", "PlanXReal",
        "TransfOrcamentaria", "TransferenciasEntreCentrosDeCusto"};
    return words;
}

// The finance tables among them (the other words are parts of their names).
const QStringList &tabelasDoFinanceiro()
{
    // Entries with a space are search patterns rather than table names, so they are left out and
    // Movimento is added by hand. Built on the first call and kept.
    static const QStringList tables = [] {
        QStringList names{QStringLiteral("Movimento")};
        for (const QString &word : textosDoFinanceiro())
            if (!word.contains(QLatin1Char(' ')))
                names << word;
        return names;
    }();
    return tables;
}

// The statement as the database reads it: texts and comments hold no
// command and no name, so a search for "%update%" is a search.
struct Instrucao
{
    QSet<QString> palavras;  // upper case
    QString nomes;           // everything but texts and comments, upper case
};

Instrucao instrucaoDe(const QString &sql)
{
    Instrucao instrucao;
    for (const JetToken &token : JetLexer::tokenize(sql)) {
        if (token.type == JetToken::Type::String || token.type == JetToken::Type::Comment) {
            // A space stands in for the skipped token so that the names on either side of a
            // comment do not run together into one.
            instrucao.nomes += QLatin1Char(' ');
            continue;
        }
        // Commands are matched as whole words, so a column called UpdateCount does not count as
        // Update.
        if (token.type == JetToken::Type::Word)
            instrucao.palavras.insert(token.text.toUpper());
        instrucao.nomes += token.text.toUpper();
    }
    return instrucao;
}

bool usaFinanceiro(const QString &upper)
{
    // Covers the table name alone on its line, where no space adjoins it and the patterns below
    // would miss it, as in "FROM", line break, "Movimento", line break.
    for (const QString &line : upper.split(QLatin1Char('\n')))
        if (line.trimmed() == QLatin1String("MOVIMENTO"))
            return true;
    for (const QString &word : textosDoFinanceiro())
        if (upper.contains(word.toUpper()))
            return true;
    return false;
}

} // namespace

TdmConsultaSQL::TdmConsultaSQL(TSessao &sessao, MessageService &messages) : m_sessao(sessao), m_messages(messages)
{
    m_leitura.Open(m_sessao.Conexao().path(), JetConnection::Mode::ReadOnly);
    // One row beyond the display limit is let through, so that a result that was cut can be told
    // from one that fits exactly.
    m_leitura.SetRowLimit(kLimiteDeRegistros + 1);
    // Caps the size in bytes of a single text, blob or row, which the row limit does not bound.
    sqlite3_limit(m_leitura.handle(), SQLITE_LIMIT_LENGTH, kMaiorValor);
    carrega();
    Escolhe(0);
}

// ------------------------------------------------------------ saved queries

const TdmConsultaSQL::Consulta *TdmConsultaSQL::Atual() const
{
    // The pointer leads into m_consultas and is lost when carrega() clears the list; copy what is
    // needed before a reload.
    return m_atual >= 0 && m_atual < m_consultas.size() ? &m_consultas.at(m_atual) : nullptr;
}

void TdmConsultaSQL::Escolhe(int index)
{
    // An index outside the list, including 0 on an empty list, becomes -1, for which Atual() gives
    // null. The name is remembered so that Salva can tell an overwrite from a save under a new
    // name.
    m_atual = index >= 0 && index < m_consultas.size() ? index : -1;
    m_nomeLembrado = Atual() ? Atual()->nome : QString();
}

void TdmConsultaSQL::carrega()
{
    // Leaves m_atual as it was, though it may now point at another query, so callers follow this
    // with Escolhe.
    m_consultas.clear();
    const JetRecordset rows = m_sessao.Conexao().Query(
        QStringLiteral("SELECT Codigo, Nome, TextoSQL FROM ConsultasSQL ORDER BY Nome"));
    for (int r = 0; r < rows.RecordCount(); ++r)
        m_consultas.append({rows.value(r, 0).toInt(), rows.value(r, 1).toString(), rows.value(r, 2).toString()});
}

void TdmConsultaSQL::recarrega(int codigoAtual)
{
    carrega();
    // The list is sorted by name, so a saved query can land at any position and is found again by
    // its code. If the code is gone, nothing stays selected.
    int found = -1;
    for (int i = 0; i < m_consultas.size(); ++i)
        if (m_consultas.at(i).codigo == codigoAtual)
            found = i;
    Escolhe(found);
}

void TdmConsultaSQL::Novo()
{
    m_edicao = Edicao::Inclusao;
}

void TdmConsultaSQL::Altera()
{
    // Without a selected query there is nothing to change, and the editing state stays as it was.
    if (Atual())
        m_edicao = Edicao::Alteracao;
}

void TdmConsultaSQL::Cancela()
{
    m_edicao = Edicao::Navegando;
    Escolhe(m_atual);
}

bool TdmConsultaSQL::Salva(const QString &texto)
{
    // A change offers the current name, so confirming it unaltered leads to the overwrite
    // question; a new query starts with an empty name. Giving up at any prompt returns false with
    // the editing state kept, so the user can go on editing.
    QString nome = m_edicao == Edicao::Alteracao && Atual() ? Atual()->nome : QString();
    if (!m_messages.InputQuery(kCaptionSalva, QStringLiteral("Entre com o nome da consulta:"), nome))
        return false;
    if (nome.trimmed().isEmpty()) {
        m_messages.ShowMessage(kSemNome);
        return false;
    }
    JetConnection &db = m_sessao.Conexao();
    int codigo = 0;
    // The comparison is exact: changing "Membros" to "membros" or "Membros 2" takes the insert
    // branch.
    if (m_edicao == Edicao::Alteracao && Atual() && nome == m_nomeLembrado) {
        if (m_messages.MessageDlg(QStringLiteral("Caso salve esta consulta com o mesmo nome anterior, seu conteúdo será "
                                                 "sobrescrito. Você deseja sobrescrever a consulta \"%1\"?")
                                      .arg(nome),
                                  MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
            != MessageService::mrYes)
            return false;
        // Copied now because recarrega() below replaces the list that Atual() points into.
        codigo = Atual()->codigo;
        db.Execute(QStringLiteral("UPDATE ConsultasSQL SET TextoSQL = :texto WHERE Codigo = :codigo"),
                   {{QStringLiteral("texto"), texto}, {QStringLiteral("codigo"), codigo}});
    } else {
        // A new query, or a changed one saved under a new name: the old one stays.
        db.Execute(QStringLiteral("INSERT INTO ConsultasSQL (Nome, TextoSQL) VALUES (:nome, :texto)"),
                   {{QStringLiteral("nome"), nome}, {QStringLiteral("texto"), texto}});
        codigo = int(db.LastInsertCode());
    }
    m_edicao = Edicao::Navegando;
    recarrega(codigo);
    return true;
}

bool TdmConsultaSQL::Exclui()
{
    // The selection is tested first, so with none the user is not asked and Atual() is not
    // dereferenced below.
    if (!Atual()
        || m_messages.MessageDlg(QStringLiteral("Confirma a exclusão da instrução selecionada?"),
                                 MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
               != MessageService::mrYes)
        return false;
    m_sessao.Conexao().Execute(QStringLiteral("DELETE FROM ConsultasSQL WHERE Codigo = :codigo"),
                               {{QStringLiteral("codigo"), Atual()->codigo}});
    carrega();
    // Selects the last query left: with three before the deletion, index 1. When the list is now
    // empty the index is -1, which means none.
    Escolhe(int(m_consultas.size()) - 1);
    return true;
}

bool TdmConsultaSQL::PodeFechar()
{
    if (!EmEdicao())
        return true;
    // Declining keeps the window open with the edit intact; accepting drops the edit before
    // closing is allowed.
    if (!ConfirmaFecharComOperacaoEmAndamento(m_messages))
        return false;
    Cancela();
    return true;
}

void TdmConsultaSQL::SalvaSQLDaLista(const QString &statement)
{
    QString nome;
    if (!m_messages.InputQuery(kCaptionSalva, QStringLiteral("Entre com o nome da consulta: "), nome))
        return;
    if (nome.trimmed().isEmpty()) {
        m_messages.ShowMessage(kSemNome);
        return;
    }
    JetConnection &db = m_sessao.Conexao();
    // Unlike Salva, this path does not overwrite: a name already in use ends the save with a
    // message.
    if (db.Scalar(QStringLiteral("SELECT Count(*) FROM ConsultasSQL WHERE Nome = :nome"), {{QStringLiteral("nome"), nome}})
            .toInt()
        > 0) {
        m_messages.ShowMessage(QStringLiteral("Já existe uma consulta com este nome!"));
        return;
    }
    db.Execute(QStringLiteral("INSERT INTO ConsultasSQL (Nome, TextoSQL) VALUES (:nome, :texto)"),
               {{QStringLiteral("nome"), nome}, {QStringLiteral("texto"), statement}});
    // Reloads the list and makes the query just inserted the current one.
    recarrega(int(db.LastInsertCode()));
}

// ------------------------------------------------------------------ running

QString TdmConsultaSQL::Recusa(const QString &sql)
{
    // An empty return means the statement may run; otherwise the text is the message for the user.
    // Text that the lexer cannot split is refused here, before any check relies on its tokens.
    Instrucao instrucao;
    try {
        instrucao = instrucaoDe(sql);
    } catch (const DbError &error) {
        return MensagemDeErro(error.message());
    }
    const QString &upper = instrucao.nomes;
    for (const QString &word : comandosProibidos())
        if (instrucao.palavras.contains(word.toUpper()))
            return QStringLiteral("Você não pode utilizar nenhuma instrução contendo o comando \"%1\"! Você só pode "
                                  "executar instruções de seleção de registros!")
                .arg(word);
    // From here on the search is for parts of names, not whole words, so a longer name containing
    // ANOTACOES is refused as well. Texts and comments were already left out.
    if (upper.contains(QLatin1String("ANOTACOES")))
        return QStringLiteral("Você não pode utilizar nenhuma instrução contendo o campo \"Anotacoes\"!");
    TPermissoes &permissoes = m_sessao.Permissoes();
    if (upper.contains(QLatin1String("TESTEMUNHO")) && !permissoes.PossuiPermissao(QStringLiteral("Pessoas - Visualizar testemunho")))
        return QStringLiteral("Você não pode acessar o campo \"Testemunho\"!! Caso necessite, requisite esta permissão ao "
                              "administrador do sistema.");
    if (upper.contains(QLatin1String("NECORACAO"))
        && !permissoes.PossuiPermissao(QStringLiteral("Pessoas - Visualizar necessidades de oração")))
        return QStringLiteral("Você não pode acessar o campo \"Necessidades de Oração\"! Caso necessite, requisite esta "
                              "permissão ao administrador do sistema.");
    if (usaFinanceiro(upper)) {
        // Permissions are read again before the finance check, so a right granted or withdrawn
        // during the session counts at once. The protected columns computed below then use the
        // same fresh state.
        permissoes.Recarrega();
        if (!permissoes.PossuiPermissao(kPermissaoFinanceiro))
            return QStringLiteral("Você não pode acessar informações do módulo financeiro! Caso necessite, requisite "
                                  "esta permissão ao administrador do sistema.");
    }
    // The authorizer holds whatever the text does not name (a "SELECT *").
    m_leitura.SetProtectedColumns(camposProtegidos());
    return QString();
}

QStringList TdmConsultaSQL::camposDasTabelas(const QStringList &tables) const
{
    QStringList fields;
    // Goes by the tables the database really has and takes their spelling from there; a listed
    // table that does not exist adds nothing. Entries have the form "Participantes.Testemunho".
    for (const QString &table : m_leitura.TableNames()) {
        if (!tables.contains(table, Qt::CaseInsensitive))
            continue;
        for (const QString &field : m_leitura.FieldNames(table))
            fields << table + QLatin1Char('.') + field;
    }
    return fields;
}

QStringList TdmConsultaSQL::camposProtegidos()
{
    // The first group is protected whatever the user's permissions; the rest is added for each
    // permission missing. The list is rebuilt for each accepted statement, so it follows
    // permission changes.
    QStringList fields = camposDasTabelas({QStringLiteral("Anotacoes")});
    fields << QStringLiteral("Participantes.Anotacoes") << QStringLiteral("Usuarios.Senha")
           << QStringLiteral("Usuarios.SMTP") << QStringLiteral("Usuarios.Login")
           << QStringLiteral("Usuarios.Autentica") << QStringLiteral("Usuarios.EMail");
    TPermissoes &permissoes = m_sessao.Permissoes();
    if (!permissoes.PossuiPermissao(QStringLiteral("Pessoas - Visualizar testemunho")))
        fields << QStringLiteral("Participantes.Testemunho");
    if (!permissoes.PossuiPermissao(QStringLiteral("Pessoas - Visualizar necessidades de oração")))
        fields << QStringLiteral("Participantes.NecOracao");
    if (!permissoes.PossuiPermissao(kPermissaoFinanceiro))
        fields << camposDasTabelas(tabelasDoFinanceiro());
    return fields;
}

JetRecordset TdmConsultaSQL::ConsultaSomenteLeitura(const QString &sql)
{
    // Cleared at the start so that an earlier cancellation does not make a later failure read as
    // cancelled.
    m_interrompida = false;
    try {
        return m_leitura.Query(sql);
    } catch (const DbError &) {
        // Passed on unchanged: without this clause the catch-all below would replace the
        // database's reason with a general message. The other failures become DbError, the one
        // type Executa handles.
        throw;
    } catch (const std::bad_alloc &) {
        throw DbError(QStringLiteral("Não há memória suficiente para o resultado desta consulta."));
    } catch (...) {
        throw DbError(QStringLiteral("Não foi possível executar a consulta."));
    }
}

void TdmConsultaSQL::Interrompe()
{
    // Set before the interrupt, so that the error it causes already finds the flag when Executa
    // chooses its message.
    m_interrompida = true;
    m_leitura.Interrupt();
}

QString TdmConsultaSQL::MensagemDeErro(const QString &reason)
{
    // With no reason given, the headline stands alone, without a trailing line break.
    return QStringLiteral("Consulta inválida!") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason);
}

bool TdmConsultaSQL::Executa(const QString &sql)
{
    const QString refusal = Recusa(sql);
    if (!refusal.isEmpty()) {
        m_messages.ShowMessage(refusal);
        return false;
    }
    try {
        // Assigned only when the query succeeds; after a refusal or an error the previous result
        // remains.
        m_resultado = ConsultaSomenteLeitura(sql);
    } catch (const DbError &error) {
        m_messages.ShowMessage(m_interrompida ? QStringLiteral("A consulta foi cancelada.")
                                              : MensagemDeErro(error.message()));
        return false;
    }
    return true;
}

int TdmConsultaSQL::RegistrosNoResultado() const
{
    // Drops the extra row fetched to detect a cut: a result of limit + 1 rows counts as the limit.
    return qMin(m_resultado.RecordCount(), kLimiteDeRegistros);
}

QString TdmConsultaSQL::TextoDoStatus() const
{
    QString text = QStringLiteral("%1 registro(s) encontrado(s).").arg(RegistrosNoResultado());
    if (ResultadoCortado())
        text += QStringLiteral(" Somente os primeiros %1 são mostrados.")
                    .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(kLimiteDeRegistros));
    return text;
}
