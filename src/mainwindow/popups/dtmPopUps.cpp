/*
 * Turns a mouse press on a navigation tree into a menu name, and a menu name into the list of
 * items to show at that moment. Subsystems first register actions, menus and optional callbacks,
 * keyed by name or by tree and node kind. MouseDown then selects the node and stores flags about
 * it, which AbreMenu reads, so AbreMenu has to come after it for the same press. The refresh of
 * the selected node finds its re-reading by the same key of tree and kind. The remaining methods
 * are helpers for saving records, some of which speak to the user.
 */
#include "mainwindow/popups/dtmPopUps.h"

#include "core/db/JetConnection.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/recordstate/SilentAbort.h"
#include "mainwindow/registry/DuplicateRegistration.h"
#include "core/services/MessageService.h"

using namespace NodeKind;

namespace {

// The kind is a quint8, so it stays below 256 and two different pairs cannot share a key: tree 2
// with kind 5 gives 517.
int chave(TreeId tree, quint8 kind) { return int(tree) * 256 + kind; }

const QString kPontoMenus = QStringLiteral("menus");

// MouseDown has already kept the right button out when it asks this, so for the last three trees
// the answer covers the left and the other buttons. Trees not named here start no drag.
bool registraArrasto(TreeId tree, Qt::MouseButton button)
{
    if (tree == TreeId::tvMusicas)
        return button == Qt::LeftButton;
    return tree == TreeId::tvEquipes || tree == TreeId::tvFornecedores
           || tree == TreeId::tvProgramacao;
}

} // namespace

TdmPopUps::TdmPopUps(RecordStateProtocol &state, U_ChangeNode &nav, CriaNosTreeViews &expansao,
                     TSessao &sessao, QObject *parent)
    : QObject(parent), m_state(state), m_nav(nav), m_expansao(expansao), m_sessao(sessao),
      m_db(sessao.Conexao()), m_messages(sessao.Mensagens())
{
    // The refresh is registered as an action and also handed to the two navigation services, so
    // all three ways run the same guarded method. The lambdas hold this object's address, so it
    // must outlive their use.
    RegistraAcao(QStringLiteral("actAtualizaNoArvore"),
                 {QStringLiteral("Atualiza"), QString(), [this] { actAtualizaNoArvore(); },
                  [this] { return AtualizaHabilitada(); }});
    m_expansao.SetAtualizaNo([this] { actAtualizaNoArvore(); });
    m_nav.SetAtualizaNo([this] { actAtualizaNoArvore(); });
}

void TdmPopUps::RegistraAcao(const QString &nome, Acao acao)
{
    DuplicateRegistration::Insere(m_acoes, nome, std::move(acao), QStringLiteral("ações"), nome);
}

const TdmPopUps::Acao *TdmPopUps::AcaoDeNome(const QString &nome) const
{
    // The pointer leads into the hash and a later RegistraAcao may move the entries, so use it at
    // once and do not store it.
    const auto it = m_acoes.constFind(nome);
    return it == m_acoes.constEnd() ? nullptr : &it.value();
}

void TdmPopUps::RegistraMarcacao(const QString &nome, std::function<bool()> marcada)
{
    DuplicateRegistration::Insere(m_marcacoes, nome, std::move(marcada), QStringLiteral("marcações"), nome);
}

void TdmPopUps::RegistraVisibilidade(const QString &nome, std::function<bool()> visivel)
{
    DuplicateRegistration::Insere(m_visibilidades, nome, std::move(visivel), QStringLiteral("visibilidades"), nome);
}

// An empty result means the item has no check at all, which differs from false, a check item that
// is now unchecked. The callback runs at each call, so the answer is current.
std::optional<bool> TdmPopUps::Marcada(const QString &nome) const
{
    const auto it = m_marcacoes.constFind(nome);
    if (it == m_marcacoes.constEnd())
        return std::nullopt;
    return it.value()();
}

void TdmPopUps::RegistraLegenda(const QString &nome, std::function<QString()> legenda)
{
    DuplicateRegistration::Insere(m_legendas, nome, std::move(legenda), QStringLiteral("legendas"), nome);
}

void TdmPopUps::RegistraReleitura(TreeId tree, quint8 kind, std::function<void()> releitura)
{
    DuplicateRegistration::Insere(m_releituras, chave(tree, kind), std::move(releitura), QStringLiteral("releituras"),
                                  NomeDaArvore(tree) + QLatin1Char('/') + QString::number(kind));
}

// Both checks come before the inserts, so a refused registration leaves the two hashes as they
// were. A name from the built-in table is refused because AbreMenu looks in m_menus first and
// would hide the built-in menu.
void TdmPopUps::RegistraMenu(TreeId tree, quint8 kind, const QString &menu, QVector<PopupMenus::Item> itens)
{
    const QString nomeDoNo = NomeDaArvore(tree) + QLatin1Char('/') + QString::number(kind);
    if (!MenuDoNo(tree, kind).isEmpty())
        throw DuplicateRegistration(kPontoMenus, nomeDoNo);
    if (PopupMenus::Menus().contains(menu))
        throw DuplicateRegistration(kPontoMenus, menu);
    DuplicateRegistration::Insere(m_menus, menu, std::move(itens), kPontoMenus, menu);
    m_menusDosNos.insert(chave(tree, kind), menu);
}

QString TdmPopUps::MenuDoNo(TreeId tree, quint8 kind) const
{
    // A missing key gives an empty string, which sends the question on to the built-in table.
    const QString registrado = m_menusDosNos.value(chave(tree, kind));
    return registrado.isEmpty() ? PopupMenus::MenuDaArvore(tree, kind) : registrado;
}

QString TdmPopUps::MouseDown(NavTreeModel &tree, Qt::MouseButton button, NavTreeNode *sobOMouse)
{
    // A press with a button other than the right one opens no menu. It becomes a drag origin only
    // when the tree accepts the selection; a node without data gets code 0.
    if (button != Qt::RightButton) {
        if (sobOMouse && registraArrasto(tree.Id(), button) && tree.Select(sobOMouse))
            m_arrasto = {sobOMouse, sobOMouse->Data() ? sobOMouse->Data()->Codigo() : 0};
        return QString();
    }
    // A person's history item or movement being edited keeps the people trees still.
    if ((tree.Id() == TreeId::tvParticipantes || tree.Id() == TreeId::tvRede)
        && m_state.SubRegistroEmEdicao())
        return QString();
    // This runs before the test for a node under the mouse, so the hook is also called when the
    // press lands on an empty area and no menu follows.
    if (tree.Id() == TreeId::tvMusicas && m_antesDoMenuMusicas)
        m_antesDoMenuMusicas();
    if (!sobOMouse)
        return QString();
    // While a record is edited only the selected node offers its menu.
    if (!m_state.Navegando() && sobOMouse != tree.Selected())
        return QString();
    // The menu is looked up before the selection, so a right click on a kind without a menu leaves
    // the selected node unchanged.
    const QString menu = MenuDoNo(tree.Id(), sobOMouse->Kind());
    if (menu.isEmpty() || !tree.Select(sobOMouse))
        return QString();
    // Runs only once the node is selected, so that the flags describe the node whose menu is about
    // to open.
    preparaMenu(tree, sobOMouse);
    return menu;
}

// Each flag is written only for its own tree and otherwise keeps its last value until the next
// menu there.
void TdmPopUps::preparaMenu(NavTreeModel &tree, NavTreeNode *node)
{
    // Without a probe the events count as browsing. The node must also have at least one child.
    if (tree.Id() == TreeId::tvProgramacao)
        m_sequenciaHabilitada = (!m_eventosNavegando || m_eventosNavegando()) && node->Count() > 0;
    // The text is put in upper case first, so "Kantoval" and "KANTOVAL" both show the comparison
    // items.
    if (tree.Id() == TreeId::tvHinarios && node->Kind() == ntHinario)
        m_comparativosVisiveis = node->Text().toUpper() == QLatin1String("KANTOVAL");
}

// Builds a snapshot: visibility, caption and enabled state are asked now and do not follow later
// changes. Items without a registered action are dropped, while disabled ones stay in the list.
QVector<TdmPopUps::ItemAberto> TdmPopUps::resolve(const QVector<PopupMenus::Item> &itens) const
{
    using Tipo = PopupMenus::Item::Tipo;
    // These must equal the item names in the menu table letter for letter, since the names are
    // compared as text.
    static const QStringList comparativos = {"Comparativo KTV X CC",
                                             "Comparativo Congregacional X Facilitado",
                                             "Tabela de Autores"};
    QVector<ItemAberto> abertos;
    for (const auto &item : itens) {
        switch (item.tipo) {
        case Tipo::Separador:
            // No separator first, last or after another.
            if (!abertos.isEmpty() && abertos.last().tipo != Tipo::Separador)
                abertos.append({Tipo::Separador, QString(), QStringLiteral("-"), true, {}});
            break;
        case Tipo::Acao:
            if (const Acao *a = AcaoDeNome(item.nome)) {
                // This break leaves the switch, not the loop, so a hidden action is skipped and
                // the next item is handled.
                if (const auto v = m_visibilidades.constFind(item.nome); v != m_visibilidades.constEnd() && !v.value()())
                    break;
                bool habilitada = !a->habilitada || a->habilitada();
                if (item.nome == QLatin1String("actSequenciaMusicas"))
                    habilitada = habilitada && m_sequenciaHabilitada;
                QString caption = item.caption;
                // The caption comes from the menu's table first, then from the registered caption
                // callback, then from the action itself.
                if (caption.isEmpty()) {
                    const auto legenda = m_legendas.constFind(item.nome);
                    caption = legenda != m_legendas.constEnd() ? legenda.value()() : a->caption;
                }
                abertos.append({Tipo::Acao, item.nome, caption, habilitada, {}});
            }
            break;
        case Tipo::Proprio:
            if (comparativos.contains(item.nome) && !m_comparativosVisiveis)
                break;
            // An item of this type also needs an action registered under its name. Its name serves
            // as caption, and the visibility and caption callbacks are not asked.
            if (const Acao *a = AcaoDeNome(item.nome))
                abertos.append({Tipo::Proprio, item.nome, item.nome, !a->habilitada || a->habilitada(), {}});
            break;
        case Tipo::Submenu: {
            // The recursion trims separators inside the submenu too. A submenu left with no items
            // is dropped with its caption.
            QVector<ItemAberto> sub = resolve(item.itens);
            if (!sub.isEmpty())
                abertos.append({Tipo::Submenu, item.nome, item.nome, true, sub});
            break;
        }
        }
    }
    // Whether a separator is the last entry is known only now, because the items after it may all
    // have been dropped. With A, separator, B and B unregistered, only A remains.
    while (!abertos.isEmpty() && abertos.last().tipo == Tipo::Separador)
        abertos.removeLast();
    return abertos;
}

QVector<TdmPopUps::ItemAberto> TdmPopUps::AbreMenu(const QString &menu) const
{
    const auto registrado = m_menus.constFind(menu);
    return resolve(registrado != m_menus.constEnd() ? registrado.value() : PopupMenus::ItensDoMenu(menu));
}

bool TdmPopUps::AtualizaHabilitada() const { return m_state.Navegando(); }

// Re-reads the data first and rebuilds the node afterwards, so the new children come from fresh
// data.
void TdmPopUps::actAtualizaNoArvore()
{
    // F5 and the menu alike: reading the node again would throw away the
    // record being edited.
    if (!AtualizaHabilitada())
        return;
    NavTreeModel *tree = m_nav.TreeViewAtual();
    NavTreeNode *node = tree ? tree->Selected() : nullptr;
    if (!node)
        return;
    const quint8 kind = node->Kind();
    const bool raizDePessoas = tree->Id() == TreeId::tvParticipantes && kind == ntPessoas;
    // The people dataset is read again only for the plain list: a filtered
    // list keeps its result.
    if (!raizDePessoas || m_nav.FiltragemParticipantes == 2)
        if (const auto it = m_releituras.constFind(chave(tree->Id(), kind)); it != m_releituras.constEnd())
            it.value()();
    // The state is asked again because the re-reading ran registered code in between. If it no
    // longer allows browsing, the children stay and only the page is changed.
    if (m_state.Navegando()) {
        // The people root is rebuilt by calling its builder directly, without deleting its
        // children here. With no builder registered, only the page changes.
        if (raizDePessoas) {
            if (const auto *rotina = m_expansao.Registry().Rotina(tree->Id(), kind))
                (*rotina)(*tree, node);
            m_nav.ChangeNtbPrincipalPage(kind);
            return;
        }
        // The children go first because builders such as those of the qualifications tree do
        // nothing on a node that still has some. The expand mark is then set again for the emptied
        // node before it is expanded.
        tree->DeleteChildren(node);
        tree->SetHasChildren(node, true);
        tree->Expand(node);
    }
    m_nav.ChangeNtbPrincipalPage(kind);
}

bool TdmPopUps::JaExisteNomeRegistroInsert(const QString &tabela, const QString &coluna,
                                           const QString &valor)
{
    return m_sessao.JaExisteNomeRegistroInsert(tabela, coluna, valor);
}

bool TdmPopUps::JaExisteNomeRegistroUpdate(const QString &tabela, const QString &coluna,
                                           int codigo, const QString &valor,
                                           const QString &colunaCodigo)
{
    return m_sessao.JaExisteNomeRegistroUpdate(tabela, coluna, codigo, valor, colunaCodigo);
}

// True means the value is taken and the user has been told. Nothing is thrown, so the caller has
// to stop the save itself, unlike with CampoStrVazio.
bool TdmPopUps::NomeIdentificadorJaExiste(const QString &tabela, const QString &valor,
                                          const QString &coluna)
{
    if (!JaExisteNomeRegistroInsert(tabela, coluna, valor))
        return false;
    m_messages.ShowMessage(QStringLiteral("O valor \"%1\" já foi cadastrado para o campo %2!")
                               .arg(valor, coluna));
    return true;
}

// The only value it returns is false; an empty field leaves by exception, so the code after the
// call runs only with a filled field. A text of nothing but spaces counts as empty.
bool TdmPopUps::CampoStrVazio(const QString &caption, const QString &valor,
                              const std::function<void()> &mostraCampo)
{
    if (!valor.trimmed().isEmpty())
        return false;
    m_messages.ShowMessage(QStringLiteral("O campo \"%1\" não pode estar vazio!").arg(caption));
    if (mostraCampo)
        mostraCampo();
    throw SilentAbort();
}

// A NULL result, such as Max() over no rows, also becomes 0. The value is returned as read, with
// nothing added to it.
int TdmPopUps::RetornaMaxCod(const QString &sql, const QVariantMap &params)
{
    const QVariant v = m_db.Scalar(sql, params);
    return v.isValid() ? v.toInt() : 0;
}

// Both a null and an invalid key, as when nothing is chosen, become kCodigoNenhum.
int TdmPopUps::RetornaValDbLookUp(const QVariant &keyValue)
{
    return keyValue.isNull() || !keyValue.isValid() ? kCodigoNenhum : keyValue.toInt();
}

QString TdmPopUps::RetornaValCheckBosSN(bool checked)
{
    return checked ? QStringLiteral("S") : QStringLiteral("N");
}

// "a<QL>b<QL>" splits into "a", "b" and an empty rest, and the rest is removed. In "a<QL>b" the
// "b" is lost, since no marker ends it. A text without the marker comes back as one line, even
// when empty.
QStringList TdmPopUps::SeparaLinhasTextoMemo(const QString &texto)
{
    const QString marcador = QStringLiteral("<QL>");
    if (!texto.contains(marcador))
        return {texto};
    QStringList linhas = texto.split(marcador);
    linhas.removeLast();  // what follows the last marker is no line
    return linhas;
}
