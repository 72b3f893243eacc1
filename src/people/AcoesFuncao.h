#pragma once

#include <QString>

#include <functional>

class EntidadesFilhas;
class NavigationHost;
class NavTreeModel;
class NavTreeNode;
class RecordStateProtocol;
class TdmFuncoes;
class TSessao;
struct EntityRules;

// The context actions of the qualifications: the catalogue on the "Funcao"
// page (new, change, delete, save, cancel), a person's items in the people
// tree (give several at once, take one away) and the resource types an item
// needs. Each checks its permission first; a refused permission ends it.
class AcoesFuncao
{
public:
    AcoesFuncao(TdmFuncoes &dm, TSessao &sessao, RecordStateProtocol &estado, NavigationHost &host,
                EntidadesFilhas &filhas);

    // The item chooser of a person, shown modally.
    void SetMostraEscolha(std::function<void()> mostra) { m_mostraEscolha = std::move(mostra); }

    void actFuncaoNova();
    void actFuncaoAltera();
    void actFuncaoExclui();
    void actFuncaoSalva();
    void actFuncaoCancela();
    void actParticipanteNovaFuncao();
    void actFuncaoRemove();
    void actFuncaoAdicionaTipoRecusoTecnico();
    void actFuncaoRemoveTipoRecusoTecnico();

    // The captions that follow the selected node; empty keeps the menu's own.
    QString LegendaNova() const;
    QString LegendaAdiciona() const;
    QString LegendaRemove() const;

    bool Navegando() const;
    bool Editando() const;
    // Positions the catalogue on an item node's record.
    void Posiciona(const NavTreeNode *node);

private:
    NavTreeModel *arvore() const;
    NavTreeNode *selecionado() const;
    bool pode(const QString &processo) const;
    EntityRules regras() const;
    void terminaEdicao();

    TdmFuncoes &m_dm;
    TSessao &m_sessao;
    RecordStateProtocol &m_estado;
    NavigationHost &m_host;
    EntidadesFilhas &m_filhas;
    std::function<void()> m_mostraEscolha;
};
