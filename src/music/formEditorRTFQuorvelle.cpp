/*
 * Edits one formatted text in a dialog whose tool bar sets the style, saves, previews and returns,
 * while a key filter on the editor offers terms to complete the typed word. Prepara derives the
 * title and the read-only state from the dialog's fields, and Abre loads a file and makes it the
 * target of later saves. The document's modified flag ties these steps to closing: Prepara and a
 * successful save clear it, and closeEvent asks only while it is set and the return button was not
 * used. Key presses reach teclaDaCompletacao before the editor handles them.
 */
#include "music/formEditorRTFQuorvelle.h"

#include "core/helpers/AtomicFileWriter.h"
#include "core/services/MessageService.h"
#include "music/EdicaoRTF.h"

#include "music/U_OV_RichText.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

TfrmEditorRTF::TfrmEditorRTF(MessageService &mensagens, const QString &tituloAplicacao, QWidget *parent)
    : QDialog(parent), m_mensagens(mensagens), m_titulo(tituloAplicacao), m_edicao(new EdicaoRTF(this))
{
    setWindowState(Qt::WindowMaximized);
    auto *barra = new QToolBar(this);
    m_salva = barra->addAction(QStringLiteral("Salvar"), this, [this] { actArquivoSalvaExecute(); });
    m_salva->setToolTip(QStringLiteral("Salva o documento corrente"));
    QAction *visualiza = barra->addAction(QStringLiteral("Visualizar impressão"), this,
                                          [this] { actVisualizaImpressaoExecute(); });
    visualiza->setToolTip(QStringLiteral("Vizualiza impressão do documento corrente"));
    barra->addSeparator();
    m_negrito = estilo(QStringLiteral("Negrito"), QStringLiteral("Negrito"), QKeySequence(QStringLiteral("Ctrl+N")),
                       [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    m_italico = estilo(QStringLiteral("Italico"), QStringLiteral("Itálico"), QKeySequence(QStringLiteral("Ctrl+I")),
                       [](QTextCharFormat &f, bool on) { f.setFontItalic(on); });
    // Ctrl+S underlines in this editor; Salvar is given no shortcut.
    m_sublinhado = estilo(QStringLiteral("Sublinhado"), QStringLiteral("Sublinhado"),
                          QKeySequence(QStringLiteral("Ctrl+S")),
                          [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); });
    m_riscado = estilo(QStringLiteral("Riscado"), QStringLiteral("Riscado"), QKeySequence(QStringLiteral("Ctrl+R")),
                       [](QTextCharFormat &f, bool on) { f.setFontStrikeOut(on); });
    barra->addActions({m_negrito, m_italico, m_sublinhado, m_riscado});
    barra->addSeparator();
    m_retorna = barra->addAction(QStringLiteral("Retornar"), this, [this] { tbRTFZoomOutClick(); });
    m_retorna->setToolTip(QStringLiteral("Retorna texto para objeto chamador"));
    m_completacao = barra->addAction(QStringLiteral("Complementação"));
    m_completacao->setToolTip(QStringLiteral("Habilita a complementação dos termos da liturgia"));
    m_completacao->setCheckable(true);
    m_completacao->setChecked(true);
    // The list is a child of the editor, so preencheLista places it in the editor's coordinates
    // and it floats over the text.
    m_lista = new QListWidget(m_edicao);
    m_lista->setFixedWidth(249);
    // Without focus of its own, the list leaves the keyboard with the editor, whose event filter
    // then drives it, even after a click on a term.
    m_lista->setFocusPolicy(Qt::NoFocus);
    m_lista->hide();
    connect(m_lista, &QListWidget::itemClicked, this, [this] { aplicaTermo(); });
    m_edicao->installEventFilter(this);
    m_fonteTermo.setFontFamilies({QStringLiteral("Tahoma")});
    m_fonteTermo.setFontPointSize(10);
    m_fonteTermo.setFontWeight(QFont::Bold);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(barra);
    layout->addWidget(m_edicao);
    // These connections come last because their handlers use the style actions and m_salva, which
    // must exist by then.
    connect(m_edicao, &QTextEdit::currentCharFormatChanged, this, [this] { mostraFormatacao(); });
    connect(m_edicao, &QTextEdit::textChanged, this, [this] { atualizaAcoes(); });
}

// Builds a checkable action around one format property. aplica is a plain function pointer, so the
// lambdas passed in cannot capture anything.
QAction *TfrmEditorRTF::estilo(const QString &caption, const QString &hint, const QKeySequence &key,
                               void (*aplica)(QTextCharFormat &, bool))
{
    auto *action = new QAction(caption, this);
    action->setToolTip(hint);
    action->setShortcut(key);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, aplica](bool on) {
        // The format starts empty and receives a single property, so merging it changes, say, the
        // weight of a selection and leaves its italics and fonts as they were.
        QTextCharFormat format;
        aplica(format, on);
        m_edicao->mergeCurrentCharFormat(format);
    });
    return action;
}

// Editable, ArquivoImportado, CaminhoArquivo and PodeSalvar must be set before this call, since
// the title, the read-only state and the actions are worked out from them here.
void TfrmEditorRTF::Prepara()
{
    m_edicao->setReadOnly(!Editable);
    QString caption = m_titulo;
    if (Editable)
        caption += CaminhoArquivo;
    else if (ArquivoImportado)
        caption += QStringLiteral(" - Arquivo importado (somente leitura)");
    else
        caption += CaminhoArquivo + QStringLiteral(" (somente leitura)");
    setWindowTitle(caption);
    for (QAction *action : {m_negrito, m_italico, m_sublinhado, m_riscado})
        action->setEnabled(Editable);
    // With PodeSalvar set, the editor is emptied, so a text to be edited has to be loaded after
    // this call.
    if (PodeSalvar)
        m_edicao->clear();
    // Comes after the clear, so that emptying the text does not count as a change of the user's.
    m_edicao->document()->setModified(false);
    atualizaAcoes();
}

bool TfrmEditorRTF::Abre(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        m_mensagens.MessageDlg(QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(caminho),
                               MessageService::DlgType::Error, MessageService::mbOK);
        return false;
    }
    const RtfReadResult lido = m_edicao->SetRtf(arquivo.readAll());
    // A read problem only warns: whatever was loaded stays in the editor, the file counts as open
    // and the result is still true. False means the file could not be opened at all.
    if (!lido.Ok())
        m_mensagens.MessageDlg(lido.message, MessageService::DlgType::Warning, MessageService::mbOK);
    // From here on Salvar writes straight to this path without asking for a name. Savable is one
    // of the conditions for a return to count.
    ArquivoAberto = true;
    CaminhoArquivo = caminho;
    Savable = true;
    setWindowTitle(m_titulo + QStringLiteral(" - ") + QFileInfo(caminho).fileName());
    return true;
}

// Spaces and line breaks alone count as blank. An embedded object, such as an image, stands in the
// raw text as the object replacement character and makes the document not blank.
bool TfrmEditorRTF::textoEmBranco() const
{
    return m_edicao->document()->toPlainText().trimmed().isEmpty()
        && m_edicao->document()->toRawText().indexOf(QChar::ObjectReplacementCharacter) < 0;
}

bool TfrmEditorRTF::actArquivoSalvaExecute()
{
    if (ArquivoAberto)
        return salvaEm(CaminhoArquivo);
    // The first line of the text becomes the proposed name: "Salmo 23" with PastaInicial
    // "C:/Textos" gives "C:/Textos/Salmo 23.rtf".
    const QString primeiraLinha = m_edicao->document()->firstBlock().text().trimmed();
    QString inicial = primeiraLinha + QStringLiteral(".rtf");
    if (!PastaInicial.isEmpty())
        inicial = PastaInicial + u'/' + inicial;
    const QString caminho = m_mensagens.SaveFileName(m_titulo + QStringLiteral(" - Salvamento de texto em arquivo"),
                                                     inicial, QStringLiteral("Texto formatado (*.rtf)"));
    if (caminho.isEmpty() || !salvaEm(caminho))
        return false;
    // The path is adopted only after the save succeeded, so a cancelled or failed save leaves the
    // document without a file and the next one asks again.
    ArquivoAberto = true;
    CaminhoArquivo = caminho;
    setWindowTitle(m_titulo + QStringLiteral(" - ") + QFileInfo(caminho).fileName());
    return true;
}

bool TfrmEditorRTF::salvaEm(const QString &caminho)
{
    AtomicFileWriter arquivo(caminho);
    // Commit is tried only when Write succeeded. On failure the modified flag stays set, so
    // closing still asks about the unsaved text.
    if (!arquivo.Write(m_edicao->Rtf()) || !arquivo.Commit()) {
        m_mensagens.MessageDlg(QStringLiteral("O texto não foi salvo em \"%1\": %2").arg(caminho, arquivo.ErrorString()),
                               MessageService::DlgType::Error, MessageService::mbOK);
        return false;
    }
    m_edicao->document()->setModified(false);
    return true;
}

bool TfrmEditorRTF::Localiza(const QString &texto, bool paraBaixo, bool diferenciaMaiusculas)
{
    const QTextCursor atual = m_edicao->textCursor();
    QTextDocument::FindFlags opcoes;
    if (diferenciaMaiusculas)
        opcoes |= QTextDocument::FindCaseSensitively;
    QTextCursor inicio(m_edicao->document());
    if (paraBaixo) {
        // Starting one character past the start of the selection lets overlapping matches be
        // found: in "anana", with the "ana" at 0 selected, the search starts at 1 and finds the
        // one at 2. With no selection it starts at the top of the document, not at the caret.
        inicio.setPosition(atual.hasSelection() ? atual.selectionStart() + 1 : 0);
    } else {
        opcoes |= QTextDocument::FindBackward;
        if (atual.hasSelection())
            inicio.setPosition(atual.selectionStart()); // a backward find takes matches that begin before it
        else
            inicio.movePosition(QTextCursor::End);
    }
    const QTextCursor achado = m_edicao->document()->find(texto, inicio, opcoes);
    if (achado.isNull()) {
        m_mensagens.MessageDlg(QStringLiteral("Não é possível encontrar\"%1\"").arg(texto),
                               MessageService::DlgType::Information, MessageService::mbOK);
        return false;
    }
    m_edicao->setFocus();
    m_edicao->setTextCursor(achado);
    return true;
}

int TfrmEditorRTF::SubstituiTodos(const QString &texto, const QString &novo, bool diferenciaMaiusculas)
{
    // An empty search text or a read-only editor changes nothing and returns 0.
    if (texto.isEmpty() || m_edicao->isReadOnly())
        return 0;
    QTextDocument::FindFlags opcoes;
    if (diferenciaMaiusculas)
        opcoes |= QTextDocument::FindCaseSensitively;
    QTextCursor edicao(m_edicao->document());
    // Edit blocks belong to the document, so the replacements made through the other cursors fall
    // inside this one and are undone in a single step.
    edicao.beginEditBlock();
    int substituidos = 0;
    // After insertText the cursor stands behind the new text, and the next search starts there.
    // Replacing "a" with "aa" therefore ends, as inserted text is not searched again.
    for (QTextCursor achado = m_edicao->document()->find(texto, 0, opcoes); !achado.isNull();
         achado = m_edicao->document()->find(texto, achado, opcoes)) {
        achado.insertText(novo); // keeps the format of the replaced text
        ++substituidos;
    }
    edicao.endEditBlock();
    return substituidos;
}

void TfrmEditorRTF::Imprime(QPrinter &impressora)
{
    impressora.setDocName(QString());
    m_edicao->document()->print(&impressora);
}

void TfrmEditorRTF::actVisualizaImpressaoExecute()
{
    QPrintPreviewDialog previa(this);
    previa.setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Visualização de Impressão"));
    // The preview asks for its pages through this signal, and may do so more than once while open,
    // so Imprime must be repeatable.
    connect(&previa, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *impressora) { Imprime(*impressora); });
    previa.exec();
}

// Runs on each text change and from Prepara. Salvar needs both a text that is not blank and
// PodeSalvar.
void TfrmEditorRTF::atualizaAcoes()
{
    const bool vazio = textoEmBranco();
    m_salva->setEnabled(!vazio && PodeSalvar);
}

// Brings the buttons in line with the format at the caret. setChecked does not emit triggered, so
// this never applies a format back to the text.
void TfrmEditorRTF::mostraFormatacao()
{
    const QTextCharFormat format = m_edicao->currentCharFormat();
    m_negrito->setChecked(format.fontWeight() >= QFont::Bold);
    m_italico->setChecked(format.fontItalic());
    m_sublinhado->setChecked(format.fontUnderline());
    m_riscado->setChecked(format.fontStrikeOut());
}

bool TfrmEditorRTF::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edicao && event->type() == QEvent::KeyPress)
        return teclaDaCompletacao(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

// True when the key was used by the completion and must not reach the text.
bool TfrmEditorRTF::teclaDaCompletacao(QKeyEvent *tecla)
{
    if (m_edicao->isReadOnly() || !m_completacao->isChecked())
        return false;
    // The key has not reached the text yet, so the line and column are those before it takes
    // effect.
    const QTextCursor cursor = m_edicao->textCursor();
    const QString linha = U_OV_RichText::Linha(cursor);
    const int coluna = U_OV_RichText::Coluna(cursor);
    const int key = tecla->key();
    // While the list is shown, Enter, Escape, Up and Down belong to it and are kept from the text.
    if (m_lista->isVisible()) {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            aplicaTermo();
            return true;
        case Qt::Key_Escape:
            m_lista->hide();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int total = m_lista->count();
            // Up is a step of total - 1, which avoids a negative row: with three terms, Up from
            // row 0 gives (0 + 2) % 3 = 2, the last. A visible list has at least one term, so
            // total is not zero.
            const int passo = key == Qt::Key_Down ? 1 : total - 1;
            m_lista->setCurrentRow((m_lista->currentRow() + passo) % total);
            return true;
        }
        // The caret will move only after this returns false, so the word is worked out as it will
        // be then: if "ale" stands before the caret, the terms are looked up for "al".
        case Qt::Key_Left: {
            QString antes = U_OV_RichText::PalavraAntesDoCursor(linha, coluna);
            antes.chop(1);
            CompletaTermos::SetPalavraDigitada(antes);
            preencheLista(false);
            return false;
        }
        case Qt::Key_Right:
            // Here the word gains the character the caret is about to pass: "ale" before an "l"
            // becomes "alel". At the end of the line mid() adds nothing.
            CompletaTermos::SetPalavraDigitada(U_OV_RichText::PalavraAntesDoCursor(linha, coluna) + linha.mid(coluna, 1));
            preencheLista(false);
            return false;
        default:
            break;
        }
    } else if (key == Qt::Key_F4) {
        CompletaTermos::SetPalavraDigitada(U_OV_RichText::PalavraAntesDoCursor(linha, coluna));
        preencheLista(false);
        return true;
    }
    // Backspace carries a control character as its text, so it is recognised by its key before the
    // next test would turn it away.
    const bool apaga = key == Qt::Key_Backspace;
    const QString texto = tecla->text();
    // Keys without printable text, such as the arrows, Home or Tab, pass on to the editor without
    // a new lookup.
    if (!apaga && (texto.isEmpty() || texto.at(0).unicode() < 0x20))
        return false;
    if (m_completa.Digitado(linha, coluna, apaga ? QString() : texto))
        preencheLista(true);
    else
        m_lista->hide();
    // Typed characters and Backspace still go to the editor; the lookup only watches them.
    return false;
}

void TfrmEditorRTF::preencheLista(bool sobeSeFaltarEspaco)
{
    const QStringList aceitos = m_completa.Aceitos();
    m_lista->clear();
    if (aceitos.isEmpty()) {
        m_lista->hide();
        return;
    }
    m_lista->addItems(aceitos);
    // Allows 13 pixels a term and 4 more: five terms give 69.
    const int altura = int(aceitos.size()) * 13 + 4;
    const QRect caret = m_edicao->cursorRect();
    int topo = caret.bottom() + 18 - caret.height();
    // When the list would pass the bottom of the editor, it moves up by its height less 3. With a
    // top of 117, a height of 69 and an editor of 150, 186 is too much and the top becomes 51. The
    // max below keeps it from going above the editor.
    if (sobeSeFaltarEspaco && topo + altura > m_edicao->height())
        topo -= altura - 3;
    m_lista->setGeometry(caret.left() + 12, std::max(topo, 0), 249, altura);
    // Selecting the first term lets Enter accept it at once and gives Up and Down a row to start
    // from.
    m_lista->setCurrentRow(0);
    m_lista->show();
}

// The typed word, with the rest of its line, gives way to the chosen term,
// written in the term font; the user's clipboard is not touched.
void TfrmEditorRTF::aplicaTermo()
{
    const QListWidgetItem *escolhido = m_lista->currentItem();
    m_lista->hide();
    if (!escolhido)
        return;
    QTextCursor cursor = m_edicao->textCursor();
    const QString linha = U_OV_RichText::Linha(cursor);
    const int inicio = U_OV_RichText::ColunaInicialDaPalavraDigitada(linha, U_OV_RichText::Coluna(cursor));
    const int tamanho = int(U_OV_RichText::PalavraNoCursor(linha, U_OV_RichText::Coluna(cursor)).size());
    // Columns count from the start of the paragraph, so the block's position is added. A block at
    // 40 with the word at column 6 and length 3 selects 46 to 49, and insertText replaces that
    // selection.
    cursor.setPosition(cursor.block().position() + inicio);
    cursor.setPosition(cursor.position() + tamanho, QTextCursor::KeepAnchor);
    cursor.insertText(escolhido->text(), m_fonteTermo);
    m_edicao->setTextCursor(cursor);
}

void TfrmEditorRTF::tbRTFZoomOutClick()
{
    // A return counts only for a text that was savable and open to editing; otherwise the button
    // just closes the window.
    m_retornou = Savable && Editable && !m_edicao->isReadOnly();
    // Must be set before close(), since closeEvent reads it to let the window go without a
    // question.
    m_fechandoPorRetorno = true;
    close();
}

void TfrmEditorRTF::closeEvent(QCloseEvent *event)
{
    if (!m_edicao->document()->isModified() || m_fechandoPorRetorno) {
        event->accept();
        return;
    }
    if (Independente) {
        const int resposta = m_mensagens.MessageDlg(QStringLiteral("Deseja salvar o arquivo corrente?"),
                                                    MessageService::DlgType::Confirmation,
                                                    MessageService::mbYes | MessageService::mbNo
                                                        | MessageService::mbCancel);
        if (resposta == MessageService::mrYes)
            actArquivoSalvaExecute();
        if (resposta == MessageService::mrNo)
            event->accept();
        else
            event->ignore();
        return;
    }
    // A window that is not Independente offers no save here, only a warning that the changes will
    // be lost. Any answer but Yes keeps it open with the text intact.
    const int resposta = m_mensagens.MessageDlg(
        QStringLiteral("Se você fechar o editor agora as alteraçãoes do registro corrente não serão salvas. "
                       "Deseja fechar o editor assim mesmo?"),
        MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo);
    if (resposta == MessageService::mrYes)
        event->accept();
    else
        event->ignore();
}
