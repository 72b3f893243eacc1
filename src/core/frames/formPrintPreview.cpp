/*
 * Shows a text document laid out as printed pages, with zoom and grid options, navigation, page
 * setup and printing. constroiPaginas lays the document out for the printer's current page layout
 * and gives the pages to the preview widget. The option boxes write through mudaOpcoes into the
 * preview, whose Mudou signal brings the values back to the boxes and the status bar, so the
 * preview holds the options that count. The printer and the document are held by reference and
 * must outlive the dialog.
 */
#include "core/frames/formPrintPreview.h"

#include "core/frames/PreviaDeImpressao.h"
#include "core/richtext/PaginasDoTexto.h"
#include "core/services/MessageService.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

TfrmPrintPreview::TfrmPrintPreview(QPrinter &impressora, const QTextDocument &texto, MessageService &mensagens,
                                   QWidget *parent)
    : QDialog(parent), m_impressora(impressora), m_texto(texto), m_mensagens(mensagens),
      m_previa(new PreviaDeImpressao), m_exibe([](QDialog &dialogo) { return dialogo.exec(); })
{
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Visualização de Impressão"));
    // The whole screen, also where no window manager maximises the window.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        resize(tela->availableSize());
    setWindowState(Qt::WindowMaximized);
    m_previa->setObjectName(QStringLiteral("Previa"));
    // The menu bar and toolbar are made here as children of the dialog; the findChild calls below
    // depend on that.
    criaMenus();
    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnlPreview"));
    auto *dentro = new QVBoxLayout(painel);
    dentro->setContentsMargins(0, 0, 0, 0);
    dentro->addWidget(m_previa);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("stbrPreview"));
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        auto *rotulo = new QLabel(status);
        rotulo->setMinimumWidth(i == 0 ? 40 : 200);
        status->addWidget(rotulo, i == 2 ? 1 : 0);
        m_paineis << rotulo;
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(findChild<QMenuBar *>());
    layout->addWidget(findChild<QToolBar *>());
    layout->addWidget(criaOpcoes());
    layout->addWidget(painel, 1);
    layout->addWidget(status);

    // Connected only now, because the handlers use the option boxes and status labels, which must
    // exist first.
    connect(m_previa, &PreviaDeImpressao::Mudou, this, [this] {
        mostraOpcoes();
        mostraStatus();
    });
    connect(m_previa, &PreviaDeImpressao::Rolou, this, &TfrmPrintPreview::mostraStatus);
    // The action was checked before its toggled signal was connected, so its starting state has to
    // be passed on by hand.
    m_previa->SetMargens(acao(QStringLiteral("actMargens"))->isChecked());
    constroiPaginas();
    // In page-width mode both the grid and the zoom panels are disabled, since neither of the
    // modes that use them is chosen.
    escolheModo(LayoutDaPrevia::LarguraDaPagina);
    m_previa->setFocus();
}

// Defined here, where PaginasDoTexto is a complete type, as destroying m_paginas requires.
TfrmPrintPreview::~TfrmPrintPreview() = default;

// The action is named and parented to the dialog, which is how acao finds it again later by name.
QAction *TfrmPrintPreview::novaAcao(const QString &nome, const QString &caption, const std::function<void()> &executa)
{
    auto *acao = new QAction(caption, this);
    acao->setObjectName(nome);
    connect(acao, &QAction::triggered, this, executa);
    return acao;
}

QAction *TfrmPrintPreview::acao(const QString &nome) const
{
    return findChild<QAction *>(nome);
}

void TfrmPrintPreview::criaMenus()
{
    auto *menu = new QMenuBar(this);
    QMenu *arquivo = menu->addMenu(QStringLiteral("&Arquivo"));
    QAction *configura = novaAcao(QStringLiteral("actConfigurarPagina"), QStringLiteral("C&onfigurar página..."),
                                  [this] { actConfigurarPaginaExecute(); });
    QAction *imprime = novaAcao(QStringLiteral("actImprimir"), QStringLiteral("&Imprimir..."), [this] { actImprimirExecute(); });
    arquivo->addAction(configura);
    arquivo->addAction(imprime);
    arquivo->addSeparator();
    arquivo->addAction(novaAcao(QStringLiteral("actSair"), QStringLiteral("Sai&r"), [this] { close(); }));

    QMenu *visualizar = menu->addMenu(QStringLiteral("&Visualizar"));
    const struct
    {
        const char *nome, *caption, *botao;
        void (PreviaDeImpressao::*vai)();
        QStyle::StandardPixmap icone;
    } navegacao[] = {
        {"actPrimeira", "Primeira", "Primeira página", &PreviaDeImpressao::Primeira, QStyle::SP_MediaSkipBackward},
        {"actAnterior", "Anterior", "Página anterior", &PreviaDeImpressao::Anterior, QStyle::SP_MediaSeekBackward},
        {"actProxima", "Próxima", "Próxima página", &PreviaDeImpressao::Proxima, QStyle::SP_MediaSeekForward},
        {"actUltima", "Última", "Última página", &PreviaDeImpressao::Ultima, QStyle::SP_MediaSkipForward},
    };
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("tbPreview"));
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    configura->setIconText(QStringLiteral("Configurar página"));
    configura->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    imprime->setIconText(QStringLiteral("Imprimir"));
    imprime->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    barra->addAction(configura);
    barra->addAction(imprime);
    barra->addSeparator();
    for (const auto &item : navegacao) {
        // item.vai is copied into the lambda, as navegacao is gone by the time the action fires.
        QAction *vai = novaAcao(QString::fromLatin1(item.nome), QString::fromUtf8(item.caption),
                                [this, metodo = item.vai] { (m_previa->*metodo)(); });
        // The menu keeps the caption "Primeira", while the toolbar shows the icon text "Primeira
        // página".
        vai->setIconText(QString::fromUtf8(item.botao));
        vai->setIcon(style()->standardIcon(item.icone));
        visualizar->addAction(vai);
        barra->addAction(vai);
    }
    visualizar->addSeparator();
    // Nothing hangs on triggered here; the work is done on toggled, which also fires when code
    // changes the state.
    QAction *margens = novaAcao(QStringLiteral("actMargens"), QStringLiteral("Margens"), [] {});
    margens->setCheckable(true);
    margens->setChecked(true);
    connect(margens, &QAction::toggled, m_previa, &PreviaDeImpressao::SetMargens);
    visualizar->addAction(margens);
}

QSpinBox *TfrmPrintPreview::numero(const QString &nome, int maximo,
                                   const std::function<void(LayoutDaPrevia::Opcoes &, int)> &muda)
{
    auto *caixa = new QSpinBox;
    caixa->setObjectName(nome);
    // The range is set before the connection, so the jump from 0 to 1 does not reach the preview.
    caixa->setRange(1, maximo);
    connect(caixa, &QSpinBox::valueChanged, this,
            [this, muda](int valor) { mudaOpcoes([&](LayoutDaPrevia::Opcoes &opcoes) { muda(opcoes, valor); }); });
    return caixa;
}

QWidget *TfrmPrintPreview::criaOpcoes()
{
    auto *opcoes = new QWidget(this);
    auto *linha = new QHBoxLayout(opcoes);
    m_modo = new QComboBox(opcoes);
    m_modo->setObjectName(QStringLiteral("cbScaleMode"));
    // The item order must match the mode numbers of LayoutDaPrevia, because the box index is used
    // as opcoes.modo and back.
    m_modo->addItems({QStringLiteral("Página Inteira"), QStringLiteral("Largura da página"),
                      QStringLiteral("Usar Escala (Zoom)"), QStringLiteral("Usar Escala Automática"),
                      QStringLiteral("Usar Colunas e Linhas")});
    // activated fires only when the user picks an item, so setCurrentIndex in mostraOpcoes does
    // not start a new mode change.
    connect(m_modo, &QComboBox::activated, this, &TfrmPrintPreview::escolheModo);
    m_colunas = numero(QStringLiteral("seColunas"), 100, [](LayoutDaPrevia::Opcoes &o, int v) { o.colunas = v; });
    m_linhas = numero(QStringLiteral("seLinhas"), 100, [](LayoutDaPrevia::Opcoes &o, int v) { o.linhas = v; });
    m_zoom = numero(QStringLiteral("seZoom"), 500, [](LayoutDaPrevia::Opcoes &o, int v) { o.escala = v; });
    // This goes through mudaOpcoes, so 100 is handed to the preview as its scale and not just
    // shown in the box.
    m_zoom->setValue(100);

    m_grade = new QWidget(opcoes);
    m_grade->setObjectName(QStringLiteral("pnlColunasLinhas"));
    auto *grade = new QHBoxLayout(m_grade);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Colunas: ")));
    grade->addWidget(m_colunas);
    grade->addWidget(new QLabel(QStringLiteral("Linhas: ")));
    grade->addWidget(m_linhas);
    m_escala = new QWidget(opcoes);
    m_escala->setObjectName(QStringLiteral("pnlZoom"));
    auto *escala = new QHBoxLayout(m_escala);
    escala->setContentsMargins(0, 0, 0, 0);
    escala->addWidget(new QLabel(QStringLiteral("Zoom(%): ")));
    escala->addWidget(m_zoom);

    linha->addWidget(new QLabel(QStringLiteral("Modo de visualização: ")));
    linha->addWidget(m_modo);
    linha->addSpacing(16);
    linha->addWidget(m_grade);
    linha->addSpacing(16);
    linha->addWidget(m_escala);
    linha->addStretch(1);
    return opcoes;
}

void TfrmPrintPreview::constroiPaginas()
{
    auto paginas = std::make_unique<PaginasDoTexto>(m_texto, m_impressora.pageLayout());
    // The preview gets the new pages before m_paginas lets the old ones go; the other order would
    // leave it with a pointer to deleted pages.
    m_previa->SetPaginas(paginas.get());
    m_paginas = std::move(paginas);
}

void TfrmPrintPreview::mudaOpcoes(const std::function<void(LayoutDaPrevia::Opcoes &)> &muda)
{
    // Works on a copy and hands it back whole, so one change reaches the preview with the other
    // options intact: setting colunas to 3 leaves linhas, escala and modo alone.
    LayoutDaPrevia::Opcoes opcoes = m_previa->Opcoes();
    muda(opcoes);
    m_previa->SetOpcoes(opcoes);
}

void TfrmPrintPreview::escolheModo(int modo)
{
    mudaOpcoes([modo](LayoutDaPrevia::Opcoes &opcoes) { opcoes.modo = modo; });
    // Read back from the preview, so the panels follow the mode it holds rather than the one asked
    // for.
    const int atual = m_previa->Opcoes().modo;
    m_grade->setEnabled(atual == LayoutDaPrevia::ColunasELinhas);
    m_escala->setEnabled(atual == LayoutDaPrevia::Escala);
}

// The boxes show the preview's options as they are now.
void TfrmPrintPreview::mostraOpcoes()
{
    const LayoutDaPrevia::Opcoes &opcoes = m_previa->Opcoes();
    // Without the blockers, a changed number would go through mudaOpcoes and be written to the
    // preview again while the boxes are half updated.
    const QSignalBlocker b1(m_modo), b2(m_colunas), b3(m_linhas), b4(m_zoom);
    m_modo->setCurrentIndex(opcoes.modo);
    m_colunas->setValue(opcoes.colunas);
    m_linhas->setValue(opcoes.linhas);
    m_zoom->setValue(opcoes.escala);
    QAction *margens = acao(QStringLiteral("actMargens"));
    const QSignalBlocker b5(margens);
    margens->setChecked(m_previa->Margens());
}

// Runs on scrolling as well as on changes, because the last panel depends on the row at the top.
void TfrmPrintPreview::mostraStatus()
{
    const LayoutDaPrevia &layout = m_previa->Layout();
    m_paineis.at(1)->setText(LayoutDaPrevia::TextoPaginas(m_previa->Paginas()));
    m_paineis.at(2)->setText(LayoutDaPrevia::TextoGrade(layout.Colunas(), layout.Linhas(), m_previa->LinhaNoTopo()));
}

QString TfrmPrintPreview::Painel(int indice) const
{
    // value gives null for an index out of range, so at is reached only with a valid one;
    // otherwise the result is an empty string.
    return m_paineis.value(indice) ? m_paineis.at(indice)->text() : QString();
}

void TfrmPrintPreview::actConfigurarPaginaExecute()
{
    QPageSetupDialog dialogo(&m_impressora, this);
    m_exibe(dialogo);
    // Rebuilt whatever the dialog's result, from the page layout the printer has now.
    constroiPaginas();
}

void TfrmPrintPreview::actImprimirExecute()
{
    QPrintDialog dialogo(&m_impressora, this);
    dialogo.setPrintRange(QAbstractPrintDialog::AllPages);
    const int paginas = m_paginas->Paginas();
    // With no pages the range choice is off, and the limits are skipped since 1 to 0 is no range.
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, paginas > 0);
    if (paginas > 0) {
        dialogo.setMinMax(1, paginas);
        dialogo.setFromTo(1, paginas);
    }
    if (m_exibe(dialogo) != QDialog::Accepted)
        return;
    // The paper chosen in the dialog lays the text out again.
    constroiPaginas();
    const bool intervalo = m_impressora.printRange() == QPrinter::PageRange;
    const int primeira = intervalo ? m_impressora.fromPage() : 1;
    // The count is read after the rebuild: if new paper turns 10 pages into 12, printing all
    // covers 1 to 12, whereas a chosen range of 3 to 5 is passed on as it is.
    const int ultima = intervalo ? m_impressora.toPage() : m_paginas->Paginas();
    if (!m_paginas->Imprime(m_impressora, primeira, ultima))
        m_mensagens.ShowMessage(QStringLiteral("Não foi possível imprimir o texto: verifique a impressora escolhida."));
}
