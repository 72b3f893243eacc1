#pragma once

#include "teams/FiltroCandidatos.h"
#include "teams/InclusaoNaEquipe.h"

#include <QVector>

class JetConnection;
class MessageService;

// The choosing side of the inclusion dialog without a window: the names a
// typed beginning finds ("Seleção individual"), a person's qualifications,
// the list of people (or person/qualification pairs) chosen so far, and the
// whole list of candidates of "Seleção coletiva"; all by the dialog's
// filters (person kind, sexes, age band, qualification kinds).
class ListaDeEscolhidos
{
public:
    struct Pessoa
    {
        int codigo = 0;
        QString legenda;  // "<name> (<age>)" or "<name> (?)"
    };

    ListaDeEscolhidos(JetConnection &db, MessageService &messages);

    // "<name> (<age>)", or "<name> (?)" without a birth date.
    static QString Legenda(const FiltroCandidatos::Candidato &c, const QDate &hoje);
    // Whether the kinds restrict the qualifications: "Mostrar apenas" with
    // some kinds but not all ticked.
    static bool RestringeTipos(const FiltroCandidatos::Opcoes &opcoes);

    // The people whose name begins with the text (without regard to case,
    // accents kept) who pass the filters; with `comQualificacao` only people
    // with a qualification (of a ticked kind when the kinds restrict).
    QVector<Pessoa> BuscaNomes(const QString &inicio, const FiltroCandidatos::Opcoes &opcoes, bool comQualificacao,
                               const QDate &hoje) const;
    // (code, name) of the person's qualifications (of the ticked kinds when
    // they restrict), by name.
    QVector<QPair<int, QString>> Qualificacoes(int pessoa, const FiltroCandidatos::Opcoes &opcoes) const;
    // "Seleção coletiva": with `comQualificacao` every pair that passes the
    // filters, shown "<name> (<age>) / <qualification>"; else the people
    // who are not yet in the team without a function, by name.
    QVector<InclusaoNaEquipe::Escolhido> Candidatos(int equipe, const FiltroCandidatos::Opcoes &opcoes,
                                                    bool comQualificacao, const QDate &hoje) const;

    // "+": false (the user told) when the person, or the pair, is already chosen.
    bool Adiciona(const Pessoa &pessoa, bool comQualificacao, int funcao = 0, const QString &nomeFuncao = QString());
    bool Remove(int indice);
    const QVector<InclusaoNaEquipe::Escolhido> &Itens() const { return m_itens; }
    void Limpa() { m_itens.clear(); }
    // The OK's check: false (the user told) when nothing was chosen.
    bool ChecaAntesDoOk();

private:
    JetConnection &m_db;
    MessageService &m_messages;
    QVector<InclusaoNaEquipe::Escolhido> m_itens;
};
