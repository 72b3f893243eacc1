/*
 * Edits the current record of the functions dataset through a name box and a group of kinds. The
 * dataset's state and row signals run Carrega, which copies the record into the controls, while
 * the user's edits go straight back through SetFieldValue. m_carregando stands between the two
 * directions, so that filling the controls is not taken for an edit.
 */
#include "people/framFuncao.h"

#include "core/db/JetDataset.h"
#include "people/dtmFuncoes.h"
#include "people/framTipoDeQualificacao.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

TfraFuncao::TfraFuncao(TdmFuncoes &dm, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_nome(new QLineEdit), m_grupo(new TfraTipoDeQualificacao)
{
    setObjectName(QStringLiteral("Funcao"));
    m_nome->setObjectName(QStringLiteral("dbedtNomeFuncao"));
    m_nome->setMaxLength(50);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome"), m_nome);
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
    // textEdited answers typing but not setText, and the flag also covers a write that would come
    // back in the middle of Carrega.
    connect(m_nome, &QLineEdit::textEdited, this, [this](const QString &texto) {
        if (!m_carregando)
            m_dm.cdsFuncoes().SetFieldValue(QStringLiteral("Nome"), texto);
    });
    connect(m_grupo, &TfraTipoDeQualificacao::escolhido, this, [this](int tipo) {
        if (!m_carregando)
            m_dm.cdsFuncoes().SetFieldValue(QStringLiteral("TipoFuncao"), tipo);
    });
    // The dataset may be open already, so the first filling does not wait for a signal.
    Carrega();
}

void TfraFuncao::Carrega()
{
    m_carregando = true;
    JetDataset &ds = m_dm.cdsFuncoes();
    const bool editando = ds.state() == JetDataset::State::Edit || ds.state() == JetDataset::State::Insert;
    // An insertion counts as a record even over an empty catalogue. With no rows, browsing shows a
    // blank name and kind 0, while inserting shows the new record's own fields.
    const bool comRegistro = ds.Active() && (editando || !ds.IsEmpty());
    m_nome->setText(comRegistro ? ds.FieldValue(QStringLiteral("Nome")).toString() : QString());
    m_nome->setReadOnly(!editando);
    m_grupo->SetTipo(comRegistro ? ds.FieldValue(QStringLiteral("TipoFuncao")).toInt() : 0);
    m_grupo->setEnabled(editando);
    m_carregando = false;
}

void TfraFuncao::MostraCampo(const QString &campo)
{
    if (campo == QLatin1String("TipoFuncao"))
        m_grupo->Foca();
    else
        m_nome->setFocus();
}

QGroupBox *TfraFuncao::dbrdgrpTipoFuncao() const
{
    // The conversion to QGroupBox needs the full class, which is included here and only declared
    // in the header.
    return m_grupo;
}

QButtonGroup *TfraFuncao::tipos() const
{
    return m_grupo->Botoes();
}
