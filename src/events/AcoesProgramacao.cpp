/*
 * Runs the commands on an event's programme: its songs and their order, the participants and teams
 * of the event and of single songs, and the allocation of resources. Registra adds each command to
 * the popup menus with the condition that enables it, and registers the song page. A song being
 * added or changed lives in m_edicao until it is saved or cancelled, and meanwhile the commands
 * that rest on selecionadoNavegando are off. The others write at once through m_musicas and
 * m_participantes, and the tree then follows by rereading a group or removing a node. Song changes
 * also mark their event, and OfereceSequenciamento later uses up that mark.
 */
#include "events/AcoesProgramacao.h"

#include "core/interfaces/EscolhaDeEquipes.h"
#include "core/interfaces/InformacoesDaPessoa.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/startup/QuorvelleVersion.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "events/PaginaProgramacao.h"
#include "events/TfrmEscolheExecutantes.h"
#include "events/TfrmEscolheRecursos.h"
#include "events/TfrmSequenciaMusicas.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/icons/IconRegistry.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TEvento.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TParticipanteXFuncaoNaMusica.h"
#include "mainwindow/nodes/TParticipanteXFuncaoNoEvento.h"
#include "mainwindow/nodes/TProgramacao.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QDir>
#include <QShortcut>

using namespace NodeKind;

namespace {

constexpr int kImagemMusica = 5;
constexpr int kSemMarca = -1;
// Fills the codes of a song that is not stored yet. terminaEdicao compares with it to know whether
// there is a stored entry to select again.
constexpr int kProvisorio = -9999;

// These texts are keys passed to PodeAcessarProcesso, not messages for the user, so correcting an
// accent or a word here changes which permission is asked for.
const QString kPermissaoMusicas = QStringLiteral("Eventos - Adicionar musicas em eventos");
const QString kPermissaoExcluiParticipantes = QStringLiteral("Eventos - Excluir participantes/funções");
const QString kPermissaoIncluiParticipantes = QStringLiteral("Eventos - Incluir participantes/funções");
const QString kPermissaoEquipes = QStringLiteral("Eventos - Adicionar equipes ao evento");
const QString kPermissaoRemoveEquipes = QStringLiteral("Eventos - Remover equipes do evento");

} // namespace

// m_executa holds the way the sequencing dialog is run, by default its own exec. Only sequencia
// goes through it; the other dialogs here call exec directly.
AcoesProgramacao::AcoesProgramacao(RegistrationPoints &pontos, ProcessService &processos, TextoDaOrdem texto)
    : m_pontos(pontos), m_processos(processos), m_texto(std::move(texto)),
      m_musicas(pontos.sessao.Conexao(), pontos.sessao.Mensagens()),
      m_participantes(pontos.sessao.Conexao(), pontos.sessao.Mensagens()),
      m_executa([](QDialog &dialogo) { return dialogo.exec(); })
{
    RecordStateProtocol &estado = pontos.estado;
    // Each song change reported by m_musicas marks its event in the record state. The lambda holds
    // the object behind the local reference, so it stays valid after the constructor as long as
    // the record state lives.
    m_musicas.SetAoMudar([&estado](int codEvento) { estado.SetIncluiuOuExcluioMusicasNoEvento(codEvento, true); });
}

void AcoesProgramacao::Registra()
{
    registraAcoes();
    registraPagina();
}

void AcoesProgramacao::registraAcoes()
{
    TdmPopUps &m = m_pontos.menus;
    // Builds the condition for commands that need just one kind of node. The conditions and
    // commands capture this object, so it must outlive their registration in the menus.
    auto no = [this](quint8 kind) { return [this, kind] { return selecionadoNavegando(kind); }; };
    // Captions and hints carry accented letters and are decoded as UTF-8; the action names are
    // plain ASCII, for which Latin-1 is enough.
    auto acao = [&m](const char *nome, const char *caption, const char *hint, std::function<void()> executa,
                     std::function<bool()> habilitada) {
        m.RegistraAcao(QString::fromLatin1(nome), {QString::fromUtf8(caption), QString::fromUtf8(hint),
                                                   std::move(executa), std::move(habilitada)});
    };
    acao("actMusicaExecutadaNova", "Nova Música ", "Inclui música no evento", [this] { actMusicaExecutadaNova(); },
         no(ntMusicasDoEvento));
    auto alteraExclui = [this] { return selecionadoNavegando(ntProgramacao) && !m_edicao.ativa; };
    // Save and cancel follow the open edit alone, whatever node is selected.
    auto salvaCancela = [this] { return m_edicao.ativa; };
    acao("actMusicaExecutadaAltera", "Altera", "Altera a música do evento selecionada",
         [this] { actMusicaExecutadaAltera(); }, alteraExclui);
    acao("actMusicaExecutadaExclui", "Exclui", "Exclui a música do evento selecionada",
         [this] { actMusicaExecutadaExclui(); }, alteraExclui);
    acao("actMusicaExecutadaSalva", "Salva", "Salva a música no evento incluída/alterada",
         [this] { actMusicaExecutadaSalva(); }, salvaCancela);
    acao("actMusicaExecutadaCancela", "Cancela", "Cancela a inclusão/alteração da música no evento",
         [this] { actMusicaExecutadaCancela(); }, salvaCancela);
    acao("actSequenciaMusicas", "Sequencia Músicas", "Sequencia músicas do evento", [this] { actSequenciaMusicas(); },
         [this] { return selecionadoNavegando(ntMusicasDoEvento) || selecionadoNavegando(ntEvento); });
    // The number given to actAlocaParticipantes picks the target: 0 the event itself, 1 the
    // selected song, 2 all songs of the event. Each goes with the node kind at the same position
    // in that method's table.
    acao("actEventoAlocaParticipantesXFuncoes", "Alocação de ParticipantesXFuncoes...",
         "Adiciona participantes com as respectivas funções para o evento", [this] { actAlocaParticipantes(0); },
         no(ntParticipantesDoEvento));
    acao("actMusicaExecutadaAdicionaParticipantesXFuncoes", "Alocação de ParticipantesXFuncoes...",
         "Adiciona participantes com as respectivas funções para a música selecionada",
         [this] { actAlocaParticipantes(1); }, no(ntParticipantesDaMusica));
    acao("actMusicasExecutadasAdicionaParticipantesXFuncoes", "Alocação de ParticipantesXFuncoes...",
         "Adiciona participantes com as respectivas funções para todas as músicas do evento",
         [this] { actAlocaParticipantes(2); }, no(ntMusicasDoEvento));
    acao("actAlocacaoDeEquipes", "Alocação de Equipes...", "Adiciona equipes ao evento",
         [this] { actAlocacaoDeEquipes(); },
         [this] { return selecionadoNavegando(ntMusicasDoEvento) || selecionadoNavegando(ntEquipesDoEvento); });
    acao("actEquipeAdicionaNaMusica", "Adiciona Equipe(s)...", "Adiciona equipes à música selecionada",
         [this] { actEquipeAdicionaNaMusica(); }, no(ntEquipesDaMusica));
    acao("actParticFuncaoDoEventoRemove", "Remove", "Remove participante/função do evento",
         [this] { actParticFuncaoDoEventoRemove(); }, no(ntParticipanteXFuncaoNoEvento));
    acao("actMusicaExecutadaRemoveParticipante", "Remove Participante", "Remove participante/função da música selecionada",
         [this] { actMusicaExecutadaRemoveParticipante(); }, no(ntParticipanteXFuncaoNaMusica));
    acao("actEquipeDoEventoRemove", "Remove Equipe", "Remove a equipe do evento", [this] { actEquipeDoEventoRemove(); },
         no(ntEquipe));
    // The first test guarantees a selected node, so the second can ask it for children without a
    // null check.
    acao("actMusicaExecutadaAlocaRecursos", "Alocação de &Recursos para as Músicas do Evento...",
         "Aloca recursos técnicos para os participantes da música selecionada",
         [this] { actMusicaExecutadaAlocaRecursos(); },
         [this] { return selecionadoNavegando(ntEvento) && selecionado()->HasChildren(); });
    acao("actEquipeRemoveDaMusica", "Remove Equipe", "Remove a equipe da música", [this] { actEquipeRemoveDaMusica(); },
         no(ntEquipeNaMusica));
}

void AcoesProgramacao::registraPagina()
{
    // The lambda runs when the page registry builds the page. Until then m_pagina is not set and
    // song nodes have no positioning from here, which is why mostraPagina tests the pointer after
    // asking for the page.
    m_pontos.paginas.Registra(QString::fromLatin1(kPagina), [this] {
        auto *pagina = new PaginaProgramacao(m_pontos.sessao.Conexao());
        m_pagina = pagina;
        // The page is also the context object of the connection, so the connection ends when the
        // page is destroyed.
        QObject::connect(pagina, &PaginaProgramacao::musicaEscolhida, pagina,
                         [this, pagina](int codigo) { SetMusicaEscolhida(codigo, pagina->NomeEscolhido()); });
        // During an edit the positioning returns at once, so that selecting nodes does not
        // overwrite the song being chosen. The last argument of Mostra is false here for browsing
        // and true in mostraPagina for editing.
        m_pontos.navegacao.RegistraPosicionamento(ntProgramacao, [this, pagina](NavTreeNode *node) {
            if (m_edicao.ativa || !node)
                return;
            if (const auto *d = dynamic_cast<const TProgramacao *>(node->Data()))
                pagina->Mostra(d->CodMusica(), d->NumOrdem(), false);
        });
        return pagina;
    });
}

NavTreeModel *AcoesProgramacao::arvore() const
{
    return m_pontos.navegacao.TreeViewAtual();
}

NavTreeNode *AcoesProgramacao::selecionado() const
{
    NavTreeModel *tree = arvore();
    return tree ? tree->Selected() : nullptr;
}

// Besides kind and status it checks that the node carries data, so commands that passed it use
// node->Data() without testing again. The test of m_edicao.ativa is what turns these commands off
// while a song is being edited.
bool AcoesProgramacao::selecionadoNavegando(quint8 kind) const
{
    const NavTreeModel *tree = arvore();
    const NavTreeNode *node = selecionado();
    return tree && tree->Id() == TreeId::tvProgramacao && node && node->Kind() == kind && node->Data()
        && m_pontos.estado.Navegando() && !m_edicao.ativa;
}

bool AcoesProgramacao::pode(const QString &permissao)
{
    return m_pontos.navegacao.PodeAcessarProcesso(permissao);
}

// Only an explicit Yes confirms; any other way of leaving the question counts as No.
bool AcoesProgramacao::confirma(const QString &texto)
{
    return m_pontos.sessao.Mensagens().MessageDlg(texto, MessageService::DlgType::Confirmation,
                                                  MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
}

void AcoesProgramacao::instalaAjuda(QWidget &dialogo, const QString &pagina)
{
    // The dialog owns the shortcut and is the connection's context, so both disappear with it. The
    // page is looked for in the Help folder beside the executable, and an empty text from
    // OpenDocument means that it opened.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialogo);
    QObject::connect(f1, &QShortcut::activated, &dialogo, [this, pagina] {
        const QString erro = m_processos.OpenDocument(
            QDir(m_pontos.settings.PastaDoExecutavel()).filePath(QStringLiteral("Help/") + pagina));
        if (!erro.isEmpty())
            m_pontos.sessao.Mensagens().ShowMessage(erro);
    });
}

void AcoesProgramacao::SetMusicaEscolhida(int codMusica, const QString &nome)
{
    // The page may report a song while nothing is being edited, and that is ignored. In an edit
    // the choice goes only into m_edicao; nothing is stored before the save.
    if (!m_edicao.ativa)
        return;
    m_edicao.codMusica = codMusica;
    m_edicao.nome = nome;
}

// Under the songs, teams or participants of an event this gives the event's code, and under the
// groups of a song the song's. A missing parent or missing data gives 0.
int AcoesProgramacao::codigoDoPai(const NavTreeNode *grupo)
{
    return grupo && grupo->Parent() && grupo->Parent()->Data() ? grupo->Parent()->Data()->Codigo() : 0;
}

// The group's nodes built again from what is stored, the group selected.
void AcoesProgramacao::releGrupo(NavTreeNode *grupo)
{
    NavTreeModel *tree = arvore();
    if (!tree || !grupo)
        return;
    // AtualizaNoArvore works on the selected node, so the group is selected before and expanded
    // after. Child nodes obtained earlier must not be used once this returns, while the group
    // itself remains and callers go on using it.
    tree->Select(grupo);
    m_pontos.navegacao.AtualizaNoArvore();
    tree->Expand(grupo);
}

void AcoesProgramacao::mostraPagina()
{
    m_pontos.navegacao.MostraPagina(QString::fromLatin1(kPagina));
    if (!m_pagina)
        return;
    // An inclusion has no stored entry to read, so it shows the event's next order number. A
    // change shows the stored number, or 0 if the entry is no longer there.
    const auto atual = m_edicao.incluindo ? std::nullopt : m_musicas.Le(m_edicao.codAgenda);
    m_pagina->Mostra(m_edicao.codMusica,
                     m_edicao.incluindo ? m_musicas.ProximoNumOrdem(m_edicao.codEvento) : (atual ? atual->numOrdem : 0),
                     true);
}

void AcoesProgramacao::actMusicaExecutadaNova()
{
    // Kept before the new node takes the selection, since the event's code is read from the
    // group's parent.
    NavTreeNode *grupo = selecionado();
    if (!selecionadoNavegando(ntMusicasDoEvento) || !pode(kPermissaoMusicas))
        return;
    const int evento = codigoDoPai(grupo);
    m_pontos.estado.SetStatusText(QStringLiteral("Incluindo música no evento..."));
    NavTreeModel *tree = arvore();
    tree->Expand(grupo);
    // Marks the time in which the node exists without a record; stIncluindo replaces it once the
    // edit and the page are ready.
    m_pontos.estado.SetFormStatus(stCriandoNo);
    NavTreeNode *novo = tree->Add(grupo, {QStringLiteral("Nova Música"),
                                          std::make_unique<TProgramacao>(ntProgramacao, QString(), kProvisorio, evento,
                                                                         kProvisorio, kProvisorio),
                                          kImagemMusica, kImagemMusica, false});
    tree->Select(novo);
    tree->SetStateIndex(novo, IconRegistry::kMarcaEmEdicao);
    // The song code starts at 0, and actMusicaExecutadaSalva refuses to store until
    // SetMusicaEscolhida puts a real one there. From here on ativa blocks the other commands.
    m_edicao = Edicao{true, true, evento, kProvisorio, 0, QString(), QString()};
    mostraPagina();
    m_pontos.estado.SetFormStatus(stIncluindo);
}

void AcoesProgramacao::actMusicaExecutadaAltera()
{
    NavTreeNode *node = selecionado();
    if (!selecionadoNavegando(ntProgramacao) || !pode(kPermissaoMusicas))
        return;
    // The stored entry is read again instead of trusting the node. If it no longer exists, no edit
    // begins and the tree stays as it is.
    const auto musica = m_musicas.Le(node->Data()->Codigo());
    if (!musica)
        return;
    m_pontos.estado.SetStatusText(QStringLiteral("Alterando música do evento..."));
    const auto *d = dynamic_cast<const TProgramacao *>(node->Data());
    // The current name fills both name fields: one follows the user's new choice, the other keeps
    // the old song for the question in verificaOrdemDeCulto.
    m_edicao = Edicao{true, false, d ? d->CodEvento() : 0, musica->codAgenda, musica->codMusica, musica->nome, musica->nome};
    arvore()->SetStateIndex(node, IconRegistry::kMarcaEmEdicao);
    mostraPagina();
    m_pontos.estado.SetFormStatus(stAlterando);
}

// The questions about the event's order of service; a "No" cancels the edit.
bool AcoesProgramacao::verificaOrdemDeCulto()
{
    // Text and names are compared in upper case, so case does not matter, and as plain substrings:
    // a song called "Santo" is also found in a line with "Espírito Santo". Without a text source
    // the order of service counts as empty and the first question is never asked.
    const QString texto = m_texto ? m_texto(m_edicao.codEvento).toUpper() : QString();
    if (!m_edicao.incluindo && !m_edicao.nomeAnterior.isEmpty() && texto.contains(m_edicao.nomeAnterior.toUpper())
        && !confirma(QStringLiteral("A música \"%1\" já se encontra descrita na ordem de culto. Você deseja alterá-la "
                                    "assim mesmo? ")
                         .arg(m_edicao.nomeAnterior)))
        return false;
    // A change passes its own entry to be left out of the search, so saving the same song again is
    // not taken for a repetition. An inclusion has no entry yet and passes 0.
    if (!m_musicas.MusicaJaEstaNoEvento(m_edicao.codEvento, m_edicao.codMusica,
                                        m_edicao.incluindo ? 0 : m_edicao.codAgenda))
        return true;
    const QString pergunta =
        texto.contains(m_edicao.nome.toUpper())
            ? QStringLiteral("A música \"%1\" já está cadastrada para este evento e já se encontra descrita na ordem de "
                             "culto. Você deseja incluí-la mais uma vez? ")
            : QStringLiteral("A música \"%1\" já está cadastrada para este evento, mas não se encontra descrita na ordem "
                             "de culto. Você deseja incluí-la mais uma vez?");
    return confirma(pergunta.arg(m_edicao.nome));
}

void AcoesProgramacao::actMusicaExecutadaSalva()
{
    if (!m_edicao.ativa)
        return;
    // With no song chosen the edit stays open and the page is shown again for the user to complete
    // it.
    if (m_edicao.codMusica <= 0) {
        m_pontos.sessao.Mensagens().ShowMessage(QStringLiteral("O campo \"Música\" não pode estar vazio!"));
        mostraPagina();
        return;
    }
    // Declining either question drops the whole edit, not just this attempt to save.
    if (!verificaOrdemDeCulto()) {
        actMusicaExecutadaCancela();
        return;
    }
    // A change puts the new song into the existing agenda entry, whose code stays in m_edicao and
    // lets terminaEdicao find the node again.
    const bool gravou = m_edicao.incluindo ? m_musicas.Adiciona(m_edicao.codEvento, m_edicao.codMusica).has_value()
                                           : m_musicas.Troca(m_edicao.codAgenda, m_edicao.codMusica);
    // After a failed write the edit stays active with its choice, so the user can try again or
    // cancel.
    if (!gravou)
        return;
    terminaEdicao();
}

// Back to browsing, the event's songs built again as stored.
void AcoesProgramacao::terminaEdicao()
{
    NavTreeNode *node = selecionado();
    NavTreeNode *grupo = node ? grupoDeMusicas(node) : nullptr;
    // Copied before m_edicao is cleared. The clearing has to come before the group is read again,
    // because the page's positioning ignores selected nodes while an edit is active.
    const int codAgenda = m_edicao.codAgenda;
    m_edicao = Edicao{};
    if (node)
        arvore()->SetStateIndex(node, kSemMarca);
    m_pontos.estado.SetFormStatus(stNavegando);
    m_pontos.estado.SetStatusText(QString());
    if (grupo && codAgenda != kProvisorio) {
        releGrupo(grupo);
        // The edited node was replaced when the group was read again, so its successor is searched
        // for by agenda code. After an inclusion there is no stored code to search for and the
        // group stays selected.
        for (int i = 0; i < grupo->Count(); ++i)
            if (grupo->Item(i)->Data() && grupo->Item(i)->Data()->Codigo() == codAgenda)
                arvore()->Select(grupo->Item(i));
    } else if (grupo) {
        releGrupo(grupo);
    }
}

// Accepts the group itself, the event above it or a node directly below it, and gives null for
// anything else. From an event it sees only children already in the tree, so an event not yet
// opened can also give null; releGrupo accepts that.
NavTreeNode *AcoesProgramacao::grupoDeMusicas(NavTreeNode *node) const
{
    if (node->Kind() == ntMusicasDoEvento)
        return node;
    if (node->Kind() == ntEvento) {
        for (int i = 0; i < node->Count(); ++i)
            if (node->Item(i)->Kind() == ntMusicasDoEvento)
                return node->Item(i);
        return nullptr;
    }
    return node->Parent() && node->Parent()->Kind() == ntMusicasDoEvento ? node->Parent() : nullptr;
}

void AcoesProgramacao::actMusicaExecutadaCancela()
{
    if (!m_edicao.ativa)
        return;
    if (m_edicao.incluindo) {
        // Cleared before the provisional node is taken away, so that the page can follow whatever
        // node is selected next.
        m_edicao = Edicao{};
        m_pontos.estado.CancelaInclusaoNo(m_pontos.navegacao);
    } else {
        m_edicao = Edicao{};
        if (NavTreeNode *node = selecionado())
            arvore()->SetStateIndex(node, kSemMarca);
        m_pontos.estado.SetFormStatus(stNavegando);
        // Brings back the page for song nodes in browsing mode, after the status says so.
        m_pontos.navegacao.ChangeNtbPrincipalPage(ntProgramacao);
    }
    m_pontos.estado.SetStatusText(QString());
}

void AcoesProgramacao::actMusicaExecutadaExclui()
{
    NavTreeNode *node = selecionado();
    if (!selecionadoNavegando(ntProgramacao) || !pode(QStringLiteral("Eventos - Remover musicas em eventos")))
        return;
    // The name, type and order number come from the stored entry, the event's code from the node.
    // Both are needed, and without either nothing is deleted.
    const auto musica = m_musicas.Le(node->Data()->Codigo());
    const auto *d = dynamic_cast<const TProgramacao *>(node->Data());
    if (!musica || !d)
        return;
    MessageService &mensagens = m_pontos.sessao.Mensagens();
    // The event's order of service is read from its file, not from what a page last showed.
    const QString palavra = musica->tipo == QLatin1String("H")   ? QStringLiteral("HINO")
                            : musica->tipo == QLatin1String("C") ? QStringLiteral("CÂNTICO")
                                                                 : QString();
    // A line counts only when it holds both the type's word and the song's name. For a hymn called
    // "Alegria", "Hino 12 - Alegria" triggers the notice, while "Alegria" alone does not. Other
    // song types skip the search. The notice appears once at most and does not stop the deletion,
    // which still has its own question.
    if (!palavra.isEmpty() && m_texto)
        for (const QString &linha : m_texto(d->CodEvento()).split(QLatin1Char('\n')))
            if (linha.trimmed().toUpper().contains(palavra) && linha.toUpper().contains(musica->nome.toUpper())) {
                mensagens.ShowMessage(QStringLiteral("Esta música consta na ordem de culto deste evento."));
                break;
            }
    m_pontos.estado.SetStatusText(QStringLiteral("Excluindo música do evento..."));
    if (!confirma(QStringLiteral("Confirma a exclusão da programação \"%1\"?").arg(node->Text()))) {
        m_pontos.estado.SetStatusText(QString());
        return;
    }
    // Found while the node still exists; the group outlives the reread and is needed again for the
    // sequencing.
    NavTreeNode *grupo = grupoDeMusicas(node);
    const int codEvento = d->CodEvento();  // the node goes when the group is read again
    m_pontos.estado.SetFormStatus(stExcluindo);
    const bool removida = m_musicas.Remove(musica->codAgenda);
    // Browsing is restored whether or not the removal worked, and before the tree is read again.
    m_pontos.estado.SetFormStatus(stNavegando);
    if (removida) {
        releGrupo(grupo);
        ofereceSequenciamentoAposExclusao(codEvento, musica->numOrdem, grupo);
    }
    m_pontos.estado.SetStatusText(QString());
}

// The removed song left its number free: the user puts the rest in order
// (or keeps it, numbered again without the gap, with OK).
void AcoesProgramacao::ofereceSequenciamentoAposExclusao(int codEvento, int numOrdem, NavTreeNode *grupo)
{
    if (!m_musicas.DeixouLacuna(codEvento, numOrdem))
        return;
    m_pontos.sessao.Mensagens().ShowMessage(QStringLiteral(
        "Você acaba de excluir uma música, criando a ausência de algum número de ordem na sequência de músicas "
        "executadas. Será aberta a tela de sequenciamento de músicas para que você possa reordená-las. Caso queira "
        "alterar a ordem, clique na música desejada e nas setas para deslocá-la para cima ou para baixo. Caso queira "
        "mantê-la, ajustando os números de ordem de forma que a sequência não fique interrompida, clique no botão "
        "\"OK\"."));
    m_pontos.estado.SetStatusText(QStringLiteral("Seqüenciando músicas..."));
    // No songs left and a cancelled dialog both come out as false here, and then the group is not
    // read again.
    if (sequencia(codEvento).value_or(false))
        releGrupo(grupo);
}

void AcoesProgramacao::actSequenciaMusicas()
{
    NavTreeNode *node = selecionado();
    if (!(selecionadoNavegando(ntMusicasDoEvento) || selecionadoNavegando(ntEvento)) || !pode(kPermissaoMusicas))
        return;
    // On an event node the code is its own; on the songs group it is the parent's.
    const int evento = node->Kind() == ntEvento ? node->Data()->Codigo() : codigoDoPai(node);
    m_pontos.estado.SetStatusText(QStringLiteral("Seqüenciando músicas..."));
    // Three outcomes: no value means the event has no songs, false that the dialog was left
    // without accepting, and true that the songs have to be read again.
    const std::optional<bool> renumerou = sequencia(evento);
    if (!renumerou) {
        m_pontos.sessao.Mensagens().ShowMessage(QStringLiteral("Você não possui nenhuma música agendada."));
    } else if (*renumerou) {
        if (NavTreeNode *grupo = grupoDeMusicas(node))
            releGrupo(grupo);
    }
    m_pontos.estado.SetStatusText(QString());
}

std::optional<bool> AcoesProgramacao::sequencia(int codEvento)
{
    // The dialog works on m_musicas itself, so the new order does not pass through this method;
    // only the outcome returns.
    TfrmSequenciaMusicas sequenciador(m_musicas, codEvento);
    if (sequenciador.Vazio())
        return std::nullopt;
    instalaAjuda(sequenciador, QStringLiteral("SequenciamentoDeMusicas.htm"));
    return m_executa(sequenciador) == QDialog::Accepted;
}

// The mark is the event's own, so saving another event offers nothing; with
// one song there is no order to choose.
void AcoesProgramacao::OfereceSequenciamento(int codEvento)
{
    RecordStateProtocol &estado = m_pontos.estado;
    if (!estado.IncluiuOuExcluioMusicasNoEvento(codEvento))
        return;
    // Cleared before anything is shown, so the offer is made once per mark, even if the user
    // cancels the dialog or the event has a single song.
    estado.SetIncluiuOuExcluioMusicasNoEvento(codEvento, false);
    NavTreeNode *node = selecionado();
    // The selection may have moved to another event by now, so the node is compared by code before
    // it is opened or read again.
    const bool noDoEvento = node && node->Kind() == ntEvento && node->Data() && node->Data()->Codigo() == codEvento;
    if (m_musicas.DoEvento(codEvento).size() >= 2) {
        m_pontos.sessao.Mensagens().ShowMessage(
            QStringLiteral("Você incluiu um ou mais novas músicas na ordem de culto. Como a música inserida sempre é "
                           "incluída após as músicas já existentes, será aberta a tela de sequenciamento de músicas "
                           "para que você possa reordená-las de acordo com a ordem de culto."));
        estado.SetStatusText(QStringLiteral("Seqüenciando músicas..."));
        // The outcome is not used, since the node is read again below in either case.
        sequencia(codEvento);
        // The event's songs are shown as they now stand.
        if (noDoEvento) {
            // The event is expanded first because grupoDeMusicas looks only at children already in
            // the tree.
            arvore()->Expand(node);
            if (NavTreeNode *grupo = grupoDeMusicas(node))
                arvore()->Select(grupo);
        }
    }
    // Uses what was selected on entry to decide, but the reread applies to the current selection,
    // which may by now be the songs group selected above.
    if (noDoEvento || (node && node->Kind() == ntMusicasDoEvento))
        m_pontos.navegacao.AtualizaNoArvore();
    estado.SetStatusText(QString());
}

void AcoesProgramacao::actAlocaParticipantes(int modo)
{
    static const quint8 kinds[] = {ntParticipantesDoEvento, ntParticipantesDaMusica, ntMusicasDoEvento};
    NavTreeNode *grupo = selecionado();
    // The range is tested first, which keeps modo within the table when it is used as an index.
    if (modo < 0 || modo > 2 || !selecionadoNavegando(kinds[modo]))
        return;
    // Allocation to the event itself needs the permission to change as well as the one to include;
    // for songs the second is enough.
    if (modo == 0 && !pode(QStringLiteral("Eventos - Alterar participantes/funções")))
        return;
    if (!pode(kPermissaoIncluiParticipantes))
        return;
    m_pontos.estado.SetStatusText(
        modo == 0 ? QStringLiteral("Adicionando ParticipantesXFunções para todas as músicas do evento...")
                  : QStringLiteral("Adicionando participantes para a música..."));
    // The cast relies on IncluiEm numbering its targets in the same order as modo. Without a
    // source of person information the current person is given as 0.
    const TfrmEscolheExecutantes::Alvo alvo{TfrmEscolheExecutantes::IncluiEm(modo), codigoDoPai(grupo),
                                            grupo->Parent()->Text(), m_informacoes ? m_informacoes->PessoaAtual() : 0};
    // The permission to delete goes in as a function, so it is asked for only if the dialog calls
    // it, not before opening.
    TfrmEscolheExecutantes dialogo(m_participantes, m_pontos.sessao.Mensagens(), alvo,
                                   [this] { return pode(kPermissaoExcluiParticipantes); }, m_informacoes);
    instalaAjuda(dialogo, QStringLiteral("AlocacaoDeParticipantesFuncoesNaMusica.htm"));
    if (dialogo.exec() == QDialog::Accepted)
        releGrupo(grupo);
    // Done after a cancelled dialog too. The group is still valid here, because releGrupo rebuilds
    // its children and not the group.
    m_pontos.navegacao.ChangeNtbPrincipalPage(grupo->Kind());
    m_pontos.estado.SetStatusText(QString());
}

void AcoesProgramacao::actAlocacaoDeEquipes()
{
    NavTreeNode *grupo = selecionado();
    // Where the command was called decides its reach: from the songs group the chosen teams go to
    // every song, from the event's teams group to the event alone. Without a team chooser the
    // command does nothing.
    const bool todasAsMusicas = selecionadoNavegando(ntMusicasDoEvento);
    if (!(todasAsMusicas || selecionadoNavegando(ntEquipesDoEvento)) || !m_escolhaEquipes || !pode(kPermissaoEquipes))
        return;
    m_pontos.estado.SetStatusText(QStringLiteral("Incluindo equipes para o evento..."));
    const QList<int> equipes = m_escolhaEquipes->Escolhe(true);
    const int evento = codigoDoPai(grupo);
    // An empty choice writes nothing, and the group is read again only after a successful write.
    if (!equipes.isEmpty()
        && (todasAsMusicas ? m_participantes.AdicionaEquipesEmTodasAsMusicas(evento, equipes)
                           : m_participantes.AdicionaEquipesAoEvento(evento, equipes)))
        releGrupo(grupo);
    m_pontos.estado.SetStatusText(QString());
}

void AcoesProgramacao::actEquipeAdicionaNaMusica()
{
    NavTreeNode *grupo = selecionado();
    if (!selecionadoNavegando(ntEquipesDaMusica) || !m_escolhaEquipes || !pode(kPermissaoEquipes))
        return;
    m_pontos.estado.SetStatusText(QStringLiteral("Incluindo equipe(s) para a música..."));
    const QList<int> equipes = m_escolhaEquipes->Escolhe(true);
    // The group's parent is a song here, so the code passed is the song's.
    if (!equipes.isEmpty() && m_participantes.AdicionaEquipesNaMusica(codigoDoPai(grupo), equipes))
        releGrupo(grupo);
    m_pontos.estado.SetStatusText(QString());
}

namespace {

// The node goes, its group selected (and childless when it was the last).
void removeNo(NavTreeModel &tree, NavTreeNode *node)
{
    NavTreeNode *grupo = node->Parent();
    tree.Delete(node);
    if (grupo) {
        tree.Select(grupo);
        // The count is taken after the deletion: with two children one remains and the group can
        // still be opened, with a single one the count is 0 and it no longer shows as having
        // children.
        tree.SetHasChildren(grupo, grupo->Count() > 0);
    }
}

// The parent of these nodes is only a group, so the owner is two levels up: the event for its
// participants and teams, the song for its own participants. A missing level gives 0.
int codigoDoAvo(const NavTreeNode *node)
{
    const NavTreeNode *avo = node->Parent() ? node->Parent()->Parent() : nullptr;
    return avo && avo->Data() ? avo->Data()->Codigo() : 0;
}

QString legendaDoAvo(const NavTreeNode *node)
{
    const NavTreeNode *avo = node->Parent() ? node->Parent()->Parent() : nullptr;
    return avo ? avo->Text() : QString();
}

} // namespace

void AcoesProgramacao::actParticFuncaoDoEventoRemove()
{
    NavTreeNode *node = selecionado();
    if (!selecionadoNavegando(ntParticipanteXFuncaoNoEvento) || !pode(kPermissaoExcluiParticipantes))
        return;
    const auto *d = dynamic_cast<const TParticipanteXFuncaoNoEvento *>(node->Data());
    if (!d)
        return;
    m_pontos.estado.SetStatusText(QStringLiteral("Removendo participante/função..."));
    // The order of the conditions matters: nothing is written before the Yes, and the node goes
    // only once the removal succeeded. The function's code goes along with the participant's, as
    // the node stands for the pair and not for the person alone.
    if (confirma(QStringLiteral("Confirma exclusão do participante/função \"%1\" do evento \"%2?")
                     .arg(node->Text(), legendaDoAvo(node)))
        && m_participantes.RemoveDoEvento(codigoDoAvo(node), d->Codigo(), d->CodFuncao()))
        removeNo(*arvore(), node);
    m_pontos.estado.SetStatusText(QString());
}

void AcoesProgramacao::actMusicaExecutadaRemoveParticipante()
{
    NavTreeNode *node = selecionado();
    if (!selecionadoNavegando(ntParticipanteXFuncaoNaMusica) || !pode(kPermissaoExcluiParticipantes))
        return;
    const auto *d = dynamic_cast<const TParticipanteXFuncaoNaMusica *>(node->Data());
    if (!d)
        return;
    m_pontos.estado.SetStatusText(QStringLiteral("Removendo participante para a música..."));
    // Same sequence as for the event, but here the grandparent is the song, so the participant
    // leaves that song only.
    if (confirma(QStringLiteral("Confirma a exclusão do registro participante/função selecionado?"))
        && m_participantes.RemoveDaMusica(codigoDoAvo(node), d->Codigo(), d->CodFuncao()))
        removeNo(*arvore(), node);
    m_pontos.estado.SetStatusText(QString());
}

void AcoesProgramacao::actEquipeDoEventoRemove()
{
    NavTreeNode *node = selecionado();
    if (!selecionadoNavegando(ntEquipe) || !pode(kPermissaoRemoveEquipes))
        return;
    m_pontos.estado.SetStatusText(QStringLiteral("Removendo equipe..."));
    // The team is identified by its own code together with the event's, taken from two levels up.
    if (confirma(QStringLiteral("Confirma exclusão da participação da equipe \"%1\" no evento \"%2?")
                     .arg(node->Text(), legendaDoAvo(node)))
        && m_participantes.RemoveEquipeDoEvento(codigoDoAvo(node), node->Data()->Codigo()))
        removeNo(*arvore(), node);
    m_pontos.estado.SetStatusText(QString());
}

void AcoesProgramacao::actEquipeRemoveDaMusica()
{
    NavTreeNode *node = selecionado();
    if (!selecionadoNavegando(ntEquipeNaMusica) || !pode(kPermissaoRemoveEquipes))
        return;
    m_pontos.estado.SetStatusText(QStringLiteral("Removendo equipe para a música..."));
    // No song code is passed, so the code of an ntEquipeNaMusica node must identify the team's
    // place in the song by itself, unlike that of an ntEquipe node.
    if (confirma(QStringLiteral("Confirma a exclusão da equipe selecionada?"))
        && m_participantes.RemoveEquipeDaMusica(node->Data()->Codigo()))
        removeNo(*arvore(), node);
    m_pontos.estado.SetStatusText(QString());
}

void AcoesProgramacao::actMusicaExecutadaAlocaRecursos()
{
    NavTreeNode *node = selecionado();
    if (!selecionadoNavegando(ntEvento) || !pode(QStringLiteral("Eventos - Alocar recursos materiais para músicas de evento")))
        return;
    const auto *evento = dynamic_cast<const TEvento *>(node->Data());
    if (!evento)
        return;
    m_pontos.estado.SetStatusText(QStringLiteral("Alocando recursos para o evento..."));
    // Created for each run and before the dialog that uses it, so it is also destroyed after the
    // dialog.
    TdmEscolheRecursos dm(m_pontos.sessao.Conexao(), m_pontos.sessao.Mensagens());
    // The period comes from the node's data, not from a new query, and must be loaded before the
    // dialog is built. An Externo of "S" becomes true, anything else false.
    dm.Carrega({evento->Codigo(), node->Text(), evento->DataInicial(), evento->DataFinal(),
                evento->Externo() == QLatin1String("S")});
    TfrmEscolheRecursos ferramenta(dm, m_pontos.sessao.Mensagens(), QuorvelleVersion::ApplicationTitle());
    instalaAjuda(ferramenta, QStringLiteral("FerramentaDeAlocacaoDeRecursosMateriais.htm"));
    // The result is not needed, since nothing in the tree is read again afterwards.
    ferramenta.exec();
    m_pontos.estado.SetStatusText(QString());
}
