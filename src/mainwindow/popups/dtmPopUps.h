#pragma once

#include "mainwindow/navigation/TreeId.h"
#include "mainwindow/popups/PopupMenus.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

class CriaNosTreeViews;
class JetConnection;
class TSessao;
class MessageService;
class NavTreeModel;
class NavTreeNode;
class RecordStateProtocol;
class U_ChangeNode;

// The context menus of the navigation trees, the refresh of a tree node and
// the save helpers that the entity subsystems share. The actions of each
// entity join the menus when its subsystem registers them: a menu shows only
// the items that exist.
class TdmPopUps : public QObject
{
    Q_OBJECT

public:
    // An action of a menu: its caption and hint, what it does and when it is enabled.
    struct Acao
    {
        QString caption;
        QString hint;
        std::function<void()> executa;
        std::function<bool()> habilitada;  // always enabled when null
    };

    // An item of an open menu, resolved against the registered actions.
    struct ItemAberto
    {
        PopupMenus::Item::Tipo tipo;
        QString nome;     // the action's or the item's name
        QString caption;
        bool habilitado = true;
        QVector<ItemAberto> itens;
    };

    // The node a left click picked as the source of a drag.
    struct OrigemArrasto
    {
        NavTreeNode *node = nullptr;
        int codigo = 0;
    };

    TdmPopUps(RecordStateProtocol &state, U_ChangeNode &nav, CriaNosTreeViews &expansao,
              TSessao &sessao, QObject *parent = nullptr);

    // Registries of the subsystems; a second registration of one name or
    // node kind throws DuplicateRegistration.
    void RegistraAcao(const QString &nome, Acao acao);
    bool ExisteAcao(const QString &nome) const { return m_acoes.contains(nome); }
    const Acao *AcaoDeNome(const QString &nome) const;
    // Whether an action's item shows now (an item that does not is left out
    // of its menu); always shown without one.
    void RegistraVisibilidade(const QString &nome, std::function<bool()> visivel);
    // A check item: whether the action shows checked now.
    void RegistraMarcacao(const QString &nome, std::function<bool()> marcada);
    // The check of a check item; nothing for a plain item.
    std::optional<bool> Marcada(const QString &nome) const;
    // An action whose caption depends on the node it opens on ("Nova Turma"
    // on a course); a caption the menu's table gives the item still wins.
    void RegistraLegenda(const QString &nome, std::function<QString()> legenda);
    // The menu a node kind of a tree opens, for a kind the built-in table
    // gives none; its items name registered actions.
    void RegistraMenu(TreeId tree, quint8 kind, const QString &menu, QVector<PopupMenus::Item> itens);
    // The menu of a node kind in a tree: a registered one, else the table's.
    QString MenuDoNo(TreeId tree, quint8 kind) const;
    // The re-reading of the datasets behind a node kind of a tree.
    void RegistraReleitura(TreeId tree, quint8 kind, std::function<void()> releitura);
    // The music subsystem copies the hymn number being typed before a menu opens.
    void SetAntesDoMenuMusicas(std::function<void()> hook) { m_antesDoMenuMusicas = std::move(hook); }
    // Whether the events dataset is browsing (the song sequence needs it).
    void SetEventosNavegando(std::function<bool()> probe) { m_eventosNavegando = std::move(probe); }

    // A mouse press on a tree: the menu to open, or empty for none. The
    // node under the mouse is selected when a menu opens.
    QString MouseDown(NavTreeModel &tree, Qt::MouseButton button, NavTreeNode *sobOMouse);
    // The items of a menu as they show now.
    QVector<ItemAberto> AbreMenu(const QString &menu) const;
    const OrigemArrasto &Arrasto() const { return m_arrasto; }
    // The three comparison items of a hymnal's menu.
    bool ComparativosVisiveis() const { return m_comparativosVisiveis; }

    // "Atualiza": re-reads and rebuilds the selected node of the active tree.
    void actAtualizaNoArvore();
    bool AtualizaHabilitada() const;

    // Save helpers (the name checks are the session's). Table and column
    // names come from code and must exist.
    bool JaExisteNomeRegistroInsert(const QString &tabela, const QString &coluna,
                                    const QString &valor);
    bool JaExisteNomeRegistroUpdate(const QString &tabela, const QString &coluna, int codigo,
                                    const QString &valor, const QString &colunaCodigo);
    bool NomeIdentificadorJaExiste(const QString &tabela, const QString &valor,
                                   const QString &coluna);
    // An empty mandatory field: tells the user, brings the field forward and
    // ends the save silently (SilentAbort).
    bool CampoStrVazio(const QString &caption, const QString &valor,
                       const std::function<void()> &mostraCampo);
    // The first field of a statement's first row as an integer, 0 without rows.
    int RetornaMaxCod(const QString &sql, const QVariantMap &params = {});
    static int RetornaValDbLookUp(const QVariant &keyValue);
    static QString RetornaValCheckBosSN(bool checked);
    // The lines of a settings text whose lines each end with "<QL>".
    static QStringList SeparaLinhasTextoMemo(const QString &texto);

private:
    QVector<ItemAberto> resolve(const QVector<PopupMenus::Item> &itens) const;
    void preparaMenu(NavTreeModel &tree, NavTreeNode *node);

    RecordStateProtocol &m_state;
    U_ChangeNode &m_nav;
    CriaNosTreeViews &m_expansao;
    TSessao &m_sessao;
    JetConnection &m_db;
    MessageService &m_messages;
    QHash<QString, Acao> m_acoes;
    QHash<QString, std::function<bool()>> m_marcacoes;
    QHash<QString, std::function<bool()>> m_visibilidades;
    QHash<QString, std::function<QString()>> m_legendas;
    QHash<int, std::function<void()>> m_releituras;
    QHash<int, QString> m_menusDosNos;
    QHash<QString, QVector<PopupMenus::Item>> m_menus;
    std::function<void()> m_antesDoMenuMusicas;
    std::function<bool()> m_eventosNavegando;
    OrigemArrasto m_arrasto;
    bool m_comparativosVisiveis = false;
    bool m_sequenciaHabilitada = false;
};
