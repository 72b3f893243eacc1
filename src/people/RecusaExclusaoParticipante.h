#pragma once

#include <QString>

class JetConnection;
class MessageService;

// The checks that guard the delete of a person or organisation: no foreign
// key holds the tables together, so every table that refers to the person is
// counted, in one fixed order, before the row may go. Most checks refuse with
// a message that names the dependency; two ask the user, and on Yes the
// delete goes on and takes the dependent rows with it. The first refusal wins.
class RecusaExclusaoParticipante
{
public:
    struct Decisao
    {
        bool permitida = false;
        // Question 18 answered Yes: the person's unmet-prerequisite inclusions go too.
        bool excluiInclusoesConfirmadas = false;
    };

    RecusaExclusaoParticipante(JetConnection &db, MessageService &messages, QString nomeCelulaPlural);

    // Runs the checks for the person of that code, shown by its caption in
    // the tree; every refusal or No has been told to the user when it returns.
    Decisao Verifica(int codigo, const QString &legenda);

private:
    bool possui(const QString &sqlContagem, int codigo);

    JetConnection &m_db;
    MessageService &m_messages;
    QString m_nomeCelulaPlural;
};
