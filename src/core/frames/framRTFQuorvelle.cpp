/*
 * Shows a rich text in a scroll box under a caption and lends it to an enlarged editor. Texts are
 * put in through ExibeSemAlterar, where m_mostrando silences TextoAlterado and holds back size
 * requests; one request is then tried at the end. A request accepted while armed becomes m_pedido,
 * which posiciona turns into geometry, again at each resize of the viewport. The text the editor
 * hands back takes the same silent path, so tbRTFZoomInClick sets the modified flag and announces
 * the change itself.
 */
#include "core/frames/framRTFQuorvelle.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/helpers/HourglassCursor.h"
#include "core/richtext/PedidoDeDimensoes.h"

#include <QAbstractTextDocumentLayout>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

TfraRTFQuorvelle::TfraRTFQuorvelle(MessageService &mensagens, const QString &tituloAplicacao, QWidget *parent)
    : QWidget(parent), m_mensagens(mensagens), m_titulo(tituloAplicacao), m_legenda(new QLabel(QStringLiteral("Descrição"))),
      m_edicao(new EdicaoRTF(this)), m_caixa(new QScrollArea(this)), m_exibe([](TfrmEditorRTF &editor) { editor.exec(); })
{
    auto *zoom = new QToolButton(this);
    m_zoom = zoom;
    zoom->setObjectName(QStringLiteral("tbRTFZoomIn"));
    zoom->setArrowType(Qt::UpArrow);
    zoom->setToolTip(QStringLiteral("Chama o editor RTF permitindo a visualização do texto completo"));
    connect(zoom, &QToolButton::clicked, this, [this] { tbRTFZoomInClick(); });
    m_edicao->setToolTip(QStringLiteral("Para ver o texto completo clique no botão com a seta amarela (canto "
                                        "superior direito da caixa de texto)"));
    // The caption label is created without a parent; it gets one when this row joins the frame's
    // layout below.
    auto *topo = new QHBoxLayout;
    topo->addWidget(m_legenda, 1);
    topo->addWidget(zoom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(topo);
    m_caixa->setObjectName(QStringLiteral("scrlbxDesc"));
    // The scroll area must not size its content: posiciona sets the edit's geometry and then the
    // holder's size to match.
    m_caixa->setWidgetResizable(false);
    m_caixa->setWidget(new QWidget);
    m_edicao->setParent(m_caixa->widget());
    m_caixa->viewport()->installEventFilter(this);
    layout->addWidget(m_caixa, 1);
    connect(m_edicao->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TfraRTFQuorvelle::pedidoDeDimensoes);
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
        // A null function marks a separator.
        if (!item.executa) {
            m_popup->addSeparator();
            continue;
        }
        QAction *action = m_popup->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.nome));
        connect(action, &QAction::triggered, m_edicao, item.executa);
    }
    m_edicao->setContextMenuPolicy(Qt::CustomContextMenu);
    // Item states are refreshed just before the menu opens, so they need no tracking while the
    // text, selection or clipboard changes.
    connect(m_edicao, &QWidget::customContextMenuRequested, this, [this](const QPoint &ponto) {
        AtualizaPopUp();
        m_popup->popup(m_edicao->mapToGlobal(ponto));
    });
}

// The owner's items go before the first item, then a separator: A and B over this menu give A, B,
// separator, Desfazer and so on. The actions are shared with the owner's menu, not copied. A null
// or empty menu is remembered but adds nothing.
void TfraRTFQuorvelle::SetExternalPopUp(QMenu *menu)
{
    m_externalPopUp = menu;
    if (!menu || menu->actions().isEmpty())
        return;
    QAction *primeiro = m_popup->actions().value(0);
    m_popup->insertActions(primeiro, menu->actions());
    m_popup->insertSeparator(primeiro);
}

// The text asks for the size of its content; taken only when the owner armed it.
void TfraRTFQuorvelle::pedidoDeDimensoes()
{
    // While a text is shown the edit is emptied first: the request is the loaded text's, at the end.
    if (!m_mudouDimensoes || m_mostrando)
        return;
    // Disarmed before posiciona runs, because the new geometry can lay the text out again and
    // bring another size signal, which must not be taken as a second request.
    m_mudouDimensoes = false;
    // The frame takes room on both sides: with a frame width of 1, an ideal width of 200.3 becomes
    // 201 + 2 = 203.
    const int borda = 2 * m_edicao->frameWidth();
    const QTextDocument *texto = m_edicao->document();
    // The ideal width lays the whole text out first: a long text is laid out in steps.
    const int largura = int(std::ceil(texto->idealWidth())) + borda;
    // Stays in force for later viewport resizes until another armed request replaces it.
    m_pedido = QSize(largura, int(std::ceil(texto->size().height())) + borda);
    posiciona();
    m_edicao->update();
}

QRect TfraRTFQuorvelle::LugarPedido(const QSize &pedido, const QSize &caixa) const
{
    return PedidoDeDimensoes::ParaArquivo(pedido, caixa, m_caixa->verticalScrollBar()->sizeHint().width());
}

void TfraRTFQuorvelle::posiciona()
{
    // A grown edit is placed in the box as it is without its bars, which it gives their room.
    const QRect lugar = m_pedido.isValid() ? LugarPedido(m_pedido, m_caixa->maximumViewportSize())
                                           : QRect(QPoint(0, 0), m_caixa->viewport()->size());
    m_edicao->setGeometry(lugar);
    // QRect::right() is the last column inside, hence the + 1: an edit at x = 10 and 300 wide has
    // right() 309, and the holder becomes 310 wide, left margin included.
    m_caixa->widget()->resize(lugar.right() + 1, lugar.bottom() + 1);
}

bool TfraRTFQuorvelle::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed; the viewport still handles it.
    if (watched == m_caixa->viewport() && event->type() == QEvent::Resize)
        posiciona();
    return QWidget::eventFilter(watched, event);
}

QAction *TfraRTFQuorvelle::acao(const QString &nome) const
{
    // Finds only actions that are children of this menu, and gives null for an unknown name.
    // AtualizaPopUp uses the result unchecked, so its names must match those set in criaPopUp.
    return m_popup->findChild<QAction *>(nome);
}

// Copying needs just a selection, so it also works on a read-only text; undo, cut and paste need
// an editable one. Select all is left enabled.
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

// The caption also names the text and its arrow (shown as the arrow alone),
// for whoever reaches them by name rather than by sight.
void TfraRTFQuorvelle::SetLegenda(const QString &legenda)
{
    m_legenda->setText(legenda);
    m_edicao->setAccessibleName(legenda);
    m_zoom->setText(QStringLiteral("Amplia ") + legenda);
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
    // Read before the text goes in, so that text without formats takes the current font. With no
    // provider set, the edit keeps the font it has.
    if (m_fonteEditor)
        m_edicao->setFont(m_fonteEditor());
    ExibeSemAlterar([this, &texto] {
        if (texto.isEmpty())
            m_edicao->clear();
        else
            m_edicao->SetRtf(texto);
    });
}

void TfraRTFQuorvelle::ExibeSemAlterar(const std::function<void()> &exibe)
{
    {
        // The previous value comes back at the end of the block, even if exibe throws.
        const QScopedValueRollback guarda(m_mostrando, true);
        exibe();
        m_edicao->document()->setModified(false);
    }
    // Must stay outside the block above: while m_mostrando is true the request is refused.
    pedidoDeDimensoes();
}

bool TfraRTFQuorvelle::Alterado() const
{
    return m_edicao->document()->isModified();
}

// An imported text needs a logged user found in the list, whatever the case: "ANA" matches "ana".
// An empty user is refused before the lookup, so an empty entry in the list cannot match it.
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
        // The hourglass lasts for the preparation only; the block ends before the editor is shown.
        HourglassCursor espera;
        editor.Savable = podeSalvar();
        editor.ArquivoImportado = m_arquivoImportado;
        editor.PodeSalvar = false;
        editor.TextoVemDeFrame = true;
        editor.Independente = false;
        editor.Editable = !m_edicao->isReadOnly();
        editor.CaminhoArquivo = m_caminho;
        editor.rchedtEdicao()->setFont(m_edicao->font());
        // Runs after the values above are set, so the owner can override them, and before Prepara.
        if (m_prepara)
            m_prepara(editor);
        editor.Prepara();
        editor.rchedtEdicao()->SetRtf(m_edicao->Rtf());
        editor.rchedtEdicao()->moveCursor(QTextCursor::Start);
    }
    m_exibe(editor);
    if (!editor.Retornou())
        return;
    // Worked out before mostra, which clears the frame's modified flag. Alterado() counts too: a
    // text typed in the frame and returned untouched by the editor is still a change.
    const bool mudou = editor.rchedtEdicao()->document()->isModified() || Alterado();
    mostra(editor.rchedtEdicao()->Rtf());
    m_edicao->document()->setModified(mudou);
    // mostra kept contentsChanged from announcing anything, so the signal is sent here, once.
    if (mudou)
        emit TextoAlterado();
    m_edicao->setFocus();
    m_edicao->moveCursor(QTextCursor::Start);
}
