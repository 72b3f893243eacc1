/*
 * Asks for one day on a calendar and hands it back. A click on a day stores it and closes the
 * dialog at once, so the stored date carries the answer and Escolhe ignores the result of exec.
 */
#include "teams/TfrmEscolheData.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolheData::TfrmEscolheData(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("QUORVELLE 3.0"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Entre com a data:"), this));
    auto *calendario = new QCalendarWidget(this);
    calendario->setObjectName(QStringLiteral("calData"));
    layout->addWidget(calendario);
    auto *botoes = new QDialogButtonBox(this);
    m_ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setEnabled(false);
    QPushButton *cancela = botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    cancela->setObjectName(QStringLiteral("btnCancela"));
    layout->addWidget(botoes);
    connect(calendario, &QCalendarWidget::clicked, this, [this](const QDate &data) {
        m_data = data;
        m_ok->setEnabled(true);
        accept();
    });
    connect(cancela, &QPushButton::clicked, this, [this] {
        m_data = QDate();
        reject();
    });
}

QDate TfrmEscolheData::Escolhe(QWidget *parent)
{
    TfrmEscolheData dialogo(parent);
    dialogo.exec();
    // Closing the window without a click leaves the default QDate, which is invalid, as after
    // "Cancela"; callers test isValid().
    return dialogo.DataUsu();
}
