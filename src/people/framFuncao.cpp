#include "people/framFuncao.h"

#include "core/db/JetDataset.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"
#include "people/dtmFuncoes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kLinhasPorColuna = 10;
} // namespace

TfraFuncao::TfraFuncao(TdmFuncoes &dm, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_nome(new QLineEdit), m_grupo(new QGroupBox(QStringLiteral(" Tipo "))),
      m_tipos(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Funcao"));
    m_nome->setObjectName(QStringLiteral("dbedtNomeFuncao"));
    m_nome->setMaxLength(50);
    m_grupo->setObjectName(QStringLiteral("dbrdgrpTipoFuncao"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome"), m_nome);
    auto *grade = new QGridLayout(m_grupo);
    const QStringList legendas = TiposDeQualificacao::Legendas(TiposDeQualificacao::Lista::Inclusao);
    for (int posicao = 0; posicao < legendas.size(); ++posicao) {
        auto *botao = new QRadioButton(legendas.at(posicao), m_grupo);
        m_tipos->addButton(botao, TiposDeQualificacao::TipoNaPosicao(TiposDeQualificacao::Lista::Inclusao, posicao));
        grade->addWidget(botao, posicao % kLinhasPorColuna, posicao / kLinhasPorColuna);
    }
    // The page scrolls rather than widen the editor notebook for its 29 kinds.
    auto *conteudo = new QWidget;
    auto *colunas = new QVBoxLayout(conteudo);
    colunas->addLayout(form);
    colunas->addWidget(m_grupo);
    colunas->addStretch();
    auto *rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(conteudo);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rolagem);

    JetDataset &ds = m_dm.cdsFuncoes();
    connect(&ds, &JetDataset::stateChanged, this, &TfraFuncao::Carrega);
    connect(&ds, &JetDataset::rowsChanged, this, &TfraFuncao::Carrega);
    connect(m_nome, &QLineEdit::textEdited, this, [this](const QString &texto) {
        if (!m_carregando)
            m_dm.cdsFuncoes().SetFieldValue(QStringLiteral("Nome"), texto);
    });
    connect(m_tipos, &QButtonGroup::idClicked, this, [this](int tipo) {
        if (!m_carregando)
            m_dm.cdsFuncoes().SetFieldValue(QStringLiteral("TipoFuncao"), tipo);
    });
    Carrega();
}

void TfraFuncao::Carrega()
{
    m_carregando = true;
    JetDataset &ds = m_dm.cdsFuncoes();
    const bool editando = ds.state() == JetDataset::State::Edit || ds.state() == JetDataset::State::Insert;
    const bool comRegistro = ds.Active() && (editando || !ds.IsEmpty());
    m_nome->setText(comRegistro ? ds.FieldValue(QStringLiteral("Nome")).toString() : QString());
    m_nome->setReadOnly(!editando);
    const int tipo = comRegistro ? ds.FieldValue(QStringLiteral("TipoFuncao")).toInt() : 0;
    m_tipos->setExclusive(false);
    for (QAbstractButton *b : m_tipos->buttons())
        b->setChecked(m_tipos->id(b) == tipo);
    m_tipos->setExclusive(true);
    m_grupo->setEnabled(editando);
    m_carregando = false;
}

void TfraFuncao::MostraCampo(const QString &campo)
{
    if (campo == QLatin1String("TipoFuncao")) {
        if (!m_tipos->buttons().isEmpty())
            m_tipos->buttons().first()->setFocus();
    } else {
        m_nome->setFocus();
    }
}
