#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// Which fields of the source go to the spreadsheet: none checked at first.
class TfrmEscolheCamposExportacao : public QDialog
{
    Q_OBJECT

public:
    TfrmEscolheCamposExportacao(const QString &caption, const QStringList &campos, QWidget *parent = nullptr);

    void MarcaTodos(bool checked);
    void SetMarcado(int index, bool checked);
    // The checked names, in the source's order; empty after "Cancela".
    const QStringList &CamposExcel() const { return m_campos; }

    void accept() override;

private:
    QListWidget *m_lista = nullptr;
    QStringList m_campos;
};
