#pragma once

#include "mainwindow/navigation/TreeId.h"
#include "mainwindow/links/EntidadesFilhas.h"
#include "music/EdicaoNaArvore.h"
#include "music/dtmHinarios.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ArvoreRepertorio;
class NavTreeNode;
class NavigationHost;
class RecordStateProtocol;
class TdmMusicas;
class TdmTemas;
class TSessao;

// The actions of the hymnals, themes and keywords trees' menus: a hymnal's
// and a Bible reading's insert, change, save, cancel and delete; a theme's
// and a keyword's insert, save, cancel and delete (they are never changed);
// the links of a theme with songs, readings and keywords; and the theme song
// search with its result group. Each works on the selected node of the
// current tree; the pages show and edit the record these actions hold.
class AcoesRepertorio : public QObject
{
    Q_OBJECT

public:
    // The record shown or being edited; lido is the record as read when its
    // change began (none while it is new or only shown), which the save
    // compares with the stored one to find another station's change.
    struct EdicaoHinario
    {
        bool ativa = false;
        bool incluindo = false;
        TdmHinarios::Hinario hinario;
        std::optional<TdmHinarios::Hinario> lido;
    };

    struct EdicaoLeitura
    {
        bool ativa = false;
        bool incluindo = false;
        TdmHinarios::Leitura leitura;
        std::optional<TdmHinarios::Leitura> lido;
    };

    // A theme or keyword being created, or the one shown.
    struct EdicaoChave
    {
        bool ativa = false;
        QString texto;
    };

    // The keywords the user picks among all of them; empty when none.
    using EscolhePalavras = std::function<QStringList(const QStringList &todas)>;

    AcoesRepertorio(TdmHinarios &hinarios, TdmTemas &temas, TdmMusicas &musicas, ArvoreRepertorio &construtor,
                    EntidadesFilhas &filhas, TSessao &sessao, RecordStateProtocol &estado, NavigationHost &host);

    void SetEscolhePalavras(EscolhePalavras escolhe) { m_escolhePalavras = std::move(escolhe); }

    const TdmHinarios &Hinarios() const { return m_hinarios; }
    EdicaoHinario &Hinario() { return m_hinario; }
    EdicaoLeitura &Leitura() { return m_leitura; }
    EdicaoChave &Tema() { return m_tema; }
    EdicaoChave &PalavraChave() { return m_palavra; }
    // Whether the selected hymnal came from the partner hymnal and the user
    // may not change it.
    bool HinarioProtegido() const;

    // The page dispatch: the selected node's record, unless one is being edited.
    void PosicionaHinario(NavTreeNode *node);
    void PosicionaLeitura(NavTreeNode *node);
    void PosicionaTema(NavTreeNode *node);
    void PosicionaPalavraChave(NavTreeNode *node);
    // The keywords of the theme two levels above a found song.
    QStringList PalavrasDaMusicaEncontrada(const NavTreeNode *node) const;

    void actHinarioNovo();
    void actHinarioAltera();
    void actHinarioExclui();
    void actHinarioSalva();
    void actHinarioCancela();
    bool HabilitadaHinarioNovo() const;
    bool HabilitadaHinarioAlteraExclui() const;
    bool HabilitadaHinarioSalvaCancela() const { return m_hinario.ativa; }

    void actLeituraBiblicaInclui();
    void actLeituraBiblicaAltera();
    void actLeituraBiblicaExclui();
    void actLeituraBiblicaSalva();
    void actLeituraBiblicaCancela();
    bool HabilitadaLeituraInclui() const;
    bool HabilitadaLeituraAltera() const;
    bool HabilitadaLeituraExclui() const;
    bool HabilitadaLeituraSalvaCancela() const { return m_leitura.ativa; }

    void actTemaNovo();
    void actTemaExclui();
    void actTemaSalva();
    void actTemaCancela();
    void actPalavraChaveNova();
    void actPalavraChaveExclui();
    void actPalavraChaveSalva();
    void actPalavraChaveCancela();
    bool HabilitadaTemaNovo() const;
    bool HabilitadaTemaExclui() const;
    bool HabilitadaPalavraChaveNova() const;
    bool HabilitadaPalavraChaveExclui() const;

    void actMusicaIncluiNoTema();
    void actMusicaRemoveDoTema();
    void actLeituraBiblicaIncluiNoTema();
    void actLeituraBiblicaRemoveDoTema();
    void actTemaNovaPalavraChave();
    void actPalavraChaveRemoveDoTema();
    // Enabled on a theme's group (or a theme's linked node) while browsing.
    bool HabilitadaNoTema(quint8 kind) const;

    // "Encontra Músicas": the songs whose lyrics or charts hold one of the
    // theme's keywords, in a result group under the theme.
    void actTemaBuscaMusicas();
    bool HabilitadaBuscaMusicas() const;
    void actMusicasEncontradasLimpa();
    void actMusicaCandidataIncluiNoTema();

signals:
    void hinarioMudou();
    void leituraMudou();
    void temaMudou();
    void palavraChaveMudou();

private:
    bool navegandoEm(TreeId tree, quint8 kind) const;
    bool emEdicao() const;
    void cancelaInclusao(bool incluindo, NavTreeNode *node);
    // Runs the save of the record being edited; a database error is told.
    // A change another station made meanwhile ends the edit, with the tree
    // read again from the node's parent.
    template <typename Edicao, typename Salva>
    bool gravado(Edicao &edicao, Salva salva);
    bool salvaChave(EdicaoChave &edicao, bool palavra);
    void excluiChave(bool palavra);
    void perguntaOutra(bool palavra);
    // Links the record chosen under the theme of the selected group.
    bool adicionaAoTema(quint8 kind, const EntidadesFilhas::Inclusao &inclusao, const QString &status);
    // Asks, then removes the link of the selected node from the theme above its group.
    void removeDoTema(quint8 kind, const QString &permissao, const QString &status,
                      const EntidadesFilhas::Ligacao &ligacao, const QVariant &chave);

    TdmHinarios &m_hinarios;
    TdmTemas &m_temas;
    TdmMusicas &m_musicas;
    ArvoreRepertorio &m_construtor;
    EntidadesFilhas &m_filhas;
    TSessao &m_sessao;
    RecordStateProtocol &m_estado;
    NavigationHost &m_host;
    EdicaoNaArvore m_edicao;
    EscolhePalavras m_escolhePalavras;
    EdicaoHinario m_hinario;
    EdicaoLeitura m_leitura;
    EdicaoChave m_tema;
    EdicaoChave m_palavra;
};
