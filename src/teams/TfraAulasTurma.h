#pragma once

#include "teams/CadastrosDaTurma.h"
#include "teams/PresencaDaTurma.h"
#include "teams/TemasEstudadosDaTurma.h"

#include <QWidget>

#include <functional>

class ModeloPresenca;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class TMainSettings;
class TiposDeAluno;
class TSessao;

// The "Aulas" tab of a class group or cell: the date, its attendance list
// with the ticks, the people added, the lesson's leaders, the topics studied
// and the lesson's notes. Every rule is the attendance module's.
class TfraAulasTurma : public QWidget
{
    Q_OBJECT

public:
    // Opens the membership dialog adding leaders to the lesson; true when
    // some were added.
    using IncluiLideranca = std::function<bool(int aula)>;

    TfraAulasTurma(TSessao &sessao, const TMainSettings &settings, IncluiLideranca incluiLideranca,
                   CadastrosDaTurma::Abre abreCadastro = {}, QWidget *parent = nullptr);
    ~TfraAulasTurma() override;

    // The team of the page; the list is emptied until a date is loaded.
    void Mostra(const PresencaDaTurma::Turma &turma);
    // "Presenças": loads (or makes) the list of the date in the box.
    void Presencas();
    void SetData(const QDate &data);
    PresencaDaTurma &Presenca() { return m_presenca; }
    // The themes and materials were registered elsewhere: the topic boxes
    // offer them again.
    void AtualizaListas();

private:
    QWidget *criaPresenca();
    QWidget *criaEstudos();
    void clicaGrade(const QModelIndex &indice);
    void escolheJustificativa(int linha);
    void escolheTipo(int linha);
    void incluiLider();
    void excluiLider();
    void recarregaVisitantes();
    void recarregaNaoPresentes();
    void mostraLista();
    void mostraLideres();
    void mostraTemas();
    void carregaListasDosTemas();
    void cadastra(CadastrosDaTurma::Cadastro cadastro);
    TiposDeAluno tipos() const;
    void novoTema();
    void gravaTema();
    void excluiTema();
    void habilita();
    void gravaObs();
    void roda(const std::function<void()> &acao);

    TSessao &m_sessao;
    const TMainSettings &m_settings;
    IncluiLideranca m_incluiLideranca;
    CadastrosDaTurma::Abre m_abreCadastro;
    PresencaDaTurma m_presenca;
    TemasEstudadosDaTurma m_temas;
    PresencaDaTurma::Turma m_turma;
    QVector<TemasEstudadosDaTurma::Tema> m_listaTemas;
    ModeloPresenca *m_modelo = nullptr;
    QDateEdit *m_data = nullptr;
    QPushButton *m_presencas = nullptr, *m_troca = nullptr, *m_excluiData = nullptr;
    QComboBox *m_visitantes = nullptr, *m_naoPresentes = nullptr;
    QLineEdit *m_busca = nullptr;
    QTabWidget *m_abas = nullptr;
    QTableView *m_grade = nullptr;
    QTableWidget *m_lideres = nullptr, *m_gradeTemas = nullptr;
    QComboBox *m_tema = nullptr, *m_bibliografia = nullptr, *m_detalhe = nullptr;
    QPlainTextEdit *m_obs = nullptr;
    QLabel *m_aulas = nullptr;
    bool m_obsAlterada = false;
    int m_temaEmEdicao = -2;  // -2 browsing, -1 a new topic, else the row edited
};
