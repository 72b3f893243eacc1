#pragma once

#include "mainwindow/nodes/TNodeType.h"

#include <QString>
#include <QVariant>

#include <functional>

class JetRecordset;
class NavTreeModel;
class NavTreeNode;
class RecordStateProtocol;
class TSessao;

// Linking an existing record under the entity of a tree node (a song or a
// reading to a theme, a resource type to a function) and removing such a
// link (a qualification from a person, a keyword, song or reading from a
// theme, a resource type from a function). Table and column names come from
// the callers' code and are checked against the catalogue; the keys are
// always bound parameters.
class EntidadesFilhas
{
public:
    enum class TipoChave { Inteiro, Texto };  // "I" and "S"

    struct Ligacao
    {
        QString tabela;       // the link table
        QString colunaFilho;  // also the child key parameter's name
        QString colunaPai;
        TipoChave tipoFilho = TipoChave::Inteiro;
        TipoChave tipoPai = TipoChave::Inteiro;
    };

    struct Inclusao
    {
        Ligacao ligacao;
        QVariant chavePai;
        QString duplicada;        // the message for a link that exists already
        QString sqlCandidatos;    // the records offered
        QString campoChave = QStringLiteral("Codigo");
        QString campoNome = QStringLiteral("Nome");
        QString titulo;           // " Tipos de Recurso Material "
    };

    // What the user chose in the chooser.
    struct Escolha
    {
        bool escolheu = false;
        int codigo = NodeKind::kCodigoNenhum;
        QString nome;
    };
    // Shows the chooser over the candidates.
    using MostraEscolha = std::function<Escolha(const JetRecordset &candidatos, const QString &campoChave,
                                                const QString &campoNome, const QString &titulo)>;

    EntidadesFilhas(TSessao &sessao, RecordStateProtocol &estado, MostraEscolha mostra);

    // Links the record the user chooses under the selected node; false when
    // nothing was linked (cancelled, or the link exists already). A database
    // failure propagates to the standard error box.
    bool IncluiEntidadeFilha(NavTreeModel &tree, const Inclusao &inclusao);
    // Asks, then deletes the link row of the selected node in one
    // transaction and removes the node. False when refused or failed (the
    // user was told why; the node stays).
    bool RemoveEntidadeFilha(NavTreeModel &tree, const Ligacao &ligacao, const QVariant &chaveFilho,
                             const QVariant &chavePai);

    // The question asked before the link of a node is removed.
    static QString PerguntaDeRemocao(const NavTreeNode *selecionado);

    // The last choice: EscolheuEntidade, CodEntidadeFilha, NomeEntidadeFilha.
    const Escolha &Escolhida() const { return m_escolha; }

private:
    QVariantMap parametros(const Ligacao &ligacao, const QVariant &filho, const QVariant &pai) const;
    void acrescentaNo(NavTreeModel &tree, NavTreeNode *node);
    static void expande(NavTreeModel &tree, NavTreeNode *node);

    TSessao &m_sessao;
    RecordStateProtocol &m_estado;
    MostraEscolha m_mostra;
    Escolha m_escolha;
};
