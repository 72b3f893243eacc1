/*
 * Builds a small dialog with the application's icon beside a heading and a licence text, and an OK
 * button that accepts it. The heading starts empty and is filled through SetProductName; the label
 * itself holds the text, and ProductName reads it back from there.
 */
#include "core/frames/formSobreQuorvelle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmSobreQuorvelle::TfrmSobreQuorvelle(QWidget *parent)
    : QDialog(parent), m_productName(new QLabel(this))
{
    setObjectName(QStringLiteral("frmSobreQuorvelle"));
    setWindowTitle(QStringLiteral("Sobre o QUORVELLE"));
    m_productName->setObjectName(QStringLiteral("ProductName"));
    QFont bigger = m_productName->font();
    bigger.setBold(true);
    // The heading is sized from the label's own font, four points up: a 9-point default gives 13.
    bigger.setPointSize(bigger.pointSize() + 4);
    m_productName->setFont(bigger);

    auto *icon = new QLabel(this);
    // When the application has no window icon, the style's desktop icon takes its place, so the
    // pixmap does not come from a null icon.
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? style()->standardIcon(QStyle::SP_DesktopIcon)
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(48, 48));

    auto *licence = new QLabel(
        QStringLiteral("Sistema de gestão para igrejas.\nLicença GPL-3.0 ou posterior."), this);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_productName);
    texts->addWidget(licence);
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void TfrmSobreQuorvelle::SetProductName(const QString &name)
{
    m_productName->setText(name);
}

QString TfrmSobreQuorvelle::ProductName() const
{
    return m_productName->text();
}
