#pragma once

#include <QDate>
#include <QLineEdit>

// A date typed as dd/mm/aaaa over the blank mask "  /  /    ": left blank,
// a date, or text that is no date (which the save refuses).
class CaixaData : public QLineEdit
{
    Q_OBJECT

public:
    explicit CaixaData(QWidget *parent = nullptr);

    bool EmBranco() const;
    // Invalid when blank or when the text is no date.
    QDate Data() const;
    bool Valida() const { return EmBranco() || Data().isValid(); }
    void SetData(const QDate &data);
};
