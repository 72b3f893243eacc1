/*
 * Offers a list of readings, shows the current one formatted in a preview and copies that preview
 * into the receiving text. The preview document is the sole source of the insertion:
 * MostraLeitura() fills it and btnInsereClick() takes whatever it holds. The receiving text is
 * kept by reference and must outlive the dialog.
 */
#include "music/formIncluiLeituraBiblicaNaOrdemDeCulto.h"

#include "core/richtext/TableToRTF.h"
#include "music/CaixaDeGrupo.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmIncluiLeituraBiblicaNaOrdemDeCulto::TfrmIncluiLeituraBiblicaNaOrdemDeCulto(
    const QVector<TdmHinarios::Leitura> &leituras, QTextEdit &destino, const QString &tituloAplicacao, QWidget *parent)
    : QDialog(parent), m_leituras(leituras), m_destino(destino)
{
    setObjectName(QStringLiteral("frmIncluiLeituraBiblicaNaOrdemDeCulto"));
    setWindowTitle(tituloAplicacao + QStringLiteral(" - Inclusão de Leituras Bíblicas na Ordem de Culto"));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("dblklbxLeituras"));
    // Rows are added in the order of m_leituras, so a row number is also the index of its reading.
    for (const TdmHinarios::Leitura &l : m_leituras)
        m_lista->addItem(l.Nome);
    m_preview = new QTextEdit(this);
    m_preview->setObjectName(QStringLiteral("rchedtLeitura"));
    m_preview->setLineWrapMode(QTextEdit::NoWrap);
    m_preview->setReadOnly(true);
    // Set after setReadOnly(), which chooses interaction flags of its own and would replace these.
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *botoes = new QDialogButtonBox(this);
    m_insere = botoes->addButton(QStringLiteral("Insere"), QDialogButtonBox::AcceptRole);
    m_insere->setObjectName(QStringLiteral("btnInsere"));
    m_insere->setDefault(true);
    QPushButton *cancela = botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    cancela->setObjectName(QStringLiteral("btnCancela"));
    auto *lado = new QHBoxLayout;
    lado->addWidget(CaixaDeGrupo(QStringLiteral(" Leituras bíblicas cadastradas "), m_lista, this), 1);
    lado->addWidget(CaixaDeGrupo(QStringLiteral(" Leitura "), m_preview, this), 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lado);
    layout->addWidget(botoes);
    connect(m_lista, &QListWidget::currentRowChanged, this, [this](int linha) { MostraLeitura(linha); });
    connect(m_insere, &QPushButton::clicked, this, [this] { btnInsereClick(); });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 480);
}

void TfrmIncluiLeituraBiblicaNaOrdemDeCulto::MostraLeitura(int linha)
{
    // Cleared before the range check, so that row -1 leaves an empty preview and "Insere" then has
    // nothing to write.
    m_preview->clear();
    if (linha < 0 || linha >= m_leituras.size())
        return;
    TableToRTF(m_leituras.at(linha).Texto, *m_preview->document());
    // Brings the view back to the start, so that a long reading is seen from its first line.
    m_preview->moveCursor(QTextCursor::Start);
}

void TfrmIncluiLeituraBiblicaNaOrdemDeCulto::btnInsereClick()
{
    if (!m_preview->document()->isEmpty()) {
        QTextCursor cursor = m_destino.textCursor();
        cursor.insertFragment(QTextDocumentFragment(m_preview->document()));
        // textCursor() gave a copy; setting it back leaves the caret of the receiving text after
        // the inserted reading.
        m_destino.setTextCursor(cursor);
    }
    // The dialog also closes as accepted when the preview was empty and nothing was inserted.
    accept();
}
