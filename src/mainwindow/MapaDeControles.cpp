#include "mainwindow/MapaDeControles.h"

#include "core/helpers/AtomicFileWriter.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayoutItem>
#include <QListView>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr int kIntervaloMs = 200;

QString semMnemonico(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texto.trimmed();
}

QByteArray linha(const char *tipo, const QString &legenda, const QWidget &dono, const QRect &local, bool habilitado,
                 bool mostrado)
{
    const QPoint canto = dono.mapToGlobal(local.topLeft());
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
        .arg(QLatin1String(tipo), semMnemonico(legenda))
        .arg(canto.x())
        .arg(canto.y())
        .arg(local.width())
        .arg(local.height())
        .arg(habilitado ? 1 : 0)
        .arg(mostrado ? 1 : 0)
        .toUtf8();
}

QByteArray abas(const QTabBar &barra)
{
    QByteArray linhas;
    for (int i = 0; i < barra.count(); ++i) {
        if (!barra.isTabVisible(i))
            continue;
        const QRect r = barra.tabRect(i);
        linhas += linha("aba", barra.tabText(i), barra, r, barra.isTabEnabled(i), barra.rect().contains(r));
    }
    return linhas;
}

// The columns of a grid or of a tree of several columns, in the order the user sees them.
QVector<int> colunasVisiveis(const QHeaderView &titulos)
{
    QVector<int> colunas;
    for (int v = 0; v < titulos.count(); ++v)
        if (const int c = titulos.logicalIndex(v); !titulos.isSectionHidden(c))
            colunas.append(c);
    return colunas;
}

// A row of a grid or of a tree of several columns: "registro" the row by the
// texts of its columns joined by " | " (two rows of one person told apart by
// their song), "casa" each of its cells by the row's first text and the
// column's title ("Bruno Lima > Presente": a tick or an empty cell has no
// text of its own to be told by).
QByteArray registroECasas(const QAbstractItemView &vista, const QHeaderView &titulos, const QModelIndex &daLinha)
{
    const QWidget &janela = *vista.viewport();
    const QVector<int> colunas = colunasVisiveis(titulos);
    if (colunas.isEmpty())
        return {};
    const auto celulaDa = [&daLinha](int c) { return daLinha.siblingAtColumn(c); };
    const QString primeira = celulaDa(colunas.first()).data(Qt::DisplayRole).toString();
    QStringList textos;
    QRect toda;
    QByteArray casas;
    for (int c : colunas) {
        const QRect r = vista.visualRect(celulaDa(c));
        textos.append(celulaDa(c).data(Qt::DisplayRole).toString());
        toda = toda.united(r);
        casas += linha("casa", primeira + QStringLiteral(" > ") + vista.model()->headerData(c, Qt::Horizontal).toString(),
                       janela, r, vista.isEnabled(), janela.rect().contains(r.center()));
    }
    const QRect emVista = toda & janela.rect();
    return linha("registro", textos.join(QStringLiteral(" | ")), janela, emVista.isEmpty() ? toda : emVista,
                 vista.isEnabled(), !emVista.isEmpty())
        + casas;
}

// Only the rows in sight: a tree of thousands of people costs no more than a screenful.
QByteArray nos(const QTreeView &arvore)
{
    QByteArray linhas;
    const QWidget &janela = *arvore.viewport();
    const bool variasColunas = !arvore.isHeaderHidden() && colunasVisiveis(*arvore.header()).size() > 1;
    for (QModelIndex i = arvore.indexAt(QPoint(1, 1)); i.isValid(); i = arvore.indexBelow(i)) {
        const QRect r = arvore.visualRect(i);
        if (r.top() > janela.height())
            break;
        const QString legenda = i.data(Qt::DisplayRole).toString();
        const bool mostrado = janela.rect().contains(r.center());
        linhas += linha("no", legenda, janela, r, arvore.isEnabled(), mostrado);
        // Also under its parent's caption: a song and its arrangement may share a name.
        if (const QModelIndex pai = i.parent(); pai.isValid())
            linhas += linha("no", pai.data(Qt::DisplayRole).toString() + QStringLiteral(" > ") + legenda, janela, r,
                            arvore.isEnabled(), mostrado);
        if (variasColunas)
            linhas += registroECasas(arvore, *arvore.header(), i);
    }
    return linhas;
}

bool semPalavras(const QString &texto)
{
    return std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A button that shows no words (an icon, an arrow, "...") is told by its
// accessible name, else by its tool tip; a toolbar's button of the buttons
// that do not fit, unnamed, by the "»" it shows.
QString legendaDaAcao(const QAbstractButton &botao)
{
    const auto *ferramenta = qobject_cast<const QToolButton *>(&botao);
    const bool soIcone = ferramenta && ferramenta->toolButtonStyle() == Qt::ToolButtonIconOnly && !botao.icon().isNull();
    if (!soIcone && !semPalavras(botao.text()))
        return {};
    if (!botao.accessibleName().isEmpty())
        return botao.accessibleName();
    if (!botao.toolTip().isEmpty())
        return botao.toolTip();
    return botao.objectName() == QLatin1String("qt_toolbar_ext_button") ? QStringLiteral("»") : QString();
}

QByteArray acoes(const QWidget &janela)
{
    QByteArray linhas;
    for (const QAbstractButton *botao : janela.findChildren<QAbstractButton *>()) {
        const QString legenda = botao->isVisible() ? legendaDaAcao(*botao) : QString();
        if (!legenda.isEmpty())
            linhas += linha("acao", legenda, *botao, botao->rect(), botao->isEnabled(), true);
    }
    return linhas;
}

// A check box or radio button stretched over a form's row toggles only on its
// mark and its text: the centre of that, not of the row, is where a click counts.
QRect areaDeClique(const QAbstractButton &botao)
{
    const bool marca = qobject_cast<const QCheckBox *>(&botao) != nullptr;
    if (!marca && !qobject_cast<const QRadioButton *>(&botao))
        return botao.rect();
    QStyleOptionButton opcao;
    opcao.initFrom(&botao);
    opcao.text = botao.text();
    opcao.icon = botao.icon();
    opcao.iconSize = botao.iconSize();
    return botao.style()->subElementRect(marca ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect,
                                         &opcao, &botao);
}

// A tool button of an action that a menu also holds: "Usuários > Novo", so
// that the "Novo" of the groups and the "Novo" of the users are told apart.
QByteArray botaoDeMenu(const QAbstractButton &botao)
{
    const auto *ferramenta = qobject_cast<const QToolButton *>(&botao);
    const QAction *acao = ferramenta ? ferramenta->defaultAction() : nullptr;
    if (!acao)
        return {};
    QByteArray linhas;
    for (const QObject *dono : acao->associatedObjects())
        if (const auto *menu = qobject_cast<const QMenu *>(dono); menu && !menu->title().isEmpty())
            linhas += linha("botao", semMnemonico(menu->title()) + QStringLiteral(" > ") + semMnemonico(botao.text()),
                            botao, botao.rect(), botao.isEnabled(), true);
    return linhas;
}

// The check mark of a row that has one, where a click ticks it.
QRect areaDaMarca(const QAbstractItemView &vista, const QModelIndex &i, const QRect &celula)
{
    QStyleOptionViewItem opcao;
    opcao.initFrom(vista.viewport());
    opcao.rect = celula;
    opcao.widget = &vista;
    opcao.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opcao.text = i.data(Qt::DisplayRole).toString();
    return vista.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, &vista);
}

// A cell in sight: "celula" by its column's title and its text ("Nome > Ana
// Lima", grids only), "marca" its check mark by its text when it has one.
QByteArray celula(const QAbstractItemView &vista, const QModelIndex &i, const QHeaderView *titulos, bool habilitado)
{
    const QWidget &janela = *vista.viewport();
    const QRect r = vista.visualRect(i);
    if (r.isEmpty() || !janela.rect().intersects(r))
        return {};
    QByteArray linhas;
    const QString texto = i.data(Qt::DisplayRole).toString();
    const bool mostrada = janela.rect().contains(r.center());
    if (titulos)
        linhas += linha("celula", i.model()->headerData(i.column(), Qt::Horizontal).toString() + QStringLiteral(" > ") + texto,
                        janela, r, habilitado, mostrada);
    if (i.data(Qt::CheckStateRole).isValid() && (i.flags() & Qt::ItemIsUserCheckable))
        linhas += linha("marca", texto, janela, areaDaMarca(vista, i, r), habilitado, mostrada);
    return linhas;
}

// The rows of a list or grid in sight, "linha" by the text of its first
// column, then their cells. Only the rows in sight: a list of thousands
// costs a screenful.
QByteArray linhasDaVista(const QAbstractItemView &vista, const QHeaderView *titulos, int primeira)
{
    QByteArray linhas;
    const QAbstractItemModel *modelo = vista.model();
    const QWidget &janela = *vista.viewport();
    const QModelIndex raiz = vista.rootIndex();
    for (int r = qMax(vista.indexAt(QPoint(1, 1)).row(), 0); modelo && r < modelo->rowCount(raiz); ++r) {
        const QModelIndex inicio = modelo->index(r, primeira, raiz);
        const QRect rLinha = vista.visualRect(inicio);
        if (rLinha.isEmpty())
            continue;  // a hidden row
        if (rLinha.top() > janela.height())
            break;
        const bool habilitado = vista.isEnabled() && (inicio.flags() & Qt::ItemIsEnabled);
        linhas += linha("linha", inicio.data(Qt::DisplayRole).toString(), janela, rLinha, habilitado,
                        janela.rect().contains(rLinha.center()));
        if (!titulos)
            linhas += celula(vista, inicio, nullptr, habilitado);  // a list shows one column
        for (int c = 0; titulos && c < modelo->columnCount(raiz); ++c)
            linhas += celula(vista, modelo->index(r, c, raiz), titulos, habilitado);
        if (titulos)
            linhas += registroECasas(vista, *titulos, inicio);
    }
    return linhas;
}

// The titles of a grid's columns in sight, by their text ("coluna"): a click sorts.
QByteArray colunas(const QHeaderView &titulos)
{
    QByteArray linhas;
    const QAbstractItemModel *modelo = titulos.model();
    for (int v = 0; modelo && v < titulos.count(); ++v) {
        const int c = titulos.logicalIndex(v);
        if (titulos.isSectionHidden(c))
            continue;
        const QRect r(titulos.sectionViewportPosition(c), 0, titulos.sectionSize(c), titulos.height());
        if (r.right() < 0 || r.left() > titulos.width())
            continue;
        linhas += linha("coluna", modelo->headerData(c, Qt::Horizontal).toString(), titulos, r, titulos.isEnabled(),
                        titulos.rect().contains(r.center()));
    }
    return linhas;
}

QByteArray grades(const QWidget &janela)
{
    QByteArray linhas;
    for (const QTableView *grade : janela.findChildren<QTableView *>()) {
        if (!grade->isVisible())
            continue;
        const QHeaderView *titulos = grade->horizontalHeader();
        linhas += linhasDaVista(*grade, titulos, titulos->logicalIndex(0));
        if (titulos->isVisible())
            linhas += colunas(*titulos);
    }
    for (const QListView *lista : janela.findChildren<QListView *>())
        if (lista->isVisible())
            linhas += linhasDaVista(*lista, nullptr, lista->modelColumn());
    return linhas;
}

QWidget *campoDe(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (item->widget())
        return item->widget();
    QLayout *layout = item->layout();
    for (int i = 0; layout && i < layout->count(); ++i)
        if (QWidget *w = layout->itemAt(i)->widget(); w && w->isVisible())
            return w;
    return nullptr;
}

QByteArray campos(const QFormLayout &form)
{
    QByteArray linhas;
    for (int r = 0; r < form.rowCount(); ++r) {
        if (form.itemAt(r, QFormLayout::SpanningRole))
            continue;  // a row of one control, without a label
        auto *rotulo = qobject_cast<QLabel *>(campoDe(form.itemAt(r, QFormLayout::LabelRole)));
        QWidget *campo = campoDe(form.itemAt(r, QFormLayout::FieldRole));
        // A box without a label of its own is told by its accessible name.
        const QString legenda = rotulo && !rotulo->text().isEmpty() ? rotulo->text() : campo ? campo->accessibleName() : QString();
        if (campo && campo->isVisible() && !legenda.isEmpty())
            linhas += linha("campo", legenda, *campo, campo->rect(), campo->isEnabled(), true);
    }
    return linhas;
}

// A box told by its accessible name (a list of a filter frame); what is told already is not told again.
QByteArray camposNomeados(const QWidget &janela, const QByteArray &jaDescritas)
{
    QByteArray linhas;
    for (const QWidget *campo : janela.findChildren<QWidget *>()) {
        if (!campo->isVisible() || campo->accessibleName().isEmpty() || qobject_cast<const QAbstractScrollArea *>(campo))
            continue;
        const QByteArray l = linha("campo", campo->accessibleName(), *campo, campo->rect(), campo->isEnabled(), true);
        if (!jaDescritas.contains(l))
            linhas += l;
    }
    return linhas;
}

} // namespace

void MapaDeControles::InstalaSePedido(QObject &aplicacao)
{
    const QString arquivo = qEnvironmentVariable(kVariavel);
    if (!arquivo.isEmpty())
        new MapaDeControles(arquivo, &aplicacao);
}

MapaDeControles::MapaDeControles(const QString &arquivo, QObject *parent)
    : QObject(parent), m_arquivo(arquivo), m_relogio(new QTimer(this))
{
    connect(m_relogio, &QTimer::timeout, this, &MapaDeControles::escreve);
    m_relogio->start(kIntervaloMs);
}

QByteArray MapaDeControles::Descreve(const QWidget &janela)
{
    QByteArray linhas;
    for (const QTabBar *barra : janela.findChildren<QTabBar *>())
        if (barra->isVisible())
            linhas += abas(*barra);
    for (const QTreeView *arvore : janela.findChildren<QTreeView *>())
        if (arvore->isVisible())
            linhas += nos(*arvore);
    linhas += grades(janela);
    for (const QAbstractButton *botao : janela.findChildren<QAbstractButton *>()) {
        if (!botao->isVisible() || botao->text().isEmpty())
            continue;
        linhas += linha("botao", botao->text(), *botao, areaDeClique(*botao), botao->isEnabled(), true);
        linhas += botaoDeMenu(*botao);
        // A box of a titled group is also told by the group: "Período > Filtra".
        if (const auto *grupo = qobject_cast<const QGroupBox *>(botao->parentWidget()); grupo && !grupo->title().trimmed().isEmpty())
            linhas += linha("botao", grupo->title().trimmed() + QStringLiteral(" > ") + semMnemonico(botao->text()), *botao,
                            areaDeClique(*botao), botao->isEnabled(), true);
    }
    linhas += acoes(janela);
    // A text area has no caption of its own: it is told by its accessible name.
    for (const QAbstractScrollArea *texto : janela.findChildren<QAbstractScrollArea *>())
        if (texto->isVisible() && !texto->accessibleName().isEmpty())
            linhas += linha("texto", texto->accessibleName(), *texto, texto->rect(), texto->isEnabled(), true);
    for (const QFormLayout *form : janela.findChildren<QFormLayout *>())
        if (form->parentWidget() && form->parentWidget()->isVisible())
            linhas += campos(*form);
    // A label outside a form that names its control (its buddy) is that control's row too.
    for (const QLabel *rotulo : janela.findChildren<QLabel *>())
        if (QWidget *campo = rotulo->buddy(); campo && rotulo->isVisible() && campo->isVisible() && !rotulo->text().isEmpty()
                                              && !qobject_cast<const QFormLayout *>(rotulo->parentWidget()->layout()))
            linhas += linha("campo", rotulo->text(), *campo, campo->rect(), campo->isEnabled(), true);
    return linhas + camposNomeados(janela, linhas);
}

void MapaDeControles::escreve()
{
    QByteArray texto;
    QWidget *ativa = QApplication::activeWindow();
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (janela != ativa && janela->isVisible() && !qobject_cast<QMenu *>(janela))
            texto += Descreve(*janela);
    if (ativa)
        texto += Descreve(*ativa);
    if (texto == m_ultimo)
        return;
    AtomicFileWriter arquivo(m_arquivo);
    if (arquivo.Write(texto) && arquivo.Commit())
        m_ultimo = texto;
}
