/*
 * Edits a Bible reading directly on the record held by AcoesRepertorio: the controls write their
 * columns as the user types, so no later step gathers the fields before a save. Mostra goes the
 * other way, from record to controls, and runs at each leituraMudou. m_mostrando keeps the two
 * directions apart, and the edition's ativa flag decides whether typing is written. The references
 * are changed in a window of their own, which hands its lines back through a callback.
 */
#include "music/PaginaLeituraBiblica.h"

#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"
#include "core/security/TSessao.h"
#include "music/AcoesRepertorio.h"
#include "music/ListaDeLinhas.h"
#include "music/dtmHinarios.h"
#include "music/formOrigemLeituraBiblica.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

PaginaLeituraBiblica::PaginaLeituraBiblica(AcoesRepertorio &acoes, TdmHinarios &hinarios, TSessao &sessao,
                                           QWidget *parent)
    : QWidget(parent), m_acoes(acoes), m_hinarios(hinarios), m_sessao(sessao)
{
    setObjectName(QStringLiteral("LeituraBiblica"));
    auto *caixa = new QGroupBox(QStringLiteral(" Leitura Bíblica "), this);
    auto *form = new QFormLayout(caixa);
    m_numero = new QLineEdit(caixa);
    m_numero->setObjectName(QStringLiteral("edtNumeroLeitura"));
    m_numero->setMaxLength(6);
    m_titulo = new QLineEdit(caixa);
    m_titulo->setObjectName(QStringLiteral("edtTituloLeitura"));
    m_titulo->setMaxLength(50);
    m_descricao = new QComboBox(caixa);
    m_descricao->setEditable(true);
    m_descricao->lineEdit()->setMaxLength(50);
    m_origem = new QPlainTextEdit(caixa);
    m_origem->setReadOnly(true);
    m_origem->setMaximumHeight(70);
    m_referencias = new QPushButton(QStringLiteral("..."), caixa);
    m_referencias->setObjectName(QStringLiteral("btnIncluiLeituraBiblica"));
    m_referencias->setToolTip(QStringLiteral("Chama a tela de cadastro das referências bíblicas"));
    auto *linhaReferencias = new QHBoxLayout;
    linhaReferencias->addWidget(m_origem);
    linhaReferencias->addWidget(m_referencias, 0, Qt::AlignTop);
    m_texto = new QTextEdit(caixa);
    m_texto->setObjectName(QStringLiteral("fraRTFLeituraBiblica"));
    form->addRow(QStringLiteral("Número:"), m_numero);
    form->addRow(QStringLiteral("Título:"), m_titulo);
    form->addRow(QStringLiteral("Forma de utilização:"), m_descricao);
    form->addRow(QStringLiteral("Referência bíblica:"), linhaReferencias);
    form->addRow(QStringLiteral("Texto:"), m_texto);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caixa);

    // The handlers below use this reference for as long as the page lives, so AcoesRepertorio must
    // keep the same edition object and assign new readings into it.
    TdmHinarios::Leitura &l = m_acoes.Leitura().leitura;
    connect(m_numero, &QLineEdit::textEdited, this, [this, &l](const QString &t) {
        if (m_acoes.Leitura().ativa)
            l.Numero = t;
    });
    connect(m_titulo, &QLineEdit::textEdited, this, [this, &l](const QString &t) {
        if (m_acoes.Leitura().ativa)
            l.Nome = t;
    });
    // Unlike textEdited, this signal also comes when Mostra refills the list, hence the extra
    // m_mostrando test.
    connect(m_descricao, &QComboBox::currentTextChanged, this, [this, &l](const QString &t) {
        if (!m_mostrando && m_acoes.Leitura().ativa)
            l.Descricao = t;
    });
    connect(m_texto, &QTextEdit::textChanged, this, [this] { gravaTexto(); });
    connect(m_referencias, &QPushButton::clicked, this, [this] { editaReferencias(); });
    connect(&m_acoes, &AcoesRepertorio::leituraMudou, this, &PaginaLeituraBiblica::Mostra);
}

// The text is kept as RTF; an empty text stays empty, so that the save's
// check sees it.
void PaginaLeituraBiblica::gravaTexto()
{
    // textChanged also comes while Mostra loads the document; without the first test, opening a
    // plain text for editing would already rewrite it as RTF.
    if (m_mostrando || !m_acoes.Leitura().ativa)
        return;
    m_acoes.Leitura().leitura.Texto = m_texto->toPlainText().trimmed().isEmpty()
        ? QString()
        : QString::fromLatin1(RtfWriter::Write(*m_texto->document()));
}

void PaginaLeituraBiblica::editaReferencias()
{
    TdmHinarios::Leitura &l = m_acoes.Leitura().leitura;
    // The callback updates the column and the read-only box together, as no signal links them. It
    // does not look at ativa itself: Mostra enables the button only during an edit.
    TfrmOrigemLeituraBiblica janela(m_sessao, [this, &l](const QStringList &linhas) {
        l.Origem = TListaDeLinhas::Junta(linhas);
        m_origem->setPlainText(TListaDeLinhas::Separa(l.Origem).join(QLatin1Char('\n')));
    }, this);
    janela.Carrega(TListaDeLinhas::Separa(l.Origem));
    janela.exec();
}

void PaginaLeituraBiblica::Mostra()
{
    // Below, l is the live record, not a copy. Were the flag not raised first, clear() during an
    // edit would empty l.Descricao, and setEditText would then show the emptied value.
    m_mostrando = true;
    const AcoesRepertorio::EdicaoLeitura &e = m_acoes.Leitura();
    const TdmHinarios::Leitura &l = e.leitura;
    m_numero->setText(l.Numero);
    m_titulo->setText(l.Nome);
    m_descricao->clear();
    m_descricao->addItems(m_hinarios.FormasDeUso());
    m_descricao->setEditText(l.Descricao);
    m_origem->setPlainText(TListaDeLinhas::Separa(l.Origem).join(QLatin1Char('\n')));
    const QByteArray texto = l.Texto.toUtf8();
    // A text not recognised as RTF is shown as plain text and becomes RTF only when the user
    // changes it.
    if (RtfReader::LooksLikeRtf(texto))
        RtfReader::Read(texto, *m_texto->document());
    else
        m_texto->setPlainText(l.Texto);
    for (QLineEdit *edit : {m_numero, m_titulo})
        edit->setReadOnly(!e.ativa);
    m_descricao->setEnabled(e.ativa);
    m_texto->setReadOnly(!e.ativa);
    m_referencias->setEnabled(e.ativa);
    m_mostrando = false;
    if (e.ativa)
        m_numero->setFocus();
}
