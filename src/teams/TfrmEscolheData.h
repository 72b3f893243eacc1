#pragma once

#include <QDate>
#include <QDialog>

class QPushButton;

// Asks for one date: picking a day in the calendar closes the dialog with
// it; "Cancela" or closing the window leaves no date.
class TfrmEscolheData : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmEscolheData(QWidget *parent = nullptr);

    // The date picked; invalid when none.
    QDate DataUsu() const { return m_data; }
    // Shows the dialog modally and gives the date picked.
    static QDate Escolhe(QWidget *parent = nullptr);

private:
    QDate m_data;
    QPushButton *m_ok = nullptr;
};
