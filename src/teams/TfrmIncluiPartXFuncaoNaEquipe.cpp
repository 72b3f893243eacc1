#include "teams/TfrmIncluiPartXFuncaoNaEquipe.h"

#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TfrmIncluiPartXFuncaoNaEquipe::TfrmIncluiPartXFuncaoNaEquipe(TSessao &sessao, const TMainSettings &settings,
                                                             HistoricoDeEquipes *historico, QWidget *parent)
    : QDialog(parent), m_sessao(sessao), m_settings(settings), m_inclusao(sessao, historico),
      m_lista(sessao.Conexao(), sessao.Mensagens())
{
    setWindowTitle(QStringLiteral("Inclusão de Participantes/Qualificações em Equipes"));
    auto *filtros = new QGroupBox(QStringLiteral("Filtragem de participantes"), this);
    auto *gradeFiltros = new QHBoxLayout(filtros);
    m_homens = new QCheckBox(QStringLiteral("Homens"), filtros);
    m_mulheres = new QCheckBox(QStringLiteral("Mulheres"), filtros);
    m_fisica = new QCheckBox(QStringLiteral("P. Física"), filtros);
    m_juridica = new QCheckBox(QStringLiteral("P. Jurídica"), filtros);
    for (QCheckBox *c : {m_homens, m_mulheres, m_fisica, m_juridica})
        gradeFiltros->addWidget(c);
    m_homens->setChecked(true);
    m_mulheres->setChecked(true);
    m_fisica->setChecked(true);
    // The person kinds exclude each other; at least one sex stays ticked.
    connect(m_fisica, &QCheckBox::toggled, this, [this](bool on) {
        m_juridica->setChecked(!on);
        m_homens->setEnabled(on);
        m_mulheres->setEnabled(on);
    });
    connect(m_juridica, &QCheckBox::toggled, this, [this](bool on) { m_fisica->setChecked(!on); });
    connect(m_homens, &QCheckBox::toggled, this, [this](bool on) { if (!on) m_mulheres->setChecked(true); });
    connect(m_mulheres, &QCheckBox::toggled, this, [this](bool on) { if (!on) m_homens->setChecked(true); });

    m_incluiQualificacao = new QCheckBox(QStringLiteral("&Inclui qualificação"), this);
    m_historico = new QCheckBox(QStringLiteral("Incluir no &histórico"), this);
    m_historico->setEnabled(historico != nullptr);

    m_nome = new QComboBox(this);
    m_nome->setEditable(true);
    m_nome->setInsertPolicy(QComboBox::NoInsert);
    m_nome->setMaxVisibleItems(7);
    m_nome->setObjectName(QStringLiteral("cbNomeAIncluir"));
    m_nome->lineEdit()->installEventFilter(this);
    connect(m_nome->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &texto) {
        if (texto.trimmed().size() >= m_settings.NomesAdPartXFunc())
            BuscaNomes();
    });
    connect(m_nome, &QComboBox::currentIndexChanged, this, [this] { carregaQualificacoes(); });

    m_qualificacoes = new QListWidget(this);
    m_qualificacoes->setVisible(false);
    connect(m_incluiQualificacao, &QCheckBox::toggled, m_qualificacoes, &QWidget::setVisible);
    // Enter on a qualification chooses the pair, as "+" does.
    for (const auto tecla : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(tecla), m_qualificacoes, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, &TfrmIncluiPartXFuncaoNaEquipe::Inclui);
    // The search goes on in the name box with the new filter.
    connect(m_incluiQualificacao, &QCheckBox::toggled, this, [this] {
        carregaQualificacoes();
        m_nome->setFocus();
    });

    auto *inclui = new QPushButton(QStringLiteral("+"), this);
    inclui->setObjectName(QStringLiteral("btnInclui"));
    connect(inclui, &QPushButton::clicked, this, &TfrmIncluiPartXFuncaoNaEquipe::Inclui);
    auto *exclui = new QPushButton(QStringLiteral("Exclui"), this);
    exclui->setObjectName(QStringLiteral("btnExclui"));
    connect(exclui, &QPushButton::clicked, this, &TfrmIncluiPartXFuncaoNaEquipe::Exclui);
    m_escolhidos = new QListWidget(this);

    auto *botoes = new QDialogButtonBox(this);
    // Enter belongs to the name box and the qualifications: no button is the default.
    for (QPushButton *b : {botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole),
                           botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole)})
        b->setAutoDefault(false);
    connect(botoes, &QDialogButtonBox::accepted, this, &TfrmIncluiPartXFuncaoNaEquipe::Ok);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *nomeLinha = new QHBoxLayout;
    nomeLinha->addWidget(new QLabel(QStringLiteral("Nome:"), this));
    nomeLinha->addWidget(m_nome, 1);
    nomeLinha->addWidget(inclui);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filtros);
    layout->addWidget(m_incluiQualificacao);
    layout->addLayout(nomeLinha);
    layout->addWidget(m_qualificacoes);
    layout->addWidget(new QLabel(QStringLiteral("Pessoas escolhidas:"), this));
    layout->addWidget(m_escolhidos);
    layout->addWidget(exclui, 0, Qt::AlignLeft);
    layout->addWidget(m_historico);
    layout->addWidget(botoes);
    resize(520, 560);
}

void TfrmIncluiPartXFuncaoNaEquipe::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_nome->setFocus();
}

// Enter takes the name as chosen (caret at the end, its qualifications
// shown); Up and Down open the list of the names found.
bool TfrmIncluiPartXFuncaoNaEquipe::eventFilter(QObject *objeto, QEvent *event)
{
    if (objeto != m_nome->lineEdit() || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, event);
    const int tecla = static_cast<QKeyEvent *>(event)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        m_nome->lineEdit()->deselect();
        m_nome->lineEdit()->end(false);
        carregaQualificacoes();
        return true;
    }
    if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && m_nome->count() > 0) {
        m_nome->showPopup();
        return true;
    }
    return QDialog::eventFilter(objeto, event);
}

QString TfrmIncluiPartXFuncaoNaEquipe::sexos() const
{
    return (m_mulheres->isChecked() ? QStringLiteral("F") : QString()) + (m_homens->isChecked() ? QStringLiteral("M") : QString());
}

void TfrmIncluiPartXFuncaoNaEquipe::BuscaNomes()
{
    const QString texto = m_nome->currentText();
    m_achadas = m_lista.BuscaNomes(texto, m_fisica->isChecked(), sexos(), m_incluiQualificacao->isChecked(),
                                   StoredDate::wallClock(m_sessao.DataHoraSistema()).date());
    {
        const QSignalBlocker bloqueio(m_nome);
        m_nome->clear();
        for (const auto &p : m_achadas)
            m_nome->addItem(p.legenda, p.codigo);
        m_nome->setCurrentIndex(-1);
        m_nome->setEditText(texto);
    }
    m_qualificacoes->clear();
    if (!m_achadas.isEmpty() && isVisible())
        m_nome->showPopup();
}

ListaDeEscolhidos::Pessoa TfrmIncluiPartXFuncaoNaEquipe::pessoaAtual() const
{
    const int i = m_nome->currentIndex();
    if (i < 0 || i >= m_achadas.size() || m_nome->currentText() != m_achadas.at(i).legenda)
        return {};
    return m_achadas.at(i);
}

void TfrmIncluiPartXFuncaoNaEquipe::carregaQualificacoes()
{
    m_qualificacoes->clear();
    const auto pessoa = pessoaAtual();
    if (!m_incluiQualificacao->isChecked() || pessoa.codigo == 0)
        return;
    for (const auto &[codigo, nome] : m_lista.Qualificacoes(pessoa.codigo)) {
        auto *item = new QListWidgetItem(nome, m_qualificacoes);
        item->setData(Qt::UserRole, codigo);
    }
    m_qualificacoes->setCurrentRow(0);
}

void TfrmIncluiPartXFuncaoNaEquipe::mostraEscolhidos()
{
    m_escolhidos->clear();
    for (const auto &e : m_lista.Itens())
        m_escolhidos->addItem(e.nomePessoa);
}

void TfrmIncluiPartXFuncaoNaEquipe::Inclui()
{
    const auto pessoa = pessoaAtual();
    const QListWidgetItem *funcao = m_qualificacoes->currentItem();
    const bool comQualificacao = m_incluiQualificacao->isChecked();
    if (pessoa.codigo == 0 || (comQualificacao && !funcao))
        return;
    if (m_lista.Adiciona(pessoa, comQualificacao, funcao ? funcao->data(Qt::UserRole).toInt() : 0,
                         funcao ? funcao->text() : QString()))
        mostraEscolhidos();
}

void TfrmIncluiPartXFuncaoNaEquipe::Exclui()
{
    if (m_lista.Remove(m_escolhidos->currentRow()))
        mostraEscolhidos();
}

void TfrmIncluiPartXFuncaoNaEquipe::Ok()
{
    if (!m_lista.ChecaAntesDoOk())
        return;
    if (!m_inclusao.Inclui(m_equipe, m_lista.Itens(), m_incluiQualificacao->isChecked(), m_historico->isChecked()))
        return;
    m_lista.Limpa();
    mostraEscolhidos();
    m_nome->clearEditText();
    accept();
}
