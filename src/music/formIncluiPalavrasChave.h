#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QKeyEvent;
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
    // F1 opens the dialog's help page.
    void SetAjuda(std::function<void()> abreAjuda) { m_ajuda = std::move(abreAjuda); }
    QListWidget *lstPalavrasChave() const { return m_lista; }
    QPushButton *btnInsere() const { return m_insere; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_ajuda;
    QListWidget *m_lista;
    QPushButton *m_insere;
};
