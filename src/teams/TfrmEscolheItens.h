#pragma once

#include <QDialog>
#include <QPair>
#include <QVariant>
#include <QVector>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;

// A small dialog of one or more lists to choose from (a reason for absence,
// a participant kind, a lesson's leader and function), with "OK" and "Cancela".
class TfrmEscolheItens : public QDialog
{
    Q_OBJECT

public:
    using Itens = QVector<QPair<QVariant, QString>>;  // (value, caption)

    TfrmEscolheItens(const QString &titulo, QWidget *parent = nullptr);

    // Adds a list under its caption; returns its index.
    int Adiciona(const QString &caption, const Itens &itens, const QVariant &atual = QVariant());
    QVariant Escolhido(int lista) const;
    // "OK" and "Cancela" of a small dialog, accepting and rejecting it.
    static QDialogButtonBox *BotoesOkCancela(QDialog *dialogo);

private:
    QFormLayout *m_form = nullptr;
    QVector<QComboBox *> m_listas;
};
