/*
 * Checks a person record held by the data module before it is saved. Valida runs the checks one
 * after another and stops at the first refusal; they read the record by column name, tell the user
 * through the session and use the stored callback to move the focus. The private checks differ in
 * sense: falha returns false, while the others return true when there is a problem. The last step
 * may also write to the record, filling in the mailing label if the user agrees.
 */
#include "people/SalvaParticipante.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_Validacao.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "people/dtmParticipantes.h"

#include <QStringList>

namespace {

using Foco = SalvaParticipante::Foco;

QString s(const char *nome)
{
    return QString::fromLatin1(nome);
}

// A document box holding only its mask ("   .   .   -  ") or blanks is empty.
bool documentoVazio(const QString &texto)
{
    for (const QChar c : texto)
        if (c != QLatin1Char(' ') && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/'))
            return false;
    return true;
}

} // namespace

// Only references are kept, so the data module, the session and the settings must outlive this
// object.
SalvaParticipante::SalvaParticipante(TdmParticipantes &dm, TSessao &sessao, const TMainSettings &settings)
    : m_dm(dm), m_sessao(sessao), m_settings(settings)
{
}

// Shows the message first and moves the focus once it returns. The result is a constant false, so
// Valida can return it directly, and checks where true means a problem return its negation.
bool SalvaParticipante::falha(const QString &mensagem, const Foco &foco)
{
    m_sessao.Mensagens().ShowMessage(mensagem);
    if (m_mostraFoco)
        m_mostraFoco(foco);
    return false;
}

// Returns true when the column is blank, after telling the user. A value of blanks only counts as
// empty.
bool SalvaParticipante::vazio(const QString &rotulo, const QString &campo, const Foco &foco)
{
    if (!m_dm.Texto(campo).trimmed().isEmpty())
        return false;
    falha(QStringLiteral("O campo \"%1\" não pode estar vazio!").arg(rotulo), foco);
    return true;
}

bool SalvaParticipante::Valida(const MostraFoco &mostraFoco)
{
    // Stored before the first check, because each of them may need it. It stays set after the
    // call, until the next Valida replaces it; an empty callback just means no focus moves.
    m_mostraFoco = mostraFoco;
    MessageService &mensagens = m_sessao.Mensagens();
    const bool fisica = m_dm.Texto(QStringLiteral("TipoPessoa")) == QLatin1String("F");
    const QString identificacao = s(fisica ? kIdentificacao : kIdentPJ);
    // The || stops at the first blank column, so the user gets one message at a time. The name is
    // sent with no tab, the bond with the identification tab of its kind.
    if (vazio(QStringLiteral("Nome"), QStringLiteral("Nome"), {QString(), QString(), QStringLiteral("Nome")})
        || vazio(QStringLiteral("Vínculo"), QStringLiteral("CodVinculo"),
                 {s(kDadosPessoais), identificacao, QStringLiteral("CodVinculo")}))
        return false;
    // The dates are compared for physical persons only.
    if (fisica && datasInvalidas())
        return false;
    // A repeated name is a question, not a refusal, and is asked only on insert; changing an
    // existing record skips the count. Any answer but Yes stops the save without moving the focus.
    if (m_dm.Incluindo()
        && m_sessao.Conexao().Scalar(QStringLiteral("SELECT Count(*) FROM Participantes WHERE Nome = :nome"),
                                     {{QStringLiteral("nome"), m_dm.Texto(QStringLiteral("Nome"))}}).toInt() > 0
        && mensagens.MessageDlg(QStringLiteral("Já existe uma pessoa cadastrada com este nome. Deseja continuar assim mesmo?"),
                                MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
               != MessageService::mrYes)
        return false;
    if (vazio(QStringLiteral("Nome para e-mail/correspondência"), QStringLiteral("NomeEmail"),
              {s(kDadosPessoais), s(kContato), QStringLiteral("NomeEmail")}))
        return false;
    // Does not use vazio, because the message has to explain what to type when there is no
    // telephone.
    if (m_dm.Texto(QStringLiteral("Tel")).trimmed().isEmpty())
        return falha(QStringLiteral("O campo telefone não pode estar vazio! Caso a pessoa não possua telefone, coloque algo "
                                    "como \"Inexistente\", \"Não informado\", \"NI\", etc para que o QUORVELLE aceite o "
                                    "cadastro desta pessoa."),
                     {s(kDadosPessoais), s(kContato), QStringLiteral("Tel")});
    if (documentoInvalido())
        return false;
    const QString congrega = m_dm.Texto(QStringLiteral("Congrega"));
    // Congregating at "I" or "J" requires the church's code; the other values pass without one.
    if ((congrega == QLatin1String("I") || congrega == QLatin1String("J")) && m_dm.Campo(QStringLiteral("CodIgreja")).isNull())
        return falha(QStringLiteral("Quando a pessoa congrega em alguma igreja ou ") + m_settings.Congregacao().toLower()
                         + QStringLiteral(" você precisa informá-la! Caso ela ainda não tenha sido cadastrada, você poderá "
                                          "incluí-la neste momento clicando com o botão direito do mouse na lista marcada, "
                                          "clicando no item \"Adicionar\" e posteriormente, se necessário, completar suas "
                                          "informações."),
                     {s(kDadosPessoais), s(kInfoEcles), QStringLiteral("CodIgreja")});
    // Both numbers are optional, but a filled one must not belong to another record.
    if (repetido(QStringLiteral("NumID"), QStringLiteral("Nº Identificador"), {s(kDadosPessoais), identificacao, QStringLiteral("NumID")})
        || repetido(QStringLiteral("CodContribuinte"), QStringLiteral("Código de Contribuinte"),
                    {s(kDadosPessoais), identificacao, QStringLiteral("CodContribuinte")}))
        return false;
    // Comes last because it can change the record: by then every other check has passed.
    return !etiquetaRecusada();
}

// Returns true when two dates contradict each other. A pair is compared only if both dates are
// valid, so an unfilled date never refuses. Each refusal points at one box of the pair.
bool SalvaParticipante::datasInvalidas()
{
    const QDate nascimento = StoredDate::dateOf(m_dm.Campo(QStringLiteral("DataNasc")));
    const QDate casamento = StoredDate::dateOf(m_dm.Campo(QStringLiteral("DataCasam")));
    const QDate falecimento = StoredDate::dateOf(m_dm.Campo(QStringLiteral("DataFalec")));
    auto origem = [](const char *campo) { return Foco{s(kDadosPessoais), s(kOrigem), s(campo)}; };
    // Equal dates are refused here, but the two checks below accept them: a death on the day of
    // birth or of the wedding passes.
    if (nascimento.isValid() && casamento.isValid() && nascimento >= casamento)
        return !falha(QStringLiteral("A data de casamento não pode ser menor ou igual a data de nascimento!"), origem("DataCasam"));
    if (nascimento.isValid() && falecimento.isValid() && nascimento > falecimento)
        return !falha(QStringLiteral("A data de nascimento não pode ser maior que a data de falecimento!"), origem("DataNasc"));
    if (falecimento.isValid() && casamento.isValid() && falecimento < casamento)
        return !falha(QStringLiteral("A data de falecimento não pode ser menor que a data de casamento!"), origem("DataFalec"));
    return false;
}

// The CPF column holds the tax number of both kinds, so the kind of person only picks the message
// and the tab.
bool SalvaParticipante::documentoInvalido()
{
    const QString documento = m_dm.Texto(QStringLiteral("CPF"));
    // The number is optional: an untouched mask counts as empty and is not validated.
    if (documentoVazio(documento) || U_OV_Validacao::ValidaCPFCNPJ(documento))
        return false;
    if (m_dm.Texto(QStringLiteral("TipoPessoa")) == QLatin1String("F"))
        return !falha(QStringLiteral("CPF inválido!"), {s(kDadosPessoais), s(kDocumentacao), QStringLiteral("CPF")});
    return !falha(QStringLiteral("CNPJ inválido!"), {s(kDadosPessoais), s(kIdentPJ), QStringLiteral("CPF")});
}

// Returns what NomeJaExiste answers for the trimmed value; a blank value is never looked up, so
// many records may leave the number empty.
bool SalvaParticipante::repetido(const QString &campo, const QString &rotulo, const Foco &foco)
{
    const QString valor = m_dm.Texto(campo).trimmed();
    if (valor.isEmpty())
        return false;
    const TSessao::DsState estado = m_dm.Incluindo() ? TSessao::DsState::Insert : TSessao::DsState::Edit;
    // The record's own Codigo goes along with the insert or edit state. The lambda holds foco by
    // reference, so it may run only during this call.
    return m_sessao.NomeJaExiste(estado, QStringLiteral("Participantes"), campo, QStringLiteral("Codigo"), valor,
                                 m_dm.Campo(QStringLiteral("Codigo")), rotulo, [this, &foco] {
                                     if (m_mostraFoco)
                                         m_mostraFoco(foco);
                                 });
}

// Returns true only on Cancel, which stops the save. The question comes up only when the label is
// blank and postal code, number and street are all filled.
bool SalvaParticipante::etiquetaRecusada()
{
    auto preenchido = [this](const char *campo) { return !m_dm.Texto(s(campo)).trimmed().isEmpty(); };
    if (preenchido("Etiqueta") || !preenchido("CEP") || !preenchido("Numero") || !preenchido("EnderecoCompleto"))
        return false;
    const int resposta = m_sessao.Mensagens().MessageDlg(
        QStringLiteral("Você esqueceu de preencher o campo \"Etiqueta\"! Gostaria que o QUORVELLE preenchesse "
                       "automaticamente por você? Caso queira você mesmo preenchê-la, clique em \"Cancela\"."),
        MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo | MessageService::mbCancel);
    if (resposta == MessageService::mrCancel)
        return true;
    // After Yes the label is written and the save goes on; after No it goes on with the label
    // blank.
    if (resposta == MessageService::mrYes) {
        if (m_mostraFoco)
            m_mostraFoco({s(kDadosPessoais), s(kEndereco), QStringLiteral("Etiqueta")});
        m_dm.SetCampo(QStringLiteral("Etiqueta"), MontaEtiqueta(m_dm));
    }
    return false;
}

// Empty parts are not dropped, so each keeps its place. "Ana", "Rua A", "10" and no complement
// start the label with "Ana" and then "Rua A 10 " with a trailing blank; an empty district leaves
// an empty third line.
QString SalvaParticipante::MontaEtiqueta(const TdmParticipantes &dm)
{
    auto t = [&dm](const char *campo) { return dm.Texto(s(campo)); };
    return QStringList{t("Nome"), t("EnderecoCompleto") + QLatin1Char(' ') + t("Numero") + QLatin1Char(' ') + t("Complemento"),
                       t("Bairro"), t("Cidade") + QStringLiteral(" - ") + t("UF"), QStringLiteral("CEP: ") + t("CEP")}
        .join(QLatin1Char('\n'));
}
