/*
 * A combo box that holds a blank and at most the person shown until it is first focused or opened,
 * and then loads its whole list. SetCodigo selects a person, asking m_nome for the name while the
 * list is not loaded. enche replaces the items with those of m_lista, and Esquece goes back to the
 * short state so that the next opening loads afresh. m_cheia tells the two states apart.
 */
#include "core/frames/CaixaDePessoa.h"

#include "core/frames/U_OV_ComboBoxesQUORVELLE.h"
#include "core/helpers/HourglassCursor.h"

#include <QSignalBlocker>

#include <utility>

CaixaDePessoa::CaixaDePessoa(Lista lista, Nome nome, QWidget *parent)
    : QComboBox(parent), m_lista(std::move(lista)), m_nome(std::move(nome))
{
    U_OV_ComboBoxesQUORVELLE::DimensionaPorLetras(this);
    addItem(QString(), QVariant());
}

void CaixaDePessoa::SetCodigo(const QVariant &codigo)
{
    const QSignalBlocker bloqueio(this);
    if (codigo.isNull()) {
        // Nobody shown: a box not yet opened holds the blank alone.
        if (!m_cheia && count() > 1)
            removeItem(1);
        setCurrentIndex(0);
        return;
    }
    const int codigoDaPessoa = codigo.toInt();
    int i = findData(codigoDaPessoa);
    if (i < 0 && !m_cheia) {
        // Only the blank and the person shown until the box is opened.
        if (count() > 1)
            removeItem(1);
        addItem(m_nome(codigoDaPessoa), codigoDaPessoa);
        i = 1;
    }
    // A code missing from the loaded list selects the blank.
    setCurrentIndex(qMax(0, i));
}

void CaixaDePessoa::Esquece()
{
    if (!m_cheia)
        return;
    const QVariant atual = currentData();
    const QString nome = currentText();
    const QSignalBlocker bloqueio(this);
    clear();
    addItem(QString(), QVariant());
    if (!atual.isNull())
        addItem(nome, atual);
    // Index 1 is the kept person; index 0 is the blank when nobody was selected.
    setCurrentIndex(count() - 1);
    m_cheia = false;
}

void CaixaDePessoa::showPopup()
{
    // The items must be in place before the base class shows them.
    enche();
    QComboBox::showPopup();
}

void CaixaDePessoa::focusInEvent(QFocusEvent *event)
{
    enche();
    QComboBox::focusInEvent(event);
}

void CaixaDePessoa::enche()
{
    if (m_cheia)
        return;
    HourglassCursor ampulheta;
    const QVariant atual = currentData();
    const QVector<ItemDeLista> pessoas = m_lista();
    const QSignalBlocker bloqueio(this);
    clear();
    addItem(QString(), QVariant());
    for (const ItemDeLista &p : pessoas)
        addItem(p.nome, p.codigo);
    m_cheia = true;
    setCurrentIndex(qMax(0, atual.isNull() ? 0 : findData(atual)));
}
