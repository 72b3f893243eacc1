/*
 * Wraps a widget in a titled box; the layout makes the box the widget's parent.
 */
#include "music/CaixaDeGrupo.h"

#include <QGroupBox>
#include <QVBoxLayout>

QGroupBox *CaixaDeGrupo(const QString &titulo, QWidget *conteudo, QWidget *pai)
{
    auto *caixa = new QGroupBox(titulo, pai);
    auto *layout = new QVBoxLayout(caixa);
    layout->addWidget(conteudo);
    return caixa;
}
