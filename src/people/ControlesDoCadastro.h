#pragma once

#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <utility>

class QBoxLayout;
class QPushButton;
class QTableWidget;
class QWidget;

// The controls the small record editors of a person share: a read-only grid
// of whole rows and a row of record buttons.
class ControlesDoCadastro
{
public:
    static QTableWidget *Grade(QWidget *pai, const QString &nome, const QStringList &titulos);
    // Fills the grid and selects a row (-1 for none) without telling anybody.
    static void Preenche(QTableWidget *grade, const QVector<QStringList> &linhas, int selecionada);
    // The buttons, left to right, then a stretch; none is a default button.
    static void Botoes(QBoxLayout *layout, QWidget *pai, std::initializer_list<std::pair<QPushButton **, const char *>> botoes);
};
