#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// The keywords chosen for a theme: every keyword in a list where several
// may be selected; "Insere" gives them in list order.
class TfrmIncluiPalavrasChave : public QDialog
{
    Q_OBJECT

public:
    TfrmIncluiPalavrasChave(const QStringList &palavras, QWidget *parent = nullptr);

    QStringList Escolhidas() const;
    QListWidget *lstPalavrasChave() const { return m_lista; }
    QPushButton *btnInsere() const { return m_insere; }

private:
    QListWidget *m_lista;
    QPushButton *m_insere;
};
