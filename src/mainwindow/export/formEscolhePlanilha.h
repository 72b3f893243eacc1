#pragma once

#include <QDialog>

class QRadioButton;

// "Exportação para planilha": which spreadsheet program the export is for.
class TfrmEscolhePlanilha : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmEscolhePlanilha(bool calc, QWidget *parent = nullptr);
    bool Calc() const;

private:
    QRadioButton *m_calc = nullptr;
};
