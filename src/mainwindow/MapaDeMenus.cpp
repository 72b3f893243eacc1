/*
 * Keeps a text file in step with the popup menus on screen. InstalaSePedido hangs the object on
 * the application as an event filter, so the Show and Hide events of its menus pass through
 * eventFilter, which updates the list of open menus and queues escreve. That rewrites the whole
 * file from the list, so it ends up empty once no menu is open.
 */
#include "mainwindow/MapaDeMenus.h"

#include "core/helpers/AtomicFileWriter.h"

#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace {

QString legendaDe(const QAction &acao)
{
    QString texto = acao.text();
    // A doubled "&" stands for a real one, so it is parked as \x01 while the single marks go:
    // "&Sons && Luz" gives "Sons & Luz".
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texto.trimmed();
}

QByteArray linhasDe(const QMenu &menu)
{
    QByteArray linhas;
    for (QAction *acao : menu.actions()) {
        if (acao->isSeparator() || !acao->isVisible())
            continue;
        const QRect local = menu.actionGeometry(acao);
        const QPoint canto = menu.mapToGlobal(local.topLeft());
        linhas += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                      .arg(legendaDe(*acao))
                      .arg(canto.x())
                      .arg(canto.y())
                      .arg(local.width())
                      .arg(local.height())
                      .arg(acao->isEnabled() ? 1 : 0)
                      .arg(acao->menu() ? 1 : 0)
                      .toUtf8();
    }
    return linhas;
}

} // namespace

void MapaDeMenus::InstalaSePedido(QObject &aplicacao)
{
    const QString arquivo = qEnvironmentVariable(kVariavel);
    if (!arquivo.isEmpty())
        aplicacao.installEventFilter(new MapaDeMenus(arquivo, &aplicacao));
}

MapaDeMenus::MapaDeMenus(const QString &arquivo, QObject *parent) : QObject(parent), m_arquivo(arquivo)
{
}

bool MapaDeMenus::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (menu && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // Removing first keeps one entry per menu and moves a menu shown again to the end, as the
        // newest.
        m_abertos.removeAll(menu);
        if (event->type() == QEvent::Show)
            m_abertos.append(menu);
        QTimer::singleShot(0, this, &MapaDeMenus::escreve);   // once the menu has its place
    }
    return QObject::eventFilter(watched, event);
}

void MapaDeMenus::escreve()
{
    QByteArray texto;
    // A menu destroyed while listed leaves a null QPointer, which the loop below would
    // dereference.
    m_abertos.removeAll(nullptr);
    for (const QPointer<QMenu> &menu : std::as_const(m_abertos))
        if (menu->isVisible())
            texto += linhasDe(*menu);
    AtomicFileWriter arquivo(m_arquivo);
    if (arquivo.Write(texto))
        arquivo.Commit();
}
