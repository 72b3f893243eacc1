#include "music/PaginaHinario.h"

#include "core/db/NomeDaPessoa.h"
#include "core/frames/CaixaDePessoa.h"
#include "core/frames/framDBRTFQuorvelle.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "music/AcoesRepertorio.h"
#include "music/CampoDoHinario.h"
#include "music/dtmHinarios.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// "AssessoriaTecnica" -> "fraDBRTFQuorvelleHinarioFichaTecnica", as the tabs name their frames.
QString nomeDoQuadro(const QString &coluna)
{
    static const QHash<QString, QString> nomes = {{QStringLiteral("AssessoriaTecnica"), QStringLiteral("FichaTecnica")}};
    return QStringLiteral("fraDBRTFQuorvelleHinario") + nomes.value(coluna, coluna);
}

} // namespace

PaginaHinario::PaginaHinario(AcoesRepertorio &acoes, TSessao &sessao, QWidget *parent) : QWidget(parent), m_acoes(acoes)
{
    setObjectName(QStringLiteral("Hinario"));
    auto *caixa = new QGroupBox(QStringLiteral(" Hinário/Cancioneiro/Coletânea/Cantata "), this);
    auto *form = new QFormLayout(caixa);
    m_nome = new QLineEdit(caixa);
    m_nome->setObjectName(QStringLiteral("edtNomeHinario"));
    m_nome->setMaxLength(50);
    form->addRow(QStringLiteral("Nome:"), m_nome);
    // Any legal person of the register may publish it: the box shows the
    // hymnal's publisher alone and reads them when the user opens it.
    m_editora = new CaixaDePessoa([this] { return m_acoes.Hinarios().Editoras(); },
                                  [&sessao](int codigo) { return NomeDaPessoa(sessao.Conexao(), codigo); }, caixa);
    m_editora->setObjectName(QStringLiteral("cboEditora"));
    form->addRow(QStringLiteral("Publicado por:"), m_editora);
    auto *abas = new QTabWidget(this);
    for (const auto &[coluna, legenda] : TdmHinarios::TextosDoHinario()) {
        auto *quadro = new TfraDBRTFQuorvelle(sessao.Mensagens(), QuorvelleVersion::ApplicationTitle(), abas);
        quadro->setObjectName(nomeDoQuadro(coluna));
        quadro->SetTipoTexto(QStringLiteral("rtf"));
        quadro->SetLegenda(legenda.trimmed());
        auto *campo = new CampoDoHinario(m_acoes, coluna, quadro);
        quadro->SetDataField(campo);
        abas->addTab(quadro, legenda);
        m_textos << quadro;
        m_campos << campo;
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caixa);
    layout->addWidget(abas, 1);
    connect(m_nome, &QLineEdit::textEdited, this, [this](const QString &texto) {
        if (m_acoes.Hinario().ativa)
            m_acoes.Hinario().hinario.Nome = texto;
    });
    connect(m_editora, &QComboBox::activated, this, [this](int i) {
        if (m_acoes.Hinario().ativa)
            m_acoes.Hinario().hinario.CodEditora = m_editora->itemData(i);
    });
    connect(&m_acoes, &AcoesRepertorio::hinarioMudou, this, &PaginaHinario::Mostra);
}

void PaginaHinario::Mostra()
{
    const AcoesRepertorio::EdicaoHinario &e = m_acoes.Hinario();
    m_nome->setText(e.hinario.Nome);
    m_nome->setReadOnly(!e.ativa);
    mostraEditora();
    // The partner hymnal's texts go back to the editor only for the users allowed to change it.
    for (TfraDBRTFQuorvelle *quadro : m_textos)
        quadro->SetImportado(e.hinario.Importado == QLatin1String("S"));
    for (CampoDoHinario *campo : m_campos) {
        emit campo->StateChanged();
        emit campo->ValueChanged();
    }
    if (e.ativa)
        m_nome->setFocus();
}

// The legal persons are read again each time the list is opened, as the
// people register may have gained one; the first line leaves the hymnal
// without a publisher.
void PaginaHinario::mostraEditora()
{
    const AcoesRepertorio::EdicaoHinario &e = m_acoes.Hinario();
    m_editora->Esquece();
    m_editora->SetCodigo(e.hinario.CodEditora);
    m_editora->setEnabled(e.ativa);
}
