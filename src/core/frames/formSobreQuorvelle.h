#pragma once

#include <QDialog>

class QLabel;

// The about box: the program's icon, its name and version, and "OK".
class TfrmSobreQuorvelle : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSobreQuorvelle(QWidget *parent = nullptr);

    void SetProductName(const QString &name);
    QString ProductName() const;

private:
    QLabel *m_productName;
};
