#pragma once

#include <QDialog>

class QPlainTextEdit;

// The card text for one printing of the membership cards: the settings'
// text to edit; "OK" keeps the edit, closing otherwise keeps the text given.
class TfrmTextoCarteira : public QDialog
{
    Q_OBJECT

public:
    TfrmTextoCarteira(const QString &tituloDoPrograma, QWidget *parent = nullptr);

    void SetTexto(const QString &texto);
    const QString &Texto() const { return m_texto; }
    QPlainTextEdit *mmTextoParaCarteiraDeMembro() const { return m_memo; }
    void btnOKClick();

private:
    QPlainTextEdit *m_memo;
    QString m_texto;
};
