/*
 * Runs the import and the removal of the KTV Digital hymnal from a dialog with an options tab and
 * a log tab. The constructor fills m_ctx with callbacks, through which ImportacaoKTV and
 * DesinstalacaoKTV write to the log, the status bar and the progress bar. Both run inside the
 * click handler, so the callbacks process events to keep the window painted, and ocupado() blocks
 * the main buttons meanwhile. Importing closes the dialog, whereas removing leaves it open and
 * reads the shared flags again.
 */
#include "music/formImportacaoKTVNovo.h"

#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "core/startup/QuorvelleVersion.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
using O = OpcoesImportacaoKTV;
} // namespace

// m_flags has to stay declared before m_ctx in the class, because members are initialised in
// declaration order and m_ctx is built from m_flags. The four empty braces are the callbacks
// assigned in the body.
TfrmImportacaoKTVNovo::TfrmImportacaoKTVNovo(const Dados &dados, QWidget *parent)
    : QDialog(parent),
      m_dados(dados),
      m_flags(dados.caminhoIniRemoto, ProgramFolder(dados.pastaPrograma)),
      m_ctx{dados.db, dados.mensagens, m_flags, dados.pastaImportacao, {}, {}, {}, {}}
{
    setObjectName(QStringLiteral("frmImportacaoKTVNovo"));
    setWindowTitle(QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Importação do KTV Digital"));
    // The callbacks look up the widgets through this when they are called, not now. The widgets
    // are created further down, so nothing may invoke a callback before the constructor has
    // finished.
    m_ctx.aoRegistrar = [this](const QString &linha) { registra(linha); };
    m_ctx.aoMudarStatus = [this](const QString &texto) {
        m_status->showMessage(texto);
        QApplication::processEvents();
    };
    m_ctx.aoProgredir = [this](int feitos, int total) {
        // A maximum of 0 would turn the bar into a busy indicator, so a total of 0 is shown as 0
        // of 1. The maximum is set before the value because QProgressBar ignores a value outside
        // its range.
        m_progresso->setMaximum(qMax(total, 1));
        m_progresso->setValue(feitos);
        QApplication::processEvents();
    };
    m_ctx.aoMostrarLog = [this] { m_paginas->setCurrentIndex(1); };

    auto *layout = new QVBoxLayout(this);
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("pgctrlKTV"));
    m_paginas->addTab(criaOpcoes(), QStringLiteral("Opções"));
    m_paginas->addTab(criaLog(), QStringLiteral("Log de importação"));
    layout->addWidget(m_paginas);
    m_progresso = new QProgressBar(this);
    m_progresso->setObjectName(QStringLiteral("pbProgresso"));
    m_progresso->setValue(0);
    layout->addWidget(m_progresso);
    auto *botoes = new QHBoxLayout;
    auto *ajuda = new QPushButton(QStringLiteral("Help"), this);
    ajuda->setObjectName(QStringLiteral("btnHelp"));
    connect(ajuda, &QPushButton::clicked, this, &TfrmImportacaoKTVNovo::btnHelpClick);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TfrmImportacaoKTVNovo::btnHelpClick);
    m_sair = new QPushButton(QStringLiteral("&Sair"), this);
    m_sair->setObjectName(QStringLiteral("btnSair"));
    connect(m_sair, &QPushButton::clicked, this, &QDialog::reject);
    m_importar = new QPushButton(QStringLiteral("&Importar"), this);
    m_importar->setObjectName(QStringLiteral("btnImportar"));
    m_importar->setDefault(true);
    connect(m_importar, &QPushButton::clicked, this, &TfrmImportacaoKTVNovo::btnImportarClick);
    botoes->addWidget(ajuda);
    botoes->addStretch();
    botoes->addWidget(m_sair);
    botoes->addWidget(m_importar);
    layout->addLayout(botoes);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("stbrKTV"));
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);
    // Can only come after criaOpcoes(), which sets the two box pointers used here.
    mostraOpcoes();
    resize(640, 520);
}

TfrmImportacaoKTVNovo::~TfrmImportacaoKTVNovo() = default;

// The box is created without a parent and gets one when criaOpcoes() adds it to the group's
// layout. It starts checked.
QCheckBox *TfrmImportacaoKTVNovo::caixa(const char *nome, const QString &texto)
{
    auto *c = new QCheckBox(texto);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(true);
    return c;
}

QWidget *TfrmImportacaoKTVNovo::criaOpcoes()
{
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    auto *grupo = new QGroupBox(QStringLiteral(" Importar os arquivos "), pagina);
    grupo->setObjectName(QStringLiteral("grpbxImportarArquivos"));
    auto *caixas = new QVBoxLayout(grupo);
    // Each row ties a box's object name and caption to the option it controls. The pointer to
    // member lets leOpcoes() copy every box in one loop, so a new option needs only a new row
    // here. The order counts, as two rows are picked by position after the loop.
    const std::tuple<const char *, const char *, bool O::*> lista[] = {
        {"chkCongPartPDF", "KTV Congregacional - Partituras no formato Adobe Acrobat (.pdf)", &O::congPartPDF},
        {"chkLetras", "KTV Letras - Arquivos Rich Text Format (.rtf)", &O::letras},
        {"chkCongMIDI", "KTV Congregacional - Arquivos MIDI (.mid)", &O::congMIDI},
        {"chkFacilPartPDF", "KTV Facilitado - Partituras no formato Adobe Acrobat (.pdf)", &O::facilPartPDF},
        {"chkFacilMIDI", "KTV Facilitado - Arquivos MIDI (.mid)", &O::facilMIDI},
        {"chkCifrado", "KTV Cifrado - Partituras no formato Adobe Acrobat (.pdf)", &O::cifrado},
        {"chkPPT", "KTV Letras - Arquivos do Power Point para projeção (.ppt)", &O::ppt},
        {"chkNotasHist", "KTV Notas Históricas", &O::notasHist},
        {"chkLetrasCifradas", "KTV Letras Cifradas - Arquivos Rich Text Format (.rtf)", &O::letrasCifradas},
        {"chkInfoHinos", "KTV - Informações sobre os hinos", &O::infoHinos},
        {"chkLeituras", "KTV - Leituras bíblicas", &O::leituras}};
    for (const auto &[nome, texto, opcao] : lista) {
        // The captions are narrow literals with accented letters, so they are decoded as UTF-8;
        // the object names are plain ASCII.
        QCheckBox *c = caixa(nome, QString::fromUtf8(texto));
        caixas->addWidget(c);
        m_caixas.append({opcao, c});
    }
    // Positions 9 and 10 are the chkInfoHinos and chkLeituras rows. Inserting or removing a row
    // above them means changing these indexes, or mostraOpcoes() would drive the wrong boxes.
    m_chkInfoHinos = m_caixas.at(9).second;
    m_chkLeituras = m_caixas.at(10).second;
    layout->addWidget(grupo);
    layout->addWidget(criaModos(pagina));
    m_desinstala = new QPushButton(QStringLiteral("&Desinstala KTV Digital"), pagina);
    m_desinstala->setObjectName(QStringLiteral("btnDesinstala"));
    connect(m_desinstala, &QPushButton::clicked, this, &TfrmImportacaoKTVNovo::btnDesinstalaClick);
    layout->addWidget(m_desinstala, 0, Qt::AlignLeft);
    layout->addStretch();
    return pagina;
}

// " Opções ": what to do with a hymn or reading the hymnal already has, and
// "Apenas um hino" with its number. Shown: the message of a hymn whose files
// found no song tells the user to bring it again with this box.
QWidget *TfrmImportacaoKTVNovo::criaModos(QWidget *pagina)
{
    auto *grupo = new QGroupBox(QStringLiteral(" Opções "), pagina);
    grupo->setObjectName(QStringLiteral("grpbxOpcoes"));
    auto *layout = new QHBoxLayout(grupo);
    auto *modos = new QGroupBox(QStringLiteral(" Ao encontrar o hino/leitura "), grupo);
    modos->setObjectName(QStringLiteral("rdgrpModo"));
    auto *radios = new QVBoxLayout(modos);
    m_modos = new QButtonGroup(this);
    const std::pair<const char *, O::Modo> lista[] = {{"Não importar", O::Modo::NaoImportar},
                                                      {"Substituir as informações existentes", O::Modo::Substituir},
                                                      {"Decidir dependendo do hino/leitura", O::Modo::Decidir}};
    for (const auto &[texto, modo] : lista) {
        auto *radio = new QRadioButton(QString::fromUtf8(texto), modos);
        radio->setChecked(modo == O::Modo::Substituir);
        // The enum value serves as the button id, so leOpcoes() can cast checkedId() straight back
        // to a Modo. Substituir starts checked and the group is exclusive, so an id is available
        // even if the user chooses nothing.
        m_modos->addButton(radio, int(modo));
        radios->addWidget(radio);
    }
    layout->addWidget(modos);
    auto *um = new QVBoxLayout;
    m_apenasUm = new QCheckBox(QStringLiteral("Apenas um hino "), grupo);
    m_apenasUm->setObjectName(QStringLiteral("chkApenasUmHino"));
    m_numero = new QLineEdit(grupo);
    m_numero->setObjectName(QStringLiteral("mskedtNumHino"));
    // The mask limits the field to three digits, and the initial text fills all three positions.
    m_numero->setInputMask(QStringLiteral("999"));
    m_numero->setText(QStringLiteral("000"));
    m_numero->setMaximumWidth(60);
    connect(m_numero, &QLineEdit::editingFinished, this, [this] {
        QString numero = m_numero->displayText();
        numero.replace(QLatin1Char(' '), QLatin1Char('0')).replace(QLatin1Char('_'), QLatin1Char('0'));
        m_numero->setText(numero);
    });
    um->addWidget(m_apenasUm);
    um->addWidget(m_numero);
    um->addStretch();
    layout->addLayout(um);
    layout->addStretch();
    return grupo;
}

QWidget *TfrmImportacaoKTVNovo::criaLog()
{
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    auto *barra = new QToolBar(pagina);
    // copy() takes only the selection, hence selectAll() first; the log remains selected
    // afterwards. m_log is created below, but the lambda reads it only when the action is
    // triggered.
    QAction *copiar = barra->addAction(QStringLiteral("Copiar"), this, [this] {
        m_log->selectAll();
        m_log->copy();
    });
    copiar->setObjectName(QStringLiteral("tlbtnCopiar"));
    copiar->setToolTip(QStringLiteral("Copia o conteúdo do log de importação para a área de transferência"));
    QAction *imprimir = barra->addAction(QStringLiteral("Imprimir"), this, &TfrmImportacaoKTVNovo::imprime);
    imprimir->setObjectName(QStringLiteral("tlbtnImprimir"));
    imprimir->setToolTip(QStringLiteral("Imprime o conteúdo do log de importação "));
    layout->addWidget(barra);
    m_log = new QTextEdit(pagina);
    m_log->setObjectName(QStringLiteral("rchedtLogImportacao"));
    m_log->setReadOnly(true);
    layout->addWidget(m_log);
    return pagina;
}

// Reads the flags again at each show, since they may have changed since the dialog was built. This
// also resets any choice made in those two boxes.
void TfrmImportacaoKTVNovo::showEvent(QShowEvent *event)
{
    mostraOpcoes();
    QDialog::showEvent(event);
}

// The hymns' and readings' boxes say whether those steps still have to run.
void TfrmImportacaoKTVNovo::mostraOpcoes()
{
    // A flag still false leaves its box checked and disabled, so that step cannot be left out.
    // Once the flag is true the box is unchecked but enabled, and the user may ask for the step
    // again.
    const bool hinos = m_flags.Read(SharedKeys::ImportouInfoMusicasKTV);
    const bool leituras = m_flags.Read(SharedKeys::ImportouLeiturasKTV);
    m_chkInfoHinos->setChecked(!hinos);
    m_chkInfoHinos->setEnabled(hinos);
    m_chkLeituras->setChecked(!leituras);
    m_chkLeituras->setEnabled(leituras);
}

// Copies the widgets into m_opcoes, which is what Importa() receives; later changes to the boxes
// do not reach a run already started.
void TfrmImportacaoKTVNovo::leOpcoes()
{
    for (const auto &[opcao, c] : std::as_const(m_caixas))
        m_opcoes.*opcao = c->isChecked();
    m_opcoes.modo = O::Modo(m_modos->checkedId());
    m_opcoes.apenasUm = m_apenasUm->isChecked();
    // displayText() keeps the blank positions of the mask, which text() would drop. Each blank
    // becomes a zero in its place, so "1 2" is read as "102" and the number keeps its three
    // digits.
    m_opcoes.numero = m_numero->displayText().replace(QLatin1Char(' '), QLatin1Char('0'));
}

// The callbacks process events during a run, so an enabled button could start a second run inside
// the first. Override cursors are stacked, so each call with true needs one matching call with
// false.
void TfrmImportacaoKTVNovo::ocupado(bool sim)
{
    m_importar->setEnabled(!sim);
    m_sair->setEnabled(!sim);
    m_desinstala->setEnabled(!sim);
    if (sim)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TfrmImportacaoKTVNovo::registra(const QString &linha)
{
    m_log->append(linha);
    // Keeps the newest line in view; it is painted the next time events are processed.
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
}

QString TfrmImportacaoKTVNovo::Log() const
{
    return m_log->toPlainText();
}

// Options are read before the confirmation. Declining it closes the dialog as rejected and leaves
// m_codHinario unchanged, which is -9999 if no import has run.
void TfrmImportacaoKTVNovo::btnImportarClick()
{
    leOpcoes();
    ImportacaoKTV importacao(m_ctx, m_dados.abreFonte, m_dados.pastas);
    if (!importacao.Confirma()) {
        reject();
        return;
    }
    m_paginas->setCurrentIndex(1);
    ocupado(true);
    importacao.Importa(m_dados.pastaOrigem, m_opcoes);
    ocupado(false);
    // The code is taken from the import object before it goes out of scope. The dialog is accepted
    // after every run, so the opener has to look at CodHinarioKTV() to learn how far it got.
    m_codHinario = importacao.CodHinarioKTV();
    accept();
}

void TfrmImportacaoKTVNovo::btnDesinstalaClick()
{
    DesinstalacaoKTV desinstalacao(m_ctx);
    m_paginas->setCurrentIndex(1);
    ocupado(true);
    desinstalacao.Desinstala();
    ocupado(false);
    // The removal can change the shared flags, so the two boxes that depend on them are refreshed
    // while the dialog stays open.
    mostraOpcoes();
}

void TfrmImportacaoKTVNovo::btnHelpClick()
{
    // OpenDocument() returns an error text, and an empty one means there is nothing to show. The
    // help page is looked up relative to the program folder.
    const QString erro = m_dados.processos.OpenDocument(QDir(m_dados.pastaPrograma).filePath(QStringLiteral("Help/ImportacaoKTVDIGITAL.htm")));
    if (!erro.isEmpty())
        m_dados.mensagens.ShowMessage(erro);
}

void TfrmImportacaoKTVNovo::imprime()
{
    QPrinter impressora;
    impressora.setDocName(QStringLiteral("--------- Erros de importação do KTV Digital ---------"));
    QPrintDialog dialogo(&impressora, this);
    // The print dialog writes the user's choices into impressora, so printing comes after it;
    // cancelling prints nothing.
    if (dialogo.exec() == QDialog::Accepted)
        m_log->print(&impressora);
}
