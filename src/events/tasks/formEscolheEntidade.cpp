#include "events/tasks/formEscolheEntidade.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEscolheEntidade::TfrmEscolheEntidade(JetConnection &db, QWidget *parent)
    : QDialog(parent), m_db(db), m_grupo(new QGroupBox(QStringLiteral(" Tipo de evento "), this)),
      m_lista(new QComboBox(m_grupo)), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancela(new QPushButton(QStringLiteral("Cancela"), this))
{
    setObjectName(QStringLiteral("frmEscolheEntidade"));
    m_lista->setObjectName(QStringLiteral("dblcEntidade"));
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancela->setObjectName(QStringLiteral("btnCancela"));
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    auto *g = new QVBoxLayout(m_grupo);
    g->addWidget(m_lista);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grupo);
    layout->addLayout(botoes);
    connect(m_lista, &QComboBox::activated, this, [this](int i) {
        if (m_lista->itemText(i).trimmed().isEmpty())
            return;
        m_escolhido = m_lista->itemData(i).toInt();
        m_ok->setEnabled(true);
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancela, &QPushButton::clicked, this, &TfrmEscolheEntidade::reject);
    resize(360, 120);
}

void TfrmEscolheEntidade::SetTitulo(const QString &titulo)
{
    m_grupo->setTitle(QLatin1Char(' ') + titulo + QLatin1Char(' '));
}

void TfrmEscolheEntidade::Abre(const QString &sql)
{
    m_lista->clear();
    m_lista->addItem(QString(), kNenhum);
    const JetRecordset rs = m_db.Query(sql);
    const int codigo = rs.columnIndex(QStringLiteral("Codigo")), nome = rs.columnIndex(QStringLiteral("Nome"));
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_lista->addItem(rs.text(i, nome), rs.value(i, codigo).toInt());
}

void TfrmEscolheEntidade::reject()
{
    m_escolhido = kNenhum;
    QDialog::reject();
}

int TfrmEscolheEntidade::EscolheEntidade(JetConnection &db, const QString &titulo, const QString &sql, QWidget *parent)
{
    TfrmEscolheEntidade chooser(db, parent);
    chooser.setWindowTitle(parent ? parent->window()->windowTitle() : QString());
    chooser.SetTitulo(titulo);
    chooser.Abre(sql);
    chooser.exec();
    return chooser.CodEntidadeEscolhido();
}
