/*
 * Shows a text in an editor and keeps a separate copy in m_texto: SetTexto fills both, and
 * btnOKClick takes the edit back before closing.
 */
#include "reports/pessoas/TfrmTextoCarteira.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTextoCarteira::TfrmTextoCarteira(const QString &tituloDoPrograma, QWidget *parent)
    : QDialog(parent), m_memo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmTextoCarteira"));
    setWindowTitle(tituloDoPrograma);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Texto para a carteira de membro"), this));
    m_memo->setObjectName(QStringLiteral("mmTextoParaCarteiraDeMembro"));
    layout->addWidget(m_memo);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &TfrmTextoCarteira::btnOKClick);
    resize(420, 260);
}

void TfrmTextoCarteira::SetTexto(const QString &texto)
{
    m_texto = texto;
    m_memo->setPlainText(texto);
}

void TfrmTextoCarteira::btnOKClick()
{
    // Copied before accept(), so that whoever reacts to the acceptance already finds the edited
    // text in Texto().
    m_texto = m_memo->toPlainText();
    accept();
}
