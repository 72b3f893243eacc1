/*
 * Carries out the song and song-file actions on the selected tree node, from the test that enables
 * an action to its save or cancel. Pending work sits in three places: m_musica for a song,
 * m_arquivo for a file and its text, m_vinculo for a file about to move to another song. Starting
 * an edit fills one of them, marks or creates a node and changes the form status; saving writes to
 * the database first and refreshes the tree afterwards. The signals musicaMudou and arquivoMudou
 * announce that the song or file held here has changed. Reloading from a node is refused while the
 * matching edit is active, so `ativa` must be cleared before a record is read again.
 */
#include "music/AcoesMusica.h"
#include "music/TextoImportado.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"
#include "core/frames/U_OV_Arquivos.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TArqMusical.h"
#include "mainwindow/nodes/THinario.h"
#include "mainwindow/nodes/TMusica.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/NavigationHost.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "music/ArvoreMusicas.h"
#include "music/LetraDaCifra.h"
#include "music/TabelaTonalidades.h"
#include "music/dtmArquivosMusicais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

using namespace NodeKind;
using M = MessageService;

namespace {

// The code carried by the data of a node created for an insertion. A successful save replaces that
// data with data holding the code of the record.
constexpr int kProvisorio = EdicaoNaArvore::kProvisorio;
const QString kTituloSalvamento = QStringLiteral("Quorvelle - Salvamento de arquivo musical");

// Gives null for a missing node, for a node without data and for data of another class, so a
// caller checks the selection and its type with one test.
const TArqMusical *arquivoDe(const NavTreeNode *node)
{
    return node ? dynamic_cast<const TArqMusical *>(node->Data()) : nullptr;
}

QString pastaComBarra(const QString &pasta)
{
    // An empty folder stays empty, because a slash added to it would name the root directory.
    // "a/b" becomes "a/b/", and "a/b/" is returned as it is.
    return pasta.isEmpty() || pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

// Used for charts and lyrics when `outros` is false. Entries are separated by ";;" and the
// patterns stand in parentheses, as Qt's file dialogs expect.
const QString kTextos = QStringLiteral("Textos .rtf ou .txt (*.rtf *.txt);;Formato Rich Text (*.rtf);;Somente Texto "
                                       "(*.txt);;Todos os Tipos de Arquivo (*)");

// The dialogs' filters of each kind ("Formato Rich Text (*.rtf)" ...).
QString filtro(QChar tipo, bool outros)
{
    switch (tipo.unicode()) {
    // An existing chart or lyrics text may be of either kind: the first filter shows both.
    case 'H':
        return outros ? QStringLiteral("Documento do Microsoft Word (*.doc);;Documento do Acrobat Reader (*.pdf);;"
                                       "Formato Rich Text (*.rtf);;Somente Texto (*.txt);;Todos os Tipos de Arquivo (*)")
                      : kTextos;
    case 'L':
        return outros ? QStringLiteral("Documento do Microsoft Word (*.doc);;Documento do Acrobat Reader (*.pdf);;"
                                       "Documento do Microsoft Power Point (*.ppt);;Formato Rich Text (*.rtf);;"
                                       "Somente Texto (*.txt);;Todos os Tipos de Arquivo (*)")
                      : kTextos;
    case 'P':
        return outros ? QStringLiteral("Partitura do Finale (*.mus);;Partitura do Encore (*.enc);;Partitura do Sibelius "
                                       "(*.sib);;Documento do Acrobat Reader (*.pdf);;Formato Rich Text (*.rtf);;Todos os "
                                       "Tipos de Arquivo (*)")
                      : QStringLiteral("Formato Rich Text (*.rtf);;Todos os Tipos de Arquivo (*)");
    case 'M':
        return QStringLiteral("Arquivos MIDI (*.mid);;Arquivos Karaoke (*.kar);;Todos os Tipos de Arquivo (*)");
    // Audio has no case of its own: 'A' and any letter not listed above get the audio filters.
    default:
        return QStringLiteral("Arquivos MP3 (*.mp3);;Arquivos Wave (*.wav);;Todos os Tipos de Arquivo (*)");
    }
}

QString tituloDaEscolha(QChar tipo)
{
    switch (tipo.unicode()) {
    case 'H': return QStringLiteral("Quorvelle - Escolha de arquivo de harmonia");
    case 'L': return QStringLiteral("Quorvelle - Escolha de arquivo de letra");
    case 'P': return QStringLiteral("Quorvelle - Escolha de arquivo de partitura");
    case 'M': return QStringLiteral("Quorvelle - Escolha de arquivo MIDI");
    default: return QStringLiteral("Quorvelle - Escolha de arquivo de áudio");
    }
}

QString textoDeInclusao(QChar tipo)
{
    // 'M' has no case here, so starting a MIDI inclusion sets an empty status text.
    switch (tipo.unicode()) {
    case 'H': return QStringLiteral("Incluindo harmonia...");
    case 'L': return QStringLiteral("Incluindo letra...");
    case 'P': return QStringLiteral("Incluindo partitura...");
    case 'A': return QStringLiteral("Incluindo arquivo de áudio digitalizado...");
    default: return {};
    }
}

// A lowercase "m" anywhere in the key makes it minor, and the search is case-sensitive: "C#m"
// gives true, "D" gives false.
bool menor(const QString &tom) { return tom.contains(QLatin1Char('m')); }

} // namespace

// m_edicao works on the same record state and host as this class, so the nodes it creates or marks
// and the form status set here belong to one edit. The chooser m_escolha and the archive access
// m_textoImportado are not set here; the code that uses them tests them first.
AcoesMusica::AcoesMusica(TdmMusicas &dm, ArquivosMusicais &arquivos, ArvoreMusicas &construtor, TSessao &sessao,
                         const TMainSettings &settings, RecordStateProtocol &estado, NavigationHost &host,
                         ProcessService &processos)
    : m_dm(dm), m_arquivos(arquivos), m_construtor(construtor), m_sessao(sessao), m_settings(settings),
      m_estado(estado), m_host(host), m_processos(processos), m_edicao(estado, host)
{
}

bool AcoesMusica::naArvoreDeMusicas() const
{
    NavTreeModel *tree = m_edicao.Arvore();
    return tree && tree->Id() == TreeId::tvMusicas;
}

// Wider than naArvoreDeMusicas(): a song reached through a hymnal counts too. navegandoEm() builds
// on this test, so song and file actions work in both trees.
bool AcoesMusica::naArvoreDoCancioneiro() const
{
    NavTreeModel *tree = m_edicao.Arvore();
    return tree && (tree->Id() == TreeId::tvMusicas || tree->Id() == TreeId::tvHinarios);
}

// Looks at the selected node alone. With a song below a hymnal selected the result is null, not
// the hymnal above it.
const THinario *AcoesMusica::hinarioSelecionado() const
{
    const NavTreeNode *node = m_edicao.Selecionado();
    return node && node->Kind() == ntHinario ? dynamic_cast<const THinario *>(node->Data()) : nullptr;
}

// Climbs from the node itself to the nearest song and gives null when the top is reached without
// one. From a file the way is file, group, song; from a person or team using the file it is two
// levels longer.
NavTreeNode *AcoesMusica::noDaMusica(NavTreeNode *node) const
{
    while (node && node->Kind() != ntMusica)
        node = node->Parent();
    return node;
}

QString AcoesMusica::NomeDaMusica() const
{
    // A hymn's caption carries its number; its node keeps the name alone.
    const NavTreeNode *musica = noDaMusica(m_edicao.Selecionado());
    if (musica && musica->Data() && !musica->Data()->Nome().isEmpty())
        return musica->Data()->Nome();
    // The caption is the fallback for a song node without data or with an empty name. With no song
    // at or above the selection the name is empty.
    return musica ? musica->Text() : QString();
}

QString AcoesMusica::TituloDaCaixa() const
{
    const NavTreeNode *musica = noDaMusica(m_edicao.Selecionado());
    // The record is read from the database on each call, so the title does not depend on what
    // m_musica holds. No song, no record or a TonalModal other than "M" all give the tonal title.
    const std::optional<TdmMusicas::Musica> m =
        musica && musica->Data() ? m_dm.Carrega(musica->Data()->Codigo()) : std::nullopt;
    if (!m || m->TonalModal != QLatin1String("M"))
        return QStringLiteral(" Arquivo (tonal) ");
    // These codes belong to the field Modo. The "M" in this table is one of the modes, while the
    // "M" tested above comes from TonalModal and says that the song is modal at all.
    static const std::pair<const char *, const char *> kModos[] = {
        {"I", "Iônico"}, {"D", "Dórico"}, {"F", "Frígio"}, {"L", "Lídio"}, {"M", "Mixolídio"}, {"E", "Eólio"}};
    for (const auto &[codigo, nome] : kModos)
        if (m->Modo == QLatin1String(codigo))
            return QStringLiteral(" Arquivo (Modo: %1) ").arg(QString::fromUtf8(nome));
    // A modal song whose Modo is empty or not in the table gets the title with the name left
    // blank.
    return QStringLiteral(" Arquivo (Modo: ) ");
}

// The common gate of the enabling tests. The selected node must be of exactly this kind, so a file
// below a song does not count as the song, and neither a song edit nor a file edit may be open.
bool AcoesMusica::navegandoEm(quint8 kind) const
{
    const NavTreeNode *node = m_edicao.Selecionado();
    return naArvoreDoCancioneiro() && node && node->Kind() == kind && m_estado.Navegando() && !m_musica.ativa
        && !m_arquivo.ativa;
}

TdmMusicas::Editabilidade AcoesMusica::EditabilidadeMusica() const
{
    // The decision is left to m_dm, which gets the two edit flags and the song as it stands in the
    // draft, including values not yet saved.
    return m_dm.Editavel(m_musica.ativa, m_musica.incluindo, m_musica.musica);
}

// --- songs -------------------------------------------------------------------

void AcoesMusica::PosicionaMusica(NavTreeNode *node)
{
    // An open edit is left alone, so moving the selection cannot overwrite what the user has
    // typed.
    if (m_musica.ativa || !node || !node->Data())
        return;
    // The record goes in twice: `musica` is the copy that gets edited and `lido` keeps it as read,
    // for Salva() to compare with.
    if (const std::optional<TdmMusicas::Musica> m = m_dm.Carrega(node->Data()->Codigo()))
        m_musica = {false, false, *m, m};
    emit musicaMudou();
}

bool AcoesMusica::HabilitadaNova() const
{
    // In the songs tree the ntMusicas node itself must be selected; with a song selected the
    // action is off.
    if (naArvoreDeMusicas())
        return navegandoEm(ntMusicas);
    // A hymn of a hymnal, never in a hymnal that came from the import.
    const THinario *h = hinarioSelecionado();
    return navegandoEm(ntHinario) && h && h->Codigo() > 0 && !h->Importado();
}

bool AcoesMusica::HabilitadaAlteraExclui() const { return navegandoEm(ntMusica); }

void AcoesMusica::actMusicaNova()
{
    // The permission is asked last, so Permite() is not consulted when the action is not available
    // for the selection. The other actions keep the same order.
    if (!HabilitadaNova() || !m_edicao.Permite(QStringLiteral("Música - Incluir música")))
        return;
    m_estado.SetStatusText(QStringLiteral("Incluindo música..."));
    // The hymnal is taken before CriaProvisorio(), because the new node becomes the selection and
    // hinarioSelecionado() would then give null. In the songs tree there is no hymnal and the code
    // stays empty.
    const THinario *hinario = hinarioSelecionado();
    const std::optional<int> codHinario = hinario ? std::optional<int>(hinario->Codigo()) : std::nullopt;
    m_edicao.CriaProvisorio(m_edicao.Selecionado(), QStringLiteral("Nova Música"),
                            std::make_unique<TMusica>(ntMusica, QString(), kProvisorio, false), ArvoreMusicas::kImagemMusica);
    // `lido` is empty because no record exists yet that the new song could be compared with.
    m_musica = {true, true, m_dm.NovaMusica(codHinario), std::nullopt};
    // This flag outlives the save: actMusicaSalva() reads it afterwards to decide whether to offer
    // another new song.
    m_estado.SetIncluindoMusica(true);
    m_host.MostraPagina(QStringLiteral("Musica"));
    m_estado.SetFormStatus(stIncluindo);
    emit musicaMudou();
}

void AcoesMusica::actMusicaAltera()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaAlteraExclui() || !m_edicao.Permite(QStringLiteral("Música - Alterar música")))
        return;
    // The edit starts from the record as it is in the database now, not from what was loaded when
    // the node was selected. If the record is gone, the return comes before any state, mark or
    // page has changed.
    const std::optional<TdmMusicas::Musica> m = m_dm.Carrega(node->Data()->Codigo());
    if (!m)
        return;
    m_estado.SetStatusText(QStringLiteral("Alterando música..."));
    m_musica = {true, false, *m, m};
    m_edicao.Marca(node, true);
    m_host.MostraPagina(QStringLiteral("Musica"));
    m_estado.SetFormStatus(stAlterando);
    emit musicaMudou();
}

void AcoesMusica::actMusicaExclui()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaAlteraExclui() || !m_edicao.Permite(QStringLiteral("Música - Excluir música")))
        return;
    m_estado.SetStatusText(QStringLiteral("Excluindo música..."));
    // The node leaves the tree only when Exclui() reports success; after a refusal the tree stays
    // as it was. The status text is cleared in both cases.
    if (m_dm.Exclui(node->Data()->Codigo(), node->Text()))
        m_edicao.ExcluiNo(node);
    m_estado.SetStatusText(QString());
}

// Rebuilds the node from the saved draft. SetData() gives the node a new data object, so a pointer
// taken earlier from node->Data() must not be used after this call.
void AcoesMusica::atualizaNoMusica(NavTreeNode *node)
{
    NavTreeModel *tree = m_edicao.Arvore();
    const TdmMusicas::Musica &m = m_musica.musica;
    tree->SetData(node, std::make_unique<TMusica>(ntMusica, m.Nome, m.Codigo, m.Importada == QLatin1String("S")));
    // The caption depends on the tree: in the hymnals tree LegendaDoNo() is told so, since a
    // hymn's caption carries its number.
    tree->SetText(node, TdmMusicas::LegendaDoNo(m, tree->Id() == TreeId::tvHinarios));
    m_edicao.Marca(node, false);
    // Lets the node be opened although it may have no child nodes yet, as is the case for a song
    // just included.
    tree->SetHasChildren(node, true);
}

void AcoesMusica::actMusicaSalva()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!m_musica.ativa || !node)
        return;
    // A refusal and a database error both return with the draft still active, so the typed values
    // stay and the user can correct them or try again.
    TdmMusicas::Gravacao gravacao = TdmMusicas::Gravacao::Recusada;
    try {
        gravacao = m_dm.Salva(m_musica.musica, m_musica.lido);
    } catch (const DbError &e) {
        m_sessao.Mensagens().ShowMessage(e.message());
        return;
    }
    switch (gravacao) {
    case TdmMusicas::Gravacao::Recusada:
        return;
    case TdmMusicas::Gravacao::AlteradaPorOutraEstacao:
        // The change is given up and the songs around it read again from the database.
        descartaAlteracao(node);
        return;
    case TdmMusicas::Gravacao::SemMudanca:
        // With nothing to write, saving ends like a cancel: the edit closes and the node loses its
        // mark.
        actMusicaCancela();
        return;
    case TdmMusicas::Gravacao::Gravada:
        break;
    }
    // The edit is closed before the signal below, so whoever reacts to it finds the song no longer
    // in edit. The saved values also become the new `lido`.
    m_musica.ativa = false;
    m_musica.lido = m_musica.musica;
    atualizaNoMusica(node);
    m_estado.SetFormStatus(stNavegando);
    m_estado.SetStatusText(QString());
    emit musicaMudou();
    // Only an insertion made in the songs tree goes on to the question. A changed song or a hymn
    // included from a hymnal is finished here.
    if (!m_estado.Incluindo(RecordStateProtocol::Insercao::Musica) || !naArvoreDeMusicas())
        return;
    if (m_sessao.Mensagens().MessageDlg(QStringLiteral("Deseja cadastrar uma nova música?"), M::DlgType::Confirmation,
                                        M::mbYes | M::mbNo)
        == M::mrYes) {
        // HabilitadaNova() needs the ntMusicas node selected, while the song just saved is the
        // selection now. The form status was set back to stNavegando above, which the same test
        // also requires.
        m_edicao.Arvore()->Select(m_edicao.Arvore()->FirstNode());
        actMusicaNova();
    } else {
        m_estado.SetIncluindoMusica(false);
    }
}

void AcoesMusica::descartaAlteracao(NavTreeNode *node)
{
    // The draft is closed before the tree is read again, because PosicionaMusica() does nothing
    // while an edit is active and the values given up would stay on the page.
    m_musica.ativa = false;
    m_estado.SetIncluindoMusica(false);
    m_estado.SetStatusText(QString());
    m_edicao.AlteradoPorOutraEstacao(node);
    emit musicaMudou();
}

void AcoesMusica::actMusicaCancela()
{
    if (!m_musica.ativa)
        return;
    // A cancelled insertion has no record to go back to, so its provisional node is withdrawn. A
    // cancelled change keeps the node, takes off its mark and reads the record again, which drops
    // the typed values.
    const bool incluindo = m_musica.incluindo;
    m_musica.ativa = false;
    m_estado.SetIncluindoMusica(false);
    if (incluindo) {
        m_estado.CancelaInclusaoNo(m_host);
    } else {
        if (NavTreeNode *node = m_edicao.Selecionado())
            m_edicao.Marca(node, false);
        m_estado.SetFormStatus(stNavegando);
        // Works only because `ativa` was cleared above; otherwise the call would return without
        // loading anything.
        PosicionaMusica(m_edicao.Selecionado());
    }
    m_estado.SetStatusText(QString());
    emit musicaMudou();
}

// --- song files ----------------------------------------------------------------

bool AcoesMusica::arquivoSelecionado() const
{
    // Both the node's kind and its data must be those of a song file, and the node must be in one
    // of the two song trees. Whether an edit is open plays no part here; the callers test that
    // themselves.
    const NavTreeNode *node = m_edicao.Selecionado();
    return naArvoreDoCancioneiro() && node && ArquivosMusicais::TipoDoNo(node->Kind()) && arquivoDe(node);
}

void AcoesMusica::carregaTexto(const QString &caminho)
{
    // Cleared first, so each early return below leaves an empty text instead of that of the file
    // shown before. The record in m_arquivo.arquivo must already be set, because its Tipo and
    // Importado decide whether and from where the text is read.
    m_arquivo.texto.clear();
    m_arquivo.rtf.clear();
    m_arquivo.lido.clear();
    // The format is first taken from the path, so a file that cannot be read still has one. The
    // format found in the contents replaces it below.
    m_arquivo.formato = ArquivoDeTexto::FormatoNovo(caminho);
    if (!ArquivosMusicais::EditavelNoPrograma(m_arquivo.arquivo.Tipo, caminho))
        return;
    // An imported file is read from its copy out of the archive.
    const QString local = m_arquivo.arquivo.Importado == QLatin1String("S") && m_textoImportado
                              ? m_textoImportado->ExtraiCopia(caminho)
                              : caminho;
    // An empty path here means that no copy could be had from the archive. It is treated like a
    // missing file: no text and no message.
    if (local.isEmpty() || !QFileInfo(local).isFile())
        return;
    if (const std::optional<ArquivoDeTexto::Conteudo> c = ArquivoDeTexto::Le(local)) {
        m_arquivo.texto = c->texto;
        m_arquivo.rtf = c->rtf;
        m_arquivo.formato = c->formato;
        // Keeps the path the text was really read from, which for an imported file is the
        // extracted copy and not the path in the record.
        m_arquivo.lido = local;
    }
}

MessageService &AcoesMusica::Mensagens() const
{
    return m_sessao.Mensagens();
}

QStringList AcoesMusica::LoginsDeImportados() const
{
    // The setting is one text with the logins separated by semicolons. "a; b;" gives "a" and "b":
    // the empty part at the end is dropped and the space before "b" is trimmed.
    QStringList logins = m_settings.UsuariosEdicaoImportados().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &l : logins)
        l = l.trimmed();
    return logins;
}

QString AcoesMusica::LoginDoUsuario() const { return m_sessao.UserNameLogado(); }

bool AcoesMusica::PosicionaArquivo(NavTreeNode *node)
{
    // False means that nothing was loaded: an edit is open, the node is no file or its record is
    // gone. In these cases m_arquivo stays as it was.
    if (m_arquivo.ativa || !arquivoDe(node))
        return false;
    const std::optional<ArquivosMusicais::Arquivo> a = m_arquivos.Carrega(node->Data()->Codigo());
    if (!a)
        return false;
    // The whole draft is reset first, so no path, mode or editor callback of the previous file
    // remains. Then comes the record and last the text, since carregaTexto() looks at the record's
    // kind and import mark.
    m_arquivo = {};
    m_arquivo.arquivo = *a;
    carregaTexto(a->Caminho);
    emit arquivoMudou();
    return true;
}

void AcoesMusica::MostraArquivo(NavTreeNode *node)
{
    if (!PosicionaArquivo(node))
        return;
    // Imported files live in their archive, not at their path.
    const ArquivosMusicais::Arquivo &a = m_arquivo.arquivo;
    if (a.Importado == QLatin1String("S") || QFileInfo::exists(a.Caminho))
        return;
    const QString caminho = QDir::toNativeSeparators(a.Caminho);
    // Scores and texts the program can edit have their own messages. A missing file that is
    // neither gets no message when it is selected.
    if (a.Tipo == QLatin1Char('P'))
        m_sessao.Mensagens().ShowMessage(QStringLiteral("O caminho \"%1\" não existe!").arg(caminho));
    else if (ArquivosMusicais::EditavelNoPrograma(a.Tipo, a.Caminho))  // a text the page would have shown
        m_sessao.Mensagens().ShowMessage(QStringLiteral("O arquivo \"%1\" não existe!").arg(caminho));
}

bool AcoesMusica::HabilitadaInclusaoArquivo(QChar tipo) const
{
    const ArquivosMusicais::Tipo *t = ArquivosMusicais::TipoDe(tipo);
    // `grupo` is the kind of the group node that holds files of this type, so the group must be
    // selected, not the song or one of its files. An unknown letter gives no type and disables the
    // action.
    return t && navegandoEm(t->grupo);
}

bool AcoesMusica::HabilitadaArquivo() const
{
    // A code above zero is required. Imported files are closed to these actions, except the
    // transposed copies made here, which are known by "Harm_Transp_" in their path. A pending move
    // to another song also blocks them.
    const TArqMusical *a = arquivoDe(m_edicao.Selecionado());
    return arquivoSelecionado() && m_estado.Navegando() && !m_arquivo.ativa && !m_musica.ativa && !m_vinculo && a
        && a->Codigo() > 0 && (!a->Importado() || a->Caminho().contains(QLatin1String("Harm_Transp_")));
}

bool AcoesMusica::HabilitadaVinculo() const
{
    const TArqMusical *a = arquivoDe(m_edicao.Selecionado());
    // HabilitadaArquivo() must stay first: it is false when there is no file, and only after it
    // may `a` be dereferenced. The last operand requires a chooser to be connected.
    return HabilitadaArquivo() && !a->Importado() && m_escolha;
}

void AcoesMusica::actArquivoAltera()
{
    NavTreeNode *node = m_edicao.Selecionado();
    const NavTreeNode *musica = noDaMusica(node);
    if (!HabilitadaVinculo() || !musica || !m_edicao.Permite(QStringLiteral("Arquivos Musicais - alterar")))
        return;
    m_estado.SetStatusText(QStringLiteral("Alterando a música do arquivo..."));
    // The song that has the file now is left out of the list, so the user chooses among the
    // others.
    const JetRecordset linhas = m_sessao.Conexao().Query(
        QStringLiteral("SELECT Codigo, Nome FROM Musicas WHERE Codigo <> :m ORDER BY Nome"),
        {{QStringLiteral("m"), musica->Data()->Codigo()}});
    const std::optional<std::pair<int, QString>> escolhida = m_escolha(QStringLiteral(" Músicas "), linhas);
    if (!escolhida) {
        m_estado.SetStatusText(QString());
        return;
    }
    // Only the choice is noted: the file, its present song and the new one. The database changes
    // in actArquivoSalva(), so cancelling has nothing to undo there.
    m_vinculo = Vinculo{node->Data()->Codigo(), musica->Data()->Codigo(), escolhida->first};
    m_edicao.Marca(node, true);
    m_estado.SetFormStatus(stAlterando);
}

void AcoesMusica::actArquivoSalva()
{
    if (!m_vinculo)
        return;
    // MudaDeMusica() is called only for a real change of song. When it gives false the tree is
    // left alone, but the pending move still ends below.
    if (m_vinculo->novaMusica != m_vinculo->codMusica
        && m_arquivos.MudaDeMusica(m_vinculo->codArquivo, m_vinculo->codMusica, m_vinculo->novaMusica)) {
        // The file now stands under its new song, read when that song's group opens.
        NavTreeNode *node = m_edicao.Selecionado();
        // The selection is checked against the file noted when the move began, so a different node
        // cannot be deleted by mistake.
        if (arquivoDe(node) && node->Data()->Codigo() == m_vinculo->codArquivo) {
            // The group is taken before Delete(), since the node cannot be asked for its parent
            // afterwards.
            NavTreeNode *grupo = node->Parent();
            m_edicao.Arvore()->Delete(node);
            m_edicao.Arvore()->Select(grupo);
        }
    }
    fimDoVinculo();
}

void AcoesMusica::actArquivoCancela()
{
    fimDoVinculo();
}

void AcoesMusica::fimDoVinculo()
{
    // After a completed move the selection is the group, which was not marked. Only when a file
    // node is still selected is there a mark to take off.
    if (NavTreeNode *node = m_edicao.Selecionado(); arquivoDe(node))
        m_edicao.Marca(node, false);
    m_vinculo.reset();
    m_estado.SetFormStatus(stNavegando);
    m_estado.SetStatusText(QString());
}

void AcoesMusica::actArquivoExclui()
{
    // Stricter than actArquivoMusicalRemoveDaMusica(), which shares the steps in tiraDaMusica():
    // the test here also shuts out transposed copies of imported charts.
    if (HabilitadaVinculo() && m_edicao.Permite(QStringLiteral("Arquivos Musicais - remover")))
        tiraDaMusica(QStringLiteral("Excluindo o vínculo do arquivo..."), &ArquivosMusicais::ExcluiVinculo);
}

// Opens an insertion without writing anything; record and file come into being in
// actArquivoMusicalSalva(). The method returns no result, so callers that go on filling the draft
// check m_arquivo.ativa to learn whether it started.
void AcoesMusica::IncluiArquivoMusical(QChar tipo, Modo modo)
{
    NavTreeNode *grupo = m_edicao.Selecionado();
    // `t` may be null for an unknown letter. It is used further down only after
    // HabilitadaInclusaoArquivo(), which is false in that case.
    const ArquivosMusicais::Tipo *t = ArquivosMusicais::TipoDe(tipo);
    if (!HabilitadaInclusaoArquivo(tipo) || !m_edicao.Permite(QStringLiteral("Arquivos Musicais - criar")))
        return;
    // The notice only informs; the inclusion goes on after it.
    if (modo == Modo::OutroArquivo)
        m_sessao.Mensagens().ShowMessage(
            tipo == QLatin1Char('H')
                ? QStringLiteral("Atenção: arquivos com extensões diferentes de .rtf e .txt não poderão ser visualizados "
                                 "dentro do QUORVELLE, sofrer transposição de harmonia nem gerar letras a partir dos "
                                 "mesmos. Caso haja interesse por estas funcionalidades, é preferível utilizar \"Criar "
                                 "novo Arquivo .rtf (Padrão)\" copiando-se o conteúdo do arquivo original e colando-o na "
                                 "área de texto do novo arquivo.")
                : QStringLiteral("Atenção: arquivos com extensões diferentes de .rtf e .txt não poderão ser visualizados "
                                 "dentro do Quorvelle, apenas pelos programas associados, utilizando-se a opção \"Abre\" "
                                 "do menu que surge ao clicar com o botão direito do mouse no arquivo."));
    m_estado.SetStatusText(textoDeInclusao(tipo));
    m_edicao.CriaProvisorio(grupo, QStringLiteral("Novo Arquivo"),
                            std::make_unique<TArqMusical>(t->no, QString(), QString(), QString(tipo), QString(),
                                                          kProvisorio, 0, 0, false),
                            t->imagem);
    // An empty draft, so no text, path or code of the file shown before can be saved with the new
    // one. Tipo is set before the signal, because texts, filters and validation depend on it.
    m_arquivo = {};
    m_arquivo.ativa = true;
    m_arquivo.incluindo = true;
    m_arquivo.modo = modo;
    m_arquivo.arquivo.Tipo = tipo;
    m_host.MostraPagina(QString::fromLatin1(t->pagina));
    m_estado.SetFormStatus(stIncluindo);
    emit arquivoMudou();
}

void AcoesMusica::EscolheArquivo()
{
    // A new text and a transposition get their path when they are saved, so choosing an existing
    // file does not apply to them.
    if (!m_arquivo.ativa || m_arquivo.modo == Modo::NovoTexto || m_arquivo.modo == Modo::Transposicao)
        return;
    const QChar tipo = m_arquivo.arquivo.Tipo;
    const bool outros = m_arquivo.modo == Modo::OutroArquivo || m_arquivo.modo == Modo::Alteracao;
    // An inclusion starts in the folder set for the kind, a change at the file's present path.
    const QString inicio = m_arquivo.incluindo ? ArquivosMusicais::Pasta(tipo, m_settings) : m_arquivo.arquivo.Caminho;
    for (;;) {
        const QString caminho = m_sessao.Mensagens().OpenFileName(tituloDaEscolha(tipo), inicio, filtro(tipo, outros));
        if (caminho.isEmpty())
            return;
        // Only charts are checked for a path already in use. The draft's own code is passed along,
        // so the lookup can tell this file's record from others. On a duplicate the dialog opens
        // again; an empty choice ends the loop with the draft unchanged.
        if (tipo == QLatin1Char('H') && m_arquivos.CaminhoJaCadastrado(caminho, m_arquivo.arquivo.Codigo)) {
            m_sessao.Mensagens().ShowMessage(QStringLiteral("Já existe um arquivo cadastrado com este caminho!"));
            continue;
        }
        m_arquivo.arquivo.Caminho = caminho;
        // Runs after the new path is in the draft, because it compares that path with the original
        // one.
        perguntaExclusaoDoAntigo();
        carregaTexto(caminho);
        // The text has just been read from the chosen file, so saving need not write it back
        // unless the user edits it.
        m_arquivo.textoAlterado = false;
        emit arquivoMudou();
        return;
    }
}

void AcoesMusica::perguntaExclusaoDoAntigo()
{
    const QString antigo = m_arquivo.caminhoOriginal;
    // An answer given for an earlier choice is forgotten. If the user then goes back to the
    // original path, nothing is left marked for deletion.
    m_arquivo.arquivoAntigo.clear();
    // There is no question for an inclusion, an empty or unchanged path, a file that is no longer
    // on disk, or one whose path another record uses.
    if (m_arquivo.incluindo || antigo.isEmpty() || antigo == m_arquivo.arquivo.Caminho || !QFileInfo(antigo).isFile()
        || m_arquivos.CaminhoJaCadastrado(antigo, m_arquivo.arquivo.Codigo))
        return;
    const QString nativo = QDir::toNativeSeparators(antigo);
    const QString pergunta =
        m_arquivo.arquivo.Tipo == QLatin1Char('A')
            ? QStringLiteral("Você poderá excluir fisicamente o arquivo antigo \"%1\", caso queira, evitando assim a "
                             "ocupação de espaço físico por arquivos não utilizados. Você só deve fazer isto se tiver "
                             "certeza de que o mesmo não é utilizado por nenhum outro participante/equipe. Deseja "
                             "excluí-lo permanentemente?")
                  .arg(nativo)
            : QStringLiteral("Deseja excluir fisicamente o arquivo \"%1\"?").arg(nativo);
    // The answer is only remembered. The file is removed after the record has been saved, so
    // cancelling the edit keeps it.
    if (m_sessao.Mensagens().MessageDlg(pergunta, M::DlgType::Confirmation, M::mbYes | M::mbNo) == M::mrYes)
        m_arquivo.arquivoAntigo = antigo;
}

void AcoesMusica::actArquivoMusicalAltera()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaArquivo() || !m_edicao.Permite(QStringLiteral("Arquivos Musicais - Alterar")))
        return;
    // Reads record and text again and resets the draft, so the original path, the active flag and
    // the mode have to be set after it. Set earlier, `ativa` would even stop the reading.
    PosicionaArquivo(node);
    m_estado.SetStatusText(QStringLiteral("Alterando arquivo musical..."));
    // The path before the change, kept for the question whether to delete the old file.
    m_arquivo.caminhoOriginal = m_arquivo.arquivo.Caminho;
    m_arquivo.ativa = true;
    m_arquivo.modo = Modo::Alteracao;
    m_edicao.Marca(node, true);
    m_estado.SetFormStatus(stAlterando);
    emit arquivoMudou();
}

QByteArray AcoesMusica::rtfDoTextoPlano(const QString &texto) const
{
    QTextDocument documento;
    QTextCharFormat fonte;
    QTextBlockFormat paragrafo;
    // The kind in the draft decides the look, so m_arquivo.arquivo.Tipo must be right before the
    // call. Lyrics take font, size, style and paragraph spacing from the settings; other kinds get
    // the chart font at 10 points.
    if (m_arquivo.arquivo.Tipo == QLatin1Char('L')) {
        // Lyrics in the lyrics font, each paragraph with its space after.
        fonte.setFontFamilies({m_settings.FonteLetra()});
        fonte.setFontPointSize(m_settings.TamFonteLetra());
        fonte.setFontWeight(m_settings.EstiloLetra().testFlag(FontStyle::Bold) ? QFont::Bold : QFont::Normal);
        fonte.setFontItalic(m_settings.EstiloLetra().testFlag(FontStyle::Italic));
        fonte.setFontUnderline(m_settings.EstiloLetra().testFlag(FontStyle::Underline));
        paragrafo.setBottomMargin(m_settings.Separacao());
    } else {
        // Charts in a fixed-pitch font, so the chords stay above their words.
        fonte.setFontFamilies({ArquivoDeTexto::FonteDeCifra()});
        fonte.setFontPointSize(10);
    }
    QTextCursor cursor(&documento);
    const QStringList linhas = TdmArquivosMusicais::Linhas(texto);
    for (int i = 0; i < linhas.size(); ++i) {
        // A new QTextDocument already holds one empty block, which takes the first line. Inserting
        // a block for it too would leave an empty paragraph at the top. Three lines therefore make
        // one setBlockFormat() and two insertBlock() calls.
        if (i == 0)
            cursor.setBlockFormat(paragrafo);
        else
            cursor.insertBlock(paragrafo);
        cursor.insertText(linhas.at(i), fonte);
    }
    return RtfWriter::Write(documento);
}

QByteArray AcoesMusica::rtfParaGravar() const
{
    // An editor that has lent its callback is asked first, as it has the current formatting. Next
    // comes the RTF kept in the draft, and only without it is one built from the plain text.
    if (m_arquivo.rtfDoEditor)
        return m_arquivo.rtfDoEditor();
    return m_arquivo.rtf.isEmpty() ? rtfDoTextoPlano(m_arquivo.texto) : m_arquivo.rtf;
}

// Each failure has been shown to the user when this returns false, so the caller just stops and
// adds no message of its own.
bool AcoesMusica::gravaTexto(const QString &caminho, ArquivoDeTexto::Formato formato)
{
    QString erro;
    // A transposed copy of an imported chart lives in the partner hymnal's archive.
    if (m_arquivo.arquivo.Importado == QLatin1String("S")) {
        const bool guardado = m_textoImportado && m_textoImportado->GuardaNoArquivo(caminho, rtfParaGravar(), &erro);
        if (!guardado)
            m_sessao.Mensagens().ShowMessage(QStringLiteral("O arquivo \"%1\" não pôde ser gravado: %2").arg(caminho, erro));
        return guardado;
    }
    const QString pasta = QFileInfo(caminho).absolutePath();
    // The folder is not created here. nomePropostoDoNovo() makes the settings' folder, but the
    // user may have typed another one in the dialog.
    if (!QFileInfo(pasta).isDir()) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("A pasta \"%1\" não existe!").arg(QDir::toNativeSeparators(pasta)));
        return false;
    }
    // An .rtf file keeps the formats and pictures of its text; a .txt file is its plain text.
    const bool ok = formato == ArquivoDeTexto::Formato::Rtf
        ? AtomicFileWriter::WriteFile(caminho, rtfParaGravar(), &erro)
        : ArquivoDeTexto::Grava(caminho, {m_arquivo.texto, formato, {}}, &erro);
    if (!ok)
        m_sessao.Mensagens().ShowMessage(QStringLiteral("O arquivo \"%1\" não pôde ser gravado: %2").arg(caminho, erro));
    return ok;
}

QString AcoesMusica::caminhoNovo(const QString &proposto)
{
    QString caminho = m_sessao.Mensagens().SaveFileName(kTituloSalvamento, proposto, QStringLiteral("Formato Rich Text (*.rtf)"));
    // The extension is added only to a name without one: "hino" becomes "hino.rtf", while
    // "hino.txt" keeps its own and is later written as plain text. An empty result means the
    // dialog was dismissed.
    if (!caminho.isEmpty() && QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".rtf");
    return caminho;
}

QString AcoesMusica::nomePropostoDoNovo() const
{
    const ArquivosMusicais::Arquivo &a = m_arquivo.arquivo;
    // With no folder set, this stays empty: no directory is made and the proposal is the bare file
    // name, built from kind, song name and key.
    const QString pasta = pastaComBarra(ArquivosMusicais::Pasta(a.Tipo, m_settings));
    // The kind's folder of the settings is where new files go: made when a
    // new installation does not have it yet.
    if (!pasta.isEmpty())
        QDir().mkpath(pasta);
    return pasta + ArquivosMusicais::NomeProposto(a.Tipo, NomeDaMusica(), a.Tom);
}

QString AcoesMusica::caminhoDaTransposicao(bool &excluiAntigo)
{
    MessageService &msg = m_sessao.Mensagens();
    const QString antigo = m_arquivo.caminhoOriginal;
    // The caller gets the path as the result and the wish to delete the old file through this
    // parameter. It stays false when the old path is kept, as that file is then overwritten with
    // the new key.
    excluiAntigo = false;
    // The chart's own folder and name, in its new key.
    const QString proposto = ArquivosMusicais::NomeNoTom(antigo, m_arquivo.arquivo.Tom);
    for (;;) {
        const QString caminho = caminhoNovo(proposto);
        if (!caminho.isEmpty()) {
            // The question makes sense only when the chart goes to another path and the old file
            // is still there.
            if (caminho != antigo && QFileInfo::exists(antigo))
                excluiAntigo = msg.MessageDlg(QStringLiteral("Deseja excluir o arquivo antigo \"%1\"?").arg(antigo),
                                              M::DlgType::Confirmation, M::mbYes | M::mbNo)
                    == M::mrYes;
            return caminho;
        }
        // Dismissing the dialog does not cancel the save. The user either agrees to write over the
        // old file, or answers otherwise and gets the dialog again.
        if (msg.MessageDlg(QStringLiteral("Se você mantiver o mesmo nome anterior para o arquivo transposto poderá estar "
                                          "gravando seu arquivo por cima de uma versão com tonalidade diferente. Deseja "
                                          "continuar assim mesmo? (\"%1\")")
                               .arg(antigo),
                           M::DlgType::Confirmation, M::mbYes | M::mbNo)
            == M::mrYes)
            return antigo;
    }
}

// Order matters here: validation, text on disk, record, removal of the old file, tree. A failure
// in one of the first three returns with the draft still active, so the user can try again.
void AcoesMusica::actArquivoMusicalSalva()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!m_arquivo.ativa || !node)
        return;
    ArquivosMusicais::Arquivo &a = m_arquivo.arquivo;
    // Lyrics have no key, so one left in the draft must not reach the record.
    if (a.Tipo == QLatin1Char('L'))
        a.Tom.clear();
    const bool textoNovo = m_arquivo.modo == Modo::NovoTexto;
    if (!m_arquivos.ValidaSalvamento(a, textoNovo, m_arquivo.texto))
        return;
    QString caminho = a.Caminho;
    bool excluiAntigo = false;
    // For a plain inclusion or change the file is written only if its text was edited here and is
    // of a kind the program edits. Otherwise just the record is saved.
    bool escreve = m_arquivo.textoAlterado && ArquivosMusicais::EditavelNoPrograma(a.Tipo, caminho);
    ArquivoDeTexto::Formato formato = m_arquivo.formato;
    // Tested before the mode, because a copy of an imported chart also runs as NovoTexto. Its name
    // inside the archive was set by TranspoeCifra(), so no dialog asks for a path.
    if (m_arquivo.copiaDeImportado > 0) {
        escreve = true;
    } else if (textoNovo || m_arquivo.modo == Modo::Transposicao) {
        caminho = textoNovo ? caminhoNovo(nomePropostoDoNovo()) : caminhoDaTransposicao(excluiAntigo);
        if (caminho.isEmpty())
            return;
        // A transposition written over its own file keeps the format it was read with. Another
        // path decides the format by its name.
        if (caminho != m_arquivo.caminhoOriginal)
            formato = ArquivoDeTexto::FormatoNovo(caminho);
        escreve = true;
    }
    // The text first: a record never names a file that could not be written.
    if (escreve && !gravaTexto(caminho, formato))
        return;
    // Kept so that the draft can get its former path back if the database refuses the record.
    const QString anterior = a.Caminho;
    a.Caminho = caminho;
    try {
        if (m_arquivo.incluindo) {
            const NavTreeNode *musica = noDaMusica(node);
            m_arquivos.Inclui(musica ? musica->Data()->Codigo() : 0, a, m_arquivo.copiaDeImportado);
        } else {
            m_arquivos.Altera(a);
        }
    } catch (const DbError &e) {
        // Takes back the file just written when its record could not be saved. If a chart was
        // transposed from "x D.rtf" to "x E.rtf", the second is removed and the first stays. A
        // path the draft had before is left alone, and so is a copy stored in the archive.
        if (escreve && caminho != anterior && caminho != m_arquivo.caminhoOriginal && a.Importado != QLatin1String("S"))
            QFile::remove(caminho);
        a.Caminho = anterior;
        m_sessao.Mensagens().ShowMessage(e.message());
        return;
    }
    if (excluiAntigo)
        m_arquivo.arquivoAntigo = m_arquivo.caminhoOriginal;
    // By now the record points to the new path, so the old file can go. If it cannot be removed
    // the user is told, and the save stands.
    if (!m_arquivo.arquivoAntigo.isEmpty() && !QFile::remove(m_arquivo.arquivoAntigo))
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Impossível excluir o arquivo \"%1\"!").arg(m_arquivo.arquivoAntigo));
    atualizaNoArquivo(node);
    fimDaEdicaoDoArquivo();
}

void AcoesMusica::atualizaNoArquivo(NavTreeNode *node)
{
    NavTreeModel *tree = m_edicao.Arvore();
    const ArquivosMusicais::Arquivo &a = m_arquivo.arquivo;
    const QString nome = ArquivosMusicais::NomeDoNo(a.Caminho);
    const int icone = m_construtor.IconeDoArquivo(a.Caminho);
    // Kind() is read from the node while the arguments are built, before SetData() puts the new
    // data in place. The other values come from the draft, so that must hold the saved record.
    tree->SetData(node, std::make_unique<TArqMusical>(node->Kind(), nome, a.Caminho, QString(a.Tipo), a.Tom, a.Codigo, 0,
                                                      0, a.Importado == QLatin1String("S")));
    tree->SetText(node, nome);
    tree->SetImages(node, icone, icone);
    m_edicao.Marca(node, false);
    tree->SetHasChildren(node, true);
}

// Common end of save and cancel. The record and its text stay in m_arquivo for the page to go on
// showing; what belongs to the edit is reset.
void AcoesMusica::fimDaEdicaoDoArquivo()
{
    m_arquivo.ativa = false;
    m_arquivo.incluindo = false;
    m_arquivo.modo = Modo::Nenhum;
    m_arquivo.textoAlterado = false;
    // rtfParaGravar() prefers this callback to the stored text, so one left behind would supply
    // the text of a later save.
    m_arquivo.rtfDoEditor = nullptr;
    m_arquivo.copiaDeImportado = 0;
    m_arquivo.arquivoAntigo.clear();
    m_estado.SetFormStatus(stNavegando);
    m_estado.SetStatusText(QString());
    emit arquivoMudou();
}

void AcoesMusica::actArquivoMusicalCancela()
{
    if (!m_arquivo.ativa)
        return;
    const bool incluindo = m_arquivo.incluindo;
    // Cleared before the branches, because PosicionaArquivo() refuses to load while an edit is
    // active. For a change, that reload is what throws away the typed text and the chosen path.
    m_arquivo.ativa = false;
    if (incluindo) {
        m_estado.CancelaInclusaoNo(m_host);
        m_arquivo = {};
    } else if (NavTreeNode *node = m_edicao.Selecionado()) {
        m_edicao.Marca(node, false);
        PosicionaArquivo(node);
    }
    fimDaEdicaoDoArquivo();
}

void AcoesMusica::actArquivoMusicalRemoveDaMusica()
{
    if (HabilitadaArquivo() && m_edicao.Permite(QStringLiteral("Arquivos Musicais - remover")))
        tiraDaMusica(QStringLiteral("Removendo arquivo..."), &ArquivosMusicais::RemoveDaMusica);
}

void AcoesMusica::tiraDaMusica(const QString &status, Retirada retira)
{
    // A file node must be selected, as it is used here without a test; both callers have passed an
    // enabling test that requires it. `retira` names the ArquivosMusicais method that does the
    // removal, the only step besides the status text in which the two actions differ.
    NavTreeNode *node = m_edicao.Selecionado();
    const std::optional<ArquivosMusicais::Arquivo> a = m_arquivos.Carrega(node->Data()->Codigo());
    const NavTreeNode *musica = noDaMusica(node);
    if (!a || !musica)
        return;
    m_estado.SetStatusText(status);
    if ((m_arquivos.*retira)(musica->Data()->Codigo(), *a, musica->Text())) {
        // stExcluindo lasts while the node is deleted and the selection moves to its group, and
        // navigation resumes after that. If the removal is refused, the form status is not
        // touched.
        m_estado.SetFormStatus(stExcluindo);
        NavTreeNode *grupo = node->Parent();
        m_edicao.Arvore()->Delete(node);
        m_edicao.Arvore()->Select(grupo);
        m_estado.SetFormStatus(stNavegando);
    }
    m_estado.SetStatusText(QString());
}

void AcoesMusica::actArquivoMusicalAbrir()
{
    // May be null, but HabilitadaArquivo() is false then, so the path is read only from a real
    // file node.
    const TArqMusical *a = arquivoDe(m_edicao.Selecionado());
    if (!HabilitadaArquivo() || !m_edicao.Permite(QStringLiteral("Arquivos Musicais - abrir")))
        return;
    QString erro;
    if (!U_OV_Arquivos::ExecFile(m_processos, a->Caminho(), erro))
        m_sessao.Mensagens().ShowMessage(erro);
}

// "Abre com...": the program chosen gets the file's path as its one argument.
void AcoesMusica::actArquivoMusicalAbreCom()
{
    const TArqMusical *a = arquivoDe(m_edicao.Selecionado());
    if (!HabilitadaArquivo() || !m_edicao.Permite(QStringLiteral("Arquivos Musicais - abrir")))
        return;
    MessageService &mensagens = m_sessao.Mensagens();
    // Checked before the program is asked for, so the user does not choose one for a file that is
    // not there.
    if (!QFileInfo(a->Caminho()).isFile()) {
        mensagens.ShowMessage(QStringLiteral("O arquivo especificado não foi encontrado."));
        return;
    }
    QString erro;
    const QString programa = mensagens.OpenFileName(QStringLiteral("Abre com..."), QStringLiteral("/usr/bin"), QString());
    // An empty choice means the dialog was dismissed. `erro` is shown only when starting the
    // program has failed.
    if (!programa.isEmpty() && !U_OV_Arquivos::ExecFileCom(m_processos, programa, a->Caminho(), erro))
        mensagens.ShowMessage(erro);
}

void AcoesMusica::actArquivoMusicalRenomear()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaArquivo() || !m_edicao.Permite(QStringLiteral("Arquivos Musicais - alterar")))
        return;
    std::optional<ArquivosMusicais::Arquivo> a = m_arquivos.Carrega(node->Data()->Codigo());
    if (!a)
        return;
    m_estado.SetStatusText(QStringLiteral("Renomeando arquivo musical..."));
    // For kinds other than lyrics the wide filters are offered, since a file of these may belong
    // to another program.
    const QString novo = m_sessao.Mensagens().SaveFileName(kTituloSalvamento, a->Caminho,
                                                           filtro(a->Tipo, a->Tipo != QLatin1Char('L')));
    // Dismissing the dialog or keeping the name changes nothing.
    if (!novo.isEmpty() && novo != a->Caminho && m_arquivos.Renomeia(*a, novo)) {
        // The draft takes the record before atualizaNoArquivo(), which builds the node from
        // m_arquivo.arquivo and not from a parameter. The text is then read from the path the
        // record has now.
        m_arquivo = {};
        m_arquivo.arquivo = *a;
        atualizaNoArquivo(node);
        carregaTexto(a->Caminho);
        emit arquivoMudou();
    }
    m_estado.SetStatusText(QString());
}

bool AcoesMusica::HabilitadaTransposicao(const QString &tom, bool novaCopia) const
{
    const NavTreeNode *node = m_edicao.Selecionado();
    const TArqMusical *a = arquivoDe(node);
    // The chart's present key must be known, since the transposition starts from it, and its file
    // must be one the program can edit.
    if (!a || node->Kind() != ntHarmonia || !arquivoSelecionado() || !m_estado.Navegando() || m_arquivo.ativa
        || m_musica.ativa || a->Tom().isEmpty() || !ArquivosMusicais::EditavelNoPrograma(QLatin1Char('H'), a->Caminho()))
        return false;
    if (!TomNoModoDaCifra(tom))
        return false;
    // An imported chart is not changed itself: it can only be transposed into a new copy, and a
    // copy made that way does not serve as the source of another.
    if (a->Importado())
        return novaCopia && !a->Caminho().contains(QLatin1String("Harm_Transp_"));
    return true;
}

bool AcoesMusica::TomNoModoDaCifra(const QString &tom) const
{
    const TArqMusical *a = arquivoDe(m_edicao.Selecionado());
    // While a file is being edited the draft's key counts, because the node keeps the old one
    // until the save. The target must have the same mode: "Am" to "Cm" passes, "C" to "Am" does
    // not.
    const QString tomDaCifra = m_arquivo.ativa ? m_arquivo.arquivo.Tom : (a ? a->Tom() : QString());
    return menor(tom) == menor(tomDaCifra);
}

// Transposes in memory and leaves the result in an open edit, either a new file or the chart
// itself. Files and records change when that edit is saved, and cancelling drops the result.
void AcoesMusica::TranspoeCifra(const QString &tom, bool novaCopia)
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaTransposicao(tom, novaCopia)
        || !m_edicao.Permite(novaCopia ? QStringLiteral("Harmonias - Nova transposta") : QStringLiteral("Harmonias - Transpor")))
        return;
    PosicionaArquivo(node);
    const QString tomOriginal = m_arquivo.arquivo.Tom;
    if (tom == tomOriginal) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("O novo tom não pode ser igual ao tom original!"));
        return;
    }
    const TdmArquivosMusicais::OpcoesHarmonia opcoes{m_settings.ProcuraTom(), m_settings.FormatoTom(),
                                                    m_settings.ProcuraIntroducao(), m_settings.FormatoIntroducao()};
    // A formatted chart is transposed in its document, so its formats and pictures stay.
    QString transposta;
    QByteArray rtf;
    // Without RTF the chart is plain text and is transposed as such; `rtf` then stays empty, and
    // an RTF save builds it from the text.
    if (m_arquivo.rtf.isEmpty()) {
        transposta = TdmArquivosMusicais::TranspoeHarmonia(m_arquivo.texto, tomOriginal, tom, opcoes);
    } else {
        QTextDocument documento;
        RtfReader::Read(m_arquivo.rtf, documento);
        TdmArquivosMusicais::TranspoeDocumento(documento, tomOriginal, tom, opcoes);
        transposta = ArquivoDeTexto::Linhas(documento);
        rtf = RtfWriter::Write(documento);
    }
    if (novaCopia) {
        // Name and code are read now, because moving the selection and starting the inclusion
        // replace what m_arquivo holds. The transposed text is already in local variables for the
        // same reason.
        const QString nomeAtual = node->Text();
        const int importado = m_arquivo.arquivo.Importado == QLatin1String("S") ? m_arquivo.arquivo.Codigo : 0;
        // IncluiArquivoMusical() works on the selected group, so the chart's own group must be
        // selected first.
        m_edicao.Arvore()->Select(node->Parent());
        IncluiArquivoMusical(QLatin1Char('H'), Modo::NovoTexto);
        // The inclusion has its own permission and may not have started. Going on would put the
        // transposed text into a draft that is not being edited.
        if (!m_arquivo.ativa)
            return;
        m_edicao.Arvore()->SetText(m_edicao.Selecionado(), ArquivosMusicais::NomeTranspostoImportado(nomeAtual, tom));
        // A copy of an imported chart goes into the partner hymnal's archive under that name.
        m_arquivo.copiaDeImportado = importado;
        if (importado > 0) {
            m_arquivo.arquivo.Importado = QStringLiteral("S");
            // Here the path is just a name. gravaTexto() hands it to the archive because Importado
            // is "S", so it is not looked for as a file on disk.
            m_arquivo.arquivo.Caminho = ArquivosMusicais::NomeTranspostoImportado(nomeAtual, tom);
        }
    } else {
        m_arquivo.ativa = true;
        m_arquivo.modo = Modo::Transposicao;
        m_arquivo.caminhoOriginal = m_arquivo.arquivo.Caminho;
        m_edicao.Marca(node, true);
        m_estado.SetFormStatus(stAlterando);
    }
    // Set after both branches, since the inclusion of a new copy has emptied the draft. The
    // changed flag makes the save write the text even if the user edits nothing more.
    m_arquivo.arquivo.Tom = tom;
    m_arquivo.texto = transposta;
    m_arquivo.rtf = rtf;
    m_arquivo.textoAlterado = true;
    emit arquivoMudou();
}

bool AcoesMusica::HabilitadaCriaLetra() const
{
    const NavTreeNode *node = m_edicao.Selecionado();
    const TArqMusical *a = arquivoDe(node);
    // Unlike a transposition, this needs no known key and accepts imported charts too, because the
    // chart is only read.
    return a && node->Kind() == ntHarmonia && arquivoSelecionado() && m_estado.Navegando() && !m_arquivo.ativa
        && !m_musica.ativa && ArquivosMusicais::EditavelNoPrograma(QLatin1Char('H'), a->Caminho());
}

void AcoesMusica::actHarmoniaCriaLetra()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaCriaLetra() || !m_edicao.Permite(QStringLiteral("Harmonias - Criar letra")))
        return;
    NavTreeNode *musica = noDaMusica(node);
    NavTreeNode *letras = nullptr;
    // Looks for the song's lyrics group among its direct children. Without a song or such a group
    // the action ends before anything changes.
    for (int i = 0; musica && i < musica->Count(); ++i)
        if (musica->Item(i)->Kind() == ntLetras)
            letras = musica->Item(i);
    if (!letras)
        return;
    PosicionaArquivo(node);
    // Copied out now, because starting the inclusion below empties the draft that holds the chart.
    const QString cifra = m_arquivo.texto;
    const LetraDaCifra::Opcoes opcoes{m_settings.IncluiTituloTransp(), m_settings.Maiusculas(), m_settings.FormatoTom(),
                                      m_settings.FormatoIntroducao()};
    // The song's own title: a hymn's caption also carries its number.
    const QString letra = LetraDaCifra::Cria(cifra, NomeDaMusica(), opcoes).join(QLatin1Char('\n'));
    // The new lyrics go into the lyrics group, which must be the selection for
    // IncluiArquivoMusical() to accept the kind 'L'.
    m_edicao.Arvore()->Select(letras);
    IncluiArquivoMusical(QLatin1Char('L'), Modo::NovoTexto);
    if (!m_arquivo.ativa)
        return;
    m_estado.SetStatusText(QStringLiteral("Criando letra a partir de harmonia..."));
    m_arquivo.texto = letra;
    // Built after the inclusion has set the kind to 'L', so the text gets the lyrics font. Any
    // earlier, the chart's kind would still be in the draft and its fixed-pitch font would be
    // used.
    m_arquivo.rtf = rtfDoTextoPlano(letra);
    m_arquivo.textoAlterado = true;
    emit arquivoMudou();
}

// --- people and teams that use a file -----------------------------------------

bool AcoesMusica::HabilitadaAdicionaUsuario() const
{
    const NavTreeNode *node = m_edicao.Selecionado();
    // The group must hang directly below a song file, which separates it from groups of the same
    // kinds elsewhere in the trees. A group without a parent fails the test too, as arquivoDe()
    // accepts null.
    return node && (node->Kind() == ntPessoas || node->Kind() == ntEquipes) && arquivoDe(node->Parent())
        && (navegandoEm(ntPessoas) || navegandoEm(ntEquipes));
}

bool AcoesMusica::HabilitadaRemoveUsuario() const
{
    // Here the selection is the person or team itself: its parent must be the group and its
    // grandparent the file.
    const NavTreeNode *node = m_edicao.Selecionado();
    const NavTreeNode *grupo = node ? node->Parent() : nullptr;
    return grupo && (grupo->Kind() == ntPessoas || grupo->Kind() == ntEquipes) && arquivoDe(grupo->Parent())
        && (navegandoEm(ntParticipante) || navegandoEm(ntEquipe));
}

void AcoesMusica::actArquivoMusicalAdicionaParticipante()
{
    NavTreeNode *grupo = m_edicao.Selecionado();
    if (!HabilitadaAdicionaUsuario() || !m_escolha || !m_edicao.Permite(QStringLiteral("Equipes - Associar à Arquivos Musicais")))
        return;
    const bool equipe = grupo->Kind() == ntEquipes;
    m_estado.SetStatusText(QStringLiteral("Adicionando participante..."));
    // Teams are listed only while active; people are listed without a condition.
    const JetRecordset linhas = m_sessao.Conexao().Query(
        equipe ? QStringLiteral("SELECT Codigo, Nome FROM Equipes WHERE Ativa = 'S' ORDER BY Nome")
               : QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"));
    const std::optional<std::pair<int, QString>> escolhido =
        m_escolha(equipe ? QStringLiteral(" Equipes ") : QStringLiteral(" Pessoas "), linhas);
    const int codArquivo = grupo->Parent()->Data()->Codigo();
    // `escolhido` is tested first, so giving up in the chooser writes nothing. The last argument
    // tells the two kinds of user apart: 'E' for a team, 'P' for a person.
    if (escolhido && m_arquivos.AdicionaUsuario(codArquivo, escolhido->first, equipe ? QLatin1Char('E') : QLatin1Char('P'))) {
        // The group read again, in name order, with the new user.
        m_edicao.Arvore()->DeleteChildren(grupo);
        m_construtor.CriaNosUsuarios(*m_edicao.Arvore(), grupo);
        m_edicao.Arvore()->Expand(grupo);
    }
    m_estado.SetStatusText(QString());
}

void AcoesMusica::actArquivoMusicalRemoveParticipante()
{
    NavTreeNode *node = m_edicao.Selecionado();
    if (!HabilitadaRemoveUsuario() || !m_edicao.Permite(QStringLiteral("Equipes - Remover Arquivos Musicais Associados")))
        return;
    // Group and file are taken before the deletion, since the node cannot lead to them afterwards.
    NavTreeNode *grupo = node->Parent();
    const NavTreeNode *arquivo = grupo->Parent();
    const bool equipe = grupo->Kind() == ntEquipes;
    m_estado.SetStatusText(QStringLiteral("Removendo participante..."));
    const QString pergunta = equipe
        ? QStringLiteral("Confirma exclusão do relacionamento entre o arquivo \"%1\" e a equipe \"%2\"?").arg(arquivo->Text(), node->Text())
        : QStringLiteral("Confirma exclusão do participante \"%1\" na utilização do arquivo \"%2\"?").arg(node->Text(), arquivo->Text());
    if (m_sessao.Mensagens().MessageDlg(pergunta, M::DlgType::Confirmation, M::mbYes | M::mbNo) == M::mrYes) {
        try {
            // The database comes first: if it throws, Delete() is skipped and the tree goes on
            // showing the user that is still linked to the file.
            m_arquivos.RemoveUsuario(arquivo->Data()->Codigo(), node->Data()->Codigo(),
                                     equipe ? QLatin1Char('E') : QLatin1Char('P'));
            m_edicao.Arvore()->Delete(node);
            m_edicao.Arvore()->Select(grupo);
        } catch (const DbError &e) {
            m_sessao.Mensagens().ShowMessage(e.message());
        }
    }
    m_estado.SetStatusText(QString());
}
