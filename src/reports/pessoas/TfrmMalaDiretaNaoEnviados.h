#pragma once

#include <QDialog>
#include <QVariantMap>
#include <QVector>

class ClipboardService;
class QPlainTextEdit;
class QTableWidget;

// The people whose label will not print for an incomplete address: the
// list, the label text of the current row, and "Copiar" to take the list
// elsewhere. "OK" goes on to the labels, "Cancela" stops to correct them.
class TfrmMalaDiretaNaoEnviados : public QDialog
{
    Q_OBJECT

public:
    TfrmMalaDiretaNaoEnviados(const QString &tituloDoPrograma, ClipboardService *clipboard, QWidget *parent = nullptr);

    void Mostra(const QVector<QVariantMap> &incompletos);
    QTableWidget *grid() const { return m_grid; }
    QPlainTextEdit *mmEtiqueta() const { return m_etiqueta; }
    void btnCopiarClick();

private:
    ClipboardService *m_clipboard;
    QTableWidget *m_grid;
    QPlainTextEdit *m_etiqueta;
    QVector<QVariantMap> m_linhas;
};
