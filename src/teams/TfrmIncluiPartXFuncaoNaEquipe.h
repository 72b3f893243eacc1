#pragma once

#include "teams/FiltroCandidatos.h"
#include "teams/InclusaoEmAulaOuEntidade.h"
#include "teams/InclusaoNaEquipe.h"
#include "teams/ListaDeEscolhidos.h"

#include <QDialog>

#include <memory>

class EscolhaDeQualificacao;
class InformacoesDaPessoa;
class ProcessService;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TMainSettings;
class TSessao;

// "Inclusão de Participantes/Qualificações em Equipes": people, each with or
// without one of their qualifications, added to a team, to a legal person of
// the affiliates network or to the leaders of a lesson. "Seleção
// individual" finds them by the beginning of their name and chooses them one
// by one; "Seleção coletiva" lists every candidate for a multiple
// selection; both by the same filters (sexes, person kind, age band,
// qualification kinds). The dialog lives for the run: "Cancela" keeps the
// chosen list and the filters for the next opening; a successful "OK"
// empties the list (not in the lesson's leaders).
class TfrmIncluiPartXFuncaoNaEquipe : public QDialog
{
    Q_OBJECT

public:
    // `historico` may be null: "Incluir no histórico" is then disabled.
    TfrmIncluiPartXFuncaoNaEquipe(TSessao &sessao, const TMainSettings &settings, HistoricoDeEquipes *historico,
                                  QWidget *parent = nullptr);
    ~TfrmIncluiPartXFuncaoNaEquipe() override;

    // Where the next "OK" adds the people.
    void SetEquipe(int codEquipe);
    void SetPessoaJuridica(int codPessoa);
    void SetLiderancaAula(int codAula);
    // How the help page opens (tests give their own).
    void SetProcessos(ProcessService *processos) { m_processos = processos; }
    // The chooser of a new qualification for the chosen person ("..."); none: the button stays disabled.
    void SetEscolhaDeQualificacao(EscolhaDeQualificacao *escolha);
    // What "Mostrar Informações da Pessoa Selecionada" shows.
    void SetInformacoesDaPessoa(InformacoesDaPessoa *informacoes) { m_informacoes = informacoes; }

    // The controls, by the names the tests and the help use.
    QTabWidget *Abas() const { return m_abas; }
    QComboBox *cbNomeAIncluir() const { return m_nome; }
    QListWidget *Qualificacoes() const { return m_qualificacoes; }
    QListWidget *Escolhidos() const { return m_escolhidos; }
    QListWidget *Coletiva() const { return m_coletiva; }
    QListWidget *TiposFuncao() const { return m_tipos; }
    QCheckBox *IncluiQualificacao() const { return m_incluiQualificacao; }
    QCheckBox *MostrarApenas() const { return m_mostrarApenas; }
    QCheckBox *FiltraFaixa() const { return m_filtraFaixa; }
    QCheckBox *Juridica() const { return m_juridica; }
    QSpinBox *IdadeDe() const { return m_idadeDe; }
    QSpinBox *IdadeAte() const { return m_idadeAte; }
    QCheckBox *IncluirNoHistorico() const { return m_historico; }

    void BuscaNomes();
    void Inclui();
    void IncluiNovaQualificacao();
    void Exclui();
    void Ok();
    void CarregaColetiva();
    void MarcaTipos(bool marca);
    void ModificaNumeroDeCaracteres();
    // "Mostrar Informações da Pessoa Selecionada" of the name box, of the
    // chosen list (its current row) and of the collective list (the person
    // under the mouse at its last press).
    void MostraInformacoesDoNome();
    void MostraInformacoesDoEscolhido();
    void MostraInformacoesDaColetiva();
    void Help();

protected:
    // The name box is ready for typing each time the dialog shows.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    enum class Destino { Equipe, PessoaJuridica, LiderancaAula };

    QWidget *criaFiltros();
    QWidget *criaTipos();
    QWidget *criaAbaIndividual();
    QWidget *criaAbaColetiva();
    void ligaFiltros();
    FiltroCandidatos::Opcoes opcoes() const;
    QDate hoje() const;
    bool naColetiva() const;
    ListaDeEscolhidos::Pessoa pessoaAtual() const;
    void carregaQualificacoes();
    void mostraEscolhidos();
    void mudouFiltro();
    void habilitaNovaQualificacao();
    void mostraInformacoes(int pessoa, const QString &semNinguem);
    void menuDeInformacoes(QWidget *lista, void (TfrmIncluiPartXFuncaoNaEquipe::*mostra)());
    void marcouMostrarApenas(bool marcado);
    QVector<InclusaoNaEquipe::Escolhido> selecionadosDaColetiva() const;
    bool grava(const QVector<InclusaoNaEquipe::Escolhido> &itens);

    TSessao &m_sessao;
    const TMainSettings &m_settings;
    InclusaoNaEquipe m_inclusao;
    InclusaoEmAulaOuEntidade m_outras;
    ListaDeEscolhidos m_lista;
    QVector<ListaDeEscolhidos::Pessoa> m_achadas;
    QVector<InclusaoNaEquipe::Escolhido> m_candidatos;
    Destino m_destino = Destino::Equipe;
    int m_codigo = 0;
    int m_numCaracteres = 3;
    std::unique_ptr<ProcessService> m_processosProprios;
    ProcessService *m_processos = nullptr;

    QTabWidget *m_abas = nullptr;
    QCheckBox *m_homens = nullptr;
    QCheckBox *m_mulheres = nullptr;
    QCheckBox *m_fisica = nullptr;
    QCheckBox *m_juridica = nullptr;
    QCheckBox *m_filtraFaixa = nullptr;
    QSpinBox *m_idadeDe = nullptr;
    QSpinBox *m_idadeAte = nullptr;
    QWidget *m_faixa = nullptr;
    QCheckBox *m_incluiQualificacao = nullptr;
    QGroupBox *m_grupoTipos = nullptr;
    QLabel *m_avisoTipos = nullptr;
    QCheckBox *m_mostrarApenas = nullptr;
    QListWidget *m_tipos = nullptr;
    QCheckBox *m_historico = nullptr;
    QComboBox *m_nome = nullptr;
    QListWidget *m_qualificacoes = nullptr;
    QLabel *m_rotuloQualificacoes = nullptr;
    QPushButton *m_inclui = nullptr;
    QPushButton *m_novaQualificacao = nullptr;
    EscolhaDeQualificacao *m_escolhaQualificacao = nullptr;
    InformacoesDaPessoa *m_informacoes = nullptr;
    int m_linhaSobOMouse = -1;
    QListWidget *m_escolhidos = nullptr;
    QListWidget *m_coletiva = nullptr;
    QPushButton *m_atualizaFaixa = nullptr;
};
