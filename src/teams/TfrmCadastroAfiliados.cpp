/*
 * Lets the user pick organisations and affiliate them to one node of the tree. The check boxes
 * choose which bonds to list, Atualiza reloads the list from AcoesRede, and Insere hands the
 * selected codes to it together with the tree and node received by the constructor. Each list item
 * carries its organisation's code under Qt::UserRole, which is how a selection becomes codes
 * again. Changing a check box does not touch the list until Atualiza runs.
 */
#include "teams/TfrmCadastroAfiliados.h"

#include "core/startup/QuorvelleVersion.h"
#include "teams/AcoesRede.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The organisation bonds the dialog offers (suppliers are never affiliated).
const std::pair<const char *, const char *> kVinculos[] = {
    {"Convenções", "X"}, {"Associações", "A"},       {"Igrejas", "I"}, {"Congregações", "G"},
    {"Seminários", "S"}, {"Missão", "W"},            {"Ponto de Pregação", "P"}, {"Escola", "K"},
    {"Órgão Executivo", "Z"}, {"Órgao Auxiliar", "Y"}, {"Outros", "H"}};

// The hourglass while the affiliations are written, back whatever happens.
struct CursorDeEspera
{
    // Qt stacks override cursors, so this call must be matched by exactly one restore, which the
    // destructor gives even when an exception leaves the block.
    CursorDeEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorDeEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TfrmCadastroAfiliados::TfrmCadastroAfiliados(AcoesRede &rede, NavTreeModel &tree, NavTreeNode *node, QWidget *parent)
    : QDialog(parent), m_rede(rede), m_tree(tree), m_node(node), m_entidades(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmCadastroAfiliados"));
    setWindowTitle(QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Cadastro de Afiliados"));
    m_entidades->setObjectName(QStringLiteral("dbgrdEntidades"));
    m_entidades->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_entidades->setToolTip(QStringLiteral("Utilize a tecla <Ctrl> para selecionar mais de um participante"));
    m_entidades->setMinimumSize(360, 280);

    auto *grupo = new QGroupBox(QStringLiteral(" Mostrar apenas "), this);
    grupo->setObjectName(QStringLiteral("gbVinculos"));
    auto *grade = new QGridLayout(grupo);
    for (const auto &[caption, vinculo] : kVinculos) {
        auto *caixa = new QCheckBox(QString::fromUtf8(caption), grupo);
        caixa->setObjectName(QStringLiteral("chk") + QString::fromLatin1(vinculo));
        // Atualiza reads the bond code back from this property, so the caption can change freely.
        caixa->setProperty("vinculo", QString::fromLatin1(vinculo));
        caixa->setChecked(true);
        // The count before the append gives the position in two columns: the first three boxes go
        // to (0,0), (0,1) and (1,0), and the eleventh, with count 10, to (5,0).
        grade->addWidget(caixa, int(m_vinculos.size()) / 2, int(m_vinculos.size()) % 2);
        m_vinculos.append(caixa);
    }

    const auto botao = [this](const QString &caption, const QString &nome) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(nome);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the list would
        // then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *marcaTodos = botao(QStringLiteral("Marca todos"), QStringLiteral("btnMarcaTodos"));
    QPushButton *desmarcaTodos = botao(QStringLiteral("Desmarca todos"), QStringLiteral("btnDesmarcaTodos"));
    QPushButton *atualiza = botao(QStringLiteral("&Atualiza"), QStringLiteral("btnAtualiza"));
    QPushButton *selecionaTodos = botao(QStringLiteral("&Seleciona todos"), QStringLiteral("btnSelecionaTodos"));
    QPushButton *insere = botao(QStringLiteral("&Insere"), QStringLiteral("btnInsere"));
    QPushButton *cancela = botao(QStringLiteral("&Cancela"), QStringLiteral("btnCancela"));
    // Only the marks change here; the user still has to press "Atualiza" to see their effect on
    // the list.
    connect(marcaTodos, &QPushButton::clicked, this, [this] { marca(true); });
    connect(desmarcaTodos, &QPushButton::clicked, this, [this] { marca(false); });
    connect(atualiza, &QPushButton::clicked, this, &TfrmCadastroAfiliados::Atualiza);
    connect(selecionaTodos, &QPushButton::clicked, m_entidades, &QListWidget::selectAll);
    connect(insere, &QPushButton::clicked, this, &TfrmCadastroAfiliados::Insere);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    auto *marcas = new QHBoxLayout;
    marcas->addWidget(marcaTodos);
    marcas->addWidget(desmarcaTodos);
    auto *direita = new QVBoxLayout;
    direita->addWidget(grupo);
    direita->addLayout(marcas);
    direita->addStretch();
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(m_entidades, 1);
    corpo->addLayout(direita);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {atualiza, selecionaTodos})
        botoes->addWidget(b);
    botoes->addStretch();
    for (QPushButton *b : {insere, cancela})
        botoes->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addLayout(botoes);
    // Comes last because it reads the check boxes. As they all start checked, the dialog opens
    // with every offered bond listed.
    Atualiza();
}

void TfrmCadastroAfiliados::marca(bool marcada)
{
    for (QCheckBox *caixa : std::as_const(m_vinculos))
        caixa->setChecked(marcada);
}

void TfrmCadastroAfiliados::Atualiza()
{
    QStringList vinculos;
    for (const QCheckBox *caixa : std::as_const(m_vinculos))
        if (caixa->isChecked())
            vinculos << caixa->property("vinculo").toString();
    // Clearing drops the items along with their selection, so rows picked before a refresh have to
    // be picked again.
    m_entidades->clear();
    for (const auto &[codigo, nome] : m_rede.Afiliaveis(vinculos)) {
        // Building the item with the list as parent already adds it; no addItem is needed.
        auto *linha = new QListWidgetItem(nome, m_entidades);
        linha->setData(Qt::UserRole, codigo);
    }
}

void TfrmCadastroAfiliados::Insere()
{
    // The current row joins the selection.
    if (QListWidgetItem *atual = m_entidades->currentItem())
        atual->setSelected(true);
    QVector<int> codigos;
    // The list has one column, so each selected row gives one index and its code appears once.
    // With no current row and no selection, codigos stays empty and Afilia is still called.
    for (const QModelIndex &linha : m_entidades->selectionModel()->selectedIndexes())
        codigos.append(linha.data(Qt::UserRole).toInt());
    {
        // The inner block ends the hourglass before the dialog closes.
        const CursorDeEspera espera;
        m_rede.Afilia(m_tree, m_node, codigos);
    }
    // Reached only if Afilia returns normally; an exception leaves the dialog open and unaccepted.
    accept();
}
