#pragma once

#include "teams/InclusaoNaEquipe.h"
#include "teams/ListaDeEscolhidos.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class TMainSettings;
class TSessao;

// "Inclusão de Participantes/Qualificações em Equipes": people are found by
// the beginning of their name, chosen one by one (with one of their
// qualifications when "Inclui qualificação" is ticked) and added to the
// team by "OK". The dialog lives for the run: "Cancela" keeps the chosen
// list for the next opening; a successful "OK" empties it.
class TfrmIncluiPartXFuncaoNaEquipe : public QDialog
{
    Q_OBJECT

public:
    // `historico` may be null: "Incluir no histórico" is then disabled.
    TfrmIncluiPartXFuncaoNaEquipe(TSessao &sessao, const TMainSettings &settings, HistoricoDeEquipes *historico,
                                  QWidget *parent = nullptr);

    void SetEquipe(int codEquipe) { m_equipe = codEquipe; }
    // The controls, by the names the tests and the help use.
    QComboBox *cbNomeAIncluir() const { return m_nome; }
    QListWidget *Qualificacoes() const { return m_qualificacoes; }
    QListWidget *Escolhidos() const { return m_escolhidos; }
    QCheckBox *IncluiQualificacao() const { return m_incluiQualificacao; }

    void BuscaNomes();
    void Inclui();
    void Exclui();
    void Ok();

protected:
    // The name box is ready for typing each time the dialog shows.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    QString sexos() const;
    ListaDeEscolhidos::Pessoa pessoaAtual() const;
    void carregaQualificacoes();
    void mostraEscolhidos();

    TSessao &m_sessao;
    const TMainSettings &m_settings;
    InclusaoNaEquipe m_inclusao;
    ListaDeEscolhidos m_lista;
    QVector<ListaDeEscolhidos::Pessoa> m_achadas;
    int m_equipe = 0;

    QCheckBox *m_homens = nullptr;
    QCheckBox *m_mulheres = nullptr;
    QCheckBox *m_fisica = nullptr;
    QCheckBox *m_juridica = nullptr;
    QCheckBox *m_incluiQualificacao = nullptr;
    QCheckBox *m_historico = nullptr;
    QComboBox *m_nome = nullptr;
    QListWidget *m_qualificacoes = nullptr;
    QListWidget *m_escolhidos = nullptr;
};
