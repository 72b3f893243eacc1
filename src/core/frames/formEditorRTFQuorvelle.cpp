/*
 * Runs the rich-text editor dialog: formatting, files, find, printing and completion of liturgy
 * terms. Actions are created first and then looked up by object name when the menus and toolbars
 * are built. Prepara turns fields such as Editable and PodeSalvar into read-only state, caption
 * and enabled commands, so they must be set before it is called. Edits go to m_edicao, whose
 * signals bring mostraFormatacao and atualizaAcoes back to refresh the controls. Saving passes
 * through salvaEm, which clears the document's modified flag, and closeEvent reads that flag to
 * decide whether to ask.
 */
#include "core/frames/formEditorRTFQuorvelle.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/formPrintPreview.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/richtext/PaginaEditor.h"
#include "core/richtext/TermosLiturgia.h"
#include "core/richtext/U_OV_RichText.h"
#include "core/services/MessageService.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QStringList kTamanhos = {"6",  "8",  "9",  "10", "11", "12", "14", "16", "18",
                               "20", "22", "24", "26", "28", "36", "48", "72"};
const QStringList kZooms = {"50%", "75%", "100%", "120%", "150%", "200%", "500%"};

// nome holds UTF-8 bytes and has to be read with fromUtf8; fromLatin1 would garble accented names
// such as "Água".
struct CorNomeada
{
    const char *nome;
    QColor cor;
};

// Black must stay first, since mostraFormatacao falls back to index 0 for a colour that is not
// listed.
const CorNomeada kCores[] = {
    {"Preto", Qt::black},          {"Marrom", QColor(128, 0, 0)},        {"Verde", QColor(0, 128, 0)},
    {"Oliva", QColor(128, 128, 0)}, {"Azul-marinho", QColor(0, 0, 128)}, {"Roxo", QColor(128, 0, 128)},
    {"Azul-petróleo", QColor(0, 128, 128)}, {"Cinza", QColor(128, 128, 128)}, {"Prata", QColor(192, 192, 192)},
    {"Vermelho", Qt::red},         {"Verde-limão", Qt::green},           {"Amarelo", Qt::yellow},
    {"Azul", Qt::blue},            {"Fúcsia", Qt::magenta},              {"Água", Qt::cyan},
    {"Branco", Qt::white},
};

QIcon amostra(const QColor &cor)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(cor);
    return QIcon(pixmap);
}

} // namespace

TfrmEditorRTF::TfrmEditorRTF(MessageService &mensagens, const QString &tituloAplicacao, QWidget *parent)
    : QDialog(parent), m_mensagens(mensagens), m_titulo(tituloAplicacao), m_edicao(new EdicaoRTF)
{
    // The whole screen, also where no window manager maximises the window.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        resize(tela->availableSize());
    setWindowState(Qt::WindowMaximized);
    m_edicao->setObjectName(QStringLiteral("rchedtEdicao"));
    m_edicao->setAccessibleName(QStringLiteral("Texto"));  // for screen readers: the editor's one text
    m_edicao->document()->setDocumentMargin(6);
    // The actions must exist before criaBarras and criaMenus, which fetch them by name. The bars
    // and the status panels in turn must be ready before the closing call of mostraFormatacao,
    // which writes to the boxes and panels.
    criaAcoes();
    auto *arquivo = new QToolBar(this);
    auto *formato = new QToolBar(this);
    auto *paragrafo = new QToolBar(this);
    criaBarras(arquivo, formato, paragrafo);
    criaMenus();
    criaStatus();

    m_caixa = new QWidget(this);
    m_caixa->setObjectName(QStringLiteral("scrlbxEditor"));
    m_caixa->setAutoFillBackground(true);
    m_caixa->setBackgroundRole(QPalette::Dark);
    // The page is placed in m_caixa by hand, not by a layout, so the resize events seen by this
    // filter are what keeps it in position.
    m_caixa->installEventFilter(this);
    m_caixa->setMinimumSize(200, 150);
    m_edicao->setParent(m_caixa);
    m_edicao->resize(PaginaEditor::kLarguraPagina, m_edicao->height());
    // recuo passes this width on, so an indent does not depend on the zoom in force.
    m_larguraInicial = m_edicao->width();

    // The term list floats over the text as its child and takes no focus, so keys keep arriving at
    // the text, where the event filter uses them to steer the list.
    m_lista = new QListWidget(m_edicao);
    m_lista->setObjectName(QStringLiteral("cbTiposItemLiturgia"));
    m_lista->setFixedWidth(249);
    m_lista->setFocusPolicy(Qt::NoFocus);
    m_lista->hide();
    connect(m_lista, &QListWidget::itemClicked, this, [this] { aplicaTermo(); });
    m_edicao->installEventFilter(this);
    m_fonteTermo.setFontFamilies({QStringLiteral("Tahoma")});
    m_fonteTermo.setFontPointSize(10);
    m_fonteTermo.setFontWeight(QFont::Bold);
    // The default shows the preview modally, so actVisualizaImpressaoExecute does not return, and
    // its local preview does not end, before the user closes it.
    m_exibePrevia = [](TfrmPrintPreview &previa) { previa.exec(); };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menu);
    layout->addWidget(arquivo);
    layout->addWidget(formato);
    layout->addWidget(paragrafo);
    layout->addWidget(m_caixa, 1);
    layout->addWidget(m_status);
    // Both signals are needed: moving the caret within evenly formatted text changes no format,
    // yet the line, column, alignment and bullet state still have to follow.
    connect(m_edicao, &QTextEdit::currentCharFormatChanged, this, [this] { mostraFormatacao(); });
    connect(m_edicao, &QTextEdit::cursorPositionChanged, this, [this] { mostraFormatacao(); });
    connect(m_edicao, &QTextEdit::textChanged, this, [this] { atualizaAcoes(); });
    connect(m_edicao, &QTextEdit::selectionChanged, this, [this] { atualizaAcoes(); });
    // These two connections, not atualizaAcoes, keep undo and redo enabled or disabled; criaAcoes
    // starts both disabled because a new document has nothing to undo.
    connect(m_edicao, &QTextEdit::undoAvailable, acao(QStringLiteral("actOrvixEditUndo")), &QAction::setEnabled);
    connect(m_edicao, &QTextEdit::redoAvailable, acao(QStringLiteral("actOrvixEditRedo")), &QAction::setEnabled);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { atualizaAcoes(); });
    m_edicao->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_edicao, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &ponto) { m_popup->popup(m_edicao->mapToGlobal(ponto)); });
    mostraFormatacao();
}

// The dialog becomes the action's parent, which both frees it and lets acao find it by nome; nome
// therefore has to be unique.
QAction *TfrmEditorRTF::novaAcao(const QString &nome, const QString &caption, const QString &hint,
                                 const QKeySequence &key)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(nome);
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    if (!key.isEmpty())
        action->setShortcut(key);
    return action;
}

QAction *TfrmEditorRTF::acao(const QString &nome) const
{
    // Only direct children are searched, so actions owned by child widgets are left out. An
    // unknown name gives null, so the names in criaMenus, criaBarras and atualizaAcoes must match
    // those in criaAcoes letter for letter.
    return findChild<QAction *>(nome, Qt::FindDirectChildrenOnly);
}

// aplica is a plain function pointer, so it can take only lambdas without captures. It writes one
// property into an empty format, and merging that leaves the other properties of the selection
// alone: red italic text made bold stays red and italic.
QAction *TfrmEditorRTF::estilo(const QString &nome, const QString &caption, const QString &hint,
                               const QKeySequence &key, void (*aplica)(QTextCharFormat &, bool))
{
    QAction *action = novaAcao(nome, caption, hint, key);
    action->setCheckable(true);
    // triggered fires on the user's click or shortcut but not on setChecked, so mostraFormatacao
    // can set the check marks without changing the text.
    connect(action, &QAction::triggered, this, [this, aplica](bool on) {
        QTextCharFormat format;
        aplica(format, on);
        aplicaFormato(format);
    });
    return action;
}

void TfrmEditorRTF::criaAcoes()
{
    auto liga = [this](QAction *action, auto &&slot) {
        connect(action, &QAction::triggered, this, std::forward<decltype(slot)>(slot));
        return action;
    };
    liga(novaAcao("actArquivoNovo", "Novo", "Inicia um novo documento"), [this] { actArquivoNovoExecute(); });
    liga(novaAcao("actArquivoAbre", "Abrir...", "Abre o arquivo escolhido"), [this] { actArquivoAbreExecute(); });
    liga(novaAcao("actArquivoSalva", "Salvar", "Salva o documento corrente"), [this] { actArquivoSalvaExecute(); });
    liga(novaAcao("actArquivoSalvarComo", "Salvar Como...", "Salva o arquivo corrente com o caminho/nome escolhido"),
         [this] { actArquivoSalvarComoExecute(); });
    liga(novaAcao("actConfiguraPagina", "Configura Página...", "Configura página para impressão"),
         [this] { configuraPagina(); });
    liga(novaAcao("actImprimir", "Imprimir...", "Imprime o documento corrente"), [this] { imprime(); });
    liga(novaAcao("actVisualizaImpressao", "Visualizar impressão", "Vizualiza impressão do documento corrente"),
         [this] { actVisualizaImpressaoExecute(); });
    liga(novaAcao("actSair", "Sair", "Fecha o editor"), [this] { close(); });
    QAction *desfaz = liga(novaAcao("actOrvixEditUndo", "Desfazer", "Desfaz a última edição"),
                           [this] { m_edicao->undo(); });
    desfaz->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Alt+Z")), QKeySequence(QStringLiteral("Ctrl+Z"))});
    desfaz->setEnabled(false);
    liga(novaAcao("actOrvixEditRedo", "Refazer", "Refaz a última edição", QKeySequence(QStringLiteral("Shift+Ctrl+Z"))),
         [this] { m_edicao->redo(); })
        ->setEnabled(false);
    liga(novaAcao("actOrvixEditCopy", "Copiar", "Copia o conteúdo selecionado para a área de transferência",
                  QKeySequence(QStringLiteral("Ctrl+C"))),
         [this] { m_edicao->copy(); });
    liga(novaAcao("actOrvixEditCut", "Recortar", "Recorta o conteúdo selecionado para a área de transferência",
                  QKeySequence(QStringLiteral("Ctrl+X"))),
         [this] { m_edicao->cut(); });
    liga(novaAcao("actOrvixEditPaste", "Colar", "Cola o conteúdo da área de transferência na posição atual",
                  QKeySequence(QStringLiteral("Ctrl+V"))),
         [this] { m_edicao->paste(); });
    // Selecting all exists as two actions with a shortcut each: this one has Ctrl+T and sits in
    // the toolbar and the context menu, the next has Ctrl+A and sits in the Editar menu.
    liga(novaAcao("actOrvixEditSelectAll", "Seleciona tudo", "Seleciona tudo", QKeySequence(QStringLiteral("Ctrl+T"))),
         [this] { m_edicao->selectAll(); });
    liga(novaAcao("actSelecionaTudoMenu", "Seleciona Tudo", "Seleciona tudo", QKeySequence(QStringLiteral("Ctrl+A"))),
         [this] { m_edicao->selectAll(); });
    liga(novaAcao("actLocaliza", "Localizar...", "Localiza a palavra selecionada", QKeySequence(QStringLiteral("Ctrl+L"))),
         [this] { localiza(); });

    // The menu's "Negrito" (Ctrl+N) and the toolbar button are one toggle.
    m_negrito = estilo("tlbtnNegrito", "Negrito", "Negrito", QKeySequence(QStringLiteral("Ctrl+N")),
                       [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    m_italico = estilo("actItalico", "Italico", "Itálico", QKeySequence(QStringLiteral("Ctrl+I")),
                       [](QTextCharFormat &f, bool on) { f.setFontItalic(on); });
    // Ctrl+S underlines here; actArquivoSalva is created without a shortcut.
    m_sublinhado = estilo("actSublinhado", "Sublinhado", "Sublinhado", QKeySequence(QStringLiteral("Ctrl+S")),
                          [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); });
    m_riscado = estilo("actRiscado", "Riscado", "Riscado", QKeySequence(QStringLiteral("Ctrl+R")),
                       [](QTextCharFormat &f, bool on) { f.setFontStrikeOut(on); });
    m_superescrito = liga(novaAcao("actSuperescrito", "Sobrescrito", "Torna a seleção um texto superescrito"),
                          [this] { posicaoVertical(); });
    m_subescrito = liga(novaAcao("actSobescrito", "Subescrito", "Torna a seleção um texto subescrito"),
                        [this] { posicaoVertical(); });
    for (QAction *posicao : {m_superescrito, m_subescrito}) {
        posicao->setCheckable(true);
        // toggled also fires when mostraFormatacao sets the marks, so the pair stays exclusive
        // then too. Switching one on unchecks the other, whose own signal with false does nothing,
        // so the two do not call each other without end. Both may be off, which means normal text.
        // toggled comes before triggered, so posicaoVertical already sees the settled pair.
        connect(posicao, &QAction::toggled, this, [this, posicao](bool on) {
            QAction *outro = posicao == m_superescrito ? m_subescrito : m_superescrito;
            if (on)
                outro->setChecked(false);
        });
    }

    m_alinhamentos = new QActionGroup(this);
    const struct
    {
        const char *nome, *caption, *hint;
        Qt::Alignment alinhamento;
    } alinhamentos[] = {
        {"actAlinhaEsquerda", "à Esquerda", "Justifica o texto à esquerda", Qt::AlignLeft},
        {"actAlinhaCentro", "ao Centro", "Centraliza o texto", Qt::AlignHCenter},
        {"actAlinhaDireita", "à Direita", "Justifica o texto à direita", Qt::AlignRight},
    };
    for (const auto &a : alinhamentos) {
        QAction *action = novaAcao(a.nome, a.caption, a.hint);
        action->setCheckable(true);
        // The alignment is kept in the action as a number, so that mostraFormatacao can compare it
        // with that of the caret's paragraph.
        action->setData(int(a.alinhamento));
        m_alinhamentos->addAction(action);
        const Qt::Alignment alinhamento = a.alinhamento;
        connect(action, &QAction::triggered, this, [this, alinhamento] { alinha(alinhamento); });
    }
    m_marcadores = liga(novaAcao("actMarcadores", "Marcadores", "Inclui marcadores no parágrafo corrente"),
                        [this](bool on) { marcadores(on); });
    m_marcadores->setCheckable(true);
    liga(novaAcao("actAumentaRecuo", "Aumenta Recuo", "Aumenta recuo do parágrafo"), [this] { recuo(true); });
    liga(novaAcao("actDiminuiRecuo", "Diminui Recuo", "Diminui recuo do parágrafo"), [this] { recuo(false); });
    liga(novaAcao("actFonte", "Fonte...", "Modifica a fonte do texto selecionado"), [this] { fonte(); });

    liga(novaAcao("actIncluiTermo", "Inclui Termo no Banco de Dados",
                  "Inclui o texto selecionado na tabela de termos permitindo a sua utilização na "
                  "complementação dos textos"),
         [this] { actIncluiTermoExecute(); });
    liga(novaAcao("actTermosCadastrados", "Cadastro de Termos", "Abre o cadastro de termos para liturgia"), [this] {
        if (m_abreCadastro)
            m_abreCadastro();
    });

    // The argument is the kind of music handed on to m_insereMusica: 0 for a hymn here, 1 for a
    // song in the next action.
    liga(novaAcao("actLiturgiaNovoHino", "Adiciona Hino...", "Adiciona título do hino e sua letra à ordem de culto"),
         [this] { insereMusica(0); });
    liga(novaAcao("actLiturgiaNovoCantico", "Adiciona Cântico...",
                  "Adiciona título do cântico e sua letra à ordem de culto"),
         [this] { insereMusica(1); });
    liga(novaAcao("actAdiconaLeitura", "Adiciona Leitura Bíblica...", ""), [this] {
        if (m_insereLeitura && Editable)
            m_insereLeitura(*this);
    });

    m_retorna = liga(novaAcao("tbRTFZoomOut", "Retornar", "Retorna texto para objeto chamador"),
                     [this] { tbRTFZoomOutClick(); });
    m_completacao = novaAcao("tbCompString", "Complementação", "Habilita a complementação dos termos da liturgia");
    m_completacao->setCheckable(true);
    m_completacao->setChecked(true);
}

void TfrmEditorRTF::criaMenus()
{
    auto *barra = new QMenuBar(this);
    // An empty name stands for a separator; the others are resolved through acao, so criaAcoes
    // must already have made them.
    auto adiciona = [this](QMenu *menu, std::initializer_list<const char *> nomes) {
        for (const char *nome : nomes) {
            if (*nome)
                menu->addAction(acao(QString::fromLatin1(nome)));
            else
                menu->addSeparator();
        }
    };
    adiciona(barra->addMenu(QStringLiteral("&Arquivo")),
             {"actArquivoNovo", "actArquivoAbre", "actArquivoSalva", "actArquivoSalvarComo", "", "actConfiguraPagina",
              "actImprimir", "", "actSair"});
    adiciona(barra->addMenu(QStringLiteral("&Editar")),
             {"actOrvixEditUndo", "actOrvixEditRedo", "", "actOrvixEditCopy", "actOrvixEditCut", "actOrvixEditPaste", "",
              "actLocaliza", "", "actSelecionaTudoMenu"});
    adiciona(barra->addMenu(QStringLiteral("&Formatar")),
             {"tlbtnNegrito", "actItalico", "actSublinhado", "actRiscado", "", "actFonte"});
    QMenu *paragrafo = barra->addMenu(QStringLiteral("&Parágrafo"));
    adiciona(paragrafo->addMenu(QStringLiteral("Recuar")), {"actDiminuiRecuo", "actAumentaRecuo"});
    adiciona(paragrafo, {"actMarcadores"});
    adiciona(paragrafo->addMenu(QStringLiteral("Alinhamento")),
             {"actAlinhaEsquerda", "actAlinhaCentro", "actAlinhaDireita"});
    m_menu = barra;

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("pumLiturgia"));
    adiciona(m_popup, {"actLiturgiaNovoHino", "actLiturgiaNovoCantico", "actAdiconaLeitura", ""});
    // The separator just added is the last entry only at this moment, so it has to be fetched
    // before the next adiciona. It is kept so that atualizaAcoes can hide it along with the
    // liturgy commands above it.
    m_separadorLiturgia = m_popup->actions().constLast();
    adiciona(m_popup, {"actIncluiTermo", "actTermosCadastrados", "", "actOrvixEditSelectAll", "actOrvixEditCopy",
                       "actOrvixEditCut", "actOrvixEditPaste"});
}

void TfrmEditorRTF::criaBarras(QToolBar *arquivo, QToolBar *formato, QToolBar *paragrafo)
{
    for (const char *nome : {"actSair", "actArquivoNovo", "actArquivoAbre", "actArquivoSalva", "actArquivoSalvarComo",
                             "actConfiguraPagina", "actVisualizaImpressao", "actImprimir", "", "actOrvixEditCopy",
                             "actOrvixEditCut", "actOrvixEditPaste", "actOrvixEditSelectAll", "actOrvixEditUndo",
                             "actOrvixEditRedo", "actLocaliza", "", "tbCompString", "tbRTFZoomOut"}) {
        if (*nome)
            arquivo->addAction(acao(QString::fromLatin1(nome)));
        else
            arquivo->addSeparator();
    }
    formato->addActions({m_negrito, m_italico, m_sublinhado, m_riscado});
    // criaCaixas also creates m_zoom, which goes into the paragraph bar below, so it has to run
    // before that bar is filled.
    criaCaixas(formato);
    paragrafo->addActions(m_alinhamentos->actions());
    paragrafo->addSeparator();
    paragrafo->addActions({m_marcadores, m_subescrito, m_superescrito, acao(QStringLiteral("actDiminuiRecuo")),
                           acao(QStringLiteral("actAumentaRecuo"))});
    paragrafo->addSeparator();
    paragrafo->addWidget(m_zoom);
}

void TfrmEditorRTF::criaCaixas(QToolBar *formato)
{
    m_cor = new QComboBox(this);
    m_cor->setObjectName(QStringLiteral("clbxFontColor"));
    m_cor->setToolTip(QStringLiteral("Cor da fonte"));
    for (const CorNomeada &cor : kCores)
        m_cor->addItem(amostra(cor.cor), QString::fromUtf8(cor.nome), cor.cor);
    // activated is sent only for a choice made by the user, so setCurrentIndex in mostraFormatacao
    // does not come back here. The focus then returns to the text, where typing goes on in the new
    // colour.
    connect(m_cor, &QComboBox::activated, this, [this](int indice) {
        QTextCharFormat formato;
        formato.setForeground(m_cor->itemData(indice).value<QColor>());
        aplicaFormato(formato);
        m_edicao->setFocus();
    });
    m_fonte = new QFontComboBox(this);
    m_fonte->setObjectName(QStringLiteral("FontName"));
    m_fonte->setToolTip(QStringLiteral("Fonte"));
    connect(m_fonte, &QFontComboBox::textActivated, this, [this](const QString &nome) {
        if (!m_fonte->isEnabled())
            return;
        QTextCharFormat formato;
        formato.setFontFamilies({nome});
        aplicaFormato(formato);
        m_edicao->setFocus();
    });
    m_tamanho = new QComboBox(this);
    m_tamanho->setObjectName(QStringLiteral("cbFontSizes"));
    m_tamanho->setToolTip(QStringLiteral("Tamanho da fonte"));
    m_tamanho->setEditable(true);
    m_tamanho->addItems(kTamanhos);
    m_tamanho->setCurrentText(QStringLiteral("8"));
    connect(m_tamanho, &QComboBox::textActivated, this, [this](const QString &texto) {
        bool numero = false;
        const int tamanho = texto.trimmed().toInt(&numero);
        // Texts such as "abc" or "12,5" leave numero false, and numbers out of range are refused
        // in the same way: 0 and 1639 put the caret's size back in the box, while 1638 is applied.
        if (!numero || tamanho < 1 || tamanho > 1638) {
            mostraFormatacao(); // a size that is not a number leaves the text as it is
            return;
        }
        QTextCharFormat formato;
        formato.setFontPointSize(tamanho);
        aplicaFormato(formato);
    });
    formato->addWidget(m_cor);
    formato->addWidget(m_fonte);
    formato->addWidget(m_tamanho);

    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cbZoom"));
    m_zoom->setToolTip(QStringLiteral("Zoom"));
    m_zoom->setEditable(true);
    m_zoom->addItems(kZooms);
    m_zoom->setCurrentText(QStringLiteral("100%"));
    // This signal also fires for each typed character, so typing "150" passes through 1, 15 and
    // 150. It fires for a text set by code as well, which is how actVisualizaImpressaoExecute gets
    // its 100% applied.
    connect(m_zoom, &QComboBox::currentTextChanged, this, [this] { aplicaZoom(); });
}

void TfrmEditorRTF::criaStatus()
{
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("stbrFont"));
    m_status->setSizeGripEnabled(false);
    // mostraFormatacao relies on these positions: 0 names the kind of text, 1 and 2 the font and
    // size, 3 to 6 the four styles, 7 the vertical position and 8 the caret's line and column.
    for (int i = 0; i < 9; ++i) {
        auto *painel = new QLabel(this);
        painel->setMinimumWidth(i == 0 || i == 8 ? 150 : 80);
        m_paineis.append(painel);
        m_status->addWidget(painel);
    }
    m_paineis[0]->setText(QStringLiteral("Texto formatado (rtf)"));
}

QString TfrmEditorRTF::Painel(int indice) const
{
    // value gives null for an index out of range, so a wrong index returns an empty text instead
    // of reading past the list.
    return m_paineis.value(indice) ? m_paineis.value(indice)->text() : QString();
}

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
    for (QAction *action : {m_negrito, m_italico, m_sublinhado, m_riscado, m_superescrito, m_subescrito, m_marcadores})
        action->setEnabled(Editable);
    for (QAction *action : m_alinhamentos->actions())
        action->setEnabled(Editable);
    for (QWidget *caixa : std::initializer_list<QWidget *>{m_cor, m_fonte, m_tamanho})
        caixa->setEnabled(Editable);
    acao(QStringLiteral("actArquivoNovo"))->setEnabled(PodeSalvar);
    acao(QStringLiteral("actArquivoAbre"))->setEnabled(!ArquivoImportado && !TextoVemDeFrame);
    // With PodeSalvar the box starts empty, so a text to be edited has to be loaded after Prepara,
    // for instance through Abre; without it, what was loaded before stays.
    if (PodeSalvar)
        m_edicao->clear();
    // Loading and clearing can leave the document marked as modified; without this reset
    // closeEvent would ask about a text the user has not touched.
    m_edicao->document()->setModified(false);
    atualizaAcoes();
    mostraFormatacao();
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
    if (!lido.Ok())
        m_mensagens.MessageDlg(lido.message, MessageService::DlgType::Warning, MessageService::mbOK);
    // Savable is set first because salvo ends in atualizaAcoes, which reads it for Salvar Como.
    Savable = true;
    salvo(caminho);
    return true;
}

bool TfrmEditorRTF::actArquivoNovoExecute()
{
    if (!m_edicao->document()->isEmpty()) {
        const int resposta = m_mensagens.MessageDlg(
            QStringLiteral("Deseja salvar o arquivo corrente?"), MessageService::DlgType::Confirmation,
            MessageService::mbYes | MessageService::mbNo | MessageService::mbCancel);
        // An answer other than yes or no, such as closing the question, counts as cancel and keeps
        // the text.
        if (resposta != MessageService::mrYes && resposta != MessageService::mrNo)
            return false;
        if (resposta == MessageService::mrYes && !actArquivoSalvaExecute())
            return false; // the text that was to be kept stays
    }
    m_edicao->clear();
    m_edicao->document()->setModified(false);
    ArquivoAberto = false;
    CaminhoArquivo.clear();
    Savable = true;
    setWindowTitle(m_titulo);
    atualizaAcoes();
    return true;
}

bool TfrmEditorRTF::actArquivoAbreExecute()
{
    if (!textoEmBranco()) {
        const int resposta = m_mensagens.MessageDlg(QStringLiteral("Deseja salvar o arquivo atual?"),
                                                    MessageService::DlgType::Confirmation,
                                                    MessageService::mbYes | MessageService::mbNo);
        if (resposta == MessageService::mrYes && !actArquivoSalvaExecute())
            return false;
    }
    const QString caminho = m_mensagens.OpenFileName(
        m_titulo + QStringLiteral(" - Abertura de arquivo de texto"), PastaInicial,
        QStringLiteral("Texto formatado (*.rtf);;Texto (*.txt);;Todos os arquivos (*)"));
    // A cancelled file dialog gives an empty path, so the current text stays even after No to
    // saving it.
    return !caminho.isEmpty() && Abre(caminho);
}

QString TfrmEditorRTF::caminhoProposto() const
{
    // The first paragraph becomes the name: a text that begins with "Culto de Natal" proposes
    // "Culto de Natal.rtf" in PastaInicial, or the bare name when no folder is set.
    QString nome = m_edicao->document()->firstBlock().text().trimmed() + QStringLiteral(".rtf");
    return PastaInicial.isEmpty() ? nome : PastaInicial + u'/' + nome;
}

bool TfrmEditorRTF::textoEmBranco() const
{
    // An image stands in the document as an object replacement character, so a text holding only a
    // picture is not blank, while one of spaces and line ends alone is.
    return m_edicao->document()->toPlainText().trimmed().isEmpty()
        && m_edicao->document()->toRawText().indexOf(QChar::ObjectReplacementCharacter) < 0;
}

bool TfrmEditorRTF::actArquivoSalvaExecute()
{
    if (ArquivoAberto)
        return salvaEm(CaminhoArquivo);
    const QString caminho = m_mensagens.SaveFileName(m_titulo + QStringLiteral(" - Salvamento de texto em arquivo"),
                                                     caminhoProposto(), QStringLiteral("Texto formatado (*.rtf)"));
    // salvo runs only after a write that worked, so a failed or cancelled save leaves the document
    // without a current file and the next save asks for a name again.
    if (caminho.isEmpty() || !salvaEm(caminho))
        return false;
    salvo(caminho);
    return true;
}

bool TfrmEditorRTF::actArquivoSalvarComoExecute()
{
    const QString titulo = m_titulo + QStringLiteral(" - Salvamento de texto em arquivo");
    QString caminho = CaminhoArquivo.isEmpty() ? caminhoProposto() : CaminhoArquivo;
    // The loop lets the user choose again: answering No to replacing a file returns to the dialog
    // with the refused path as its proposal. It ends with an empty path, a failed write or a
    // finished save.
    for (;;) {
        caminho = m_mensagens.SaveFileNameSemConfirmacao(titulo, caminho, QStringLiteral("Texto formatado (*.rtf)"));
        if (caminho.isEmpty())
            return false;
        if (QFileInfo::exists(caminho)
            && m_mensagens.MessageDlg(QStringLiteral("Deseja substituir o arquivo existente?"),
                                      MessageService::DlgType::Confirmation,
                                      MessageService::mbYes | MessageService::mbNo)
                   != MessageService::mrYes)
            continue;
        if (!salvaEm(caminho))
            return false;
        salvo(caminho);
        return true;
    }
}

void TfrmEditorRTF::salvo(const QString &caminho)
{
    ArquivoAberto = true;
    CaminhoArquivo = caminho;
    setWindowTitle(m_titulo + QStringLiteral(" - ") + QFileInfo(caminho).fileName());
    atualizaAcoes();
}

bool TfrmEditorRTF::salvaEm(const QString &caminho)
{
    AtomicFileWriter arquivo(caminho);
    // Both Write and Commit must succeed before the modified flag is cleared; after a failure a
    // changed text still counts as modified, and closeEvent goes on asking about it.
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
        // Starting one character after the selection's start skips the match just found but still
        // reaches one that overlaps it: in "ananas" with the first "ana" selected, the search from
        // 1 finds the "ana" at 2. With nothing selected the search begins at the start of the
        // text, not at the caret.
        inicio.setPosition(atual.hasSelection() ? atual.selectionStart() + 1 : 0);
    } else {
        opcoes |= QTextDocument::FindBackward;
        if (atual.hasSelection())
            inicio.setPosition(atual.selectionStart()); // a backward find takes matches that begin before it
        else
            inicio.movePosition(QTextCursor::End);
    }
    // The search stops at the end it runs towards and does not wrap round; when nothing is found
    // the current selection stays as it is.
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
    if (texto.isEmpty() || m_edicao->isReadOnly())
        return 0;
    QTextDocument::FindFlags opcoes;
    if (diferenciaMaiusculas)
        opcoes |= QTextDocument::FindCaseSensitively;
    QTextCursor edicao(m_edicao->document());
    // The edit block spans all the replacements, though they are made through other cursors of the
    // same document, so a single undo takes them all back.
    edicao.beginEditBlock();
    int substituidos = 0;
    for (QTextCursor achado = m_edicao->document()->find(texto, 0, opcoes); !achado.isNull();
         achado = m_edicao->document()->find(texto, achado, opcoes)) {
        // After insertText the cursor stands behind the new text and the next search goes on from
        // there. Replacing "a" with "aa" in "aba" therefore gives "aabaa" after 2 replacements,
        // and inserted text is not matched again.
        achado.insertText(novo); // keeps the format of the replaced text
        ++substituidos;
    }
    edicao.endEditBlock();
    return substituidos;
}

// The find dialog: downwards and match case preset, whole words not offered.
void TfrmEditorRTF::localiza()
{
    // Created on the heap and shown without blocking, so the text can be edited between two
    // searches; closing the dialog frees it.
    auto *dialogo = new QDialog(this);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowTitle(QStringLiteral("Localizar"));
    auto *texto = new QLineEdit(m_edicao->textCursor().selectedText(), dialogo);
    auto *acima = new QRadioButton(QStringLiteral("Para &cima"), dialogo);
    auto *abaixo = new QRadioButton(QStringLiteral("Para &baixo"), dialogo);
    abaixo->setChecked(true);
    auto *maiusculas = new QCheckBox(QStringLiteral("&Diferenciar maiúsculas e minúsculas"), dialogo);
    maiusculas->setChecked(true);
    auto *inteira = new QCheckBox(QStringLiteral("Somente palavras &inteiras"), dialogo);
    inteira->setEnabled(false);
    auto *botoes = new QDialogButtonBox(dialogo);
    QPushButton *proxima = botoes->addButton(QStringLiteral("&Localizar próxima"), QDialogButtonBox::AcceptRole);
    botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    proxima->setDefault(true);
    auto *grade = new QGridLayout(dialogo);
    grade->addWidget(new QLabel(QStringLiteral("Locali&zar:"), dialogo), 0, 0);
    grade->addWidget(texto, 0, 1, 1, 2);
    grade->addWidget(acima, 1, 1);
    grade->addWidget(abaixo, 1, 2);
    grade->addWidget(maiusculas, 2, 0, 1, 3);
    grade->addWidget(inteira, 3, 0, 1, 3);
    grade->addWidget(botoes, 4, 0, 1, 3);
    connect(botoes, &QDialogButtonBox::rejected, dialogo, &QDialog::close);
    connect(proxima, &QPushButton::clicked, this, [this, texto, abaixo, maiusculas] {
        if (!texto->text().isEmpty())
            Localiza(texto->text(), abaixo->isChecked(), maiusculas->isChecked());
    });
    dialogo->show();
}

void TfrmEditorRTF::Imprime(QPrinter &impressora)
{
    impressora.setDocName(QString());
    m_edicao->document()->print(&impressora);
}

void TfrmEditorRTF::imprime()
{
    QPrintDialog dialogo(&m_impressora, this);
    if (dialogo.exec() == QDialog::Accepted)
        Imprime(m_impressora);
}

void TfrmEditorRTF::configuraPagina()
{
    // The settings are written into m_impressora, which imprime and the preview also use, so they
    // hold for as long as the editor exists.
    QPageSetupDialog dialogo(&m_impressora, this);
    dialogo.exec();
}

void TfrmEditorRTF::actVisualizaImpressaoExecute()
{
    m_zoom->setCurrentText(QStringLiteral("100%"));
    TfrmPrintPreview previa(m_impressora, *m_edicao->document(), m_mensagens, this);
    m_exibePrevia(previa);
}

void TfrmEditorRTF::atualizaAcoes()
{
    const bool vazio = textoEmBranco();
    const bool selecao = m_edicao->textCursor().hasSelection();
    const QMimeData *area = QGuiApplication::clipboard()->mimeData();
    acao(QStringLiteral("actArquivoSalva"))->setEnabled(!vazio && PodeSalvar);
    // Saving under another name needs a file already open, some text and Savable; an imported text
    // that cannot be edited is left out.
    acao(QStringLiteral("actArquivoSalvarComo"))
        ->setEnabled(ArquivoAberto && !vazio && Savable && !(ArquivoImportado && !Editable));
    acao(QStringLiteral("actConfiguraPagina"))->setEnabled(!vazio);
    acao(QStringLiteral("actImprimir"))->setEnabled(!vazio);
    acao(QStringLiteral("actOrvixEditCopy"))->setEnabled(selecao);
    acao(QStringLiteral("actOrvixEditCut"))->setEnabled(selecao && !m_edicao->isReadOnly());
    acao(QStringLiteral("actOrvixEditPaste"))
        ->setEnabled(area && !area->formats().isEmpty() && !m_edicao->isReadOnly());
    acao(QStringLiteral("actIncluiTermo"))->setEnabled(selecao && m_termos);
    acao(QStringLiteral("actTermosCadastrados"))->setEnabled(m_abreCadastro != nullptr);
    // The hymns, songs and readings come from the music register: without it
    // (a text that is no order of service) the commands are not offered.
    for (const char *nome : {"actLiturgiaNovoHino", "actLiturgiaNovoCantico"}) {
        acao(QString::fromLatin1(nome))->setVisible(m_insereMusica != nullptr);
        acao(QString::fromLatin1(nome))->setEnabled(Editable);
    }
    acao(QStringLiteral("actAdiconaLeitura"))->setVisible(m_insereLeitura != nullptr);
    acao(QStringLiteral("actAdiconaLeitura"))->setEnabled(Editable);
    if (m_separadorLiturgia)
        m_separadorLiturgia->setVisible(m_insereMusica || m_insereLeitura);
}

void TfrmEditorRTF::SetInsercoesNaLiturgia(InsereMusica insereMusica, InsereLeitura insereLeitura)
{
    // Both functions are stored before atualizaAcoes runs, because it shows or hides the commands
    // by whether they are set; passing an empty function withdraws its command again.
    m_insereMusica = std::move(insereMusica);
    m_insereLeitura = std::move(insereLeitura);
    atualizaAcoes();
}

void TfrmEditorRTF::insereMusica(int tipoMusica)
{
    if (m_insereMusica && Editable)
        m_insereMusica(*this, tipoMusica);
}

// The boxes, buttons and status panels show the attributes at the caret.
void TfrmEditorRTF::mostraFormatacao()
{
    const QTextCursor cursor = m_edicao->textCursor();
    const QTextCharFormat format = m_edicao->currentCharFormat();
    // A format without its own family or size takes that of the document's default font, so the
    // boxes do not go blank; fontPointSize gives 0 when no size is set. The size is shown as a
    // whole number, so 10.5 appears as 11.
    const QString nome = format.fontFamilies().toStringList().value(0, m_edicao->document()->defaultFont().family());
    const int tamanho = int(std::lround(format.fontPointSize() > 0 ? format.fontPointSize()
                                                                   : m_edicao->document()->defaultFont().pointSizeF()));
    {
        const QSignalBlocker b1(m_fonte), b2(m_tamanho), b3(m_cor);
        m_fonte->setCurrentFont(QFont(nome));
        m_tamanho->setCurrentText(QString::number(tamanho));
        // Text with no colour of its own counts as black. For a colour outside kCores findData
        // gives -1, which max turns into 0, again black.
        const QColor cor = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
        m_cor->setCurrentIndex(std::max(m_cor->findData(cor), 0));
    }
    // Panels 1 to 7 are emptied first because a style panel is written only when its style is on.
    for (int i = 1; i <= 7; ++i)
        m_paineis[i]->clear();
    m_paineis[1]->setText(QStringLiteral("Fonte: ") + nome);
    m_paineis[2]->setText(QStringLiteral("Tamanho: ") + QString::number(tamanho));
    const struct
    {
        QAction *acao;
        bool ligado;
        const char *nome;
    } estilos[] = {
        {m_negrito, format.fontWeight() >= QFont::Bold, "Negrito"},
        {m_italico, format.fontItalic(), "Itálico"},
        {m_sublinhado, format.fontUnderline(), "Sublinhado"},
        {m_riscado, format.fontStrikeOut(), "Riscado"},
    };
    // Style i goes to panel 3 + i: with bold and underline on, panels 3 and 5 are filled while 4
    // and 6 stay empty.
    for (int i = 0; i < 4; ++i) {
        estilos[i].acao->setChecked(estilos[i].ligado);
        if (estilos[i].ligado)
            m_paineis[3 + i]->setText(QString::fromUtf8(estilos[i].nome));
    }
    const auto posicao = format.verticalAlignment();
    m_superescrito->setChecked(posicao == QTextCharFormat::AlignSuperScript);
    m_subescrito->setChecked(posicao == QTextCharFormat::AlignSubScript);
    if (posicao == QTextCharFormat::AlignSuperScript)
        m_paineis[7]->setText(QStringLiteral("Sobrescrito"));
    else if (posicao == QTextCharFormat::AlignSubScript)
        m_paineis[7]->setText(QStringLiteral("Subescrito"));
    m_marcadores->setChecked(cursor.currentList() != nullptr);
    const Qt::Alignment horizontal = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    for (QAction *action : m_alinhamentos->actions())
        action->setChecked(Qt::Alignment(action->data().toInt()) == (horizontal ? horizontal : Qt::AlignLeft));
    // blockNumber counts paragraphs, not wrapped lines, and both numbers start at 0, so the caret
    // at the very beginning shows "Linha: 0 Coluna: 0".
    m_paineis[8]->setText(QStringLiteral("Linha: %1 Coluna: %2").arg(cursor.blockNumber()).arg(cursor.positionInBlock()));
}

void TfrmEditorRTF::aplicaFormato(const QTextCharFormat &formato)
{
    // Read-only stops the user's typing but not changes made by code, so the formatting methods
    // have to test it themselves before they touch the text.
    if (m_edicao->isReadOnly())
        return;
    // Merging changes only the properties present in formato and leaves the rest as they are; with
    // nothing selected it sets the format of the characters typed next.
    m_edicao->mergeCurrentCharFormat(formato);
    mostraFormatacao();
}

// Super- and subscript go to the selection, or to the word at the caret.
void TfrmEditorRTF::aplicaNaPalavraOuSelecao(const QTextCharFormat &formato)
{
    if (m_edicao->isReadOnly())
        return;
    // This cursor is a copy, so widening it to the word does not select the word on screen.
    // Merging into the current format as well makes the characters typed next follow the same
    // position.
    QTextCursor cursor = m_edicao->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(formato);
    m_edicao->mergeCurrentCharFormat(formato);
    mostraFormatacao();
}

void TfrmEditorRTF::posicaoVertical()
{
    // Both buttons are read, not just the one clicked, since switching one on has already switched
    // the other off. AlignNormal has to be written out: merging an empty format would leave the
    // old super- or subscript in place.
    QTextCharFormat formato;
    if (m_superescrito->isChecked())
        formato.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (m_subescrito->isChecked())
        formato.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else
        formato.setVerticalAlignment(QTextCharFormat::AlignNormal);
    aplicaNaPalavraOuSelecao(formato);
}

void TfrmEditorRTF::alinha(Qt::Alignment alinhamento)
{
    if (m_edicao->isReadOnly())
        return;
    m_edicao->setAlignment(alinhamento);
}

void TfrmEditorRTF::marcadores(bool ligados)
{
    if (m_edicao->isReadOnly())
        return;
    QTextCursor cursor = m_edicao->textCursor();
    cursor.beginEditBlock();
    if (ligados) {
        cursor.createList(QTextListFormat::ListDisc);
    } else if (QTextList *lista = cursor.currentList()) {
        // QTextList::remove carries the list's indent over to the paragraph, so the indent is set
        // back to 0 to return the text to the margin. The block format is read after the removal,
        // so that it holds the state remove left.
        lista->remove(cursor.block());
        QTextBlockFormat formato = cursor.blockFormat();
        formato.setIndent(0);
        cursor.setBlockFormat(formato);
    }
    cursor.endEditBlock();
}

void TfrmEditorRTF::recuo(bool aumenta)
{
    if (m_edicao->isReadOnly())
        return;
    QTextCursor cursor = m_edicao->textCursor();
    QTextBlockFormat formato = cursor.blockFormat();
    // textIndent moves only the first line of the paragraph, unlike the block indent that
    // marcadores resets. It is rounded to a whole number before PaginaEditor works out the next
    // step, and only an increase takes the font size into account.
    const int atual = int(std::lround(formato.textIndent()));
    const int tamanho = m_tamanho->currentText().toInt();
    formato.setTextIndent(aumenta ? PaginaEditor::RecuoAumentado(atual, m_larguraInicial, tamanho)
                                  : PaginaEditor::RecuoDiminuido(atual));
    cursor.setBlockFormat(formato);
}

// The font dialog: to the selection, or with nothing selected to the whole text.
void TfrmEditorRTF::fonte()
{
    bool ok = false;
    const QFont escolhida = QFontDialog::getFont(&ok, m_edicao->currentCharFormat().font(), this,
                                                 QStringLiteral("Fonte"));
    if (!ok || m_edicao->isReadOnly())
        return;
    QTextCharFormat formato;
    formato.setFont(escolhida, QTextCharFormat::FontPropertiesSpecifiedOnly);
    QTextCursor cursor = m_edicao->textCursor();
    if (!cursor.hasSelection()) {
        // Only the copied cursor selects the whole text, so the user's caret stays where it is.
        // aplicaFormato below then gives the same font to the text typed next, or to the selection
        // when there was one.
        cursor.select(QTextCursor::Document);
        cursor.mergeCharFormat(formato);
    }
    aplicaFormato(formato);
}

// A zoom that is not a number from 1 to 500 leaves the page as it was.
void TfrmEditorRTF::aplicaZoom()
{
    // The list is hidden because its place was worked out for the page at the earlier zoom.
    m_lista->hide();
    const std::optional<int> percentual = PaginaEditor::Percentual(m_zoom->currentText());
    if (!percentual)
        return;
    // Stored because a resize lays the page out again later, when the zoom box may hold a text
    // that is no percentage.
    m_percentual = *percentual;
    posicionaPagina();
}

void TfrmEditorRTF::posicionaPagina()
{
    m_edicao->setGeometry(PaginaEditor::Geometria(m_percentual, m_caixa->size()));
}

void TfrmEditorRTF::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The layout gives m_caixa its real size only when the window is shown, so the page is placed
    // here and not in the constructor.
    aplicaZoom();
    m_edicao->setFocus();
}

void TfrmEditorRTF::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && m_ajuda) {
        m_ajuda();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmEditorRTF::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_caixa && event->type() == QEvent::Resize)
        posicionaPagina();
    // Keys come through here before QTextEdit handles them, which is why teclaDaCompletacao sees
    // the line and column as they were before the key.
    if (watched == m_edicao && event->type() == QEvent::KeyPress)
        return teclaDaCompletacao(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

// True when the key was used by the completion and must not reach the text.
bool TfrmEditorRTF::teclaDaCompletacao(QKeyEvent *tecla)
{
    if (m_edicao->isReadOnly() || !m_completacao->isChecked())
        return false;
    const QTextCursor cursor = m_edicao->textCursor();
    const QString linha = U_OV_RichText::Linha(cursor);
    const int coluna = U_OV_RichText::Coluna(cursor);
    const int key = tecla->key();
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
            // Going up adds total - 1 instead of subtracting 1, so the remainder does not turn
            // negative: with 5 terms, up from row 0 gives (0 + 4) % 5 = 4, the last, and down from
            // row 4 gives 5 % 5 = 0. preencheLista shows the list only when it has items, so total
            // is not 0 here.
            const int passo = key == Qt::Key_Down ? 1 : total - 1;
            m_lista->setCurrentRow((m_lista->currentRow() + passo) % total);
            return true;
        }
        case Qt::Key_Left: {
            // The arrow has not moved the caret yet, so the word is worked out as it will be after
            // the move: one character fewer for left, one more for right. Returning false lets the
            // text box then move the caret.
            QString antes = U_OV_RichText::PalavraAntesDoCursor(linha, coluna);
            antes.chop(1);
            CompletaTermos::SetPalavraDigitada(antes);
            preencheLista(false);
            return false;
        }
        case Qt::Key_Right:
            CompletaTermos::SetPalavraDigitada(U_OV_RichText::PalavraAntesDoCursor(linha, coluna) + linha.mid(coluna, 1));
            preencheLista(false);
            return false;
        default:
            break;
        }
    } else if (key == Qt::Key_F4) {
        // F4 offers the terms for the word before the caret without waiting for another letter;
        // true keeps the key from the text box.
        CompletaTermos::SetPalavraDigitada(U_OV_RichText::PalavraAntesDoCursor(linha, coluna));
        preencheLista(false);
        return true;
    }
    const bool apaga = key == Qt::Key_Backspace;
    const QString texto = tecla->text();
    // Keys without text, such as Shift or the arrows, and control characters below 0x20, such as
    // Return, leave here without touching the list. Backspace also carries a control character, so
    // it has to be let through by its key code.
    if (!apaga && (texto.isEmpty() || texto.at(0).unicode() < 0x20))
        return false;
    // An empty text tells Digitado that a character is being erased. Its answer decides only
    // whether the list is offered; the key still goes on to the text box in both cases.
    if (m_completa.Digitado(linha, coluna, apaga ? QString() : texto))
        preencheLista(true);
    else
        m_lista->hide();
    return false;
}

void TfrmEditorRTF::preencheLista(bool sobeSeFaltarEspaco)
{
    if (m_termos)
        m_completa.SetTermos(m_termos->Nomes());
    const QStringList aceitos = m_completa.Aceitos();
    m_lista->clear();
    if (aceitos.isEmpty()) {
        m_lista->hide();
        return;
    }
    m_lista->addItems(aceitos);
    // Each term is given 13 pixels, with 4 more for the whole list: three terms give 3 * 13 + 4 =
    // 43.
    const int altura = int(aceitos.size()) * 13 + 4;
    const QRect caret = m_edicao->cursorRect();
    int topo = caret.bottom() + 18 - caret.height();
    // Example: a caret 16 high with its bottom at 115 gives topo = 115 + 18 - 16 = 117. A list 43
    // high would reach 160; in a box 150 high it moves up by 40, to 77. The max below keeps it
    // from starting above the box.
    if (sobeSeFaltarEspaco && topo + altura > m_edicao->height())
        topo -= altura - 3;
    m_lista->setGeometry(caret.left() + 12, std::max(topo, 0), 249, altura);
    // Selecting row 0 lets Enter take the first term at once and gives the arrow keys a valid row
    // to count from.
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
    // The cursor goes to the start of the word and is then stretched over it with KeepAnchor, so
    // insertText replaces it in one step. In a paragraph that begins at position 40, a word at
    // column 7 with 4 letters selects 47 to 51.
    cursor.setPosition(cursor.block().position() + inicio);
    cursor.setPosition(cursor.position() + tamanho, QTextCursor::KeepAnchor);
    cursor.insertText(escolhido->text(), m_fonteTermo);
    // insertText leaves this copy of the cursor behind the term; setting it moves the visible
    // caret there.
    m_edicao->setTextCursor(cursor);
}

void TfrmEditorRTF::SetTermosLiturgia(TermosLiturgia *termos, std::function<void()> abreCadastro)
{
    m_termos = termos;
    m_abreCadastro = std::move(abreCadastro);
    atualizaAcoes();
}

void TfrmEditorRTF::actIncluiTermoExecute()
{
    const QString selecionado = m_edicao->textCursor().selectedText();
    if (m_termos && !selecionado.isEmpty())
        m_termos->IncluiDoEditor(selecionado);
}

void TfrmEditorRTF::tbRTFZoomOutClick()
{
    m_retornou = Savable && Editable && !m_edicao->isReadOnly();
    // Must be set before close, which calls closeEvent at once: the flag makes it accept without
    // asking about changes. m_retornou is worked out first and is true only for a text that could
    // be both edited and saved.
    m_fechandoPorRetorno = true;
    close();
}

void TfrmEditorRTF::closeEvent(QCloseEvent *event)
{
    // Prepara and salvaEm clear the modified flag, so a text just prepared or saved closes without
    // a question, as does a return through tbRTFZoomOutClick.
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
    // Nothing is saved on this path, so the window closes only on an explicit Yes; dismissing the
    // question keeps the editor and its text open.
    const int resposta = m_mensagens.MessageDlg(
        QStringLiteral("Se você fechar o editor agora as alteraçãoes do registro corrente não serão salvas. "
                       "Deseja fechar o editor assim mesmo?"),
        MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo);
    if (resposta == MessageService::mrYes)
        event->accept();
    else
        event->ignore();
}
