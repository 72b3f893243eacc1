/*
 * Shows a file's path together with its size and dates, looked up whenever the path changes. The
 * path edit drives everything: SetCaminho writes to it, its change signal runs btnAqrImagemClick,
 * and MostraInformacoesArquivo then fills the other four edits. The "..." button only emits
 * BuscaArquivo and leaves the choice of a file to whoever listens.
 */
#include "core/frames/framArquivo.h"

#include "core/frames/U_OV_Arquivos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TfraArquivo::TfraArquivo(QWidget *parent)
    : QGroupBox(QStringLiteral(" Título "), parent), m_path(campo(QStringLiteral("lbledtNomeArquivo"))),
      m_tamanho(campo(QStringLiteral("lbledtTamArq"))), m_criacao(campo(QStringLiteral("lbledtCriacaoArq"))),
      m_acesso(campo(QStringLiteral("lbledtUltAcessoArq"))), m_atualizacao(campo(QStringLiteral("lbledtUltAtuArq"))),
      m_busca(new QToolButton(this))
{
    setObjectName(QStringLiteral("fraArquivo"));
    m_busca->setObjectName(QStringLiteral("btnAqrImagem"));
    m_busca->setText(QStringLiteral("..."));
    m_busca->setToolTip(QStringLiteral("Busca o caminho do arquivo escolhido"));
    connect(m_busca, &QToolButton::clicked, this, &TfraArquivo::BuscaArquivo);
    // The signal comes only when the text differs, so setting the same path again does not refresh
    // the size and dates; MostraInformacoesArquivo does that when called directly.
    connect(m_path, &QLineEdit::textChanged, this, [this](const QString &path) {
        m_path->setToolTip(path);
        btnAqrImagemClick();
    });

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_busca);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Caminho"), pathRow);
    layout->addRow(QStringLiteral("Tam.(Bytes)"), m_tamanho);
    layout->addRow(QStringLiteral("Data de criação"), m_criacao);
    layout->addRow(QStringLiteral("Último acesso"), m_acesso);
    layout->addRow(QStringLiteral("Última atualização"), m_atualizacao);
}

QLineEdit *TfraArquivo::campo(const QString &name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

void TfraArquivo::SetCaminho(const QString &path)
{
    m_path->setText(path);
}

QString TfraArquivo::Caminho() const
{
    return m_path->text();
}

// The path edit is left out on purpose of the list below: it stays read-only whatever the value of
// enabled.
void TfraArquivo::SetHabilitaEscrita(bool enabled)
{
    m_habilitaEscrita = enabled;
    for (QLineEdit *edit : {m_tamanho, m_criacao, m_acesso, m_atualizacao})
        edit->setReadOnly(!enabled);
}

void TfraArquivo::MostraInformacoesArquivo()
{
    // The structure starts with what the edits show now. Its order is size, creation, last write,
    // last access, so the update edit comes before the access edit, unlike the order on screen.
    U_OV_Arquivos::InformacoesArquivo info{m_tamanho->text(), m_criacao->text(), m_atualizacao->text(),
                                           m_acesso->text()};
    // When the lookup reports failure, the edits keep their former contents; they are not cleared.
    if (!U_OV_Arquivos::InformacoesDoArquivo(Caminho(), info))
        return;
    m_tamanho->setText(info.tamanho);
    m_criacao->setText(info.criacao);
    m_atualizacao->setText(info.ultimaEscrita);
    m_acesso->setText(info.ultimoAcesso);
}

void TfraArquivo::Limpa()
{
    // The path goes first: clearing it runs the lookup with an empty path, and the other four are
    // emptied after that.
    for (QLineEdit *edit : {m_path, m_tamanho, m_criacao, m_acesso, m_atualizacao})
        edit->clear();
}

void TfraArquivo::btnAqrImagemClick()
{
    MostraInformacoesArquivo();
}
