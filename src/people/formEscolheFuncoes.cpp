/*
 * Offers qualification items for a participant and adds the selected ones through TdmFuncoes.
 * Prepara sets the participant and the starting filter, and must run before the dialog is used.
 * The item list is derived from the checkbox and the marked types, so a change in either rebuilds
 * it through Reconstroi. Confirma gathers the codes stored in the selected rows and, after a
 * successful write, calls m_aposGravar if it is set.
 */
#include "people/formEscolheFuncoes.h"

#include "mainwindow/qualifications/TiposDeQualificacao.h"
#include "people/dtmFuncoes.h"
#include "people/framTiposDeQualificacao.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using Lista = TiposDeQualificacao::Lista;
} // namespace

TfrmEscolheFuncoes::TfrmEscolheFuncoes(TdmFuncoes &dm, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_itens(new QListWidget(this)), m_tipos(new TfraTiposDeQualificacao(Lista::Escolha, this)),
      m_mostrarApenas(new QCheckBox(QStringLiteral("Mostrar apenas"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmEscolheFuncoes"));
    setWindowTitle(QStringLiteral("Escolha de Itens de Qualificação"));
    m_itens->setObjectName(QStringLiteral("lstItensDisponiveis"));
    m_itens->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_mostrarApenas->setObjectName(QStringLiteral("chkMostrarApenas"));
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    cancela->setObjectName(QStringLiteral("btnCancela"));

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(QStringLiteral("Itens disponíveis"), this));
    esquerda->addWidget(new QLabel(QStringLiteral("Selecione usando Ctrl ou Shift as funções desejadas"), this));
    esquerda->addWidget(m_itens);
    auto *direita = new QVBoxLayout;
    direita->addWidget(m_mostrarApenas);
    direita->addWidget(m_tipos);
    auto *listas = new QHBoxLayout;
    listas->addLayout(esquerda, 1);
    listas->addLayout(direita, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(listas);
    layout->addLayout(botoes);
    resize(640, 420);

    connect(m_tipos, &TfraTiposDeQualificacao::mudou, this, &TfrmEscolheFuncoes::Reconstroi);
    // clicked, unlike toggled, ignores setChecked, so checking the box in Prepara doesn't rebuild
    // the list by itself.
    connect(m_mostrarApenas, &QCheckBox::clicked, this, &TfrmEscolheFuncoes::Reconstroi);
    connect(m_ok, &QPushButton::clicked, this, &TfrmEscolheFuncoes::Confirma);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

QListWidget *TfrmEscolheFuncoes::chklstTipos() const
{
    return m_tipos->chklstTipos();
}

void TfrmEscolheFuncoes::Prepara(int codParticipante, const QString &grupo)
{
    m_codParticipante = codParticipante;
    // A null result means that the caption matches no group. The marks are then cleared and the
    // checkbox keeps its present state, since it is only ever switched on here.
    const TiposDeQualificacao::Grupo *g = TiposDeQualificacao::GrupoDaLegenda(grupo);
    m_tipos->Marca(g ? TiposDeQualificacao::TiposDoGrupo(*g) : QSet<int>{});
    if (g)
        m_mostrarApenas->setChecked(true);
    // Needed even when no filter changed, so that the list is read again for this showing.
    Reconstroi();
}

void TfrmEscolheFuncoes::Reconstroi()
{
    // Deletes the old entries along with their selection, so changing the filter discards what the
    // user had selected.
    m_itens->clear();
    for (const TdmFuncoes::Item &item : m_dm.Itens(m_mostrarApenas->isChecked(), m_tipos->Marcados())) {
        // Giving the list as parent both appends the entry and makes the list its owner, which is
        // why clear can free it.
        auto *entrada = new QListWidgetItem(item.nome, m_itens);
        // The code travels with the row, so Confirma doesn't depend on names or row positions.
        entrada->setData(Qt::UserRole, item.codigo);
    }
}

void TfrmEscolheFuncoes::Confirma()
{
    QList<int> codigos;
    for (const QListWidgetItem *item : m_itens->selectedItems())
        codigos << item->data(Qt::UserRole).toInt();
    // A negative result means the write failed, and the callback is skipped. Zero still counts as
    // success and triggers it.
    if (m_dm.IncluiItensDoParticipante(m_codParticipante, codigos) >= 0 && m_aposGravar)
        m_aposGravar();
    accept();
}

void TfrmEscolheFuncoes::keyPressEvent(QKeyEvent *event)
{
    // Without a help callback F1 goes on to QDialog like other keys. That call also keeps Esc and
    // Enter working.
    if (event->key() == Qt::Key_F1 && m_abreAjuda) {
        m_abreAjuda();
        return;
    }
    QDialog::keyPressEvent(event);
}
