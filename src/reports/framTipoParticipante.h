#pragma once

#include "reports/CriteriosDePessoas.h"

#include <QGroupBox>
#include <QList>
#include <QPair>

class JetConnection;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TMainSettings;

// The people panel of the report-parameter window (" Características
// gerais "): person type, bonds, sexes, activity, life, the yes/no pairs,
// family leaders, e-mail, age band, address parts, blood type, civil state,
// schooling, name and congregation, with their interlocks. It gives its
// choices as criteria (`Criterios`), which the reports, the people filter
// and the e-mail recipients turn into SQL and record tests.
class TfraTipoParticipante : public QGroupBox
{
    Q_OBJECT

public:
    TfraTipoParticipante(JetConnection &db, const TMainSettings *settings, QWidget *parent = nullptr);

    // The letter sets rebuilt from the boxes and every other choice; the
    // frames of the window (person, teams) are the window's to add.
    CriteriosDePessoas Criterios() const;

    // "Limpa Filtros": every choice back to its neutral state.
    void LimpaFiltros();
    bool Limpando() const { return m_bulk; }
    // The captions that name the church and its congregations (at every show).
    void SetNomesDaIgreja(const QString &nomeIgreja, const QString &congregacao);
    // The lists of streets, districts, cities and countries read again.
    void PreencheEnderecos();
    // The church lookup lists congregations and missions, or churches.
    enum class Igrejas { Congregacoes, Igrejas };
    void ListaIgrejas(Igrejas quais);
    QComboBox *dblcIgrejaCongrega() const { return m_igreja; }
    // The boxes whose enabled and ticked states the saved filters keep by name.
    QList<QCheckBox *> CaixasDeCongregacao() const;
    QList<QRadioButton *> RadiosDoNome() const;

signals:
    // "Limpa Filtros" was pressed: the window clears its frames too.
    void limpouFiltros();

private:
    QCheckBox *caixa(const char *nome, const QString &texto, bool marcada, QWidget *pai = nullptr);
    void criaVinculos(const TMainSettings *s);
    void criaPares(const TMainSettings *s);
    void criaEndereco();
    void criaDocumentos();
    void criaNomeECongregacao();
    void par(QCheckBox *a, QCheckBox *b, bool inerteEmMassa);
    void marcaVinculos(bool marca);
    void TrataFiltrosTipoPessoa();
    void congregaTodos(bool marcado);
    void congregacaoNomeada(QCheckBox *esta, QCheckBox *outra, Igrejas quais, bool marcado);
    void mostraIgreja();
    void preencheCodigos(QComboBox *combo, const QString &tabela);
    static int codigoDoTexto(const QComboBox *combo);
    static QString letras(const QList<QPair<QCheckBox *, QChar>> &caixas);

    JetConnection &m_db;
    const TMainSettings *m_settings;
    bool m_bulk = false;
    int m_linhaDoNome = 0;
    QRadioButton *m_fisica = nullptr, *m_juridica = nullptr;
    QList<QPair<QCheckBox *, QChar>> m_fisicos, m_juridicos;
    QList<QPair<QCheckBox *, QChar>> m_sexo, m_atividade, m_vivos, m_disciplina, m_transito, m_doenca, m_info1, m_info2,
        m_orgaos, m_sangue;
    QList<QWidget *> m_soFisica;
    QCheckBox *m_lider = nullptr, *m_semEmail = nullptr, *m_faixa = nullptr;
    QSpinBox *m_idadeInicial = nullptr, *m_idadeFinal = nullptr;
    QComboBox *m_pais = nullptr, *m_cidade = nullptr, *m_bairro = nullptr, *m_logradouro = nullptr;
    QLineEdit *m_uf = nullptr;
    QCheckBox *m_paisDif = nullptr, *m_ufDif = nullptr, *m_cidadeDif = nullptr, *m_bairroDif = nullptr,
              *m_logradouroDif = nullptr;
    QComboBox *m_tipoSangue = nullptr, *m_estadoCivil = nullptr, *m_grauInstrucao = nullptr;
    QCheckBox *m_nomeContem = nullptr;
    QLineEdit *m_nome = nullptr;
    QRadioButton *m_noInicio = nullptr, *m_qqParte = nullptr;
    QCheckBox *m_todos = nullptr, *m_local = nullptr, *m_nenhum = nullptr, *m_qualquer = nullptr, *m_congregacao = nullptr,
              *m_naIgreja = nullptr;
    QComboBox *m_igreja = nullptr;
};
