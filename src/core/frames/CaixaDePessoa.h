#pragma once

#include "core/frames/ItemDeLista.h"

#include <QComboBox>
#include <QVariant>
#include <QVector>

#include <functional>

// A box that chooses one of every person of the database (or of another
// list that grows with the records). The church may have tens of thousands:
// the box holds only the person it shows until the user opens it or moves
// into it, and reads the whole list then, once until it is told the list may
// have changed.
class CaixaDePessoa : public QComboBox
{
    Q_OBJECT

public:
    using Lista = std::function<QVector<ItemDeLista>()>;
    using Nome = std::function<QString(int codigo)>;

    CaixaDePessoa(Lista lista, Nome nome, QWidget *parent = nullptr);

    // Shows the person of the code (a null code: nobody).
    void SetCodigo(const QVariant &codigo);
    // The list is read again the next time the user opens the box.
    void Esquece();
    bool Cheia() const { return m_cheia; }

    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void enche();

    Lista m_lista;
    Nome m_nome;
    bool m_cheia = false;
};
