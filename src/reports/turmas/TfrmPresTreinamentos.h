#pragma once

#include <QDialog>

#include <functional>

class ClipboardService;
class QStandardItemModel;
class QTableView;
class QToolBar;
class TabelaDePresenca;
class U_OV_Exportacao;

// The attendance crosstab's window: the grid, read-only, and three buttons
// that export it to a spreadsheet (Excel or Calc, as the spreadsheet dialog
// last chose in this run), copy it to the clipboard as tab-separated text
// with its titles, and close the window.
class TfrmPresTreinamentos : public QDialog
{
    Q_OBJECT

public:
    struct Servicos
    {
        U_OV_Exportacao *exportacao = nullptr;
        ClipboardService *clipboard = nullptr;
        // The spreadsheet dialog: shown with the remembered choice, which it
        // changes on "Ok" and keeps on "Cancela".
        std::function<void(bool &calc)> escolhePlanilha;
        bool *calc = nullptr;
    };

    TfrmPresTreinamentos(const TabelaDePresenca &tabela, Servicos servicos, QWidget *parent = nullptr);

    void Exporta();
    void Copia();
    QTableView *DBGrid1() const { return m_grade; }
    QStandardItemModel *Modelo() const { return m_modelo; }

private:
    const TabelaDePresenca &m_tabela;
    Servicos m_servicos;
    QStandardItemModel *m_modelo = nullptr;
    QTableView *m_grade = nullptr;
};
