/*
 * Builds a small form of combo boxes, one for each call of Adiciona, whose returned index is later
 * given to Escolhido to read the value picked. The OK and Cancela row is static so that other
 * dialogs can use it too.
 */
#include "teams/TfrmEscolheItens.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolheItens::TfrmEscolheItens(const QString &titulo, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(titulo);
    auto *layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    layout->addLayout(m_form);
    layout->addWidget(BotoesOkCancela(this));
}

QDialogButtonBox *TfrmEscolheItens::BotoesOkCancela(QDialog *dialogo)
{
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialogo);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancela"));
    connect(botoes, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    return botoes;
}

int TfrmEscolheItens::Adiciona(const QString &caption, const Itens &itens, const QVariant &atual)
{
    auto *lista = new QComboBox(this);
    for (const auto &[valor, texto] : itens)
        lista->addItem(texto, valor);
    // findData gives -1 for a value not in the list, and max turns that into 0, so an unknown
    // value falls back to the first entry.
    if (atual.isValid())
        lista->setCurrentIndex(std::max(0, lista->findData(atual)));
    m_form->addRow(caption, lista);
    // The first list takes the keys when the dialog shows.
    if (m_listas.isEmpty())
        lista->setFocus();
    m_listas.append(lista);
    return int(m_listas.size()) - 1;
}

QVariant TfrmEscolheItens::Escolhido(int lista) const
{
    // value() gives null for an index out of range, so a wrong index yields an invalid QVariant.
    return m_listas.value(lista) ? m_listas.at(lista)->currentData() : QVariant();
}
