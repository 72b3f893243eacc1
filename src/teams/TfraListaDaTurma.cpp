/*
 * Runs the browse-and-edit cycle shared by the list tabs, with m_editando as the one state that
 * decides which controls are enabled. Mostra stores the team and reloads: the subclass's carrega
 * fills the grid through poeLinhas, then mostraLinha copies the current row into the boxes. Novo
 * and Altera leave browsing; a successful write or delete, or a cancel, returns to it through
 * recarrega. Subclasses add their boxes and side buttons with caixa and botaoAoLado, which need
 * the layouts this constructor builds.
 */
#include "teams/TfraListaDaTurma.h"

#include "teams/AcaoSegura.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfraListaDaTurma::TfraListaDaTurma(MessageService &messages, const QString &prefixo, const QStringList &titulos,
                                   bool comAltera, QWidget *parent)
    : QWidget(parent), m_messages(messages)
{
    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // The prefix keeps object names distinct between tabs: "actPreRequisitos" with "Novo" gives
    // "actPreRequisitosNovo".
    const auto botao = [this, barra, &prefixo](const char *acao, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(prefixo + QLatin1String(acao));
        barra->addWidget(b);
        return b;
    };
    m_novo = botao("Novo", QStringLiteral("Novo"));
    m_altera = botao("Altera", QStringLiteral("Altera"));
    m_altera->setVisible(comAltera);
    m_exclui = botao("Exclui", QStringLiteral("Exclui"));
    m_salva = botao("Salva", QStringLiteral("Salva"));
    m_cancela = botao("Cancela", QStringLiteral(" Cancela "));
    barra->addStretch();
    layout->addLayout(barra);
    m_grade = new QTableWidget(0, int(titulos.size()), this);
    m_grade->setObjectName(prefixo + QStringLiteral("Grade"));
    m_grade->setHorizontalHeaderLabels(titulos);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grade, 1);
    m_caixas = new QHBoxLayout;
    layout->addLayout(m_caixas);
    connect(m_novo, &QPushButton::clicked, this, &TfraListaDaTurma::novo);
    connect(m_altera, &QPushButton::clicked, this, &TfraListaDaTurma::altera);
    connect(m_exclui, &QPushButton::clicked, this, [this] {
        // Reloads only when the subclass reports a deletion; a false result leaves the grid and
        // its current row as they were.
        roda([this] {
            if (linhaAtual() >= 0 && exclui(linhaAtual()))
                recarrega();
        });
    });
    connect(m_salva, &QPushButton::clicked, this, &TfraListaDaTurma::salva);
    connect(m_cancela, &QPushButton::clicked, this, &TfraListaDaTurma::cancela);
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // While a row is being written the boxes hold the user's input, so a change of current
        // cell must not overwrite them. The row is -1 when the grid loses its current cell.
        if (m_editando == kNavegando && linha >= 0)
            mostraLinha(linha);
        habilita();
    });
}

QComboBox *TfraListaDaTurma::caixa(const QString &nome, bool editavel)
{
    auto *c = new QComboBox(this);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    c->setObjectName(nome);
    c->setEditable(editavel);
    m_caixas->addWidget(c, 1);
    // Order of creation matters: novo gives the focus to the first box in this list.
    m_listaCaixas.append(c);
    return c;
}

QPushButton *TfraListaDaTurma::botaoAoLado(const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(nome);
    m_caixas->addWidget(b);
    m_botoesAoLado.append(b);
    return b;
}

void TfraListaDaTurma::roda(const std::function<void()> &acao)
{
    AcaoSegura::Roda(m_messages, acao);
}

void TfraListaDaTurma::Mostra(int equipe, bool celula)
{
    m_equipe = equipe;
    m_celula = celula;
    recarrega();
}

void TfraListaDaTurma::recarrega()
{
    // Back to browsing before the load, because refilling the grid can raise currentCellChanged,
    // whose handler tests this state.
    m_editando = kNavegando;
    roda([this] { carrega(); });
    if (m_grade->rowCount() > 0)
        m_grade->setCurrentCell(0, 0);
    // Called directly as well, since setCurrentCell raises no signal when the first cell was
    // already current.
    if (linhaAtual() >= 0)
        mostraLinha(linhaAtual());
    habilita();
}

void TfraListaDaTurma::poeLinhas(const QVector<QStringList> &linhas)
{
    m_grade->clearContents();
    m_grade->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i)
        for (int c = 0; c < linhas.at(i).size(); ++c)
            m_grade->setItem(i, c, new QTableWidgetItem(linhas.at(i).at(c)));
}

int TfraListaDaTurma::linhaAtual() const
{
    return m_grade->rowCount() > 0 ? m_grade->currentRow() : -1;
}

void TfraListaDaTurma::novo()
{
    m_editando = kIncluindo;
    mostraLinha(-1);
    // Must come before setFocus, as Qt ignores a focus request on a disabled widget.
    habilita();
    if (!m_listaCaixas.isEmpty())
        m_listaCaixas.first()->setFocus();
}

void TfraListaDaTurma::altera()
{
    if (linhaAtual() < 0)
        return;
    // Holds the grid row itself, so editing the third row stores 2. The index stays valid because
    // habilita disables the grid until browsing resumes.
    m_editando = linhaAtual();
    habilita();
}

void TfraListaDaTurma::salva()
{
    roda([this] {
        // When grava returns false the edit stays open with the boxes untouched, so the user can
        // correct them and try again.
        if (grava())
            recarrega();
    });
}

void TfraListaDaTurma::cancela()
{
    recarrega();
}

void TfraListaDaTurma::habilita()
{
    // A team with an empty list gets "Novo" enabled but "Altera" and "Exclui" disabled.
    const bool navegando = m_editando == kNavegando, comEquipe = m_equipe > 0, comLinhas = m_grade->rowCount() > 0;
    m_novo->setEnabled(comEquipe && navegando);
    m_altera->setEnabled(comEquipe && navegando && comLinhas);
    m_exclui->setEnabled(comEquipe && navegando && comLinhas);
    m_salva->setEnabled(!navegando);
    m_cancela->setEnabled(!navegando);
    m_grade->setEnabled(navegando);
    for (QComboBox *c : std::as_const(m_listaCaixas))
        c->setEnabled(!navegando);
    for (QPushButton *b : std::as_const(m_botoesAoLado))
        b->setEnabled(comEquipe);
}
