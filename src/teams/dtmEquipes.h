#pragma once

#include "core/db/JetDataset.h"
#include "teams/DefaultsEquipe.h"
#include "teams/FiltroEquipesFilhas.h"
#include "teams/HierarquiaEquipes.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class NavTreeNode;
class TMainSettings;
class TSessao;

// The teams data module: the record of the team page, what happens when a
// team, class group, cell or supplier group is created, changed, saved,
// cancelled, deactivated or deleted, and the services other parts of the
// system call about the organisation chart. It knows no window: the page
// binds its boxes to the record, and what the tree node shows after a save
// is handed back to the caller.
class TdmEquipes : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCodOutrasEquipes = HierarquiaEquipes::kCodOutrasEquipes;
    static constexpr int kCodFornecedores = HierarquiaEquipes::kCodFornecedores;
    static constexpr int kCodProvisorio = -9999;  // a node still being created; a lookup with nothing chosen

    // What the saved team's node shows from now on.
    struct NoGravado
    {
        int codigo = 0;
        int codLider = kCodProvisorio;
        int codPai = 0;
        QString nome, tipo, externa, eqVirtual, obs;
        bool desativada = false;  // the node leaves the tree
    };

    // The extinction date the user picks when it is not today's; an invalid date for none.
    using EscolheData = std::function<QDate()>;

    TdmEquipes(TSessao &sessao, const TMainSettings &settings, QObject *parent = nullptr);

    JetDataset &cdsEquipes() { return m_equipes; }
    // Read once, when first asked.
    int RetornaCodEquipeIgreja() const;

    // Loads the team of the code (active or not).
    void AbreEquipe(int codigo);
    // A new team with the defaults of where it is created.
    void Nova(const DefaultsEquipe::Contexto &contexto);
    void Altera();
    bool EmEdicao() const;
    bool Incluindo() const { return m_equipes.state() == JetDataset::State::Insert; }
    bool Turma() const { return m_turma; }
    // A record to show: one is loaded, or a new one is being made.
    bool TemRegistro() const { return m_equipes.Active() && (EmEdicao() || !m_equipes.IsEmpty()); }
    QVariant Campo(const QString &nome) const { return m_equipes.FieldValue(nome); }
    QString Texto(const QString &nome) const { return Campo(nome).toString(); }
    void SetCampo(const QString &nome, const QVariant &valor);
    bool Modificado() const { return m_modificado || Incluindo(); }
    void SetEscolheData(EscolheData escolhe) { m_escolheData = std::move(escolhe); }

    // The guard of the "Ativa" box: a team that is an active cost centre of
    // the finance program cannot be deactivated (the user is told why).
    bool PodeDesativar();
    // Runs the save checks, then writes the record in one transaction; a new
    // team's code is the one its insert gave. Empty when a check stopped the
    // save (the record stays in edit) or the write failed (the user was told).
    std::optional<NoGravado> Grava();
    void Cancela();
    // Deletes the loaded team when the checks let it, with the lessons the
    // user agreed to lose, in one transaction.
    bool Exclui(const QString &legenda);

    // Services of other parts. The walks read the chart as it is stored now.
    HierarquiaEquipes Hierarquia() const;
    int RetornaCodEquipePai(int codEquipe) const;
    bool EquipeEhPai(int codEquipe, int codAncestral) const;
    QString GetNomeEquipePaiNivelZero(int codEquipe) const;
    static NavTreeNode *GetEquipePaiNivelZero(NavTreeNode *no);
    QString TipoDaEquipe(int codEquipe) const;
    // The team types (code, name) by name.
    QVector<QPair<QString, QString>> TiposDeEquipe() const;
    // (code, name) of whom the leader box offers, by name: every person when
    // `todas`, else the team's members (nobody for a team not saved yet).
    QVector<QPair<int, QString>> PessoasParaLider(bool todas) const;
    // The name of one person, without a list.
    QString NomeDaPessoa(int codigo) const;
    int TipoDoHistoricoDaEquipe(const QString &tipoEquipe, const QString &momento, bool comFuncao) const;
    FiltroEquipesFilhas::Fragmento GeraWhereEquipesFilhas(int codEquipe, FiltroEquipesFilhas::Tabela tabela,
                                                          const FiltroEquipesFilhas::Caixas &caixas) const;
    QString FuncoesDaEquipe(int codEquipe) const;
    QString ProfessoresDaTurma(int codEquipe) const;
    QString ProfessoresDaTurmaSimplificada(int codEquipe) const;

signals:
    void statusTexto(const QString &texto);
    // The save stopped on a box: the page brings it forward ("Nome", "PreRequisitosBatizadoTempo"...).
    void focaCampo(const QString &campo);
    // A new team's record holds its defaults: the page shows them.
    void equipeNova();
    // Another station changed or deleted the team meanwhile: the tree reads the parent again.
    void alteradaPorOutro();

private:
    bool verificaNome();
    bool verificaPreRequisitos();
    bool confirmaDesativacao();
    void preencheDataFin();
    bool confirma(const QString &texto);
    std::optional<NoGravado> aplica();
    NoGravado noGravado() const;
    QDate hoje() const;

    TSessao &m_sessao;
    const TMainSettings &m_settings;
    JetDataset m_equipes;
    mutable std::optional<int> m_codEquipeIgreja;
    bool m_modificado = false;
    bool m_turma = false;
    EscolheData m_escolheData;
};
