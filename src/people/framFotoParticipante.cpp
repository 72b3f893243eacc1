/*
 * Shows a person's photo and lets the user replace, remove or open it. The widget reaches the
 * record only through the callbacks in m_registro, and the photo dialog through m_mostra;
 * CriaNaPagina binds them to the participants' dataset and to TfrmTrataFoto. Atualiza redraws the
 * photo and sets the buttons after each dataset signal and each change made here. Only the file's
 * path is stored in the record, not the picture.
 */
#include "people/framFotoParticipante.h"

#include "core/frames/U_OV_Arquivos.h"
#include "core/db/JetDataset.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/DesktopProcessService.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "people/EnquadramentoDeFoto.h"
#include "people/dtmParticipantes.h"
#include "people/formTrataFoto.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

TfraFotoParticipante::TfraFotoParticipante(MessageService &messages, QWidget *parent)
    : QWidget(parent), m_messages(messages), m_bevel(new QFrame(this)), m_imagem(new QLabel(m_bevel)),
      m_inclui(new QToolButton(this)), m_exclui(new QToolButton(this))
{
    setObjectName(QStringLiteral("bvlFoto"));
    m_bevel->setObjectName(QStringLiteral("shpBevelFoto"));
    m_bevel->setFrameShape(QFrame::Box);
    m_imagem->setObjectName(QStringLiteral("imgFoto"));
    // The label stretches its pixmap to its own geometry, so the photo's proportions depend on the
    // rectangle that mostra sets.
    m_imagem->setScaledContents(true);
    m_imagem->setMouseTracking(true);
    m_imagem->installEventFilter(this);
    m_imagem->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_inclui->setObjectName(QStringLiteral("tlbtnFotoInclui"));
    m_inclui->setText(QStringLiteral("Inclui"));
    m_inclui->setToolTip(QStringLiteral("Inclui foto armazenada em arquivo"));
    m_exclui->setObjectName(QStringLiteral("tlbtnFotoExclui"));
    m_exclui->setText(QStringLiteral("Exclui"));
    m_exclui->setToolTip(QStringLiteral("Exclui foto"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_inclui);
    botoes->addWidget(m_exclui);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bevel, 0, Qt::AlignTop | Qt::AlignHCenter);
    layout->addLayout(botoes);
    layout->addStretch();
    connect(m_inclui, &QToolButton::clicked, this, &TfraFotoParticipante::tlbtnFotoIncluiClick);
    connect(m_exclui, &QToolButton::clicked, this, &TfraFotoParticipante::tlbtnFotoExcluiClick);
    // No record is bound yet, so this draws the empty frame; CriaNaPagina calls Atualiza once the
    // callbacks are in place.
    mostra(QString());
}

TfraFotoParticipante::~TfraFotoParticipante() = default;

// The callbacks keep references to dm and settings, so both must outlive the returned widget.
TfraFotoParticipante *TfraFotoParticipante::CriaNaPagina(TdmParticipantes &dm, const TMainSettings &settings,
                                                         QWidget *parent)
{
    MessageService &mensagens = dm.Sessao().Mensagens();
    auto *area = new TfraFotoParticipante(mensagens, parent);
    // The widget owns this service, and SetProcessos receives only a plain pointer to it.
    area->m_processosProprios = std::make_unique<DesktopProcessService>();
    area->SetProcessos(area->m_processosProprios.get());
    const QString campo = QStringLiteral("CaminhoFoto");
    area->SetRegistro({[&dm, campo] {
                           const JetDataset &ds = dm.cdsParticipantes();
                           const bool comFoto = ds.Active() && ds.fieldIndex(campo) >= 0;
                           // A new record in an empty dataset can still be read while it is being
                           // edited; outside an edit, an empty dataset gives no path.
                           return comFoto && (dm.EmEdicao() || !ds.IsEmpty()) ? dm.Texto(campo) : QString();
                       },
                       [&dm, campo](const QString &caminho) { dm.SetCampo(campo, caminho); },
                       [&dm] { return dm.EmEdicao(); }});
    area->SetMostraDialogo([area, &mensagens, &settings](const QString &atual) {
        TfrmTrataFoto::Contexto contexto;
        contexto.messages = &mensagens;
        contexto.processes = area->m_processos;
        contexto.programFolder = settings.PastaDoExecutavel();
        contexto.pastaFotos = settings.PastaFotos();
        contexto.caminhoFoto = atual;
        TfrmTrataFoto dialogo(contexto, area->window());
        dialogo.exec();
        // The dialog returns the path it was given unless a save changed it, so the result of
        // exec() is not needed.
        return dialogo.CaminhoFoto();
    });
    JetDataset &pessoas = dm.cdsParticipantes();
    // With area as the receiver, Qt drops these connections when the widget is destroyed.
    connect(&pessoas, &JetDataset::stateChanged, area, &TfraFotoParticipante::Atualiza);
    connect(&pessoas, &JetDataset::rowsChanged, area, &TfraFotoParticipante::Atualiza);
    area->Atualiza();
    return area;
}

// An unset callback reads as "no photo", and in editando as "not editing", because calling an
// empty std::function would throw.
QString TfraFotoParticipante::caminho() const
{
    return m_registro.caminho ? m_registro.caminho() : QString();
}

bool TfraFotoParticipante::editando() const
{
    return m_registro.editando && m_registro.editando();
}

void TfraFotoParticipante::mostra(const QString &arquivo)
{
    QImageReader leitor(arquivo);
    // Must be set before read(): it applies the orientation stored in the file, so the size given
    // to AreaDaFoto below is that of the upright picture.
    leitor.setAutoTransform(true);
    // An empty path, a missing file and one that cannot be decoded all give a null image, which
    // shows an empty frame without a message.
    const QImage figura = arquivo.isEmpty() || !QFileInfo(arquivo).isFile() ? QImage() : leitor.read();
    const EnquadramentoDeFoto::Area area = EnquadramentoDeFoto::AreaDaFoto(figura.size());
    m_bevel->setFixedSize(area.bevel);
    // Centres the picture in the bevel: a bevel 120 wide around a picture 100 wide puts it at x =
    // 10.
    m_imagem->setGeometry(QRect(QPoint((area.bevel.width() - area.imagem.width()) / 2,
                                       (area.bevel.height() - area.imagem.height()) / 2),
                                area.imagem));
    m_imagem->setPixmap(figura.isNull() ? QPixmap() : QPixmap::fromImage(figura));
    m_imagem->setToolTip(figura.isNull() ? QString() : arquivo);
}

void TfraFotoParticipante::Atualiza()
{
    const QString arquivo = caminho();
    mostra(arquivo);
    // Reads the pixmap that mostra has just set, so the redraw has to come first.
    const bool temFoto = !m_imagem->pixmap().isNull();
    m_inclui->setEnabled(editando());
    m_exclui->setEnabled(editando() && temFoto);
}

void TfraFotoParticipante::tlbtnFotoIncluiClick()
{
    if (!editando() || !m_mostra)
        return;
    const QString novo = m_mostra(caminho());
    // A cancelled dialog returns the same path, and the record is then not written.
    if (novo != caminho() && m_registro.setCaminho)
        m_registro.setCaminho(novo);
    Atualiza();
}

void TfraFotoParticipante::tlbtnFotoExcluiClick()
{
    if (!editando() || caminho().isEmpty())
        return;
    // The path is cleared only after a "Yes"; any other answer leaves the record as it was.
    if (m_messages.MessageDlg(QStringLiteral("Confirma a exclusão da foto incluída?"),
                              MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return;
    // The file stays where it is: another record or a letter may use it.
    if (m_registro.setCaminho)
        m_registro.setCaminho(QString());
    Atualiza();
}

void TfraFotoParticipante::Abrir()
{
    const QString arquivo = caminho();
    // An empty path is not a file either, so a person without a photo stops here.
    if (!m_processos || !QFileInfo(arquivo).isFile())
        return;
    QString erro;
    if (!U_OV_Arquivos::ExecFile(*m_processos, arquivo, erro))
        m_messages.ShowMessage(erro);
}

void TfraFotoParticipante::AbrirCom()
{
    const QString arquivo = caminho();
    if (!m_processos || !QFileInfo(arquivo).isFile())
        return;
    const QString programa = m_messages.OpenFileName(QStringLiteral("Abrir com..."), QStringLiteral("/usr/bin"), QString());
    // An empty name means the chooser was cancelled, and nothing is started or reported.
    if (!programa.isEmpty() && !m_processos->Start(programa, {arquivo}, QFileInfo(arquivo).absolutePath()))
        m_messages.ShowMessage(QStringLiteral("Não foi possível iniciar o programa \"%1\".").arg(programa));
}

bool TfraFotoParticipante::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imagem && event->type() == QEvent::ContextMenu) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Abrir"), this, &TfraFotoParticipante::Abrir);
        menu.addAction(QStringLiteral("Abrir com..."), this, &TfraFotoParticipante::AbrirCom);
        menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        // Marks the event as handled, so the page around the photo does not open a menu of its own
        // for the same click.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
