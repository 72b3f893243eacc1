/*
 * Turns a picture file into a photo of the standard size and reports the path of the result.
 * CarregaArquivo fills m_original and clears m_final; then either Copia takes the whole picture,
 * when it fits the standard size, or the mouse moves a frame over it and CopiaRegiao takes the
 * framed part. Both leave their result in m_final, which Salva writes as JPEG before it updates
 * m_ctx.caminhoFoto, the path CaminhoFoto() returns. The standard size lives in the two spin
 * boxes, is read from LocalSettings at construction and is written back by Salva.
 */
#include "people/formTrataFoto.h"

#include "core/frames/U_OV_Arquivos.h"
#include "core/helpers/U_OV_Foto.h"
#include "core/services/MessageService.h"
#include "core/settings/IniFile.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/ProgramFolder.h"
#include "people/EnquadramentoDeFoto.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kFiltroAbre = QStringLiteral(
    "JPEG e BMP (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)");
const QString kFiltroSalva =
    QStringLiteral("JPEG (*.jpg *.jpeg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)");
// Salva requires a width greater than this, so 5 is the narrowest final image it accepts.
constexpr int kLarguraMinimaFinal = 4;

QSpinBox *caixaDeTamanho(QWidget *parent, const char *nome)
{
    auto *caixa = new QSpinBox(parent);
    caixa->setObjectName(QString::fromLatin1(nome));
    // The range also bounds what SetPadrao can show: a stored size of 0 appears as 1, and 800 as
    // 500.
    caixa->setRange(1, 500);
    return caixa;
}

QLineEdit *caixaSomenteLeitura(QWidget *parent, const char *nome)
{
    auto *caixa = new QLineEdit(parent);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setReadOnly(true);
    return caixa;
}

} // namespace

TfrmTrataFoto::TfrmTrataFoto(Contexto contexto, QWidget *parent)
    : QDialog(parent), m_ctx(std::move(contexto)), m_figura(new QLabel), m_quadro(new QFrame(m_figura)),
      m_imagemFinal(new QLabel(this)), m_largura(caixaDeTamanho(this, "spnLargura")),
      m_altura(caixaDeTamanho(this, "spnAltura")), m_larguraOriginal(caixaSomenteLeitura(this, "edtLarguraOriginal")),
      m_alturaOriginal(caixaSomenteLeitura(this, "edtAlturaOriginal")), m_tipo(new QComboBox(this)),
      m_copia(new QPushButton(QStringLiteral("Copia"), this))
{
    setObjectName(QStringLiteral("frmTrataFoto"));
    setWindowTitle(QStringLiteral("Escolha de imagem"));
    m_figura->setObjectName(QStringLiteral("imgOriginal"));
    m_figura->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With tracking on, moves arrive without a pressed button, so the frame follows the bare
    // pointer.
    m_figura->setMouseTracking(true);
    m_figura->installEventFilter(this);
    m_quadro->setObjectName(QStringLiteral("shpQuadro"));
    m_quadro->setFrameShape(QFrame::Box);
    m_quadro->setStyleSheet(QStringLiteral("QFrame#shpQuadro { border: 2px dashed red; background: transparent; }"));
    m_quadro->setMouseTracking(true);
    // The frame is placed with its corner at the pointer and so receives the next mouse events
    // itself; that is why it needs the filter as well as the picture.
    m_quadro->installEventFilter(this);
    m_quadro->hide();
    auto *rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("scrlbxOriginal"));
    // The scroll area takes ownership of m_figura, which was created without a parent. The frame
    // is a child of m_figura, so it scrolls with the picture and its position is in picture
    // coordinates.
    rolagem->setWidget(m_figura);
    rolagem->setMouseTracking(true);
    m_imagemFinal->setObjectName(QStringLiteral("imgFinal"));
    m_imagemFinal->setFrameShape(QFrame::Box);
    m_imagemFinal->setMinimumSize(110, 141);
    m_imagemFinal->setAlignment(Qt::AlignCenter);
    m_tipo->setObjectName(QStringLiteral("cmbTipo"));
    m_tipo->addItems({QStringLiteral("bmp"), QStringLiteral("jpg")});
    m_tipo->setCurrentIndex(-1);
    m_tipo->setEnabled(false);

    auto *padrao = new QGroupBox(QStringLiteral(" Tamanho padrão "), this);
    auto *formPadrao = new QFormLayout(padrao);
    formPadrao->addRow(QStringLiteral("Largura"), m_largura);
    formPadrao->addRow(QStringLiteral("Altura"), m_altura);
    auto *original = new QGroupBox(QStringLiteral(" Original "), this);
    auto *formOriginal = new QFormLayout(original);
    formOriginal->addRow(QStringLiteral("Largura"), m_larguraOriginal);
    formOriginal->addRow(QStringLiteral("Altura"), m_alturaOriginal);
    formOriginal->addRow(QStringLiteral(" Tipo "), m_tipo);
    auto *abre = new QPushButton(QStringLiteral("Abre"), this);
    auto *salva = new QPushButton(QStringLiteral("Salva"), this);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    abre->setObjectName(QStringLiteral("btnAbre"));
    m_copia->setObjectName(QStringLiteral("btnCopia"));
    salva->setObjectName(QStringLiteral("btnSalva"));
    cancela->setObjectName(QStringLiteral("btnCancela"));
    auto *lado = new QVBoxLayout;
    lado->addWidget(padrao);
    lado->addWidget(original);
    lado->addWidget(new QLabel(QStringLiteral("Imagem final"), this));
    lado->addWidget(m_imagemFinal);
    lado->addStretch();
    for (QPushButton *b : {abre, m_copia, salva, cancela})
        lado->addWidget(b);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(rolagem, 1);
    layout->addLayout(lado);
    resize(760, 520);

    connect(abre, &QPushButton::clicked, this, &TfrmTrataFoto::Abre);
    connect(m_copia, &QPushButton::clicked, this, &TfrmTrataFoto::Copia);
    // The dialog closes only when Salva returns true; a failed write or a "No" leaves it open.
    connect(salva, &QPushButton::clicked, this, [this] {
        if (Salva())
            accept();
    });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    // Reads the folder from m_ctx because contexto was moved from in the initializer list.
    const LocalSettings local{ProgramFolder(m_ctx.programFolder)};
    SetPadrao({local.Largura(), local.Altura()});
}

QSize TfrmTrataFoto::Padrao() const
{
    return {m_largura->value(), m_altura->value()};
}

void TfrmTrataFoto::SetPadrao(const QSize &padrao)
{
    m_largura->setValue(padrao.width());
    m_altura->setValue(padrao.height());
    // Before a picture is loaded there is no size to fit the frame to, so the standard size stands
    // in for it.
    m_quadro->resize(EnquadramentoDeFoto::Quadro(padrao, m_original.isNull() ? padrao : m_original.size()));
}

void TfrmTrataFoto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The chooser opens at once, over the dialog.
    if (!m_abriu) {
        // Set before the timer fires, so that hiding and showing the dialog again does not open a
        // second chooser. The zero timer runs Abre from the event loop, after this show event has
        // been handled.
        m_abriu = true;
        QTimer::singleShot(0, this, &TfrmTrataFoto::Abre);
    }
}

bool TfrmTrataFoto::Abre()
{
    // Calling Abre before the dialog is shown also cancels the automatic chooser of showEvent.
    m_abriu = true;
    // The chooser starts at the current photo, or in the photo folder when the person has none.
    const QString inicio = m_ctx.caminhoFoto.isEmpty() ? m_ctx.pastaFotos : m_ctx.caminhoFoto;
    const QString arquivo = m_ctx.messages->OpenFileName(QStringLiteral("Abrir imagem"), inicio, kFiltroAbre);
    return !arquivo.isEmpty() && CarregaArquivo(arquivo);
}

bool TfrmTrataFoto::CarregaArquivo(const QString &arquivo)
{
    const QString extensao = QFileInfo(arquivo).suffix().toLower();
    QImage imagem;
    // An image that is still null covers two cases, another extension and a file that cannot be
    // decoded; both end in the same message and leave m_original as it was.
    if (extensao == QLatin1String("bmp") || extensao == QLatin1String("jpg") || extensao == QLatin1String("jpeg"))
        imagem.load(arquivo);
    if (imagem.isNull()) {
        m_tipo->setCurrentIndex(-1);
        m_ctx.messages->ShowMessage(QStringLiteral("Imagens diferentes de bitmaps e jpegs não poderão ser carregadas!"));
        return false;
    }
    m_original = imagem.convertToFormat(QImage::Format_RGB32);
    m_arquivoOriginal = arquivo;
    // The indexes follow the items added in the constructor: 0 is "bmp", 1 is "jpg", which also
    // stands for "jpeg".
    m_tipo->setCurrentIndex(extensao == QLatin1String("bmp") ? 0 : 1);
    m_larguraOriginal->setText(QString::number(m_original.width()));
    m_alturaOriginal->setText(QString::number(m_original.height()));
    m_figura->setPixmap(QPixmap::fromImage(m_original));
    // The scroll area does not resize its widget by itself, so the label has to take the picture's
    // size for the scroll range to be right.
    m_figura->resize(m_original.size());
    // A final image cut from the previous picture must not be saved under the new one's name.
    m_final = QImage();
    mostraFinal();
    const bool cabe = EnquadramentoDeFoto::Cabe(Padrao(), m_original.size());
    // The whole-picture button and the frame exclude each other: the button shows when the picture
    // fits the standard size, and mostraQuadro shows the frame only when it does not.
    m_copia->setVisible(cabe);
    m_quadro->hide();
    // The size itself is unchanged; the call recomputes the frame for the new m_original.
    SetPadrao(Padrao());
    if (!cabe) {
        m_ctx.messages->ShowMessage(QStringLiteral("Use o mouse para marcar a região que gostaria de copiar e clique "
                                                   "na figura quando a imagem estiver enquadrada."));
        // Puts the pointer over the picture, where its moves bring up the frame.
        QCursor::setPos(m_figura->mapToGlobal(QPoint(10, 10)));
    }
    return true;
}

void TfrmTrataFoto::mostraFinal()
{
    m_imagemFinal->setPixmap(m_final.isNull() ? QPixmap() : QPixmap::fromImage(m_final));
}

void TfrmTrataFoto::CopiaRegiao(const QPoint &canto)
{
    if (m_original.isNull())
        return;
    // The frame size is recomputed from the spin boxes instead of read from the widget, so a size
    // typed after the last mouse move counts.
    const QSize quadro = EnquadramentoDeFoto::Quadro(Padrao(), m_original.size());
    m_final = EnquadramentoDeFoto::Copia(m_original, QRect(canto, quadro), Padrao());
    mostraFinal();
}

void TfrmTrataFoto::Copia()
{
    if (m_original.isNull())
        return;
    m_final = EnquadramentoDeFoto::Copia(m_original, m_original.rect(), Padrao());
    mostraFinal();
}

// posicao is the frame's top left corner in picture coordinates. The size is worked out again at
// each move, so a change in the spin boxes shows at the next one.
void TfrmTrataFoto::mostraQuadro(const QPoint &posicao)
{
    if (m_original.isNull() || EnquadramentoDeFoto::Cabe(Padrao(), m_original.size()))
        return;
    m_quadro->resize(EnquadramentoDeFoto::Quadro(Padrao(), m_original.size()));
    m_quadro->move(posicao);
    // Past the picture's right or bottom edge the frame frames nothing.
    m_quadro->setVisible(posicao.x() < m_original.width() && posicao.y() < m_original.height());
}

bool TfrmTrataFoto::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Moves over the frame come in the frame's own coordinates: with the frame at (100, 50), a
        // move at (5, 3) becomes (105, 53) in the picture.
        mostraQuadro(watched == m_quadro ? m_quadro->mapToParent(mouse->position().toPoint()) : mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_quadro && m_quadro->isVisible()) {
        // The frame's position, not the point of release, is the corner of the copied region.
        CopiaRegiao(m_quadro->pos());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmTrataFoto::salvaComo(const QImage &imagem, const QString &proposto, QString &caminho)
{
    const QString escolhido = m_ctx.messages->SaveFileName(QStringLiteral("Salvar foto"), proposto, kFiltroSalva);
    // Cancelling is not a failure: true with an empty caminho lets Salva go on and close with the
    // photo path unchanged.
    if (escolhido.isEmpty())
        return true;
    if (!U_OV_Foto::SalvaBmpToJpg(imagem, escolhido)) {
        m_ctx.messages->ShowMessage(QStringLiteral("Não foi possível gravar a foto em \"%1\".").arg(escolhido));
        return false;
    }
    // The path handed back has its extension set to ".jpg", so it can differ from the name the
    // user picked.
    caminho = U_OV_Foto::TrocaExtensao(escolhido, QStringLiteral(".jpg"));
    return true;
}

// Saves m_final when there is a usable one, otherwise offers the original. An original that is
// already a JPEG is used where it is, with nothing written, while a BMP goes through salvaComo:
// "foto.bmp" is proposed as "foto.jpg".
bool TfrmTrataFoto::Salva()
{
    const QString extensao = QFileInfo(m_arquivoOriginal).suffix().toLower();
    const bool jpeg = extensao == QLatin1String("jpg") || extensao == QLatin1String("jpeg");
    const QString proposto = jpeg ? m_arquivoOriginal : U_OV_Foto::TrocaExtensao(m_arquivoOriginal, QStringLiteral(".jpg"));
    QString caminho;
    // A photo that could not be written keeps the dialog open, for another name.
    if (!m_final.isNull() && m_final.width() > kLarguraMinimaFinal) {
        if (!salvaComo(m_final, proposto, caminho))
            return false;
    } else {
        if (m_ctx.messages->MessageDlg(
                QStringLiteral("Você não possui imagem final para salvar no padrão de tamanho escolhido! Para saber "
                               "como escolher um tamanho como padrão e ajustar a foto para este tamanho, clique na "
                               "tecla F1. Gostaria de salvar a foto original independente do seu tamanho?"),
                MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
            != MessageService::mrYes)
            return false;
        if (jpeg)
            caminho = m_arquivoOriginal;
        else if (!m_original.isNull() && !salvaComo(m_original, proposto, caminho))
            return false;
    }
    if (!caminho.isEmpty())
        m_ctx.caminhoFoto = caminho;
    // Reached after a cancelled file chooser too, so the chosen size is kept even when no photo
    // was written.
    gravaPadrao();
    return true;
}

void TfrmTrataFoto::gravaPadrao()
{
    LocalSettings local{ProgramFolder(m_ctx.programFolder)};
    try {
        local.WriteLargura(m_largura->value());
        local.WriteAltura(m_altura->value());
    } catch (const IniFileError &) {
        // The photo is saved; the size is only this station's preference.
        m_ctx.messages->ShowMessage(QStringLiteral("Não foi possível gravar o tamanho padrão no arquivo de configuração."));
    }
}

void TfrmTrataFoto::keyPressEvent(QKeyEvent *event)
{
    // Without a process service F1 falls through to the base class like other keys.
    if (event->key() == Qt::Key_F1 && m_ctx.processes) {
        QString erro;
        U_OV_Arquivos::ExecFile(*m_ctx.processes, m_ctx.programFolder + QStringLiteral("Help/TratamentoDeImagens.htm"),
                                erro);
        return;
    }
    QDialog::keyPressEvent(event);
}
