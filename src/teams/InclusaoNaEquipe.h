#pragma once

#include "teams/FichasDeAdmissao.h"
#include "teams/HistoricoDeEquipes.h"
#include "teams/TestesPreRequisitos.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class JetConnection;
class MessageService;
class TSessao;

// The "OK" of the team-inclusion dialog for a team, class group, cell or
// supplier group, without a window. Every question is asked first (the
// class's capacity, the history question and dialogs, the admission tests
// of each student with the justification); then one short transaction
// writes the whole batch: the member rows, their history items and the
// audit of the students admitted without the prerequisites. No dialog is
// open while the database is locked for writing.
class InclusaoNaEquipe
{
public:
    struct Escolhido
    {
        int pessoa = 0;
        int funcao = 0;  // below 1: no qualification
        QString nomePessoa;  // as the list shows it
        QString nomeFuncao;
    };

    static const QString kAprovaSemPreRequisitos;

    // `historico` may be null: no history is offered then.
    InclusaoNaEquipe(TSessao &sessao, HistoricoDeEquipes *historico);

    // False when the batch was refused whole (the class is full) or its write
    // failed (rolled back, the user told): the dialog then stays open with
    // its choices. `incluidos` gets the number of member rows written.
    bool Inclui(int equipe, const QVector<Escolhido> &escolhidos, bool incluiQualificacao, bool incluirNoHistorico,
                int *incluidos = nullptr);

    // The reason lines that keep the person out of the class, in the order
    // they are checked; empty when the person meets every prerequisite.
    QStringList MotivosDeRecusa(int turma, int pessoa) const;

private:
    struct Equipe
    {
        QString nome, tipo;
        bool limitaAlunos = false;
        int maxAlunos = 0;
    };
    struct Pendente
    {
        Escolhido escolhido;
        std::optional<HistoricoDeEquipes::Item> historico;
        QString motivos, justificativa;  // the audit of an admission without the prerequisites
    };

    // What the admission tests of a batch read once: the class's requirements and the candidates' facts.
    struct Admissao
    {
        QVector<QVariant> requisitos;
        FichasDeAdmissao fichas;
    };

    Equipe leEquipe(int equipe) const;
    QVector<QVariant> leRequisitos(int turma) const;
    static int colunasPedidas(const QVector<QVariant> &requisitos);
    QString nomeDe(const Escolhido &e) const;
    QStringList motivosDeRecusa(const QVector<QVariant> &requisitos, const FichasDeAdmissao &fichas,
                                const FichasDeAdmissao::Ficha &ficha) const;
    QSet<QPair<int, int>> membros(int equipe) const;
    bool admiteAluno(int turma, const Admissao &admissao, const Escolhido &e, Pendente &p);
    bool pedeJustificativa(QString &justificativa);
    bool perguntaSim(const QString &texto);
    void grava(int equipe, const QVector<Pendente> &pendentes);

    TSessao &m_sessao;
    JetConnection &m_db;
    MessageService &m_messages;
    HistoricoDeEquipes *m_historico;
    TestesPreRequisitos m_testes;
};
