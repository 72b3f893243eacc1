/*
 * Creates a catalogue item from a name and a kind. Ok leaves the checks and the insertion to
 * TdmFuncoes and turns the outcome into either closing or a focus change. After acceptance the
 * caller reads CodFuncao and TipoFuncao, as TfrmEscolheQualificacao does to list and select the
 * new item.
 */
#include "people/formIncluiFuncao.h"

#include "people/dtmFuncoes.h"
#include "people/framTipoDeQualificacao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmIncluiFuncao::TfrmIncluiFuncao(TdmFuncoes &dm, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_nome(new QLineEdit(this)), m_tipo(new TfraTipoDeQualificacao(this))
{
    setObjectName(QStringLiteral("frmIncluiFuncao"));
    setWindowTitle(QStringLiteral("Inclusão de Qualificação"));
    m_nome->setObjectName(QStringLiteral("edtNome"));
    // Longer text is cut at 50 characters, whether typed, pasted or set by code.
    m_nome->setMaxLength(50);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("btnCancela"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome"), m_nome);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_tipo);
    layout->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, &TfrmIncluiFuncao::Ok);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmIncluiFuncao::TipoFuncao() const
{
    return m_tipo->Tipo();
}

void TfrmIncluiFuncao::Ok()
{
    int codigo = 0;
    switch (m_dm.IncluiFuncao(m_nome->text(), TipoFuncao(), codigo)) {
    case TdmFuncoes::Falha::Nenhuma:
        // Stored only on success, so CodFuncao stays 0 through failed attempts and after a cancel.
        m_codigo = codigo;
        accept();
        break;
    // The failures below keep the window open with what was typed, and the focus goes to the field
    // to correct.
    case TdmFuncoes::Falha::TipoVazio:
        m_tipo->Foca();
        break;
    case TdmFuncoes::Falha::NomeVazio:
    case TdmFuncoes::Falha::NomeExiste:
        m_nome->setFocus();
        break;
    // No field is to blame here, so the focus stays where it is and OK can be pressed again.
    case TdmFuncoes::Falha::Banco:
        break;
    }
}
