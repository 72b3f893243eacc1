#include "music/PaginaMusica.h"

#include "music/AcoesMusica.h"
#include "music/dtmHinarios.h"
#include "music/dtmMusicas.h"
#include "music/formEstilos.h"
#include "music/formFiltragemEstilos.h"
#include "music/formIncluiAutores.h"
#include "music/formIncluiUso.h"
#include "music/formInclusaoDeAutoria.h"

#include "core/security/TSessao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A list whose items carry the stored code.
QComboBox *lista(QWidget *pai, std::initializer_list<std::pair<const char *, const char *>> itens)
{
    auto *combo = new QComboBox(pai);
    for (const auto &[texto, codigo] : itens)
        combo->addItem(QString::fromUtf8(texto), QString::fromLatin1(codigo));
    return combo;
}

void seleciona(QComboBox *combo, const QVariant &valor)
{
    const int i = combo->findData(valor);
    combo->setCurrentIndex(i);
    if (i < 0 && combo->isEditable())
        combo->setEditText(valor.toString());
}

} // namespace

PaginaMusica::PaginaMusica(AcoesMusica &acoes, TdmMusicas &dm, TdmHinarios &hinarios, TSessao &sessao,
                           QWidget *parent)
    : QWidget(parent), m_acoes(acoes), m_dm(dm), m_hinarios(hinarios), m_sessao(sessao)
{
    setObjectName(QStringLiteral("Musica"));
    auto *caixa = new QGroupBox(QStringLiteral(" Música "), this);
    auto *form = new QFormLayout(caixa);
    m_nome = new QLineEdit(caixa);
    m_nome->setMaxLength(70);
    m_complemento = new QLineEdit(caixa);
    m_complemento->setMaxLength(50);
    m_tipo = lista(caixa, {{"Hino", "H"}, {"Cântico", "C"}, {"Outros", "O"}});
    m_hinario = new QComboBox(caixa);
    m_numero = new QLineEdit(caixa);
    m_numero->setMaxLength(6);
    m_altura = new QComboBox(caixa);
    m_altura->addItem(QString(), QString());
    for (const QString &a : TdmMusicas::Alturas())
        m_altura->addItem(a, a);
    m_tonalModal = lista(caixa, {{"Tonal", "T"}, {"Modal", "M"}});
    m_maiorMenor = lista(caixa, {{"Maior", "M"}, {"Menor", "m"}});
    m_primeiraLinha = new QLineEdit(caixa);
    m_primeiraLinha->setMaxLength(80);
    m_estribilho = new QLineEdit(caixa);
    m_estribilho->setMaxLength(80);
    m_metrica = new QComboBox(caixa);
    m_metrica->setEditable(true);
    m_forma = new QComboBox(caixa);
    m_estilo = new QComboBox(caixa);
    m_obsUsuario = new QPlainTextEdit(caixa);
    form->addRow(QStringLiteral("Título:"), m_nome);
    form->addRow(QStringLiteral("Complemento:"), m_complemento);
    form->addRow(QStringLiteral("Tipo:"), m_tipo);
    form->addRow(QStringLiteral("Hinário:"), m_hinario);
    form->addRow(QStringLiteral("Nº:"), m_numero);
    form->addRow(QStringLiteral("Tom/altura original:"), m_altura);
    form->addRow(QStringLiteral("Tonal/Modal:"), m_tonalModal);
    form->addRow(QStringLiteral("Maior/Menor:"), m_maiorMenor);
    form->addRow(QStringLiteral("Primeira linha:"), m_primeiraLinha);
    form->addRow(QStringLiteral("Estribilho:"), m_estribilho);
    form->addRow(QStringLiteral("Métrica:"), m_metrica);
    form->addRow(QStringLiteral("Forma:"), m_forma);
    form->addRow(QStringLiteral("Estilo:"), criaEstilo());
    form->addRow(QStringLiteral("Observações do usuário:"), m_obsUsuario);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caixa);
    layout->addWidget(criaListas());

    TdmMusicas::Musica &m = m_acoes.Musica().musica;
    liga(m_nome, &m.Nome);
    liga(m_complemento, &m.Complemento);
    liga(m_numero, &m.NumHino);
    liga(m_primeiraLinha, &m.PrimeiraLinha);
    liga(m_estribilho, &m.Estribilho);
    ligaLista(m_tipo, &m.Tipo);
    ligaLista(m_altura, &m.AlturaOriginal);
    ligaLista(m_tonalModal, &m.TonalModal);
    ligaLista(m_maiorMenor, &m.MaiorMenor);
    ligaLista(m_forma, &m.Forma);
    ligaLista(m_estilo, &m.Estilo);
    connect(m_metrica, &QComboBox::currentTextChanged, this, [this, &m](const QString &texto) {
        if (!m_mostrando && m_acoes.Musica().ativa)
            m.Metrica = texto;
    });
    connect(m_hinario, &QComboBox::currentIndexChanged, this, [this] { gravaHinario(); });
    connect(m_obsUsuario, &QPlainTextEdit::textChanged, this, [this, &m] {
        if (!m_mostrando && m_acoes.Musica().ativa)
            m.ObsUsuario = m_obsUsuario->toPlainText();
    });
    connect(&m_acoes, &AcoesMusica::musicaMudou, this, &PaginaMusica::Mostra);
}

PaginaMusica::~PaginaMusica() = default;

// The style list with "..." (the styles register) and "Filtra..." (the categories it shows).
QWidget *PaginaMusica::criaEstilo()
{
    auto *linha = new QWidget(this);
    auto *botoes = new QHBoxLayout(linha);
    botoes->setContentsMargins(0, 0, 0, 0);
    auto *cadastro = new QPushButton(QStringLiteral("..."), linha);
    cadastro->setObjectName(QStringLiteral("btnEstilos"));
    cadastro->setToolTip(QStringLiteral("Chama a tela de cadastro de estilos"));
    auto *filtra = new QPushButton(QStringLiteral("Filtra..."), linha);
    filtra->setObjectName(QStringLiteral("btnFiltraEstilos"));
    filtra->setToolTip(QStringLiteral("Chama a tela de filtragem de estilos"));
    botoes->addWidget(m_estilo, 1);
    botoes->addWidget(cadastro);
    botoes->addWidget(filtra);
    connect(cadastro, &QPushButton::clicked, this, [this] {
        TfrmEstilos estilos(m_dm, this);
        estilos.exec();
        leEstilos();
    });
    connect(filtra, &QPushButton::clicked, this, [this] { filtraEstilos(); });
    return linha;
}

void PaginaMusica::filtraEstilos()
{
    TdmMusicas::Musica &m = m_acoes.Musica().musica;
    if (m_acoes.Musica().ativa) {
        m.Estilo.clear();
        m_estilo->setCurrentIndex(0);
    }
    if (!m_filtragem)
        m_filtragem = std::make_unique<TfrmFiltragemDeEstilos>(m_filtro, this);
    m_filtragem->exec();
    leEstilos();
}

// The styles the filter lets through, the song's own kept shown.
void PaginaMusica::leEstilos()
{
    const bool mostrando = m_mostrando;
    m_mostrando = true;
    const QString atual = m_acoes.Musica().musica.Estilo;
    m_estilo->clear();
    m_estilo->addItem(QString(), QString());
    for (const QString &e : m_filtro.Aplica(m_dm.EstilosComCategoria()))
        m_estilo->addItem(e, e);
    seleciona(m_estilo, atual);
    m_mostrando = mostrando;
}

// The authorship and usage lines are written to the saved song by their
// own windows, so they are offered once the song has its code.
QWidget *PaginaMusica::criaListas()
{
    auto *linha = new QWidget(this);
    auto *botoes = new QHBoxLayout(linha);
    botoes->setContentsMargins(0, 0, 0, 0);
    const auto botao = [linha, botoes](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), linha);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    m_autoriaLetra = botao("btnAutoriaLetra", "Autoria da Letra...");
    m_autoriaMusica = botao("btnAutoriaMusica", "Autoria da Música...");
    m_uso = botao("btnUso", "Uso...");
    QPushButton *autores = botao("btnAutores", "Autores...");
    botoes->addStretch();
    connect(m_autoriaLetra, &QPushButton::clicked, this, [this] { abreAutoria(QStringLiteral("LA")); });
    connect(m_autoriaMusica, &QPushButton::clicked, this, [this] { abreAutoria(QStringLiteral("MA")); });
    connect(m_uso, &QPushButton::clicked, this, [this] {
        TfrmIncluiUso uso(m_sessao, m_acoes.Musica().musica.Codigo, this);
        uso.exec();
    });
    connect(autores, &QPushButton::clicked, this, [this] {
        TfrmIncluiAutores janela(m_hinarios, m_sessao.Mensagens(), this);
        janela.exec();
    });
    return linha;
}

void PaginaMusica::abreAutoria(const QString &tipoAutoria)
{
    TfrmInclusaoDeAutoria autoria(m_hinarios, m_sessao.Mensagens(), m_acoes.Musica().musica.Codigo, tipoAutoria, this);
    autoria.exec();
}

void PaginaMusica::liga(QLineEdit *edit, QString *campo)
{
    connect(edit, &QLineEdit::textEdited, this, [this, campo](const QString &texto) {
        if (m_acoes.Musica().ativa)
            *campo = texto;
    });
}

void PaginaMusica::ligaLista(QComboBox *combo, QString *campo)
{
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, campo] {
        if (!m_mostrando && m_acoes.Musica().ativa)
            *campo = combo->currentData().toString();
    });
}

void PaginaMusica::gravaHinario()
{
    if (!m_mostrando && m_acoes.Musica().ativa)
        m_acoes.Musica().musica.CodHinario = m_hinario->currentData();
}

void PaginaMusica::Mostra()
{
    m_mostrando = true;
    const TdmMusicas::Musica &m = m_acoes.Musica().musica;
    m_hinario->clear();
    m_hinario->addItem(QString(), QVariant());
    for (const auto &[codigo, nome] : m_dm.Hinarios())
        m_hinario->addItem(nome, codigo);
    auto preenche = [](QComboBox *combo, const QStringList &itens) {
        combo->clear();
        combo->addItem(QString(), QString());
        for (const QString &i : itens)
            combo->addItem(i, i);
    };
    preenche(m_metrica, m_dm.CarregaMetricas());
    preenche(m_forma, m_dm.Formas());
    leEstilos();
    m_nome->setText(m.Nome);
    m_complemento->setText(m.Complemento);
    m_numero->setText(m.NumHino);
    m_primeiraLinha->setText(m.PrimeiraLinha);
    m_estribilho->setText(m.Estribilho);
    m_obsUsuario->setPlainText(m.ObsUsuario);
    seleciona(m_tipo, m.Tipo);
    seleciona(m_hinario, m.CodHinario.isNull() ? QVariant() : QVariant(m.CodHinario.toInt()));
    seleciona(m_altura, m.AlturaOriginal);
    seleciona(m_tonalModal, m.TonalModal);
    seleciona(m_maiorMenor, m.MaiorMenor);
    seleciona(m_metrica, m.Metrica);
    seleciona(m_forma, m.Forma);
    const TdmMusicas::Editabilidade e = m_acoes.EditabilidadeMusica();
    for (QLineEdit *edit : {m_nome, m_numero, m_primeiraLinha, m_estribilho})
        edit->setReadOnly(!e.grupoA);
    for (QComboBox *combo : {m_tipo, m_hinario, m_altura, m_tonalModal, m_maiorMenor, m_metrica})
        combo->setEnabled(e.grupoA);
    m_complemento->setReadOnly(!e.grupoB);
    for (QComboBox *combo : {m_forma, m_estilo})
        combo->setEnabled(e.grupoC);
    m_obsUsuario->setReadOnly(!e.grupoC);
    for (QPushButton *b : {m_autoriaLetra, m_autoriaMusica, m_uso})
        b->setEnabled(m.Codigo > 0);
    m_mostrando = false;
    if (m_acoes.Musica().ativa && e.grupoA)
        m_nome->setFocus();
}
