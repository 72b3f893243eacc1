#pragma once

#include <QObject>

class QMenu;
class QMenuBar;

// A menu of the menu bar is shown only while it holds an item a user can
// see: one whose items come later (from another part of the program) stays
// out of the bar until they exist, instead of opening empty.
class MenusSemItens : public QObject
{
    Q_OBJECT

public:
    explicit MenusSemItens(QMenuBar &barra);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void acompanha(QMenu *menu);
    static void atualiza(QMenu &menu);
};
