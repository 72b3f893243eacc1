#pragma once

#include "teams/FormaPaginaEquipe.h"

#include <QHash>
#include <QList>
#include <QWidget>

class CaixaDePessoa;
class CaixaDeDataEquipe;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class CampoDaEquipe;
class TdmEquipes;
class TfraContribuicoesEquipe;
class TfraDBRTFQuorvelle;
class TMainSettings;
class TPermissoes;
class TSessao;

// The "Equipe" page: every team, class, class group and cell, shaped by its
// type. Its boxes show the teams data module's record and write what the
// user types back into it; they are read-only while the record is browsed.
class PaginaEquipe : public QWidget
{
    Q_OBJECT

public:
    PaginaEquipe(TdmEquipes &dm, const TMainSettings &settings, TSessao &sessao, QWidget *parent = nullptr);

    // Loads the team into the boxes and shapes the page for it.
    void Mostra();
    // Shapes the page again (after a save, a change of type or of the record's state).
    void Forma();
    const FormaPaginaEquipe::Forma &FormaAtual() const { return m_forma; }
    void focaCampo(const QString &campo);
    // A tab's widget by name (tsPresencaClasse ...), shown or not: the class
    // and cell tabs are filled by their own frames.
    QWidget *Aba(const QString &nome) const { return m_paginasDasAbas.value(nome); }
    // A notes box on the field, read-only while the record is browsed; the
    // boxes of one field show the same text.
    QPlainTextEdit *Memo(QWidget *pai, const QString &nome, const QString &campo);

signals:
    // The record was loaded into the boxes (another team, a state change).
    void mostrada();

private:
    QWidget *criaAbaEquipe();
    QWidget *criaAbaCelula();
    QLineEdit *texto(QWidget *pai, const QString &nome, const QString &campo);
    QCheckBox *marca(QWidget *pai, const QString &nome, const QString &caption, const QString &campo);
    TfraDBRTFQuorvelle *formatado(QWidget *pai, const QString &nome, const QString &campo, const QString &legenda);
    QComboBox *lider(QWidget *pai, const QString &nome);
    CaixaDeDataEquipe *data(QWidget *pai, const QString &nome, const QString &campo);
    QComboBox *local(QWidget *pai);
    void carregaLideres();
    void carregaLocais();
    void mostraControle(const QString &nome, bool visivel);
    bool temRegistro() const;
    void tipoEscolhido();
    void ativaClicada(QCheckBox *caixa);
    void externaClicada(bool marcada);

    TdmEquipes &m_dm;
    const TMainSettings &m_settings;
    TSessao &m_sessao;
    TPermissoes &m_permissoes;
    QTabWidget *m_abas = nullptr;
    QHash<QString, QWidget *> m_paginasDasAbas;  // every tab's widget by name, shown or not
    QHash<QWidget *, QString> m_campos;          // each bound box and its field
    QList<CampoDaEquipe *> m_formatados;         // the formatted-text frames' fields
    QComboBox *m_tipo = nullptr;
    QList<CaixaDePessoa *> m_lideres;
    QList<CaixaDeDataEquipe *> m_datas;
    QComboBox *m_local = nullptr;  // the room or building where a class meets
    TfraContribuicoesEquipe *m_contribuicoes = nullptr;
    QStackedWidget *m_notebook = nullptr;
    FormaPaginaEquipe::Forma m_forma;
    bool m_carregando = false;
};
