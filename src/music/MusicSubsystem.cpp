/*
 * Registers the music windows with the main window and opens each one modally. Registra stores
 * pointers to the session, settings, navigation and record state, and the other non-static methods
 * dereference them, so it has to run before any menu action or editor reaches this object. Each
 * opening method builds its dialog under an HourglassCursor that lives in an inner block, so the
 * cursor object is gone before the dialog runs. Every dialog then runs through m_executa, the one
 * point where SetExecutor can replace the real exec(). Editors prepared here call back into the
 * same object to insert songs, insert readings or open the term register.
 */
#include "music/MusicSubsystem.h"

#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/helpers/HourglassCursor.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/richtext/TermosLiturgia.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "core/frames/EdicaoRTF.h"
#include "core/services/MessageService.h"
#include "music/LetraParaLiturgia.h"
#include "music/MusicasDaLiturgia.h"
#include "music/RelatMusicasCadastradas.h"
#include "music/TabelaHinariosImp.h"
#include "music/TextoImportado.h"
#include "music/AcoesMusica.h"
#include "music/dtmHinarios.h"
#include "music/formIncluiLeituraBiblicaNaOrdemDeCulto.h"
#include "music/formItensLiturgia.h"

#include <QAction>
#include <QApplication>

MusicSubsystem::MusicSubsystem(AbreAjuda abreAjuda, QObject *parent)
    : Subsystem(parent), m_ajuda(std::move(abreAjuda)), m_executa([](QDialog &dialog) { return dialog.exec(); })
{
    // Passes the member, not the parameter: abreAjuda was moved from in the initializer list and
    // can no longer be relied on.
    m_musicas.SetAjuda(m_ajuda);
}

// Defaulted here rather than in the header because the unique_ptr members point to types the
// header only forward-declares; deleting them needs the complete types included above.
MusicSubsystem::~MusicSubsystem() = default;

void MusicSubsystem::Registra(RegistrationPoints &pontos)
{
    // These are borrowed addresses, so the objects behind pontos must outlive this subsystem.
    m_sessao = &pontos.sessao;
    m_settings = &pontos.settings;
    m_navegacao = &pontos.navegacao;
    m_estado = &pontos.estado;
    m_termos = std::make_unique<TermosLiturgia>(pontos.sessao);
    RecordStateProtocol &estado = pontos.estado;
    // Asks the record state at each call instead of capturing its value now, so the answer follows
    // the user in and out of editing. It holds a reference to pontos.estado, not to the local
    // name.
    const auto navegando = [&estado] { return estado.Navegando(); };
    pontos.menus.RegistraAcao(QStringLiteral("actEditorRTF"), {QStringLiteral("Editor RTF"),
                                                               QStringLiteral("Abre o editor RTF"),
                                                               [this] { actEditorRTFExecute(); }, navegando});
    pontos.menus.RegistraAcao(QStringLiteral("actItensLiturgiaCadastro"),
                              {QStringLiteral("Cadastro de Termos para Liturgia"),
                               QStringLiteral("Abre tela de cadastro de itens de liturgia"),
                               [this] { actItensLiturgiaCadastroExecute(); }, navegando});
    // The lambda looks up m_executa when a window is about to open; passing m_executa itself would
    // copy it, and a later SetExecutor would not affect this listing.
    m_musicasCadastradas = std::make_unique<RelatMusicasCadastradas>(
        pontos.sessao.Conexao(), pontos.settings, pontos.sessao.Mensagens(),
        [this](QDialog &dialogo) { return m_executa(dialogo); });
    pontos.menus.RegistraAcao(QStringLiteral("MsicasCadastradas2"),
                              {QStringLiteral("Músicas Cadastradas"), QStringLiteral("Listagem das músicas cadastradas"),
                               [this] { m_musicasCadastradas->Executa(QApplication::activeWindow()); }, navegando});
    m_musicas.Registra(pontos);
    // The tree is taken from m_musicas after its registration and handed to m_midia before that
    // one registers; keep the three calls in this order.
    m_midia.SetArvoreRepertorio(m_musicas.ArvoreDoRepertorio());
    m_midia.Registra(pontos);
    const TMainSettings &settings = pontos.settings;
    // The import folder is a function, so it is worked out from the database path in force at each
    // call. The temporary folder is instead evaluated once, here, after m_midia has registered.
    m_textoImportado = std::make_unique<TextoImportado>(
        pontos.sessao.Mensagens(), [&settings] { return TabelaHinariosImp::PastaImportacao(settings.CaminhoBD()); },
        m_midia.PastaTemporaria());
    // m_musicas gets a plain pointer; ownership stays with m_textoImportado.
    m_musicas.Acoes()->SetTextoImportado(m_textoImportado.get());
}

QTextCharFormat MusicSubsystem::FonteTermo(const TMainSettings &settings)
{
    return InsercaoNaLiturgia::SoAFonte(settings.FonteItemLiturgia(), settings.TamFonteItemLiturgia(),
                                        settings.EstiloItemLiturgia());
}

// Maps a node kind to a configured folder: ntLetra gives PastaLetra(), ntEvento gives
// PastaLiturgia(). A kind without a case is not an error and yields an empty string.
QString MusicSubsystem::PastaDoTipoDeNo(int tipo, const TMainSettings &settings)
{
    using namespace NodeKind;
    switch (tipo) {
    case ntEvento:
        return settings.PastaLiturgia();
    case ntHarmonia:
        return settings.PastaHarmonia();
    case ntLetra:
        return settings.PastaLetra();
    case ntPartitura:
        return settings.PastaPartitura();
    case ntArqMIDI:
        return settings.PastaArqMIDI();
    case ntArqAudio:
        return settings.PastaArqAudio();
    default:
        return QString();
    }
}

// Builds the editor in a fixed sequence: the flags first, then PreparaEditor for fonts, terms and
// callbacks, then Prepara() once all of that is in place.
void MusicSubsystem::actEditorRTFExecute()
{
    QWidget *janela = QApplication::activeWindow();
    std::unique_ptr<TfrmEditorRTF> editor;
    {
        const HourglassCursor ampulheta;
        editor = std::make_unique<TfrmEditorRTF>(m_sessao->Mensagens(), QuorvelleVersion::ApplicationTitle(), janela);
        editor->Editable = true;
        editor->PodeSalvar = true;
        // Besides configuring the editor, this flag is what insereMusicaNoEditor reads to let a
        // song into a text that belongs to no saved event.
        editor->Independente = true;
        editor->Savable = true;
        editor->TextoVemDeFrame = false;
        const NavTreeModel *arvore = m_navegacao->TreeViewAtual();
        // There may be no current tree, or a tree with nothing selected; both end as a null node.
        const NavTreeNode *no = arvore ? arvore->Selected() : nullptr;
        PreparaEditor(*editor, no ? int(no->Kind()) : -1);  // no node: the dialog's last folder
        editor->Prepara();
        editor->tbRTFZoomOut()->setEnabled(false);
    }
    m_executa(*editor);
}

// The callbacks installed here capture this subsystem, and the register callback also captures the
// editor by reference, so the subsystem must outlive the editor and the editor must not be moved
// to another address.
void MusicSubsystem::PreparaEditor(TfrmEditorRTF &editor, int tipoDeNo)
{
    editor.SetFonteTermo(FonteTermo(*m_settings));
    editor.PastaInicial = PastaDoTipoDeNo(tipoDeNo, *m_settings);
    // The editor borrows m_termos, which exists only after Registra. The register opens with this
    // editor as its parent.
    editor.SetTermosLiturgia(m_termos.get(), [this, &editor] { abreCadastro(&editor); });
    // Without a help opener no callback is set, since calling an empty std::function throws.
    if (m_ajuda)
        editor.SetAjuda([this] { m_ajuda(QStringLiteral("Help/EditorRTF.htm")); });
    editor.SetInsercoesNaLiturgia([this](TfrmEditorRTF &e, int tipo) { insereMusicaNoEditor(e, tipo); },
                                  [this](TfrmEditorRTF &e) { InsereLeitura(*e.rchedtEdicao(), &e); });
}

// Starts from a Destino holding just the cursor and fills in the event fields only when the
// selected node is an event with a record; otherwise they keep their defaults.
TfrmInsereMusicaNaLiturgia::Destino MusicSubsystem::DestinoDoNo(const QTextCursor &cursor) const
{
    TfrmInsereMusicaNaLiturgia::Destino destino{cursor};
    NavTreeModel *arvore = m_navegacao->TreeViewAtual();
    const NavTreeNode *no = arvore ? arvore->Selected() : nullptr;
    // Compares addresses, so it is true only when the current tree is the tvProgramacao model
    // itself. It does not depend on a node being selected.
    destino.arvoreDeEventos = arvore && arvore == &m_navegacao->Arvore(TreeId::tvProgramacao);
    if (no && no->Kind() == NodeKind::ntEvento && no->Data()) {
        destino.codEvento = no->Data()->Codigo();
        // An event counts as being edited whenever the record state is anything but navigating.
        destino.eventoEmEdicao = !m_estado->Navegando();
    }
    return destino;
}

// An editor of an event's order of service needs the event saved first: the
// songs it names join the event's songs.
void MusicSubsystem::insereMusicaNoEditor(TfrmEditorRTF &editor, int tipoMusica)
{
    QTextCursor cursor = editor.rchedtEdicao()->textCursor();
    TfrmInsereMusicaNaLiturgia::Destino destino = DestinoDoNo(cursor);
    // A dependent editor needs a node whose record already has a positive code: code 0 is refused
    // with the message, code 12 goes on to the dialog. An independent editor skips the test.
    if (!editor.Independente) {
        NavTreeModel *arvore = m_navegacao->TreeViewAtual();
        const NavTreeNode *no = arvore ? arvore->Selected() : nullptr;
        if (!no || !no->Data() || no->Data()->Codigo() <= 0) {
            m_sessao->Mensagens().ShowMessage(
                QStringLiteral("Antes de incluir uma música na ordem de culto você precisa salvar o evento!"));
            return;
        }
    }
    if (InsereMusica(destino, tipoMusica, &editor))
        editor.rchedtEdicao()->setFocus();
}

// Returns true only if the dialog ends as Accepted; any other result counts as nothing inserted.
// The dialog takes over destino by move, so it must not be read after the construction.
bool MusicSubsystem::InsereMusica(TfrmInsereMusicaNaLiturgia::Destino destino, int tipoMusica, QWidget *parent)
{
    // musicas and letra are declared before dialogo so that they are destroyed after it, as the
    // dialog is built on them. m_inclusaoNoEvento may be null, in which case no song joins an
    // event.
    MusicasDaLiturgia musicas(m_sessao->Conexao(), m_inclusaoNoEvento);
    const LetraParaLiturgia letra({m_sessao->Mensagens(), *m_settings,
                                   TabelaHinariosImp::PastaImportacao(m_settings->CaminhoBD()),
                                   m_midia.PastaTemporaria()});
    std::unique_ptr<TfrmInsereMusicaNaLiturgia> dialogo;
    {
        const HourglassCursor ampulheta;
        dialogo = std::make_unique<TfrmInsereMusicaNaLiturgia>(
            musicas, letra, m_sessao->Mensagens(), InsercaoNaLiturgia::FonteDaLiturgia(*m_settings), std::move(destino),
            tipoMusica, QuorvelleVersion::ApplicationTitle(), parent);
        if (m_ajuda)
            dialogo->SetAjuda([this] { m_ajuda(QStringLiteral("Help/IncluindoMusicasNaLiturgia.htm")); });
    }
    return m_executa(*dialogo) == QDialog::Accepted;
}

// The dialog receives the text widget itself, and its result is dropped, so a caller cannot tell
// an inserted reading from a cancelled one.
void MusicSubsystem::InsereLeitura(QTextEdit &destino, QWidget *parent)
{
    std::unique_ptr<TfrmIncluiLeituraBiblicaNaOrdemDeCulto> dialogo;
    {
        const HourglassCursor ampulheta;
        dialogo = std::make_unique<TfrmIncluiLeituraBiblicaNaOrdemDeCulto>(
            TdmHinarios(*m_sessao).LeiturasBiblicas(), destino, QuorvelleVersion::ApplicationTitle(), parent);
    }
    m_executa(*dialogo);
}

void MusicSubsystem::actItensLiturgiaCadastroExecute()
{
    // A user without the permission sees nothing open, and this method shows no message.
    if (!m_sessao->Permissoes().PodeAcessarProcesso(TermosLiturgia::kProcesso))
        return;
    abreCadastro(QApplication::activeWindow());
}

// Shared by the menu action and the editors' callback, which differ only in the parent window. The
// register works on the same m_termos object the editors were given.
void MusicSubsystem::abreCadastro(QWidget *parent)
{
    std::unique_ptr<TfrmItensLiturgia> cadastro;
    {
        const HourglassCursor ampulheta;
        cadastro = std::make_unique<TfrmItensLiturgia>(*m_termos, m_sessao->Mensagens(),
                                                       QuorvelleVersion::ApplicationTitle(), parent);
        if (m_ajuda)
            cadastro->SetAjuda([this] { m_ajuda(QStringLiteral("Help/CadastrarTermos.htm")); });
    }
    m_executa(*cadastro);
}
