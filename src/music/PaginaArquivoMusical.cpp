#include "music/PaginaArquivoMusical.h"

#include "core/frames/U_OV_Arquivos.h"
#include "music/AcoesMusica.h"
#include "music/TabelaTonalidades.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

PaginaArquivoMusical::PaginaArquivoMusical(AcoesMusica &acoes, QChar tipo, QWidget *parent)
    : QWidget(parent), m_acoes(acoes), m_tipo(tipo)
{
    const ArquivosMusicais::Tipo *t = ArquivosMusicais::TipoDe(tipo);
    setObjectName(QString::fromLatin1(t ? t->pagina : ""));
    m_caixa = new QGroupBox(QStringLiteral(" Arquivo "), this);
    auto *form = new QFormLayout(m_caixa);
    auto *linha = new QHBoxLayout;
    m_caminho = new QLineEdit(m_caixa);
    m_caminho->setReadOnly(true);
    m_escolhe = new QToolButton(m_caixa);
    m_escolhe->setText(QStringLiteral("..."));
    m_abre = new QPushButton(QStringLiteral("Abre"), m_caixa);
    m_abre->setToolTip(QStringLiteral("Abre o arquivo com o programa associado ao seu tipo"));
    linha->addWidget(m_caminho);
    linha->addWidget(m_escolhe);
    linha->addWidget(m_abre);
    form->addRow(QStringLiteral("Arquivo:"), linha);
    m_informacoes = new QLabel(m_caixa);
    m_informacoes->setObjectName(QStringLiteral("lblInformacoesArquivo"));
    m_informacoes->setWordWrap(true);
    form->addRow(QString(), m_informacoes);
    m_rotuloTom = new QLabel(QStringLiteral("Tom:"), m_caixa);
    m_tom = new QComboBox(m_caixa);
    m_tom->addItem(QString());
    m_tom->addItems(TabelaTonalidades::Tons());
    form->addRow(m_rotuloTom, m_tom);
    const bool temTom = tipo != QLatin1Char('L');
    m_rotuloTom->setVisible(temTom);
    m_tom->setVisible(temTom);
    m_descricao = new QPlainTextEdit(m_caixa);
    m_descricao->setMaximumHeight(60);
    form->addRow(QStringLiteral("Descrição:"), m_descricao);
    m_texto = new QPlainTextEdit(this);
    m_texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setPointSize(11);
    m_texto->setFont(fixa);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caixa);
    layout->addWidget(m_texto, 1);

    connect(m_escolhe, &QToolButton::clicked, &m_acoes, &AcoesMusica::EscolheArquivo);
    connect(m_abre, &QPushButton::clicked, &m_acoes, &AcoesMusica::actArquivoMusicalAbrir);
    connect(m_tom, &QComboBox::currentTextChanged, this, [this](const QString &tom) {
        if (!m_mostrando && m_acoes.Arquivo().ativa)
            m_acoes.Arquivo().arquivo.Tom = tom;
    });
    connect(m_descricao, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_mostrando && m_acoes.Arquivo().ativa)
            m_acoes.Arquivo().arquivo.Descricao = m_descricao->toPlainText();
    });
    connect(m_texto, &QPlainTextEdit::textChanged, this, [this] {
        if (m_mostrando || !m_acoes.Arquivo().ativa)
            return;
        m_acoes.Arquivo().texto = m_texto->toPlainText();
        m_acoes.Arquivo().textoAlterado = true;
    });
    connect(&m_acoes, &AcoesMusica::arquivoMudou, this, &PaginaArquivoMusical::Mostra);
}

void PaginaArquivoMusical::ColocaPainel(QWidget *painel)
{
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, painel);
}

void PaginaArquivoMusical::Mostra()
{
    const AcoesMusica::EdicaoArquivo &e = m_acoes.Arquivo();
    if (e.arquivo.Tipo != m_tipo)
        return;
    m_mostrando = true;
    const bool novoTexto = e.modo == AcoesMusica::Modo::NovoTexto;
    const bool transposicao = e.modo == AcoesMusica::Modo::Transposicao;
    m_caminho->setText(e.arquivo.Caminho);
    m_informacoes->setText(Informacoes(e.arquivo.Caminho));
    m_escolhe->setEnabled(e.ativa && !novoTexto && !transposicao);
    m_abre->setEnabled(!e.ativa && !e.arquivo.Caminho.isEmpty() && e.arquivo.Importado != QLatin1String("S"));
    m_tom->setCurrentIndex(std::max(0, m_tom->findText(e.arquivo.Tom)));
    m_tom->setEnabled(e.ativa && !transposicao);
    m_descricao->setPlainText(e.arquivo.Descricao);
    m_descricao->setReadOnly(!e.ativa);
    const bool mostraTexto = novoTexto || ArquivosMusicais::EditavelNoPrograma(m_tipo, e.arquivo.Caminho);
    m_texto->setVisible(mostraTexto);
    m_texto->setPlainText(e.texto);
    m_texto->setReadOnly(!e.ativa || !mostraTexto);
    const QString titulo = m_acoes.TituloDaCaixa();
    m_caixa->setTitle(titulo);
    m_rotuloTom->setText(titulo.contains(QLatin1String("Modo")) ? QStringLiteral("Altura:") : QStringLiteral("Tom:"));
    m_mostrando = false;
    if (e.ativa && novoTexto)
        m_texto->setFocus();
}

QString PaginaArquivoMusical::Informacoes(const QString &caminho)
{
    U_OV_Arquivos::InformacoesArquivo info;
    if (!U_OV_Arquivos::InformacoesDoArquivo(caminho, info))
        return QString();
    return QStringLiteral("Tamanho: %1 bytes   Criado em: %2   Alterado em: %3   Último acesso: %4")
        .arg(info.tamanho, info.criacao, info.ultimaEscrita, info.ultimoAcesso);
}
