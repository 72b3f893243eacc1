/*
 * Holds the task list, the selected row and the open task, and carries a task through browsing,
 * inserting and changing. LeTarefas fills the list and Abre reads the selected task; Nova or
 * Altera starts an edit, SetCampo changes the copy in m_tarefa, and Grava or Cancela ends it.
 * Altera keeps a second copy in m_gravada, against which changes and conflicts with other users
 * are judged. What a user may edit depends on being the task's manager or executor, and the mudou
 * signal tells the views to refresh.
 */
#include "events/tasks/dtmProjetos.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/db/KeyCounter.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "events/RegistroDeTabela.h"
#include "events/tasks/ProgressoTarefa.h"

namespace {

// Ends at WHERE so that LeTarefas can add the condition and the order. The code must stay in
// column 0, where the rest of the class reads it, and the left join keeps tasks whose type is not
// found.
const QString kListaTarefas = QStringLiteral(
    "SELECT Tarefas.Codigo, Tarefas.Nome, Tarefas.Status, Tarefas.InicioPrevisto, Tarefas.FimPrevisto, "
    "Tarefas.Prioridade, TiposTarefa.Nome AS NomeTipo FROM Tarefas LEFT JOIN TiposTarefa ON "
    "TiposTarefa.Codigo = Tarefas.TipoTarefa WHERE ");

// The grid's columns in order, by what each sorts on.
const QStringList kOrdens = {QStringLiteral("Tarefas.Nome"),          QStringLiteral("Tarefas.Status"),
                             QStringLiteral("Tarefas.InicioPrevisto"), QStringLiteral("Tarefas.FimPrevisto"),
                             QStringLiteral("Tarefas.Prioridade"),    QStringLiteral("TiposTarefa.Nome")};

// What the manager answers for, and what the executor reports.
const QStringList kCamposDoGestor = {QStringLiteral("Nome"),          QStringLiteral("TipoTarefa"),
                                     QStringLiteral("InicioPrevisto"), QStringLiteral("FimPrevisto"),
                                     QStringLiteral("CodExecutor"),    QStringLiteral("Prioridade"),
                                     QStringLiteral("Detalhamento"),   QStringLiteral("ComentGestor"),
                                     QStringLiteral("Gestor"),         QStringLiteral("Status")};
// Status is in both lists, so either side may change it.
const QStringList kCamposDoExecutor = {QStringLiteral("ComentExecutor"), QStringLiteral("PercentConclusao"),
                                       QStringLiteral("Status")};

// These are held as plain dates in m_tarefa and turned into their stored form just before writing.
const QStringList kDatas = {QStringLiteral("InicioPrevisto"), QStringLiteral("FimPrevisto"),
                            QStringLiteral("InicioEfetivo"), QStringLiteral("FimEfetivo")};

QVariant dataGravada(const QVariant &v)
{
    const QDate d = StoredDate::dateOf(v);
    return d.isValid() ? QVariant(StoredDate::wallClock(d)) : QVariant();
}

QString textoDe(const QVariant &v)
{
    return v.toString().trimmed();
}

// A box may hand back "5" where the row held 5: compared as text.
QString comparavel(const QVariant &v)
{
    // Null and empty text compare equal, so clearing a field that was already null is not a
    // change.
    return v.isNull() ? QString() : v.toString();
}

} // namespace

TdmProjetos::TdmProjetos(TSessao &sessao, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_ordem(kOrdens.first())
{
}

// Reads the list again under the current parent, filter and order. With a parent of type E or P it
// lists that parent's tasks; otherwise it lists those the logged-in user manages or executes.
void TdmProjetos::LeTarefas()
{
    QVariantMap p;
    QString onde;
    if (m_tipoEntPai == QLatin1String("E") || m_tipoEntPai == QLatin1String("P")) {
        onde = QStringLiteral("Tarefas.CodEntidadePai = :pai AND Tarefas.TipoEntidadePai = :tipo");
        p.insert(QStringLiteral("pai"), m_codEntPai);
        p.insert(QStringLiteral("tipo"), m_tipoEntPai);
    } else {
        onde = QStringLiteral("(Tarefas.CodExecutor = :usuario OR Tarefas.Gestor = :usuario)");
        p.insert(QStringLiteral("usuario"), m_sessao.CodigoUsuarioLogado());
    }
    if (!m_filtro.sql.isEmpty()) {
        // The parentheses keep an OR inside the filter from widening the list past the parent or
        // user condition. The filter's values join the same map, so their names must not be pai,
        // tipo or usuario.
        onde += QStringLiteral(" AND (") + m_filtro.sql + QLatin1Char(')');
        p.insert(m_filtro.valores);
    }
    // Name and code follow the chosen column, so that rows with equal values keep a fixed order.
    m_lista = m_sessao.Conexao().Query(kListaTarefas + onde + QStringLiteral(" ORDER BY ") + m_ordem
                                           + QStringLiteral(", Tarefas.Nome, Tarefas.Codigo"),
                                       p);
    // Keeps the selection inside the new list: row 7 of a list now 5 long becomes row 4, an empty
    // list gives -1, and -1 becomes 0 once there are rows.
    m_linha = m_lista.IsEmpty() ? -1 : qBound(0, m_linha, m_lista.RecordCount() - 1);
    emit mudou();
}

void TdmProjetos::FiltraTarefas(const CondicoesDeTarefas &condicoes)
{
    // The filter is kept, so it also applies to each later reading of the list.
    m_filtro = condicoes;
    LeTarefas();
}

void TdmProjetos::SetOrdem(int coluna)
{
    if (coluna < 0 || coluna >= kOrdens.size())
        return;
    m_ordem = kOrdens.at(coluna);
    LeTarefas();
}

void TdmProjetos::SetLinha(int linha)
{
    // Ignored during an edit, when m_tarefa has to go on matching the selected row.
    if (!Editando() && linha >= 0 && linha < m_lista.RecordCount())
        m_linha = linha;
}

// An empty map means the row no longer exists. The date fields come back as a QDate or null, so
// that two readings of the same task compare equal in alterados and escreve.
QVariantMap TdmProjetos::leTarefa(int codigo) const
{
    QVariantMap r = RegistroDeTabela::Le(m_sessao.Conexao(), QStringLiteral("Tarefas"), codigo);
    if (r.isEmpty())
        return r;
    for (const QString &d : kDatas)
        r.insert(d, StoredDate::dateOf(r.value(d)).isValid() ? QVariant(StoredDate::dateOf(r.value(d))) : QVariant());
    return r;
}

bool TdmProjetos::EhGestor() const
{
    // Null is tested first because toInt would turn it into 0, which is not the same as having no
    // manager.
    return !m_tarefa.value(QStringLiteral("Gestor")).isNull()
        && m_tarefa.value(QStringLiteral("Gestor")).toInt() == m_sessao.CodigoUsuarioLogado();
}

bool TdmProjetos::EhExecutor() const
{
    return !m_tarefa.value(QStringLiteral("CodExecutor")).isNull()
        && m_tarefa.value(QStringLiteral("CodExecutor")).toInt() == m_sessao.CodigoUsuarioLogado();
}

// Reads the selected task afresh and tells which side the user is on. Opening it as its executor
// also marks it as read; Nenhuma means no row is selected or the user is neither manager nor
// executor.
TdmProjetos::Visao TdmProjetos::Abre()
{
    if (m_linha < 0) {
        m_tarefa.clear();
        emit mudou();
        return Visao::Nenhuma;
    }
    m_tarefa = leTarefa(m_lista.value(m_linha, 0).toInt());
    const bool gestor = EhGestor(), executor = EhExecutor();
    if (executor)
        marcaLida();
    emit mudou();
    if (gestor && executor)
        return Visao::Ambos;
    if (executor)
        return Visao::Executor;
    return gestor ? Visao::Gestor : Visao::Nenhuma;
}

// The executor has seen the task: kept at once, whatever else he does.
void TdmProjetos::marcaLida()
{
    if (m_tarefa.value(QStringLiteral("Lida")).toString() == QLatin1String("S"))
        return;
    m_sessao.Conexao().Execute(QStringLiteral("UPDATE Tarefas SET Lida = 'S' WHERE Codigo = :c"),
                               {{QStringLiteral("c"), m_tarefa.value(QStringLiteral("Codigo"))}});
    // The copy in memory follows the table, so the flag does not later look like a change made by
    // the user.
    m_tarefa.insert(QStringLiteral("Lida"), QStringLiteral("S"));
}

void TdmProjetos::Nova()
{
    LeTarefas();
    // Replaces the whole map, so nothing of the task shown before is carried over. There is no
    // Codigo yet; escreve adds it once the row is inserted.
    m_tarefa = {{QStringLiteral("Prioridade"), QStringLiteral("5")},
                {QStringLiteral("Lida"), QStringLiteral("N")},
                {QStringLiteral("Status"), QStringLiteral("N")},
                {QStringLiteral("PercentConclusao"), 0},
                {QStringLiteral("CodEntidadePai"), m_codEntPai},
                {QStringLiteral("TipoEntidadePai"), m_tipoEntPai},
                {QStringLiteral("Gestor"), m_sessao.CodigoUsuarioLogado()}};
    m_estado = Estado::Incluindo;
    emit mudou();
}

bool TdmProjetos::Altera()
{
    // Abre reads the task again, so the edit starts from the stored values and not from those of
    // an older list.
    if (Editando() || Abre() == Visao::Nenhuma)
        return false;
    // The starting point of the edit: alterados compares with it, and escreve uses it to see
    // whether someone else saved meanwhile.
    m_gravada = m_tarefa;
    m_estado = Estado::Alterando;
    emit mudou();
    return true;
}

// Stores one value during an edit and brings the fields that depend on it into line, writing them
// straight into m_tarefa so that they count as changes as well.
void TdmProjetos::SetCampo(const QString &nome, const QVariant &valor)
{
    if (!Editando())
        return;
    m_tarefa.insert(nome, valor);
    if (nome == QLatin1String("TipoTarefa")) {
        // Choosing a type copies its name over the task's name, replacing whatever was typed
        // there.
        for (const Item &t : TiposTarefa())
            if (t.codigo == valor.toInt())
                m_tarefa.insert(QStringLiteral("Nome"), t.nome);
    } else if (nome == QLatin1String("Status")) {
        // Choosing "C" on a task at 40 sets the percentage to 100 and the actual end to today by
        // the session's clock.
        const ProgressoTarefa::Progresso p = ProgressoTarefa::AoEscolherStatus(
            valor.toString(),
            {Campo(QStringLiteral("PercentConclusao")).toInt(), StoredDate::dateOf(Campo(QStringLiteral("InicioEfetivo"))),
             StoredDate::dateOf(Campo(QStringLiteral("FimEfetivo")))},
            m_sessao.DataHoraSistema().date());
        m_tarefa.insert(QStringLiteral("PercentConclusao"), p.percentual);
        m_tarefa.insert(QStringLiteral("InicioEfetivo"), p.inicioEfetivo.isValid() ? QVariant(p.inicioEfetivo) : QVariant());
        m_tarefa.insert(QStringLiteral("FimEfetivo"), p.fimEfetivo.isValid() ? QVariant(p.fimEfetivo) : QVariant());
    } else if (nome == QLatin1String("PercentConclusao")) {
        m_tarefa.insert(nome, ProgressoTarefa::PercentualValido(valor.toInt()));
    }
    emit mudou();
}

bool TdmProjetos::PodeAlterar(const QString &campo) const
{
    if (!Editando())
        return false;
    // A new task is the user's own: he is its manager.
    const bool gestor = Incluindo() || EhGestor();
    // The two roles add up: someone who is both may edit both lists, while an executor alone may
    // change Status but not Nome.
    return (gestor && kCamposDoGestor.contains(campo)) || (EhExecutor() && kCamposDoExecutor.contains(campo));
}

// Returns false so that verifica can refuse in one statement; the signal names the field that
// should get the focus.
bool TdmProjetos::recusa(const QString &texto, const QString &campo)
{
    m_sessao.Mensagens().ShowMessage(texto);
    emit focaCampo(campo);
    return false;
}

void TdmProjetos::DataInvalida(const QString &campo)
{
    recusa(QStringLiteral("A data digitada não é válida!"), campo);
}

bool TdmProjetos::verifica()
{
    const QDate inicio = StoredDate::dateOf(Campo(QStringLiteral("InicioPrevisto")));
    const QDate fim = StoredDate::dateOf(Campo(QStringLiteral("FimPrevisto")));
    // Equal dates pass, and a missing date at either end skips the comparison.
    if (inicio.isValid() && fim.isValid() && fim < inicio)
        return recusa(QStringLiteral("A data prevista inicial deve ser menor ou igual a data prevista final!"),
                      QStringLiteral("FimPrevisto"));
    if (textoDe(Campo(QStringLiteral("Nome"))).isEmpty())
        return recusa(QStringLiteral("O campo \"Nome da tarefa\" não pode estar vazio!"), QStringLiteral("Nome"));
    if (Campo(QStringLiteral("TipoTarefa")).isNull() || Campo(QStringLiteral("TipoTarefa")).toInt() <= 0)
        return recusa(QStringLiteral("O campo \"Tipo da tarefa\" não pode estar vazio!"), QStringLiteral("TipoTarefa"));
    return true;
}

// The fields the user changed since the task was opened.
QVariantMap TdmProjetos::alterados() const
{
    QVariantMap campos;
    // A value changed and then put back is not reported, since the comparison is with the opening
    // copy and not a record of edits.
    for (auto it = m_tarefa.cbegin(); it != m_tarefa.cend(); ++it)
        if (it.key() != QLatin1String("Codigo") && comparavel(it.value()) != comparavel(m_gravada.value(it.key())))
            campos.insert(it.key(), it.value());
    return campos;
}

bool TdmProjetos::alterou(const QStringList &campos) const
{
    const QVariantMap mudados = alterados();
    for (const QString &c : campos)
        if (mudados.contains(c))
            return true;
    return false;
}

// The manager's and the executor's last changes are dated apart: each side
// sees when the other last touched what it answers for. A new task is its
// manager's change.
void TdmProjetos::carimba(QVariantMap &campos) const
{
    const QVariant agora = StoredDate::wallClock(m_sessao.DataHoraSistema());
    // Status belongs to both sides, so a user who is manager and executor and changes it gets both
    // stamps, with the same time.
    if (Incluindo() || (EhGestor() && alterou(kCamposDoGestor)))
        campos.insert(QStringLiteral("UltAltGestor"), agora);
    if (!Incluindo() && EhExecutor() && alterou(kCamposDoExecutor))
        campos.insert(QStringLiteral("UltAltExecutor"), agora);
}

// Touches just the fields already in the map, apart from the stamps it adds, so a partial update
// does not grow to fields the user left alone.
void TdmProjetos::preparaParaGravar(QVariantMap &campos) const
{
    if (campos.contains(QStringLiteral("Nome")))
        campos.insert(QStringLiteral("Nome"), textoDe(campos.value(QStringLiteral("Nome"))));
    carimba(campos);
    for (const QString &d : kDatas)
        if (campos.contains(d))
            campos.insert(d, dataGravada(campos.value(d)));
}

// The manager and the executor are often at two stations at once: a change
// writes only the fields it changed, so what the other saved meanwhile in
// his own fields stays. A field both changed, or a task deleted meanwhile,
// refuses the save (false), leaving the other's work as it is.
bool TdmProjetos::escreve()
{
    JetConnection &db = m_sessao.Conexao();
    if (Incluindo()) {
        QVariantMap campos = m_tarefa;
        preparaParaGravar(campos);
        JetTransaction::Run(db, [&] {
            campos.insert(QStringLiteral("Codigo"), KeyCounter::Next(db, QStringLiteral("Tarefas")));
            // The code goes back into m_tarefa, where Grava reads it to find the new row in the
            // list.
            m_tarefa.insert(QStringLiteral("Codigo"), RegistroDeTabela::Insere(db, QStringLiteral("Tarefas"), campos));
        });
        return true;
    }
    const int codigo = m_tarefa.value(QStringLiteral("Codigo")).toInt();
    const QVariantMap mudados = alterados();
    // Two maps are needed: mudados keeps the values as edited for the conflict test, while campos
    // gets stored dates and stamps. The stamps are thereby left out of the test.
    QVariantMap campos = mudados;
    preparaParaGravar(campos);
    bool gravou = false;
    JetTransaction::Run(db, [&] {
        // Read inside the transaction, so that the comparison and the update work on the same
        // state of the row.
        const QVariantMap agora = leTarefa(codigo);
        if (agora.isEmpty())
            return;
        // Compares the row now with the opening copy, not with the new value. If the percentage
        // was 20 on opening, another user saved 50 and this one chose 70, then 50 against 20 is a
        // conflict; the return leaves just the lambda, with gravou still false.
        for (auto it = mudados.cbegin(); it != mudados.cend(); ++it)
            if (comparavel(agora.value(it.key())) != comparavel(m_gravada.value(it.key())))
                return;
        if (!campos.isEmpty())
            RegistroDeTabela::Atualiza(db, QStringLiteral("Tarefas"), codigo, campos);
        gravou = true;
    });
    return gravou;
}

// Returns the code saved, or nothing when there is no edit, a check fails, the database fails or
// another user's change is in the way.
std::optional<int> TdmProjetos::Grava()
{
    if (!Editando() || !verifica())
        return std::nullopt;
    bool gravou = false;
    try {
        gravou = escreve();
    } catch (const DbError &e) {
        // Returns with the edit still open, so the user keeps what was typed and can try again. A
        // conflict, below, ends the edit instead and shows the stored task.
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Não foi possível gravar a tarefa: ") + e.message());
        return std::nullopt;
    }
    const int codigo = m_tarefa.value(QStringLiteral("Codigo")).toInt();
    // The edit ends before the list is read again, because vaiPara emits mudou and its listeners
    // should find the browsing state.
    m_estado = Estado::Navegando;
    if (!gravou)
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Esta tarefa foi alterada ou excluída por outro usuário!"));
    vaiPara(codigo);
    if (!gravou)
        return std::nullopt;
    return codigo;
}

// Reads the list again and selects the task by its code. When the filter or the parent leaves that
// task out, the row kept by LeTarefas stays selected and its task is loaded.
void TdmProjetos::vaiPara(int codigo)
{
    LeTarefas();
    for (int i = 0; i < m_lista.RecordCount(); ++i)
        if (m_lista.value(i, 0).toInt() == codigo)
            m_linha = i;
    m_tarefa = m_linha >= 0 ? leTarefa(m_lista.value(m_linha, 0).toInt()) : QVariantMap();
    emit mudou();
}

// Drops the edit by reading the selected row again; after Nova this goes back to the task that was
// selected, or to none when the list is empty.
void TdmProjetos::Cancela()
{
    m_estado = Estado::Navegando;
    if (m_linha >= 0 && m_linha < m_lista.RecordCount())
        m_tarefa = leTarefa(m_lista.value(m_linha, 0).toInt());
    else
        m_tarefa.clear();
    emit mudou();
}

bool TdmProjetos::Exclui()
{
    if (Editando() || m_linha < 0)
        return false;
    // Read again so that the test below uses the manager stored now.
    m_tarefa = leTarefa(m_lista.value(m_linha, 0).toInt());
    MessageService &mensagens = m_sessao.Mensagens();
    if (!EhGestor()) {
        mensagens.ShowMessage(QStringLiteral("Você não pode excluir esta tarefa porque ela não foi criada por você!"));
        return false;
    }
    if (mensagens.MessageDlg(QStringLiteral("Confirma a exclusão da tarefa selecionada?"),
                             MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes) {
        vaiPara(m_lista.value(m_lista.RecordCount() - 1, 0).toInt());
        return false;
    }
    m_sessao.Conexao().Execute(QStringLiteral("DELETE FROM Tarefas WHERE Codigo = :c"),
                               {{QStringLiteral("c"), m_tarefa.value(QStringLiteral("Codigo"))}});
    m_tarefa.clear();
    LeTarefas();
    return true;
}

// Looks at tasks whose parent is an event, so a project with the same code does not count.
bool TdmProjetos::JaExisteTarefaNoEvento(int codEvento, int codTipoTarefa)
{
    return m_sessao.Conexao()
               .Scalar(QStringLiteral("SELECT Count(*) FROM Tarefas WHERE CodEntidadePai = :e AND TipoEntidadePai = 'E' "
                                      "AND TipoTarefa = :t"),
                       {{QStringLiteral("e"), codEvento}, {QStringLiteral("t"), codTipoTarefa}})
               .toInt()
        > 0;
}

// Makes a task in the event for each standard type it does not have yet and returns how many were
// made. With three types of which one is already there, the result is 2; with all there, it is 0.
// An empty result means the database failed.
std::optional<int> TdmProjetos::ImportaTarefas(int codEvento, int codTipoEvento)
{
    JetConnection &db = m_sessao.Conexao();
    const QVariant agora = StoredDate::wallClock(m_sessao.DataHoraSistema());
    int feitas = 0;
    try {
        JetTransaction::Run(db, [&] {
            // Read inside the transaction: another station importing at the
            // same time waits for this one and then finds its tasks.
            const JetRecordset tipos = db.Query(
                QStringLiteral("SELECT TiposTarefa.Codigo, TiposTarefa.Nome FROM TiposEventoXTiposTarefa INNER JOIN "
                               "TiposTarefa ON TiposTarefa.Codigo = TiposEventoXTiposTarefa.CodTipoTarefa WHERE "
                               "TiposEventoXTiposTarefa.CodTipoEvento = :t ORDER BY TiposTarefa.Nome"),
                {{QStringLiteral("t"), codTipoEvento}});
            for (int i = 0; i < tipos.RecordCount(); ++i) {
                const int tipo = tipos.value(i, 0).toInt();
                // Makes the import repeatable: running it again adds just what is missing.
                if (JaExisteTarefaNoEvento(codEvento, tipo))
                    continue;
                RegistroDeTabela::Insere(db, QStringLiteral("Tarefas"),
                                      {{QStringLiteral("Codigo"), KeyCounter::Next(db, QStringLiteral("Tarefas"))},
                                       {QStringLiteral("Gestor"), m_sessao.CodigoUsuarioLogado()},
                                       {QStringLiteral("UltAltGestor"), agora},
                                       {QStringLiteral("CodEntidadePai"), codEvento},
                                       {QStringLiteral("TipoEntidadePai"), QStringLiteral("E")},
                                       {QStringLiteral("TipoTarefa"), tipo},
                                       {QStringLiteral("Status"), QStringLiteral("N")},
                                       {QStringLiteral("Prioridade"), QStringLiteral("5")},
                                       {QStringLiteral("Nome"), tipos.text(i, 1)},
                                       {QStringLiteral("Lida"), QStringLiteral("N")},
                                       {QStringLiteral("PercentConclusao"), 0}});
                ++feitas;
            }
        });
    } catch (const DbError &e) {
        m_sessao.Mensagens().ShowMessage(
            QStringLiteral("Não foi possível importar as tarefas do tipo de evento; nenhuma tarefa foi incluída.\n")
            + e.message());
        return std::nullopt;
    }
    LeTarefas();
    return feitas;
}

// The query must select a code first and a name second, since the columns are read by position.
QVector<TdmProjetos::Item> TdmProjetos::lista(const QString &sql) const
{
    const JetRecordset rs = m_sessao.Conexao().Query(sql);
    QVector<Item> itens;
    itens.reserve(rs.RecordCount());
    for (int i = 0; i < rs.RecordCount(); ++i)
        itens.append({rs.value(i, 0).toInt(), rs.text(i, 1)});
    return itens;
}

// Queried at each call, so a type added in its own window appears without any refresh here.
QVector<TdmProjetos::Item> TdmProjetos::TiposTarefa() const
{
    return lista(QStringLiteral("SELECT Codigo, Nome FROM TiposTarefa ORDER BY Nome"));
}

QVector<TdmProjetos::Item> TdmProjetos::Pessoas() const
{
    return lista(QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"));
}

// Asks for one name by its code rather than loading the list that Pessoas builds.
QString TdmProjetos::NomeDaPessoa(int codigo) const
{
    return m_sessao.Conexao().Scalar(QStringLiteral("SELECT Nome FROM Participantes WHERE Codigo = :codigo"),
                                     {{"codigo", codigo}}).toString();
}
