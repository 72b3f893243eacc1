/*
 * Data module for resource types, resources and their reservations. Each of the three keeps its
 * current record as a field map plus a state (browsing, inserting or changing), and the methods
 * follow one cycle: open or start a record, set fields while editing, then save or cancel, with a
 * signal telling the pages that the record changed. Types and resources are updated through a
 * dataset that stays open from the read, so that a change made by another station is noticed;
 * reservations are saved through ReservasDeRecursos. A refusal is told to the user and returned as
 * false or nullopt, and deletion reopens the deleted code, which empties the record.
 */
#include "events/resources/TdmRecursosTecnicos.h"

#include "core/db/DbError.h"
#include "core/db/DbReconcileError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/JetTransaction.h"
#include "core/db/NomeDaPessoa.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "events/resources/NumerosDigitados.h"
#include "events/resources/PeriodosDeUso.h"
#include "events/resources/ReservasDeRecursos.h"

namespace {

const QString kTipos = QStringLiteral("TiposRecursoTecnico");
const QString kRecursos = QStringLiteral("RecursosTecnicos");
const QString kReservas = QStringLiteral("RecursosReservados");

// An empty value becomes a null QVariant, so the column gets NULL instead of an empty text; other
// text is trimmed, so " 00012 " becomes "00012".
QVariant textoOuNulo(const QVariant &v)
{
    return ModuloDeRegistros::Vazio(v) ? QVariant() : QVariant(v.toString().trimmed());
}

QDateTime data(const QVariant &v)
{
    return StoredDate::wallClock(v);
}

// "E" and "A" are the codes for loan and rental in FormasDeAquisicao. These two forms have periods
// in AluguelEmprestimo and no purchase data.
bool emprestadoOuAlugado(const QString &forma)
{
    return forma == QLatin1String("E") || forma == QLatin1String("A");
}

} // namespace

// The two datasets are members because alteraLinha edits the very row that abreLinha left open in
// them; a local dataset would lose the values as read.
TdmRecursosTecnicos::TdmRecursosTecnicos(TSessao &sessao, const TMainSettings &settings, QObject *parent)
    : ModuloDeRegistros(sessao, parent)
    , m_settings(settings)
    , m_linhaTipo(sessao.Conexao())
    , m_linhaRecurso(sessao.Conexao())
{
}

// Pairs of stored code and label shown. The list is a static local, built once, which is why a
// reference to it can be returned.
const QVector<std::pair<QString, QString>> &TdmRecursosTecnicos::FormasDeAquisicao()
{
    static const QVector<std::pair<QString, QString>> formas{{QStringLiteral("C"), QStringLiteral("Compra")},
                                                             {QStringLiteral("T"), QStringLiteral("Troca")},
                                                             {QStringLiteral("D"), QStringLiteral("Doação")},
                                                             {QStringLiteral("E"), QStringLiteral("Empréstimo")},
                                                             {QStringLiteral("A"), QStringLiteral("Aluguel")}};
    return formas;
}

// The empty first entry stands for no reason chosen; verificaRecurso refuses it while the resource
// is marked out of use.
QStringList TdmRecursosTecnicos::MotivosDeDesuso()
{
    return {QString(),
            QStringLiteral("Definitivamente danificado"),
            QStringLiteral("Doado"),
            QStringLiteral("Incompatibilidade Técnica"),
            QStringLiteral("Manutenção Indispensável"),
            QStringLiteral("Vendido"),
            QStringLiteral("Outros")};
}

// Opens the row in linha and leaves it open for a later alteraLinha, returning a copy of its
// fields by name. When the code does not exist the map stays empty, and the callers read an empty
// map as "no current record".
QVariantMap TdmRecursosTecnicos::abreLinha(JetDataset &linha, const QString &tabela, int codigo)
{
    // The table name cannot be a bound parameter, so it is put into the text; it comes from the
    // constants above. The code is bound.
    linha.Open(QStringLiteral("SELECT * FROM %1 WHERE Codigo = :c").arg(tabela), {{QStringLiteral("c"), codigo}}, tabela);
    QVariantMap registro;
    for (const QString &campo : linha.fields())
        if (!linha.IsEmpty())
            registro.insert(campo, linha.FieldValue(campo));
    return registro;
}

// Writes a change over the row as it was read. False, after telling the
// user, when another station changed or deleted it meanwhile: its change
// stays, this one is given up.
bool TdmRecursosTecnicos::alteraLinha(JetDataset &linha, const QVariantMap &campos, const QString &mensagem)
{
    try {
        linha.Edit();
        // Codigo is the key of the row and is left out of the change. Names in the map that are no
        // column of the dataset are skipped too.
        for (auto it = campos.cbegin(); it != campos.cend(); ++it)
            if (it.key() != QLatin1String("Codigo") && linha.fieldIndex(it.key()) >= 0)
                linha.SetFieldValue(it.key(), it.value());
        // Post only finishes the edit of the row; ApplyUpdates sends it to the database, and it is
        // there that a conflict with another station comes up.
        linha.Post();
        linha.ApplyUpdates();
    } catch (const DbReconcileError &) {
        // Drops the pending change, so that it does not remain in the dataset. Other database
        // errors are not caught here and reach the DbError handlers of GravaTipo and GravaRecurso.
        linha.CancelUpdates();
        return recusa(mensagem);
    }
    return true;
}

// The statement must name its parameter :c and return a single number; the dependants' counts in
// the deletions follow this form.
int TdmRecursosTecnicos::conta(const QString &sql, int codigo) const
{
    return m_sessao.Conexao().Scalar(sql, {{QStringLiteral("c"), codigo}}).toInt();
}

// Reads by position: the first column must be the code and the second the name, whatever they are
// called in the statement.
QVector<TdmRecursosTecnicos::Item> TdmRecursosTecnicos::itens(const QString &sql, const QVariantMap &params) const
{
    QVector<Item> lista;
    const JetRecordset rs = m_sessao.Conexao().Query(sql, params);
    for (const QVector<QVariant> &l : rs.rows())
        lista.push_back({l.at(0).toInt(), l.at(1).toString()});
    return lista;
}

// ---- asset numbers and lists ----

// To the minute, as the date boxes show it: seconds nobody sees would
// otherwise stay in a date the user typed over.
QDateTime TdmRecursosTecnicos::Agora() const
{
    const QDateTime agora = StoredDate::wallClock(m_sessao.DataHoraSistema());
    // Rebuilt from hour and minute alone, so 14:37:52 becomes 14:37:00.
    return StoredDate::wallClock(agora.date(), QTime(agora.time().hour(), agora.time().minute()));
}

QString TdmRecursosTecnicos::UltimoNumPatrimonio() const
{
    // The maximum is taken over the text column, so it is the last in text order. With no numbers
    // stored the result is an empty text, which ProximoNumPatrimonio counts as zero.
    return m_sessao.Conexao().Scalar(QStringLiteral("SELECT Max(NumPat) AS Maximo FROM RecursosTecnicos")).toString();
}

// From the largest number as text: a number typed without its zeros
// ("9") sorts above "00010" and the next one then repeats a number, which
// the uniqueness check of the save refuses.
QString TdmRecursosTecnicos::ProximoNumPatrimonio() const
{
    const QString ultimo = UltimoNumPatrimonio();
    // An empty text is taken as "0", so the first number is 1. With a largest number of "00041"
    // and a width of five digits, 41 + 1 gives "00042"; keeping one width makes text order agree
    // with numeric order.
    const qlonglong n = (ultimo.trimmed().isEmpty() ? QStringLiteral("0") : ultimo.trimmed()).toLongLong();
    return U_OV_VarConversion::CompletaComZerosAEsquerda(QString::number(n + 1), m_settings.NumDigitosNumPat());
}

std::optional<std::pair<int, int>> TdmRecursosTecnicos::LocalizaNumPatrimonio(const QString &numPat) const
{
    // The number is compared as given, with no zeros added. The result is the resource's code
    // followed by its type's code, or nullopt when no row has the number.
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT Codigo, CodTipo FROM RecursosTecnicos WHERE NumPat = :n"), {{QStringLiteral("n"), numPat}});
    if (rs.IsEmpty())
        return std::nullopt;
    return std::make_pair(rs.value(0, 0).toInt(), rs.value(0, 1).toInt());
}

QString TdmRecursosTecnicos::NomeDoGrupoDoTipoDeRecTec(int codTipo) const
{
    return m_sessao.Conexao()
        .Scalar(QStringLiteral("SELECT g.Nome FROM TiposRecursoTecnico t INNER JOIN GruposRecursoTecnico g ON "
                               "g.Codigo = t.CodGrupoRecurso WHERE t.Codigo = :t"),
                {{QStringLiteral("t"), codTipo}})
        .toString();
}

QVector<TdmRecursosTecnicos::Item> TdmRecursosTecnicos::Grupos() const
{
    return itens(QStringLiteral("SELECT Codigo, Nome FROM GruposRecursoTecnico ORDER BY Nome"));
}

QVector<TdmRecursosTecnicos::Item> TdmRecursosTecnicos::Locais() const
{
    // A place is itself a resource: the list holds the resources whose type belongs to the
    // physical-space group, and CodLocal of another resource takes its code from there.
    return itens(QStringLiteral("SELECT r.Codigo, r.Nome FROM RecursosTecnicos r INNER JOIN TiposRecursoTecnico t ON "
                                "t.Codigo = r.CodTipo WHERE t.CodGrupoRecurso = :g ORDER BY r.Nome"),
                 {{QStringLiteral("g"), kGrupoEspacoFisico}});
}

// The two reasons the system names itself are there whenever the list is
// read: a database without them could never book a resource for an event.
QVector<TdmRecursosTecnicos::Item> TdmRecursosTecnicos::Motivos()
{
    JetConnection &db = m_sessao.Conexao();
    // A read-only database cannot take the two rows, so the list is returned with whatever it has.
    if (!db.IsReadOnly()) {
        // Each name is counted before it is inserted, so repeated calls add nothing. The words
        // "Evento", "Interno" and "Externo" in these names matter: EventosDoMotivo,
        // SetCampoReserva and verificaReserva decide by searching for them in the reason's name.
        for (const QString &nome : {QStringLiteral("Evento Interno"), QStringLiteral("Evento Externo")})
            if (db.Scalar(QStringLiteral("SELECT Count(*) FROM MotivoReserva WHERE Nome = :n"), {{QStringLiteral("n"), nome}})
                    .toInt()
                == 0)
                db.Execute(QStringLiteral("INSERT INTO MotivoReserva (Nome) VALUES (:n)"), {{QStringLiteral("n"), nome}});
    }
    return itens(QStringLiteral("SELECT Codigo, Nome FROM MotivoReserva ORDER BY Nome"));
}

QVector<TdmRecursosTecnicos::Item> TdmRecursosTecnicos::EventosDoMotivo(const QString &motivo) const
{
    // A reason that is not about an event offers no events at all. The search is by substring and
    // case-sensitive.
    if (!motivo.contains(QLatin1String("Evento")))
        return {};
    // A type chosen in FiltraEventos takes precedence over the general list. Here the choice has
    // two sides: a reason containing "Externo" lists external events, any other lists internal
    // ones.
    if (m_tipoEventoFiltrado)
        return eventosDoTipo(*m_tipoEventoFiltrado, motivo.contains(QLatin1String("Externo")));
    QString sql = QStringLiteral("SELECT Codigo, Nome FROM Eventos");
    QVariantMap p;
    // "Evento Externo" adds Externo = 'S' and "Evento Interno" adds Externo = 'N'. A reason with
    // "Evento" but neither word gets no WHERE and lists all events.
    if (motivo.contains(QLatin1String("Interno")) || motivo.contains(QLatin1String("Externo"))) {
        sql += QStringLiteral(" WHERE Externo = :externo");
        p.insert(QStringLiteral("externo"),
                 motivo.contains(QLatin1String("Externo")) ? QStringLiteral("S") : QStringLiteral("N"));
    }
    return itens(sql + QStringLiteral(" ORDER BY Nome"), p);
}

// Newest first, each as "<type> - <start>": the list names one type only.
QVector<TdmRecursosTecnicos::Item> TdmRecursosTecnicos::eventosDoTipo(const Item &tipo, bool externo) const
{
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT Codigo, DataInicial FROM Eventos WHERE CodTipoEvento = :t AND Externo = :externo "
                       "ORDER BY DataInicial DESC"),
        {{QStringLiteral("t"), tipo.codigo}, {QStringLiteral("externo"), externo ? QStringLiteral("S") : QStringLiteral("N")}});
    QVector<Item> lista;
    for (const QVector<QVariant> &l : rs.rows())
        lista.push_back({l.at(0).toInt(),
                         tipo.nome + QStringLiteral(" - ") + data(l.at(1)).toString(QStringLiteral("dd/MM/yyyy HH:mm"))});
    return lista;
}

QVector<TdmRecursosTecnicos::Item> TdmRecursosTecnicos::TiposDeEvento() const
{
    return itens(QStringLiteral("SELECT Codigo, Nome FROM TiposEvento ORDER BY Nome"));
}

QString TdmRecursosTecnicos::NomeDoMotivo(const QVariant &codMotivo) const
{
    // The code is a QVariant because a new reservation has none yet. A null code equals no row in
    // SQL, so the name comes back empty, and callers take that as no reason chosen.
    return m_sessao.Conexao()
        .Scalar(QStringLiteral("SELECT Nome FROM MotivoReserva WHERE Codigo = :m"), {{QStringLiteral("m"), codMotivo}})
        .toString();
}

QVector<TdmRecursosTecnicos::Item> TdmRecursosTecnicos::Pessoas() const
{
    return itens(QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"));
}

QString TdmRecursosTecnicos::NomeDaPessoa(int codigo) const
{
    // The leading :: is needed: inside the class the plain name finds this member, which hides the
    // free function of the same name.
    return ::NomeDaPessoa(m_sessao.Conexao(), codigo);
}

QStringList TdmRecursosTecnicos::LocaisDeCompra() const
{
    // Joins the purchase places already typed in resources with the people in teams whose name
    // contains "Fornecedor". Jet requires the parentheses around the first of two joins, and ORDER
    // BY 1 sorts the whole union by its single column.
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT LocalCompra AS Local FROM RecursosTecnicos WHERE LocalCompra Is Not Null UNION "
                       "SELECT p.Nome FROM (Participantes p INNER JOIN EquipesXParticipantes x ON x.CodParticipante = "
                       "p.Codigo) INNER JOIN Equipes e ON e.Codigo = x.CodEquipe WHERE e.Nome LIKE :fornecedor "
                       "ORDER BY 1"),
        {{QStringLiteral("fornecedor"), QStringLiteral("%Fornecedor%")}});
    QStringList locais;
    // UNION removes equal texts only as stored. Trimming can make two of them equal, such as
    // "Loja" and " Loja", hence the second check for duplicates; texts of blanks alone are
    // dropped.
    for (const QVector<QVariant> &l : rs.rows())
        if (const QString local = l.at(0).toString().trimmed(); !local.isEmpty() && !locais.contains(local))
            locais << local;
    return locais;
}

// ---- resource types ----

void TdmRecursosTecnicos::NovoTipo()
{
    // Nothing is written yet. The provisional code only fills the field until GravaTipo inserts
    // the row and gets the real one.
    m_tipo = {{QStringLiteral("Codigo"), kCodProvisorio},
              {QStringLiteral("Nome"), QString()},
              {QStringLiteral("Compartilhavel"), QStringLiteral("N")},
              {QStringLiteral("CodGrupoRecurso"), 1}};
    m_estadoTipo = Estado::Incluindo;
    emit tipoMudou();
}

bool TdmRecursosTecnicos::AbreTipo(int codigo)
{
    // Also the way back from editing: saving, cancelling a change and deleting all end here, since
    // reading the row again replaces edited values and returns the state to browsing. Returns
    // false, with an empty record, when the code no longer exists.
    m_tipo = abreLinha(m_linhaTipo, kTipos, codigo);
    m_estadoTipo = Estado::Navegando;
    emit tipoMudou();
    return !m_tipo.isEmpty();
}

void TdmRecursosTecnicos::AlteraTipo()
{
    // Needs an open record, and does nothing when an edit is already under way. The row is not
    // read again, so the conflict check at save compares with the values read by AbreTipo.
    if (m_tipo.isEmpty() || EditandoTipo())
        return;
    m_estadoTipo = Estado::Alterando;
    emit tipoMudou();
}

void TdmRecursosTecnicos::SetCampoTipo(const QString &nome, const QVariant &valor)
{
    // Outside an edit the value is ignored, which keeps the map equal to the row as read.
    if (EditandoTipo())
        m_tipo.insert(nome, valor);
}

std::optional<int> TdmRecursosTecnicos::GravaTipo()
{
    if (!EditandoTipo())
        return std::nullopt;
    const QString campo = QStringLiteral("Nome");
    const QString rotulo = QStringLiteral("Nome do Tipo de Recurso Material");
    // Trimmed before both checks: a name of blanks counts as empty, and "Som " is compared with
    // existing names as "Som".
    m_tipo.insert(campo, CampoTipo(campo).toString().trimmed());
    if (!requerido(CampoTipo(campo), rotulo, campo))
        return std::nullopt;
    // The uniqueness check is told whether the record is new and is given its own code, as a
    // changed record already has a row holding its name.
    const auto estado = IncluindoTipo() ? TSessao::DsState::Insert : TSessao::DsState::Edit;
    if (m_sessao.NomeJaExiste(estado, kTipos, campo, QStringLiteral("Codigo"), CampoTipo(campo),
                              CampoTipo(QStringLiteral("Codigo")), rotulo, [this, campo] { emit focaCampo(campo); }))
        return std::nullopt;
    int codigo = CampoTipo(QStringLiteral("Codigo")).toInt();
    try {
        if (IncluindoTipo()) {
            codigo = grava(kTipos, m_tipo, true);
        } else if (!alteraLinha(m_linhaTipo, m_tipo,
                                QStringLiteral("Este tipo de recurso material foi alterado ou excluído por outro usuário!"))) {
            // On a conflict the edit is given up and the row read again before the signal, so
            // listeners find the other station's values, or an empty record if the row was
            // deleted.
            AbreTipo(codigo);
            emit alteradoPorOutraEstacao();
            return std::nullopt;
        }
    } catch (const DbError &e) {
        // A database error leaves the map and the state as they are: the user is still editing and
        // can correct or try again.
        recusa(e.message());
        return std::nullopt;
    }
    // Reading the row back ends the edit and gives the dataset fresh values, against which the
    // next change will be checked.
    AbreTipo(codigo);
    return codigo;
}

void TdmRecursosTecnicos::CancelaTipo()
{
    // A new type has no row to return to, so the record is emptied. A change is undone by reading
    // the row again.
    if (IncluindoTipo()) {
        m_tipo.clear();
        m_estadoTipo = Estado::Navegando;
        emit tipoMudou();
        return;
    }
    AbreTipo(CampoTipo(QStringLiteral("Codigo")).toInt());
}

bool TdmRecursosTecnicos::ExcluiTipo(const QString &nome)
{
    // Works on the open record and not during an edit. The name given is used in the question
    // alone; the code deleted is the record's own.
    if (m_tipo.isEmpty() || EditandoTipo())
        return false;
    const int codigo = CampoTipo(QStringLiteral("Codigo")).toInt();
    if (!confirma(QStringLiteral("Confirma a exclusão do tipo de recurso \"%1\"?").arg(nome)))
        return false;
    // The first count above zero decides the message, so a type that has both resources and
    // reservations is refused because of its resources.
    const bool excluido = excluiSeLivre(
        QStringLiteral("DELETE FROM TiposRecursoTecnico WHERE Codigo = :c"), codigo,
        {{"SELECT Count(*) FROM RecursosTecnicos WHERE CodTipo = :c",
          "Você não pode excluir este tipo de recurso material porque ele possui recurso(s) relacionados!"},
         {"SELECT Count(*) FROM FuncoesXTiposRecurso WHERE CodTipoRecurso = :c",
          "Você não pode excluir este tipo de recurso material porque ele possui função(ões) que dependem do mesmo!"},
         {"SELECT Count(*) FROM RecursosReservados WHERE CodTipoRecurso = :c",
          "Você não pode excluir este tipo de recurso material porque existem recurso(s) reservado(s) deste tipo!"}});
    // The row is gone, so opening its code finds nothing: this empties the record and signals the
    // pages. After a refusal the record stays open.
    if (excluido)
        AbreTipo(codigo);
    return excluido;
}

// The dependants are counted inside the transaction that deletes; a refusal
// is told once it is over, so no other station waits on the user reading it.
bool TdmRecursosTecnicos::excluiSeLivre(const QString &exclusao, int codigo, std::initializer_list<Dependente> dependentes)
{
    // Holds the outcome as well as the text: still empty at the end means that the row was deleted
    // and committed.
    QString recusado;
    try {
        JetTransaction transacao(m_sessao.Conexao());
        for (const Dependente &d : dependentes) {
            if (conta(QString::fromUtf8(d.contagem), codigo) > 0) {
                recusado = QString::fromUtf8(d.mensagem);
                break;
            }
        }
        // Commit is reached only after the DELETE; when a dependant was found nothing has been
        // written.
        if (recusado.isEmpty()) {
            m_sessao.Conexao().Execute(exclusao, {{QStringLiteral("c"), codigo}});
            transacao.Commit();
        }
    } catch (const DbError &e) {
        recusado = e.message();
    }
    // The transaction object was destroyed at the end of the try block, so the message opens after
    // it. On a refusal the result is what recusa returns, false.
    return recusado.isEmpty() || recusa(recusado);
}

// ---- resources ----

void TdmRecursosTecnicos::NovoRecurso(int codTipo)
{
    // The type's name is proposed as the name of the new resource; the user may replace it.
    const QString nomeTipo = m_sessao.Conexao()
                                 .Scalar(QStringLiteral("SELECT Nome FROM TiposRecursoTecnico WHERE Codigo = :t"),
                                         {{QStringLiteral("t"), codTipo}})
                                 .toString();
    m_recurso = {{QStringLiteral("Codigo"), kCodProvisorio},    {QStringLiteral("Nome"), nomeTipo},
                 {QStringLiteral("CodTipo"), codTipo},          {QStringLiteral("NumPat"), QVariant()},
                 {QStringLiteral("NumSerie"), QVariant()},      {QStringLiteral("FormaAquisicao"), QStringLiteral("C")},
                 {QStringLiteral("DataAquisicao"), QVariant()}, {QStringLiteral("Custo"), 0},
                 {QStringLiteral("LocalCompra"), QVariant()},   {QStringLiteral("PrazoGarantia"), 0},
                 {QStringLiteral("ForaDeUso"), QStringLiteral("N")},
                 {QStringLiteral("MotivoDesuso"), QVariant()},
                 {QStringLiteral("NecessitaManutencao"), QStringLiteral("N")},
                 {QStringLiteral("NecessidadesManutencao"), QVariant()},
                 {QStringLiteral("CodLocal"), QVariant()},      {QStringLiteral("Obs"), QVariant()}};
    // The form to which mudaFormaAquisicao returns after a refusal, kept equal to the initial "C"
    // of the new record.
    m_formaAquisAntiga = QStringLiteral("C");
    m_estadoRecurso = Estado::Incluindo;
    // With automatic numbering on, a resource gets its number at once, except in the two groups
    // named below, where the user is asked and "No" leaves NumPat null. The number is not held for
    // this station: if another one saves it first, the uniqueness check refuses it at save.
    if (m_settings.JaGerouNumPat()) {
        const QString grupo = NomeDoGrupoDoTipoDeRecTec(codTipo);
        const bool pergunta = grupo == QStringLiteral("Espaço Físico") || grupo == QStringLiteral("Imóveis");
        if (!pergunta
            || confirma(QStringLiteral("Este recurso é do grupo \"%1\". Deseja incluir um nº de patrimônio nele?")
                            .arg(grupo)))
            m_recurso.insert(QStringLiteral("NumPat"), ProximoNumPatrimonio());
    }
    emit recursoMudou();
}

bool TdmRecursosTecnicos::AbreRecurso(int codigo)
{
    m_recurso = abreLinha(m_linhaRecurso, kRecursos, codigo);
    m_estadoRecurso = Estado::Navegando;
    // Remembers the stored form, so that a change refused later can be undone in the map.
    m_formaAquisAntiga = CampoRecurso(QStringLiteral("FormaAquisicao")).toString();
    emit recursoMudou();
    return !m_recurso.isEmpty();
}

void TdmRecursosTecnicos::AlteraRecurso()
{
    if (m_recurso.isEmpty() || EditandoRecurso())
        return;
    m_formaAquisAntiga = CampoRecurso(QStringLiteral("FormaAquisicao")).toString();
    m_estadoRecurso = Estado::Alterando;
    emit recursoMudou();
}

bool TdmRecursosTecnicos::EmprestadoOuAlugado() const
{
    // Looks at the current map, so during an edit it answers for the form just chosen, not for the
    // one stored.
    return emprestadoOuAlugado(CampoRecurso(QStringLiteral("FormaAquisicao")).toString());
}

bool TdmRecursosTecnicos::NumPatAutomatico() const
{
    return m_settings.JaGerouNumPat();
}

void TdmRecursosTecnicos::mudaFormaAquisicao(const QString &nova)
{
    const int codigo = CampoRecurso(QStringLiteral("Codigo")).toInt();
    // Leaving loan or rental is refused while the resource still has periods in AluguelEmprestimo,
    // which would otherwise remain without a form that uses them. A new resource has only the
    // provisional code, so there is nothing to count.
    if (!emprestadoOuAlugado(nova) && !IncluindoRecurso()
        && conta(QStringLiteral("SELECT Count(*) FROM AluguelEmprestimo WHERE CodRecTecnico = :c"), codigo) > 0) {
        recusa(QStringLiteral("Este recurso material possui registros de empréstimo/aluguel relacionados a ele! Para "
                              "mudar a forma de aquisição primeiro deve excluir estes registros clicando na caixa de "
                              "\"Cadastro\"."));
        // Goes back to the last form remembered. A resource opened as "E" with one period may
        // change to "A", which is then remembered; choosing "C" after that finds the period and
        // returns to "A", not to "E". The signal makes the page show the restored form.
        m_recurso.insert(QStringLiteral("FormaAquisicao"), m_formaAquisAntiga);
        emit recursoMudou();
        return;
    }
    m_recurso.insert(QStringLiteral("FormaAquisicao"), nova);
    // A donation has no cost, but keeps its warranty and acquisition date. Loan and rental, below,
    // clear all three.
    if (nova == QLatin1String("D"))
        m_recurso.insert(QStringLiteral("Custo"), 0);
    if (emprestadoOuAlugado(nova)) {
        m_recurso.insert(QStringLiteral("Custo"), 0);
        m_recurso.insert(QStringLiteral("PrazoGarantia"), 0);
        m_recurso.insert(QStringLiteral("DataAquisicao"), QVariant());
        // Remembered only for loan and rental, the forms that a refusal can return to once periods
        // exist.
        m_formaAquisAntiga = nova;
    }
    emit recursoMudou();
}

void TdmRecursosTecnicos::SetCampoRecurso(const QString &nome, const QVariant &valor)
{
    if (!EditandoRecurso())
        return;
    // Three fields have consequences for others and are handled apart; the rest are stored as
    // given at the end.
    if (nome == QLatin1String("FormaAquisicao")) {
        mudaFormaAquisicao(valor.toString());
        return;
    }
    // Only unchecking takes this path, as it may erase the reason. Checking with "S" falls through
    // to the plain insert, and the reason is demanded at save.
    if (nome == QLatin1String("ForaDeUso") && valor.toString() != QLatin1String("S")) {
        desmarca(nome, QStringLiteral("MotivoDesuso"),
                 QStringLiteral("O campo \"Motivo\" está preenchido. Desmarcando a caixa de checagem \"Fora de uso\", o "
                                "texto contendo o motivo será apagado. Confirma mudança do estado para \"EM USO\"?"));
        return;
    }
    if (nome == QLatin1String("NecessitaManutencao") && valor.toString() != QLatin1String("S")) {
        desmarca(nome, QStringLiteral("NecessidadesManutencao"),
                 QStringLiteral("Ao desmarcar este item as necessidades de manutenção serão apagadas! Deseja as "
                                "necessidades cadastradas?"));
        return;
    }
    // Typed numbers stay as typed until the save reads them.
    m_recurso.insert(nome, valor);
}

// Unchecking a box whose text is filled asks first: "Yes" clears the text,
// "No" checks the box again.
void TdmRecursosTecnicos::desmarca(const QString &marca, const QString &texto, const QString &pergunta)
{
    // With no text there is nothing to lose, so no question is asked. On "No" the map is set back
    // to "S" and the signal makes the page check the box again.
    if (!ModuloDeRegistros::Vazio(CampoRecurso(texto)) && !confirma(pergunta)) {
        m_recurso.insert(marca, QStringLiteral("S"));
        emit recursoMudou();
        return;
    }
    m_recurso.insert(marca, QStringLiteral("N"));
    // The text is cleared together with the mark, so no reason or maintenance note stays behind on
    // a box that is unchecked.
    m_recurso.insert(texto, QVariant());
}

bool TdmRecursosTecnicos::verificaRecurso()
{
    // The checks run in order and the first to fail ends the save, naming the field to correct.
    if (!requerido(CampoRecurso(QStringLiteral("Nome")), QStringLiteral("Nome do Recurso Material"), QStringLiteral("Nome")))
        return false;
    // Normalised before the comparison, so that blanks around a number do not hide a duplicate. An
    // empty number becomes null and skips the uniqueness check, which lets several resources go
    // without one.
    m_recurso.insert(QStringLiteral("NumPat"), textoOuNulo(CampoRecurso(QStringLiteral("NumPat"))));
    const auto estado = IncluindoRecurso() ? TSessao::DsState::Insert : TSessao::DsState::Edit;
    if (!ModuloDeRegistros::Vazio(CampoRecurso(QStringLiteral("NumPat")))
        && m_sessao.NomeJaExiste(estado, kRecursos, QStringLiteral("NumPat"), QStringLiteral("Codigo"),
                                 CampoRecurso(QStringLiteral("NumPat")), CampoRecurso(QStringLiteral("Codigo")),
                                 QStringLiteral("Nº de Patrimônio"), [this] { emit focaCampo(QStringLiteral("NumPat")); }))
        return false;
    if (CampoRecurso(QStringLiteral("ForaDeUso")).toString() == QLatin1String("S")
        && ModuloDeRegistros::Vazio(CampoRecurso(QStringLiteral("MotivoDesuso"))))
        return recusa(QStringLiteral("Este recurso material está \"Fora de Uso\"! Você deve escolher um motivo."),
                      QStringLiteral("MotivoDesuso"));
    // These two may still be the text typed by the user. They are only tested here; GravaRecurso
    // converts them and relies on this test having passed.
    const QVariant custo = CampoRecurso(QStringLiteral("Custo")), prazo = CampoRecurso(QStringLiteral("PrazoGarantia"));
    if (!NumerosDigitados::Reais(custo))
        return recusa(NumerosDigitados::NaoEmReais(custo), QStringLiteral("Custo"));
    if (!NumerosDigitados::Inteiro(prazo))
        return recusa(NumerosDigitados::NaoInteiro(prazo), QStringLiteral("PrazoGarantia"));
    // A resource that becomes borrowed or rented has no period yet: its
    // reservations would lie outside every one.
    if (EmprestadoOuAlugado() && !IncluindoRecurso()
        && PeriodosDeUso(m_sessao.Conexao()).ReservasForaDosPeriodos(CampoRecurso(QStringLiteral("Codigo")).toInt()) > 0)
        return recusa(QStringLiteral("Este recurso material possui reserva(s) fora dos períodos de empréstimo/aluguel! "
                                     "Para mudar a forma de aquisição primeiro altere ou exclua estas reservas."),
                      QStringLiteral("FormaAquisicao"));
    return true;
}

std::optional<int> TdmRecursosTecnicos::GravaRecurso()
{
    if (!EditandoRecurso() || !verificaRecurso())
        return std::nullopt;
    int codigo = CampoRecurso(QStringLiteral("Codigo")).toInt();
    try {
        // A copy is prepared for writing, so that after a failed save the page still has the
        // values as the user typed them.
        QVariantMap campos = m_recurso;
        for (const char *texto : {"NumSerie", "LocalCompra", "MotivoDesuso", "NecessidadesManutencao", "Obs"})
            campos.insert(QString::fromLatin1(texto), textoOuNulo(campos.value(QString::fromLatin1(texto))));
        // The optional is dereferenced without a test because verificaRecurso has already refused
        // a cost or warranty that cannot be read. Calling this code without that check first would
        // break it.
        campos.insert(QStringLiteral("Custo"), *NumerosDigitados::Reais(campos.value(QStringLiteral("Custo"))));
        campos.insert(QStringLiteral("PrazoGarantia"),
                      *NumerosDigitados::Inteiro(campos.value(QStringLiteral("PrazoGarantia"))));
        if (IncluindoRecurso()) {
            codigo = grava(kRecursos, campos, true);
        } else if (!alteraLinha(m_linhaRecurso, campos,
                                QStringLiteral("Este recurso material foi alterado ou excluído por outro usuário!"))) {
            // As with types, a conflict drops the edit and reads the row again before listeners
            // are told.
            AbreRecurso(codigo);
            emit alteradoPorOutraEstacao();
            return std::nullopt;
        }
    } catch (const DbError &e) {
        recusa(e.message());
        return std::nullopt;
    }
    AbreRecurso(codigo);
    return codigo;
}

void TdmRecursosTecnicos::CancelaRecurso()
{
    // A resource being inserted is simply emptied; a change is undone by reading the stored row,
    // which also restores the remembered form.
    if (IncluindoRecurso()) {
        m_recurso.clear();
        m_estadoRecurso = Estado::Navegando;
        emit recursoMudou();
        return;
    }
    AbreRecurso(CampoRecurso(QStringLiteral("Codigo")).toInt());
}

bool TdmRecursosTecnicos::ExcluiRecurso(const QString &nome)
{
    if (m_recurso.isEmpty() || EditandoRecurso())
        return false;
    const int codigo = CampoRecurso(QStringLiteral("Codigo")).toInt();
    if (!confirma(QStringLiteral("Confirma a exclusão do recurso \"%1\"?").arg(nome)))
        return false;
    // Reservations are counted before loan or rental periods, so a resource with both is refused
    // because of its reservations.
    const bool excluido = excluiSeLivre(
        QStringLiteral("DELETE FROM RecursosTecnicos WHERE Codigo = :c"), codigo,
        {{"SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = :c",
          "Você não pode excluir este recurso material porque existem reserva(s) de recurso(s) envolvendo o mesmo!"},
         {"SELECT Count(*) FROM AluguelEmprestimo WHERE CodRecTecnico = :c",
          "Você não pode excluir este recurso material porque existem registros contendo períodos de "
          "aluguel/empréstimo associados ao mesmo!"}});
    if (excluido)
        AbreRecurso(codigo);
    return excluido;
}

// Checked as the dialog's "OK" checks them, then all written in one
// transaction, so that the asset numbers stay consecutive even while
// another station numbers a resource of its own.
std::optional<int> TdmRecursosTecnicos::CadastraVarios(const VariosRecursos &v)
{
    // Three results: nullopt when a value is refused or the database fails, 0 when the user
    // declines to go on without automatic numbers, and the number of resources created on success.
    // Nothing is written before all the values are accepted.
    const QString nome = v.nome.trimmed();
    if (nome.isEmpty()) {
        recusa(QStringLiteral("O nome do recurso não pode estar vazio!"), QStringLiteral("Nome"));
        return std::nullopt;
    }
    const std::optional<int> quantidade = NumerosDigitados::Inteiro(v.quantidade);
    if (!quantidade) {
        recusa(NumerosDigitados::NaoInteiro(v.quantidade), QStringLiteral("Quantidade"));
        return std::nullopt;
    }
    // Being a whole number is not enough: 0 or -2 would pass the conversion and create nothing.
    if (*quantidade <= 0) {
        recusa(QStringLiteral("O número de itens deve ser maior do que zero!"), QStringLiteral("Quantidade"));
        return std::nullopt;
    }
    const std::optional<int> garantia = NumerosDigitados::Inteiro(v.garantia);
    if (!garantia) {
        recusa(NumerosDigitados::NaoInteiro(v.garantia), QStringLiteral("PrazoGarantia"));
        return std::nullopt;
    }
    const std::optional<double> custo = NumerosDigitados::Reais(v.custo);
    if (!custo) {
        recusa(NumerosDigitados::NaoEmReais(v.custo), QStringLiteral("Custo"));
        return std::nullopt;
    }
    // Declining is the user's choice and not an error, so it returns 0 rather than nullopt.
    if (!NumPatAutomatico()
        && !confirma(QStringLiteral("Você não configurou o QUORVELLE para gerar os números de patrimônio de forma "
                                    "automática. Caso continue, deverá incluir posteriormente manualmente cada nº de "
                                    "patrimônio. Deseja continuar assim mesmo?")))
        return 0;
    QVariantMap campos{{QStringLiteral("Nome"), nome},
                       {QStringLiteral("CodTipo"), v.codTipo},
                       {QStringLiteral("FormaAquisicao"), v.formaAquisicao},
                       {QStringLiteral("ForaDeUso"), v.foraDeUso ? QStringLiteral("S") : QStringLiteral("N")},
                       {QStringLiteral("NecessitaManutencao"), v.necessitaManutencao ? QStringLiteral("S") : QStringLiteral("N")}};
    // The rest only when given.
    if (v.dataAquisicao.isValid())
        campos.insert(QStringLiteral("DataAquisicao"), StoredDate::wallClock(v.dataAquisicao, QTime(0, 0)));
    // A cost of zero is left out, while the warranty is left out only when its text is blank: a
    // typed "0" is written.
    if (*custo != 0)
        campos.insert(QStringLiteral("Custo"), *custo);
    if (!v.garantia.trimmed().isEmpty())
        campos.insert(QStringLiteral("PrazoGarantia"), *garantia);
    const std::pair<const char *, QString> textos[] = {{"LocalCompra", v.localCompra},
                                                       {"NecessidadesManutencao", v.necessidadesManutencao},
                                                       {"MotivoDesuso", v.motivoDesuso},
                                                       {"Obs", v.obs}};
    for (const auto &[campo, texto] : textos)
        if (!texto.trimmed().isEmpty())
            campos.insert(QString::fromLatin1(campo), texto.trimmed());
    if (!ModuloDeRegistros::Vazio(v.codLocal))
        campos.insert(QStringLiteral("CodLocal"), v.codLocal);
    try {
        JetTransaction transacao(m_sessao.Conexao());
        for (int i = 0; i < *quantidade; ++i) {
            // The map is reused, with a new number each time round. Every insertion raises the
            // maximum that the next call reads: after "00041", three items get "00042", "00043"
            // and "00044".
            if (NumPatAutomatico())
                campos.insert(QStringLiteral("NumPat"), ProximoNumPatrimonio());
            grava(kRecursos, campos, true);
        }
        // One commit for the whole batch: if the third of five insertions fails, this line is not
        // reached and the first two are not committed either.
        transacao.Commit();
    } catch (const DbError &e) {
        recusa(e.message());
        return std::nullopt;
    }
    return *quantidade;
}

// ---- reservations ----

void TdmRecursosTecnicos::NovaReserva(int codRecTecnico)
{
    const QDateTime agora = Agora();
    // Start and end begin at the same minute, which verificaReserva does not accept, so the user
    // has to set a later end before saving. CodMusica is set to the manual mark, which keeps
    // ReservaDeMusica false for this record.
    m_reserva = {{QStringLiteral("Codigo"), kCodProvisorio},
                 {QStringLiteral("CodRecTecnico"), codRecTecnico},
                 {QStringLiteral("CodTipoRecurso"), QVariant()},
                 {QStringLiteral("DataHoraInicio"), agora},
                 {QStringLiteral("DataHoraFim"), agora},
                 {QStringLiteral("CodMotivo"), QVariant()},
                 {QStringLiteral("ObsMotivo"), QVariant()},
                 {QStringLiteral("CodEvento"), QVariant()},
                 {QStringLiteral("CodParticipante"), QVariant()},
                 {QStringLiteral("CodMusica"), ReservasDeRecursos::kReservaManual},
                 {QStringLiteral("CodFuncao"), QVariant()}};
    m_estadoReserva = Estado::Incluindo;
    emit reservaMudou();
}

bool TdmRecursosTecnicos::AbreReserva(int codigo)
{
    // Read as a plain record without a dataset, because a reservation is not saved through
    // alteraLinha but through ReservasDeRecursos.
    m_reserva = leRegistro(kReservas, codigo);
    m_estadoReserva = Estado::Navegando;
    emit reservaMudou();
    return !m_reserva.isEmpty();
}

bool TdmRecursosTecnicos::ReservaDeMusica() const
{
    // Tells reservations made for a music from those made by hand. With no record open the answer
    // is false, so callers test for an empty record separately.
    return !m_reserva.isEmpty() && CampoReserva(QStringLiteral("CodMusica")).toInt() != ReservasDeRecursos::kReservaManual;
}

bool TdmRecursosTecnicos::AlteraReserva()
{
    if (m_reserva.isEmpty() || EditandoReserva())
        return false;
    // An allocation changes only through the allocation tool.
    if (ReservaDeMusica())
        return false;
    m_estadoReserva = Estado::Alterando;
    emit reservaMudou();
    return true;
}

QString TdmRecursosTecnicos::LegendaReserva(int codMotivo, const QDateTime &inicio, const QDateTime &fim) const
{
    const QString motivo = NomeDoMotivo(codMotivo);
    // An empty name means that the code matches no reason; "ERRO" then shows in place of the whole
    // legend.
    if (motivo.isEmpty())
        return QStringLiteral("ERRO");
    return motivo + QStringLiteral(" - De ") + StoredDate::displayText(inicio) + QStringLiteral(" até ")
        + StoredDate::displayText(fim);
}

void TdmRecursosTecnicos::SetCampoReserva(const QString &nome, const QVariant &valor)
{
    if (!EditandoReserva())
        return;
    // The reason as it will be after this call: when the reason itself is being set the new value
    // counts, otherwise the one already in the record.
    const QString motivo =
        NomeDoMotivo(nome == QLatin1String("CodMotivo") ? valor : CampoReserva(QStringLiteral("CodMotivo")));
    // An event needs a reason whose name contains "Evento". Otherwise the event is cleared, the
    // user is sent to the reason field and the signal refreshes the page.
    if (nome == QLatin1String("CodEvento") && !ModuloDeRegistros::Vazio(valor) && !motivo.contains(QLatin1String("Evento"))) {
        m_reserva.insert(QStringLiteral("CodEvento"), QVariant());
        recusa(QStringLiteral("O evento só pode ser escolhido caso o campo \"Motivo\" esteja com os valores \"Evento "
                              "Interno\" ou \"Evento Externo\"!"),
               QStringLiteral("CodMotivo"));
        emit reservaMudou();
        return;
    }
    m_reserva.insert(nome, valor);
    // The same rule from the other side: changing the reason to one without "Evento" removes the
    // event chosen before, so the two fields cannot disagree.
    if (nome == QLatin1String("CodMotivo") && !motivo.contains(QLatin1String("Evento")))
        m_reserva.insert(QStringLiteral("CodEvento"), QVariant());
}

void TdmRecursosTecnicos::OfereceHorarioDoEvento()
{
    // A null event converts to 0, so the question comes up only during an edit and with an event
    // chosen.
    const int evento = CampoReserva(QStringLiteral("CodEvento")).toInt();
    if (!EditandoReserva() || evento <= 0
        || !confirma(QStringLiteral("Deseja alterar as data/horas inicial/final para o horário do evento?")))
        return;
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT DataInicial, DataFinal FROM Eventos WHERE Codigo = :e"), {{QStringLiteral("e"), evento}});
    // The event may have been deleted since the list was read; the dates typed so far are then
    // kept.
    if (rs.IsEmpty())
        return;
    m_reserva.insert(QStringLiteral("DataHoraInicio"), data(rs.value(0, 0)));
    m_reserva.insert(QStringLiteral("DataHoraFim"), data(rs.value(0, 1)));
    emit reservaMudou();
}

void TdmRecursosTecnicos::FimSegueInicio()
{
    const QDateTime inicio = data(CampoReserva(QStringLiteral("DataHoraInicio")));
    const QDateTime fim = data(CampoReserva(QStringLiteral("DataHoraFim")));
    // The end moves only when it is unset or falls on a day before the start. On the same day an
    // earlier hour is left alone, and verificaReserva refuses it at save.
    if (!EditandoReserva() || !inicio.isValid() || (fim.isValid() && fim.date() >= inicio.date()))
        return;
    // Takes the start's day and keeps the end's own hour: with a start on day 12 at 20:00 and an
    // end on day 10 at 22:00, the end becomes day 12 at 22:00. An unset end takes the start's hour
    // too.
    m_reserva.insert(QStringLiteral("DataHoraFim"),
                     StoredDate::wallClock(inicio.date(), fim.isValid() ? fim.time() : inicio.time()));
    emit reservaMudou();
}

void TdmRecursosTecnicos::FiltraEventos(const std::optional<Item> &tipoEvento)
{
    // The filter belongs to the choice of event and is not a field of the reservation; nullopt
    // removes it. The signal lets the pages read the event list again.
    m_tipoEventoFiltrado = tipoEvento;
    emit reservaMudou();
}

bool TdmRecursosTecnicos::verificaReserva()
{
    const QVariant inicio = CampoReserva(QStringLiteral("DataHoraInicio"));
    const QVariant fim = CampoReserva(QStringLiteral("DataHoraFim"));
    // A date that cannot be read is passed on as null, so it is reported as a required field not
    // filled in.
    if (!requerido(data(inicio).isValid() ? inicio : QVariant(), QStringLiteral("Data Inicial"),
                   QStringLiteral("DataHoraInicio"))
        || !requerido(data(fim).isValid() ? fim : QVariant(), QStringLiteral("Data Final"), QStringLiteral("DataHoraFim")))
        return false;
    // An end equal to the start is refused too: a reservation has to last some time.
    if (data(fim) <= data(inicio))
        return recusa(QStringLiteral("A data/hora final da reserva tem que ser maior que data/hora inicial!"),
                      QStringLiteral("DataHoraFim"));
    // The reason is checked by its name, so a code whose row no longer exists is refused as well
    // as an empty one.
    const QString motivo = NomeDoMotivo(CampoReserva(QStringLiteral("CodMotivo")));
    if (motivo.isEmpty())
        return recusa(QStringLiteral("O motivo da reserva não pode estar vazio!"), QStringLiteral("CodMotivo"));
    if (motivo.contains(QLatin1String("Evento")) && ModuloDeRegistros::Vazio(CampoReserva(QStringLiteral("CodEvento"))))
        return recusa(QStringLiteral("O evento não foi escolhido!"), QStringLiteral("CodEvento"));
    return requerido(CampoReserva(QStringLiteral("CodParticipante")), QStringLiteral("Responsável"),
                     QStringLiteral("CodParticipante"));
}

std::optional<int> TdmRecursosTecnicos::GravaReserva()
{
    if (!EditandoReserva() || !verificaReserva())
        return std::nullopt;
    ReservasDeRecursos::Reserva r;
    // Code 0 tells Grava that this is a new reservation; the provisional code stays inside this
    // module.
    r.codigo = IncluindoReserva() ? 0 : CampoReserva(QStringLiteral("Codigo")).toInt();
    r.codRecTecnico = CampoReserva(QStringLiteral("CodRecTecnico")).toInt();
    r.inicio = data(CampoReserva(QStringLiteral("DataHoraInicio")));
    r.fim = data(CampoReserva(QStringLiteral("DataHoraFim")));
    r.codMotivo = CampoReserva(QStringLiteral("CodMotivo"));
    r.codEvento = ModuloDeRegistros::Vazio(CampoReserva(QStringLiteral("CodEvento"))) ? QVariant() : CampoReserva(QStringLiteral("CodEvento"));
    r.codParticipante = CampoReserva(QStringLiteral("CodParticipante"));
    r.obs = CampoReserva(QStringLiteral("ObsMotivo")).toString();
    ReservasDeRecursos::Resultado resultado;
    try {
        resultado = ReservasDeRecursos(m_sessao.Conexao()).Grava(r);
    } catch (const DbError &e) {
        recusa(e.message());
        return std::nullopt;
    }
    // Grava can fail in two ways: a database error is thrown, while a refusal comes back in the
    // result with its reason. Both leave the edit open with the values typed.
    if (!resultado.Gravada()) {
        recusa(ReservasDeRecursos::Mensagem(resultado.recusa), QStringLiteral("DataHoraInicio"));
        return std::nullopt;
    }
    // Reset before the record is reopened, because AbreReserva emits the signal and listeners
    // would otherwise still read the filtered event list.
    m_tipoEventoFiltrado.reset();
    AbreReserva(resultado.codigo);
    return resultado.codigo;
}

void TdmRecursosTecnicos::CancelaReserva()
{
    // The filter lasts for one edit only, so it ends on both paths, before either of them signals
    // the change.
    m_tipoEventoFiltrado.reset();
    if (IncluindoReserva()) {
        m_reserva.clear();
        m_estadoReserva = Estado::Navegando;
        emit reservaMudou();
        return;
    }
    AbreReserva(CampoReserva(QStringLiteral("Codigo")).toInt());
}

bool TdmRecursosTecnicos::ExcluiReserva(const QString &legenda, const QString &recurso)
{
    if (m_reserva.isEmpty() || EditandoReserva())
        return false;
    // A reservation made for a music is refused with a message pointing to the allocation tool,
    // whereas AlteraReserva just returns false for it.
    if (ReservaDeMusica())
        return recusa(QStringLiteral("Para excluir uma reserva de recurso material relacionada a uma música você deverá "
                                     "utilizar a funcionalidade \"Alocação de Recursos\" no nó correspondente ao evento "
                                     "da reserva"));
    // The legend and the resource's name serve only the question; the row is found by the code of
    // the open record.
    if (!confirma(QStringLiteral("Confirma a exclusão da reserva de recurso material \"%1\" para o recurso \"%2\"?")
                      .arg(legenda, recurso)))
        return false;
    const int codigo = CampoReserva(QStringLiteral("Codigo")).toInt();
    try {
        // A single statement with no dependants to count, so it does not go through excluiSeLivre.
        m_sessao.Conexao().Execute(QStringLiteral("DELETE FROM RecursosReservados WHERE Codigo = :c"),
                                   {{QStringLiteral("c"), codigo}});
    } catch (const DbError &e) {
        return recusa(e.message());
    }
    // Finds no row any more, which empties the record and signals the pages.
    AbreReserva(codigo);
    return true;
}
