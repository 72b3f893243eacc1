/*
 * Lets the user pick one item and gives it to the person named in Prepara. The state behind the
 * list is m_pessoa, m_soDosTipos and m_tipos; carrega rebuilds the combo box from them, whether
 * the change came from the caller, the filter window or a newly created item. Ok writes the
 * association first and fills m_escolhida only when that succeeds. Prepara must run before the
 * window is used, as it sets the person.
 */
#include "people/formEscolheQualificacao.h"

#include "people/dtmFuncoes.h"
#include "people/formFiltraFuncoes.h"
#include "people/formIncluiFuncao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmEscolheQualificacao::TfrmEscolheQualificacao(TdmFuncoes &dm, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_executa([](QDialog &janela) { return janela.exec(); }),
      m_funcoes(new QComboBox(this)), m_inclui(new QToolButton(this)), m_filtra(new QToolButton(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmEscolheQualificacao"));
    setWindowTitle(QStringLiteral("Escolha de Qualificação"));
    m_funcoes->setObjectName(QStringLiteral("dblcFuncoes"));
    m_funcoes->setMinimumWidth(260);
    m_funcoes->setAccessibleName(QStringLiteral("Qualificação"));  // the title of its frame
    m_inclui->setObjectName(QStringLiteral("btnIncluiFuncao"));
    m_inclui->setText(QStringLiteral("..."));
    m_filtra->setObjectName(QStringLiteral("btnFiltraFuncoes"));
    m_filtra->setText(QStringLiteral("Filtra"));
    m_filtra->setToolTip(QStringLiteral("Filtra as qualificações com base no(s) \ntipo(s) escolhidos pelo usuário."));
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("btnCancela"));

    auto *grupo = new QGroupBox(QStringLiteral(" Qualificação  "), this);
    auto *linha = new QHBoxLayout(grupo);
    linha->addWidget(m_funcoes, 1);
    linha->addWidget(m_inclui);
    linha->addWidget(m_filtra);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addLayout(botoes);

    // The button follows the index, so clearing the list or setting -1 disables it again with no
    // further code.
    connect(m_funcoes, &QComboBox::currentIndexChanged, this, [this](int i) { m_ok->setEnabled(i >= 0); });
    connect(m_inclui, &QToolButton::clicked, this, &TfrmEscolheQualificacao::IncluiFuncao);
    connect(m_filtra, &QToolButton::clicked, this, &TfrmEscolheQualificacao::Filtra);
    connect(m_ok, &QPushButton::clicked, this, &TfrmEscolheQualificacao::Ok);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmEscolheQualificacao::Prepara(const EscolhaDeQualificacao::Pedido &pedido)
{
    m_pessoa = pedido.codPessoa;
    // Forgets the item of an earlier use, so that a cancelled window does not return it.
    m_escolhida.reset();
    const QSet<int> tipos(pedido.tipos.cbegin(), pedido.tipos.cend());
    // With the filter off, TemTipos is not called at all and an empty set of kinds is accepted.
    if (pedido.mostrarApenas && !m_dm.TemTipos(tipos)) {
        // The caller's kind list is behind this window: its filter takes the focus.
        m_soDosTipos = true;
        m_tipos.clear();
        m_funcoes->clear();
        m_filtra->setFocus();
        return;
    }
    SetSQLFiltraFuncoes(pedido.mostrarApenas, tipos);
}

void TfrmEscolheQualificacao::SetSQLFiltraFuncoes(bool soDosTipos, const QSet<int> &tipos)
{
    m_soDosTipos = soDosTipos;
    m_tipos = tipos;
    carrega();
}

void TfrmEscolheQualificacao::carrega()
{
    m_funcoes->clear();
    // Without the filter the list also holds items the person already has; AssociaItem in Ok is
    // then what turns them down.
    const QVector<TdmFuncoes::Item> itens = m_soDosTipos ? m_dm.ItensNaoPossuidos(m_pessoa, m_tipos) : m_dm.Itens(false, {});
    for (const TdmFuncoes::Item &item : itens)
        m_funcoes->addItem(item.nome, item.codigo);
    // The first addItem selects row 0 by itself; going back to -1 makes the user choose and keeps
    // OK disabled.
    m_funcoes->setCurrentIndex(-1);
}

void TfrmEscolheQualificacao::SetCodFuncao(int codigo)
{
    // findData gives -1 for a code that is not listed, which clears the choice instead of keeping
    // the previous one.
    m_funcoes->setCurrentIndex(m_funcoes->findData(codigo));
}

void TfrmEscolheQualificacao::Filtra()
{
    TfrmFiltraFuncoes filtro(m_dm, this);
    filtro.SetTipos(m_tipos);
    // Accepting turns the filter on even if every item was listed before; cancelling leaves both
    // the list and the current choice untouched.
    if (m_executa(filtro) == QDialog::Accepted)
        SetSQLFiltraFuncoes(true, filtro.Tipos());
}

void TfrmEscolheQualificacao::IncluiFuncao()
{
    TfrmIncluiFuncao inclusao(m_dm, this);
    if (m_executa(inclusao) != QDialog::Accepted)
        return;
    // A new item of a kind outside the filter is listed all the same, so that it can be chosen.
    if (m_soDosTipos)
        m_tipos.insert(inclusao.TipoFuncao());
    // The reload must precede the selection, since it empties the box and the new code is not in
    // the old list. With m_tipos {2} and a new item of kind 5, the list is read for {2, 5} and the
    // item is then found.
    carrega();
    SetCodFuncao(inclusao.CodFuncao());
}

void TfrmEscolheQualificacao::Ok()
{
    const int i = m_funcoes->currentIndex();
    if (i < 0)
        return;
    const int codigo = m_funcoes->itemData(i).toInt();
    // A refusal keeps the window open with m_escolhida still empty, so another item can be tried.
    if (!m_dm.AssociaItem(m_pessoa, codigo))
        return;
    m_escolhida = EscolhaDeQualificacao::Escolhida{codigo, m_funcoes->itemText(i)};
    accept();
}
