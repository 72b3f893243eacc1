/*
 * Carries out the create, change, save, cancel, delete and search commands for a person. The class
 * keeps no record itself: it calls the data module for the stored data and the navigation for
 * tree, page, status text and form state, and the order of those calls matters. The flag
 * m_incluindoPessoa links separate commands: it is set when a new person is started and read after
 * a successful save, to decide whether to offer another one. The two searches share one routine
 * that turns a typed value into a person's code and selects that node.
 */
#include "people/AcoesParticipante.h"

#include "core/db/JetConnection.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

namespace {

// The record-state values of the main window.
constexpr int kNavegando = 0;
constexpr int kIncluindo = 1;
constexpr int kPreparandoInclusao = 2;
constexpr int kAlterando = 3;
constexpr int kExcluindo = 4;

QString p(const char *nome)
{
    return QString::fromUtf8(nome);
}

} // namespace

AcoesParticipante::AcoesParticipante(TdmParticipantes &dm, TSessao &sessao, const TMainSettings &settings,
                                     Navegacao &navegacao)
    : m_dm(dm), m_sessao(sessao), m_settings(settings), m_nav(navegacao)
{
}

// The form state stays at kPreparandoInclusao while node, record and page are being set up, and
// becomes kIncluindo only when the page already shows the new record.
void AcoesParticipante::actParticipanteNovo()
{
    if (!m_sessao.Permissoes().PodeAcessarProcesso(p(kIncluir)))
        return;
    m_nav.SetStatus(QStringLiteral("Incluindo participante..."));
    m_incluindoPessoa = true;
    m_nav.SetFormStatus(kPreparandoInclusao);
    m_nav.CriaNoProvisorio();
    m_dm.Novo();
    // Must follow Novo(), because the page displays whatever record the module holds at that
    // moment.
    m_nav.CarregaPagina();
    m_nav.SetFormStatus(kIncluindo);
    m_nav.FocaNome(true);
}

// Suppliers have a permission of their own, so a user who may change ordinary people can still be
// refused here.
void AcoesParticipante::actParticipanteAltera()
{
    const int codigo = m_dm.Campo(QStringLiteral("Codigo")).toInt();
    TPermissoes &permissoes = m_sessao.Permissoes();
    if (m_dm.ParticipanteEhFornecedor(codigo)) {
        if (!permissoes.PodeAcessarProcesso(p(kAlterarFornecedor)))
            return;
    } else if (!permissoes.PossuiPermissao(p(kAlterar))) {
        return;
    }
    m_nav.SetStatus(QStringLiteral("Alterando pessoa..."));
    m_dm.Altera();
    m_nav.MarcaEdicao(true);
    m_nav.SetFormStatus(kAlterando);
    m_nav.FocaNome(false);
}

// A failed validation, or a Grava that returns no node, leaves before the edit mark, form state or
// status text is touched, so the screen remains in editing.
void AcoesParticipante::actParticipanteSalva()
{
    SalvaParticipante checagens(m_dm, m_sessao, m_settings);
    if (!checagens.Valida([this](const SalvaParticipante::Foco &foco) { m_nav.MostraFoco(foco); }))
        return;
    const std::optional<TdmParticipantes::NoGravado> no = m_dm.Grava(m_nav.ContextoLegenda());
    if (!no)
        return;
    m_nav.AtualizaNo(*no);
    m_nav.MarcaEdicao(false);
    m_nav.SetFormStatus(kNavegando);
    m_nav.SetStatus(QString());
    m_nav.MostraPagina();
    if (!m_incluindoPessoa)
        return;
    if (m_sessao.Mensagens().MessageDlg(QStringLiteral("Deseja cadastrar uma nova pessoa?"),
                                        MessageService::DlgType::Confirmation,
                                        MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes) {
        // CriaNoProvisorio hangs the new node under the selected one, so the root must be selected
        // first; otherwise the next person would appear beneath the one just saved.
        m_nav.SelecionaRaiz();
        actParticipanteNovo();
    } else {
        m_incluindoPessoa = false;
    }
}

void AcoesParticipante::actParticipanteCancela()
{
    // Asked before Cancela(), while the module still holds the pending record: a new person loses
    // its provisional node, an existing one only its edit mark.
    if (m_dm.Incluindo())
        m_nav.RemoveNoProvisorio();
    else
        m_nav.MarcaEdicao(false);
    m_nav.SetFormStatus(kNavegando);
    m_dm.Cancela();
    m_nav.SetStatus(QString());
    m_incluindoPessoa = false;
}

void AcoesParticipante::actParticipanteExclui()
{
    const int codigo = m_dm.Campo(QStringLiteral("Codigo")).toInt();
    const bool fornecedor = m_dm.ParticipanteEhFornecedor(codigo);
    if (!m_sessao.Permissoes().PodeAcessarProcesso(p(fornecedor ? kExcluirFornecedor : kExcluir)))
        return;
    const QString pergunta = QStringLiteral(
        "Você só deve excluir uma pessoa caso ela tenha sido cadastrada duas vezes no sistema. Lembre-se que o "
        "histórico pessoal deve ser mantido para futuras consultas e que alguém que hoje não está mais presente, "
        "poderá estar de volta no futuro. Ao invés de excluir uma pessoa você poderá mudar seu vínculo com a igreja, "
        "alterando-o para \"Desligado\", \"Excluído\" ou outro vínculo que reflita a sua situação atual. Para "
        "complementar a informação poderá também incluir alguma informação relevante em seu histórico. Confirma a "
        "exclusão de  \"") + m_nav.LegendaSelecionada() + QStringLiteral("\"?");
    // Any answer other than Yes counts as a refusal and leaves the record alone.
    if (m_sessao.Mensagens().MessageDlg(pergunta, MessageService::DlgType::Confirmation,
                                        MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes) {
        m_nav.SetStatus(QString());
        return;
    }
    m_nav.SetStatus(QStringLiteral("Excluindo pessoa..."));
    // The caption is read while the node is still selected. When Exclui returns false the node
    // stays in the tree.
    if (m_dm.Exclui(m_nav.LegendaSelecionada())) {
        m_nav.SetFormStatus(kExcluindo);
        m_nav.RemoveNoSelecionado();
    }
    m_nav.SetStatus(QString());
}

void AcoesParticipante::BuscaPorNumId()
{
    busca(QStringLiteral("Entre com o Nº Id.: "), QString(), QStringLiteral("NumID"),
          QStringLiteral("Não existe pessoa com o Nº Id igual a"), QStringLiteral("Pessoa com o Nº Id igual a"));
}

void AcoesParticipante::BuscaPorCodContribuinte()
{
    busca(QStringLiteral("Entre com o Cód. do Contribuinte: "), QStringLiteral("000000"),
          QStringLiteral("CodContribuinte"), QStringLiteral("Não existe pessoa com o código de contribuinte igual a"),
          QStringLiteral("Pessoa com o código de contribuinte igual a"));
}

// The text in naoExiste answers a blank or untouched entry, without querying; naoEncontrada
// answers a search that failed. A cancelled prompt falls back to padrao and so ends like an
// untouched one: with "000000" as default, both show the naoExiste message.
void AcoesParticipante::busca(const QString &prompt, const QString &padrao, const QString &coluna,
                              const QString &naoExiste, const QString &naoEncontrada)
{
    MessageService &mensagens = m_sessao.Mensagens();
    QString valor = padrao;
    if (!mensagens.InputQuery(QStringLiteral("QUORVELLE 3.0"), prompt, valor))
        valor = padrao;
    valor = valor.trimmed();
    if (valor.isEmpty() || valor == padrao) {
        mensagens.ShowMessage(naoExiste + QStringLiteral(" \"") + valor + QStringLiteral("\"!"));
        return;
    }
    // The column comes from this class; the value typed is bound.
    const QVariant codigo = m_sessao.Conexao().Scalar(
        QStringLiteral("SELECT Codigo FROM Participantes WHERE %1 = :valor ORDER BY Nome").arg(coluna),
        {{QStringLiteral("valor"), valor}});
    // Several people may share the value; the query sorts by name, so the first by name is taken.
    // The same message covers no match and a person whose node cannot be selected.
    if (!codigo.isValid() || !m_nav.SelecionaPessoa(codigo.toInt()))
        mensagens.ShowMessage(naoEncontrada + QStringLiteral(" \"") + valor + QStringLiteral("\" não encontrada!"));
}
