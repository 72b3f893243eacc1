#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// A dialog that picks one record by its name in a list (typed or chosen):
// its group caption, the names with their codes, "OK" only while the text
// is one of the names, and "Cancela".
class EscolhaEmLista : public QDialog
{
    Q_OBJECT

public:
    EscolhaEmLista(const QString &titulo, const QString &grupo, const QString &nomeDaLista, QWidget *parent);

    void Inclui(const QString &nome, const QVariant &codigo);
    // The code of the name shown (nothing while the text is no name of the list).
    QVariant CodigoMostrado() const;

    QComboBox *Lista() const { return m_lista; }
    QPushButton *btnOK() const { return m_ok; }

signals:
    void Mudou();

private:
    QComboBox *m_lista;
    QPushButton *m_ok;
};
