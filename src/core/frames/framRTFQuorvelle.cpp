#include "core/frames/framRTFQuorvelle.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/helpers/HourglassCursor.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

TfraRTFQuorvelle::TfraRTFQuorvelle(MessageService &mensagens, const QString &tituloAplicacao, QWidget *parent)
    : QWidget(parent), m_mensagens(mensagens), m_titulo(tituloAplicacao), m_legenda(new QLabel(QStringLiteral("Descrição"))),
      m_edicao(new EdicaoRTF(this)), m_exibe([](TfrmEditorRTF &editor) { editor.exec(); })
{
    auto *zoom = new QToolButton(this);
    zoom->setObjectName(QStringLiteral("tbRTFZoomIn"));
    zoom->setArrowType(Qt::UpArrow);
    zoom->setToolTip(QStringLiteral("Chama o editor RTF permitindo a visualização do texto completo"));
    connect(zoom, &QToolButton::clicked, this, [this] { tbRTFZoomInClick(); });
    m_edicao->setToolTip(QStringLiteral("Para ver o texto completo clique no botão com a seta amarela (canto "
                                        "superior direito da caixa de texto)"));
    auto *topo = new QHBoxLayout;
    topo->addWidget(m_legenda, 1);
    topo->addWidget(zoom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(topo);
    layout->addWidget(m_edicao, 1);
    criaPopUp();
    // Every change, not only the first one: the owner always holds the whole text.
    connect(m_edicao->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_mostrando)
            emit TextoAlterado();
    });
}

void TfraRTFQuorvelle::criaPopUp()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("pumEdicao"));
    const struct
    {
        const char *nome, *caption;
        void (QTextEdit::*executa)();
    } itens[] = {
        {"actDesfazer", "Desfazer", &QTextEdit::undo},         {"", "", nullptr},
        {"actRecortar", "Recortar", &QTextEdit::cut},          {"actCopiar", "Copiar", &QTextEdit::copy},
        {"actColar", "Colar", &QTextEdit::paste},              {"", "", nullptr},
        {"actSelecionaTudo", "Seleciona Tudo", &QTextEdit::selectAll},
    };
    for (const auto &item : itens) {
        if (!item.executa) {
            m_popup->addSeparator();
            continue;
        }
        QAction *action = m_popup->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.nome));
        connect(action, &QAction::triggered, m_edicao, item.executa);
    }
    m_edicao->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_edicao, &QWidget::customContextMenuRequested, this, [this](const QPoint &ponto) {
        AtualizaPopUp();
        m_popup->popup(m_edicao->mapToGlobal(ponto));
    });
}

void TfraRTFQuorvelle::SetExternalPopUp(QMenu *menu)
{
    m_externalPopUp = menu;
    if (!menu || menu->actions().isEmpty())
        return;
    QAction *primeiro = m_popup->actions().value(0);
    m_popup->insertActions(primeiro, menu->actions());
    m_popup->insertSeparator(primeiro);
}

QAction *TfraRTFQuorvelle::acao(const QString &nome) const
{
    return m_popup->findChild<QAction *>(nome);
}

void TfraRTFQuorvelle::AtualizaPopUp()
{
    const bool selecao = m_edicao->textCursor().hasSelection();
    const bool editavel = !m_edicao->isReadOnly();
    const QMimeData *area = QGuiApplication::clipboard()->mimeData();
    acao(QStringLiteral("actDesfazer"))->setEnabled(editavel && m_edicao->document()->isUndoAvailable());
    acao(QStringLiteral("actRecortar"))->setEnabled(editavel && selecao);
    acao(QStringLiteral("actCopiar"))->setEnabled(selecao);
    acao(QStringLiteral("actColar"))->setEnabled(editavel && area && !area->formats().isEmpty());
}

void TfraRTFQuorvelle::SetEdicaoDeImportados(const QStringList &logins, const QString &usuario)
{
    m_loginsDeImportados = logins;
    m_usuario = usuario;
}

void TfraRTFQuorvelle::SetLegenda(const QString &legenda)
{
    m_legenda->setText(legenda);
}

void TfraRTFQuorvelle::MostraTexto(const QByteArray &texto)
{
    mostra(texto);
}

void TfraRTFQuorvelle::Limpa()
{
    mostra(QByteArray());
}

void TfraRTFQuorvelle::mostra(const QByteArray &texto)
{
    ExibeSemAlterar([this, &texto] {
        if (texto.isEmpty())
            m_edicao->clear();
        else
            m_edicao->SetRtf(texto);
    });
}

void TfraRTFQuorvelle::ExibeSemAlterar(const std::function<void()> &exibe)
{
    const QScopedValueRollback guarda(m_mostrando, true);
    exibe();
    m_edicao->document()->setModified(false);
}

bool TfraRTFQuorvelle::Alterado() const
{
    return m_edicao->document()->isModified();
}

bool TfraRTFQuorvelle::podeSalvar() const
{
    if (!m_arquivoImportado)
        return true;
    return !m_usuario.isEmpty() && m_loginsDeImportados.contains(m_usuario, Qt::CaseInsensitive);
}

void TfraRTFQuorvelle::tbRTFZoomInClick()
{
    TfrmEditorRTF editor(m_mensagens, m_titulo, this);
    {
        HourglassCursor espera;
        editor.Savable = podeSalvar();
        editor.ArquivoImportado = m_arquivoImportado;
        editor.PodeSalvar = false;
        editor.TextoVemDeFrame = true;
        editor.Independente = false;
        editor.Editable = !m_edicao->isReadOnly();
        editor.CaminhoArquivo = m_caminho;
        if (m_prepara)
            m_prepara(editor);
        editor.Prepara();
        editor.rchedtEdicao()->SetRtf(m_edicao->Rtf());
        editor.rchedtEdicao()->moveCursor(QTextCursor::Start);
    }
    m_exibe(editor);
    if (!editor.Retornou())
        return;
    const bool mudou = editor.rchedtEdicao()->document()->isModified() || Alterado();
    mostra(editor.rchedtEdicao()->Rtf());
    m_edicao->document()->setModified(mudou);
    if (mudou)
        emit TextoAlterado();
    m_edicao->setFocus();
    m_edicao->moveCursor(QTextCursor::Start);
}
