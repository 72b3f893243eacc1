/*
 * Shows keywords in a list with multiple selection and gives back the selected ones. Escolhidas()
 * reads the selection as it stands, also after "Cancela", so the caller has to look at the
 * dialog's result before using it.
 */
#include "music/formIncluiPalavrasChave.h"

#include "core/helpers/HourglassCursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmIncluiPalavrasChave::TfrmIncluiPalavrasChave(const QStringList &palavras, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIncluiPalavrasChave"));
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Inclusão de Palavras-Chave"));
    m_lista = new QListWidget(this);
    m_lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lista->addItems(palavras);
    m_insere = new QPushButton(QStringLiteral("Insere"), this);
    m_insere->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_insere);
    botoes->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    auto *rotulo = new QLabel(
        QStringLiteral("Palavras-Chave (escolha mais de uma usando as teclas <Shift> ou <Ctrl> pressionadas)"), this);
    // As rich text, "<Shift>" and "<Ctrl>" could be read as tags and vanish from the label.
    rotulo->setTextFormat(Qt::PlainText);
    layout->addWidget(rotulo);
    layout->addWidget(m_lista);
    layout->addLayout(botoes);
    connect(m_insere, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList TfrmIncluiPalavrasChave::Escolhidas() const
{
    QStringList escolhidas;
    // Walks the rows from the top because selectedItems() does not promise list order. With no
    // selection the result is empty.
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->isSelected())
            escolhidas << m_lista->item(i)->text();
    return escolhidas;
}

void TfrmIncluiPalavrasChave::keyPressEvent(QKeyEvent *event)
{
    // Without a help function F1 goes on to QDialog, as do the other keys, which keeps Esc and
    // Enter working.
    if (event->key() == Qt::Key_F1 && m_ajuda) {
        HourglassCursor ampulheta;
        m_ajuda();
        return;
    }
    QDialog::keyPressEvent(event);
}
