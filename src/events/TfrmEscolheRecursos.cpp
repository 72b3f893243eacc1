/*
 * Shows three linked lists: the open needs, the available resources of the selected needs' type,
 * and the resources in use. Grid and tree rows are used as indexes into the lists of m_dm, so the
 * widgets must be refilled whenever those lists change. Adiciona and Remove let m_dm make the
 * change, then rebuild both lists, select the first need and filter the resources again.
 * selecaoMudou polices the multiple selection, and m_selecao and m_ultimaSelecionada remember it
 * between signals.
 */
#include "events/TfrmEscolheRecursos.h"

#include "core/services/MessageService.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Ties a menu caption to the order it selects, so the menu's sequence does not depend on the
// numbering of the enum.
struct Ordenacao
{
    const char *legenda;
    TdmEscolheRecursos::Ordem ordem;
};

const Ordenacao kOrdenacoes[] = {
    {"Participante/Recurso/Música", TdmEscolheRecursos::Ordem::ParticipanteRecursoMusica},
    {"Participante/Música/Recurso", TdmEscolheRecursos::Ordem::ParticipanteMusicaRecurso},
    {"Música/Recurso/Participante", TdmEscolheRecursos::Ordem::MusicaRecursoParticipante},
    {"Música/Participante/Recurso", TdmEscolheRecursos::Ordem::MusicaParticipanteRecurso},
    {"Recurso/Música/Participante", TdmEscolheRecursos::Ordem::RecursoMusicaParticipante},
    {"Recurso/Participante/Música", TdmEscolheRecursos::Ordem::RecursoParticipanteMusica},
};

QLabel *rotulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("font-weight: bold"));
    return l;
}

} // namespace

TfrmEscolheRecursos::TfrmEscolheRecursos(TdmEscolheRecursos &dm, MessageService &mensagens,
                                         const QString &tituloAplicacao, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_mensagens(mensagens)
{
    setWindowTitle(tituloAplicacao + QStringLiteral(" - Alocação de Recursos Materiais"));
    m_necessidades = new QTreeWidget(this);
    m_necessidades->setObjectName(QStringLiteral("lsvwParticXFuncoes"));
    m_necessidades->setRootIsDecorated(false);
    m_necessidades->setHeaderLabels({QStringLiteral("Participante"), QStringLiteral("Tipo de recurso técnico"),
                                     QStringLiteral("Música")});
    m_necessidades->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_necessidades->setColumnWidth(0, 130);
    m_necessidades->setColumnWidth(1, 250);
    m_disponiveis = new QListWidget(this);
    m_disponiveis->setObjectName(QStringLiteral("lbxRecursosDisponiveis"));
    m_utilizados = new QTableWidget(0, 4, this);
    m_utilizados->setObjectName(QStringLiteral("dbgrdRecursosUtilizados"));
    m_utilizados->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_utilizados->setSelectionMode(QAbstractItemView::SingleSelection);
    m_utilizados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_utilizados->verticalHeader()->hide();
    m_utilizados->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *ordenacao = new QAction(QStringLiteral("Ordenação"), m_utilizados);
    auto *menuOrdem = new QMenu(this);
    // The lambda copies the entry, so it does not depend on the loop's reference.
    for (const Ordenacao &o : kOrdenacoes)
        connect(menuOrdem->addAction(QString::fromUtf8(o.legenda)), &QAction::triggered, this,
                [this, o] { Ordena(o.ordem); });
    // The grid's context menu is made of its actions; an action with a menu appears there as a
    // submenu.
    ordenacao->setMenu(menuOrdem);
    m_utilizados->addAction(ordenacao);

    m_adiciona = new QPushButton(QStringLiteral("&Adiciona"), this);
    m_adiciona->setToolTip(QStringLiteral("Inclui o recurso selecionado na tabela de recursos utilizados"));
    m_remove = new QPushButton(QStringLiteral("&Remove"), this);
    m_remove->setToolTip(QStringLiteral("Remove o recurso alocado para o participante"));
    auto *pendencias = new QPushButton(QStringLiteral("&Pendências"), this);
    pendencias->setToolTip(QStringLiteral("Mostra a lista de pendências"));
    auto *menuPendencias = new QMenu(pendencias);
    QAction *mostra = menuPendencias->addAction(QStringLiteral("&Mostra"));
    mostra->setToolTip(QStringLiteral("Mostra a lista de pendências"));
    QAction *copia = menuPendencias->addAction(QStringLiteral("&Copia"));
    copia->setToolTip(QStringLiteral("Copia a lista de pendências para a área de transferência"));
    QAction *salva = menuPendencias->addAction(QStringLiteral("&Salva"));
    salva->setToolTip(QStringLiteral("Salva a lista de pendências em um arquivo a ser escolhido pelo usuário"));
    menuPendencias->setToolTipsVisible(true);
    // A left click shows the list at once, while the right click opens the menu with the three
    // choices.
    pendencias->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the button's own coordinates and popup expects global ones, hence
    // the mapping.
    connect(pendencias, &QPushButton::customContextMenuRequested, this,
            [menuPendencias, pendencias](const QPoint &p) { menuPendencias->popup(pendencias->mapToGlobal(p)); });
    connect(pendencias, &QPushButton::clicked, this, &TfrmEscolheRecursos::MostraPendencias);
    connect(mostra, &QAction::triggered, this, &TfrmEscolheRecursos::MostraPendencias);
    connect(copia, &QAction::triggered, this, &TfrmEscolheRecursos::CopiaPendencias);
    connect(salva, &QAction::triggered, this, &TfrmEscolheRecursos::SalvaPendencias);
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    // There is no button to cancel: additions and removals were passed to m_dm as they were made.
    connect(sair, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_adiciona, &QPushButton::clicked, this, &TfrmEscolheRecursos::Adiciona);
    connect(m_remove, &QPushButton::clicked, this, &TfrmEscolheRecursos::Remove);
    connect(m_necessidades, &QTreeWidget::itemSelectionChanged, this, &TfrmEscolheRecursos::selecaoMudou);

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(rotulo(QStringLiteral("Tipos de recursos a serem alocados"), this));
    esquerda->addWidget(m_necessidades, 1);
    auto *meio = new QVBoxLayout;
    meio->addWidget(rotulo(QStringLiteral("Recursos disponíveis"), this));
    meio->addWidget(m_disponiveis, 1);
    auto *cima = new QHBoxLayout;
    cima->addLayout(esquerda, 3);
    cima->addLayout(meio, 2);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {m_adiciona, m_remove, pendencias})
        botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(sair);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(cima, 3);
    layout->addWidget(rotulo(QStringLiteral("Recursos utilizados"), this));
    layout->addWidget(m_utilizados, 2);
    layout->addLayout(botoes);
    resize(900, 620);

    mostraNecessidades();
    // Also the first fill of the grid in use: it sets the column keys that mostraUtilizados needs,
    // even though the order itself does not change.
    Ordena(m_dm.OrdemAtual());
    // From here on selecaoMudou may refresh the available resources; the selection made next
    // already counts on it.
    m_carregado = true;
    if (m_necessidades->topLevelItemCount() > 0)
        m_necessidades->topLevelItem(0)->setSelected(true);
    // Needed when there are no needs: nothing is selected, no signal comes, and the list and
    // buttons still have to be set.
    filtraDisponiveis();
}

void TfrmEscolheRecursos::mostraNecessidades()
{
    // clear would otherwise report a changed selection while m_selecao still holds row numbers of
    // the old list.
    const QSignalBlocker bloqueio(m_necessidades);
    m_necessidades->clear();
    // Row numbers lose their meaning once the list is rebuilt, so the remembered selection starts
    // over; -1 stands for no need selected.
    m_selecao.clear();
    m_ultimaSelecionada = -1;
    // Rows are added in the order of Necessidades() and must not be sorted in the widget, because
    // a row number is used directly as an index into that list.
    for (const TParticFuncaoNaMusica &n : m_dm.Necessidades())
        new QTreeWidgetItem(m_necessidades, {n.NomeParticipante(), n.NomeTipoRecTec(), n.NomeMusica()});
}

// Relies on the "chaves" property set by Ordena; without it only the type would be written, and
// into the first column.
void TfrmEscolheRecursos::mostraUtilizados()
{
    const auto &lista = m_dm.Utilizados();
    m_utilizados->setRowCount(int(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        const auto &u = lista.at(i);
        QStringList colunas;
        // Keys M, R, P give song, resource, performer, and the type is then added as the fourth
        // column. Any key other than P or R is taken as the song.
        for (const QString &k : m_utilizados->property("chaves").toStringList())
            colunas << (k == QLatin1String("P") ? u.nomeParticipante : k == QLatin1String("R") ? u.nomeRecurso : u.nomeMusica);
        colunas << u.nomeTipoRecurso;
        for (int c = 0; c < colunas.size(); ++c)
            m_utilizados->setItem(i, c, new QTableWidgetItem(colunas.at(c)));
    }
    habilita();
}

// The first three columns follow the sort keys; the type comes last.
void TfrmEscolheRecursos::Ordena(TdmEscolheRecursos::Ordem ordem)
{
    static const QHash<QString, QString> titulos{{QStringLiteral("P"), QStringLiteral("Participante")},
                                                 {QStringLiteral("R"), QStringLiteral("Recurso")},
                                                 {QStringLiteral("M"), QStringLiteral("Música")}};
    // Indexed by the numeric value of ordem, so the rows must follow the enum's numbering: value 2
    // takes M, R, P. A new order needs a row here as well as a menu entry.
    static const QStringList chaves[] = {{"P", "R", "M"}, {"P", "M", "R"}, {"M", "R", "P"},
                                         {"M", "P", "R"}, {"R", "M", "P"}, {"R", "P", "M"}};
    // Done before the grid is filled below, so that Utilizados() is read after the order has been
    // set.
    m_dm.SetOrdem(ordem);
    const QStringList k = chaves[int(ordem)];
    // Kept on the widget so that later refills, after Adiciona or Remove, use the same columns as
    // the headers.
    m_utilizados->setProperty("chaves", k);
    QStringList cabecalho;
    for (const QString &c : k)
        cabecalho << titulos.value(c);
    m_utilizados->setHorizontalHeaderLabels(cabecalho << QStringLiteral("Tipo de Recurso"));
    for (int c = 0; c < 3; ++c)
        m_utilizados->setColumnWidth(c, 180);
    m_utilizados->setColumnWidth(3, 200);
    mostraUtilizados();
}

// Gives the rows in ascending order, not in the order they were clicked; that is why the last one
// selected is remembered separately.
QVector<int> TfrmEscolheRecursos::selecionadas() const
{
    QVector<int> linhas;
    for (int i = 0; i < m_necessidades->topLevelItemCount(); ++i)
        if (m_necessidades->selectionModel()->isRowSelected(i, QModelIndex()))
            linhas.append(i);
    return linhas;
}

// A need joins the selection only with the performer and the type of the
// last one selected; otherwise the user is told and it is deselected.
void TfrmEscolheRecursos::selecaoMudou()
{
    QVector<int> atual = selecionadas();
    // A selection that replaced the previous one starts again from its first need.
    QVector<int> mantidas;
    // The needs that were already accepted are not tested again; only the newly selected ones are.
    for (const int i : atual)
        if (m_selecao.contains(i))
            mantidas.append(i);
    // If the reference need was deselected, the lowest one on screen among those kept takes over.
    // When none is kept it becomes -1, and the first new need is accepted without a test.
    if (!mantidas.contains(m_ultimaSelecionada))
        m_ultimaSelecionada = mantidas.isEmpty() ? -1 : mantidas.last();
    // Runs over a copy, because refused rows are removed from atual inside the loop.
    for (const int i : QVector<int>(atual)) {
        if (mantidas.contains(i))
            continue;
        // Each new need is compared with the last accepted one. Example: with row 2 selected and 3
        // and 4 added, 3 is tested against 2; if accepted, 4 is tested against 3, and if refused,
        // 4 is tested against 2.
        const QString recusa = m_ultimaSelecionada < 0 ? QString() : m_dm.RecusaSelecao(m_ultimaSelecionada, i);
        if (recusa.isEmpty()) {
            m_ultimaSelecionada = i;
            continue;
        }
        m_mensagens.ShowMessage(recusa);
        // Deselected once the selection that chose it has finished.
        QTimer::singleShot(0, this, [this, i] {
            m_necessidades->selectionModel()->select(m_necessidades->model()->index(i, 0),
                                                     QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        });
        atual.removeAll(i);
    }
    // Refused rows are left out although they are still highlighted until the timer runs.
    m_selecao = atual;
    if (m_carregado)
        filtraDisponiveis();
}

void TfrmEscolheRecursos::filtraDisponiveis()
{
    // Emptied first, so that with no need selected nothing is offered.
    m_disponiveis->clear();
    const QVector<int> linhas = selecionadas();
    if (!linhas.isEmpty()) {
        // The first selected need stands for all of them, since the selection rule admits a single
        // resource type.
        const int tipo = m_dm.Necessidades().at(linhas.first()).CodTipoRecTecnico();
        for (const auto &d : m_dm.DisponiveisDoTipo(tipo)) {
            auto *item = new QListWidgetItem(d.nome, m_disponiveis);
            // The code is what Adiciona passes on; the name is only for display.
            item->setData(Qt::UserRole, d.codigo);
        }
    }
    // Makes a resource current, so that "Adiciona" works at once without a click in the list.
    if (m_disponiveis->count() > 0)
        m_disponiveis->setCurrentRow(0);
    habilita();
}

void TfrmEscolheRecursos::habilita()
{
    // Resources are listed only while a need is selected, so this one test covers both conditions.
    m_adiciona->setEnabled(m_disponiveis->count() > 0);
    m_remove->setEnabled(m_utilizados->rowCount() > 0);
}

void TfrmEscolheRecursos::Adiciona()
{
    // Null when the list is empty or has no current item; there is then nothing to allocate.
    const QListWidgetItem *recurso = m_disponiveis->currentItem();
    if (!recurso)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The selected rows must be read before the needs are rebuilt, because they index the list as
    // it stands now. One resource is passed for all the selected needs together.
    m_dm.Adiciona(selecionadas(), recurso->data(Qt::UserRole).toInt());
    QApplication::restoreOverrideCursor();
    mostraNecessidades();
    mostraUtilizados();
    // Selecting the first need lets the user go on to the next allocation directly.
    if (m_necessidades->topLevelItemCount() > 0)
        m_necessidades->topLevelItem(0)->setSelected(true);
    // Covers the case where no needs are left: without a selection signal the old resources would
    // stay listed.
    filtraDisponiveis();
}

void TfrmEscolheRecursos::Remove()
{
    // Without a current row the first one is taken; the button is enabled only while the grid has
    // rows.
    const int linha = m_utilizados->currentRow() >= 0 ? m_utilizados->currentRow() : 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The row number is the index in Utilizados(), whose order the grid follows.
    const bool removido = m_dm.Remove(linha);
    QApplication::restoreOverrideCursor();
    // When nothing was removed, both lists and the current selection are left untouched.
    if (!removido)
        return;
    // A removal can change the open needs too, so both lists are refilled and not just the grid.
    mostraNecessidades();
    mostraUtilizados();
    if (m_necessidades->topLevelItemCount() > 0)
        m_necessidades->topLevelItem(0)->setSelected(true);
    filtraDisponiveis();
}

void TfrmEscolheRecursos::MostraPendencias()
{
    m_mensagens.ShowMessage(m_dm.ListaPendencias());
}

void TfrmEscolheRecursos::CopiaPendencias()
{
    // Takes the same text that MostraPendencias shows, built anew at each call.
    QApplication::clipboard()->setText(m_dm.ListaPendencias());
}

// The file dialog proposes the list's name in the user's documents folder
// (his home folder when there is none).
void TfrmEscolheRecursos::SalvaPendencias()
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(pasta).exists())
        pasta = QDir::homePath();
    const QString caminho =
        m_mensagens.SaveFileName(QStringLiteral("Quorvelle - Salvamento de lista de pendências"),
                                 pasta + QLatin1Char('/') + m_dm.NomeDoArquivoDePendencias(),
                                 QStringLiteral("Arquivos de texto (*.txt);;Todos os arquivos (*)"));
    // An empty path means that no file was chosen, and nothing is written.
    if (!caminho.isEmpty())
        m_dm.SalvaListaPendencias(caminho);
}
