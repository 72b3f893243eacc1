#pragma once

#include "teams/LeitorDePlanilha.h"
#include "teams/MensagensDaTurma.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class TMainSettings;
class TSessao;

// The evaluation of a class group's students ("Avaliação"): each student's
// grade, approval and remarks on the membership row without function, the
// approval of all students by the class's criteria, and the grades read
// from one spreadsheet per student, copied from the class's model.
class AvaliacaoAlunos
{
public:
    static const QString kPermissao;  // "Treinamentos - Avaliar alunos"

    struct Aluno
    {
        int pessoa = 0;
        QString nome;
        QString aprovado;  // "S" or "N" (or empty)
        QVariant nota;     // a double, or null
        QString obs;
    };

    // The criteria as the tab shows them; a minimum left empty counts as 0.
    struct Criterios
    {
        bool porNota = false;
        QVariant notaMinima;
        bool porFrequencia = false;
        QVariant frequenciaMinima;
    };

    // Where a student's grade sits in the spreadsheets; empty boxes are null.
    struct CelulaDoResultado
    {
        QVariant linha, coluna;
    };

    // What ImportaNotas tells: the field to bring forward when it refused,
    // and the report of the students without spreadsheets and of those whose
    // spreadsheets could not be read, each with the reason (empty when every
    // student's grade was read).
    struct Importacao
    {
        bool feita = false;
        QString campo;
        QString relatorio;
    };

    using LeitorPara = std::function<std::unique_ptr<LeitorDePlanilha>(const QString &caminho)>;

    AvaliacaoAlunos(TSessao &sessao, const TMainSettings &settings);
    ~AvaliacaoAlunos();

    // The class's students, by name.
    QVector<Aluno> Alunos(int turma) const;

    // Grades compare in tenths, each side rounded (halves to the even one).
    static bool PassaNota(const QVariant &nota, const QVariant &minima);
    // No lesson held passes; otherwise the percentage against the minimum.
    static bool PassaFrequencia(int presencas, int aulas, const QVariant &minima);
    // "#0.0": 7,5; empty for no grade.
    static QString TextoDaNota(const QVariant &nota);
    // The 101 grades "0,0" ... "10,0".
    static QStringList Notas();
    // A grade typed or picked ("7,5", "7.5"): null when blank, invalid when no grade.
    static QVariant NotaDigitada(const QString &texto);

    bool PodeAvaliar(int turma) const;
    // The approval cell clicked: toggles and writes at once unless a criterion is ticked.
    bool AlternaAprovado(int turma, Aluno &aluno, const Criterios &criterios);
    // The grade cell clicked: false (the user told) while the grades come from spreadsheets.
    bool PodeEditarNota(int turma, bool criarPlanilha);
    // Writes the grade as a number (null for none); the remarks likewise.
    bool GravaNota(int turma, int pessoa, const QVariant &nota);
    bool GravaObs(int turma, int pessoa, const QString &obs);

    // Sets every student's approval by the criteria.
    void AprovaAlunos(int turma, const Criterios &criterios);
    // Reads every student's grade from the student's spreadsheet.
    Importacao ImportaNotas(int turma, const QString &modelo, const CelulaDoResultado &celula);
    void SetLeitorPara(LeitorPara leitor) { m_leitorPara = std::move(leitor); }

    // The student's spreadsheet: the spreadsheet folder, the model's name
    // without its extension, the student's name and code, the configured extension.
    QString CaminhoDaPlanilha(const QString &modelo, const Aluno &aluno) const;
    // The path of the student's spreadsheet, made from the model when
    // missing; empty when there is no model or the copy failed (the user told).
    QString PreparaPlanilha(const QString &modelo, const Aluno &aluno);
    // The attendance figures of the student, as the message shows them.
    QString Frequencia(int turma, const Aluno &aluno) const;

private:
    bool grava(int turma, int pessoa, const char *coluna, const QVariant &valor);
    int presencas(int turma, int pessoa) const;
    int aulas(int turma) const;
    // The grade cell of one spreadsheet: a number or empty, else not read.
    LeitorDePlanilha::Leitura leNota(const QString &caminho, int linha, int coluna) const;
    static QString relatorioDaImportacao(const QStringList &semPlanilha, const QStringList &naoLidas);

    TSessao &m_sessao;
    const TMainSettings &m_settings;
    MensagensDaTurma m_mensagens;
    LeitorPara m_leitorPara;
};
