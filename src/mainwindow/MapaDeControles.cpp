#include "mainwindow/MapaDeControles.h"

#include "core/helpers/AtomicFileWriter.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayoutItem>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>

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

// Only the rows in sight: a tree of thousands of people costs no more than a screenful.
QByteArray nos(const QTreeView &arvore)
{
    QByteArray linhas;
    const QWidget &janela = *arvore.viewport();
    for (QModelIndex i = arvore.indexAt(QPoint(1, 1)); i.isValid(); i = arvore.indexBelow(i)) {
        const QRect r = arvore.visualRect(i);
        if (r.top() > janela.height())
            break;
        linhas += linha("no", i.data(Qt::DisplayRole).toString(), janela, r, arvore.isEnabled(),
                        janela.rect().contains(r.center()));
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
    for (const QAbstractButton *botao : janela.findChildren<QAbstractButton *>()) {
        if (!botao->isVisible() || botao->text().isEmpty())
            continue;
        linhas += linha("botao", botao->text(), *botao, areaDeClique(*botao), botao->isEnabled(), true);
        // A box of a titled group is also told by the group: "Período > Filtra".
        if (const auto *grupo = qobject_cast<const QGroupBox *>(botao->parentWidget()); grupo && !grupo->title().trimmed().isEmpty())
            linhas += linha("botao", grupo->title().trimmed() + QStringLiteral(" > ") + semMnemonico(botao->text()), *botao,
                            areaDeClique(*botao), botao->isEnabled(), true);
    }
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
