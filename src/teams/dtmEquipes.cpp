/*
 * Holds one team record open for editing and answers questions about teams, their hierarchy and
 * their people. AbreEquipe loads a record, Nova or Altera puts it in edit, SetCampo changes it,
 * and Grava or Cancela ends the edit. Grava runs the checks and confirmations and leaves the write
 * to aplica, which uses a transaction and reopens the record on success. The dataset, the modified
 * flag and the class flag are shared by these steps and reset together when a record is opened.
 * Most of the other queries go straight to the session's connection and leave the open record
 * alone.
 */
#include "teams/dtmEquipes.h"

#include "core/db/DbError.h"
#include "core/db/DbReconcileError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/db/NomeDaPessoa.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "teams/QuadroDaEquipe.h"
#include "teams/RecusaExclusaoEquipe.h"

namespace {

const QString kTabela = QStringLiteral("Equipes");
const QString kSQLEquipe = QStringLiteral("SELECT * FROM Equipes WHERE Codigo = :codigo");

// Null, empty and blank-only values count as empty. A number 0 doesn't, because its text is "0".
bool vazio(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

TdmEquipes::TdmEquipes(TSessao &sessao, const TMainSettings &settings, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_settings(settings), m_equipes(sessao.Conexao())
{
    m_equipes.setRecordNoun(QStringLiteral("Equipe"), true);
}

int TdmEquipes::RetornaCodEquipeIgreja() const
{
    // The church is the team without a parent, the lowest code if there are several. It is read on
    // the first call and kept for the life of this object, even when the result is 0.
    if (!m_codEquipeIgreja)
        m_codEquipeIgreja = m_sessao.Conexao()
                                .Scalar(QStringLiteral("SELECT Codigo FROM Equipes WHERE CodEquipePai = 0 ORDER BY Codigo"))
                                .toInt();
    return *m_codEquipeIgreja;
}

QDate TdmEquipes::hoje() const
{
    // Today is taken from the session's clock, not directly from this computer's.
    return StoredDate::wallClock(m_sessao.DataHoraSistema()).date();
}

void TdmEquipes::AbreEquipe(int codigo)
{
    m_equipes.Open(kSQLEquipe, {{QStringLiteral("codigo"), codigo}}, kTabela);
    m_modificado = false;
    // Type "U" marks a class. The empty check comes first because the type can be read only when
    // the query found a row.
    m_turma = !m_equipes.IsEmpty() && Texto(QStringLiteral("TipoEquipe")) == QLatin1String("U");
}

void TdmEquipes::Nova(const DefaultsEquipe::Contexto &contexto)
{
    // Opening comes first because it gives the dataset its columns and resets the flags. The
    // defaults are then written straight to the dataset, and the modified flag is cleared after
    // them, so a new team counts as changed only once the user changes something.
    AbreEquipe(kCodProvisorio);
    m_equipes.Insert();
    const DefaultsEquipe::Valores v = DefaultsEquipe::Novos(contexto, hoje());
    for (auto it = v.campos.cbegin(); it != v.campos.cend(); ++it)
        m_equipes.SetFieldValue(it.key(), it.value());
    m_turma = v.turma;
    m_modificado = false;
    emit equipeNova();
}

void TdmEquipes::Altera()
{
    // An edit starts only from a browsed record; a record already in edit or insert is left as it
    // is.
    if (m_equipes.state() == JetDataset::State::Browse && !m_equipes.IsEmpty())
        m_equipes.Edit();
}

bool TdmEquipes::EmEdicao() const
{
    return m_equipes.state() == JetDataset::State::Edit || Incluindo();
}

void TdmEquipes::SetCampo(const QString &nome, const QVariant &valor)
{
    // Writing the value a field already holds isn't a change, so Grava can still end such an edit
    // without touching the database. Outside an edit the call does nothing.
    if (!EmEdicao() || Campo(nome) == valor)
        return;
    m_equipes.SetFieldValue(nome, valor);
    m_modificado = true;
}

bool TdmEquipes::PodeDesativar()
{
    // Only a stored team under edit can be tied to a cost centre; in any other state the answer is
    // yes without a query.
    if (m_equipes.state() != JetDataset::State::Edit)
        return true;
    const QVariant centro = m_sessao.Conexao().Scalar(
        QStringLiteral("SELECT Codigo FROM CentroDeCusto WHERE Status = 'A' AND Tipo = 'E' AND CodEntidade = :codigo"),
        {{QStringLiteral("codigo"), Campo(QStringLiteral("Codigo"))}});
    // No active cost centre of type "E" points at this team, so nothing stands in the way.
    if (!centro.isValid() || centro.isNull())
        return true;
    m_sessao.Mensagens().ShowMessage(QStringLiteral(
        "Você não pode desativar uma equipe (ministério/pequeno grupo/coro/etc) que é tratada como centro de custo "
        "ativo no módulo financeiro! Para isto, precisará primeiramente desativar o centro de custo relacionado no "
        "módulo financeiro."));
    return false;
}

bool TdmEquipes::confirma(const QString &texto)
{
    return m_sessao.Mensagens().MessageDlg(texto, MessageService::DlgType::Confirmation,
                                           MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
}

bool TdmEquipes::verificaNome()
{
    // The label follows the team's type, so both the empty-name and the duplicate-name message use
    // the configured word for a cell.
    const bool celula = Texto(QStringLiteral("TipoEquipe")) == QLatin1String("C");
    const QString rotulo = celula ? QStringLiteral("Nome d") + m_settings.ArtigoDefCelula() + QLatin1Char(' ')
                                        + m_settings.NomeCelulaSingular()
                                  : QStringLiteral("Nome da Equipe");
    const QString campo = QStringLiteral("Nome");
    if (vazio(Campo(campo))) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("O campo \"%1\" não pode estar vazio!").arg(rotulo));
        emit focaCampo(campo);
        return false;
    }
    // The edit state and the team's own code go along with the name to the duplicate check. The
    // callback puts the focus back on the name field.
    const auto estado = Incluindo() ? TSessao::DsState::Insert : TSessao::DsState::Edit;
    return !m_sessao.NomeJaExiste(estado, kTabela, campo, QStringLiteral("Codigo"), Campo(campo),
                                  Campo(QStringLiteral("Codigo")), rotulo, [this, campo] { emit focaCampo(campo); });
}

bool TdmEquipes::verificaPreRequisitos()
{
    // Prerequisites apply to classes only; other types pass without their fields being read.
    if (Texto(QStringLiteral("TipoEquipe")) != QLatin1String("U"))
        return true;
    struct Numero
    {
        const char *marca, *numero, *texto;
    };
    static const Numero kNumeros[] = {
        {"PreRequisitosBatizado", "PreRequisitosBatizadoTempo", "Você não digitou o tempo mínimo de batismo!"},
        {"PreRequisitosMembroHaMaisDe", "PreRequisitosMembroTempo", "Você não digitou o tempo mínimo como membro!"},
        {"PreRequisitosNumMax", "PreRequisitosNumMaxNum", "Você não digitou o nº máximo de alunos!"},
    };
    // Each pair is a mark and the number it calls for. With PreRequisitosNumMax at "S" and a blank
    // PreRequisitosNumMaxNum the save is refused, while a 0 passes because it isn't blank. The
    // first gap found gets the message and the focus.
    for (const Numero &n : kNumeros) {
        if (Texto(QString::fromLatin1(n.marca)) == QLatin1String("S") && vazio(Campo(QString::fromLatin1(n.numero)))) {
            m_sessao.Mensagens().ShowMessage(QString::fromUtf8(n.texto));
            emit focaCampo(QString::fromLatin1(n.numero));
            return false;
        }
    }
    return true;
}

bool TdmEquipes::confirmaDesativacao()
{
    if (!confirma(QStringLiteral("Confirma a desativação da equipe \"%1\"?").arg(Texto(QStringLiteral("Nome")))))
        return false;
    // An end date already typed is kept without asking. Declining to fill it doesn't stop the
    // deactivation.
    if (vazio(Campo(QStringLiteral("DataFin"))))
        preencheDataFin();
    return true;
}

void TdmEquipes::preencheDataFin()
{
    // The date stays invalid if the user declines both offers or picks none, and DataFin is then
    // left empty. The second offer is made only when a date chooser was supplied.
    QDate data;
    if (confirma(QStringLiteral("Deseja preencher a data de extinção com o valor da data de hoje?")))
        data = hoje();
    else if (m_escolheData && confirma(QStringLiteral("Deseja incluir uma outra data de extinção diferente da data de hoje?")))
        data = m_escolheData();
    // Going through SetCampo marks the record as modified, so the date is saved even when it is
    // the only change.
    if (data.isValid())
        SetCampo(QStringLiteral("DataFin"), data);
}

std::optional<TdmEquipes::NoGravado> TdmEquipes::Grava()
{
    // The checks run from left to right and stop at the first refusal, so the user sees one
    // problem at a time and the record stays in edit.
    if (!EmEdicao() || !verificaNome() || !verificaPreRequisitos())
        return std::nullopt;
    const bool desativando = Texto(QStringLiteral("Ativa")) == QLatin1String("N");
    // This must come before the Modificado test below, since the confirmation may fill in the end
    // date and so turn an unchanged record into a changed one.
    if (desativando && !confirmaDesativacao())
        return std::nullopt;
    // With nothing changed there is no write: the edit is cancelled and the result is read from
    // the dataset as it stands afterwards.
    if (!Modificado()) {
        m_equipes.Cancel();
        return noGravado();
    }
    const std::optional<NoGravado> no = aplica();
    // The notice depends on what aplica returned, so it appears only after the deactivation has
    // been committed.
    if (no && no->desativada) {
        m_sessao.Mensagens().ShowMessage(
            QStringLiteral("Você acaba de desativar a equipe \"%1\"! A partir de agora ela não aparecerá mais no "
                           "organograma da igreja e poderá não ser mais visualizada em alguns relatórios e gráficos. "
                           "Para reativá-la no futuro, clique no menu \"Utilitários/Reativação de Equipes...\". ")
                .arg(no->nome));
    }
    return no;
}

// A failed insert stays in edit with what the user typed; a change another
// station made meanwhile is given up, and the tree reads the parent again.
std::optional<TdmEquipes::NoGravado> TdmEquipes::aplica()
{
    const bool incluindo = Incluindo();
    const int codigo = Campo(QStringLiteral("Codigo")).toInt();
    // The values are copied in field order before the prerequisite defaults go in, so a failed
    // insert brings back what the user typed and not those defaults.
    QVector<QVariant> valores;
    for (const QString &campo : m_equipes.fields())
        valores << m_equipes.FieldValue(campo);
    if (incluindo) {
        const QVariantMap pre = DefaultsEquipe::PreRequisitos();
        for (auto it = pre.cbegin(); it != pre.cend(); ++it)
            m_equipes.SetFieldValue(it.key(), it.value());
    }
    try {
        // Post closes the edit in the dataset and ApplyUpdates sends it to the database, so both
        // must come before the commit.
        JetTransaction transacao(m_sessao.Conexao());
        m_equipes.Post();
        m_equipes.ApplyUpdates();
        transacao.Commit();
    } catch (const DbError &e) {
        // Either step may have failed: Cancel drops an edit that is still open, CancelUpdates a
        // posted change still waiting to be applied. The dataset must be clear of both before it
        // is refilled or reopened.
        m_equipes.Cancel();
        m_equipes.CancelUpdates();
        if (incluindo) {
            m_equipes.Insert();
            // The index ties each saved value to its field, so this relies on fields() giving the
            // same order as when the values were copied.
            for (int i = 0; i < valores.size(); ++i)
                m_equipes.SetFieldValue(m_equipes.fields().at(i), valores.at(i));
            m_sessao.Mensagens().ShowMessage(e.code() == DbReconcileError::kCode
                                                 ? QStringLiteral("Erro: a equipe não foi incluída no banco de dados!")
                                                 : e.message());
        } else {
            // The record shows the team as it is stored now (nothing, when deleted).
            AbreEquipe(codigo);
            m_sessao.Mensagens().ShowMessage(e.code() == DbReconcileError::kCode
                                                 ? QStringLiteral("Esta equipe foi alterada ou excluída por outro usuário!")
                                                 : e.message());
            emit alteradaPorOutro();
        }
        return std::nullopt;
    }
    // Taken before the reopening, which replaces the record these values are read from.
    const NoGravado no = noGravado();
    AbreEquipe(no.codigo);
    return no;
}

TdmEquipes::NoGravado TdmEquipes::noGravado() const
{
    NoGravado no;
    no.codigo = Campo(QStringLiteral("Codigo")).toInt();
    const QVariant lider = Campo(QStringLiteral("CodLider"));
    // A team without a leader gets kCodProvisorio here, so callers must not take this value for a
    // person's code.
    no.codLider = vazio(lider) ? kCodProvisorio : lider.toInt();
    no.codPai = Campo(QStringLiteral("CodEquipePai")).toInt();
    no.nome = Texto(QStringLiteral("Nome"));
    no.tipo = Texto(QStringLiteral("TipoEquipe"));
    // Anything but "S", null included, becomes "N". The virtual flag below is passed on as stored.
    no.externa = Texto(QStringLiteral("Externa")) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    no.eqVirtual = Texto(QStringLiteral("Virtual"));
    no.obs = Texto(QStringLiteral("Obs"));
    no.desativada = Texto(QStringLiteral("Ativa")) == QLatin1String("N");
    return no;
}

void TdmEquipes::Cancela()
{
    m_equipes.Cancel();
    m_modificado = false;
}

bool TdmEquipes::Exclui(const QString &legenda)
{
    // A record in edit or insert can't be deleted; the edit has to be saved or cancelled first.
    if (!m_equipes.Active() || m_equipes.IsEmpty() || EmEdicao())
        return false;
    const int codigo = Campo(QStringLiteral("Codigo")).toInt();
    JetConnection &db = m_sessao.Conexao();
    emit statusTexto(QStringLiteral("Excluindo equipe..."));
    bool excluida = false;
    RecusaExclusaoEquipe recusa(db, m_sessao.Mensagens());
    // The decision is made before the transaction opens and then handed to Recusa inside it. If it
    // forbids the deletion, motivo stays empty and no further message is shown from here.
    const RecusaExclusaoEquipe::Decisao decisao = recusa.Verifica(codigo, legenda);
    QString motivo;
    try {
        // The checks count again inside the transaction that deletes: nothing
        // another station adds meanwhile is left behind.
        JetTransaction transacao(db);
        motivo = decisao.permitida ? recusa.Recusa(codigo, decisao) : QString();
        if (decisao.permitida && motivo.isEmpty()) {
            if (decisao.excluiAulas) {
                // Leaders go with their lessons, so no later lesson finds them.
                db.Execute(QStringLiteral("DELETE FROM LiderancaAulasEReunioes WHERE CodAulaReuniao IN "
                                          "(SELECT Codigo FROM AulasEReunioes WHERE CodEquipe = :codigo)"),
                           {{QStringLiteral("codigo"), codigo}});
                // This has to follow the delete above, whose subquery finds the leaders through
                // these lessons.
                db.Execute(QStringLiteral("DELETE FROM AulasEReunioes WHERE CodEquipe = :codigo"),
                           {{QStringLiteral("codigo"), codigo}});
            }
            m_equipes.Delete();
            m_equipes.ApplyUpdates();
            transacao.Commit();
            // Set only after the commit, so a failure at any earlier step still reports the team
            // as not deleted.
            excluida = true;
        }
    } catch (const DbError &e) {
        // Takes back the pending delete, so the dataset doesn't try it again with a later update.
        m_equipes.CancelUpdates();
        motivo = e.message();
    }
    // Shown once the transaction's block has been left, so no transaction stays open while the
    // user reads the message.
    if (!motivo.isEmpty())
        m_sessao.Mensagens().ShowMessage(motivo);
    emit statusTexto(QString());
    // Reading the deleted code again leaves the dataset open but without a row, and clears the
    // flags.
    if (excluida)
        AbreEquipe(codigo);
    return excluida;
}

HierarquiaEquipes TdmEquipes::Hierarquia() const
{
    return HierarquiaEquipes(m_sessao.Conexao());
}

int TdmEquipes::RetornaCodEquipePai(int codEquipe) const
{
    return m_sessao.Conexao()
        .Scalar(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = :codigo"),
                {{QStringLiteral("codigo"), codEquipe}})
        .toInt();
}

bool TdmEquipes::EquipeEhPai(int codEquipe, int codAncestral) const
{
    // A team counts as its own ancestor here, and that case is answered without building the
    // hierarchy.
    return codEquipe == codAncestral || Hierarquia().EquipeEhPai(codEquipe, codAncestral);
}

// Empty for a team whose chain ends nowhere.
QString TdmEquipes::GetNomeEquipePaiNivelZero(int codEquipe) const
{
    const std::optional<int> topo = Hierarquia().TopoDe(codEquipe);
    if (!topo)
        return QString();
    // The two fixed tops are compared first, so the church's code is looked up only when neither
    // matches. A top that is none of the three gives an empty name.
    if (*topo == kCodOutrasEquipes)
        return QStringLiteral("Outras Equipes");
    if (*topo == kCodFornecedores)
        return QStringLiteral("Fornecedores");
    return *topo == RetornaCodEquipeIgreja() ? m_settings.NomeIgreja() : QString();
}

NavTreeNode *TdmEquipes::GetEquipePaiNivelZero(NavTreeNode *no)
{
    // Climbs until a node has no parent. A top node returns itself, and null returns null.
    while (no && no->Parent())
        no = no->Parent();
    return no;
}

QString TdmEquipes::TipoDaEquipe(int codEquipe) const
{
    return m_sessao.Conexao()
        .Scalar(QStringLiteral("SELECT TipoEquipe FROM Equipes WHERE Codigo = :codigo"),
                {{QStringLiteral("codigo"), codEquipe}})
        .toString();
}

QVector<QPair<QString, QString>> TdmEquipes::TiposDeEquipe() const
{
    QVector<QPair<QString, QString>> tipos;
    const JetRecordset rs = m_sessao.Conexao().Query(QStringLiteral("SELECT Codigo, Nome FROM TiposEquipe ORDER BY Nome"));
    for (const QVector<QVariant> &r : rs.rows())
        tipos.append({r.at(0).toString(), r.at(1).toString()});
    return tipos;
}

QString TdmEquipes::NomeDaPessoa(int codigo) const
{
    // The leading :: is needed: without it the name would resolve to this method instead of the
    // free function.
    return ::NomeDaPessoa(m_sessao.Conexao(), codigo);
}

QVector<QPair<int, QString>> TdmEquipes::PessoasParaLider(bool todas) const
{
    // DISTINCT is there because a person has one row in the team for each function and should be
    // offered once. The team comes from the open record, so the short list needs one to be loaded.
    const JetRecordset rs =
        todas ? m_sessao.Conexao().Query(QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"))
              : m_sessao.Conexao().Query(
                    QStringLiteral("SELECT DISTINCT p.Codigo, p.Nome FROM EquipesXParticipantes ep INNER JOIN "
                                   "Participantes p ON p.Codigo = ep.CodParticipante WHERE ep.CodEquipe = :equipe "
                                   "ORDER BY p.Nome"),
                    {{QStringLiteral("equipe"), Campo(QStringLiteral("Codigo"))}});
    QVector<QPair<int, QString>> pessoas;
    for (const QVector<QVariant> &r : rs.rows())
        pessoas.append({r.at(0).toInt(), r.at(1).toString()});
    return pessoas;
}

int TdmEquipes::TipoDoHistoricoDaEquipe(const QString &tipoEquipe, const QString &momento, bool comFuncao) const
{
    // The column name is put together from the phase and the function flag: "I" with a function
    // gives CodTipoHistInicioComFuncao. Any value other than "I" counts as the end.
    const QString fase = momento == QLatin1String("I") ? QStringLiteral("Inicio") : QStringLiteral("Fim");
    const QString coluna = QStringLiteral("CodTipoHist") + fase + (comFuncao ? QStringLiteral("ComFuncao")
                                                                             : QStringLiteral("SemFuncao"));
    // A column name can't be a bound parameter, so it is placed in the text, built from fixed
    // pieces only. The team type is bound.
    const QVariant v = m_sessao.Conexao().Scalar(
        QStringLiteral("SELECT %1 FROM TiposEquipe WHERE Codigo = :tipo").arg(coluna), {{QStringLiteral("tipo"), tipoEquipe}});
    return v.isNull() ? 0 : v.toInt();
}

FiltroEquipesFilhas::Fragmento TdmEquipes::GeraWhereEquipesFilhas(int codEquipe, FiltroEquipesFilhas::Tabela tabela,
                                                                   const FiltroEquipesFilhas::Caixas &caixas) const
{
    return FiltroEquipesFilhas::GeraWhereEquipesFilhas(Hierarquia(), codEquipe, tabela, caixas);
}

QString TdmEquipes::FuncoesDaEquipe(int codEquipe) const
{
    return QuadroDaEquipe::FuncoesDaEquipe(m_sessao.Conexao(), codEquipe);
}

QString TdmEquipes::ProfessoresDaTurma(int codEquipe) const
{
    return QuadroDaEquipe::ProfessoresDaTurma(m_sessao.Conexao(), codEquipe);
}

QString TdmEquipes::ProfessoresDaTurmaSimplificada(int codEquipe) const
{
    return QuadroDaEquipe::ProfessoresDaTurmaSimplificada(m_sessao.Conexao(), codEquipe);
}
