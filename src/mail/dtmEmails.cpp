/*
 * Keeps the message types in a dataset that the module owns and runs the queries the composer
 * reads from. NovoTipo and AlteraTipo put a row into an insert or edit state that lasts until
 * SalvaTipo or CancelaTipo; saving and ExcluiTipo reach the database through aplica, which also
 * reads the rows again. The kind of a type comes from its name through RetornaTipoEmail, and the
 * protection rules combine that kind with the Sistema field. Callers read some results by column
 * position, so the order of the selected columns matters.
 */
#include "mail/dtmEmails.h"

#include "core/db/DbReconcileError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetDataset.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

namespace {

const QString kTabela = QStringLiteral("TipoEmail");

QString tipoDeProgramacao()
{
    return QStringLiteral("Programação Musical de Evento");
}

// How a protected type keeps its behaviour when the user wants other words.
QString copieOProtegido()
{
    return QStringLiteral(" Caso queira fazer alguma mudança no texto, mantendo a funcionalidade existente (busca "
                          "automática de participantes/anexos), crie um novo tipo de mensagem com um nome que contenha a "
                          "frase \"Programação Musical de Evento\" (Ex: \"Programação Musical de Evento da Igreja XXX\"), "
                          "copie o conteúdo do tipo de mensagem \"Programação Musical de Evento\" e faça as suas "
                          "alterações.");
}

// Two wordings share this text: the event one is picked by kind and anything else gets the church
// one, so it fits only the two resource types for which AlteraTipo calls it.
QString recusaDosRecursos(const QString &nome)
{
    return QStringLiteral("Este tipo de mensagem não pode ser alterado porque foi criado no processo de instalação do "
                          "sistema! Ele monta a lista dos recursos materiais ")
           + (TdmEmails::RetornaTipoEmail(nome) == TdmEmails::RecursosDoEvento
                  ? QStringLiteral("reservados para o evento escolhido")
                  : QStringLiteral("de palco e de som da igreja"))
           + QStringLiteral(", e a visualização de um e-mail desse tipo sempre usa o texto deste tipo de mensagem. Caso "
                            "queira fazer alguma mudança no texto, crie um novo tipo de mensagem com outro nome, copie o "
                            "conteúdo deste e faça as suas alterações.");
}

const QString &colunasDoParticipante()
{
    // The list ends with a comma because the caller has to append one more column, here
    // enderecoJunto. The three parts of the UNION use the same list, which keeps their columns
    // equal in number and order.
    static const QString colunas = QStringLiteral(
        "SELECT DISTINCT P.Codigo, P.Nome AS NomeParticipante, P.Sexo, P.Email100, P.NomeEmail, P.Obs, P.Tel, "
        "P.TipoPessoa, ");
    return colunas;
}

// In Jet the & operator treats Null as an empty text, so an address without number or complement
// survives: "Rua A" with both missing becomes "Rua A" plus two blanks, and Trim removes them. With
// + the whole result would be Null.
QString enderecoJunto()
{
    return QStringLiteral("Trim(P.EnderecoCompleto & ' ' & P.Numero & ' ' & P.Complemento) AS EnderecoCompleto");
}

} // namespace

TdmEmails::TdmEmails(TSessao &sessao, CampoStrVazio campoStrVazio, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_campoStrVazio(std::move(campoStrVazio)),
      m_tipos(std::make_unique<JetDataset>(sessao.Conexao()))
{
    m_tipos->setRecordNoun(QStringLiteral("Tipo de mensagem"));
}

TdmEmails::~TdmEmails() = default;

// The programme is found by a phrase anywhere in the name, the other kinds by the exact name, and
// case counts in both. "Programação Musical de Evento da Igreja XXX" gives ProgramacaoMusical, "Em
// Branco" gives EmBranco, and "em branco" falls through to Comum. Renaming a type can therefore
// change how it behaves.
quint8 TdmEmails::RetornaTipoEmail(const QString &nome)
{
    if (nome.contains(tipoDeProgramacao()))
        return ProgramacaoMusical;
    if (nome == u"Recursos Materiais para o Evento")
        return RecursosDoEvento;
    if (nome == u"Recursos Materiais da Igreja")
        return RecursosDaIgreja;
    if (nome == u"Em Branco")
        return EmBranco;
    return Comum;
}

// TipoAtual reads these five fields by name, so a column dropped here would break the protection
// checks or the page.
void TdmEmails::AbreTipos()
{
    m_tipos->Open(QStringLiteral("SELECT Codigo, Nome, Assunto, Corpo, Sistema FROM TipoEmail ORDER BY Nome"), {},
                  kTabela, {QStringLiteral("Codigo")});
}

QStringList TdmEmails::NomesDosTipos() const
{
    QStringList nomes;
    const int coluna = m_tipos->fieldIndex(QStringLiteral("Nome"));
    for (int r = 0; r < m_tipos->RecordCount(); ++r)
        nomes.append(m_tipos->value(r, coluna).toString());
    return nomes;
}

bool TdmEmails::LocalizaTipo(const QString &nome)
{
    return m_tipos->Locate(QStringLiteral("Nome"), nome);
}

bool TdmEmails::LocalizaTipoPorCodigo(int codigo)
{
    return m_tipos->Locate(QStringLiteral("Codigo"), codigo);
}

// An empty table gives a default record with code 0, which AlteraTipo and ExcluiTipo take as "no
// type selected".
TdmEmails::TipoDeMensagem TdmEmails::TipoAtual() const
{
    if (m_tipos->IsEmpty())
        return {};
    const auto texto = [this](const char *campo) { return m_tipos->FieldValue(QString::fromLatin1(campo)).toString(); };
    return {m_tipos->FieldValue(QStringLiteral("Codigo")).toInt(), texto("Nome"), texto("Assunto"), texto("Corpo"),
            texto("Sistema")};
}

bool TdmEmails::EditandoTipo() const
{
    return m_tipos->state() == JetDataset::State::Edit || m_tipos->state() == JetDataset::State::Insert;
}

// Without the permission the dataset is left untouched. The new row is marked "N", so the refusals
// for "S" rows in AlteraTipo and ExcluiTipo do not apply to it later.
bool TdmEmails::NovoTipo()
{
    if (!m_sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Comunicação - Criar novos tipos de mensagem")))
        return false;
    m_tipos->Insert();
    m_tipos->SetFieldValue(QStringLiteral("Sistema"), QStringLiteral("N"));
    return true;
}

bool TdmEmails::AlteraTipo()
{
    const TipoDeMensagem tipo = TipoAtual();
    if (tipo.codigo == 0)
        return false;
    // The name alone does not protect a type: a user's own type holding the programme phrase is
    // not marked "S" and stays editable. A system type of another kind, such as "Em Branco", can
    // be edited too, though ExcluiTipo refuses to delete it.
    if (tipo.sistema == u"S") {
        const quint8 tipoEmail = RetornaTipoEmail(tipo.nome);
        if (tipoEmail == ProgramacaoMusical) {
            m_sessao.Mensagens().ShowMessage(
                QStringLiteral("Este tipo de mensagem é protegido e não pode ser alterado!") + copieOProtegido());
            return false;
        }
        if (tipoEmail == RecursosDoEvento || tipoEmail == RecursosDaIgreja) {
            m_sessao.Mensagens().ShowMessage(recusaDosRecursos(tipo.nome));
            return false;
        }
    }
    m_tipos->Edit();
    return true;
}

// Stricter than AlteraTipo: a type marked "S" is refused whatever its kind. Any answer other than
// yes keeps the row, and the result is false also when aplica could not carry the deletion out.
bool TdmEmails::ExcluiTipo()
{
    const TipoDeMensagem tipo = TipoAtual();
    if (tipo.codigo == 0)
        return false;
    if (tipo.sistema == u"S") {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Este tipo de mensagem é protegido e não pode ser excluído!"));
        return false;
    }
    if (m_sessao.Mensagens().MessageDlg(QStringLiteral("Tem certeza que deseja excluir o tipo de mensagem \"%1\"?").arg(tipo.nome),
                                        MessageService::DlgType::Confirmation,
                                        MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    m_tipos->Delete();
    return aplica();
}

// The dataset must already be in insert or edit state. The checks run in the order name, body,
// subject, and a blank value throws before any field of the row is written, so a refused save
// leaves the edit open. The code and Sistema of the typed record are not used.
bool TdmEmails::SalvaTipo(const TipoDeMensagem &digitado, const Campos &campos)
{
    m_campoStrVazio(QStringLiteral("Nome do Tipo de Mensagem"), digitado.nome, campos.nome);
    m_campoStrVazio(QStringLiteral("Corpo da Mensagem"), digitado.corpo, campos.corpo);
    m_campoStrVazio(QStringLiteral("Assunto"), digitado.assunto, campos.assunto);
    const bool inserindo = m_tipos->state() == JetDataset::State::Insert;
    // A row being inserted has no code yet, so the duplicate check gets a null one; a changed row
    // passes its own.
    const QVariant codigo = inserindo ? QVariant() : m_tipos->FieldValue(QStringLiteral("Codigo"));
    if (m_sessao.NomeJaExiste(inserindo ? TSessao::DsState::Insert : TSessao::DsState::Edit, kTabela,
                              QStringLiteral("Nome"), QStringLiteral("Codigo"), digitado.nome, codigo,
                              QStringLiteral("Nome do tipo de mensagem"), campos.nome))
        return false;
    m_tipos->SetFieldValue(QStringLiteral("Nome"), digitado.nome);
    m_tipos->SetFieldValue(QStringLiteral("Assunto"), digitado.assunto);
    m_tipos->SetFieldValue(QStringLiteral("Corpo"), digitado.corpo);
    m_tipos->Post();
    if (!aplica())
        return false;
    // The refresh in aplica has read the rows again, so the saved type is looked up by its name to
    // become the current one.
    LocalizaTipo(digitado.nome);
    return true;
}

void TdmEmails::CancelaTipo()
{
    if (EditandoTipo())
        m_tipos->Cancel();
}

// The change goes to the database at once and the types are read again; a
// row another station changed or deleted meanwhile is told and read again.
bool TdmEmails::aplica()
{
    try {
        m_tipos->ApplyUpdates();
    } catch (const DbReconcileError &e) {
        // The pending change is dropped before the rows are read again, and the user is told
        // afterwards. Only a reconcile conflict is handled here; other exceptions go on to the
        // caller.
        m_tipos->CancelUpdates();
        m_tipos->Refresh();
        m_sessao.Mensagens().ShowMessage(e.message());
        return false;
    }
    m_tipos->Refresh();
    return true;
}

// Three sources are joined by UNION without ALL, so a person who both has a function in a song and
// belongs to its team comes out once. The final ORDER BY sorts the whole union, and the single
// value given for :evento serves all three parts.
JetRecordset TdmEmails::ParticipantesLocaisDoEvento(int codEvento)
{
    const QString sql =
        colunasDoParticipante() + enderecoJunto()
        + QStringLiteral(" FROM (ParticipantesXFuncoesNaMusica AS X "
                                                 "INNER JOIN Agenda AS A ON A.Codigo = X.CodAgenda) INNER JOIN "
                                                 "Participantes AS P ON P.Codigo = X.CodParticipante "
                                                 "WHERE A.CodEvento = :evento UNION ")
        + colunasDoParticipante() + enderecoJunto()
        + QStringLiteral(" FROM ((EquipesNaMusica AS N INNER JOIN Agenda AS A ON A.Codigo = N.CodAgenda) "
                         "INNER JOIN EquipesXParticipantes AS E ON E.CodEquipe = N.CodEquipe) "
                         "INNER JOIN Participantes AS P ON P.Codigo = E.CodParticipante WHERE A.CodEvento = :evento UNION ")
        + colunasDoParticipante() + enderecoJunto()
        + QStringLiteral(" FROM ParticipantesXFuncoesNoEvento AS F INNER JOIN Participantes AS P "
                         "ON P.Codigo = F.CodParticipante WHERE F.CodEvento = :evento ORDER BY NomeParticipante");
    return m_sessao.Conexao().Query(sql, {{QStringLiteral("evento"), codEvento}});
}

// A file has to be linked both to a song in the event's agenda and to the person. DISTINCT keeps
// it to one row when several songs share it.
JetRecordset TdmEmails::ArquivosDaMusicaEDoParticipante(int codEvento, int codPessoa)
{
    return m_sessao.Conexao().Query(
        QStringLiteral("SELECT DISTINCT M.Codigo, M.CaminhoArquivo FROM ((Agenda AS A INNER JOIN MusicasXArquivos AS X "
                       "ON X.CodMusica = A.CodMusica) INNER JOIN ArquivosMusicais AS M ON M.Codigo = X.CodArquivo) "
                       "INNER JOIN ArquivosXUsuarios AS U ON U.CodArquivo = M.Codigo "
                       "WHERE A.CodEvento = :evento AND U.CodUsuario = :pessoa ORDER BY M.CaminhoArquivo"),
        {{QStringLiteral("evento"), codEvento}, {QStringLiteral("pessoa"), codPessoa}});
}

// TipoUsuario 'E' restricts CodUsuario to team links. No event takes part: files linked to at
// least one song and to the team are returned.
JetRecordset TdmEmails::ArquivosDaMusicaEDaEquipe(int codEquipe)
{
    return m_sessao.Conexao().Query(
        QStringLiteral("SELECT DISTINCT M.Codigo, M.CaminhoArquivo FROM (ArquivosMusicais AS M INNER JOIN "
                       "MusicasXArquivos AS X ON X.CodArquivo = M.Codigo) INNER JOIN ArquivosXUsuarios AS U "
                       "ON U.CodArquivo = M.Codigo WHERE U.CodUsuario = :equipe AND U.TipoUsuario = 'E' "
                       "ORDER BY M.CaminhoArquivo"),
        {{QStringLiteral("equipe"), codEquipe}});
}

// The LEFT JOIN keeps events without a type. The composer reads the row by position (0 code, 1
// name, 2 agenda name, 3 type, 4 start), so columns cannot be reordered here alone.
JetRecordset TdmEmails::Eventos()
{
    return m_sessao.Conexao().Query(
        QStringLiteral("SELECT E.Codigo, E.Nome, E.NomeAgenda, T.Nome AS NomeTipoEvento, E.DataInicial FROM Eventos AS E "
                       "LEFT JOIN TiposEvento AS T ON T.Codigo = E.CodTipoEvento ORDER BY E.DataInicial DESC, E.Nome"));
}

// CodLocal points into one of two tables, and Externo decides which name counts: with 'S' code 7
// is a row of Participantes, otherwise one of RecursosTecnicos. The outer joins keep the event
// when no place matches, and the null name then becomes an empty text.
QString TdmEmails::LocalDoEvento(int codEvento)
{
    return m_sessao.Conexao()
        .Scalar(QStringLiteral("SELECT IIf(E.Externo = 'S', P.Nome, R.Nome) FROM (Eventos AS E LEFT JOIN Participantes AS P "
                               "ON P.Codigo = E.CodLocal) LEFT JOIN RecursosTecnicos AS R ON R.Codigo = E.CodLocal "
                               "WHERE E.Codigo = :evento"),
                {{QStringLiteral("evento"), codEvento}})
        .toString();
}

JetRecordset TdmEmails::Equipes()
{
    return m_sessao.Conexao().Query(QStringLiteral("SELECT Codigo, Nome FROM Equipes ORDER BY Nome"));
}

JetRecordset TdmEmails::PessoasComEmail()
{
    return m_sessao.Conexao().Query(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE Email100 LIKE '%@%' "
                                                   "ORDER BY Nome"));
}

// The condition is inserted as written, and its values travel apart as named parameters: "Codigo =
// :codigo" goes with a map holding codigo when DestinatariosEmail runs it.
QString TdmEmails::SQLDestinatariosEmail(const QString &condicao)
{
    return QStringLiteral("SELECT Codigo, Obs, Nome, NomeEmail, Tel, EnderecoCompleto, EMail100, Sexo, CodVinculo, "
                          "TipoPessoa, DataNasc, DataFalec FROM Participantes WHERE ")
           + condicao + QStringLiteral(" ORDER BY Nome");
}

JetRecordset TdmEmails::DestinatariosEmail(const QString &sql, const QVariantMap &valores)
{
    return m_sessao.Conexao().Query(sql, valores);
}

// An unknown user gets an empty account that asks for no login. The columns are read in the order
// of the struct's members, and server and address lose outer blanks because the server text is
// split into host and port later.
TdmEmails::ContaDoUsuario TdmEmails::LeConta(const QString &userName)
{
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT Autentica, NomeOrigem, SMTP, EMail, Login FROM Usuarios WHERE UserName = :u"),
        {{QStringLiteral("u"), userName}});
    if (rs.IsEmpty())
        return {};
    return {rs.text(0, 0) == u"S", rs.text(0, 1), rs.text(0, 2).trimmed(), rs.text(0, 3).trimmed(), rs.text(0, 4)};
}

// DISTINCT gives one entry per team even when the person has several rows in it.
QList<int> TdmEmails::EquipesDoParticipante(int codPessoa)
{
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT DISTINCT CodEquipe FROM EquipesXParticipantes WHERE CodParticipante = :p"),
        {{QStringLiteral("p"), codPessoa}});
    QList<int> equipes;
    for (int r = 0; r < rs.RecordCount(); ++r)
        equipes << rs.value(r, 0).toInt();
    return equipes;
}
