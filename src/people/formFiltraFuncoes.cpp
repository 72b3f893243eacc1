/*
 * Asks which kinds of item should be offered, starting from those given to SetTipos. The ticks
 * live in the m_tipos frame, so Tipos reads its present state and can be called after the window
 * closes. A caller should use them only after an accepted result, because cancelling does not
 * restore the earlier ticks.
 */
#include "people/formFiltraFuncoes.h"

#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "people/dtmFuncoes.h"
#include "people/framTiposDeQualificacao.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFiltraFuncoes::TfrmFiltraFuncoes(TdmFuncoes &dm, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_tipos(new TfraTiposDeQualificacao(TiposDeQualificacao::Lista::Filtro, this))
{
    setObjectName(QStringLiteral("frmFiltraFuncoes"));
    setWindowTitle(QStringLiteral("Filtra tipo de qualificação"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("btnCancela"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tipos);
    layout->addLayout(botoes);
    resize(300, 560);
    connect(ok, &QPushButton::clicked, this, &TfrmFiltraFuncoes::Ok);
    connect(cancela, &QPushButton::clicked, this, &TfrmFiltraFuncoes::reject);
}

void TfrmFiltraFuncoes::SetTipos(const QSet<int> &tipos)
{
    m_tipos->Marca(tipos);
}

QSet<int> TfrmFiltraFuncoes::Tipos() const
{
    return m_tipos->Marcados();
}

void TfrmFiltraFuncoes::Ok()
{
    // When TemTipos rejects the set the window stays open with its ticks.
    if (m_dm.TemTipos(Tipos()))
        accept();
}

// Being the virtual reject, it also runs for Esc and the window's close button. The message asks
// nothing: the window closes once it is dismissed.
void TfrmFiltraFuncoes::reject()
{
    m_dm.Sessao().Mensagens().ShowMessage(QStringLiteral("Ao cancelar, nenhuma função será selecionada! "));
    QDialog::reject();
}
