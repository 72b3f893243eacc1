/*
 * Lets the user pick a hymn or song, previews the lyrics from one of its files and inserts it in
 * one of four forms at the cursor of an order of service. Control runs down a chain: the type and
 * view options fill the list in leLista(), SelecionaMusica() reads the files of a song,
 * SelecionaArquivo() loads one into the preview, and atualizaInsere() decides which forms are
 * offered. Each step discards the results of the previous selection, so a change at one level has
 * to run through the levels below. Insere() then works from the selected song and the preview.
 */
#include "music/formInsereMusicaNaLiturgia.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/helpers/HourglassCursor.h"
#include "core/services/MessageService.h"
#include "music/CaixaDeGrupo.h"
#include "music/LetraParaLiturgia.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Forma = InsercaoNaLiturgia::Forma;

// Each button gets its position as its id, which comes back in idClicked as the type or the view
// option.
QGroupBox *radios(const QString &titulo, const QStringList &itens, QButtonGroup *grupo, QWidget *pai)
{
    auto *caixa = new QGroupBox(titulo, pai);
    auto *layout = new QVBoxLayout(caixa);
    for (int i = 0; i < itens.size(); ++i) {
        auto *botao = new QRadioButton(itens.at(i), caixa);
        grupo->addButton(botao, i);
        layout->addWidget(botao);
    }
    return caixa;
}

} // namespace

// m_ordemDeCulto holds the text of the order of service as it was when the dialog was created; the
// searches for songs already included use this copy. A tipoMusica other than 1 counts as 0, the
// hymns.
TfrmInsereMusicaNaLiturgia::TfrmInsereMusicaNaLiturgia(MusicasDaLiturgia &musicas, const LetraParaLiturgia &letra,
                                                       MessageService &mensagens, const QTextCharFormat &fonte,
                                                       Destino destino, int tipoMusica, const QString &tituloAplicacao,
                                                       QWidget *parent)
    : QDialog(parent), m_musicas(musicas), m_carregador(letra), m_mensagens(mensagens), m_fonte(fonte),
      m_destino(std::move(destino)), m_ordemDeCulto(m_destino.cursor.document()->toPlainText()),
      m_tipo(tipoMusica == 1 ? 1 : 0)
{
    setObjectName(QStringLiteral("frmInsereMusicaNaLiturgia"));
    setWindowTitle(tituloAplicacao + QStringLiteral(" - Inclusão de Hinos/Cânticos na Ordem de Culto"));
    m_tipos = new QButtonGroup(this);
    QGroupBox *tipos = radios(QStringLiteral(" Tipo de música "), {QStringLiteral("Hino"), QStringLiteral("Cântico")},
                              m_tipos, this);
    tipos->setObjectName(QStringLiteral("rdgrpTipoMusica"));
    m_opcoes = new QButtonGroup(this);
    QGroupBox *opcoes = radios(QStringLiteral(" Visualizar "),
                               {QStringLiteral("Todas as músicas cadastradas"), QStringLiteral("Músicas do evento"),
                                QStringLiteral("Músicas do evento não incluídas")},
                               m_opcoes, this);
    opcoes->setObjectName(QStringLiteral("rdgrpVisualizar"));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("dblklbxMusicas"));
    m_grupo = CaixaDeGrupo(QString(), m_lista, this);
    m_grupo->setObjectName(QStringLiteral("gbMusicas"));
    m_arquivos = new QComboBox(this);
    m_arquivos->setObjectName(QStringLiteral("dblcArquivos"));
    m_letra = new TfraRTFQuorvelle(mensagens, tituloAplicacao, this);
    m_letra->setObjectName(QStringLiteral("fraRTFLetraLiturgia"));
    m_letra->SetLegenda(QStringLiteral("Texto"));
    m_letra->rchedtDesc()->setReadOnly(true);

    auto *menu = new QMenu(this);
    // acaoInsere() finds an action by the numeric value of its Forma, so this list has to keep the
    // order of those values.
    const QList<QPair<Forma, QString>> formas = {{Forma::Nome, QStringLiteral("Nome")},
                                                 {Forma::NomeLetra, QStringLiteral("Nome + Letra")},
                                                 {Forma::NomeNumero, QStringLiteral("Nome + Nº Hino")},
                                                 {Forma::NomeNumeroLetra, QStringLiteral("Nome + Nº Hino + Letra")}};
    for (const auto &[forma, texto] : formas) {
        QAction *a = menu->addAction(texto);
        connect(a, &QAction::triggered, this, [this, f = forma] { Insere(f); });
        m_formas << a;
    }
    m_insere = new QToolButton(this);
    m_insere->setObjectName(QStringLiteral("btnInsere"));
    m_insere->setText(QStringLiteral("Insere"));
    m_insere->setMenu(menu);
    // A click opens the menu at once, since the button has no action of its own and a form must be
    // picked.
    m_insere->setPopupMode(QToolButton::InstantPopup);
    m_insere->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("btnCancela"));
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    auto *esquerda = new QVBoxLayout;
    auto *radiosLado = new QHBoxLayout;
    radiosLado->addWidget(tipos);
    radiosLado->addWidget(opcoes, 1);
    esquerda->addLayout(radiosLado);
    esquerda->addWidget(m_grupo, 1);
    esquerda->addWidget(CaixaDeGrupo(QStringLiteral(" Arquivos existentes "), m_arquivos, this));
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 1);
    corpo->addWidget(CaixaDeGrupo(QStringLiteral(" Letra "), m_letra, this), 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_insere);
    botoes->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addLayout(botoes);
    resize(820, 520);

    m_tipos->button(m_tipo)->setChecked(true);
    m_opcoes->button(m_opcao)->setChecked(true);
    leLista();
    // Called directly because the list is not connected yet; it fills the files and the preview
    // and sets the state of "Insere". An empty list passes -1.
    SelecionaMusica(m_lista->count() > 0 ? 0 : -1);
    // Clicks of the radio groups count only once the dialog is set up.
    connect(m_tipos, &QButtonGroup::idClicked, this, [this](int id) { SetTipoMusica(id); });
    connect(m_opcoes, &QButtonGroup::idClicked, this, [this](int id) { SetOpcaoVisualizacaoMusicas(id); });
    connect(m_lista, &QListWidget::currentRowChanged, this, [this](int linha) { SelecionaMusica(linha); });
    connect(m_arquivos, &QComboBox::activated, this, [this](int indice) { SelecionaArquivo(indice); });
}

QAction *TfrmInsereMusicaNaLiturgia::acaoInsere(Forma forma) const
{
    return m_formas.value(int(forma));
}

QString TfrmInsereMusicaNaLiturgia::legendaDoGrupo() const
{
    const QString tipo = hino() ? QStringLiteral("Hinos") : QStringLiteral("Cânticos");
    switch (m_opcao) {
    case 0:
        return QStringLiteral(" %1 cadastrados ").arg(tipo);
    case 1:
        return QStringLiteral(" %1 do evento ").arg(tipo);
    default:
        return QStringLiteral(" %1 do evento não incluídos na ordem de culto ").arg(tipo);
    }
}

// Reads the songs for the current type and view. Each call must be followed by SelecionaMusica(),
// as the files and the preview still belong to the old list when this returns.
void TfrmInsereMusicaNaLiturgia::leLista()
{
    const QChar tipo = hino() ? QLatin1Char('H') : QLatin1Char('C');
    if (m_opcao == 0)
        m_lidas = m_musicas.Todas(tipo);
    else if (m_destino.codEvento <= 0)
        m_lidas.clear();
    else
        m_lidas = m_musicas.DoEvento(m_destino.codEvento, tipo);
    // View 2 starts from the songs of the event and drops those found in the order of service.
    if (m_opcao == 2)
        m_lidas = MusicasDaLiturgia::NaoIncluidas(m_lidas, m_ordemDeCulto);
    // Rebuilding the rows would otherwise emit currentRowChanged and load files for rows about to
    // change. Rows follow m_lidas, so a row number is the index of its song.
    const QSignalBlocker bloqueio(m_lista);
    m_lista->clear();
    for (const MusicasDaLiturgia::Musica &m : m_lidas)
        m_lista->addItem(m.Nome);
    m_grupo->setTitle(legendaDoGrupo());
}

void TfrmInsereMusicaNaLiturgia::SetOpcaoVisualizacaoMusicas(int opcao)
{
    // Out-of-range options go to the nearest end: -1 becomes 0 and 5 becomes 2.
    m_opcao = qBound(0, opcao, 2);
    // Keeps the radio button in step when the option is set in code. setChecked() does not emit
    // idClicked, so this method is not entered again.
    m_opcoes->button(m_opcao)->setChecked(true);
    leLista();
    SelecionaMusica(m_lista->count() > 0 ? 0 : -1);
}

void TfrmInsereMusicaNaLiturgia::SetTipoMusica(int tipo)
{
    m_tipo = tipo == 1 ? 1 : 0;
    m_tipos->button(m_tipo)->setChecked(true);
    leLista();
    SelecionaMusica(m_lista->count() > 0 ? 0 : -1);
}

// The pointer leads into m_lidas and holds until leLista() fills it again; null means no current
// row.
const MusicasDaLiturgia::Musica *TfrmInsereMusicaNaLiturgia::selecionada() const
{
    const int linha = m_lista->currentRow();
    return linha >= 0 && linha < m_lidas.size() ? &m_lidas.at(linha) : nullptr;
}

void TfrmInsereMusicaNaLiturgia::SelecionaMusica(int linha)
{
    {
        // This method also answers currentRowChanged, so without the block a call from code would
        // enter it a second time and read the files twice.
        const QSignalBlocker bloqueio(m_lista);
        m_lista->setCurrentRow(linha);
    }
    m_arquivosLidos.clear();
    // The disk test is passed in as a function, which leaves Arquivos() to apply it to the paths
    // it handles.
    if (const MusicasDaLiturgia::Musica *m = selecionada())
        m_arquivosLidos = m_musicas.Arquivos(m->Codigo, [](const QString &caminho) { return QFileInfo::exists(caminho); });
    m_arquivos->clear();
    for (const MusicasDaLiturgia::Arquivo &a : m_arquivosLidos)
        m_arquivos->addItem(QFileInfo(a.Caminho).completeBaseName());
    SelecionaArquivo(m_arquivosLidos.isEmpty() ? -1 : 0);
}

void TfrmInsereMusicaNaLiturgia::SelecionaArquivo(int indice)
{
    m_arquivos->setCurrentIndex(indice);
    QTextDocument &preview = *m_letra->rchedtDesc()->document();
    // Cleared before the index is checked, so that a song without files does not keep the lyrics
    // of the one before.
    preview.clear();
    if (indice >= 0 && indice < m_arquivosLidos.size())
        m_carregador.Carrega(m_arquivosLidos.at(indice), preview);
    m_letra->rchedtDesc()->moveCursor(QTextCursor::Start);
    // Comes last because it reads the preview to find out whether there are lyrics.
    atualizaInsere();
}

// Lyrics count when the preview has more than blanks, and the number when NumeroDoHino() can read
// it. A numbered hymn without lyrics offers Nome and NomeNumero, with NomeLetra disabled and
// NomeNumeroLetra hidden. A hymn with no readable number still shows NomeNumero, but disabled.
void TfrmInsereMusicaNaLiturgia::atualizaInsere()
{
    const MusicasDaLiturgia::Musica *m = selecionada();
    const bool comLetra = !m_letra->rchedtDesc()->toPlainText().trimmed().isEmpty();
    const bool comNumero = m && InsercaoNaLiturgia::NumeroDoHino(m->NumHino).has_value();
    acaoInsere(Forma::Nome)->setEnabled(m);
    acaoInsere(Forma::NomeLetra)->setEnabled(m && comLetra);
    acaoInsere(Forma::NomeNumero)->setVisible(m && hino());
    acaoInsere(Forma::NomeNumero)->setEnabled(comNumero);
    acaoInsere(Forma::NomeNumeroLetra)->setVisible(m && hino() && comLetra);
    acaoInsere(Forma::NomeNumeroLetra)->setEnabled(comNumero);
    m_insere->setEnabled(m);
}

void TfrmInsereMusicaNaLiturgia::Insere(Forma forma)
{
    const MusicasDaLiturgia::Musica *m = selecionada();
    // The method can be called without the menu, so it applies the menu's own conditions again.
    if (!m || !acaoInsere(forma)->isEnabled() || !acaoInsere(forma)->isVisible())
        return;
    // The question comes before anything is written: an answer other than yes returns with the
    // dialog open and both the event and the text unchanged.
    if (m_destino.arvoreDeEventos && MusicasDaLiturgia::NomeJaIncluido(m->Nome, m_ordemDeCulto)
        && m_mensagens.MessageDlg(QStringLiteral("A música \"%1\" já foi incluída na ordem de culto! Deseja incluí-la "
                                                 "mesmo assim?")
                                      .arg(m->Nome),
                                  MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
               != MessageService::mrYes)
        return;
    // Applies to an event under edit that has a code and does not contain the song yet. The user
    // is told about the addition but not asked.
    if (m_destino.eventoEmEdicao && m_destino.codEvento > 0
        && !m_musicas.MusicaJaEstaNoEvento(m->Codigo, m_destino.codEvento)) {
        m_mensagens.ShowMessage(QStringLiteral("A música escolhida estará sendo incluída no conjunto de músicas que "
                                               "serão executadas no evento selecionado."));
        // Created after the message, so the wait cursor covers the database work and not the time
        // the message is open.
        const HourglassCursor ampulheta;
        // The call stands to the left of ||, so it runs even when m_incluiuMusica is already true,
        // and a later false does not undo an earlier true.
        m_incluiuMusica = m_musicas.InsereMusicaNoEvento(m->Codigo, m_destino.codEvento) || m_incluiuMusica;
    }
    // The song goes in at the cursor given by the caller, with the first line built for the chosen
    // form and the lyrics taken from the preview document.
    InsercaoNaLiturgia::Insere(m_destino.cursor, forma, InsercaoNaLiturgia::PrimeiraLinha(forma, hino(), m->Nome, m->NumHino),
                               *m_letra->rchedtDesc()->document(), m_fonte);
    accept();
}

void TfrmInsereMusicaNaLiturgia::keyPressEvent(QKeyEvent *event)
{
    // F1 is taken only when a help function was set; the remaining keys keep the behaviour of
    // QDialog.
    if (event->key() == Qt::Key_F1 && m_ajuda) {
        m_ajuda();
        return;
    }
    QDialog::keyPressEvent(event);
}
