#include "mail/formEmailsNaoEnviados.h"

#include "core/services/ClipboardService.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmEmailsNaoEnviados::TfrmEmailsNaoEnviados(const QVector<RemessaDeEmails::Falha> &falhas, ClipboardService *clipboard,
                                             QWidget *parent)
    : QDialog(parent), m_falhas(falhas), m_clipboard(clipboard), m_grade(new QTableWidget(int(falhas.size()), 3, this)),
      m_motivo(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 "));
    m_grade->setObjectName(QStringLiteral("grdEmailsNaoEnviados"));
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Destinatário"), QStringLiteral("E-mail"), QStringLiteral("Erro ocorrido")});
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < falhas.size(); ++r) {
        m_grade->setItem(r, 0, new QTableWidgetItem(falhas.at(r).nome));
        m_grade->setItem(r, 1, new QTableWidgetItem(falhas.at(r).email));
        m_grade->setItem(r, 2, new QTableWidgetItem(falhas.at(r).motivo.left(200)));
    }
    m_motivo->setReadOnly(true);
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        m_motivo->setPlainText(linha >= 0 && linha < m_falhas.size() ? m_falhas.at(linha).motivo : QString());
    });
    if (!falhas.isEmpty())
        m_grade->setCurrentCell(0, 0);
    auto *botoes = new QDialogButtonBox(this);
    botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    QPushButton *copia = botoes->addButton(QStringLiteral("&Copia Itens"), QDialogButtonBox::ActionRole);
    connect(copia, &QPushButton::clicked, this, &TfrmEmailsNaoEnviados::CopiaItens);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("E-mails não enviados"), this));
    layout->addWidget(m_grade, 2);
    layout->addWidget(new QLabel(QStringLiteral("Motivo"), this));
    layout->addWidget(m_motivo, 1);
    layout->addWidget(botoes);
    resize(720, 420);
}

void TfrmEmailsNaoEnviados::CopiaItens()
{
    const QString texto = RemessaDeEmails::CopiaItens(m_falhas);
    if (m_clipboard)
        m_clipboard->SetText(texto);
    else
        QApplication::clipboard()->setText(texto);
}
