#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTimer;
class QWidget;

// For the program's end-to-end scenarios, which drive it with real clicks:
// while the variable QUORVELLE_MAPA_DE_CONTROLES names a file, the controls
// of the program's shown windows are described there, one a line
// ("kind<TAB>caption<TAB>x<TAB>y<TAB>width<TAB>height<TAB>enabled<TAB>shown",
// screen pixels, 1 or 0, mnemonic marks left out, the active window last):
// "aba" a tab by its caption ("shown" 0 while it is scrolled out of its bar),
// "botao" a button by its text, "campo" the box of a form row by its label,
// "texto" a text area by its accessible name, "no" a tree's row in sight by
// its caption (and by "parent > caption"); "campo" also a box by its accessible name; "linha" a row in
// sight of a list or grid by its first column's text, "celula" a grid's cell
// by its column's title and its text ("Nome > Ana Lima"), "marca" the check
// mark of a list's or grid's row by its text, "coluna" a grid's column title;
// "registro" a row of a grid or of a tree of several columns by all its
// columns' texts joined by " | ", "casa" a cell of such a row by the row's
// first text and the column's title ("Bruno Lima > Presente");
// a tool button of an action that a menu holds is also "botao" by the menu's
// title and its text ("Usuários > Novo"); "acao" a button that shows no
// words (an icon, an arrow, "...") by its accessible name or tool tip.
// A scenario then clicks a control by its caption, never by counting rows or
// pixels. Without the variable nothing is written.
class MapaDeControles : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kVariavel = "QUORVELLE_MAPA_DE_CONTROLES";

    static void InstalaSePedido(QObject &aplicacao);

    explicit MapaDeControles(const QString &arquivo, QObject *parent = nullptr);

    // The lines of one window.
    static QByteArray Descreve(const QWidget &janela);

private:
    void escreve();

    QString m_arquivo;
    QByteArray m_ultimo;
    QTimer *m_relogio = nullptr;
};
