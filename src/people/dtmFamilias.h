#pragma once

#include "core/db/JetRecordset.h"

#include <QString>
#include <QVector>

class JetConnection;

// The kinship data module: the queries over Relacionamentos that the people
// tree, the kinship dialog, the delete refusal and the family reports share.
// A relationship that reads the same from both sides (siblings, brothers- or
// sisters-in-law, cousins, husband and wife) is kept in one orientation and
// read in both: a row stored twice, once each way, counts as one link.
class TdmFamilias
{
public:
    // A relative of a person as the family group shows it.
    struct Familiar
    {
        int tipo = 0;
        QString relacao;   // "É Pai de", "É Filha de" ...
        QString direcao;   // "O": the person is the origin; "D": the destination
        int codigo = 0;
        QString nome, email, sexo, obs, endereco, tel, tipoPessoa;
        QVariant dataNasc, dataFalec;
        int numSeq = 0;
    };
    struct Pessoa
    {
        int codigo = 0;
        QString nome;
    };

    static constexpr int kTipoPai = 1;
    static constexpr int kTipoConjuge = 8;
    static constexpr int kSemConjuge = -9999;

    explicit TdmFamilias(JetConnection &db) : m_db(db) {}

    // Whether the type reads the same from both sides.
    static bool Simetrico(int tipo);

    // Code and name of every physical person, ordered by name.
    QVector<Pessoa> Participantes();
    // True when the person is the origin or the destination of any kinship row.
    bool ExisteFamiliar(int codigo);
    // The spouse: exactly one type-8 partner, either orientation; otherwise
    // "Inexistente" and -9999.
    QString RetornaNomeConjuge(int codigo);
    int RetornaCodConjuge(int codigo);
    // The children of a person (the person as origin of type 1), by name.
    QVector<Pessoa> Filhos(int codigo);
    // Whether the link exists; a symmetric type counts the other orientation too.
    bool ExisteRelacao(int origem, int destino, int tipo);
    // Adds the link unless it exists (a symmetric one in either orientation).
    void IncluiRelacao(int origem, int destino, int tipo);
    // Rows of the type between the two, in either orientation, and their removal.
    int ContaRelacoes(int pessoa, int parente, int tipo);
    void ExcluiRelacoes(int pessoa, int parente, int tipo);
    // The relatives of a person of the given sex, by the type's order, the
    // relation's caption and the relative's name; a link stored both ways once.
    QVector<Familiar> Familiares(int codigo, const QString &sexo);

private:
    QVector<Pessoa> pessoas(const JetRecordset &rs);

    JetConnection &m_db;
};
