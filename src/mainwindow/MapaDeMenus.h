#pragma once

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

// For the program's end-to-end scenarios, which drive it with real clicks:
// while the variable QUORVELLE_MAPA_DE_MENUS names a file, every open popup
// menu is described there, one item a line ("caption<TAB>x<TAB>y<TAB>width
// <TAB>height<TAB>enabled<TAB>opens a submenu", screen pixels, 1 or 0,
// mnemonic marks left out, the newest menu last), so that a scenario clicks an item by its caption and a
// new item never moves its target. Without the variable nothing is written.
class MapaDeMenus : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kVariavel = "QUORVELLE_MAPA_DE_MENUS";

    // The map installed on the application when the variable is set.
    static void InstalaSePedido(QObject &aplicacao);

    explicit MapaDeMenus(const QString &arquivo, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void escreve();

    QString m_arquivo;
    QList<QPointer<QMenu>> m_abertos; // in the order they opened
};
