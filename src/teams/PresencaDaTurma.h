#pragma once

#include "teams/MensagensDaTurma.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

class JetConnection;
class TMainSettings;
class TSessao;

// The attendance of a class group or cell on one lesson date ("Aulas"): the
// list of people with their ticks, the lesson record with its notes, the
// leaders who conducted it, and the counters the evaluation uses. A date's
// records are born together and move or die together. Every change checks
// the right to record attendance first, so a list shown read-only writes
// nothing whatever is clicked.
class PresencaDaTurma
{
public:
    static const QString kPermissao;  // "Treinamentos - Cadastrar presença"

    struct Turma
    {
        int codigo = 0;
        bool celula = false;
        QDate dataInic, dataFin;  // invalid when not set
    };

    struct Linha
    {
        int pessoa = 0;
        QString nome;
        QString presente, pontual, biblia, licao;  // "S" or "N"
        QVariant justificativa;                    // a reason's code, or null
        QString nomeJustificativa;
        QString tipo;  // "P", "L", "M" or "V"
    };

    // The columns of the grid that a click can change.
    enum class Coluna { Aluno, Tipo, Presente, Justificativa, Pontual, Biblia, Licao };
    // What a click asks the page to do next.
    enum class Clique { Nada, EscolheJustificativa, EscolheTipo, Alterado };

    struct Lider
    {
        int pessoa = 0, funcao = 0;
        QString nome, nomeFuncao;
    };
    struct Pessoa
    {
        int codigo = 0;
        QString nome;
    };

    PresencaDaTurma(TSessao &sessao, const TMainSettings &settings);

    bool PodeCadastrar() const;

    // Loads the list of the team and date, making a new one when none exists
    // (asked first); the page shows the list read-only unless PodeCadastrar.
    bool CarregaListaDePresenca(const Turma &turma, const QDate &data);
    void Carrega(int equipe, const QDate &data);
    void Fecha();
    bool Aberta() const { return m_equipe > 0 && m_data.isValid(); }
    int Equipe() const { return m_equipe; }
    QDate Data() const { return m_data; }
    const QVector<Linha> &Linhas() const { return m_linhas; }
    int LinhaDaPessoa(int pessoa) const;

    // The lesson record of the loaded date: made when the list has rows and
    // none exists; 0 when there is none.
    int CriaRegistroAulaOuReuniaoOuMostraRegJaCriados();
    int Aula() const { return m_aula; }
    QString ObsDaAula() const;
    bool GravaObsDaAula(const QString &obs);
    // The leaders of the lesson: filled from the team's members with a
    // function when the lesson has none.
    QVector<Lider> CriaRegistroLiderancaAulaOuReuniao();
    QVector<Lider> Lideres() const;
    bool ExcluiLider(int pessoa, int funcao);

    QString RetornaTipoAluno(int equipe, int pessoa) const;
    bool LocalizaEquipeData(int equipe, const QDate &data) const;

    // A click on the row's column: toggles a tick (with its cascades) or
    // asks the page for a dialog; refusals are told to the user.
    Clique Clica(int linha, Coluna coluna);
    bool SetJustificativa(int linha, const QVariant &codigo);
    bool SetTipoAluno(int linha, const QString &tipo);

    QVector<Pessoa> NaoPresentes() const;
    QVector<Pessoa> Visitantes() const;
    QVector<Pessoa> Justificativas() const;
    // Adds one member or one visitor; `pessoa` below 1: nothing chosen.
    bool IncluiPresencaAluno(int pessoa);
    bool IncluiPresencaDeVisitante(int pessoa);
    bool ExcluiPresenca(int linha);
    // All records of the loaded date, in one transaction.
    bool ExcluiData();
    // Moves all records of the loaded date to the date the user types
    // ("dd/mm/aaaa"), in one transaction; the list then shows the new date.
    bool TrocaData(const QDate &hoje);
    // The row of the first person whose name starts with the text, or -1.
    int LocalizaAlunoPresenca(const QString &texto);

    int NumPresencasAlunoNaTurma(int equipe, int pessoa) const;
    int NumAulasTurma(int equipe) const;
    // The dates on which somebody was present (the class page's "Nº de aulas:").
    int NumAulasComPresenca(int equipe) const;

private:
    bool inclui(int pessoa, const QString &tipo, const QString &jaCadastrada);
    void criaLista(const Turma &turma);
    bool alterna(Linha &linha, Coluna coluna);
    void gravaColuna(const Linha &linha, const char *coluna, const QVariant &valor);
    int proximoCodigoDeAula();
    QVariantMap chave(int pessoa) const;
    QVector<Pessoa> pessoas(const QString &sql, const QVariantMap &params = {}) const;
    int contaDias(int equipe, bool comPresenca) const;

    TSessao &m_sessao;
    JetConnection &m_db;
    const TMainSettings &m_settings;
    MensagensDaTurma m_mensagens;
    int m_equipe = 0;
    QDate m_data;
    QVector<Linha> m_linhas;
    int m_aula = 0;
};
