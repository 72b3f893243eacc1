/*
 * Lets the user type a text, and joins such a text under a date and time to the end of a log. The
 * dialog only collects the text; the static Acrescenta does the joining and needs no dialog.
 */
#include "core/frames/formTextoDatado.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTextoDatado::TfrmTextoDatado(QWidget *parent) : QDialog(parent), m_memo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmTextoDatado"));
    setWindowTitle(QStringLiteral("Adiciona texto"));
    m_memo->setObjectName(QStringLiteral("mmTexto"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addLayout(buttons);
    resize(420, 260);
}

QString TfrmTextoDatado::Texto() const
{
    return m_memo->toPlainText();
}

QString TfrmTextoDatado::Acrescenta(const QString &log, const QDateTime &now, const QString &typed)
{
    QString result = log;
    // A log "a" and a typed "b" give "a\n\n\n05/03/2024 14:07:09\nb". A log of blanks gets no gap,
    // but its blanks stay in the result.
    if (!log.trimmed().isEmpty())
        result += QStringLiteral("\n\n\n");
    return result + now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char('\n') + typed;
}
