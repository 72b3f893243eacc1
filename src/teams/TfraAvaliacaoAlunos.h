#pragma once

#include "teams/AvaliacaoAlunos.h"

#include <QWidget>

#include <memory>

class ProcessService;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TdmEquipes;

// The "Avaliação" tab of a class group: the students with grade and
// approval, the model spreadsheet and its result cell, the criteria, and
// the actions " Planilha ", "Freqüência", "Importa Notas" and "Aprovar".
// The class's own boxes write into the team record while it is edited.
class TfraAvaliacaoAlunos : public QWidget
{
    Q_OBJECT

public:
    TfraAvaliacaoAlunos(TdmEquipes &dm, TSessao &sessao, const TMainSettings &settings, QWidget *parent = nullptr);
    ~TfraAvaliacaoAlunos() override;

    void Mostra(int turma);
    void SetProcessos(ProcessService *processos) { m_processos = processos; }
    AvaliacaoAlunos &Avaliacao() { return m_avaliacao; }

private:
    QLineEdit *campo(const QString &nome, const QString &campo);
    QCheckBox *marca(const QString &nome, const QString &caption, const QString &campo);
    void carregaAlunos();
    void mostraRegistro();
    void clica(int linha, int coluna);
    void abrePlanilha();
    void frequencia();
    void importa();
    void aprova();
    void escolheModelo();
    void localiza();
    void gravaObs();
    AvaliacaoAlunos::Criterios criterios() const;
    AvaliacaoAlunos::Aluno *atual();
    void roda(const std::function<void()> &acao);

    TdmEquipes &m_dm;
    TSessao &m_sessao;
    const TMainSettings &m_settings;
    AvaliacaoAlunos m_avaliacao;
    std::unique_ptr<ProcessService> m_processosProprios;
    ProcessService *m_processos = nullptr;
    int m_turma = 0;
    QVector<AvaliacaoAlunos::Aluno> m_alunos;
    QTableWidget *m_grade = nullptr;
    QLineEdit *m_modelo = nullptr, *m_linha = nullptr, *m_coluna = nullptr, *m_notaMinima = nullptr,
              *m_frequenciaMinima = nullptr, *m_busca = nullptr;
    QCheckBox *m_porNota = nullptr, *m_porFrequencia = nullptr;
    QPushButton *m_escolheModelo = nullptr;
    QPlainTextEdit *m_obs = nullptr;
    QVector<QWidget *> m_doRegistro;  // the boxes that write into the class record
    bool m_obsAlterada = false;
};
