/*
 * Chooses a relative and a kinship for one person and passes both to CadastroFamiliar, which
 * decides whether the tie is recorded. The combo box carries people's codes as item data, and the
 * radio buttons carry the position of their caption as id. The constructor fills the people but
 * leaves the kinship group empty, so SetSexo must be called before a kinship can be chosen.
 * Confirma closes the window only when the tie was included.
 */
#include "people/formParentesco.h"

#include "core/frames/U_OV_ComboBoxesQUORVELLE.h"
#include "people/dtmFamilias.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmCadastroFamiliar::TfrmCadastroFamiliar(TdmFamilias &familias, CadastroFamiliar &cadastro, QWidget *parent)
    : QDialog(parent), m_familias(familias), m_cadastro(cadastro)
{
    setWindowTitle(QApplication::applicationName());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Parente:"), this));
    auto *linha = new QHBoxLayout;
    m_parente = new QComboBox(this);
    m_parente->setObjectName(QStringLiteral("dblcParente"));
    // Every person of the church: never measured against every name.
    U_OV_ComboBoxesQUORVELLE::DimensionaPorLetras(m_parente);
    m_parente->setMinimumWidth(280);
    linha->addWidget(m_parente, 1);
    auto *atualiza = new QPushButton(QStringLiteral("Atualiza lista de pessoas"), this);
    atualiza->setAutoDefault(false);
    linha->addWidget(atualiza);
    layout->addLayout(linha);
    m_grupo = new QGroupBox(QStringLiteral(" Parentesco "), this);
    // Given the group as parent, the layout installs itself there; SetSexo casts it back to
    // QGridLayout, so the type must not change.
    new QGridLayout(m_grupo);
    m_parentesco = new QButtonGroup(this);
    layout->addWidget(m_grupo);

    auto *botoes = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);

    connect(atualiza, &QPushButton::clicked, this, &TfrmCadastroFamiliar::AtualizaLista);
    connect(ok, &QPushButton::clicked, this, &TfrmCadastroFamiliar::Confirma);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    m_parente->installEventFilter(this);
    AtualizaLista();
}

void TfrmCadastroFamiliar::SetSexo(const QString &sexo)
{
    // buttons() returns a copy of the list, so removing and deleting inside the loop does not
    // disturb it. Deleting a button also takes it out of the grid layout.
    for (QAbstractButton *b : m_parentesco->buttons()) {
        m_parentesco->removeButton(b);
        delete b;
    }
    auto *grade = static_cast<QGridLayout *>(m_grupo->layout());
    const QStringList legendas = CadastroFamiliar::Legendas(sexo);
    // Half the captions rounded up, filled down the first column and then the second: 5 captions
    // give 3 rows, with 0 to 2 on the left and 3 and 4 on the right. With no captions this is 0,
    // but the loop that divides by it does not run.
    const int linhas = int((legendas.size() + 1) / 2);
    for (int i = 0; i < legendas.size(); ++i) {
        auto *b = new QRadioButton(legendas.at(i), m_grupo);
        // The id is the caption's index, which Confirma passes on through checkedId; that gives -1
        // while nothing is checked, as after each rebuild.
        m_parentesco->addButton(b, i);
        grade->addWidget(b, i % linhas, i / linhas);
    }
}

void TfrmCadastroFamiliar::AtualizaLista()
{
    // Remembers the chosen code rather than the row, since rows may shift when the list is read
    // again.
    const int atual = m_parente->currentIndex() < 0 ? 0 : m_parente->currentData().toInt();
    m_parente->blockSignals(true);
    m_parente->clear();
    // Each row carries its code: two people of the same name stay two choices.
    for (const TdmFamilias::Pessoa &p : m_familias.Participantes())
        m_parente->addItem(p.nome, p.codigo);
    // Restores the choice by code. A person no longer listed gives -1, which also undoes the
    // automatic selection of the first row.
    m_parente->setCurrentIndex(m_parente->findData(atual));
    m_parente->blockSignals(false);
}

bool TfrmCadastroFamiliar::eventFilter(QObject *objeto, QEvent *evento)
{
    // The mouse over the relative box shows what is known of the chosen relative.
    if (objeto == m_parente && (evento->type() == QEvent::Enter || evento->type() == QEvent::MouseMove))
        mostraHint();
    // The event is only observed: it goes on to the base class, so the box still reacts to the
    // mouse.
    return QDialog::eventFilter(objeto, evento);
}

void TfrmCadastroFamiliar::mostraHint()
{
    const int codigo = m_parente->currentIndex() < 0 ? 0 : m_parente->currentData().toInt();
    // Calling an empty std::function would throw, so without a hint source, or with nobody chosen,
    // the tooltip is left alone.
    if (!m_hint || codigo <= 0)
        return;
    const QString nome = m_parente->currentText();
    if (!m_parente->toolTip().contains(nome))
        m_parente->setToolTip(m_hint(codigo));
}

void TfrmCadastroFamiliar::Confirma()
{
    const int parente = m_parente->currentIndex() < 0 ? 0 : m_parente->currentData().toInt();
    using R = CadastroFamiliar::Resultado;
    switch (m_cadastro.Confirma(m_pessoa, parente, m_parente->currentText(), m_parentesco->checkedId())) {
    case R::Incluido:
        accept();
        break;
    case R::SemParente:
    case R::MesmaPessoa:
        m_parente->setFocus();
        // The list drops down only if the window is on screen, as Confirma can also be called
        // while it is hidden.
        if (isVisible())
            m_parente->showPopup();
        break;
    case R::SemParentesco:
        m_grupo->setFocus();
        break;
    // These outcomes change nothing here: the window stays open with both choices kept.
    case R::JaCasado:
    case R::JaExiste:
    case R::Falhou:
        break;
    }
}
