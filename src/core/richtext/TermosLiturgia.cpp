/*
 * Works on the liturgy terms through one data set, m_termos, which the register window edits as
 * well. Adding, saving and deleting first change the data set (Insert, Post, Delete) and then end
 * in aplica, which writes the change and calls Abre for fresh rows. Because the data set is
 * shared, its state matters: Abre cancels an edit in progress, so Nomes leaves that call out while
 * one is open.
 */
#include "core/richtext/TermosLiturgia.h"

#include "core/db/DbReconcileError.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

const QString TermosLiturgia::kProcesso = QStringLiteral("Eventos - Incluir/alterar/excluir termos para ordem de culto");

namespace {

const QString kTabela = QStringLiteral("TiposItemLiturgia");
// The width of the name column.
constexpr int kTamanhoNome = 100;

} // namespace

TermosLiturgia::TermosLiturgia(TSessao &sessao, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_termos(sessao.Conexao(), this)
{
}

// An open data set reads its rows again in place, so that the views over it
// keep their columns.
void TermosLiturgia::Abre()
{
    if (m_termos.Active()) {
        // Whatever was typed but not posted is dropped here, so a caller that must keep it has to
        // look at the state first, as Nomes does.
        if (m_termos.state() != JetDataset::State::Browse)
            m_termos.Cancel();
        m_termos.Refresh();
        return;
    }
    m_termos.Open(QStringLiteral("SELECT Codigo, Nome, Sistema FROM TiposItemLiturgia ORDER BY Nome"), {}, kTabela);
}

QStringList TermosLiturgia::Nomes()
{
    // During an Insert or Edit the names come from the rows already loaded, since Abre would
    // cancel what the user is typing. In the other states, closed included, the rows are read
    // first.
    const JetDataset::State estado = m_termos.state();
    if (estado != JetDataset::State::Insert && estado != JetDataset::State::Edit)
        Abre();
    QStringList nomes;
    nomes.reserve(m_termos.RecordCount());
    const int coluna = m_termos.fieldIndex(QStringLiteral("Nome"));
    for (int row = 0; row < m_termos.RecordCount(); ++row)
        nomes.append(m_termos.value(row, coluna).toString());
    return nomes;
}

bool TermosLiturgia::IncluiDoEditor(const QString &selecionado)
{
    const QString texto = selecionado.trimmed();
    // Qt marks a paragraph break in selected text with U+2029. Trimming has already taken breaks
    // off both ends, so a selection of one whole line with its final break passes and an inner
    // break is refused.
    if (texto.isEmpty() || texto.contains(QChar::ParagraphSeparator) || texto.contains(QChar::LineSeparator)) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Selecione um termo de uma só linha para incluí-lo."));
        return false;
    }
    if (texto.size() > kTamanhoNome) {
        m_sessao.Mensagens().ShowMessage(
            QStringLiteral("Um termo tem no máximo %1 caracteres: selecione um texto menor.").arg(kTamanhoNome));
        return false;
    }
    // Locate searches the loaded rows, so they are read again first to include terms that other
    // stations added.
    Abre();
    if (m_termos.Locate(QStringLiteral("Nome"), texto)) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Este termo já foi incluído!"));
        return false;
    }
    m_termos.Insert();
    m_termos.SetFieldValue(QStringLiteral("Nome"), texto);
    m_termos.Post();
    return aplica();
}

bool TermosLiturgia::Salva(const std::function<void()> &focaNome)
{
    const auto estado = m_termos.state() == JetDataset::State::Insert ? TSessao::DsState::Insert
                                                                      : TSessao::DsState::Edit;
    // Runs before Post: on a repeated name the record stays in its Insert or Edit state and the
    // user can correct it.
    if (m_sessao.NomeJaExiste(estado, kTabela, QStringLiteral("Nome"), QStringLiteral("Codigo"),
                              m_termos.FieldValue(QStringLiteral("Nome")), m_termos.FieldValue(QStringLiteral("Codigo")),
                              QStringLiteral("Nome do Termo"), focaNome))
        return false;
    m_termos.Post();
    return aplica();
}

bool TermosLiturgia::Exclui()
{
    if (m_termos.IsEmpty() || !m_sessao.Permissoes().PodeAcessarProcesso(kProcesso))
        return false;
    const QString nome = m_termos.FieldValue(QStringLiteral("Nome")).toString();
    if (m_sessao.Mensagens().MessageDlg(QStringLiteral("Confirma a exclusão do termo  \"%1\"?").arg(nome),
                                        MessageService::DlgType::Confirmation,
                                        MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    m_termos.Delete();
    return aplica();
}

// Writes the posted change at once and reads the terms again; a term that
// another station changed or deleted meanwhile is not overwritten.
bool TermosLiturgia::aplica()
{
    bool aplicado = true;
    try {
        m_termos.ApplyUpdates();
    } catch (const DbReconcileError &) {
        // Without this the refused change would stay pending and go out again with the next
        // ApplyUpdates.
        m_termos.CancelUpdates();
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Este item foi alterado ou excluído por outro usuário!"));
        aplicado = false;
    }
    // Runs after a refusal too, so the views then show the term as the other station left it.
    // Errors other than DbReconcileError leave the method before this point.
    Abre();
    return aplicado;
}
