#pragma once

#include <QString>

class QGroupBox;
class QWidget;

// A titled group box holding one widget, as the insertion windows frame their lists and previews.
QGroupBox *CaixaDeGrupo(const QString &titulo, QWidget *conteudo, QWidget *pai);
