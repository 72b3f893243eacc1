/*
 * Builds a grid, fills it and lays out a row of buttons; the widgets belong to the given parent
 * under Qt's ownership rules.
 */
#include "people/ControlesDoCadastro.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

QTableWidget *ControlesDoCadastro::Grade(QWidget *pai, const QString &nome, const QStringList &titulos)
{
    auto *grade = new QTableWidget(0, int(titulos.size()), pai);
    grade->setObjectName(nome);
    grade->setHorizontalHeaderLabels(titulos);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->verticalHeader()->hide();
    return grade;
}

void ControlesDoCadastro::Preenche(QTableWidget *grade, const QVector<QStringList> &linhas, int selecionada)
{
    // Holds back the grid's own signals, such as currentCellChanged, until the method returns, so
    // a refill is not taken for a choice by the user.
    const QSignalBlocker bloqueio(grade);
    // The rows must exist first, because setItem cannot place an item outside the grid's range.
    grade->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas.at(r).size(); ++c)
            grade->setItem(r, c, new QTableWidgetItem(linhas.at(r).at(c)));
    grade->setCurrentCell(selecionada, 0);
}

void ControlesDoCadastro::Botoes(QBoxLayout *layout, QWidget *pai,
                                 std::initializer_list<std::pair<QPushButton **, const char *>> botoes)
{
    // Each new button is handed back through the caller's pointer; with auto-default off, Enter in
    // a dialog does not press it by itself.
    for (const auto &[botao, nome] : botoes) {
        *botao = new QPushButton(QString::fromUtf8(nome), pai);
        (*botao)->setAutoDefault(false);
        layout->addWidget(*botao);
    }
    layout->addStretch(1);
}
