/*
 * Reads and edits the two sound memos of one person in one function, using a dataset that holds
 * that single row. Posiciona loads the row, Altera remembers its texts and opens it for editing,
 * and Salva or Cancela closes the edit. Salva compares with the remembered texts to decide whether
 * anything has to be written.
 */
#include "people/AjusteDeSom.h"

#include "core/db/DbError.h"
#include "core/db/DbReconcileError.h"
#include "core/db/JetDataset.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/popups/dtmPopUps.h"

namespace {
const QString kAjuste = QStringLiteral("AjusteSom");
const QString kConfiguracao = QStringLiteral("Configuracao");
} // namespace

AjusteDeSom::AjusteDeSom(TSessao &sessao) : m_sessao(sessao), m_ds(std::make_unique<JetDataset>(sessao.Conexao())) {}

AjusteDeSom::~AjusteDeSom() = default;

// Ignored during an edit, so the stored keys keep naming the row being edited and le() rereads
// that same row.
void AjusteDeSom::Posiciona(int pessoa, int funcao)
{
    if (Editando())
        return;
    m_pessoa = pessoa;
    m_funcao = funcao;
    le();
}

void AjusteDeSom::le()
{
    m_ds->Open(QStringLiteral("SELECT CodParticipante, CodFuncao, AjusteSom, Configuracao FROM ParticipanteXFuncoes "
                              "WHERE CodParticipante = :p AND CodFuncao = :f"),
               {{QStringLiteral("p"), m_pessoa}, {QStringLiteral("f"), m_funcao}}, QStringLiteral("ParticipanteXFuncoes"),
               {QStringLiteral("CodParticipante"), QStringLiteral("CodFuncao")});
}

bool AjusteDeSom::TemLinha() const
{
    return m_ds->Active() && !m_ds->IsEmpty();
}

bool AjusteDeSom::Editando() const
{
    return m_ds->state() == JetDataset::State::Edit;
}

// Gives an empty string without a row, so callers that must tell this from an empty memo ask
// TemLinha().
QString AjusteDeSom::campo(const char *nome) const
{
    return TemLinha() ? m_ds->FieldValue(QString::fromLatin1(nome)).toString() : QString();
}

QString AjusteDeSom::Ajuste() const
{
    return campo("AjusteSom");
}

QString AjusteDeSom::Configuracao() const
{
    return campo("Configuracao");
}

void AjusteDeSom::SetAjuste(const QString &texto)
{
    if (Editando())
        m_ds->SetFieldValue(kAjuste, texto);
}

void AjusteDeSom::SetConfiguracao(const QString &texto)
{
    if (Editando())
        m_ds->SetFieldValue(kConfiguracao, texto);
}

bool AjusteDeSom::Altera(const QString &modeloDaMesa)
{
    if (!TemLinha() || Editando())
        return false;
    // Remembered before the template is filled in, so the filled text counts as a change: an empty
    // memo with template "A<QL>B" becomes two lines, and Salva writes them even if nothing was
    // typed.
    m_ajusteLido = Ajuste();
    m_configuracaoLida = Configuracao();
    m_ds->Edit();
    if (m_ajusteLido.trimmed().isEmpty() && !modeloDaMesa.isEmpty())
        SetAjuste(TdmPopUps::SeparaLinhasTextoMemo(modeloDaMesa).join(QLatin1Char('\n')));
    return true;
}

AjusteDeSom::Resultado AjusteDeSom::Salva()
{
    if (!Editando())
        return Resultado::SemMudanca;
    // Copied before posting, because CancelUpdates discards the typed texts and the failure branch
    // has to put them back.
    const QString ajuste = Ajuste(), configuracao = Configuracao();
    if (ajuste == m_ajusteLido && configuracao == m_configuracaoLida) {
        m_ds->Cancel();
        return Resultado::SemMudanca;
    }
    m_ds->Post();
    try {
        m_ds->ApplyUpdates();
    } catch (const DbReconcileError &) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Este participante foi excluído desta função por outro usuário!"));
        m_ds->CancelUpdates();
        le();
        return Resultado::Excluido;
    } catch (const DbError &e) {
        m_sessao.Mensagens().ShowMessage(e.message());
        m_ds->CancelUpdates();
        // Editing must be reopened first, since the setters do nothing outside it. The remembered
        // texts are unchanged, so a second Salva still sees a difference.
        m_ds->Edit();
        SetAjuste(ajuste);
        SetConfiguracao(configuracao);
        return Resultado::Falhou;
    }
    le();
    return Resultado::Gravado;
}

void AjusteDeSom::Cancela()
{
    if (Editando())
        m_ds->Cancel();
}
