#pragma once

#include "teams/InclusaoNaEquipe.h"

#include <QVector>

class JetConnection;
class MessageService;

// The "Seleção individual" side of the inclusion dialog without a window:
// the names a typed beginning finds, a person's qualifications and the list
// of people (or person/qualification pairs) chosen so far.
class ListaDeEscolhidos
{
public:
    struct Pessoa
    {
        int codigo = 0;
        QString legenda;  // "<name> (<age>)" or "<name> (?)"
    };

    ListaDeEscolhidos(JetConnection &db, MessageService &messages);

    // The people whose name begins with the text (without regard to case,
    // accents kept), physical persons of the sexes given or organisations
    // alone; only people with a qualification when `comQualificacao`.
    QVector<Pessoa> BuscaNomes(const QString &inicio, bool fisica, const QString &sexos, bool comQualificacao,
                               const QDate &hoje) const;
    // (code, name) of the person's qualifications, by name.
    QVector<QPair<int, QString>> Qualificacoes(int pessoa) const;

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
