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
#include "music/formItensLiturgia.h"

#include <QAction>
#include <QApplication>

MusicSubsystem::MusicSubsystem(AbreAjuda abreAjuda, QObject *parent)
    : Subsystem(parent), m_ajuda(std::move(abreAjuda)), m_executa([](QDialog &dialog) { return dialog.exec(); })
{
    m_musicas.SetAjuda(m_ajuda);
}

MusicSubsystem::~MusicSubsystem() = default;

void MusicSubsystem::Registra(RegistrationPoints &pontos)
{
    m_sessao = &pontos.sessao;
    m_settings = &pontos.settings;
    m_navegacao = &pontos.navegacao;
    m_termos = std::make_unique<TermosLiturgia>(pontos.sessao);
    RecordStateProtocol &estado = pontos.estado;
    const auto navegando = [&estado] { return estado.Navegando(); };
    pontos.menus.RegistraAcao(QStringLiteral("actEditorRTF"), {QStringLiteral("Editor RTF"),
                                                               QStringLiteral("Abre o editor RTF"),
                                                               [this] { actEditorRTFExecute(); }, navegando});
    pontos.menus.RegistraAcao(QStringLiteral("actItensLiturgiaCadastro"),
                              {QStringLiteral("Cadastro de Termos para Liturgia"),
                               QStringLiteral("Abre tela de cadastro de itens de liturgia"),
                               [this] { actItensLiturgiaCadastroExecute(); }, navegando});
    m_musicas.Registra(pontos);
    m_midia.Registra(pontos);
}

QTextCharFormat MusicSubsystem::FonteTermo(const TMainSettings &settings)
{
    QTextCharFormat fonte;
    fonte.setFont(MontaFonte(settings.FonteItemLiturgia(), settings.TamFonteItemLiturgia(),
                             settings.EstiloItemLiturgia()),
                  QTextCharFormat::FontPropertiesSpecifiedOnly);
    return fonte;
}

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

void MusicSubsystem::actEditorRTFExecute()
{
    QWidget *janela = QApplication::activeWindow();
    std::unique_ptr<TfrmEditorRTF> editor;
    {
        const HourglassCursor ampulheta;
        editor = std::make_unique<TfrmEditorRTF>(m_sessao->Mensagens(), QuorvelleVersion::ApplicationTitle(), janela);
        editor->Editable = true;
        editor->PodeSalvar = true;
        editor->Independente = true;
        editor->Savable = true;
        editor->TextoVemDeFrame = false;
        const NavTreeModel *arvore = m_navegacao->TreeViewAtual();
        const NavTreeNode *no = arvore ? arvore->Selected() : nullptr;
        PreparaEditor(*editor, no ? int(no->Kind()) : -1);  // no node: the dialog's last folder
        editor->Prepara();
        editor->tbRTFZoomOut()->setEnabled(false);
    }
    m_executa(*editor);
}

void MusicSubsystem::PreparaEditor(TfrmEditorRTF &editor, int tipoDeNo)
{
    editor.SetFonteTermo(FonteTermo(*m_settings));
    editor.PastaInicial = PastaDoTipoDeNo(tipoDeNo, *m_settings);
    editor.SetTermosLiturgia(m_termos.get(), [this, &editor] { abreCadastro(&editor); });
    if (m_ajuda)
        editor.SetAjuda([this] { m_ajuda(QStringLiteral("Help/EditorRTF.htm")); });
}

void MusicSubsystem::actItensLiturgiaCadastroExecute()
{
    if (!m_sessao->Permissoes().PodeAcessarProcesso(TermosLiturgia::kProcesso))
        return;
    abreCadastro(QApplication::activeWindow());
}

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
